#pragma once
// A teleport arrival: at start it makes its copy of the arriving object under
// TargetToAtach, drawn with the teleport material; each Play restarts the
// effect, turns the floor light at random, plays the copy's animator state
// and shows the real object TimeToShowObject seconds later.

#include <string>

#include "engine/Transform.h"
#include "engine/render/Material.h"
#include "presentation/effects/fxBaseAnimation.h"

class fxTeleportActivation : public fxBaseAnimation {
public:
    static constexpr const char* TYPE_NAME = "fxTeleportActivation";

    korv::engine::Ref<korv::engine::GameObject> ObjectForTeleport;
    korv::engine::Ref<korv::engine::GameObject> TargetToAtach;
    std::string AnimationName = "VexiteWarrior_Idle";
    korv::engine::Ref<korv::engine::Material> MaterialTeleportObject;
    korv::engine::Ref<korv::engine::Transform> LightOnFloor;
    float TimeToShowObject = 1;
    korv::engine::Ref<korv::engine::GameObject> GeneratedObject;
    float TimeTostart = 0;
    bool playAnim = false;

    static void RegisterType();

    void Play() override;
    void Hide() override {}

    void Start() override;
    void Update() override;

private:
    void MakeTeleportCopy();
};
