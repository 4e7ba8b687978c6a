#include "data/tables/AIDataDB.h"

#include "core/TextCompare.h"

namespace KorvaneServer::GameData {

const korv::ClassInfo& AIData::StaticClassInfo() {
    static const korv::ClassInfo info = korv::ClassBuilder<AIData, AbstractData>("AIData", "KorvaneServer.GameData.AIData")
                                            .Field<&AIData::strId>("strId", 1, "str_id")
                                            .Field<&AIData::data>("data", 2, "data")
                                            .Build();
    return info;
}

std::optional<std::string> AIDataDB::TryGetByStrId(std::string_view strId) {
    for (const AIData* row : Iterator())
        if (korv::EqualsIgnoreCase(row->strId, strId)) return row->data;
    return std::nullopt;
}

}  // namespace KorvaneServer::GameData
