/*
 * Runs a timed death effect that hands its object to SpawnObjectManager at the end. Play resets
 * the clock and sets playAnim, and Update counts only while that flag is set.
 */
#include "presentation/effects/fxDeathWithTeleport.h"

#include "battle/scene/SpawnObjectManager.h"
#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/Time.h"

void fxDeathWithTeleport::RegisterType() {
    korv::engine::ComponentTypes::Register<fxDeathWithTeleport>(TYPE_NAME)
        .Base<fxBaseAnimation>()
        .Field("DinamicFxPart", &fxDeathWithTeleport::DinamicFxPart)
        .Field("ObjectForTeleport", &fxDeathWithTeleport::ObjectForTeleport)
        .Field("TimeToHideObject", &fxDeathWithTeleport::TimeToHideObject);
}

void fxDeathWithTeleport::Start() {
    gameObject()->SetActive(false);
    if (DinamicFxPart) DinamicFxPart->SetActive(false);
    TimeTostart = 0;
}

void fxDeathWithTeleport::Play() {
    TimeTostart = 0;
    playAnim = true;
    gameObject()->SetActive(false);
    if (ObjectForTeleport) ObjectForTeleport->SetActive(true);
    // Must follow the switch-off above, because OnDisable turns this part off again.
    if (DinamicFxPart) DinamicFxPart->SetActive(true);
    gameObject()->SetActive(true);
}

void fxDeathWithTeleport::Update() {
    StepTimer();
    if (!playAnim) return;
    TimeTostart += korv::engine::Time::deltaTime();
    // With TimeToHideObject at 1 and frames of 0.25 s, three updates return here and the fourth
    // goes on to the removal.
    if (TimeTostart < TimeToHideObject) return;
    if (DinamicFxPart) DinamicFxPart->SetActive(true);
    if (SpawnObjectManager::IsExists()) SpawnObjectManager::Instance()->DestroyObject(gameObject());
}

void fxDeathWithTeleport::OnDisable() {
    if (DinamicFxPart) DinamicFxPart->SetActive(false);
}
