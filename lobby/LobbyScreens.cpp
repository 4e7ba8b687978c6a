/*
 * Connects the reward and video screens to the shared rewards overlay, and lets the sign-in dialog
 * and the background fade report when they are done. Both overlay screens subscribe in OnActivated
 * and unsubscribe in OnDeactivated, and a report of show = false is what makes them leave. The
 * reward container needs its Setup before the activation, because the activation uses up the
 * waiting bundles. Button listeners capture a Ref instead of a raw pointer and check it at the
 * click.
 */
#include "lobby/LobbyScreens.h"

#include "engine/ComponentType.h"
#include "engine/FieldCodecList.h"
#include "engine/GameObject.h"
#include "engine/ui/Selectable.h"
#include "lobby/Frame.h"
#include "lobby/LobbyUI.h"
#include "lobby/RecordedScreens.h"
#include "services/ads/AdsHelper.h"
#include "shell/FullScreenOffersHelper.h"
#include "ui/UIUtils.h"

namespace korv::client {

namespace engine = korv::engine;
using KorvaneCommon::UI::RewardsScreenUI;
using KorvaneCommon::UI::SwitchableScreen;

void NewShopScreen::RegisterType() {
    SwitchableScreen::RegisterDerived<NewShopScreen>("NewShopScreen");
    // Adds this class's own field under the type name that RegisterDerived has just entered.
    engine::ComponentTypes::Register<NewShopScreen>("NewShopScreen").Field("offersScreen", &NewShopScreen::offersScreen);
    MakeThroughLobbyControllers(&ILobbyControllers::CreateNewShopScreen);
}

void RewardScreenContainerUI::RegisterType() {
    SwitchableScreen::RegisterDerived<RewardScreenContainerUI>("RewardScreenContainerUI");
    MakeThroughLobbyControllers(&ILobbyControllers::CreateRewardScreenContainerUI);
}

void RewardScreenContainerUI::Setup(std::vector<GameUtilsAccount::CashAndCardsReward> rewards,
                                    std::function<void()> onCloseCallback) {
    // Replaces what an earlier Setup left, so of two calls before an activation only the second
    // one's bundles and callback count.
    _rewards = std::move(rewards);
    _onCloseCallback = std::move(onCloseCallback);
}

void RewardScreenContainerUI::Setup(const GameUtilsAccount::CashAndCardsReward& reward, std::function<void()> onCloseCallback) {
    Setup(std::vector<GameUtilsAccount::CashAndCardsReward>{reward}, std::move(onCloseCallback));
}

void RewardScreenContainerUI::Prepare() {
    if (KorvaneCommon::UI::Frame* frame = GetFrameInstance())
        if (engine::Button* left = frame->LeftButton()) {
            const engine::Ref<RewardScreenContainerUI> self(this);
            left->onClick.AddListener([self] {
                if (RewardScreenContainerUI* s = self.get()) s->OnBackClick();
            });
        }
}

// An unset optional means nothing was handed over, and the overlay stays untouched. An empty
// vector still counts as handed over and is shown.
void RewardScreenContainerUI::OnActivated() {
    SwitchableScreen::OnActivated();
    if (_rewards)
        if (RewardsScreenUI* overlay = RewardsScreenUI::Instance()) {
            // Subscribed before Show, so a report raised during Show already reaches this screen.
            overlay->Subscribe(this);
            overlay->Show(*_rewards, "", true);
        }
    // Cleared even when there was no overlay: activating again without a new Setup shows nothing.
    _rewards.reset();
}

void RewardScreenContainerUI::OnRewardsScreenShow(bool show) {
    // Calls the base version on purpose. The override below could find the overlay still active
    // and ask it to close a second time.
    if (!show) SwitchableScreen::OnBackClick();
}

// With the overlay up, the first press only closes it, and its hide report then leaves the screen
// through OnRewardsScreenShow. Without a visible and enabled overlay the screen is left at once.
void RewardScreenContainerUI::OnBackClick() {
    RewardsScreenUI* overlay = RewardsScreenUI::Instance();
    if (overlay && overlay->gameObject()->activeInHierarchy() && overlay->enabled())
        overlay->Close();
    else
        SwitchableScreen::OnBackClick();
}

void RewardScreenContainerUI::OnDeactivated() {
    RewardsScreenUI* overlay = RewardsScreenUI::Instance();
    // Subscribed only when it had bundles to show.
    if (overlay && overlay->IsSubscribed(this)) overlay->Unsubscribe(this);
    if (!_onCloseCallback || (overlay && overlay->IgnoreRewardContanerScreenCallback)) return;
    // Moved out and cleared before it runs, so the callback can call Setup again without its new
    // action being wiped here. The explicit null is needed because a moved-from std::function has
    // no guaranteed state.
    auto callback = std::move(_onCloseCallback);
    _onCloseCallback = nullptr;
    // The lobby leaves this screen while it still finishes the switch: the
    // callback, which may open the next screen, runs once the switch is done.
    LobbyUI* lobby = LobbyUI::Instance();
    if (lobby && lobby->gameObject()->activeInHierarchy())
        lobby->StartCoroutine(RunNextFrame(std::move(callback)));
    else
        callback();
}

// Static, with the callback taken by value: the coroutine owns all it needs and does not touch the
// screen after the wait.
engine::Routine RewardScreenContainerUI::RunNextFrame(std::function<void()> callback) {
    co_await engine::WaitForNextFrame{};
    callback();
}

void PlainLobbyScreen::RegisterType() {
    SwitchableScreen::RegisterDerived<PlainLobbyScreen>("PlainLobbyScreen");
    engine::ComponentTypes::Register<PlainLobbyScreen>("PlainLobbyScreen").Field("screenType", &PlainLobbyScreen::screenType);
}

// ---- the rewarded-video screen ----

void AdsScreenUI::RegisterType() {
    SwitchableScreen::RegisterDerived<AdsScreenUI>("AdsScreenUI");
    engine::ComponentTypes::Register<AdsScreenUI>("AdsScreenUI")
        .Field("_initialHider", &AdsScreenUI::_initialHider)
        .Message("OnProceedClick", &AdsScreenUI::OnProceedClick);
}

void AdsScreenUI::Prepare() {
    SwitchableScreen::Prepare();
    KorvaneCommon::UI::Frame* frame = GetFrameInstance();
    engine::Button* right = frame ? frame->RightButton() : nullptr;
    if (!right) return;
    const engine::Ref<AdsScreenUI> self(this);
    right->onClick.AddListener([self] {
        if (AdsScreenUI* screen = self.get()) screen->OnProceedClick();
    });
}

void AdsScreenUI::OnActivated() {
    SwitchableScreen::OnActivated();
    if (AdsHelper* ads = AdsHelper::Instance()) ads->ShowVideo(KorvaneCommon::Ads::AdsType::REWARD, nullptr);
    if (RewardsScreenUI* rewards = RewardsScreenUI::Instance()) rewards->Subscribe(this);
}

void AdsScreenUI::OnDeactivated() {
    // The check covers an activation that found no overlay and so never subscribed.
    if (RewardsScreenUI* rewards = RewardsScreenUI::Instance(); rewards && rewards->IsSubscribed(this)) rewards->Unsubscribe(this);
}

// Both ways end in Hide: directly when no rewards are shown, or through the overlay's hide report
// after Close.
void AdsScreenUI::OnProceedClick() {
    RewardsScreenUI* rewards = RewardsScreenUI::Instance();
    if (rewards && rewards->IsShown())
        rewards->Close();
    else
        Hide();
}

void AdsScreenUI::Hide() {
    if (LobbyUI* lobby = LobbyUI::Instance()) lobby->OpenCreditsStore();
}

void AdsScreenUI::OnRewardsScreenShow(bool show) {
    if (!show) Hide();
}

// The switch goes through the waiting coroutine, so it starts only once the lobby rests on its
// default screen or on this one, and is dropped if that takes too long. The offers helper is told
// right away, without waiting for the switch. A false argument does nothing.
void AdsScreenUI::Show(bool showScreen) {
    if (!showScreen) return;
    if (LobbyUI* lobby = LobbyUI::Instance()) lobby->StartCoroutine(lobby->ActivateScreenCoroutine(engine::Ref<SwitchableScreen>(this)));
    if (FullScreenOffersHelper* offers = FullScreenOffersHelper::Instance()) offers->OnFullScreenOfferShown();
}

// ---- the sign-in advice ----

void SignInDialog::RegisterType() {
    engine::ComponentTypes::Register<SignInDialog>("SignInDialog")
        .Field("_closeButtons", &SignInDialog::_closeButtons)
        .Field("_showHide", &SignInDialog::_showHide)
        .Message("Hide", &SignInDialog::Hide);
}

void SignInDialog::Awake() {
    const engine::Ref<SignInDialog> self(this);
    for (const engine::Ref<engine::Button>& button : _closeButtons)
        if (engine::Button* b = button.get())
            b->onClick.AddListener([self] {
                if (SignInDialog* dialog = self.get()) dialog->Hide();
            });
}

void SignInDialog::Show() { UIUtils::SetActive(gameObject(), true); }

void SignInDialog::Hide() {
    if (KorvaneCommon::UI::ShowHideUI* showHide = _showHide.get())
        showHide->Toggle(false);
    else
        gameObject()->SetActive(false);
    // Raised right after the hide is asked for, so listeners must not take it as the end of a hide
    // animation.
    OnDialogHide.Raise(this);
}

// ---- the fade ----

void ShowHideBackgroundFade::RegisterType() {
    // Registered first because Base below refers to this type.
    KorvaneCommon::UI::ShowHideUI::RegisterType();
    engine::ComponentTypes::Register<ShowHideBackgroundFade>("ShowHideBackgroundFade")
        .Base<KorvaneCommon::UI::ShowHideUI>()
        .Field("_onFadeFinished", &ShowHideBackgroundFade::_onFadeFinished)
        .Message("OnHideAnimationEnds", &ShowHideBackgroundFade::OnHideAnimationEnds)
        .Message("OnShowAnimationEnds", &ShowHideBackgroundFade::OnShowAnimationEnds);
}

// The base finishes its own work before the event goes out. The event does not say whether a show
// or a hide ended; a listener has to know from its own state, as LobbyUI::OnFadeFinished does from
// _nextScreen.
void ShowHideBackgroundFade::OnShowAnimationEnds() {
    ShowHideUI::OnShowAnimationEnds();
    _onFadeFinished.Invoke();
}

void ShowHideBackgroundFade::OnHideAnimationEnds() {
    ShowHideUI::OnHideAnimationEnds();
    _onFadeFinished.Invoke();
}

void DailyRewardsListUI::RegisterType() { engine::ComponentTypes::Register<DailyRewardsListUI>("DailyRewardsListUI"); }

}  // namespace korv::client
