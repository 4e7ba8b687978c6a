/*
 * One value, param, is written to the same named float on the material of each listed renderer.
 * SetUp collects the renderers once, from Start or Play, whichever comes first. Play then sets the
 * value and its step, and Update adds the step and writes the result each frame. Until the first
 * Play the step is 0, so Update keeps writing the same value.
 */
#include "presentation/effects/fxShowHideObjectExample.h"

#include "engine/ComponentType.h"
#include "engine/GameObject.h"

void fxShowHideObjectExample::RegisterType() {
    korv::engine::ComponentTypes::Register<fxShowHideObjectExample>(TYPE_NAME)
        .Base<fxBaseAnimation>()
        .Field("showHideObj", &fxShowHideObjectExample::showHideObj)
        .Field("paramName", &fxShowHideObjectExample::paramName)
        .Field("show", &fxShowHideObjectExample::show);
}

void fxShowHideObjectExample::SetUp() {
    ListOfRenderer.clear();
    if (korv::engine::GameObject* target = showHideObj.get())
        for (korv::engine::Renderer* renderer : target->GetComponentsInChildren<korv::engine::Renderer>(false))
            ListOfRenderer.emplace_back(renderer);
    isInit = true;
    param = show ? 1.0f : 0.0f;
    Apply();
}

void fxShowHideObjectExample::Start() {
    if (!isInit) SetUp();
}

void fxShowHideObjectExample::Play() {
    if (!isInit) SetUp();
    gameObject()->SetActive(true);
    param = show ? 1.0f : 0.0f;
    increment = show ? -0.01f : 0.01f;
    Apply();
}

// Writes nothing to the materials itself: the next Update adds the step first and then applies the
// result.
void fxShowHideObjectExample::Hide() { param = show ? 0.0f : 1.0f; }

void fxShowHideObjectExample::Update() {
    StepTimer();
    param += increment;
    Apply();
}

void fxShowHideObjectExample::Apply() {
    for (const auto& renderer : ListOfRenderer) {
        if (!renderer) continue;
        m = renderer->material();
        if (m) m->SetFloat(paramName, param);
    }
}
