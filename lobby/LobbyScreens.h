#pragma once
// Lobby screens whose own subsystems come later, kept as recording screens:
// they are real lobby screens (switched, framed, typed) and keep what the
// lobby controller hands them, so its calls can be seen. And the lobby's own
// small screens and dialogs: the rewarded-video screen, the sign-in advice
// and the fade between screens.

#include <cstdint>
#include <optional>
#include <utility>
#include <string>
#include <vector>

#include "account/CashAndCardsReward.h"
#include "engine/Routine.h"
#include "engine/SceneEvent.h"
#include "lobby/SwitchableScreen.h"
#include "ui/IDialogWindow.h"
#include "ui/ShowHideUI.h"
#include "progression/RewardsScreenUI.h"

namespace korv::engine {
class Button;
}

namespace korv::client {

// The shop. Keeps the category it was asked to open on, the refreshes it was
// asked for, the offers it was told of and the markers of its buttons.
class NewShopScreen : public KorvaneCommon::UI::SwitchableScreen {
public:
    static void RegisterType();
    KorvaneCommon::SwitchableScreenTypes ScreenType() const override { return KorvaneCommon::SwitchableScreenTypes::SHOP; }

    // The shop's offers screen (its object's name closes a bought offer's rewards into the shop).
    korv::engine::Ref<KorvaneCommon::UI::SwitchableScreen> offersScreen;
    std::optional<std::string> destinatedCategory;
    int discountRefreshes = 0;
    std::vector<std::string> freeOffersReceived;
    std::vector<int32_t> suggestionsBought;
    std::vector<std::pair<std::string, bool>> buttonAlerts;
    void OnUpdateDiscountsResponse() { ++discountRefreshes; }
    void OnFreeOfferRecieved(const std::string& strId) { freeOffersReceived.push_back(strId); }
    void OnSuggestionBought(int32_t product) { suggestionsBought.push_back(product); }
    void SetShopButtonAlert(const std::string& type, bool on) { buttonAlerts.emplace_back(type, on); }
    // Whether a rewarded video can be watched now (told by the ads).
    void OnRewardedVideoAvailable(bool available) { rewardedVideoAvailability.push_back(available); }
    std::vector<bool> rewardedVideoAvailability;
    // No offer of the shop can be opened directly yet: each ask is kept and refused.
    bool TryOpenMateOfferVariant(int32_t mateId) {
        mateOffersAsked.push_back(mateId);
        return false;
    }
    bool TryOpenSuggestion(const std::string& strId, bool) {
        suggestionsAsked.push_back(strId);
        return false;
    }
    bool IsVexiteOfferAvailible() const { return false; }
    std::vector<int32_t> mateOffersAsked;
    std::vector<std::string> suggestionsAsked;
};

// The lobby screen that hosts the rewards overlay for rewards delivered to
// the lobby: activating it shows the waiting bundles, closing the overlay
// leaves it, and leaving it runs the close action once, unless the player
// went on to the lootbox screen.
class RewardScreenContainerUI : public KorvaneCommon::UI::SwitchableScreen,
                                public KorvaneCommon::UI::RewardsScreenUI::IListener {
public:
    static void RegisterType();
    KorvaneCommon::SwitchableScreenTypes ScreenType() const override {
        return KorvaneCommon::SwitchableScreenTypes::REWARDS;
    }
    // Keeps the bundles to show and the action of the close; the lobby then activates the screen.
    void Setup(std::vector<GameUtilsAccount::CashAndCardsReward> rewards, std::function<void()> onCloseCallback);
    void Setup(const GameUtilsAccount::CashAndCardsReward& reward, std::function<void()> onCloseCallback);
    // The bundles waiting for the activation (none once shown).
    const std::optional<std::vector<GameUtilsAccount::CashAndCardsReward>>& WaitingRewards() const { return _rewards; }
    bool HasCloseCallback() const { return static_cast<bool>(_onCloseCallback); }

    void OnActivated() override;
    void Prepare() override;
    void OnDeactivated() override;
    void OnBackClick() override;
    void OnRewardsScreenShow(bool show) override;

private:
    static korv::engine::Routine RunNextFrame(std::function<void()> callback);

    std::optional<std::vector<GameUtilsAccount::CashAndCardsReward>> _rewards;
    std::function<void()> _onCloseCallback;
};

// A lobby screen without behaviour of its own (the screens still to come, and test fixtures).
class PlainLobbyScreen : public KorvaneCommon::UI::SwitchableScreen {
public:
    static void RegisterType();
    KorvaneCommon::SwitchableScreenTypes ScreenType() const override { return screenType; }
    KorvaneCommon::SwitchableScreenTypes screenType = KorvaneCommon::SwitchableScreenTypes::NONE;
};

// The rewarded-video screen: while it is shown a video plays; closing it opens the shop's resources.
class AdsScreenUI : public KorvaneCommon::UI::SwitchableScreen, public KorvaneCommon::UI::RewardsScreenUI::IListener {
public:
    static void RegisterType();

    korv::engine::Ref<korv::engine::GameObject> _initialHider;
    korv::engine::GameObject* InitialHider() const { return _initialHider.get(); }

    void Prepare() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void OnBackClick() override { OnProceedClick(); }
    void OnProceedClick();
    void Hide();
    void OnRewardsScreenShow(bool show) override;
    void Show(bool showScreen);
};

// Advises signing in to the platform's game service.
class SignInDialog : public korv::engine::Behaviour, public KorvaneCommon::UI::IDialogWindow {
public:
    static void RegisterType();
    std::vector<korv::engine::Ref<korv::engine::Button>> _closeButtons;
    korv::engine::Ref<KorvaneCommon::UI::ShowHideUI> _showHide;

    void Awake() override;
    void Show();
    void Hide();
    korv::ListenerId AddOnDialogHide(HideHandler handler) override { return OnDialogHide.Add(std::move(handler)); }
    void RemoveOnDialogHide(korv::ListenerId id) override { OnDialogHide.Remove(id); }

private:
    KorvaneCommon::UI::DialogHideEvent OnDialogHide;
};

// The fade between lobby screens: each end of its show and hide raises the scene's event.
class ShowHideBackgroundFade : public KorvaneCommon::UI::ShowHideUI {
public:
    static void RegisterType();
    korv::engine::SceneEvent<> _onFadeFinished;
    void OnShowAnimationEnds() override;
    void OnHideAnimationEnds() override;
};

// An empty list component of the daily rewards.
class DailyRewardsListUI : public korv::engine::Behaviour {
public:
    static void RegisterType();
};

}  // namespace korv::client
