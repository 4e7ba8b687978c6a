/*
 * Describes a status row and looks up a status's sign by scanning the rows until one matches. A
 * missing status gives 0, which is also SignType::None, so callers cannot tell the two apart.
 */
#include "data/tables/StatusesDB.h"

namespace KorvaneServer::GameData {

const korv::ClassInfo& StatusesData::StaticClassInfo() {
    static const korv::ClassInfo info =
        korv::ClassBuilder<StatusesData, AbstractData>("StatusesData", "KorvaneServer.GameData.StatusesData")
            .Field<&StatusesData::status>("status", 1, "status_type")
            .Field<&StatusesData::statusSign>("statusSign", 2, "status_sign")
            .Build();
    return info;
}

int32_t StatusesDB::GetSignOfStatus(int32_t statusType) const {
    for (const StatusesData* row : Iterator())
        if (row->status == statusType) return row->statusSign;
    return 0;
}

}  // namespace KorvaneServer::GameData
