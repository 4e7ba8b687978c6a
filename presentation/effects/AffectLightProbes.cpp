/*
 * Ties a light probe effect to the time this component is enabled: OnEnable creates it, and Update
 * or OnDisable gives it back through Unregister, whichever comes first.
 */
#include "presentation/effects/AffectLightProbes.h"

#include "engine/ComponentType.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "presentation/effects/LightProbesEffectsManager.h"

void AffectLightProbes::RegisterType() {
    korv::engine::ComponentTypes::Register<AffectLightProbes>(TYPE_NAME)
        .Field("color", &AffectLightProbes::color)
        .Field("colorScale", &AffectLightProbes::colorScale)
        .Field("size", &AffectLightProbes::size)
        .Field("lifeTime", &AffectLightProbes::lifeTime);
}

void AffectLightProbes::OnEnable() {
    LightProbesEffectsManager* manager = LightProbesEffectsManager::Instance();
    _effectId = manager ? manager->CreateEffect(color, colorScale, transform()->position(), size) : -1;
    _timer = 0;
}

void AffectLightProbes::Update() {
    // After `lifeTime` the component stays enabled but idle; a new effect needs it switched off
    // and on again.
    if (_effectId == -1) return;
    _timer += korv::engine::Time::deltaTime();
    if (_timer > lifeTime) Unregister();
}

void AffectLightProbes::OnDisable() { Unregister(); }

void AffectLightProbes::Unregister() {
    // Also runs from OnDisable after the effect has expired, so DestroyEffect can receive -1.
    if (LightProbesEffectsManager::IsExists()) LightProbesEffectsManager::Instance()->DestroyEffect(_effectId);
    _effectId = -1;
}
