/*
 * Keeps the latest raycast result in `hit` and puts End on its point; a miss moves nothing, so End
 * stays at the last point it was given.
 */
#include "presentation/effects/FXPointAreaRay.h"

#include "engine/ComponentType.h"
#include "engine/GameObject.h"

namespace engine = korv::engine;

void FXPointAreaRay::RegisterType() {
    engine::ComponentTypes::Register<FXPointAreaRay>(TYPE_NAME)
        .Field("End", &FXPointAreaRay::End)
        .Field("EndMove", &FXPointAreaRay::EndMove);
}

void FXPointAreaRay::Update() {
    const engine::Ray ray{transform()->position(), transform()->forward()};
    if (!engine::Physics::Raycast(ray, hit)) return;
    if (EndMove && End) End->SetPosition(hit.point);
}
