/*
 * Switches the scene into the X-ray look and back by saving what it overwrites. Awake prepares a
 * hidden glow; StartXRay stores the camera's values and the sky, then replaces them, and EndXRay
 * puts them back. The started flag pairs the two calls. Camera, glow and sound are each optional,
 * and the rest of the switch still runs without them.
 */
#include "battle/units/XRayManager.h"

#include "engine/ComponentType.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/oldui/OldToolkit.h"
#include "engine/render/AssetFields.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "presentation/audio/SoundManager.h"

using korv::engine::Camera;
using korv::engine::GameObject;

void XRayManager::RegisterType() {
    korv::engine::ComponentTypes::Register<XRayManager>(SINGLETON_NAME)
        .Field("cameraBackgroundColor", &XRayManager::cameraBackgroundColor)
        .Field("farClipPlane", &XRayManager::farClipPlane)
        .Field("soundSlowDownDuration", &XRayManager::soundSlowDownDuration)
        .Field("glowEffectPrefab", &XRayManager::glowEffectPrefab)
        .Field("cameraCullingMask", &XRayManager::cameraCullingMask);
}

void XRayManager::Awake() {
    GameObject* glow = glowEffectPrefab.Object();
    if (!glow) return;
    korv::engine::World& world = gameObject()->world();
    korv::engine::UIRoot* root = world.FindObjectOfType<korv::engine::UIRoot>();
    if (!root) return;
    GameObject* instance = world.Instantiate(glow);
    korv::engine::Transform* t = instance->transform();
    t->SetParent(root->transform(), false);
    // The local values are reset after parenting, so the glow sits exactly on the root whatever
    // its template's placement was.
    t->SetLocalPosition(korv::engine::Vector3::zero());
    t->SetLocalRotation(korv::engine::Quaternion::identity());
    t->SetLocalScale(korv::engine::Vector3::one());
    instance->SetActive(false);
    _glowEffectInstance = instance;
}

void XRayManager::StartXRay() {
    // A second start would save the X-ray values as the originals, and the normal look would be
    // lost.
    if (_started) return;
    // The camera is remembered, so the values return to the one they came from even if another
    // becomes the main camera meanwhile.
    _camera = Camera::main();
    if (Camera* camera = _camera.get()) {
        _originCameraColor = camera->backgroundColor;
        _originFarClipPlane = camera->farClipPlane;
        _originalCullingMask = camera->cullingMask;
        camera->backgroundColor = cameraBackgroundColor;
        camera->farClipPlane = farClipPlane;
        camera->cullingMask = cameraCullingMask;
    }
    korv::engine::RenderSettingsState& settings = korv::engine::RenderSettings::Current();
    _skyboxMaterial = settings.skybox;
    settings.skybox = korv::engine::Ref<korv::engine::Material>();
    if (SoundManager::IsExists()) SoundManager::Instance()->SlowMotion(soundSlowDownDuration, true);
    if (GameObject* glow = _glowEffectInstance.get()) glow->SetActive(true);
    _started = true;
}

void XRayManager::EndXRay() {
    if (!_started) return;
    if (GameObject* glow = _glowEffectInstance.get()) glow->SetActive(false);
    if (Camera* camera = _camera.get()) {
        camera->backgroundColor = _originCameraColor;
        camera->farClipPlane = _originFarClipPlane;
        camera->cullingMask = _originalCullingMask;
        // Draws once with the restored values straight away; the sky is put back only after this.
        camera->Render();
    }
    korv::engine::RenderSettings::Current().skybox = _skyboxMaterial;
    if (SoundManager::IsExists()) SoundManager::Instance()->SlowMotion(soundSlowDownDuration, false);
    _started = false;
}
