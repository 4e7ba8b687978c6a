#pragma once
// The scene's X-ray look: while a unit's X-ray moment lasts the main camera
// draws only the X-ray layers over its own background colour, up to a short
// far distance and without the sky; a glow overlay shows over the screen and
// the music slows. Started and ended by the units' X-ray controllers and by
// the card-use logic; repeated calls in the same state do nothing, so the first
// end restores the scene.

#include "engine/GameObject.h"
#include "battle/weapons/PrefabLink.h"
#include "engine/maths/Color.h"
#include "engine/render/Material.h"
#include "engine/render/Camera.h"
#include "shell/SceneSingleton.h"

class XRayManager : public SceneSingleton<XRayManager> {
public:
    static constexpr const char* SINGLETON_NAME = "XRayManager";

    // ---- set on the scene object ----
    korv::engine::Color cameraBackgroundColor{0, 0, 0, 1};
    float farClipPlane = 2;
    // Seconds the music takes to slow down and to come back.
    float soundSlowDownDuration = 0.2f;
    // The screen glow (optional).
    PrefabLink<korv::engine::GameObject> glowEffectPrefab;
    // The layers drawn during the X-ray (bit per layer).
    int cameraCullingMask = 0;

    static void RegisterType();

    // The glow is made under the scene's old-toolkit root, hidden.
    void Awake() override;

    // Into the X-ray look; nothing when already in it.
    void StartXRay();
    // Back to the saved look; nothing when not in the X-ray look.
    void EndXRay();

    bool IsStarted() const { return _started; }
    korv::engine::GameObject* glowEffectInstance() const { return _glowEffectInstance.get(); }

private:
    korv::engine::Ref<korv::engine::GameObject> _glowEffectInstance;
    // The camera whose values were saved (the main camera at the start).
    korv::engine::Ref<korv::engine::Camera> _camera;
    korv::engine::Color _originCameraColor{};
    float _originFarClipPlane = 0;
    int _originalCullingMask = 0;
    korv::engine::Ref<korv::engine::Material> _skyboxMaterial;
    bool _started = false;
};
