#pragma once
// How the spawner's records are written in scene data: a spawn cell as
// {"cell": path, "direction": n}, a unit entry as {"dataId": n, "unitName":
// text, "creepLevel": n, "weight": n}. Included where such a field is registered.

#include "battle/scene/Spawner.h"
#include "engine/FieldCodecList.h"
#include "engine/FieldRecord.h"
#include "engine/GameObject.h"

namespace korv::engine {

template <>
struct FieldCodec<Spawner::SpawnCell> : RecordCodec<Spawner::SpawnCell> {
    using C = Spawner::SpawnCell;
    static const RecordMembers<C>& Members() {
        static const RecordMembers<C> members = {Member("cell", &C::cell), Member("direction", &C::direction)};
        return members;
    }
};

template <>
struct FieldCodec<Spawner::SpawnUnit> : RecordCodec<Spawner::SpawnUnit> {
    using U = Spawner::SpawnUnit;
    static const RecordMembers<U>& Members() {
        static const RecordMembers<U> members = {Member("dataId", &U::dataId), Member("unitName", &U::unitName),
                                                 Member("creepLevel", &U::creepLevel), Member("weight", &U::weight)};
        return members;
    }
};

}  // namespace korv::engine
