/*
 * Describes the three text fields of a rune row in a function-local static, built on the first
 * call; later calls return the same object, so the reference stays valid until the program ends.
 */
#include "data/tables/RunesDB.h"

namespace KorvaneServer::GameData {

const korv::ClassInfo& RunesData::StaticClassInfo() {
    static const korv::ClassInfo info = korv::ClassBuilder<RunesData, AbstractData>("RunesData", "KorvaneServer.GameData.RunesData")
                                            .Field<&RunesData::localizationKey>("localizationKey", 1, "localization_key")
                                            .Field<&RunesData::iconKey>("iconKey", 2, "icon_key")
                                            .Field<&RunesData::symbolKey>("symbolKey", 2, "symbol_key")
                                            .Build();
    return info;
}

}  // namespace KorvaneServer::GameData
