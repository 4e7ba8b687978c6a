#pragma once
// The ammunition table: how much of its damage a shot deals when it misses.

#include <cstdint>
#include <string>
#include <string_view>

#include "data/tables/AbstractDB.h"
#include "data/tables/AbstractData.h"

namespace KorvaneServer::GameData {

class AmmoData : public AbstractData {
public:
    // The ammunition's id: the same column as the row id.
    int32_t ammo = 0;
    int32_t missDamagePercent = 0;

    KORV_SERIALIZABLE(AmmoData)
};

class AmmoDB : public AbstractDB<AmmoDB, AmmoData> {
public:
    static constexpr std::string_view CLASS_NAME = "AmmoDB";

    std::string GetTableName() override { return "ammo"; }
    int32_t GetVersion() override { return 1; }
};

}  // namespace KorvaneServer::GameData
