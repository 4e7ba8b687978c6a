#pragma once
// Groups of upgrades: one row per upgrade of a group.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/Dictionary.h"
#include "data/tables/AbstractDB.h"
#include "data/tables/AbstractData.h"
#include "data/tables/UpgradeData.h"

namespace KorvaneServer::GameData {

class UpgradeGroupData : public AbstractData {
public:
    int32_t upgradeGroup = 0;
    // Id of an upgrade row (UpgradesDB).
    int32_t upgradeId = 0;

    KORV_SERIALIZABLE(UpgradeGroupData)
};

class UpgradeGroupsDB : public AbstractDB<UpgradeGroupsDB, UpgradeGroupData> {
public:
    static constexpr std::string_view CLASS_NAME = "UpgradeGroupsDB";

    std::string GetTableName() override { return "upgrade_groups"; }
    int32_t GetVersion() override { return 1; }

    // The group's upgrades, each once, in row order; null for an unknown group.
    static const std::vector<const UpgradeData*>* GetUpgradesByGroup(int32_t group);

protected:
    // Adds the row's upgrade to its group's list; an upgrade missing from
    // UpgradesDB (which loads first) adds nothing but the group's empty list.
    void ItemAdded(UpgradeGroupData& item) override;
    void OnClear() override;

private:
    static inline korv::Dictionary<int32_t, std::vector<const UpgradeData*>> _upgradesByGroups;
};

}  // namespace KorvaneServer::GameData
