/*
 * Binds the two text fields of a language row to a class description that is built on the first
 * call and reused afterwards.
 */
#include "data/tables/LanguageData.h"

namespace KorvaneServer::GameData {

const korv::ClassInfo& LanguageData::StaticClassInfo() {
    static const korv::ClassInfo info =
        korv::ClassBuilder<LanguageData, AbstractData>("LanguageData", "KorvaneServer.GameData.LanguageData")
            .Field<&LanguageData::name>("name", 1, "name")
            .Field<&LanguageData::localizedName>("localizedName", 2, "localized_name")
            .Build();
    return info;
}

}  // namespace KorvaneServer::GameData
