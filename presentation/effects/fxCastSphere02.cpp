/*
 * On each enabling, rolls separately for every child line whether it shows; a ligningRandom of 0.3
 * shows about three in ten. Inactive children are included, so lines hidden earlier can return.
 */
#include "presentation/effects/fxCastSphere02.h"

#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/maths/Random.h"
#include "engine/render/LineRenderer.h"

namespace engine = korv::engine;

void fxCastSphere02::RegisterType() {
    engine::ComponentTypes::Register<fxCastSphere02>(TYPE_NAME).Field("ligningRandom", &fxCastSphere02::ligningRandom);
}

void fxCastSphere02::OnEnable() {
    for (engine::LineRenderer* line : gameObject()->GetComponentsInChildren<engine::LineRenderer>(true))
        line->gameObject()->SetActive(ligningRandom > engine::Random::value());
}
