/*
 * Describes the mate rows and keeps two indexes over them, one by mate index and one by unit id.
 * Both are filled as rows are added and emptied with the table, because they point at the table's
 * rows rather than own them.
 */
#include "data/tables/MatesDataDB.h"

namespace KorvaneServer::GameData {

const korv::ClassInfo& MatesData::StaticClassInfo() {
    static const korv::ClassInfo info =
        korv::ClassBuilder<MatesData, AbstractData>("MatesData", "KorvaneServer.GameData.MatesData")
            .Field<&MatesData::MateIndex>("MateIndex", 1, "mate_index")
            .Field<&MatesData::UnitId>("UnitId", 2, "unit_id")
            .Field<&MatesData::PortraitName>("PortraitName", 3, "portrait_name")
            .Field<&MatesData::MateType>("MateType", 4, "mate_type")
            .Field<&MatesData::IconIndex>("IconIndex", 5, "icon_index")
            .Optional<&MatesData::armorLocalizationKey>("armorLocalizationKey", 6, "armor_loc_key")
            .Field<&MatesData::order>("order", 7, "mate_order")
            .Build();
    return info;
}

const MatesData* MatesDataDB::GetByIndex(int32_t mateIndex) { return _matesByMateIndex.GetValueOrDefault(mateIndex, nullptr); }

const MatesData* MatesDataDB::GetByUnitId(int32_t unitId) { return _matesByUnitId.GetValueOrDefault(unitId, nullptr); }

void MatesDataDB::ItemAdded(MatesData& item) {
    // The two indexes are updated independently. If rows A and B share a mate index but have
    // different unit ids, the later B is found by the mate index, while A can still be reached by
    // its unit id.
    _matesByMateIndex.Set(item.MateIndex, &item);
    _matesByUnitId.Set(item.UnitId, &item);
}

void MatesDataDB::OnClear() {
    _matesByMateIndex.Clear();
    _matesByUnitId.Clear();
}

}  // namespace KorvaneServer::GameData
