/*
 * Registers the colour-grading components by name, together with the fields that can be set on
 * them from outside. The effect is registered on top of its base, the volume and the trigger proxy
 * by name alone.
 */
#include "shell/ColorGradingEffects.h"

#include "engine/ComponentType.h"
#include "engine/render/AssetFields.h"

namespace engine = korv::engine;

void ColorGradingBase::RegisterType() {
    engine::ComponentTypes::Register<ColorGradingBase>("ColorGradingBase")
        .Base<engine::ImageEffect>()
        .Field("lutTexture", &ColorGradingBase::lutTexture)
        .Field("lutBlendTexture", &ColorGradingBase::lutBlendTexture)
        .Field("blendAmount", &ColorGradingBase::blendAmount);
}

// Adds no fields of its own: the textures and the blend amount are listed once, on the base named
// here.
void ColorGradingEffect::RegisterType() {
    engine::ComponentTypes::Register<ColorGradingEffect>("ColorGradingEffect").Base<ColorGradingBase>();
}

void ColorGradingVolumeBase::RegisterType() {
    engine::ComponentTypes::Register<ColorGradingVolumeBase>("ColorGradingVolumeBase")
        .Field("enterBlendTime", &ColorGradingVolumeBase::enterBlendTime)
        .Field("exitBlendTime", &ColorGradingVolumeBase::exitBlendTime);
}

void ColorGradingVolume::RegisterType() { engine::ComponentTypes::Register<ColorGradingVolume>("ColorGradingVolume"); }

void ColorGradingTriggerProxy::RegisterType() {
    engine::ComponentTypes::Register<ColorGradingTriggerProxy>("ColorGradingTriggerProxy");
}
