/*
 * Counts scaled frame time and, once past the delay, deactivates the listed objects and then
 * itself, so the work is done once per enabling.
 */
#include "presentation/effects/DeActivateWithDelay.h"

#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/FieldCodecList.h"
#include "engine/Time.h"

void DeActivateWithDelay::RegisterType() {
    korv::engine::ComponentTypes::Register<DeActivateWithDelay>(TYPE_NAME)
        .Field("objects", &DeActivateWithDelay::objects)
        .Field("delay", &DeActivateWithDelay::delay);
}

void DeActivateWithDelay::Update() {
    _timer += korv::engine::Time::deltaTime();
    if (_timer <= delay) return;
    // Empty entries in the list are skipped.
    for (const auto& object : objects)
        if (object) object->SetActive(false);
    SetEnabled(false);
}
