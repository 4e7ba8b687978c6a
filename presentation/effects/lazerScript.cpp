#include "presentation/effects/lazerScript.h"

#include "engine/ComponentType.h"
#include "engine/GameObject.h"

namespace engine = korv::engine;

void lazerScript::RegisterType() {
    engine::ComponentTypes::Register<lazerScript>(TYPE_NAME)
        .Field("startPoint", &lazerScript::startPoint)
        .Field("endPoint", &lazerScript::endPoint);
}

void lazerScript::Start() {
    laserLine = GetComponent<engine::LineRenderer>();
    if (engine::LineRenderer* line = laserLine.get()) line->SetWidth(WIDTH, WIDTH);
}

void lazerScript::Update() {
    engine::LineRenderer* line = laserLine.get();
    // Both ends belong on the template; a laser missing one is left where it is.
    if (!line || !startPoint || !endPoint) return;
    line->SetPosition(0, startPoint->position());
    line->SetPosition(1, endPoint->position());
}
