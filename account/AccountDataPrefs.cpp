// AccountData: the preference block, whose changes ride once on the next request.

#include <string>

#include "account/AccountData.h"
#include "core/Exceptions.h"

namespace KorvaneServer::GameData {

namespace {

// Guards single preference bytes with a bounds check and tracks changes in one flag, which SetPref
// raises and GetPrefsIfChanged lowers.
void CheckPrefKey(const std::vector<uint8_t>& prefs, int32_t key) {
    if (key < 0 || static_cast<size_t>(key) >= prefs.size())
        throw korv::IndexOutOfRangeException("Preference byte " + std::to_string(key) + " is outside the block of " +
                                             std::to_string(prefs.size()) + " bytes");
}

}  // namespace

void AccountData::SetPref(int32_t key, uint8_t value) {
    CheckPrefKey(prefs, key);
    uint8_t& stored = prefs[static_cast<size_t>(key)];
    // Writing the value already stored leaves the flag as it was, so it causes no resend.
    if (stored == value) return;
    stored = value;
    _isPrefsChanged = true;
}

uint8_t AccountData::GetPref(int32_t key) const {
    CheckPrefKey(prefs, key);
    return prefs[static_cast<size_t>(key)];
}

const std::vector<uint8_t>* AccountData::GetPrefsIfChanged() {
    if (!_isPrefsChanged) return nullptr;
    // Lowered before the block is handed out, so the next call returns null until SetPref changes
    // a byte again.
    _isPrefsChanged = false;
    return &prefs;
}

}  // namespace KorvaneServer::GameData
