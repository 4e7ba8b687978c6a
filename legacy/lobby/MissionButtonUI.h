#pragma once
// A mission button of the older chapter map: hidden unless the account may
// play the mission (and, for a key mission, none of its challenges is done);
// its looks tell the mission's kind and how many of its challenges are done.

#include <cstdint>

#include "core/EnumNames.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace korv::engine {
class GameObject;
}
namespace KorvaneServer::GameData {
class AccountData;
}

class MissionButtonUI : public korv::engine::Behaviour {
public:
    template <class T>
    using Ref = korv::engine::Ref<T>;
    KORV_NESTED_ENUM(MissionType, int32_t, Optional = 0, Primary = 1, Key = 2)
    static void RegisterType();

    Ref<korv::engine::GameObject> imageKey, imagePrimary, imageOptional, imageFinished, imageFinishedAll, currentMissionGlow;

    // isOnMap changes nothing.
    void Configure(const KorvaneServer::GameData::AccountData& account, int32_t missionId, bool isOnMap);
    void Configure(MissionType type, bool completed, bool allCompleted, bool isOnMap);
};
