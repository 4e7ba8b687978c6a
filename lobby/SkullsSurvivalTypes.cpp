/*
 * Calls the RegisterType of seven UI types in turn. The survival mission screen's call also
 * registers its base, SwitchableScreen, so that base needs no line of its own here.
 */
#include "lobby/SkullsSurvivalTypes.h"

#include "lobby/SkullBoxDialog.h"
#include "lobby/SkullsBoxUI.h"
#include "lobby/SkullsModeScreenUI.h"
#include "lobby/SurvivalInfoWindow.h"
#include "lobby/SurvivalMissionInfoScreenUI.h"
#include "lobby/SurvivalWaveSelectButton.h"

void SkullsSurvivalTypes::Register() {
    using namespace KorvaneCommon::UI;
    SkullsBoxUI::RegisterType();
    SkullBoxDialog::RegisterType();
    SkullsModeScreenUI::RegisterType();
    SurvivalWaveSelectButton::RegisterType();
    SurvivalInfoWindowController::RegisterType();
    SurvivalInfoWindowView::RegisterType();
    SurvivalMissionInfoScreenUI::RegisterType();
}
