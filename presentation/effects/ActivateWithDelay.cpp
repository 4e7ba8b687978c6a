/*
 * Adds up frame time until it passes `delay`, then switches the listed objects on and disables
 * itself.
 */
#include "presentation/effects/ActivateWithDelay.h"

#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/FieldCodecList.h"
#include "engine/Time.h"

void ActivateWithDelay::RegisterType() {
    korv::engine::ComponentTypes::Register<ActivateWithDelay>(TYPE_NAME)
        .Field("objects", &ActivateWithDelay::objects)
        .Field("delay", &ActivateWithDelay::delay);
}

void ActivateWithDelay::Update() {
    _timer += korv::engine::Time::deltaTime();
    // The comparison is strict: a delay of 0 still needs a frame time above zero.
    if (_timer <= delay) return;
    for (const auto& object : objects)
        if (object) object->SetActive(true);
    SetEnabled(false);
}
