#pragma once
// The rage steps offered by the rage screen.

#include <cstdint>
#include <string>
#include <string_view>

#include "data/tables/AbstractDB.h"
#include "data/tables/AbstractData.h"

namespace KorvaneServer::GameData {

class RageData : public AbstractData {
public:
    int32_t value = 0;
    // The smallest rage percent at which the value is offered.
    int32_t minRage = 0;

    KORV_SERIALIZABLE(RageData)
};

class RageDB : public AbstractDB<RageDB, RageData> {
public:
    static constexpr std::string_view CLASS_NAME = "RageDB";

    std::string GetTableName() override { return "rage"; }
    int32_t GetVersion() override { return 1; }
};

}  // namespace KorvaneServer::GameData
