#pragma once
// The main camera's colour-grading components: the effect and its base, the
// volume and its base, and the trigger proxy that lets volumes find the camera.
// They hold their settings only (the software renderer draws no post
// effects); graphics quality removes them below the highest level.

#include <string>

#include "engine/render/Light.h"

class ColorGradingBase : public korv::engine::ImageEffect {
public:
    static void RegisterType();
    // The look-up texture's name.
    std::string lutTexture;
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
