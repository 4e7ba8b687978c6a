/*
 * Builds the type description of a buff row, which ties the seven fields to their numbers and
 * column names.
 */
#include "data/tables/BuffsDB.h"

namespace KorvaneServer::GameData {

const korv::ClassInfo& BuffData::StaticClassInfo() {
    // A function-local static is initialised once, on the first call, even when threads race for
    // it; later calls return the same object. The numbers 1 to 7 differ from field to field, so a
    // new field needs an unused one.
    static const korv::ClassInfo info = korv::ClassBuilder<BuffData, AbstractData>("BuffData", "KorvaneServer.GameData.BuffData")
                                            .Field<&BuffData::conditionType>("conditionType", 1, "condition_type")
                                            .Field<&BuffData::eventType>("eventType", 2, "event_type")
                                            .Field<&BuffData::useType>("useType", 3, "use_type")
                                            .Field<&BuffData::specialType>("specialType", 4, "special_type")
                                            .Field<&BuffData::cardId>("cardId", 5, "card_id")
                                            .Field<&BuffData::value>("value", 6, "value")
                                            .Field<&BuffData::useCount>("useCount", 7, "use_count")
                                            .Build();
    return info;
}

}  // namespace KorvaneServer::GameData
