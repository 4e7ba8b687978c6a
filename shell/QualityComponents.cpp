/*
 * Small components that act on the object they sit on, mostly once in Awake. One hands its camera
 * to Quality, two write a texture bias or render queue straight into the renderers they find, and
 * one flips two effects on pointer presses. The helpers take missing renderers, materials,
 * textures and effects as nothing to do, so partly set up objects need no checks of their own.
 */
#include "shell/QualityComponents.h"

#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "shell/Quality.h"

namespace engine = korv::engine;

namespace {

// The bias is written to the texture object itself, so whatever else draws with that texture gets
// the same bias. A renderer without a material, or a material without a main texture, is left as
// it is.
void SetMainTextureBias(engine::Renderer* renderer, float bias) {
    engine::Material* material = renderer ? renderer->material() : nullptr;
    if (material == nullptr) return;
    if (engine::Texture* texture = material->mainTexture()) texture->mipMapBias = bias;
}

void Switch(const engine::Ref<engine::Behaviour>& effect, bool enabled) {
    if (effect) effect->SetEnabled(enabled);
}

}  // namespace

void QualityDependentCamera::Awake() { Quality::AddCamera(GetComponent<engine::Camera>()); }

void MipMapBiasModifier::Awake() {
    for (engine::SkinnedMeshRenderer* renderer : gameObject()->GetComponentsInChildren<engine::SkinnedMeshRenderer>(true))
        SetMainTextureBias(renderer, mipMapBias);
    SetMainTextureBias(meshRenderer.get(), mipMapBias);
}

void RenderQueueChanger::Awake() {
    // Runs once, so renderers or materials added under the object after Awake keep their own
    // queue. Empty material slots are skipped.
    for (engine::Renderer* renderer : gameObject()->GetComponentsInChildren<engine::Renderer>(true))
        for (engine::Material* material : renderer->materials())
            if (material != nullptr) material->SetRenderQueue(renderQueue);
}

void ImageEffectSwitcher::Awake() {
    Switch(firsteffect, true);
    Switch(secondEffect, false);
}

void ImageEffectSwitcher::Update() {
    if (!engine::Input::GetMouseButtonDown(0)) return;
    // Each effect is flipped from its own current state: on/off becomes off/on, and the next press
    // restores it. If other code has switched one of them, so that both are on, a press turns both
    // off. The outer checks guard the enabled() reads, which come before the check inside Switch.
    if (firsteffect) Switch(firsteffect, !firsteffect->enabled());
    if (secondEffect) Switch(secondEffect, !secondEffect->enabled());
}

void QualityComponents::RegisterTypes() {
    engine::ComponentTypes::Register<QualityDependentCamera>("QualityDependentCamera");
    engine::ComponentTypes::Register<MipMapBiasModifier>("MipMapBiasModifier")
        .Field("mipMapBias", &MipMapBiasModifier::mipMapBias);
    engine::ComponentTypes::Register<RenderQueueChanger>("RenderQueueChanger")
        .Field("renderQueue", &RenderQueueChanger::renderQueue);
    engine::ComponentTypes::Register<ImageEffectSwitcher>("ImageEffectSwitcher");
    engine::ComponentTypes::Register<TexturesSettingsCollector>("TexturesSettingsCollector");
}
