/*
 * Swaps a chest over to its sphere's new material and then drives that material's "Alpha" frame by
 * frame. Start sets the clock to StartTime, and Update adds the frame time and recomputes the
 * alpha from the total.
 */
#include "presentation/effects/fxChestVexiteSphereBang.h"

#include "engine/ComponentType.h"
#include "engine/Time.h"

void fxChestVexiteSphereBang::RegisterType() {
    korv::engine::ComponentTypes::Register<fxChestVexiteSphereBang>(TYPE_NAME)
        .Field("ChestScreen", &fxChestVexiteSphereBang::ChestScreen)
        .Field("ChestSphere", &fxChestVexiteSphereBang::ChestSphere)
        .Field("newMaterial", &fxChestVexiteSphereBang::newMaterial)
        .Field("TimeToAlpha", &fxChestVexiteSphereBang::TimeToAlpha);
}

void fxChestVexiteSphereBang::Start() {
    if (korv::engine::GameObject* screen = ChestScreen.get()) screen->SetActive(false);
    if (korv::engine::SkinnedMeshRenderer* sphere = ChestSphere.get()) sphere->SetSharedMaterial(newMaterial.get());
    TimeTostart = StartTime;
}

void fxChestVexiteSphereBang::Update() {
    TimeTostart += korv::engine::Time::deltaTime();
    // TimeToAlpha is a divisor, so it must not be 0: at 0.5 a clock of 0.26 gives 1 - 0.52 = 0.48.
    if (korv::engine::Material* material = newMaterial.get()) material->SetFloat("Alpha", 1 - TimeTostart / TimeToAlpha);
}
