/*
 * Stateless helpers that check a cash slot and map booster names or card sources to event values.
 * Both mappings log an error and return None for input they do not know, so callers always get an
 * event back.
 */
#include "progression/EventManagerUtils.h"

#include <utility>

#include "core/Log.h"

namespace KorvaneCommon {

bool EventManagerUtils::CheckCashRewardPresence(const std::vector<int32_t>* cash, int32_t cashIndex) {
    // The order matters: null and negative indexes are ruled out before the cast to an unsigned
    // size and the element access.
    return cash && cashIndex >= 0 && static_cast<size_t>(cashIndex) < cash->size() && (*cash)[cashIndex] > 0;
}

PiggyEventTypeEnum EventManagerUtils::GetLootboxEventEnumByTechName(const std::string& techName) {
    static const std::pair<const char*, PiggyEventTypeEnum> kLootboxes[] = {
        {"regular_booster_uncommon", PiggyEventTypeEnum::OpenedLootboxRegularUncommon},
        {"regular_booster_rare", PiggyEventTypeEnum::OpenedLootboxRegularRare},
        {"regular_booster_epic", PiggyEventTypeEnum::OpenedLootboxRegularEpic},
        {"regular_booster_legendary", PiggyEventTypeEnum::OpenedLootboxRegularLegendary},
        {"armor_booster_power_armor", PiggyEventTypeEnum::OpenedLootboxPowerArmor},
        {"armor_booster_juggernaut", PiggyEventTypeEnum::OpenedLootboxJuggernaut},
        {"armor_booster_scout", PiggyEventTypeEnum::OpenedLootboxScout},
        {"special_booster_use_weapon", PiggyEventTypeEnum::OpenedLootboxUsedWeapon},
        {"special_booster_equip_weapon", PiggyEventTypeEnum::OpenedLootboxEquipWeapon},
        {"special_booster_supply_and_spec", PiggyEventTypeEnum::OpenedLootboxSupplyAndSpec},
    };
    // The match is exact, including letter case.
    for (const auto& [name, event] : kLootboxes)
        if (techName == name) return event;
    Log::Error("EventManagerUtils: wrong booster tech_name recieved");
    return PiggyEventTypeEnum::None;
}

PiggyEventTypeEnum EventManagerUtils::GetReceivingCardEvent(RewardRecievingType receivingType, int32_t craftedCardRarity) {
    const int32_t type = static_cast<int32_t>(receivingType);
    if (type < 1 || type > 7) {
        Log::Error("EventManagerUtils: wrong recieving type recieved");
        return PiggyEventTypeEnum::None;
    }
    // Each receiving type owns five consecutive values starting at 19: type 3 with rarity 2 gives
    // 15 + 2 + 14 = 31. Rarity must be 0 to 4, because type 1 with 5 gives 24, the same as type 2
    // with 0.
    return static_cast<PiggyEventTypeEnum>(type * 5 + craftedCardRarity + 14);
}

}  // namespace KorvaneCommon
