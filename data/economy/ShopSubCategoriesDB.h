#pragma once
// The subcategories of the shop.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/Dictionary.h"
#include "data/economy/LayoutTypes.h"
#include "data/tables/AbstractDB.h"
#include "data/tables/AbstractData.h"

namespace KorvaneServer::GameData {

class ShopSubCategoriesData : public AbstractData {
public:
    // ShopCategoriesData id.
    int32_t categoryId = 0;
    std::string techName;
    // Display order.
    int32_t order = 0;
    bool enabled = false;
    std::string color;
    LayoutTypes layout = LayoutTypes::BIG_PANEL;
    // Text keys of the name and the description.
    std::string localizationName;
    std::string localizationDescription;
    // The two challenge ids of the challenge-interval rule.
    int32_t challengeFrom = 0;
    int32_t challengeTo = 0;

    bool IsActiveByChallenge(const std::vector<int32_t>& completedChallenges) const;

    KORV_SERIALIZABLE(ShopSubCategoriesData)
};

class ShopSubCategoriesDB : public AbstractDB<ShopSubCategoriesDB, ShopSubCategoriesData> {
public:
    static constexpr std::string_view CLASS_NAME = "ShopSubCategoriesDB";
    using SubCategoriesMap = korv::Dictionary<int32_t, const ShopSubCategoriesData*>;

    std::string GetTableName() override { return "shop_subcategories"; }
    int32_t GetVersion() override { return 1; }

    // Row id -> the first row loaded with that id.
    const SubCategoriesMap& SubCategoriesById() const { return _subcategoriesById; }
    // The subcategory, or null after logging the error.
    static const ShopSubCategoriesData* GetCategoryById(int32_t id);

protected:
    void ItemAdded(ShopSubCategoriesData& item) override;
    void OnClear() override;

private:
    static inline SubCategoriesMap _subcategoriesById;
};

}  // namespace KorvaneServer::GameData
