#pragma once
// What both account-deletion forms share: the confirmation code kept on the
// device until it is confirmed, and the letter that mails it. The letter goes
// out synchronously on the main thread, so the game neither draws nor takes
// input until the server took it or the attempt failed.

#include <cstdint>
#include <string>

namespace KorvaneCommon::UI {

struct AccountDeletion {
    static constexpr const char* CONFIRMATION_CODE_PREF = "delete_account_confirmation_code";

    // The number in decimal with at least four digits (7 gives "0007").
    static std::string FormatCode(int32_t number);
    // The stored code; empty when none.
    static std::string StoredCode();
    // The stored code, else a new one drawn from [0, max) with the shared
    // generator, stored and saved: one code is mailed until it is confirmed.
    static std::string GetOrGenerateCode(int32_t max);
    static void RemoveStoredCode();
    // The typed code against the stored one, compared exactly: without a stored
    // code, or with another text, its message box shows and false is returned;
    // a match removes the stored code.
    static bool ConfirmCode(const std::string& typed);
    // Mails the code to the address. On success the address is stored under
    // emailPreference (saved); a bad address or any other failure shows its
    // message box and logs a warning. True when the letter went out.
    static bool SendCodeLetter(const std::string& to, const std::string& code, const std::string& emailPreference);
};

}  // namespace KorvaneCommon::UI
