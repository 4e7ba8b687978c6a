/*
 * Maps the filling state to one of two localization keys; a state without a key hides the object
 * and leaves the text untouched.
 */
#include "shell/PiggybankLobbyButtonStatusMsg.h"

#include "core/LocalizationUtils.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"

void PiggybankLobbyButtonStatusMsg::SetupStatus(PiggybankFillingEnum filling) {
    gameObject()->SetActive(true);
    const std::string* key = filling == PiggybankFillingEnum::Filled ? &_isFilledKey
                             : filling == PiggybankFillingEnum::Full ? &_isFullKey
                                                                     : nullptr;
    // Empty, or any value outside the enum, ends here.
    if (!key) {
        gameObject()->SetActive(false);
        return;
    }
    if (messageText) messageText->SetText(LocalizationUtils::GetText(*key));
}
