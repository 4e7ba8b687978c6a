#pragma once
// The lobby scene's controller. It holds every lobby screen and dialog, shows
// one screen at a time and switches behind a full-screen fade (the old
// screen's frame hides, the fade covers, the screens swap with their
// backgrounds, the new screen activates once its background has loaded and
// frames are fast again, the fade uncovers), remembers where each screen was
// opened from so closing goes back there, runs the lobby's start-up, holds
// the server's replies until the player rests on the main screen, and offers
// the entry points through which screens, dialogs and the server's links open
// features. It is the shell's lobby controller while it exists.

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "account/CashAndCardsReward.h"
#include "account/ContentBlocker.h"
#include "core/Dictionary.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "lobby/SwitchableScreenTypes.h"
#include "shell/AssetAsyncLoader.h"
#include "shell/HardwareButtonController.h"
#include "shell/LobbyUI.h"
#include "shell/SceneSingleton.h"
#include "ui/InfoEventLinks.h"
#include "ui/PopupMessager.h"

namespace korv::engine {
class GameObject;
class Text;
class Transform;
}  // namespace korv::engine

namespace KorvaneServer::GameData {
class Piggybank;
class SuggestionState;
}

namespace KorvaneServer::Operations {
class AbstractResponse;
class LobbySpecialMessagesResponse;
class ReceiveSuggestionResponse;
}

namespace KorvaneCommon::UI {
class CooldownUI;
class RateDialog;
class RateRewardDialog;
class EventMessageBox;
class GameButtonUI;
class MessageBox;
class NewEventMessageBox;
class PlayDialog;
class PopupMessageUI;
class AltRewardChoosePanelUI;
class ProgressDialogUI;
class RewardsScreenUI;
class SwitchableScreen;
class TournamentsListDialog;
class LootboxScreen;
class PiggybankLobbyButtonsPanel;
class DailyRewardDialogNew;
}  // namespace KorvaneCommon::UI

namespace korv::client {

class AdsScreenUI;
class HeroPathDialog;
class NewShopScreen;
class PiggybankDialog;
class SuggestionsManager;
class RewardScreenContainerUI;
class SignInDialog;

class LobbyUI : public SceneSingleton<LobbyUI>,
                public ILobbyUI,
                public AssetAsyncLoader::IListener,
                public KorvaneCommon::UI::ILobbyLinks,
                public IContentUnlockDialogs {
public:
    static constexpr const char* SINGLETON_NAME = "LobbyUI";
    static constexpr float INACTIVE_BOTTOM_BUTTONS_TRANSPARENCY = 0.35f;
    // The waiting routines' step and give-up time, in seconds.
    static constexpr float WAIT_STEP_SECONDS = 0.05f;
    static constexpr float WAIT_GIVE_UP_SECONDS = 300.0f;
    static constexpr int32_t PVP_MISSION_ID = 1069;
    // The delayed refreshes' margin and the suggestions' poll without offers, in seconds.
    static constexpr float REFRESH_MARGIN_SECONDS = 5.0f;
    static constexpr int32_t SUGGESTIONS_POLL_SECONDS = 180;

    using Screen = KorvaneCommon::UI::SwitchableScreen;
    using ResponsePtr = std::shared_ptr<KorvaneServer::Operations::AbstractResponse>;

    // A special message for one kind of screen.
    struct ScreenInfoMessage {
        int32_t Id = 0;
        // Seconds of server time; 0 when the server gave no end.
        int64_t EndTime = 0;
        std::string HeaderTextKey;
        std::string MessageTextKey;
        int32_t Argument = 0;
    };
    // One entry of the info list shown in the info-event dialog.
    struct InfoEventData {
        // The server event id as text, or "sale" / "antisale".
        std::string Key;
        std::string Caption;
        std::string Message;
        std::string ImageUrl;
        std::string LinkUrl;
        std::string LinkText;
        // End in seconds of server time; 0: no countdown.
        int64_t EndTime = 0;
        std::function<void()> EndTimeAction;
        bool DoLocalize = false;
        bool IsVexiteEvent = false;
        bool IsVeteranEvent = false;
    };
    // One option of an alternative reward.
    struct AltRewardOption {
        int32_t id = 0;
        int32_t rewardItemId = 0;
        int32_t challengeId = 0;
    };
    using SpecialMessagesMap = korv::Dictionary<KorvaneCommon::SwitchableScreenTypes, std::vector<ScreenInfoMessage>>;

    static void RegisterType();

    // ---- scene references ----
    korv::engine::Ref<KorvaneCommon::UI::MessageBox> _messageBox;
    korv::engine::Ref<KorvaneCommon::UI::RewardsScreenUI> _rewardsDialog;
    korv::engine::Ref<KorvaneCommon::UI::PopupMessageUI> _popupMessage;
    // The toasts' view and settings; the toasts are shown only when both are set.
    korv::engine::Ref<KorvaneCommon::NewUI::PopupMessagerView> _popupMessagerView;
    korv::engine::Ref<KorvaneCommon::NewUI::PopupMessagerConfig> _popupMessagerConfig;
    std::unique_ptr<KorvaneCommon::NewUI::PopupMessagerController> _popupMessagerController;
    korv::engine::Ref<KorvaneCommon::UI::ProgressDialogUI> _progressDialog;
    korv::engine::Ref<KorvaneCommon::UI::EventMessageBox> _eventInfoDialog;
    korv::engine::Ref<KorvaneCommon::UI::NewEventMessageBox> _newEventInfoDialog;
    korv::engine::Ref<korv::engine::GameObject> _loadingScreen;
    korv::engine::Ref<korv::engine::Text> _statusLabel;
    korv::engine::Ref<KorvaneCommon::UI::PlayDialog> _playDialog;
    korv::engine::Ref<KorvaneCommon::UI::PlayDialog> _survivalDialog;
    korv::engine::Ref<korv::engine::GameObject> finalTitlesDialog;
    korv::engine::Ref<Screen> _defaultScreen;
    korv::engine::Ref<korv::engine::GameObject> _defaultBackground;
    korv::engine::Ref<korv::engine::GameObject> _backgroundFade;
    korv::engine::Ref<korv::engine::GameObject> _currentBackground;
    korv::engine::Ref<Screen> _screenMateUpgrades;
    korv::engine::Ref<Screen> _screenCraft;
    korv::engine::Ref<Screen> _screenAshCaller;
    korv::engine::Ref<Screen> _screenDeckEditor;
    korv::engine::Ref<Screen> _screenMissionsMap;
    korv::engine::Ref<Screen> _screenWeapons;
    korv::engine::Ref<Screen> _heroDeckEditorScreen;
    korv::engine::Ref<Screen> _matesDeckEditorScreen;
    korv::engine::Ref<Screen> _screenPvpConfig;
    korv::engine::Ref<Screen> _mainLobbyScreen;
    korv::engine::Ref<NewShopScreen> _newShopScreen;
    korv::engine::Ref<Screen> _screenBoosters;
    korv::engine::Ref<RewardScreenContainerUI> _screenRewards;
    korv::engine::Ref<Screen> screenPvpSearch;
    korv::engine::Ref<Screen> _screenStarterPack;
    korv::engine::Ref<Screen> _screenSpecialOffer;
    korv::engine::Ref<AdsScreenUI> _screenAds;
    korv::engine::Ref<Screen> _giftBoxMinigame;
    korv::engine::Ref<Screen> _dailyRewardScreen;
    korv::engine::Ref<Screen> _skullsModeScreen;
    korv::engine::Ref<KorvaneCommon::UI::LootboxScreen> _lootboxScreen;
    korv::engine::Ref<Screen> _upgradeScreen;
    korv::engine::Ref<Screen> _squadUpgradeScreen;
    korv::engine::Ref<Screen> _heroUpgradeScreen;
    korv::engine::Ref<Screen> _battlePassScreen;
    korv::engine::Ref<Screen> _survivalScreen;
    korv::engine::Ref<Screen> _shardsScreen;
    korv::engine::Ref<korv::engine::GameObject> bundlesLoaderDialog;
    korv::engine::Ref<korv::engine::Transform> _switchableScreens;
    korv::engine::Ref<KorvaneCommon::UI::CooldownUI> _survivalCooldown;
    korv::engine::Ref<KorvaneCommon::UI::RateDialog> _rateDialog;
    korv::engine::Ref<KorvaneCommon::UI::RateRewardDialog> _rateRewardDialog;
    korv::engine::Ref<SignInDialog> _signInDialog;
    korv::engine::Ref<KorvaneCommon::UI::GameButtonUI> _collectionsLobbyButton;
    korv::engine::Ref<PiggybankDialog> _piggybankDialog;
    korv::engine::Ref<KorvaneCommon::UI::PiggybankLobbyButtonsPanel> _piggybankLobbyButtonsPanel;
    korv::engine::Ref<KorvaneCommon::UI::DailyRewardDialogNew> _dailyRewardDialogNew;
    korv::engine::Ref<SuggestionsManager> _suggestionsManager;
    korv::engine::Ref<KorvaneCommon::UI::AltRewardChoosePanelUI> _altRewardChoosePanel;
    korv::engine::Ref<HeroPathDialog> _heroPathDialog;
    korv::engine::Ref<KorvaneCommon::UI::TournamentsListDialog> _tournamentsListDialog;
    korv::engine::Ref<KorvaneCommon::UI::SubscriptionOffersDialog> _subscriptionOffersDialog;
    korv::engine::Ref<KorvaneCommon::UI::SubscriptionOfferLobbyButton> _subscriptionOfferLobbyButton;

    LobbyUI();
    ~LobbyUI() override;

    // ---- the shell's view of the controller ----
    void ShowLoadingScreen() override;
    void MakeLoadingScreenCurrent() override;
    void Enable() override;
    void SetStatusText(const std::string& text) override;
    void InitPvpRatingDialog(IPvpRatingDialogController* controller) override;
    void InitSubscriptionOffers(ISubscriptionOfferClientController* controller) override;
    std::string GetCurrentScreenName() override;
    std::string PvpSearchScreenName() override;
    KorvaneServer::GameType CurrentlyRequestedGameType() override { return _currentlyRequestedGameType; }
    void SetCurrentlyRequestedGameType(KorvaneServer::GameType type) override { _currentlyRequestedGameType = type; }
    bool IsDefaultScreen() override;

    // ---- properties ----
    Screen* LoadingScreen() const;
    Screen* DefaultScreen() const;
    Screen* CurrentScreen() const;
    Screen* NextScreen() const;
    Screen* PvpSearchScreen() const;
    const SpecialMessagesMap& SpecialMessages() const { return _specialMessages; }
    std::string ShopScreenName() const;
    bool WantsToShowInfo() const { return _wantsToShowInfo; }
    bool BlockScreenToggle() const { return _blockScreenToggle; }
    // The back map's entry for a screen (none when it has none).
    Screen* PreviousScreenOf(Screen* screen) const;

    // ---- switching and going back ----
    void Init(Screen* initialScreen);
    void ActivateScreen(Screen* screen);
    void ActivateScreen(Screen* screen, bool isActivatingPrevious);
    void CloseCurrentScreen();
    void GoToLobby();
    void OpenMissionsMapScreenNoReturn();
    korv::engine::Routine ActivateScreenCoroutine(korv::engine::Ref<Screen> screen);
    korv::engine::Routine CloseScreenCoroutine();
    void OnFadeFinished();
    void UpdateBackground();
    void ActivateCurrentBackground();
    void OnAssetLoad(korv::engine::GameObject* asset) override;
    void OnAssetUnload(korv::engine::GameObject* asset) override;
    void ActivateCurrentScreen();
    bool CanShowPopupMessage();

    // ---- entry points ----
    void OnSquadScreenClick();
    void OnDeckScreenClick();
    void OnUpgradeScreenClick();
    // The hero upgrade screen shows that armor, then opens.
    void OnHeroUpgradeScreenClick(int32_t armorIndex);
    // The mate upgrade screen shows the mate of that unit type (its index is one less), then opens.
    void OnMateUpgradeScreenClick(int32_t unitType);
    void OnCraftScreenClick();
    void OnAshcallerScreenClick();
    void ActivateMatesDeckEditorScreen();
    void ActivateArmorsDeckEditorScreen();
    void OnBoostersScreenClick();
    void OnGiftBoxScreenClick();
    void OpenBattlePassScreen();
    void ActivateShardsScreen();
    void ShowWeaponsScreen();
    void OpenLootboxScreen(int32_t lootboxCategoryId, bool isFromShop);
    // Sets the rewards screen up (always), then switches to it.
    void OpenRewardsScreen(std::vector<GameUtilsAccount::CashAndCardsReward> rewards, std::function<void()> onCloseCallback);
    void OpenRewardsScreen(const GameUtilsAccount::CashAndCardsReward& reward, std::function<void()> onCloseCallback);
    void ShowAdsScreen();
    void HideAdsScreenInitialHider();
    void StartDuel();
    void OnDailyRewardScreenClick();
    void OpenStore(const std::optional<std::string>& source, const std::optional<std::string>& categoryName);
    void OnShopScreenClick() { OnShopScreenClick(std::nullopt); }
    void OnShopScreenClick(const std::optional<std::string>& source) { OpenStore(source, std::nullopt); }
    void OpenCreditsStore() { OpenCreditsStore(std::nullopt); }
    void OpenCreditsStore(const std::optional<std::string>& source) { OpenStore(source, std::string("Resources")); }
    void OnVexitesShopScreenClick(const std::string& source) { OpenStore(source, std::string("Chapters")); }
    void OnMateShopScreenClick(const std::string& source) { OpenStore(source, std::string("Mates")); }
    // The shop's offer of that mate, else the mates' category from the mate choice.
    void OnMateShopScreenClick(int32_t mateId);
    // The shop's offer of the suggestion, else its special offers' category.
    void SpecialOfferScreenActivate(const KorvaneServer::GameData::SuggestionState* suggestionState, int64_t startTime);
    bool IsVexiteShopAvailible();
    void ToggleBoostersMarker(bool isActive);
    // The hero path dialog of the scene, set up and shown.
    void OpenHeroPath();
    float LastRecievedSuggestionsTime() const;

    // ---- play, survival and modes ----
    void OnPlayButtonClick();
    void OnClosePlayDialogClick();
    void OnMissionsScreenClick();
    void OnSurvivalButtonClick();
    void OnStubMissionClick(korv::engine::GameObject* levelButton);
    void OnSurvivalScreenClick() { OnStubMissionClick(nullptr); }
    void OnSurvivalCooldownClick(korv::engine::GameObject* button);
    void OnSurvivalCooldownCanceled();
    void OnMorvashButtonClick();
    void OnMultiplayerScreenClick();
    void OnCollectionsScreenClick();
    void CheckSkullsModeScreen();

    // ---- dialogs ----
    static void ShowPopup(const std::string& message, bool doLocalize);
    // A toast, when the lobby has its toasts.
    void ShowPopupMessage(KorvaneCommon::NewUI::PopupMessageType popupType, const std::vector<std::string>& args);
    void ShowAuthHelperDialog();
    void ShowRateApp() { _wantsToShowInfo = true; }
    void HideBundlesLoader();
    void ShowNotEnoughCardsDialog(int32_t armorType);
    // The same message; its left button opens the armours' deck editor on that deck.
    void ShowNotEnoughCardsDialog(int32_t armorType, int32_t deckId);
    // False, showing nothing, when an information dialog was already asked for in this visit.
    bool ShowContentUnlockedDialog(const std::string& title, const std::string& message, const std::string& imageUrl,
                                   const std::string& callbackFunctionName) override;

    // Queues the older event dialog with these texts.
    static void ShowEventInfoDialog(const std::string& caption, const std::string& message, const std::string& imageUrl,
                                    const std::string& linkUrl, const std::string& linkText, bool immediately,
                                    bool doLocalize);

    // ---- operations by name ----
    // Calls the parameterless operation of that name; any other name is logged and ignored.
    void InvokeOperation(const std::string& name) override;
    // Whether a parameterless operation has that name.
    static bool HasOperation(const std::string& name);

    // ---- replies (the server-facing half) ----
    void OnAbstractResponse(ResponsePtr reply);
    void OnReceiveRewardedVideoResponse(ResponsePtr reply);
    void OnReceivePendingRewardsResponse(ResponsePtr reply);
    void OnReceiveUserCooldownsResponse(ResponsePtr reply);
    void OnAlterRewardsChecked(ResponsePtr reply);
    void OnRecieveAltRewards(ResponsePtr reply);
    void OnUpdateDiscountsResponse(ResponsePtr reply);
    void OnReceiveSuggestionResponse(ResponsePtr reply);
    void OnReceiveInfoEventsResponse(ResponsePtr reply);
    void OnLateResponse(ResponsePtr reply);
    void OnLateReceiveSuggestionResponse(ResponsePtr reply);
    void TryShowOffers();
    // ---- alternative rewards ----
    // Offers the choice of the first challenge with two options; the next follows the player's choice.
    void ShowAltRewardsPanel();
    size_t PendingAltRewards() const { return _pendingAltRewards.Count(); }
    // ---- offers, the shop counter and the piggybank ----
    void OnFreeOfferBought(const std::string& offerStrId, const GameUtilsAccount::CashAndCardsReward& reward,
                           int32_t chapterToUnlock);
    void OnSpecialOfferBought(int32_t product, const GameUtilsAccount::CashAndCardsReward& reward,
                              int32_t chapterToUnlock, bool showRewardScreen, const std::string& offerName);
    void UpdateShopCounter(int32_t rewardForBuyId);
    void OnShopCounterUpdated(ResponsePtr reply);
    void ActivatePiggybankDialog(KorvaneServer::GameData::Piggybank* piggybank, bool delayed);
    korv::engine::Routine ActivatePiggybankDialogRoutine(KorvaneServer::GameData::Piggybank* piggybank, bool delayed);
    void OnLateRecieveScreenSpecialMessagesResponse(ResponsePtr reply);
    void OnLateUpdateDiscountsResponse(ResponsePtr reply);
    // The stored entry of that key, refreshed from data; else data appended in key order.
    InfoEventData& RefreshOrAddInfoEvent(const InfoEventData& data);
    void OnLateReceiveInfoEventsResponse(ResponsePtr reply);
    // Shows the entry in the news box with navigation by its place in the list.
    void ShowEventInfoDialog(const InfoEventData& data, bool immediately, bool hideSideButtons);
    void ShowNextInfoEvent();
    void ShowPrevInfoEvent();
    void ShowLastInfoEvent();
    void OnSaleEnds();
    void OnAntisaleEnds();
    const std::vector<InfoEventData>& LastInfoEvents() const { return _lastInfoEvents; }
    // The rate-us rule: whether to ask now, with the trigger and the product or mission behind it.
    bool CheckCanShowRateUsApp(std::string& trigger, int32_t& productId, int32_t& missionId);
    // Whether a count matches a prompt frequency (every f-th; below 1 only the first).
    static bool MatchesFrequency(int32_t count, int32_t frequency);
    // Serves the deferred replies of one frame (called every frame).
    void ServeDeferredReplies(float lastFrameSeconds);
    // ---- delayed refreshes ----
    // The discounts are asked again 5 s after the next day of the device's UTC clock.
    static float SecondsToDiscountsRefresh(int64_t utcNowTicks);
    // The suggestions are asked again 5 s after the earliest expiry or impression delay of the
    // reply's offers (a negative one is unset), or after 180 s when none has one.
    static float SecondsToSuggestionsRefresh(const KorvaneServer::Operations::ReceiveSuggestionResponse& reply);
    // After the wait: asks again when pop-ups may show, else waits for the main screen.
    korv::engine::Routine DelayedUpdateDiscounts(float seconds);
    korv::engine::Routine DelayedUpdateSuggestions(float seconds);
    bool WantsToUpdateDiscounts() const { return _wantsToUpdateDiscounts; }
    bool WantsToUpdateSuggestions() const { return _wantsToUpdateSuggestions; }
    size_t QueuedReplies() const { return _responsesQueue.size(); }

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

private:
    using Operation = void (LobbyUI::*)();
    static const korv::Dictionary<std::string, Operation>& Operations();

    void StartUp();
    // The entry points' switch: nothing while the toggle is blocked.
    void SwitchUnlessBlocked(Screen* target);
    void RerunEnableHook(Screen* screen);
    void ScheduleActivateCurrentScreen();
    void HidePlayDialog();
    void HideSurvivalDialog();
    bool TryToStartMission(int32_t missionId);
    void AfterScreenActivated();

    korv::engine::Ref<Screen> _currentScreen;
    korv::engine::Ref<Screen> _nextScreen;
    korv::Dictionary<const Screen*, korv::engine::Ref<Screen>> _previousScreens;
    bool _blockScreenToggle = false;
    int32_t _asyncAssetsToLoad = 0;
    bool _wantsToShowInfo = false;
    bool _wantsToUpdateDiscounts = false;
    bool _wantsToUpdateSuggestions = false;
    bool _isBuyForRealCompleted = false;
    bool _startedUp = false;
    KorvaneServer::GameType _currentlyRequestedGameType = KorvaneServer::GameType::UNDEFINED;
    korv::engine::Ref<korv::engine::GameObject> _shownBackground;

    std::deque<ResponsePtr> _responsesQueue;
    SpecialMessagesMap _specialMessages;
    std::vector<InfoEventData> _lastInfoEvents;
    int32_t _currentInfoEventIndex = -1;
    korv::Dictionary<int32_t, std::vector<AltRewardOption>> _pendingAltRewards;
    // Queues the hero path's news when its first tournament is new to the player.
    void AnnounceTournament();
    void AnnounceHeroPath();
    // The hero path's lobby button from the account's first personal tournament while it is on show, else from a fresh answer.
    void StartHeroPath();
    void RemoveShopAndVeteranEntries();
    void ShowInfoEventAt(size_t index);
    void QueueEventInfoDialog(const InfoEventData& entry);
    void RemoveInfoEvent(const std::string& key);
    InfoEventData SaleEntry(const std::string& key, int32_t endDay, const std::optional<std::string>& title,
                            const std::optional<std::string>& content, const std::optional<std::string>& image,
                            void (LobbyUI::*onEnd)());

    // The back-key router asks the lobby for its current screen's name.
    class BackKeyScreens : public IBackKeyScreens {
    public:
        explicit BackKeyScreens(LobbyUI& lobby) : lobby_(lobby) {}
        bool IsInterstitialShown() override { return false; }
        void OpenBattleMenu() override {}
        std::optional<std::string> LobbyScreenName() override { return lobby_.GetCurrentScreenName(); }

    private:
        LobbyUI& lobby_;
    };
    BackKeyScreens _backKeyScreens{*this};
    IBackKeyScreens* _previousBackKeyScreens = nullptr;

    bool _installed = false;
    ILobbyUI* _previousLobbyUI = nullptr;
    KorvaneCommon::UI::ILobbyLinks* _previousLinks = nullptr;
    IContentUnlockDialogs* _previousUnlockDialogs = nullptr;
};

// The per-screen lists of a special-messages reply: screen 0 skipped, the first message of an argument kept,
// a message whose end does not parse skipped with a warning.
LobbyUI::SpecialMessagesMap BuildSpecialMessages(
    const KorvaneServer::Operations::LobbySpecialMessagesResponse& reply);

// Parses a special message's end ("yyyy-MM-dd HH:mm:ss", a "T" read as a blank)
// into seconds of server time; 0 for an empty text, none for one that does not parse.
std::optional<int64_t> ParseSpecialMessageEndTime(const std::string& text);

}  // namespace korv::client
