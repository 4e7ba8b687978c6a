#pragma once
// Tints the scene's light probes around an effect for a short time: each time
// it is switched on it registers its colour at its position with the scene's
// LightProbesEffectsManager, and gives it back after `lifeTime` seconds or
// when it is switched off.

#include "engine/Component.h"
#include "engine/maths/Color.h"

class AffectLightProbes : public korv::engine::Behaviour {
public:
    static constexpr const char* TYPE_NAME = "AffectLightProbes";

    korv::engine::Color color;
    float colorScale = 1;
    // Radius of influence in world units.
    float size = 5;
    float lifeTime = 0.1f;
    // The manager's id; -1 when none is registered.
    int _effectId = -1;
    float _timer = 0;

    static void RegisterType();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Unregister();
};
