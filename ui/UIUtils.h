#pragma once
// Helpers the screens share: the animated show and hide of any object, and
// time labels.

#include <cstdint>
#include <string>

namespace korv::engine {
class GameObject;
}

class UIUtils {
public:
    // Nothing for a null object. Showing (or forced) activates the object
    // first. An object with a show/hide component toggles it only when the
    // request differs from its last state, or when forced (its hide animation
    // deactivates it later); any other object changes its active state only
    // when that differs, or when forced.
    static void SetActive(korv::engine::GameObject* object, bool active, bool force = false);
    // "hh:mm:ss" when hours are asked for and there is at least one, else
    // "mm:ss" (without hours the minutes may exceed 59).
    static std::string CreateTimeLabel(int64_t milliseconds, bool withHours);
};
