/*
 * Runs a clock, `delta`, up and optionally down, and writes its clamped share of `time` to the
 * renderers.
 */
#include "presentation/effects/fxAnimationProxyMultiple.h"

#include <algorithm>

#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/Time.h"

namespace engine = korv::engine;

void fxAnimationProxyMultiple::RegisterType() {
    engine::ComponentTypes::Register<fxAnimationProxyMultiple>(TYPE_NAME)
        .Field("paramName", &fxAnimationProxyMultiple::paramName)
        .Field("time", &fxAnimationProxyMultiple::time)
        .Field("retr", &fxAnimationProxyMultiple::retr);
}

void fxAnimationProxyMultiple::Restart() {
    delta = 0;
    param = 0;
    reverse = false;
}

void fxAnimationProxyMultiple::Update() {
    // Reverse stays set until Restart. The clock then falls below zero without limit, and the
    // clamp holds the value at 0; without `retr` it likewise holds at 1.
    if (retr && delta > time) reverse = true;
    const float dt = engine::Time::deltaTime();
    delta += reverse ? -dt : dt;
    param = std::clamp(delta / time, 0.0f, 1.0f);
    // An empty list is collected again each frame until active renderers turn up.
    if (ListOfRenderer.empty()) CollectActiveRenderers(*gameObject(), ListOfRenderer);
    SetFloatOnRenderers(ListOfRenderer, paramName, param);
}
