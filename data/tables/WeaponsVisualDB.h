#pragma once
// The look of a weapon (colours and accessories) and the link to its weapon row.

#include <cstdint>
#include <string>
#include <string_view>

#include "data/tables/AbstractDB.h"
#include "data/tables/AbstractData.h"
#include "data/tables/WeaponsDB.h"

namespace KorvaneServer::GameData {

class WeaponVisualData : public AbstractData {
public:
    // Id of the weapon row (WeaponsDB).
    int32_t dataId = 0;
    // Ids of colour rows (ColorsDB).
    int32_t baseColorId = 0;
    int32_t contourColorId = 0;
    int32_t metalColorId = 0;
    int32_t accessoryFirst = 0;
    int32_t accessorySecond = 0;
    int32_t accessoryThird = 0;
    int32_t accessoryFourth = 0;
    int32_t accessoryFith = 0;
    int32_t accessorySixth = 0;
    int32_t accessorySeventh = 0;
    int32_t accessoryEighth = 0;

    // Whether any of the eight accessories is accessoryId.
    bool HasAccessory(int32_t accessoryId) const;

    KORV_SERIALIZABLE(WeaponVisualData)
};

class WeaponsVisualDB : public AbstractDB<WeaponsVisualDB, WeaponVisualData> {
public:
    static constexpr std::string_view CLASS_NAME = "WeaponsVisualDB";

    std::string GetTableName() override { return "weapons_visual"; }
    int32_t GetVersion() override { return 1; }

    // The weapon row of the visual row id; null when either row is missing.
    static const WeaponData* GetWeaponData(int32_t id);
};

}  // namespace KorvaneServer::GameData
