/*
 * Draws separately for each listed light when enabled, and keeps the result until the next enable.
 */
#include "presentation/effects/fxFloorCrackLightning.h"

#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/FieldCodecList.h"
#include "engine/maths/Random.h"

namespace engine = korv::engine;

void fxFloorCrackLightning::RegisterType() {
    engine::ComponentTypes::Register<fxFloorCrackLightning>(TYPE_NAME)
        .Field("LightObjects", &fxFloorCrackLightning::LightObjects)
        .Field("Edge", &fxFloorCrackLightning::Edge);
}

void fxFloorCrackLightning::OnEnable() {
    for (const auto& light : LightObjects) {
        RandomNumber = engine::Random::value();
        // The comparison is strict: with Edge 0.5, a draw of 0.3 lights the object and 0.5 leaves
        // it off.
        if (light) light->SetActive(RandomNumber < Edge);
    }
}
