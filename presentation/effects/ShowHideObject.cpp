/*
 * Runs a countdown that OnEnable starts and Update turns into alpha until it reaches 0.
 */
#include "presentation/effects/ShowHideObject.h"

#include <algorithm>

#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/Time.h"

namespace engine = korv::engine;

void ShowHideObject::RegisterType() {
    engine::ComponentTypes::Register<ShowHideObject>(TYPE_NAME)
        .Field("renderer", &ShowHideObject::renderer)
        .Field("show", &ShowHideObject::show)
        .Field("showTime", &ShowHideObject::showTime)
        .Field("cachedColor", &ShowHideObject::cachedColor);
}

void ShowHideObject::OnEnable() {
    if (showTime > 0) _time = showTime;
}

void ShowHideObject::Update() {
    if (_time <= 0) return;
    // The clamp makes the last step land exactly on alpha 1 or 0. With showTime 2 and 0.5 left, a
    // is 0.25, so showing gives alpha 0.75.
    _time = std::max(_time - engine::Time::deltaTime(), 0.0f);
    const float a = _time / showTime;
    cachedColor.a = show ? 1 - a : a;
    engine::MeshRenderer* mesh = renderer.get();
    if (mesh && mesh->sharedMaterial()) mesh->material()->SetColor(cachedColor);
}
