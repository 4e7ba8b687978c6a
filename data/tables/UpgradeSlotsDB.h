#pragma once
// The slots of the upgrade trees: the level at which each opens and its price.

#include <cstdint>
#include <string>
#include <string_view>

#include "data/tables/AbstractDB.h"
#include "data/tables/AbstractData.h"
#include "data/tables/UpgradeData.h"

namespace KorvaneServer::GameData {

class UpgradeSlotData : public AbstractData {
public:
    int32_t index = 0;
    UpgradeData::SlotType type = UpgradeData::SlotType::Armor;
    // The level at which the slot opens.
    int32_t level = 0;
    int32_t price = 0;

    KORV_SERIALIZABLE(UpgradeSlotData)
};

class UpgradeSlotsDB : public AbstractDB<UpgradeSlotsDB, UpgradeSlotData> {
public:
    static constexpr std::string_view CLASS_NAME = "UpgradeSlotsDB";
    static constexpr int32_t VERSION = 1;

    std::string GetTableName() override { return "upgrades_slots"; }
    int32_t GetVersion() override { return VERSION; }

    // Armor for the hero armours, Genes for HeroGenetic, Mates for every other target.
    static UpgradeData::SlotType GetSlotType(UpgradeData::TargetType targetType);
    // The first slot row (table order) of the upgrade's slot index and slot type, or null.
    static const UpgradeSlotData* Get(const UpgradeData& upgrade);
    // The first slot row of the slot index and of the target's slot type, or null.
    static const UpgradeSlotData* Get(UpgradeData::TargetType targetType, int32_t slotIndex);

    using AbstractDB::Get;

private:
    static const UpgradeSlotData* Find(int32_t slotIndex, UpgradeData::SlotType slotType);
};

}  // namespace KorvaneServer::GameData
