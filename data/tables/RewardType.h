#pragma once
// The kinds of prize of a reward row. What `value` and `valueMax` hold depends
// on the kind; the five cash kinds 2 to 6 map in order onto the cash slots
// (credits, parts, energy, PvP tokens, gold), so ReviveRunes, CraftRunes and
// Boosters grant energy, PvP tokens and gold.

#include <cstdint>

#include "core/EnumNames.h"

namespace KorvaneServer::GameData {

KORV_ENUM(RewardType, int32_t,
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
)

}  // namespace KorvaneServer::GameData
