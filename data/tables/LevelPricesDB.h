#pragma once
// Level-up prices per armour key: an armour type, -1 for any armour, or
// MATE_LEVEL_INDEX for the squad mates; level 0 marks a key's default row.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "account/AccountDataEnums.h"
#include "core/Dictionary.h"
#include "data/economy/PriceType.h"
#include "data/tables/AbstractDB.h"
#include "data/tables/AbstractData.h"

namespace KorvaneServer::GameData {

class LevelPricesData : public AbstractData {
public:
    // The level the price is for; 0 for the default of the armour key.
    int32_t level = 0;
    // The armour key.
    int32_t armorType = 0;
    GameData::PriceType priceType = GameData::PriceType::INAPP;
    int32_t priceValue = 0;

    KORV_SERIALIZABLE(LevelPricesData)
};

class LevelPricesDB : public AbstractDB<LevelPricesDB, LevelPricesData> {
public:
    static constexpr std::string_view CLASS_NAME = "LevelPricesDB";
    // The armour key of the squad mates' prices.
    static constexpr int32_t MATE_LEVEL_INDEX = -2;
    // The armour key of the prices for any armour.
    static constexpr int32_t ANY_ARMOR_INDEX = -1;

    std::string GetTableName() override { return "level_prices"; }
    int32_t GetVersion() override { return 1; }

    // The price of an armour's level-up: under the armour's key (or the any-armour
    // key when the armour has none), falling back to the any-armour key; null
    // when neither has a row.
    static const LevelPricesData* GetPriceForLevel(AccountDataEnums::ArmorType armorType, int32_t level);
    // The same under the mates' key.
    static const LevelPricesData* GetPriceForMateLevel(int32_t level);
    // Under one key: the first row of the level, else the first row of level 0,
    // else null (also for a key without rows).
    static const LevelPricesData* GetPriceForArmorIndexAndLevel(int32_t armorIndex, int32_t level);
    // The five-slot cash array of the price: the value in slot 0 (credits) for
    // CREDITS, 1 (parts) for PARTS, 4 (gold) for BOOSTERS; empty for other kinds.
    static std::optional<std::vector<int32_t>> GetPriceForLevelAndArmor(const LevelPricesData& row);

protected:
    void ItemAdded(LevelPricesData& item) override;
    void OnClear() override;

private:
    static const LevelPricesData* GetPriceUnderKey(int32_t key, int32_t level);

    static inline korv::Dictionary<int32_t, std::vector<const LevelPricesData*>> _items;
};

}  // namespace KorvaneServer::GameData
