// The daily-reward calendar of AccountUtils.

#include <algorithm>
#include <string>

#include "account/AccountUtils.h"
#include "core/Exceptions.h"
#include "core/GameUtilsCore.h"
#include "core/Log.h"
#include "data/economy/DailyRewardsDB.h"
#include "data/tables/GameParameters.h"

namespace KorvaneServer::GameData {

// The lock is dropped before the reload because ReloadDailyRewardCaches takes the same mutex,
// which is not recursive. Two threads may both find the cache missing and both reload; the later
// one just replaces the table. An empty calendar counts as not loaded, so it is read again on the
// next call.
void AccountUtils::CheckDailyRewardsAreLoaded() {
    bool loaded;
    {
        std::lock_guard<std::mutex> lock(_dailyRewardsCacheLock);
        loaded = _dailyRewardsBySeason && !_dailyRewardsBySeason->empty();
    }
    if (!loaded) ReloadDailyRewardCaches();
}

void AccountUtils::ReloadDailyRewardCaches() {
    {
        std::lock_guard<std::mutex> lock(_dailyRewardsCacheLock);
        // The new calendar is built aside and published only at the end. If Validate throws, the
        // old calendar stays in place, and readers who already hold the old pointer never see a
        // half-filled table.
        auto seasons = std::make_shared<DailyRewardsCalendar>();
        for (const DailyRewardData* row : DailyRewardsDB::Iterator()) {
            // A negative season or day would become a huge index after the cast below, so such
            // rows are dropped before they are even validated.
            if (row->day < 0 || row->season < 0) continue;
            try {
                row->Validate();
            } catch (const korv::InvalidDataException& e) {
                throw korv::InvalidDataException("Daily reward id=" + std::to_string(row->id) + ": " + e.what());
            }
            // Rows may come in any order, so both levels grow on demand. If the first row is
            // season 2, day 3, the calendar gets three seasons, the third with four days, and the
            // gaps hold reward id 0. When two rows share a season and day, the later one wins.
            if (seasons->size() <= static_cast<size_t>(row->season)) seasons->resize(row->season + 1);
            std::vector<int32_t>& days = (*seasons)[row->season];
            if (days.size() <= static_cast<size_t>(row->day)) days.resize(row->day + 1, 0);
            days[row->day] = row->rewardId;
        }
        _dailyRewardsBySeason = std::move(seasons);
    }
    Log::Debug("AccountUtils: reloaded daily rewards caches.");
}

std::shared_ptr<const AccountUtils::DailyRewardsCalendar> AccountUtils::GetDailyRewardsBySeason() {
    CheckDailyRewardsAreLoaded();
    std::lock_guard<std::mutex> lock(_dailyRewardsCacheLock);
    // The shared pointer keeps this calendar alive for the caller after the lock is gone, even if
    // a reload swaps in another one.
    return _dailyRewardsBySeason;
}

bool AccountUtils::IsDailyRewardAvailable(const AccountData& account) {
    if (GameParameters::isDailyRewardAvailable == 0) return false;
    return GetAccountRating(account, AccountData::PlayerRating::LastRewardDay) < GameUtilsCore::CurrentServerDay();
}

void AccountUtils::CheckAccountLoginSequence(AccountData& account) {
    if (GameParameters::resetDailyRewardAfter24h == 0) return;
    // Taking the reward on the day after the last one keeps the streak. With a last reward on day
    // 10, day 11 tests 10 < 10 and keeps it, while day 12 tests 10 < 11 and starts again from 0.
    if (GetAccountRating(account, AccountData::PlayerRating::LastRewardDay) < GameUtilsCore::CurrentServerDay() - 1)
        SetAccountRating(account, AccountData::PlayerRating::LoginSequenseLength, 0);
}

std::vector<int32_t> AccountUtils::GetCurrentDailyRewardsSeasonItems(const AccountData& account) {
    const int32_t season = GetAccountRating(account, AccountData::PlayerRating::LoginRewardSeason);
    // Only a negative season is an error; one past the end of the calendar gives an empty list,
    // which GetCurrentDailyReward turns into -1.
    if (season < 0)
        throw korv::ArgumentOutOfRangeException("Daily rewards: season index " + std::to_string(season) +
                                                " is negative");
    const std::shared_ptr<const DailyRewardsCalendar> calendar = GetDailyRewardsBySeason();
    if (static_cast<size_t>(season) < calendar->size()) return (*calendar)[season];
    return {};
}

int32_t AccountUtils::GetCurrentDailyReward(AccountData& account) {
    if (!IsDailyRewardAvailable(account)) return -1;
    // This may reset the sequence on the account, so it has to run before the day is read below;
    // otherwise a broken streak would still pay out its old day.
    CheckAccountLoginSequence(account);
    const std::vector<int32_t> days = GetCurrentDailyRewardsSeasonItems(account);
    const int32_t day = GetAccountRating(account, AccountData::PlayerRating::LoginSequenseLength);
    if (day < 0 || static_cast<size_t>(day) >= days.size()) return -1;
    return days[day];
}

// Moves the account on to its next reward. With a season of 7 days, position 5 becomes 6, while
// position 6 gives next = 7, which is not below 7, so the position returns to 0 and the season
// advances.
void AccountUtils::OnDailyReward(AccountData& account) {
    using Rating = AccountData::PlayerRating;
    const int32_t next = GetAccountRating(account, Rating::LoginSequenseLength) + 1;
    const int32_t season = GetAccountRating(account, Rating::LoginRewardSeason);
    const std::shared_ptr<const DailyRewardsCalendar> calendar = GetDailyRewardsBySeason();
    const auto seasons = static_cast<int32_t>(calendar->size());
    const auto seasonLength =
        season >= 0 && season < seasons ? static_cast<int32_t>((*calendar)[static_cast<size_t>(season)].size()) : 0;
    if (next < seasonLength) {
        SetAccountRating(account, Rating::LoginSequenseLength, next);
    } else {
        // The last season repeats; without a calendar the season stays at 0.
        SetAccountRating(account, Rating::LoginSequenseLength, 0);
        SetAccountRating(account, Rating::LoginRewardSeason, season + 1 < seasons ? season + 1 : std::max(seasons - 1, 0));
    }
    // Until the server day changes, this makes IsDailyRewardAvailable return false.
    SetAccountRating(account, Rating::LastRewardDay, GameUtilsCore::CurrentServerDay());
}

void AccountUtils::ChangeBuyCounter(AccountData&, int32_t, int32_t) {}
void AccountUtils::ChangeLootboxCounter(AccountData&, int32_t, int32_t) {}
void AccountUtils::ChangeShardsCounter(AccountData&, int32_t, int32_t) {}

void AccountUtils::ResetForTests() {
    std::lock_guard<std::mutex> lock(_dailyRewardsCacheLock);
    // An empty calendar rather than a null one: CheckDailyRewardsAreLoaded treats it as not
    // loaded, so the next read fills it from the tables.
    _dailyRewardsBySeason = std::make_shared<const DailyRewardsCalendar>();
    std::lock_guard<std::mutex> cardsLock(_cardsCacheLock);
    _cardsByArmor = std::make_shared<const CardsByArmor>();
    _cardsByRarity = std::make_shared<const CardsByRarity>();
    _cardsByCraftChances.Clear();
}

}  // namespace KorvaneServer::GameData
