#include "presentation/effects/EnableComponentsOnEnable.h"

#include "core/Log.h"
#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "presentation/effects/ActivateWithDelay.h"
#include "presentation/effects/DeActivateWithDelay.h"

void EnableComponentsOnEnable::RegisterType() {
    korv::engine::ComponentTypes::Register<EnableComponentsOnEnable>(TYPE_NAME);
}

void EnableComponentsOnEnable::OnEnable() {
    // Both belong on the object: a template without one of them has the other re-armed and is reported.
    if (auto* activate = GetComponent<ActivateWithDelay>()) activate->SetEnabled(true);
    else Log::Error("EnableComponentsOnEnable: no ActivateWithDelay on '" + gameObject()->Path() + "'");
    if (auto* deactivate = GetComponent<DeActivateWithDelay>()) deactivate->SetEnabled(true);
    else Log::Error("EnableComponentsOnEnable: no DeActivateWithDelay on '" + gameObject()->Path() + "'");
}
