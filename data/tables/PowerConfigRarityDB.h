#pragma once
// Card power: the multiplier of each card rarity.

#include <cstdint>
#include <string>
#include <string_view>

#include "core/Dictionary.h"
#include "data/tables/AbstractDB.h"
#include "data/tables/AbstractData.h"
#include "data/tables/CardData.h"

namespace KorvaneServer::GameData {

class PowerConfigRarityData : public AbstractData {
public:
    CardData::Rarity rarity = CardData::Rarity::Common;
    int32_t multiplier = 0;

    KORV_SERIALIZABLE(PowerConfigRarityData)
};

class PowerConfigRarityDB : public AbstractDB<PowerConfigRarityDB, PowerConfigRarityData> {
public:
    static constexpr std::string_view CLASS_NAME = "PowerConfigRarityDB";

    std::string GetTableName() override { return "power_config_rarity_multipliers"; }
    int32_t GetVersion() override { return 1; }

    // The rarity's multiplier; 0 when it has none.
    static int32_t GetMultiplier(CardData::Rarity rarity);

protected:
    // A later row of the same rarity replaces the multiplier.
    void ItemAdded(PowerConfigRarityData& item) override;
    void OnClear() override;

private:
    static inline korv::Dictionary<CardData::Rarity, int32_t> _multipliersByRarity;
};

}  // namespace KorvaneServer::GameData
