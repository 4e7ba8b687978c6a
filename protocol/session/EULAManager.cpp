/*
 * Runs the user agreement from opening to acceptance and keeps the answer in the preferences.
 * ShowEULA fills the view and stores the callback, and each way of accepting ends in
 * OnAcceptButtonPressed, which saves, closes the dialog and runs that callback. The sign-in
 * buttons first store which sign-in the connection flow should use. Update carries out the layout
 * rebuilds that ShowEULA schedules.
 */
#include "protocol/session/EULAManager.h"

#include "core/Preferences.h"
#include "core/UtilitesCore.h"
#include "protocol/session/ClientServices.h"

namespace KorvaneServer {

namespace {

bool Accepted() { return korv::Preferences::Current().GetInt(EULAManager::PLAYER_PREF_STRING, 0) != 0; }

// The agreement's texts are their own keys into the built-in translations; a
// text they lack keeps its authored (English) form rather than going blank.
std::string Translated(const std::string& text) {
    std::string translated = ClientServices::LocalTexts().GetString(text);
    return translated.empty() ? text : translated;
}

}  // namespace

void EULAManager::ShowEULA(std::function<void()> acceptCallback) {
    onAcceptButtonPressed_ = std::move(acceptCallback);
    needToReauth_ = false;
    // Both groups are hidden first, so whatever the scene had visible, only the Android one
    // remains.
    view_.SetSignInGroupVisible(SignInButtonGroup::Android, false);
    view_.SetSignInGroupVisible(SignInButtonGroup::Ios, false);
    view_.SetSignInGroupVisible(SignInButtonGroup::Android, true);
    if (Accepted()) {
        // OnAcceptButtonPressed stops when agree_ is false, so an earlier acceptance has to set it
        // before the call.
        agree_ = true;
        OnAcceptButtonPressed();
        return;
    }
    const std::vector<std::string> keys = view_.TextsToLocalize();
    for (size_t i = 0; i < keys.size(); ++i) view_.SetLocalizedText(i, Translated(keys[i]));
    view_.SetAgreeToggle(true);
    agree_ = true;
    view_.SetDeviceIdText(Translated("Show my id"));
    view_.SetAgreeListener([this](bool isOn) { OnAgreeClick(isOn); });
    view_.SetDialogActive(true);
    view_.RebuildLayout();
    rebuildStep_ = 1;
    view_.SetButtonsInteractable(agree_);
    Report(EULAAction::ShowScreen);
}

void EULAManager::OnAcceptButtonPressed() {
    // Must come before the preference is written, because Accepted() would then be true and the
    // click would go unreported. A click with the box unticked is reported too, but goes no
    // further.
    if (!Accepted()) Report(agree_ ? EULAAction::ClickButtonAccepted : EULAAction::ClickButtonNotAccepted);
    if (!agree_) return;
    korv::Preferences& preferences = korv::Preferences::Current();
    preferences.SetInt(PLAYER_PREF_STRING, 1);
    // Acceptance is saved and the dialog closed before the callback, which may move the flow on at
    // once.
    preferences.Save();
    view_.SetDialogActive(false);
    if (onAcceptButtonPressed_) onAcceptButtonPressed_();
}

void EULAManager::OnAgreeClick(bool isOn) {
    view_.SetAgreeToggle(isOn);
    agree_ = isOn;
    view_.SetButtonsInteractable(agree_);
    Report(isOn ? EULAAction::Check : EULAAction::Uncheck);
}

void EULAManager::SignInAndAccept(int signInChoice) {
    korv::Preferences& preferences = korv::Preferences::Current();
    // Zero asks for a non-silent sign-in: the connection controller passes this value to its next
    // platform attempt.
    preferences.SetInt("login_to_gps_silent", 0);
    preferences.SetInt("should_login_to_gps", signInChoice);
    preferences.Save();
    // Set before accepting, because the callback runs inside OnAcceptButtonPressed and may already
    // ask NeedToReauth.
    needToReauth_ = true;
    OnAcceptButtonPressed();
}

void EULAManager::OnAuthButtonPressed() { SignInAndAccept(1); }
void EULAManager::OnAppleIdButtonPressed() { SignInAndAccept(2); }

void EULAManager::ShowDeviceId() {
    view_.SetDeviceIdText("id:" + UtilitesCore::GenerateAndStoreDeviceId());
    Report(EULAAction::ShowMyId);
}

void EULAManager::ShowPrivacy() { ClientServices::UrlOpener().OpenURL(webHost + "/privacy/"); }
void EULAManager::ShowTerms() { ClientServices::UrlOpener().OpenURL(webHost + "/terms/"); }

void EULAManager::Update(float realDeltaSeconds) {
    switch (rebuildStep_) {
        case 1:
            view_.RebuildLayout();
            rebuildStep_ = 2;
            // The countdown starts with the next update. At 0.04 s a frame it goes 0.06, 0.02,
            // -0.02, so the third update from here rebuilds, and the one after it rebuilds a last
            // time and ends the sequence.
            rebuildWait_ = 0.1f;
            return;
        case 2:
            rebuildWait_ -= realDeltaSeconds;
            if (rebuildWait_ > 0) return;
            view_.RebuildLayout();
            rebuildStep_ = 3;
            return;
        case 3:
            view_.RebuildLayout();
            rebuildStep_ = 0;
            return;
        default:
            return;
    }
}

}  // namespace KorvaneServer
