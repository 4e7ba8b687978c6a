/*
 * Answers lookups on one account: which challenges count as done, which deck an armour uses, and
 * which unit model or upgrade target belongs to a squad slot. Enum values double as indexes, so
 * armour and mate numbering must stay in step with the tables here. The hero lookup goes from
 * selectedArmor through a static list filled on first use, whereas mate models are read from the
 * game parameters on each call.
 */
#include "account/AccountData.h"

#include <algorithm>

#include "account/BattlePassAccountData.h"
#include "account/ChapterUtils.h"
#include "account/DailyTaskModel.h"
#include "core/Exceptions.h"
#include "data/economy/PersonalTournamentState.h"
#include "data/tables/GameParameters.h"

namespace KorvaneServer::GameData {

AccountData::AccountData() : battlePass(std::make_unique<KorvaneCommon::BattlePassAccountData>()) {}

// Defined here because the unique_ptr to the battle pass can only delete a complete type, and the
// header just forward-declares it.
AccountData::~AccountData() = default;

std::optional<korv::List<DailyTaskModel>>& AccountData::DailyTasks() { return _dailyTasks; }
const std::optional<korv::List<DailyTaskModel>>& AccountData::DailyTasks() const { return _dailyTasks; }
void AccountData::SetDailyTasks(std::optional<korv::List<DailyTaskModel>> tasks) { _dailyTasks = std::move(tasks); }

AccountData::PersonalTournamentList& AccountData::PersonalTournaments() { return _personalTournaments; }
const AccountData::PersonalTournamentList& AccountData::PersonalTournaments() const {
    return _personalTournaments;
}
void AccountData::SetPersonalTournaments(std::optional<korv::List<PersonalTournamentState>> tournaments) {
    // A fresh list replaces the shared one, so holders of the earlier pointer keep the old
    // tournaments. An unset argument leaves a null pointer, which differs from an empty list.
    _personalTournaments =
        tournaments ? std::make_shared<korv::List<PersonalTournamentState>>(std::move(*tournaments)) : nullptr;
}

bool AccountData::IsChallengeCompleted(int32_t challengeId) const {
    auto recorded = [this](int32_t id) {
        return std::any_of(completedChallengesData.begin(), completedChallengesData.end(),
                           [id](const ChallengeAccountData& c) { return c.challengeId == id; });
    };
    if (recorded(challengeId)) return true;
    if (challengeId != NEW_TUTORIAL_FIRST_MISSION_CHALLENGE && challengeId != NEW_TUTORIAL_SECOND_MISSION_CHALLENGE)
        return false;
    // A player with a campaign victory counts as having done the newer tutorial's
    // missions, unless they did only one of the two.
    const bool hasVictory =
        std::any_of(completedChallengesData.begin(), completedChallengesData.end(), [](const ChallengeAccountData& c) {
            return ChapterUtils::CheckIfChallengeIsVictorious(c.challengeId);
        });
    if (!hasVictory) return false;
    if (recorded(OLD_TUTORIAL_FIRST_MISSION_CHALLENGE)) return true;
    // With 5134 asked and 4133 recorded the answer is false; with a victory but none of the three
    // tutorial missions recorded, both newer ones count as done.
    if (recorded(NEW_TUTORIAL_FIRST_MISSION_CHALLENGE)) return false;
    return !recorded(NEW_TUTORIAL_SECOND_MISSION_CHALLENGE);
}

int32_t AccountData::ArmorMaxLevel() const {
    if (armorLevels.empty()) return 0;
    return *std::max_element(armorLevels.begin(), armorLevels.end());
}

const AccountData::AccountDeck* AccountData::GetCurrentDeck(ArmorType armorType) const {
    const korv::List<AccountDeck>* decks = customDecks.Find(armorType);
    // A locked armour leaves before the slot check, so it gives null even when currentDecks is too
    // short.
    if (!decks) return nullptr;
    const auto index = static_cast<int32_t>(armorType);
    if (index < 0 || static_cast<size_t>(index) >= currentDecks.size())
        throw korv::IndexOutOfRangeException("Armour " + korv::EnumToString(armorType) + " has no current-deck slot (" +
                                             std::to_string(currentDecks.size()) + " slots)");
    // currentDecks holds deck ids, not positions: a slot holding 7 selects the first deck whose id
    // is 7, wherever it stands in the list.
    for (const AccountDeck& deck : *decks)
        if (deck.id == currentDecks[index]) return &deck;
    return nullptr;
}

AccountData::AccountDeck* AccountData::GetCurrentDeck(ArmorType armorType) {
    // Both overloads share one search; the cast only gives back the write access this non-const
    // object already had.
    return const_cast<AccountDeck*>(static_cast<const AccountData*>(this)->GetCurrentDeck(armorType));
}

void AccountData::FillHeroPrefabs() {
    // The list is shared by all accounts and kept, so later changes to the parameters go unseen
    // until ResetForTests clears it. Its order is the armour index.
    if (!_heroPrefabs.empty()) return;
    _heroPrefabs = {GameParameters::prefabPowerArmor, GameParameters::prefabJuggernaut, GameParameters::prefabScout,
                    GameParameters::prefabSkyleader};
}

int32_t AccountData::GetArmorUnitDataId(int32_t armor) {
    FillHeroPrefabs();
    if (armor < 0 || armor >= ARMORS_COUNT) return -1;
    return _heroPrefabs[armor];
}

int32_t AccountData::GetPlayerUnitDataId(PlayerUnits unit) const {
    // Holds addresses rather than values, so each call reads the parameter as it is then.
    static const int32_t* const matePrefabs[] = {
        &GameParameters::mate1Prefab,  &GameParameters::mate2Prefab,  &GameParameters::mate3Prefab,
        &GameParameters::mate4Prefab,  &GameParameters::mate5Prefab,  &GameParameters::mate6Prefab,
        &GameParameters::mate7Prefab,  &GameParameters::mate8Prefab,  &GameParameters::mate9Prefab,
        &GameParameters::mate10Prefab, &GameParameters::mate11Prefab, &GameParameters::mate12Prefab,
        &GameParameters::mate13Prefab, &GameParameters::mate14Prefab,
    };
    if (unit == PlayerUnits::Hero) return GetArmorUnitDataId(static_cast<int32_t>(selectedArmor));
    // Mate1 has value 1 and takes entry 0; Mate14 takes entry 13.
    if (IsMateType(unit)) return *matePrefabs[static_cast<int32_t>(unit) - 1];
    return -1;
}

bool AccountData::IsMateType(PlayerUnits type) {
    const auto value = static_cast<int32_t>(type);
    // These bounds also guard the 14-entry table in GetPlayerUnitDataId; a wider range would read
    // past its end.
    return value >= 1 && value <= 14;
}

UpgradeData::TargetType AccountData::GetUnitTargetType(PlayerUnits unit) {
    const auto value = static_cast<int32_t>(unit);
    if (value == static_cast<int32_t>(PlayerUnits::Hero)) return UpgradeData::TargetType::HeroGenetic;
    // Mate1 to Mate10 are targets 4 to 13, Mate11 to Mate14 targets 15 to 18
    // (14 is the Skyleader armour).
    if (value >= 1 && value <= 10) return static_cast<UpgradeData::TargetType>(value + 3);
    if (value >= 11 && value <= 14) return static_cast<UpgradeData::TargetType>(value + 4);
    throw korv::ArgumentException("Unhandled player unit type: " + korv::EnumToString(unit));
}

UpgradeData::TargetType AccountData::GetArmorUpgradeType(ArmorType selectedArmor) {
    switch (selectedArmor) {
        case ArmorType::PowerArmor: return UpgradeData::TargetType::HeroPowerArmor;
        case ArmorType::Juggernaut: return UpgradeData::TargetType::HeroJuggernaut;
        case ArmorType::Scout: return UpgradeData::TargetType::HeroScout;
        case ArmorType::Skyleader: return UpgradeData::TargetType::HeroSkyleader;
    }
    // Reached when an integer cast to ArmorType matches no case.
    throw korv::ArgumentException("Unhandled armor type: " + korv::EnumToString(selectedArmor));
}

}  // namespace KorvaneServer::GameData
