/*
 * Describes the two fields of a rage row in a function-local static, built on the first call and
 * returned by reference on that and later calls.
 */
#include "data/tables/RageDB.h"

namespace KorvaneServer::GameData {

const korv::ClassInfo& RageData::StaticClassInfo() {
    static const korv::ClassInfo info = korv::ClassBuilder<RageData, AbstractData>("RageData", "KorvaneServer.GameData.RageData")
                                            .Field<&RageData::value>("value", 1, "value")
                                            .Field<&RageData::minRage>("minRage", 2, "min_rage")
                                            .Build();
    return info;
}

}  // namespace KorvaneServer::GameData
