#pragma once
// Small scene components beside graphics quality: a camera that registers
// for quality changes, a texture mip-map bias, a forced render queue, a
// two-effect toggle and an empty texture-settings marker.

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/render/Renderer.h"

// Registers its camera with the scene's quality, which applies the stored level again.
class QualityDependentCamera : public korv::engine::Behaviour {
public:
    void Awake() override;
};

// Sets the main texture's mip-map bias of the skinned meshes under the object, and of one renderer.
class MipMapBiasModifier : public korv::engine::Behaviour {
public:
    float mipMapBias = -0.5f;
    korv::engine::Ref<korv::engine::Renderer> meshRenderer;

    void Awake() override;
};

// Gives every material of every renderer under the object one render queue.
class RenderQueueChanger : public korv::engine::Behaviour {
public:
    int renderQueue = 0;

    void Awake() override;
};

// The first effect starts on, the second off; each press of the primary pointer button flips both.
class ImageEffectSwitcher : public korv::engine::Behaviour {
public:
    korv::engine::Ref<korv::engine::Behaviour> firsteffect;
    korv::engine::Ref<korv::engine::Behaviour> secondEffect;

    void Awake() override;
    void Update() override;
};

class TexturesSettingsCollector : public korv::engine::Behaviour {};

struct QualityComponents {
    static void RegisterTypes();
};
