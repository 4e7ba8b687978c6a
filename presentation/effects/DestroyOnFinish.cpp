/*
 * Counts frame time from OnEnable and, past lifeTime, retires its object and then sends the
 * optional message.
 */
#include "presentation/effects/DestroyOnFinish.h"

#include "battle/scene/SpawnObjectManager.h"
#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/Time.h"

void DestroyOnFinish::RegisterType() {
    korv::engine::ComponentTypes::Register<DestroyOnFinish>(TYPE_NAME)
        .Field("lifeTime", &DestroyOnFinish::lifeTime)
        .Field("notifyOnFinish", &DestroyOnFinish::notifyOnFinish)
        .Field("notifyFunction", &DestroyOnFinish::notifyFunction)
        .Field("_hideOnly", &DestroyOnFinish::_hideOnly);
}

void DestroyOnFinish::Update() {
    _timer += korv::engine::Time::deltaTime();
    if (_timer <= lifeTime) return;
    // Hiding takes precedence over the pool, and the manager is asked for only when it exists.
    if (_hideOnly)
        gameObject()->SetActive(false);
    else if (SpawnObjectManager::IsExists())
        SpawnObjectManager::Instance()->DestroyObject(gameObject());
    // Sent after the object was hidden or handed over, so the receiver already finds it retired.
    // Both the target and a function name are needed.
    if (korv::engine::GameObject* target = notifyOnFinish.get(); target && !notifyFunction.empty())
        target->SendMessage(notifyFunction);
}
