#pragma once
// The client's everyday helpers: persistent files, shipped binary resources and
// stream copying (core/UtilitesFiles.h), and the upgrades of an upgrade target,
// which read the upgrades table.

#include <cstdint>
#include <vector>

#include "core/Dictionary.h"
#include "core/UtilitesFiles.h"
#include "data/tables/UpgradeData.h"

class Utilites : public UtilitesFiles {
public:
    // The upgrades of an upgrade target, Genes slots left out: slot index to the
    // upgrade ids of that slot, both in the upgrades table's row order.
    static korv::Dictionary<int32_t, std::vector<int32_t>> FindAllUpgrades(
        KorvaneServer::GameData::UpgradeData::TargetType targetType);
};
