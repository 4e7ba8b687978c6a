/*
 * Fills the account labels, runs the sign-in and sign-out buttons, and rolls the credits. The
 * profile block binds its buttons in Start, and the login and logout clicks pass through a
 * confirmation box before SettingsOptions signs in again. The credits run as a coroutine started
 * on enabling: it lowers the scroll position each frame, while dragging and the pause after it
 * hold it back through two flags. Reaching the end or pressing Escape leads to Close, which brings
 * the settings object back.
 */
#include "ui/settings/AccountInfoUI.h"

#include "core/LocalizationUtils.h"
#include "core/TextFormat.h"
#include "engine/ComponentType.h"
#include "engine/FieldCodecList.h"
#include "engine/GameObject.h"
#include "engine/input/Input.h"
#include "engine/platform/SystemInfo.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "protocol/session/ClientServices.h"
#include "protocol/session/ConnectionLogic.h"
#include "protocol/session/ServerRequest.h"
#include "services/analytics/AnalyticsHelper.h"
#include "shell/LobbyLogic.h"
#include "ui/GameButtonUI.h"
#include "ui/MessageBox.h"
#include "ui/UIUtils.h"
#include "ui/settings/SettingsOptions.h"

namespace KorvaneCommon::UI {

namespace engine = korv::engine;
using KorvaneServer::ServerRequest;

namespace {

void ShowObjectOf(GameButtonUI* button, bool shown) {
    if (button) button->gameObject()->SetActive(shown);
}

}  // namespace

// ---- profile block ----

void AccountInfoUI::RegisterType() {
    engine::ComponentTypes::Register<AccountInfoUI>("AccountInfoUI")
        .Field("androidLoginButton", &AccountInfoUI::androidLoginButton)
        .Field("androidLogoutButton", &AccountInfoUI::androidLogoutButton)
        .Field("achievementsListButton", &AccountInfoUI::achievementsListButton)
        .Field("appleIDLoginButton", &AccountInfoUI::appleIDLoginButton)
        .Field("userName", &AccountInfoUI::userName)
        .Field("userId", &AccountInfoUI::userId)
        .Field("pvpRating", &AccountInfoUI::pvpRating)
        .Field("emblem", &AccountInfoUI::emblem)
        .Field("resetProgressDialog", &AccountInfoUI::resetProgressDialog)
        .Field("defaultRatingURL", &AccountInfoUI::defaultRatingURL);
}

void AccountInfoUI::Start() {
    // Without an account the three labels keep the text they already have.
    if (const auto* account = ServerRequest::account()) {
        if (userName) userName->SetText(account->name);
        if (userId) userId->SetText(korv::Format("ID:{0}", account->id));
        if (pvpRating) pvpRating->SetText(korv::Format("PvP:{0}", account->pvpRating));
    }
    if (emblem) emblem->SetActive(false);
    // Without a lobby no click is bound and no button is shown; the labels and the emblem are
    // already dealt with.
    if (!LobbyLogic::IsExists()) return;
    engine::Ref<AccountInfoUI> self(this);
    // Skips a missing button, or one without an engine button, so a layout may leave some out. The
    // listener checks its reference first, so a click after this component is gone does nothing.
    const auto bind = [&](GameButtonUI* button, void (AccountInfoUI::*action)()) {
        if (!button || !button->Button()) return;
        button->Button()->onClick.AddListener([self, action] {
            if (self) (self.get()->*action)();
        });
    };
    bind(androidLoginButton.get(), &AccountInfoUI::OnLoginGPSClick);
    bind(androidLogoutButton.get(), &AccountInfoUI::OnLogoutGPSClick);
    bind(achievementsListButton.get(), &AccountInfoUI::OnAchievementsListClick);
    bind(appleIDLoginButton.get(), &AccountInfoUI::OnLoginWithAppleID);
    // This only switches objects on. Buttons that do not fit the sign-in state are not hidden
    // here, so they have to start out inactive.
    if (KorvaneServer::ConnectionLogic::isUserAuthorized) {
        ShowObjectOf(androidLogoutButton.get(), true);
        ShowObjectOf(achievementsListButton.get(), true);
    } else {
        ShowObjectOf(androidLoginButton.get(), true);
    }
}

void AccountInfoUI::OnCloseButtonClick() { UIUtils::SetActive(gameObject(), false); }

void AccountInfoUI::OnLoginGPSClick() {
    // The confirmed action is static and captures nothing, so it still works if this block is gone
    // by the time the player answers. Cancelling runs an empty action.
    MessageBox::ShowMessage("popup_login_gps", "", nullptr, "button_ok", MakeAction([] { LoginConfirm(); }), "button_cancel",
                            MakeAction([] {}));
}

void AccountInfoUI::LoginConfirm() { SettingsOptions::SignInAgain(1, false); }

void AccountInfoUI::OnLogoutGPSClick() {
    MessageBox::ShowMessage("popup_logout_gps", "", nullptr, "button_ok", MakeAction([] { Logout(); }), "button_cancel",
                            MakeAction([] {}));
}

void AccountInfoUI::Logout() {
    // The sign-out comes first, so that signing in again does not start from the old platform
    // session.
    KorvaneServer::ClientServices::GameServices().SignOut();
    SettingsOptions::SignInAgain(0, true);
}

void AccountInfoUI::OnLoginWithAppleID() { LoginWithAppleIDConfirm(); }

void AccountInfoUI::LoginWithAppleIDConfirm() { SettingsOptions::SignInAgain(2, std::nullopt); }

void AccountInfoUI::OnAchievementsListClick() { KorvaneServer::ClientServices::GameServices().ShowAchievements(); }

std::string AccountInfoUI::RatingUrl(const std::string& defaultRatingURL, int32_t accountId) {
    const std::string localised = LocalizationUtils::LocalizeText("player_rating_url");
    // The parentheses make the id follow whichever address was chosen. A localised text without
    // "http", such as an untranslated key, falls back to the default.
    return (localised.find("http") != std::string::npos ? localised : defaultRatingURL) + std::to_string(accountId);
}

void AccountInfoUI::OnRatingClick() {
    AnalyticsHelper::OnOpenSocialNetwork(SocialNetworks::RatingPage);
    const auto* account = ServerRequest::account();
    // Without an account the id is 0, so the page still opens, with an address ending in 0.
    KorvaneServer::ClientServices::UrlOpener().OpenURL(RatingUrl(defaultRatingURL, account ? account->id : 0));
}

void AccountInfoUI::OnResetAccountClick() {
    if (resetProgressDialog) resetProgressDialog->SetActive(true);
}

// ---- labels ----

void AccountIdLabelUI::RegisterType() {
    engine::ComponentTypes::Register<AccountIdLabelUI>("AccountIdLabelUI").Field("_textField", &AccountIdLabelUI::_textField);
}

void AccountIdLabelUI::OnEnable() {
    // A text not set in the scene is looked up on the same object and kept for later enabling. If
    // no account is known yet, the label stays unchanged until the next time it is enabled.
    if (!_textField) _textField = GetComponent<engine::Text>();
    if (const auto* account = ServerRequest::account(); account && _textField) {
        _textField->SetText("ID: " + std::to_string(account->id));
    }
}

void IOSLoginButtonsUI::RegisterType() {
    engine::ComponentTypes::Register<IOSLoginButtonsUI>("IOSLoginButtonsUI")
        .Field("_gameCenterButton", &IOSLoginButtonsUI::_gameCenterButton)
        .Field("_appleIDButton", &IOSLoginButtonsUI::_appleIDButton)
        .Field("_standardText", &IOSLoginButtonsUI::_standardText)
        .Field("_appleIDText", &IOSLoginButtonsUI::_appleIDText);
}

void IOSLoginButtonsUI::Awake() {
    // Shows the Game Center button with the standard text and hides the Apple ID pair, whatever
    // the scene had set; objects that are not assigned are skipped.
    for (const auto& [object, shown] : {std::pair{_gameCenterButton.get(), true}, std::pair{_standardText.get(), true},
                                        std::pair{_appleIDButton.get(), false}, std::pair{_appleIDText.get(), false}}) {
        if (object) object->SetActive(shown);
    }
}

void VersionLabelUI::RegisterType() { engine::ComponentTypes::Register<VersionLabelUI>("VersionLabelUI"); }

void VersionLabelUI::Awake() {
    if (auto* label = GetComponent<engine::Text>()) label->SetText(korv::Format("v. {0}", engine::ApplicationInfo::version()));
}

// ---- credits ----

void CreditsUI::RegisterType() {
    engine::ComponentTypes::Register<CreditsUI>("CreditsUI")
        .Field("_scrollSpeed", &CreditsUI::_scrollSpeed)
        .Field("_waitAfterMoving", &CreditsUI::_waitAfterMoving)
        .Field("_settings", &CreditsUI::_settings)
        .Field("_scrollRect", &CreditsUI::_scrollRect)
        .Field("_text", &CreditsUI::_text);
}

// The position runs from 1 at the top to 0 at the bottom. A missing scroll view reads as 0, so the
// roll counts as finished at once and closes after its wait.
float CreditsUI::Position() const { return _scrollRect ? _scrollRect->verticalNormalizedPosition() : 0; }

void CreditsUI::SetPosition(float position) {
    if (_scrollRect) _scrollRect->SetVerticalNormalizedPosition(position);
}

void CreditsUI::OnEnable() { StartMove(); }

void CreditsUI::OnDisable() {
    // Stops both the roll and a pending pause. The handles are cleared so that a later drag does
    // not try to stop a coroutine that has already ended.
    StopAllCoroutines();
    _pauseRoutine = {};
    _moveRoutine = {};
}

void CreditsUI::StartMove() {
    _isMoving = true;
    _frozen = false;
    SetPosition(1);
    _moveRoutine = StartCoroutine(MoveRoutine());
}

engine::Routine CreditsUI::MoveRoutine() {
    const float height = _scrollRect && _scrollRect->content ? _scrollRect->content->rect().height : 0;
    // The speed is in content units per frame, not per second, so the roll's duration depends on
    // the frame rate. Speed 1 over a height of 2000 gives steps of 0.0005, about 2000 frames from
    // top to bottom. Content without height gives step 1, which finishes in one move instead of
    // dividing by zero.
    const float step = height > 0 ? _scrollSpeed / height : 1;
    SetPosition(1);
    // The loop goes on checking while a drag or pause holds the roll, so a player who drags to the
    // bottom ends it as well.
    while (Position() > 0) {
        if (_isMoving && !_frozen) SetPosition(Position() - step);
        co_await engine::WaitForNextFrame{};
    }
    co_await engine::WaitForSeconds{_waitAfterMoving};
    // Has to be the last step: closing deactivates the object, and OnDisable then stops this
    // coroutine.
    Close();
}

// Holds the roll for the same time that it waits at the end before closing.
engine::Routine CreditsUI::PauseRoutine() {
    _frozen = true;
    co_await engine::WaitForSeconds{_waitAfterMoving};
    _frozen = false;
}

// Only the flag changes; the coroutine keeps running and leaves the position to the player's
// finger.
void CreditsUI::OnBeginDrag(engine::PointerEventData&) { _isMoving = false; }

void CreditsUI::OnEndDrag(engine::PointerEventData&) {
    _isMoving = true;
    // A pause left from an earlier drag would lift the freeze too soon. With a wait of 2 seconds
    // and drags ending at 0 and 1.5, the roll would resume at 2 instead of 3.5.
    if (_pauseRoutine) StopCoroutine(_pauseRoutine);
    _pauseRoutine = StartCoroutine(PauseRoutine());
}

void CreditsUI::Update() {
    if (engine::Input::GetKey(engine::KeyCode::Escape)) Close();
}

// Used by both the Escape key and the end of the roll. The position and flags are reset here, and
// StartMove sets them again at the next opening.
void CreditsUI::Close() {
    UIUtils::SetActive(gameObject(), false);
    UIUtils::SetActive(_settings.get(), true);
    SetPosition(1);
    _isMoving = false;
    _frozen = false;
}

}  // namespace KorvaneCommon::UI
