#pragma once
// The categories the lootboxes are shown in.

#include <cstdint>
#include <string>
#include <string_view>

#include "core/Dictionary.h"
#include "data/tables/AbstractDB.h"
#include "data/tables/AbstractData.h"

namespace KorvaneServer::GameData {

class LootboxCategoriesData : public AbstractData {
public:
    std::string techName;
    // Display order.
    int32_t order = 0;
    // Challenge ids at which the category begins and ends.
    int32_t challengeBegin = 0;
    int32_t challengeEnd = 0;
    bool enabled = false;
    std::string iconName;
    // Text keys of the guaranteed, possible and jackpot captions.
    std::string guaranteedRewardLocKey;
    std::string possibleRewardLocKey;
    std::string jackpotRewardLocKey;

    KORV_SERIALIZABLE(LootboxCategoriesData)
};

class LootboxCategoriesDB : public AbstractDB<LootboxCategoriesDB, LootboxCategoriesData> {
public:
    static constexpr std::string_view CLASS_NAME = "LootboxCategoriesDB";
    using CategoriesMap = korv::Dictionary<int32_t, const LootboxCategoriesData*>;

    std::string GetTableName() override { return "lootbox_categories"; }
    int32_t GetVersion() override { return 1; }

    // Row id -> the first row loaded with that id.
    const CategoriesMap& CategoriesById() const { return _categoriesById; }

protected:
    void ItemAdded(LootboxCategoriesData& item) override;
    void OnClear() override;

private:
    static inline CategoriesMap _categoriesById;
};

}  // namespace KorvaneServer::GameData
