#pragma once
// Picks the game event of a cash reward slot, an opened lootbox and a
// received card.

#include <cstdint>
#include <string>
#include <vector>

#include "account/EventCountersService.h"

namespace KorvaneCommon {

class EventManagerUtils {
public:
    // True when the array exists, the index lies inside it and the amount there is above 0.
    static bool CheckCashRewardPresence(const std::vector<int32_t>* cash, int32_t cashIndex);
    // The event of a lootbox's tech name (exact match); any other name logs and answers None.
    static PiggyEventTypeEnum GetLootboxEventEnumByTechName(const std::string& techName);
    // The card-received event of a receiving type (1 to 7) and a rarity (0 to 4): type * 5 + rarity + 14;
    // any other type logs and answers None.
    static PiggyEventTypeEnum GetReceivingCardEvent(RewardRecievingType receivingType, int32_t craftedCardRarity);
};

}  // namespace KorvaneCommon
