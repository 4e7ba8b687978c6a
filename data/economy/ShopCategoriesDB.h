#pragma once
// The categories of the shop, with their layout and the campaign stage at which they show.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/Dictionary.h"
#include "data/economy/ICategoryModel.h"
#include "data/economy/LayoutTypes.h"
#include "data/tables/AbstractDB.h"
#include "data/tables/AbstractData.h"

namespace KorvaneServer::GameData {

class ShopCategoriesData : public AbstractData, public ICategoryModel {
public:
    std::string categoryName;
    // Display order.
    int32_t order = 0;
    bool enabled = false;
    // The two challenge ids of the challenge-interval rule.
    int32_t challengeReq = 0;
    int32_t challengeEnd = 0;
    LayoutTypes layout = LayoutTypes::BIG_PANEL;
    // Text keys of the name and the description.
    std::string categoryLocName;
    std::string categoryLocDescription;

    int32_t Id() const override { return id; }
    std::string CategoryName() const override { return categoryName; }
    int32_t Order() const override { return order; }
    bool Enabled() const override { return enabled; }
    int32_t ChallengeRequirement() const override { return challengeReq; }
    int32_t ChallengeEndRequirement() const override { return challengeEnd; }
    LayoutTypes Layout() const override { return layout; }
    // The name key without white space at either end.
    std::string CategoryLocalizationCode() const override;
    // The description key as stored.
    std::string CategoryDescriptionLocalziationCode() const override { return categoryLocDescription; }
    bool IsActiveByChallenge(const std::vector<int32_t>& completedChallenges) const override;

    KORV_SERIALIZABLE(ShopCategoriesData)
};

class ShopCategoriesDB : public AbstractDB<ShopCategoriesDB, ShopCategoriesData> {
public:
    static constexpr std::string_view CLASS_NAME = "ShopCategoriesDB";
    using CategoriesMap = korv::Dictionary<int32_t, const ICategoryModel*>;

    std::string GetTableName() override { return "shop_categories"; }
    int32_t GetVersion() override { return 1; }

    // Row id -> the first row loaded with that id.
    const CategoriesMap& CategoriesById() const { return _categoriesById; }
    // The category, or null after logging the error.
    static const ICategoryModel* GetCategoryById(int32_t id);

protected:
    void ItemAdded(ShopCategoriesData& item) override;
    void OnClear() override;

private:
    static inline CategoriesMap _categoriesById;
};

}  // namespace KorvaneServer::GameData
