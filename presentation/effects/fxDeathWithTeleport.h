#pragma once
// A death that teleports the body away: Play shows the teleport object and
// the dynamic part; TimeToHideObject seconds later the effect goes back to
// the scene's pool.

#include "presentation/effects/fxBaseAnimation.h"

class fxDeathWithTeleport : public fxBaseAnimation {
public:
    static constexpr const char* TYPE_NAME = "fxDeathWithTeleport";

    korv::engine::Ref<korv::engine::GameObject> DinamicFxPart;
    korv::engine::Ref<korv::engine::GameObject> ObjectForTeleport;
    float TimeToHideObject = 1;
    float TimeTostart = 0;
    bool playAnim = false;

    static void RegisterType();

    void Play() override;
    void Hide() override {}

    void Start() override;
    void Update() override;
    void OnDisable() override;
};
