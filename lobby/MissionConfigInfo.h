#pragma once
// The hint panel of the mission set-up screen: the mate hints show when the
// mission lets the player choose mates, the armour hint when the armour may
// be chosen.

#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace KorvaneServer::GameData {
class MissionData;
}

namespace KorvaneCommon::UI {

class MissionConfigInfo : public korv::engine::Behaviour {
public:
    static void RegisterType();

    std::vector<korv::engine::Ref<korv::engine::GameObject>> _mateHints;
    korv::engine::Ref<korv::engine::GameObject> _armorHint;

    void Setup(const KorvaneServer::GameData::MissionData& missionData, bool hideArmorHint);
};

}  // namespace KorvaneCommon::UI
