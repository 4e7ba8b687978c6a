#include "progression/ProgressionTypes.h"

#include "progression/LevelUpUI.h"

void ProgressionTypes::Register() { KorvaneCommon::UI::LevelUpUI::RegisterType(); }
