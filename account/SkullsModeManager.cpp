/*
 * Runs the skulls mode as reads and writes of account ratings. The box states share one rating,
 * one decimal digit per box, so changing a box means unpacking all of them, editing one and
 * packing them again. Skulls make boxes available, OpenBox marks them opened, and a finished
 * season is reset only once no available box is left. Callers check CanStartMission before
 * OnMissionStart, which charges the account without checking anything itself.
 */
#include "account/SkullsModeManager.h"

#include <algorithm>
#include <string>

#include "account/GameUtilsAccount.h"
#include "core/Exceptions.h"
#include "data/economy/SkullsBoxesDB.h"
#include "data/tables/GameParameters.h"

namespace KorvaneServer::Skulls {

using GameData::AccountUtils;
using GameData::SkullsBoxesDB;
using Rating = GameData::AccountData::PlayerRating;

namespace {

int32_t Get(const GameData::AccountData& account, Rating rating) { return AccountUtils::GetAccountRating(account, rating); }
void Set(GameData::AccountData& account, Rating rating, int32_t value) {
    AccountUtils::SetAccountRating(account, rating, value);
}
bool IsBoxIndex(int32_t boxIndex) { return boxIndex >= 0 && boxIndex < SkullsModeManager::BOXES_COUNT; }

}  // namespace

// Only raises boxes from NotAvailable, so an Opened box is not offered again when this runs
// repeatedly in a season.
void SkullsModeManager::UpdateBoxesState(AccountData& account) {
    BoxStates states = GetBoxesState(account);
    const int32_t skulls = Get(account, Rating::Skulls);
    for (int32_t k = 0; k < BOXES_COUNT; ++k)
        if (states[k] == SkullBoxState::NotAvailable && IsSkullBoxAvailableBySkullsCount(k, skulls))
            states[k] = SkullBoxState::Available;
    SetBoxesState(account, states);
}

SkullsModeManager::BoxStates SkullsModeManager::GetBoxesState(const AccountData& account) {
    return UnpackBoxesState(Get(account, Rating::SkullsBoxesState));
}

bool SkullsModeManager::IsSkullBoxAvailableBySkullsCount(int32_t boxIndex, int32_t skulls) {
    return skulls >= SkullsBoxesDB::Get(boxIndex)->skulls;
}

// With fewer states than boxes, the digits of the boxes left out become 0, because the whole
// rating is replaced.
void SkullsModeManager::SetBoxesState(AccountData& account, std::span<const SkullBoxState> states) {
    if (states.empty()) return;
    Set(account, Rating::SkullsBoxesState, PackBoxesState(states));
}

// Requiring Available makes a second call for the same box return false. Only the state changes
// here; no reward is granted.
bool SkullsModeManager::OpenBox(AccountData& account, int32_t boxIndex) {
    if (!IsBoxIndex(boxIndex)) return false;
    BoxStates states = GetBoxesState(account);
    if (states[boxIndex] != SkullBoxState::Available) return false;
    states[boxIndex] = SkullBoxState::Opened;
    SetBoxesState(account, states);
    return true;
}

void SkullsModeManager::SetBoxState(AccountData& account, int32_t boxIndex, SkullBoxState state) {
    if (!IsBoxIndex(boxIndex)) return;
    BoxStates states = GetBoxesState(account);
    states[boxIndex] = state;
    SetBoxesState(account, states);
}

// Peels digits off from the right: 210 gives the raw states 0, 1, 2 and 0 for boxes 0 to 3.
SkullsModeManager::BoxStates SkullsModeManager::UnpackBoxesState(int32_t packed) {
    BoxStates states{};
    for (int32_t k = 0; k < BOXES_COUNT; ++k, packed /= 10) states[k] = static_cast<SkullBoxState>(packed % 10);
    return states;
}

int32_t SkullsModeManager::PackBoxesState(std::span<const SkullBoxState> states) {
    if (states.size() > static_cast<size_t>(BOXES_COUNT))
        throw korv::ArgumentException("Expected at most " + std::to_string(BOXES_COUNT) + " box states, got " +
                                      std::to_string(states.size()));
    int32_t packed = 0;
    int32_t digit = 1;
    for (SkullBoxState state : states) {
        // Raw states 0, 1, 2 add up to 0 + 1 x 10 + 2 x 100 = 210. A state's value must stay
        // within 0 to 9, or it would spill into the next box's digit.
        packed += static_cast<int32_t>(state) * digit;
        digit *= 10;
    }
    return packed;
}

int32_t SkullsModeManager::GetMaxBoxAvailable(const AccountData& account) {
    const BoxStates states = GetBoxesState(account);
    for (int32_t k = BOXES_COUNT - 1; k >= 0; --k)
        if (states[k] != SkullBoxState::NotAvailable) return k;
    return -1;
}

bool SkullsModeManager::IsAnyBoxAvailable(const AccountData& account) {
    const BoxStates states = GetBoxesState(account);
    return std::find(states.begin(), states.end(), SkullBoxState::Available) != states.end();
}

bool SkullsModeManager::AllBoxesAreOpened(const AccountData& account) {
    return IsSkullBoxAvailableBySkullsCount(BOXES_COUNT - 1, Get(account, Rating::Skulls));
}

// With box 1 the highest one earned and five matches started, this gives min(1 + 1, 5) = 2. With
// no box earned the -1 becomes 0, so the difficulty is 0 for any match count from 0 up.
int32_t SkullsModeManager::CalculateCurrentDifficulty(AccountData& account) {
    const int32_t difficulty = std::min(GetMaxBoxAvailable(account) + 1, Get(account, Rating::SkullsMatches));
    if (difficulty != Get(account, Rating::SkullsDifficulty)) Set(account, Rating::SkullsDifficulty, difficulty);
    return difficulty;
}

void SkullsModeManager::CheckSeason(AccountData& account) {
    if (MustStartNewSeason(account)) StartNewSeason(account);
}

// An unopened box holds the old season's state in place, since StartNewSeason would erase it.
bool SkullsModeManager::MustStartNewSeason(const AccountData& account) {
    return SeasonIsOver(account) && !IsAnyBoxAvailable(account);
}

void SkullsModeManager::StartNewSeason(AccountData& account) {
    const int32_t seasonDays = GameParameters::skullsSeasonDaysCount;
    // A zero length would divide by zero in the modulo below. The check also comes before the
    // first write, so a bad parameter leaves the account unchanged.
    if (seasonDays <= 0)
        throw korv::InvalidDataException("Game parameter skullsSeasonDaysCount must be positive, is " +
                                         std::to_string(seasonDays));
    const int64_t today = GameUtilsAccount::CurrentServerDay();
    // With a length of 7, day 100 gives 100 + 7 - 2 = 105, and day 105 gives 112. PvP wins and
    // stored doubling bonuses are not reset below, so they carry over into the new season.
    Set(account, Rating::SkullsSeasonLastDay, static_cast<int32_t>(today + seasonDays - today % seasonDays));
    Set(account, Rating::Skulls, 0);
    Set(account, Rating::SkullsBoxesState, 0);
    Set(account, Rating::SkullsDifficulty, 0);
    Set(account, Rating::SkullsMatches, 0);
    Set(account, Rating::SkullsMultiplier, 0);
}

// The stored last day already counts as over, the exact opposite of CanStartMissionByTime.
bool SkullsModeManager::SeasonIsOver(const AccountData& account) {
    return GameUtilsAccount::CurrentServerDay() >= Get(account, Rating::SkullsSeasonLastDay);
}

// The final condition depends on skulls rather than box states, so missions stop as soon as the
// last box is earned, even if it is still unopened.
bool SkullsModeManager::CanStartMission(const AccountData& account) {
    return CanStartMissionByPvpWins(account) && CanStartMissionByMatchesCount(account) && CanStartMissionByTime(account) &&
           !AllBoxesAreOpened(account);
}

bool SkullsModeManager::CanStartMissionByPvpWins(const AccountData& account) {
    return Get(account, Rating::SkullsPvpWins) >= GameParameters::skullsPvpWinsCountPerMatch;
}

bool SkullsModeManager::CanStartMissionByMatchesCount(const AccountData& account) {
    return Get(account, Rating::SkullsMatches) < GameParameters::skullsMatchesCountPerSeason;
}

bool SkullsModeManager::CanStartMissionByTime(const AccountData& account) {
    return GameUtilsAccount::CurrentServerDay() < Get(account, Rating::SkullsSeasonLastDay);
}

void SkullsModeManager::OnMissionStart(AccountData& account) {
    int32_t bonuses = Get(account, Rating::SkullsX2Bonus);
    int32_t multiplier = 1;
    if (bonuses >= 1) {
        --bonuses;
        multiplier = GameParameters::skullsBonusMultiplier;
    }
    // Written on each start, so the multiplier of an earlier mission does not carry over when no
    // bonus is left.
    Set(account, Rating::SkullsMultiplier, multiplier);
    Set(account, Rating::SkullsX2Bonus, bonuses);
    AccountUtils::ChangeAccountRating(account, Rating::SkullsMatches, 1);
    // Surplus wins are kept: 7 wins at a price of 5 leave 2. The subtraction is 64-bit so it
    // cannot overflow, and the result stops at 0.
    const int64_t wins = static_cast<int64_t>(Get(account, Rating::SkullsPvpWins)) - GameParameters::skullsPvpWinsCountPerMatch;
    Set(account, Rating::SkullsPvpWins, static_cast<int32_t>(std::max<int64_t>(0, wins)));
}

}  // namespace KorvaneServer::Skulls
