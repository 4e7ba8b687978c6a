/*
 * Adds up scaled or unscaled frame time and deactivates its own object when the total passes
 * lifeTime.
 */
#include "presentation/effects/DisableOnFinish.h"

#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/Time.h"

namespace engine = korv::engine;

void DisableOnFinish::RegisterType() {
    engine::ComponentTypes::Register<DisableOnFinish>(TYPE_NAME)
        .Field("lifeTime", &DisableOnFinish::lifeTime)
        .Field("ignoreTimeScale", &DisableOnFinish::ignoreTimeScale);
}

void DisableOnFinish::Update() {
    _timer += ignoreTimeScale ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime();
    if (_timer <= lifeTime) return;
    // Cleared before the object goes off, so no old time is left over for the next run.
    _timer = 0;
    gameObject()->SetActive(false);
}
