/*
 * Supplies the reflected field table of a character row and a lookup by prefab id that scans the
 * rows one by one.
 */
#include "data/tables/CharactersDB.h"

namespace KorvaneServer::GameData {

// Each member pointer is paired with a number and a snake_case name; these are separate literals,
// so renaming a member leaves them unchanged.
const korv::ClassInfo& CharacterData::StaticClassInfo() {
    static const korv::ClassInfo info =
        korv::ClassBuilder<CharacterData, AbstractData>("CharacterData", "KorvaneServer.GameData.CharacterData")
            .Field<&CharacterData::name>("name", 1, "name")
            .Field<&CharacterData::description>("description", 2, "description")
            .Field<&CharacterData::portrait>("portrait", 3, "portrait")
            .Field<&CharacterData::defaultUnitPrefabId>("defaultUnitPrefabId", 4, "default_unit_prefab_id")
            .Build();
    return info;
}

// A row whose defaultUnitPrefabId kept its initial 0 matches a search for 0.
const CharacterData* CharactersDB::GetByPrefabId(int32_t prefabId) {
    for (const CharacterData* row : Iterator())
        if (row->defaultUnitPrefabId == prefabId) return row;
    return nullptr;
}

}  // namespace KorvaneServer::GameData
