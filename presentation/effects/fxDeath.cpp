/*
 * Restarts or hides a death effect by switching its own object and a list of parts off and on.
 * Start leaves everything off until Play.
 */
#include "presentation/effects/fxDeath.h"

#include "engine/ComponentType.h"
#include "engine/FieldCodecList.h"
#include "engine/GameObject.h"

void fxDeath::RegisterType() {
    korv::engine::ComponentTypes::Register<fxDeath>(TYPE_NAME)
        .Base<fxBaseAnimation>()
        .Field("DinamicFxPart", &fxDeath::DinamicFxPart)
        .Field("DinamicParts", &fxDeath::DinamicParts);
}

void fxDeath::SetPartsActive(bool active) {
    for (const auto& part : DinamicParts)
        if (part) part->SetActive(active);
}

void fxDeath::Start() {
    gameObject()->SetActive(false);
    SetPartsActive(false);
}

void fxDeath::Play() {
    gameObject()->SetActive(false);
    // Parts go off before they go on, so one still active from an earlier play is enabled afresh.
    SetPartsActive(false);
    SetPartsActive(true);
    gameObject()->SetActive(true);
}

void fxDeath::Hide() {
    gameObject()->SetActive(false);
    if (DinamicFxPart) DinamicFxPart->SetActive(false);
}

void fxDeath::OnDisable() { SetPartsActive(false); }
