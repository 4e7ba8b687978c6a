/*
 * Searches its own object and the children for FXEnergyFieldEffect components on each enable and
 * calls RessetFXligth on them.
 */
#include "presentation/effects/fxLightningResset.h"

#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "presentation/effects/FXEnergyFieldEffect.h"

void fxLightningResset::RegisterType() { korv::engine::ComponentTypes::Register<fxLightningResset>(TYPE_NAME); }

void fxLightningResset::OnEnable() {
    for (FXEnergyFieldEffect* field : gameObject()->GetComponentsInChildren<FXEnergyFieldEffect>()) field->RessetFXligth();
}
