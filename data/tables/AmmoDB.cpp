/*
 * Builds the type description of an ammunition row once, on the first call, pairing the two fields
 * with numbers 1 and 2 and their columns.
 */
#include "data/tables/AmmoDB.h"

namespace KorvaneServer::GameData {

const korv::ClassInfo& AmmoData::StaticClassInfo() {
    static const korv::ClassInfo info = korv::ClassBuilder<AmmoData, AbstractData>("AmmoData", "KorvaneServer.GameData.AmmoData")
                                            .Field<&AmmoData::ammo>("ammo", 1, "id")
                                            .Field<&AmmoData::missDamagePercent>("missDamagePercent", 2, "miss_damage_percent")
                                            .Build();
    return info;
}

}  // namespace KorvaneServer::GameData
