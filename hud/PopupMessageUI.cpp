/*
 * Shows text pop-ups that close after a delay or together with the rewards screen. ShowDialog sets
 * the text, activates the object and, with autohide, starts the routine that deactivates it again.
 * The reward variant instead subscribes to the screen it opens: a tap closes that screen, and the
 * screen's notice then hides the pop-up.
 */
#include "hud/PopupMessageUI.h"

#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "shell/LocalizationUtilsLabels.h"
#include "ui/UIUtils.h"

namespace KorvaneCommon::UI {

namespace engine = korv::engine;

void PopupMessageUI::RegisterType() {
    engine::ComponentTypes::Register<PopupMessageUI>("KorvaneCommon.UI.PopupMessageUI")
        .Field("_textLabel", &PopupMessageUI::_textLabel)
        .Field("_closeDelay", &PopupMessageUI::_closeDelay);
}

void PopupMessageUI::ShowDialog(bool doLocalize, const std::string& text, bool autohide) {
    SetText(doLocalize, text);
    UIUtils::SetActive(gameObject(), true);
    if (!autohide) return;
    // The object was just activated, so only an inactive parent can cause this. It is switched off
    // again, or it would appear later together with the parent.
    if (!gameObject()->activeInHierarchy()) {
        UIUtils::SetActive(gameObject(), false);
        return;
    }
    if (_closeCoroutine) StopCoroutine(_closeCoroutine);
    _closeCoroutine = StartCoroutine(CloseAfterDelay());
}

engine::Routine PopupMessageUI::CloseAfterDelay() {
    co_await engine::WaitForSecondsRealtime{_closeDelay};
    // Cleared before the object is switched off, so IsClosing is already false when the hiding
    // starts.
    _closeCoroutine = {};
    UIUtils::SetActive(gameObject(), false);
}

void PopupMessageUI::SetText(bool doLocalize, const std::string& text) {
    if (!_textLabel) return;
    // The default key stands in only for localised text; an empty plain text empties the label.
    if (doLocalize)
        LocalizationUtilsLabels::SetLabelText(*_textLabel, text.empty() ? std::string(DEFAULT_TEXT_KEY) : text);
    else
        _textLabel->SetText(text);
}

void PopupMessageUI::Close(bool isForce) { UIUtils::SetActive(gameObject(), false, isForce); }

void PopupRewardMessageUI::RegisterType() {
    // The base type is registered first because the registration below names it as its base.
    PopupMessageUI::RegisterType();
    engine::ComponentTypes::Register<PopupRewardMessageUI>("PopupRewardMessageUI")
        .Base<PopupMessageUI>()
        .Field("_background", &PopupRewardMessageUI::_background);
}

void PopupRewardMessageUI::Awake() {
    if (_background) _background->onClick.AddListener([this] { Proceed(); });
    if (_textLabel) LocalizationUtilsLabels::SetLabelText(*_textLabel, DEFAULT_TEXT_KEY);
}

void PopupRewardMessageUI::OnDestroy() {
    // The screen keeps plain listener pointers: a destroyed pop-up leaves it.
    if (_rewardsScreen && _rewardsScreen->IsSubscribed(this)) _rewardsScreen->Unsubscribe(this);
}

void PopupRewardMessageUI::ShowRewards(const Rewards& precalculatedRewards, const std::string& rewardTitle) {
    RewardsScreenUI* screen = RewardsScreenUI::Instance();
    if (!screen) return;
    screen->Show(precalculatedRewards, rewardTitle);
    screen->Subscribe(this);
    // The screen is remembered so that the pop-up later unsubscribes from the one it joined,
    // whatever Instance() returns by then.
    _rewardsScreen = screen;
}

void PopupRewardMessageUI::ShowRewards(std::span<const KorvaneServer::GameData::RewardItemData> precalculatedRewards,
                                       const std::string& rewardTitle) {
    ShowRewards(Rewards(precalculatedRewards.begin(), precalculatedRewards.end()), rewardTitle);
}

void PopupRewardMessageUI::Proceed() {
    // The pop-up is not hidden here: that is left to OnRewardsScreenShow(false).
    if (RewardsScreenUI* screen = RewardsScreenUI::Instance()) screen->Close();
}

void PopupRewardMessageUI::OnRewardsScreenShow(bool show) {
    if (show) return;
    // Leaves the screen and forgets it before hiding, so OnDestroy has nothing left to unsubscribe
    // from.
    if (_rewardsScreen) _rewardsScreen->Unsubscribe(this);
    _rewardsScreen = nullptr;
    UIUtils::SetActive(gameObject(), false);
}

}  // namespace KorvaneCommon::UI
