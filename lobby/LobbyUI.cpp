/*
 * Starts the lobby scene once, switches its screens behind a fade, and serves as the program's
 * current lobby while it lives. A switch goes from ActivateScreen through the covering fade to
 * OnFadeFinished, then through background loading to ActivateCurrentScreen, which lifts the fade
 * and leads to OnFadeFinished again. _nextScreen is set only until the swap, and so tells the two
 * fade ends apart. _previousScreens remembers where a screen was opened from, for the way back.
 * _blockScreenToggle closes the guarded entry points while a requested close waits for a running
 * switch.
 */
#include "engine/ui/Selectable.h"
#include "lobby/Frame.h"
#include "lobby/LobbyUI.h"

#include <utility>

#include "account/AccountData.h"
#include "account/ContentBlocker.h"
#include "account/SessionAccount.h"
#include "core/Log.h"
#include "core/Preferences.h"
#include "data/tables/GameParameters.h"
#include "engine/ComponentType.h"
#include "engine/FieldCodecList.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "hud/PopupMessageUI.h"
#include "lobby/LobbyScreens.h"
#include "shop/LootboxScreen.h"
#include "lobby/RecordedScreens.h"
#include "lobby/MainLobbyScreen.h"
#include "lobby/SwitchableScreen.h"
#include "protocol/session/ClientServices.h"
#include "protocol/session/ServerRequest.h"
#include "services/ads/AdsHelper.h"
#include "services/analytics/AnalyticsHelper.h"
#include "shell/CooldownManager.h"
#include "shell/HardwareButtonController.h"
#include "shell/UtilitesScene.h"
#include "shop/SubscriptionOfferViews.h"
#include "ui/CooldownUI.h"
#include "ui/DialogsManager.h"
#include "ui/GameButtonUI.h"
#include "ui/MessageBox.h"
#include "ui/ProgressDialogUI.h"
#include "ui/SmallDialogs.h"
#include "ui/UIUtils.h"
#include "ui/settings/RateDialog.h"
#include "progression/HeroPathDialog.h"
#include "progression/PiggybankDialog.h"
#include "progression/PiggybankLobbyButton.h"
#include "progression/PiggybankManager.h"
#include "progression/RewardPreviewPanels.h"
#include "progression/RewardsScreenUI.h"
#include "progression/TournamentsListDialog.h"

namespace korv::client {

namespace engine = korv::engine;
using KorvaneCommon::UI::SwitchableScreen;
using KorvaneServer::ServerRequest;

namespace {

// False without a session account, which makes StartUp choose the missions map as the first
// screen.
bool CompletedEither(int32_t first, int32_t second) {
    const KorvaneServer::GameData::AccountData* account = SessionAccount::Get();
    return account && (account->IsChallengeCompleted(first) || account->IsChallengeCompleted(second));
}

// Looks at the whole parent chain: a component whose parent is hidden is not shown, even if its
// own object is on.
bool IsShown(const engine::Component* component) {
    return component && component->gameObject()->activeInHierarchy();
}

}  // namespace

LobbyUI::LobbyUI() = default;

LobbyUI::~LobbyUI() {
    // Restores the links only if OnDestroy has not done so already: it clears _installed, so the
    // restoring happens once.
    if (_installed) {
        ::LobbyUI::SetCurrent(_previousLobbyUI);
        KorvaneCommon::UI::LobbyLinks::SetCurrent(_previousLinks);
        ContentBlocker::SetUnlockDialogs(_previousUnlockDialogs);
        HardwareButtonController::SetScreens(_previousBackKeyScreens);
    }
}

// ---- the shell's view ----

void LobbyUI::ShowLoadingScreen() { UIUtils::SetActive(_loadingScreen.get(), true); }

// Looked up anew on each call. Null when the scene has no loading object or the object carries no
// SwitchableScreen.
SwitchableScreen* LobbyUI::LoadingScreen() const {
    engine::GameObject* loading = _loadingScreen.get();
    return loading ? loading->GetComponent<SwitchableScreen>() : nullptr;
}

// Makes the loading screen current without any fade or hook, so that the first real switch has a
// screen to leave.
void LobbyUI::MakeLoadingScreenCurrent() { Init(LoadingScreen()); }

void LobbyUI::Enable() { SetEnabled(true); }

void LobbyUI::SetStatusText(const std::string& text) {
    if (engine::Text* label = _statusLabel.get()) label->SetText(text);
}

// The rating view and its configuration are not in the lobby scene yet: nothing to hand over.
void LobbyUI::InitPvpRatingDialog(IPvpRatingDialogController*) {}

// The controller takes the dialog and its lobby button when the scene has both.
void LobbyUI::InitSubscriptionOffers(ISubscriptionOfferClientController* controller) {
    if (controller && _subscriptionOffersDialog && _subscriptionOfferLobbyButton)
        controller->InitSubscriptionOffers(_subscriptionOfferLobbyButton.get(), _subscriptionOffersDialog.get());
}

// During the covering half of a switch this still names the old screen, because _currentScreen
// changes only in OnFadeFinished.
std::string LobbyUI::GetCurrentScreenName() {
    const SwitchableScreen* screen = _currentScreen.get();
    return screen ? screen->gameObject()->name() : std::string();
}

std::string LobbyUI::PvpSearchScreenName() {
    const SwitchableScreen* screen = screenPvpSearch.get();
    return screen ? screen->gameObject()->name() : std::string();
}

// The _nextScreen test matters while leaving: the default screen is still current then, but no
// longer at rest.
bool LobbyUI::IsDefaultScreen() { return _currentScreen.get() && _currentScreen == _defaultScreen && !_nextScreen; }

std::string LobbyUI::ShopScreenName() const {
    const NewShopScreen* shop = _newShopScreen.get();
    return shop ? shop->gameObject()->name() : std::string();
}

SwitchableScreen* LobbyUI::DefaultScreen() const { return _defaultScreen.get(); }
SwitchableScreen* LobbyUI::CurrentScreen() const { return _currentScreen.get(); }
SwitchableScreen* LobbyUI::NextScreen() const { return _nextScreen.get(); }
SwitchableScreen* LobbyUI::PvpSearchScreen() const { return screenPvpSearch.get(); }

// Null when the screen has no recorded origin, and also when it was opened from no screen or its
// origin no longer exists.
SwitchableScreen* LobbyUI::PreviousScreenOf(SwitchableScreen* screen) const {
    const engine::Ref<SwitchableScreen>* entry = _previousScreens.Find(screen);
    return entry ? entry->get() : nullptr;
}

// ---- life cycle ----

void LobbyUI::Awake() {
    // Each setter returns what was installed before, and that is kept for the restore. If lobby B
    // wakes while A is installed, the end of B puts A back.
    _previousLobbyUI = ::LobbyUI::SetCurrent(this);
    _previousLinks = KorvaneCommon::UI::LobbyLinks::SetCurrent(this);
    _previousUnlockDialogs = ContentBlocker::SetUnlockDialogs(this);
    _previousBackKeyScreens = HardwareButtonController::SetScreens(&_backKeyScreens);
    _installed = true;
}

void LobbyUI::OnEnable() {
    // Only the first enabling starts the lobby up. Hiding and showing its object later must not
    // clear the queue or switch screens again.
    if (_startedUp) return;
    _startedUp = true;
    StartUp();
}

void LobbyUI::OnDestroy() {
    SceneSingleton<LobbyUI>::OnDestroy();
    // The class-wide dialog is cleared only while it is still this scene's own, so one that
    // another scene has set meanwhile stays.
    if (_heroPathDialog && HeroPathDialog::IsExists() && HeroPathDialog::Instance() == _heroPathDialog.get())
        HeroPathDialog::SetInstance(nullptr);
    if (_tournamentsListDialog && KorvaneCommon::UI::TournamentsListDialog::IsExists() &&
        KorvaneCommon::UI::TournamentsListDialog::Instance() == _tournamentsListDialog.get())
        KorvaneCommon::UI::TournamentsListDialog::SetInstance(nullptr);
    if (!_installed) return;
    _installed = false;
    // Put back only if this lobby is still the current one; otherwise the older value would push
    // out whoever took over since.
    if (&::LobbyUI::Current() == this) ::LobbyUI::SetCurrent(_previousLobbyUI);
    if (KorvaneCommon::UI::LobbyLinks::Current() == this) KorvaneCommon::UI::LobbyLinks::SetCurrent(_previousLinks);
    if (ContentBlocker::UnlockDialogs() == this) ContentBlocker::SetUnlockDialogs(_previousUnlockDialogs);
    HardwareButtonController::SetScreens(_previousBackKeyScreens);
}

// Unscaled time keeps the deferred replies moving even when the game's time scale is zero.
void LobbyUI::Update() { ServeDeferredReplies(engine::Time::unscaledDeltaTime()); }

void LobbyUI::StartUp() {
    // 1. Game type and reply queue.
    _currentlyRequestedGameType = KorvaneServer::GameType::UNDEFINED;
    _responsesQueue.clear();
    // 2. No mission saved, no PvP.
    if (KorvaneServer::GameData::AccountData* account = SessionAccount::Get()) account->savedMissionId = 0;
    ServerRequest::SetPVP(false, KorvaneServer::GameType::UNDEFINED);
    // 3. The scene's dialogs become the class-wide ones.
    KorvaneCommon::UI::MessageBox::SetInstance(_messageBox.get());
    KorvaneCommon::UI::RewardsScreenUI::SetInstance(_rewardsDialog.get());
    KorvaneCommon::UI::ProgressDialogUI::SetInstance(_progressDialog.get());
    if (CooldownManager* cooldowns = CooldownManager::Instance()) cooldowns->SetSurvivalCooldownListener(_survivalCooldown.get());
    HeroPathDialog::SetInstance(_heroPathDialog.get());
    // The tournament list waits hidden, where the scene search does not look.
    if (_tournamentsListDialog) KorvaneCommon::UI::TournamentsListDialog::SetInstance(_tournamentsListDialog.get());
    // 4. Every screen is prepared before the first switch.
    _previousScreens.Clear();
    // The loop runs over a copy of the child list, since CheckPrepared runs screen code that may
    // add or remove children. Children without a SwitchableScreen are skipped.
    if (engine::Transform* screens = _switchableScreens.get())
        for (engine::Transform* child : std::vector<engine::Transform*>(screens->children()))
            if (SwitchableScreen* screen = child->gameObject()->GetComponent<SwitchableScreen>()) screen->CheckPrepared();
    // 5. The first screen.
    SwitchableScreen* first = CompletedEither(GameParameters::missionLockChallenge,
                                              GameParameters::deckLimitRewardSecondChallenge)
                                  ? _defaultScreen.get()
                                  : _screenMissionsMap.get();
    // 6. Once frames are fast.
    const engine::Ref<SwitchableScreen> firstRef(first);
    const engine::Ref<LobbyUI> self(this);
    // The callback may come much later, so it holds Refs and gives up if the lobby has gone by
    // then.
    UtilitesScene::RunWhenNoGlitches(gameObject(), [self, firstRef] {
        LobbyUI* lobby = self.get();
        if (!lobby) return;
        // Passing true records no origin, so closing the first screen does not lead back to the
        // loading screen. If firstRef is empty by now, ActivateScreen takes the default screen.
        lobby->ActivateScreen(firstRef.get(), true);
        korv::Preferences& preferences = korv::Preferences::Current();
        if (preferences.GetInt("show_end_titles", 0) == 1) {
            // Reset and saved before the titles open, so they show once for each time the flag is
            // set. The skulls mode check is left out on such a start.
            preferences.SetInt("show_end_titles", 0);
            preferences.Save();
            UIUtils::SetActive(lobby->finalTitlesDialog.get(), true);
        } else {
            lobby->CheckSkullsModeScreen();
        }
    });
    // 7. The first request of the start-up chain.
    ServerRequest::RequestRewardedVideo([self](ResponsePtr reply) {
        if (LobbyUI* lobby = self.get()) lobby->OnReceiveRewardedVideoResponse(std::move(reply));
    });
    // 8. The back key starts clean.
    if (HardwareButtonController* router = HardwareButtonController::Instance()) router->Reset();
    // 9. The ads open the shop after a rewarded video.
    // (the ads hold it weakly: it goes with the scene)
    if (AdsHelper* ads = AdsHelper::Instance()) ads->SetShopListener(_newShopScreen.get());
    // 10. Dialogs of newly opened features.
    ContentBlocker::UpdateContentAccess();
    // 11. The hero path.
    StartHeroPath();
    // 12. Sign-in advice.
    korv::Preferences& preferences = korv::Preferences::Current();
    const KorvaneServer::GameData::AccountData* account = SessionAccount::Get();
    if (!KorvaneServer::ClientServices::GameServices().IsSignedIn() && preferences.GetInt("gps_advice_shown", 0) == 0 &&
        account && account->IsChallengeCompleted(GameParameters::rateUsReqChallengeId)) {
        // Stored before the dialog opens, so the advice comes once, whatever the player answers.
        // Until the required challenge is completed the flag stays 0 and each start-up tests
        // again.
        preferences.SetInt("gps_advice_shown", 1);
        preferences.Save();
        ShowAuthHelperDialog();
    }
    // 13. The rate reward not yet seen.
    if (account && account->appRate != 0 && preferences.GetInt("IsRateRewardNotViewed", 0) == 1)
        if (KorvaneCommon::UI::RateRewardDialog* dialog = _rateRewardDialog.get()) dialog->Show();
    // 14. The piggybanks, when the system is on.
    if (GameParameters::piggybanksSystemIsActivated != 0)
        KorvaneCommon::PiggybankManager::Init(_piggybankLobbyButtonsPanel.get());
    // 15. The collections button stays dimmed.
    if (KorvaneCommon::UI::GameButtonUI* collections = _collectionsLobbyButton.get())
        if (engine::CanvasGroup* group = collections->CanvasGroup()) group->alpha = INACTIVE_BOTTOM_BUTTONS_TRANSPARENCY;
    // 16. The toasts.
    if (_popupMessagerView.get() && _popupMessagerConfig.get())
        _popupMessagerController =
            std::make_unique<KorvaneCommon::NewUI::PopupMessagerController>(_popupMessagerView.get(), _popupMessagerConfig.get());
}

void LobbyUI::ShowPopupMessage(KorvaneCommon::NewUI::PopupMessageType popupType, const std::vector<std::string>& args) {
    // The controller exists only after StartUp found both the view and its configuration. Until
    // then messages are dropped, not queued.
    if (_popupMessagerController) _popupMessagerController->ShowPopupMessage(popupType, args);
}

void LobbyUI::Init(SwitchableScreen* initialScreen) { _currentScreen = initialScreen; }

// ---- switching ----

void LobbyUI::RerunEnableHook(SwitchableScreen* screen) {
    // Calls the hook directly on a screen that was not disabled first, so a screen's OnEnable must
    // bear being run repeatedly.
    if (screen) screen->OnEnable();
}

// The guarded form: while a close is waiting the request is dropped, not kept for later. The
// two-argument form below does not look at the block.
void LobbyUI::ActivateScreen(SwitchableScreen* screen) {
    if (_blockScreenToggle) return;
    ActivateScreen(screen, false);
}

// Only begins a switch; the swap itself follows in OnFadeFinished. isActivatingPrevious marks a
// way back, which must not record an origin. If going from the deck back to the map recorded one,
// the deck would become the map's origin, and closing the map would open the deck again.
void LobbyUI::ActivateScreen(SwitchableScreen* screen, bool isActivatingPrevious) {
    // Null means the default screen, which CloseCurrentScreen relies on when no origin is known.
    if (!screen) screen = _defaultScreen.get();
    SwitchableScreen* current = _currentScreen.get();
    // The current screen is asked for permission only when the target differs from it. A refusal,
    // or a request for the screen already current, starts no fade and only refreshes the current
    // screen.
    if (screen == current || (current && !current->PreActivateScreen())) {
        RerunEnableHook(current);
        return;
    }
    // A second call before the swap replaces the target: with A current and B pending, a request
    // for C ends on C, and C's recorded origin is A.
    _nextScreen = screen;
    // One entry per target: opening the same screen from elsewhere overwrites its earlier origin.
    if (!isActivatingPrevious && screen) _previousScreens.Set(screen, engine::Ref<SwitchableScreen>(current));
    if (current) current->BeginDeactivation();
    UIUtils::SetActive(_backgroundFade.get(), true);
    if (current) current->OnFadeOutStarted();
    AnalyticsHelper* analytics = AnalyticsHelper::Instance();
    if (screen && analytics) analytics->OnOpenLobbyScreen(screen->gameObject()->name());
}

// Runs at both ends of the fade. With a next screen pending the fade now covers everything and the
// swap is made; without one the fade has lifted, and the current screen is told so.
void LobbyUI::OnFadeFinished() {
    if (SwitchableScreen* next = _nextScreen.get()) {
        // The old screen is taken down while the fade still hides it, before the new background
        // and screen come up.
        if (SwitchableScreen* current = _currentScreen.get()) current->Deactivate();
        UpdateBackground();
        _currentScreen = next;
        // From here the switch counts as done for CloseScreenCoroutine and IsDefaultScreen,
        // although the new screen still has to be activated.
        _nextScreen = nullptr;
        ActivateCurrentBackground();
        next->BeginActivation();
        // With nothing to load no report would come, so the activation is scheduled here.
        // Otherwise OnAssetLoad schedules it when the count reaches zero.
        if (_asyncAssetsToLoad == 0) ScheduleActivateCurrentScreen();
        return;
    }
    if (SwitchableScreen* current = _currentScreen.get()) current->OnFadeInFinished();
}

// Delays the activation until frames run smoothly, with the fade still covering the scene. The
// lobby is checked again since it may be gone by then.
void LobbyUI::ScheduleActivateCurrentScreen() {
    const engine::Ref<LobbyUI> self(this);
    UtilitesScene::RunWhenNoGlitches(gameObject(), [self] {
        if (LobbyUI* lobby = self.get()) lobby->ActivateCurrentScreen();
    });
}

// Picks the background of the incoming screen, or the default one if the screen names none, and
// clears away the shown one if it differs. Two screens that share a background keep it active with
// its assets loaded.
void LobbyUI::UpdateBackground() {
    SwitchableScreen* source = _nextScreen ? _nextScreen.get() : _currentScreen.get();
    engine::GameObject* wanted = source ? source->GetScreenBackground() : nullptr;
    if (!wanted) wanted = _defaultBackground.get();
    engine::GameObject* before = _shownBackground.get();
    _currentBackground = wanted;
    if (before && before != wanted) {
        // Assets are released before the object is switched off, and loaders on inactive children
        // are included.
        for (AssetAsyncLoader* loader : before->GetComponentsInChildren<AssetAsyncLoader>(true)) loader->Unload();
        before->SetActive(false);
    }
}

void LobbyUI::ActivateCurrentBackground() {
    engine::GameObject* background = _currentBackground.get();
    if (!background) return;
    // Has to be read before _shownBackground is overwritten below, or it would be true every time.
    const bool sameAsShown = _shownBackground.get() == background;
    background->SetActive(true);
    _shownBackground = background;
    // Reset before the early return as well, so a kept background leaves zero and OnFadeFinished
    // schedules the activation itself.
    _asyncAssetsToLoad = 0;
    // A background kept from the screen before keeps its loaded assets.
    if (sameAsShown) return;
    SwitchableScreen* defaultScreen = _defaultScreen.get();
    for (AssetAsyncLoader* loader : background->GetComponentsInChildren<AssetAsyncLoader>(true)) {
        // The default screen also hears about the assets of its own background, provided it
        // implements the listener interface.
        if (defaultScreen && defaultScreen->GetScreenBackground() == background)
            if (auto* listener = dynamic_cast<AssetAsyncLoader::IListener*>(defaultScreen)) loader->AddListener(listener);
        loader->AddListener(this);
        // A loader that already holds its object has nothing more to tell: it is not waited for.
        if (loader->asset()) continue;
        // Counted before Load is called, so a loader that reports at once finds itself in the
        // count.
        ++_asyncAssetsToLoad;
        loader->Load();
    }
}

void LobbyUI::OnAssetLoad(engine::GameObject*) {
    // Reports nobody waits for are ignored, which keeps the count from going below zero. With two
    // assets awaited, the first report takes it from 2 to 1 and the second to 0, and only that one
    // schedules the activation.
    if (_asyncAssetsToLoad <= 0) return;
    if (--_asyncAssetsToLoad == 0) ScheduleActivateCurrentScreen();
}

// Nothing to do: the count concerns loading only and starts anew with each background.
void LobbyUI::OnAssetUnload(engine::GameObject*) {}

// The screen is activated before the fade is told to lift, so the player does not see it unready.
// The follow-up work runs only where popups are allowed.
void LobbyUI::ActivateCurrentScreen() {
    if (SwitchableScreen* current = _currentScreen.get()) current->Activate();
    UIUtils::SetActive(_backgroundFade.get(), false);
    if (CanShowPopupMessage()) AfterScreenActivated();
}

// Two places qualify: the default screen at rest, with neither the play dialog nor the final
// titles over it, or the loading screen. The main lobby screen's own condition must hold in both
// cases.
bool LobbyUI::CanShowPopupMessage() {
    if (!MainLobbyScreen::CanShowSpecialButtons()) return false;
    if (_currentScreen.get() && _currentScreen == _defaultScreen && !_nextScreen && !IsShown(_playDialog.get()) &&
        !(finalTitlesDialog.get() && finalTitlesDialog->activeInHierarchy()))
        return true;
    const SwitchableScreen* loading = LoadingScreen();
    return loading && _currentScreen.get() == loading;
}

// Goes back to where the current screen was opened from, with exceptions. The ads, special offer
// and rewards screens are not returned to, so a shop opened from the rewards closes to the default
// screen. Several others, such as the deck editor and the upgrade screen, close to the default
// screen whatever their origin.
void LobbyUI::CloseCurrentScreen() {
    SwitchableScreen* current = _currentScreen.get();
    SwitchableScreen* origin = PreviousScreenOf(current);
    const auto is = [](const SwitchableScreen* screen, const engine::Ref<SwitchableScreen>& field) {
        return screen && field.get() == screen;
    };
    if ((origin && (origin == static_cast<SwitchableScreen*>(_screenAds.get()) || is(origin, _screenSpecialOffer) ||
                    origin == static_cast<SwitchableScreen*>(_screenRewards.get()))) ||
        is(current, _screenAshCaller) || is(current, _screenMateUpgrades) || is(current, _screenDeckEditor) ||
        (current && current == static_cast<SwitchableScreen*>(_screenRewards.get())) || is(current, _skullsModeScreen) ||
        is(current, _upgradeScreen))
        origin = _defaultScreen.get();
    // Overrides the origin found above: closing the special offer leads on to the store, wherever
    // it was opened from.
    if (is(current, _screenSpecialOffer)) {
        OpenStore(std::nullopt, std::nullopt);
        return;
    }
    // Sent as a way back, so the screen being closed does not become the origin of the one it
    // returns to.
    ActivateScreen(origin, true);
}

void LobbyUI::GoToLobby() { SwitchUnlessBlocked(_mainLobbyScreen.get()); }

// Passing true records no origin for the map. An entry from an earlier opening is left as it is,
// and the block is not consulted.
void LobbyUI::OpenMissionsMapScreenNoReturn() { ActivateScreen(_screenMissionsMap.get(), true); }

// Waits until the lobby rests on its default screen or on the wanted one, then switches. The
// screen is taken by value because the coroutine goes on after the caller has returned.
engine::Routine LobbyUI::ActivateScreenCoroutine(engine::Ref<SwitchableScreen> screen) {
    float waited = 0;
    // Compares object names, so two screens with the same name count as one. If the wanted screen
    // is already current the wait ends too, and ActivateScreen then only reruns its enable hook.
    const auto restsWhereWanted = [this, &screen] {
        const std::string current = GetCurrentScreenName();
        const SwitchableScreen* defaultScreen = _defaultScreen.get();
        const SwitchableScreen* target = screen.get();
        return (defaultScreen && current == defaultScreen->gameObject()->name()) ||
               (target && current == target->gameObject()->name());
    };
    while (!restsWhereWanted()) {
        co_await engine::WaitForSeconds{WAIT_STEP_SECONDS};
        waited += WAIT_STEP_SECONDS;
        // Gives up without switching or telling the caller. The time is the sum of the requested
        // steps, so the real wait can be longer.
        if (waited > WAIT_GIVE_UP_SECONDS) co_return;
    }
    // Tested after the wait, so a close that began in the meantime wins over this request.
    if (!_blockScreenToggle) ActivateScreen(screen.get(), false);
}

// Closes the current screen once a running switch has made its swap. The block stays up during the
// wait, so guarded calls cannot replace the pending target.
engine::Routine LobbyUI::CloseScreenCoroutine() {
    _blockScreenToggle = true;
    float waited = 0;
    // Ends when OnFadeFinished clears _nextScreen. With no switch pending the loop is skipped and
    // the close follows without a wait.
    while (_nextScreen) {
        co_await engine::WaitForSeconds{WAIT_STEP_SECONDS};
        waited += WAIT_STEP_SECONDS;
        if (waited > WAIT_GIVE_UP_SECONDS) {
            // Given up: the entry points must not stay dead.
            _blockScreenToggle = false;
            co_return;
        }
    }
    // Lowered before closing, so that a guarded entry point reached from the close is not refused.
    _blockScreenToggle = false;
    CloseCurrentScreen();
}

// For the lobby's own openings: a blocked call is dropped, and a null target leads to the default
// screen.
void LobbyUI::SwitchUnlessBlocked(SwitchableScreen* target) {
    if (_blockScreenToggle) return;
    ActivateScreen(target, false);
}

void LobbyUI::RegisterType() {
    // The quoted names are what the registry knows, apart from the C++ member names. When a member
    // is renamed its string has to stay, or data that uses the old name no longer matches.
    engine::ComponentTypes::Register<LobbyUI>("LobbyUI")
        .Field("_messageBox", &LobbyUI::_messageBox)
        .Field("_rewardsDialog", &LobbyUI::_rewardsDialog)
        .Field("_popupMessage", &LobbyUI::_popupMessage)
        .Field("_popupMessagerView", &LobbyUI::_popupMessagerView)
        .Field("_popupMessagerConfig", &LobbyUI::_popupMessagerConfig)
        .Field("_progressDialog", &LobbyUI::_progressDialog)
        .Field("_eventInfoDialog", &LobbyUI::_eventInfoDialog)
        .Field("_newEventInfoDialog", &LobbyUI::_newEventInfoDialog)
        .Field("_loadingScreen", &LobbyUI::_loadingScreen)
        .Field("_statusLabel", &LobbyUI::_statusLabel)
        .Field("_playDialog", &LobbyUI::_playDialog)
        .Field("_survivalDialog", &LobbyUI::_survivalDialog)
        .Field("finalTitlesDialog", &LobbyUI::finalTitlesDialog)
        .Field("_defaultScreen", &LobbyUI::_defaultScreen)
        .Field("_defaultBackground", &LobbyUI::_defaultBackground)
        .Field("_backgroundFade", &LobbyUI::_backgroundFade)
        .Field("_currentBackground", &LobbyUI::_currentBackground)
        .Field("_screenMateUpgrades", &LobbyUI::_screenMateUpgrades)
        .Field("_screenCraft", &LobbyUI::_screenCraft)
        .Field("_screenAshCaller", &LobbyUI::_screenAshCaller)
        .Field("_screenDeckEditor", &LobbyUI::_screenDeckEditor)
        .Field("_screenMissionsMap", &LobbyUI::_screenMissionsMap)
        .Field("_screenWeapons", &LobbyUI::_screenWeapons)
        .Field("_heroDeckEditorScreen", &LobbyUI::_heroDeckEditorScreen)
        .Field("_matesDeckEditorScreen", &LobbyUI::_matesDeckEditorScreen)
        .Field("_screenPvpConfig", &LobbyUI::_screenPvpConfig)
        .Field("_mainLobbyScreen", &LobbyUI::_mainLobbyScreen)
        .Field("_newShopScreen", &LobbyUI::_newShopScreen)
        .Field("_screenBoosters", &LobbyUI::_screenBoosters)
        .Field("_screenRewards", &LobbyUI::_screenRewards)
        .Field("screenPvpSearch", &LobbyUI::screenPvpSearch)
        .Field("_screenStarterPack", &LobbyUI::_screenStarterPack)
        .Field("_screenSpecialOffer", &LobbyUI::_screenSpecialOffer)
        .Field("_screenAds", &LobbyUI::_screenAds)
        .Field("_giftBoxMinigame", &LobbyUI::_giftBoxMinigame)
        .Field("_dailyRewardScreen", &LobbyUI::_dailyRewardScreen)
        .Field("_skullsModeScreen", &LobbyUI::_skullsModeScreen)
        .Field("_lootboxScreen", &LobbyUI::_lootboxScreen)
        .Field("_upgradeScreen", &LobbyUI::_upgradeScreen)
        .Field("_squadUpgradeScreen", &LobbyUI::_squadUpgradeScreen)
        .Field("_heroUpgradeScreen", &LobbyUI::_heroUpgradeScreen)
        .Field("_battlePassScreen", &LobbyUI::_battlePassScreen)
        .Field("_survivalScreen", &LobbyUI::_survivalScreen)
        .Field("_shardsScreen", &LobbyUI::_shardsScreen)
        .Field("bundlesLoaderDialog", &LobbyUI::bundlesLoaderDialog)
        .Field("_switchableScreens", &LobbyUI::_switchableScreens)
        .Field("_survivalCooldown", &LobbyUI::_survivalCooldown)
        .Field("_rateDialog", &LobbyUI::_rateDialog)
        .Field("_rateRewardDialog", &LobbyUI::_rateRewardDialog)
        .Field("_signInDialog", &LobbyUI::_signInDialog)
        .Field("_collectionsLobbyButton", &LobbyUI::_collectionsLobbyButton)
        .Field("_piggybankDialog", &LobbyUI::_piggybankDialog)
        .Field("_piggybankLobbyButtonsPanel", &LobbyUI::_piggybankLobbyButtonsPanel)
        .Field("_dailyRewardDialogNew", &LobbyUI::_dailyRewardDialogNew)
        .Field("_suggestionsManager", &LobbyUI::_suggestionsManager)
        .Field("_altRewardChoosePanel", &LobbyUI::_altRewardChoosePanel)
        .Field("_heroPathDialog", &LobbyUI::_heroPathDialog)
        .Field("_tournamentsListDialog", &LobbyUI::_tournamentsListDialog)
        .Field("_subscriptionOffersDialog", &LobbyUI::_subscriptionOffersDialog)
        .Field("_subscriptionOfferLobbyButton", &LobbyUI::_subscriptionOfferLobbyButton)
        .Message("OnFadeFinished", &LobbyUI::OnFadeFinished);
    // Registering the same name again gives a builder for adding to the type, so the operations
    // join the fields above. A new entry in Operations() becomes callable by name without a change
    // here.
    auto builder = engine::ComponentTypes::Register<LobbyUI>("LobbyUI");
    for (const auto& [name, operation] : Operations()) builder.Message(name, operation);
}

}  // namespace korv::client
