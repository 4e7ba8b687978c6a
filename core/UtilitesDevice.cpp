// The device identifiers of Utilites (declared in core/UtilitesCore.h).

#include <fstream>

#include "core/AndroidBridge.h"
#include "core/DeviceInfo.h"
#include "core/Exceptions.h"
#include "core/GameUtilsCore.h"
#include "core/Log.h"
#include "core/Preferences.h"
#include "core/TextUtils.h"
#include "core/UtilitesCore.h"

namespace {

const std::string kNoHardwareId = "00000000000000000000000000000000";

// The first line of the network-address file without its ":" characters; the
// zeros when the file is missing, unreadable or empty.
std::string HardwareAddressOrZeros(const std::string& path) {
    std::ifstream in(path);
    std::string line;
    // An empty file opens but yields no line, so both conditions are needed.
    if (!in || !std::getline(in, line)) return kNoHardwareId;
    std::string id;
    for (char c : line)
        if (c != ':') id += c;
    // A blank first line, or one of colons only, also ends in the zeros, so the result is
    // non-empty.
    return id.empty() ? kNoHardwareId : id;
}

}  // namespace

std::string UtilitesCore::getMd5Hash(const std::string& text) {
    // The empty text has an MD5 digest of its own; returning "" instead keeps "no text"
    // recognisable.
    if (text.empty()) return "";
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    return korv::HexText(GameUtilsCore::CalculateMD5Hash({bytes, text.size()}), false);
}

std::string UtilitesCore::generateDeviceUniqueIdentifier(bool oldBehavior) {
    korv::IAndroidBridge& android = korv::AndroidBridge::Current();
    std::string id;
    if (android.IsAndroid()) {
        // Keeps a refused permission apart from an id that is merely empty, because the two lead
        // to different fallbacks below.
        bool refused = false;
        try {
            id = android.TelephonyDeviceId().value_or("");
        } catch (const korv::SecurityException&) {
            Log::Error("NoPermission!");
            refused = true;
        }
        // With oldBehavior a refusal skips the Android ID and goes on to the network address;
        // without it an empty telephony id does. The same device can thus get different ids in the
        // two modes, and a change to this condition changes the ids devices are known by.
        if ((id.empty() && oldBehavior && !refused) || (refused && !oldBehavior))
            id = android.SecureAndroidId().value_or("");
    }
    if (id.empty()) id = HardwareAddressOrZeros(NETWORK_ADDRESS_FILE);
    return getMd5Hash(id);
}

std::string UtilitesCore::GetDeviceUniqueIdentifier() {
    const std::string id = korv::DeviceInfo::Provider().Facts().deviceIdentifier;
    return IsBrokenDeviceUniqueIdentifier(id) ? generateDeviceUniqueIdentifier(true) : id;
}

std::string UtilitesCore::GenerateAndStoreDeviceId() {
    korv::Preferences& preferences = korv::Preferences::Current();
    const std::string stored = preferences.GetString(DEVICE_ID_LOGIN_KEY);
    // A stored id equal to the unusable one is treated as absent, so it is replaced on the next
    // call.
    if (!stored.empty() && !IsBrokenDeviceUniqueIdentifier(stored)) return stored;
    const std::string id = GetDeviceUniqueIdentifier();
    preferences.SetString(DEVICE_ID_LOGIN_KEY, id);
    // Once saved, a usable id is returned by the check above on later calls, even if the device's
    // own identifier changes.
    preferences.Save();
    return id;
}
