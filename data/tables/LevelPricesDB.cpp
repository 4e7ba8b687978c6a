/*
 * Groups the price rows by armour key as they are added and searches those groups for the price of
 * a level. Armour and mate lookups share one path: the key's own rows come first, then the rows
 * for any armour. A found row can then be turned into a cash array with its value in a single
 * slot. The groups hold pointers to the table's rows, so they are emptied together with the table.
 */
#include "data/tables/LevelPricesDB.h"

#include <algorithm>

namespace KorvaneServer::GameData {

namespace {

// The slots of the cash array.
constexpr size_t CASH_SLOTS = 5;
constexpr size_t CREDITS_SLOT = 0;
constexpr size_t PARTS_SLOT = 1;
constexpr size_t GOLD_SLOT = 4;

}  // namespace

const korv::ClassInfo& LevelPricesData::StaticClassInfo() {
    static const korv::ClassInfo info =
        korv::ClassBuilder<LevelPricesData, AbstractData>("LevelPricesData", "KorvaneServer.GameData.LevelPricesData")
            .Field<&LevelPricesData::level>("level", 1, "level")
            .Field<&LevelPricesData::armorType>("armorType", 2, "armor_type")
            .Field<&LevelPricesData::priceType>("priceType", 3, "price_type")
            .Field<&LevelPricesData::priceValue>("priceValue", 4, "price_value")
            .Build();
    return info;
}

const LevelPricesData* LevelPricesDB::GetPriceForLevel(AccountDataEnums::ArmorType armorType, int32_t level) {
    return GetPriceUnderKey(static_cast<int32_t>(armorType), level);
}

const LevelPricesData* LevelPricesDB::GetPriceForMateLevel(int32_t level) {
    return GetPriceUnderKey(MATE_LEVEL_INDEX, level);
}

// Tries the key's row for the level, the key's level 0 row, then the same two under
// ANY_ARMOR_INDEX. A key's own default therefore wins over an any-armour row for the exact level.
const LevelPricesData* LevelPricesDB::GetPriceUnderKey(int32_t key, int32_t level) {
    if (!_items.ContainsKey(key)) {
        if (!_items.ContainsKey(ANY_ARMOR_INDEX)) return nullptr;
        key = ANY_ARMOR_INDEX;
    }
    const LevelPricesData* price = GetPriceForArmorIndexAndLevel(key, level);
    // Reached when the key has rows but neither the level nor a default: with a single row for
    // level 5, a request for level 7 goes on to the any-armour rows. The key test avoids repeating
    // the same search.
    if (!price && key != ANY_ARMOR_INDEX && _items.ContainsKey(ANY_ARMOR_INDEX))
        price = GetPriceForArmorIndexAndLevel(ANY_ARMOR_INDEX, level);
    return price;
}

const LevelPricesData* LevelPricesDB::GetPriceForArmorIndexAndLevel(int32_t armorIndex, int32_t level) {
    const std::vector<const LevelPricesData*>* rows = _items.Find(armorIndex);
    if (!rows) return nullptr;
    for (const LevelPricesData* row : *rows)
        if (row->level == level) return row;
    // The default is sought in a second pass, so a level 0 row listed early cannot hide an exact
    // match further on.
    for (const LevelPricesData* row : *rows)
        if (row->level == 0) return row;
    return nullptr;
}

std::optional<std::vector<int32_t>> LevelPricesDB::GetPriceForLevelAndArmor(const LevelPricesData& row) {
    size_t slot;
    switch (row.priceType) {
        case PriceType::CREDITS: slot = CREDITS_SLOT; break;
        case PriceType::PARTS: slot = PARTS_SLOT; break;
        case PriceType::BOOSTERS: slot = GOLD_SLOT; break;
        default: return std::nullopt;
    }
    std::vector<int32_t> cash(CASH_SLOTS, 0);
    // The other slots stay 0: a BOOSTERS price of 50 gives 0, 0, 0, 0, 50.
    cash[slot] = row.priceValue;
    return cash;
}

void LevelPricesDB::ItemAdded(LevelPricesData& item) {
    std::vector<const LevelPricesData*>& rows = _items[item.armorType];
    // Comparing addresses keeps a row that is reported twice from being listed twice; different
    // rows with the same level both stay, and the earlier one wins the lookup.
    if (std::find(rows.begin(), rows.end(), &item) == rows.end()) rows.push_back(&item);
}

void LevelPricesDB::OnClear() { _items.Clear(); }

}  // namespace KorvaneServer::GameData
