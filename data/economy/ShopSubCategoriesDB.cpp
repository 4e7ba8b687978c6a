/*
 * Describes the shop's subcategory rows, finds them by id and tells whether one is open at a
 * player's campaign stage. Rows enter a static map through ItemAdded, GetCategoryById reads that
 * map, and OnClear empties it. The map is shared by all instances and does not own the rows.
 */
#include "data/economy/ShopSubCategoriesDB.h"

#include "core/Log.h"
#include "data/economy/EligibilityRules.h"

namespace KorvaneServer::GameData {

const korv::ClassInfo& ShopSubCategoriesData::StaticClassInfo() {
    using D = ShopSubCategoriesData;
    static const korv::ClassInfo info =
        korv::ClassBuilder<D, AbstractData>("ShopSubCategoriesData", "KorvaneServer.GameData.ShopSubCategoriesData")
            .Field<&D::categoryId>("categoryId", 1, "category_id")
            .Field<&D::techName>("techName", 2, "tech_name")
            .Field<&D::order>("order", 3, "order")
            .Field<&D::enabled>("enabled", 4, "enabled")
            .Field<&D::color>("color", 5, "color")
            .Field<&D::layout>("layout", 6, "layout")
            .Field<&D::localizationName>("localizationName", 7, "localization_name")
            .Field<&D::localizationDescription>("localizationDescription", 8, "localization_description")
            .Field<&D::challengeFrom>("challengeFrom", 9, "challenge_from")
            .Field<&D::challengeTo>("challengeTo", 10, "challenge_to")
            .Build();
    return info;
}

// Looks only at the challenge window; the enabled flag and the parent category are not considered,
// so a caller that needs them must test them separately.
bool ShopSubCategoriesData::IsActiveByChallenge(const std::vector<int32_t>& completedChallenges) const {
    return EligibilityRules::IsActiveByChallengeInterval(challengeFrom, challengeTo, completedChallenges);
}

// An unknown id is logged as an error and gives null, so callers must test the result, and a
// lookup that is expected to miss still writes to the log.
const ShopSubCategoriesData* ShopSubCategoriesDB::GetCategoryById(int32_t id) {
    if (const ShopSubCategoriesData* const* subcategory = _subcategoriesById.Find(id)) return *subcategory;
    Log::Error("Subcategory with " + std::to_string(id) + " not found in ShopSubCategoriesDB!");
    return nullptr;
}

// The first row with an id stays in the map; a later row with the same id does not replace it.
void ShopSubCategoriesDB::ItemAdded(ShopSubCategoriesData& item) { _subcategoriesById.TryAdd(item.id, &item); }

void ShopSubCategoriesDB::OnClear() { _subcategoriesById.Clear(); }

}  // namespace KorvaneServer::GameData
