#pragma once
// The kinds of prize of a reward row. What `value` and `valueMax` hold depends
// on the kind; the five cash kinds 2 to 6 map in order onto the cash slots
// (credits, parts, energy, PvP tokens, gold), so ReviveRunes, CraftRunes and
// Boosters grant energy, PvP tokens and gold.

#include <cstdint>

#include "core/EnumNames.h"

namespace KorvaneServer::GameData {

enum class RewardType : int32_t {
    RandomCard = 0,
    SpecificCard = 1,
    Credits = 2,
    Parts = 3,
    ReviveRunes = 4,
    CraftRunes = 5,
    Boosters = 6,
    CraftGroup = 7,
    ChallengeCompleted = 8,
    Mate = 9,
    Reward = 10,
    PvpWinsCounter = 11,
    SkullsX2 = 12,
    Skulls = 13,
    SaveCard = 14,
    Lootbox = 15,
    Shard = 16,
    Armor = 17,
    AlternateReward = 18,
    DoubleCard = 19,
    Runes = 20,
    SecondReward = 21,
    BattlePassPoints = 22,
    BattlePassLevels = 23,
    BattlePassPremium = 24,
    BattlePassTempBoost = 25,
    PremiumBattlePassReward = 26,
    PersonalTournamentKeys = 27,
    PersonalTournamentPoints = 28,
    // The number of kinds; never a row's type.
    Count = 29,
};

KORV_ENUM_NAMES(RewardType, {RewardType::RandomCard, "RandomCard"}, {RewardType::SpecificCard, "SpecificCard"},
                {RewardType::Credits, "Credits"}, {RewardType::Parts, "Parts"},
                {RewardType::ReviveRunes, "ReviveRunes"}, {RewardType::CraftRunes, "CraftRunes"},
                {RewardType::Boosters, "Boosters"}, {RewardType::CraftGroup, "CraftGroup"},
                {RewardType::ChallengeCompleted, "ChallengeCompleted"}, {RewardType::Mate, "Mate"},
                {RewardType::Reward, "Reward"}, {RewardType::PvpWinsCounter, "PvpWinsCounter"},
                {RewardType::SkullsX2, "SkullsX2"}, {RewardType::Skulls, "Skulls"},
                {RewardType::SaveCard, "SaveCard"}, {RewardType::Lootbox, "Lootbox"}, {RewardType::Shard, "Shard"},
                {RewardType::Armor, "Armor"}, {RewardType::AlternateReward, "AlternateReward"},
                {RewardType::DoubleCard, "DoubleCard"}, {RewardType::Runes, "Runes"},
                {RewardType::SecondReward, "SecondReward"}, {RewardType::BattlePassPoints, "BattlePassPoints"},
                {RewardType::BattlePassLevels, "BattlePassLevels"},
                {RewardType::BattlePassPremium, "BattlePassPremium"},
                {RewardType::BattlePassTempBoost, "BattlePassTempBoost"},
                {RewardType::PremiumBattlePassReward, "PremiumBattlePassReward"},
                {RewardType::PersonalTournamentKeys, "PersonalTournamentKeys"},
                {RewardType::PersonalTournamentPoints, "PersonalTournamentPoints"}, {RewardType::Count, "Count"})

}  // namespace KorvaneServer::GameData
