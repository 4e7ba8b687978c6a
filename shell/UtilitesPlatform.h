#pragma once
// The part of the client's everyday helpers (Utilites) that reads the engine's
// platform: the device's languages and identifier, the frame-rate settings and
// vectors written as text.

#include <string>

#include "engine/maths/Vector.h"
#include "engine/platform/DeviceLanguage.h"
#include "rules/mission/UtilitesMission.h"

class UtilitesPlatform : public UtilitesMission {
public:
    // Whether the device's own identifier is the unusable one, so that the
    // phone-state permission must be asked for.
    static bool IsReadPhoneStatePermissionNesessary();
    // Anti-aliasing off, vertical sync off, target frame rate 60.
    static void UpdateTargetFPS();
    // The device language of that name (0 to 41); English when none has it.
    static korv::engine::DeviceLanguage GetSystemLanguageByName(const std::string& languageName);
    // "(x, y, z)": the first and last characters dropped, the rest split at ","
    // and the first three parts read as numbers, a part that is no number giving
    // 0; fewer than three parts throw FormatException.
    static korv::engine::Vector3 Vector3FromString(const std::string& text);
};
