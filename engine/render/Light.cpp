/*
 * Registers the light and camera-effect components under their names with their fields.
 * GrayscaleEffect names ImageEffect as its base and lists only rampOffset itself, since intensity
 * is registered on ImageEffect.
 */
#include "engine/render/Light.h"

namespace korv::engine {

void Light::RegisterType() {
    ComponentTypes::Register<Light>("Light")
        .Field("type", &Light::type)
        .Field("color", &Light::color)
        .Field("intensity", &Light::intensity)
        .Field("range", &Light::range);
}

void ImageEffect::RegisterType() { ComponentTypes::Register<ImageEffect>("ImageEffect").Field("intensity", &ImageEffect::intensity); }

void GrayscaleEffect::RegisterType() {
    ComponentTypes::Register<GrayscaleEffect>("GrayscaleEffect").Base<ImageEffect>().Field("rampOffset", &GrayscaleEffect::rampOffset);
}

}  // namespace korv::engine
