#pragma once
// The panels of the settings dialog.

#include "core/EnumNames.h"

KORV_ENUM(SettingsPanelType, int, None = 0, Profile = 1, Settings = 2, Info = 3, Language = 4, DeleteAccount = 5,
          DeletedAccount = 6)
