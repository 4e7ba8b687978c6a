#pragma once
// Why cash or cards changed. It is AccountUtils::CashOperationType to every
// caller; it stands here on its own so that AccountData can take it without
// seeing the rest of AccountUtils.

#include <cstdint>

#include "core/EnumNames.h"

namespace KorvaneServer::GameData {

KORV_ENUM(CashOperationType, int32_t,
    UpgradeCards = 0, DisassembleCard = 1, UnlockUpgradeSlot = 2, CraftCard = 3, Booster = 4,
    CompleteMission = 5, ReviveHero = 6, UnlockAddon = 7, UnlockArmor = 8, CashPurchase = 9,
    ConvertCash = 10, MateLevelUp = 11, FinishMateRest = 12, DailyReward = 13, PromoCode = 14,
    FinishCoolDown = 15, RewardedVideo = 16, SaveCard = 17, IncrementRating = 18, ConsoleCommand = 19,
    Offerwall = 20, SubsOfferPurchase = 21, ArmorLevelUp = 22, StartMission = 23, EnergyFill = 24,
    TokensFill = 25,
)

}  // namespace KorvaneServer::GameData
