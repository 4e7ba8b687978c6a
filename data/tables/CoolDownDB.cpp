/*
 * Describes a cooldown row's fields for reflection and finds a row by its text key with a linear
 * scan.
 */
#include "data/tables/CoolDownDB.h"

#include "core/TextCompare.h"

namespace KorvaneServer::GameData {

const korv::ClassInfo& CoolDownData::StaticClassInfo() {
    static const korv::ClassInfo info =
        korv::ClassBuilder<CoolDownData, AbstractData>("CoolDownData", "KorvaneServer.GameData.CoolDownData")
            .Field<&CoolDownData::strId>("strId", 1, "str_id")
            .Field<&CoolDownData::timeoutSeconds>("timeoutSeconds", 2, "timeout_sec")
            .Field<&CoolDownData::price>("price", 3, "price")
            .Build();
    return info;
}

// No index is kept, so each call walks the rows; for keys "Craft" and "CRAFT" the earlier row
// answers both spellings.
const CoolDownData* CoolDownDB::TryGetByStrId(std::string_view strId) {
    for (const CoolDownData* row : Iterator())
        if (korv::EqualsIgnoreCase(row->strId, strId)) return row;
    return nullptr;
}

}  // namespace KorvaneServer::GameData
