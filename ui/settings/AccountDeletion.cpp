/*
 * Ties account deletion to a code kept in the preferences. GetOrGenerateCode provides the code,
 * SendCodeLetter mails whatever code it is handed, and ConfirmCode compares the player's input
 * with the stored one, so a code has to be stored before a confirmation can succeed. Each change
 * to the preferences is saved at once and so outlasts a restart.
 */
#include "ui/settings/AccountDeletion.h"

#include <cstdio>

#include "rules/board/GameUtils.h"
#include "core/LocalizationUtils.h"
#include "core/Log.h"
#include "core/Preferences.h"
#include "engine/net/Mail.h"
#include "ui/settings/SettingsTexts.h"

namespace KorvaneCommon::UI {

std::string AccountDeletion::FormatCode(int32_t number) {
    // Room for any 32-bit value: the longest, -2147483648, takes 11 characters and the terminator.
    char text[16];
    std::snprintf(text, sizeof text, "%04d", number);
    return text;
}

std::string AccountDeletion::StoredCode() { return korv::Preferences::Current().GetString(CONFIRMATION_CODE_PREF, ""); }

std::string AccountDeletion::GetOrGenerateCode(int32_t max) {
    std::string code = StoredCode();
    // While a code is stored, max has no effect.
    if (!code.empty()) return code;
    code = FormatCode(GameUtils::Random(max));
    korv::Preferences::Current().SetString(CONFIRMATION_CODE_PREF, code);
    korv::Preferences::Current().Save();
    return code;
}

void AccountDeletion::RemoveStoredCode() {
    korv::Preferences::Current().DeleteKey(CONFIRMATION_CODE_PREF);
    korv::Preferences::Current().Save();
}

bool AccountDeletion::ConfirmCode(const std::string& typed) {
    const std::string stored = StoredCode();
    // Tested before the comparison, because an empty input would otherwise equal a missing code
    // and pass.
    if (stored.empty()) {
        SettingsTexts::ShowMessage("empty_delete_account_confirmation_code_message_text");
        return false;
    }
    if (stored != typed) {
        SettingsTexts::ShowMessage("wrong_delete_account_confirmation_code_message_text");
        return false;
    }
    // A code works once: typing it again ends in the empty-code message.
    RemoveStoredCode();
    return true;
}

bool AccountDeletion::SendCodeLetter(const std::string& to, const std::string& code, const std::string& emailPreference) {
    const korv::engine::MailLetter letter{to, LocalizationUtils::LocalizeText("delete_account_code_letter_subject"),
                                          LocalizationUtils::LocalizeText("delete_account_code_letter_template", {code})};
    const korv::engine::MailResult result = korv::engine::SendMail(letter);
    // The address is stored only after a successful send, so a failed attempt leaves the earlier
    // one in place.
    if (result.sent()) {
        korv::Preferences::Current().SetString(emailPreference, to);
        korv::Preferences::Current().Save();
        return true;
    }
    Log::Warning("The account deletion code letter was not sent: " + result.description);
    SettingsTexts::ShowMessage(result.status == korv::engine::MailResult::Status::BadAddress ? "wrong_email_format_message_text"
                                                                               : "error_sending_email_message_text");
    return false;
}


}  // namespace KorvaneCommon::UI
