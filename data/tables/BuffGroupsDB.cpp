/*
 * Describes a group row and resolves its buff id to the BuffsDB row while loading, so a query
 * returns ready pointers. The lists don't own these buffs, and they are static, shared through the
 * class until OnClear.
 */
#include "data/tables/BuffGroupsDB.h"

#include <algorithm>

namespace KorvaneServer::GameData {

const korv::ClassInfo& BuffGroupData::StaticClassInfo() {
    static const korv::ClassInfo info =
        korv::ClassBuilder<BuffGroupData, AbstractData>("BuffGroupData", "KorvaneServer.GameData.BuffGroupData")
            .Field<&BuffGroupData::buffGroup>("buffGroup", 1, "buff_group")
            .Field<&BuffGroupData::buffId>("buffId", 2, "buff_id")
            .Build();
    return info;
}

const std::vector<const BuffData*>* BuffGroupsDB::GetBuffsByGroup(int32_t group) { return _buffsByGroups.Find(group); }

void BuffGroupsDB::ItemAdded(BuffGroupData& item) {
    std::vector<const BuffData*>& buffs = _buffsByGroups[item.buffGroup];
    const BuffData* buff = BuffsDB::TryGet(item.buffId);
    // Comparing pointers is enough to drop a repeated row, since the list holds table rows, not
    // copies.
    if (buff && std::find(buffs.begin(), buffs.end(), buff) == buffs.end()) buffs.push_back(buff);
}

void BuffGroupsDB::OnClear() { _buffsByGroups.Clear(); }

}  // namespace KorvaneServer::GameData
