#pragma once
// The main camera's colour-grading components: the effect and its base, the
// volume and its base, and the trigger proxy that lets volumes find the camera.
// They hold their settings only (the software renderer draws no post
// effects); graphics quality removes them below the highest level.

#include "engine/render/Light.h"
#include "engine/render/Texture.h"

class ColorGradingBase : public korv::engine::ImageEffect {
public:
    static void RegisterType();
    // The look-up texture, and the one blended toward by blendAmount (0: the first alone, 1: the
    // second alone).
    korv::engine::Ref<korv::engine::Texture2D> lutTexture;
    korv::engine::Ref<korv::engine::Texture2D> lutBlendTexture;
    float blendAmount = 0;
};

class ColorGradingEffect : public ColorGradingBase {
public:
    static void RegisterType();
};

class ColorGradingVolumeBase : public korv::engine::Behaviour {
public:
    static void RegisterType();
    float enterBlendTime = 1;
    float exitBlendTime = 1;
};

class ColorGradingVolume : public ColorGradingVolumeBase {
public:
    static void RegisterType();
};

class ColorGradingTriggerProxy : public korv::engine::Behaviour {
public:
    static void RegisterType();
};
