/*
 * Describes the visual row's fields to the class-info system and answers two questions about such
 * a row: whether it carries an accessory, and which weapon row it dresses. The class info is built
 * on the first call and shared afterwards.
 */
#include "data/tables/WeaponsVisualDB.h"

namespace KorvaneServer::GameData {

const korv::ClassInfo& WeaponVisualData::StaticClassInfo() {
    static const korv::ClassInfo info =
        korv::ClassBuilder<WeaponVisualData, AbstractData>("WeaponVisualData", "KorvaneServer.GameData.WeaponVisualData")
            .Field<&WeaponVisualData::dataId>("dataId", 1, "data_id")
            .Field<&WeaponVisualData::baseColorId>("baseColorId", 2, "base_color_id")
            .Field<&WeaponVisualData::contourColorId>("contourColorId", 3, "contour_color_id")
            .Field<&WeaponVisualData::metalColorId>("metalColorId", 4, "metal_color_id")
            .Field<&WeaponVisualData::accessoryFirst>("accessoryFirst", 5, "accessory_1")
            .Field<&WeaponVisualData::accessorySecond>("accessorySecond", 6, "accessory_2")
            .Field<&WeaponVisualData::accessoryThird>("accessoryThird", 7, "accessory_3")
            .Field<&WeaponVisualData::accessoryFourth>("accessoryFourth", 8, "accessory_4")
            .Field<&WeaponVisualData::accessoryFith>("accessoryFith", 9, "accessory_5")
            .Field<&WeaponVisualData::accessorySixth>("accessorySixth", 10, "accessory_6")
            .Field<&WeaponVisualData::accessorySeventh>("accessorySeventh", 11, "accessory_7")
            .Field<&WeaponVisualData::accessoryEighth>("accessoryEighth", 12, "accessory_8")
            .Build();
    return info;
}

bool WeaponVisualData::HasAccessory(int32_t accessoryId) const {
    // The eight slots are separate fields, so a new slot must be added to this list as well as to
    // the class info. Id 0 matches a slot still at its default.
    for (int32_t accessory : {accessoryFirst, accessorySecond, accessoryThird, accessoryFourth, accessoryFith,
                              accessorySixth, accessorySeventh, accessoryEighth})
        if (accessory == accessoryId) return true;
    return false;
}

const WeaponData* WeaponsVisualDB::GetWeaponData(int32_t id) {
    // TryGet gives null for a missing visual row, so dataId is read only after the test; a dataId
    // without a weapon row then ends in null too.
    const WeaponVisualData* visual = TryGet(id);
    return visual ? WeaponsDB::TryGet(visual->dataId) : nullptr;
}

}  // namespace KorvaneServer::GameData
