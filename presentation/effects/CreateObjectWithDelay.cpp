/*
 * Awake makes the copy ahead of time and Update only has to place it and switch it on, so the cost
 * of copying falls at creation and not at the moment of appearance.
 */
#include "presentation/effects/CreateObjectWithDelay.h"

#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/World.h"

namespace engine = korv::engine;

void CreateObjectWithDelay::RegisterType() {
    engine::ComponentTypes::Register<CreateObjectWithDelay>(TYPE_NAME)
        .Field("prefab", &CreateObjectWithDelay::prefab)
        .Field("delay", &CreateObjectWithDelay::delay);
}

void CreateObjectWithDelay::Awake() {
    if (!prefab) return;
    engine::GameObject* copy = gameObject()->world().Instantiate(prefab.get());
    copy->transform()->SetPosition(transform()->position());
    copy->transform()->SetRotation(transform()->rotation());
    copy->SetActive(false);
    _instance = copy;
}

void CreateObjectWithDelay::Update() {
    engine::GameObject* copy = _instance.get();
    // Covers a missing template as well as a copy that is gone before its time.
    if (!copy) {
        SetEnabled(false);
        return;
    }
    _timer += engine::Time::deltaTime();
    if (_timer <= delay) return;
    // Only the position is refreshed; the rotation stays as Awake set it.
    copy->transform()->SetPosition(transform()->position());
    copy->SetActive(true);
    _instance = nullptr;
    _timer = 0;
    SetEnabled(false);
}
