/*
 * Describes the shop's category rows and finds them by id. ItemAdded indexes the rows in a static
 * map, GetCategoryById reads it, and OnClear empties it. Callers get a category through the
 * ICategoryModel interface and not as a row.
 */
#include "data/economy/ShopCategoriesDB.h"

#include "core/Log.h"
#include "core/TextUtils.h"
#include "data/economy/EligibilityRules.h"

namespace KorvaneServer::GameData {

const korv::ClassInfo& ShopCategoriesData::StaticClassInfo() {
    using D = ShopCategoriesData;
    static const korv::ClassInfo info =
        korv::ClassBuilder<D, AbstractData>("ShopCategoriesData", "KorvaneServer.GameData.ShopCategoriesData")
            .Field<&D::categoryName>("categoryName", 1, "cat_tech_name")
            .Field<&D::order>("order", 2, "order")
            .Field<&D::enabled>("enabled", 3, "enabled")
            .Optional<&D::challengeReq>("challengeReq", 4, "challenge_req")
            .Optional<&D::challengeEnd>("challengeEnd", 5, "challenge_end")
            .Field<&D::layout>("layout", 6, "layout")
            .Field<&D::categoryLocName>("categoryLocName", 7, "cat_loc_name")
            .Field<&D::categoryLocDescription>("categoryLocDescription", 8, "cat_loc_desc")
            .Build();
    return info;
}

// Trims a copy at each call; the stored categoryLocName keeps its white space.
std::string ShopCategoriesData::CategoryLocalizationCode() const { return korv::TrimWhiteSpace(categoryLocName); }

bool ShopCategoriesData::IsActiveByChallenge(const std::vector<int32_t>& completedChallenges) const {
    return EligibilityRules::IsActiveByChallengeInterval(challengeReq, challengeEnd, completedChallenges);
}

const ICategoryModel* ShopCategoriesDB::GetCategoryById(int32_t id) {
    // Find gives a pointer to the stored pointer, or null for an unknown id, hence the second
    // dereference.
    if (const ICategoryModel* const* category = _categoriesById.Find(id)) return *category;
    Log::Error("Category with " + std::to_string(id) + " not found in ShopCategoriesDB!");
    return nullptr;
}

// The map holds the row's ICategoryModel base, whose address can differ from that of the row, so
// turning it back into a row needs a proper cast.
void ShopCategoriesDB::ItemAdded(ShopCategoriesData& item) { _categoriesById.TryAdd(item.id, &item); }

void ShopCategoriesDB::OnClear() { _categoriesById.Clear(); }

}  // namespace KorvaneServer::GameData
