#pragma once
// The client's everyday helpers: persistent files, shipped binary resources and
// stream copying (core/UtilitesFiles.h), texts and legacy tutorial flags
// (core/UtilitesCore.h), and the queries that read the design tables: the
// upgrades of an upgrade target and a card's first level.

#include <cstdint>
#include <vector>

#include "core/Dictionary.h"
#include "core/UtilitesCore.h"
#include "data/tables/CardData.h"
#include "data/tables/UpgradeData.h"

class Utilites : public UtilitesCore {
public:
    // The upgrades of an upgrade target, Genes slots left out: slot index to the
    // upgrade ids of that slot, both in the upgrades table's row order.
    static korv::Dictionary<int32_t, std::vector<int32_t>> FindAllUpgrades(
        KorvaneServer::GameData::UpgradeData::TargetType targetType);
    // The level-0 card of the card's upgrade chain (lesserCardId followed while
    // positive); null for card id 0. A chain that comes back to a card on it
    // throws InvalidDataException.
    static const KorvaneServer::GameData::CardData* GetZeroLevelCard(int32_t cardId);
};
