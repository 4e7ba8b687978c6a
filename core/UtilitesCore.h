#pragma once
// The part of the client's everyday helpers (Utilites) that needs nothing of the
// game beyond texts and preferences: price texts with the currency glyphs of the
// game font, number and list texts, the legacy tutorial flags and the debug
// output that is compiled out. Utilites (data/tables/Utilites.h) holds all of it.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/UtilitesFiles.h"

class UtilitesCore : public UtilitesFiles {
public:
    // The currency glyphs of the game font, in cash-slot order: credits, parts,
    // energy, PvP tokens, gold.
    static inline const std::vector<std::string> CASH_SYMBOLS = {"¾", "§", "¬", "‰", "¶"};
    static inline const std::vector<std::string> romanNumerals = {
        "0", "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X",
        "XI", "XII", "XIII", "XIV", "XV", "XVI", "XVII", "XVIII", "XIX", "XX"};

    // The price text of the first non-zero slot; the text of "price_zero_credits"
    // when every slot is 0.
    static std::string CashToString(std::span<const int32_t> cash);
    // The slot's glyph, a no-break space and the amount in decimal.
    static std::string CashToString(int32_t amount, int32_t slot);
    // The amount after the first two characters (glyph and space) of a price
    // text; 0 for an empty text; FormatException when the rest is not a number.
    static int32_t StringToCash(const std::string& price);
    // "0" below 1, the Roman numeral up to 20, the empty text above.
    static std::string NumeralToRoman(int32_t n);
    // The ":"-separated decimal ints; none for an empty text; FormatException
    // when a part is not a number.
    static std::vector<int32_t> StringToIntArray(const std::string& text);
    // The ints in decimal joined with ":".
    static std::string IntArrayToString(std::span<const int32_t> values);
    // The bytes in mebibytes with one decimal, written with the device culture's decimal mark.
    static std::string BytesToMbString(float bytes);

    // The device identifier that some devices give for every device.
    static inline const std::string BROKEN_DEVICE_ID = "cd9e459ea708a948d5c2f5a6ca8838cf";
    // Whether the id is that unusable one.
    static bool IsBrokenDeviceUniqueIdentifier(const std::string& id) { return id == BROKEN_DEVICE_ID; }
    // The login device id: "device_id_login" when it holds a usable id; else
    // GetDeviceUniqueIdentifier(), stored there (the preferences saved).
    static std::string GenerateAndStoreDeviceId();
    // The device's own identifier (the device provider's), or
    // generateDeviceUniqueIdentifier(true) when it is the unusable one.
    static std::string GetDeviceUniqueIdentifier();
    // The MD5 of the first of: the telephony device id, the Android ID (with
    // oldBehavior only when the telephony id is empty, without it only after a
    // refusal), the network-address file's first line without ":" characters,
    // and 32 zeros. Off Android the first two are empty.
    static std::string generateDeviceUniqueIdentifier(bool oldBehavior);
    // The lower-case hexadecimal MD5 digest of the text's bytes; empty for the empty text.
    static std::string getMd5Hash(const std::string& text);
    // The Wi-Fi hardware address file the generated identifier reads (a setting for tests).
    static inline std::string NETWORK_ADDRESS_FILE = "/sys/class/net/wlan0/address";
    static inline const std::string DEVICE_ID_LOGIN_KEY = "device_id_login";

    // Whether the legacy tutorial is complete: preference tutorialId + "_tutorial" is 1.
    static bool IsTutorialComplete(const std::string& tutorialId);
    // Stores that preference (1 or 0) and saves the preferences.
    static void SetTutorialComplete(const std::string& tutorialId, bool value);
    // True for the last legacy tutorial, "Effort".
    static bool IsTheLastTutorial(const std::string& tutorialId);

    // Debug output is compiled out: these do nothing.
    static void DebugLog(const std::string&) {}
    static void DebugLogError(const std::string&) {}
};
