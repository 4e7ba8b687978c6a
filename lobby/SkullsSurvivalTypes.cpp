#include "lobby/SkullsSurvivalTypes.h"

#include "lobby/SkullBoxDialog.h"
#include "lobby/SkullsBoxUI.h"
#include "lobby/SkullsModeScreenUI.h"

void SkullsSurvivalTypes::Register() {
    using namespace KorvaneCommon::UI;
    SkullsBoxUI::RegisterType();
    SkullBoxDialog::RegisterType();
    SkullsModeScreenUI::RegisterType();
}
