/*
 * Runs the lobby scene from waking to destruction. Awake registers this object as the receiver of
 * account callbacks and as the session's lobby controller, then Start launches a coroutine that
 * waits for assets, secures an account and only then enables the UI and makes the remaining
 * controllers. From then on cash changes, purchases and ready games reach the screens through
 * stored callbacks, while Update pumps the session. OnDestroy releases the dialog controllers and
 * withdraws both registrations.
 */
#include "shell/LobbyLogic.h"

#include <memory>

#include <string>
#include <utility>

#include "account/AccountData.h"
#include "account/UtilitesAccount.h"
#include "core/GameUtilsCore.h"
#include "core/Log.h"
#include "data/tables/Constants.h"
#include "data/tables/GameDataManager.h"
#include "data/tables/GameParameters.h"
#include "data/tables/MissionsDB.h"
#include "engine/ComponentType.h"
#include "engine/Resources.h"
#include "protocol/messages/events/GameReadyEvent.h"
#include "protocol/messages/responses/BattlePassData.h"
#include "protocol/session/Logger.h"
#include "protocol/session/ServerRequest.h"
#include "services/analytics/AnalyticsHelper.h"
#include "shell/ApplicationWrapper.h"
#include "shell/AssetsLoader.h"
#include "shell/FaultAlert.h"
#include "shell/InAppsManager.h"
#include "shell/LobbyUI.h"
#include "shell/PrelaunchGameLogic.h"
#include "shell/UGUISceneLoaderLogic.h"
#include "shell/UtilitesPlatform.h"
#include "ui/SettingsUI.h"

namespace engine = korv::engine;
using KorvaneServer::ServerRequest;
using KorvaneServer::GameData::AccountData;

namespace {

constexpr float kSubscriptionOffersDelaySeconds = 0.5f;
// The PvP search screen's name when the lobby has none: no screen is named so.
constexpr const char* kNoPvpSearchScreen = "<no PvP search screen>";

}  // namespace

LobbyLogic::LobbyLogic() = default;

// Covers an object that goes away without OnDestroy; after OnDestroy this does nothing, because
// _installed is already false.
LobbyLogic::~LobbyLogic() { Uninstall(); }

AccountData* LobbyLogic::GetUserAccount() { return ServerRequest::account(); }

bool LobbyLogic::NewSettingsMenuIsActivated() { return GameParameters::newSettingsMenuIsActivated != 0; }

// ---- listeners ----

void LobbyLogic::AddCashChangeListener(Action action) {
    if (!_cashChangedCallbacks) _cashChangedCallbacks.emplace();
    _cashChangedCallbacks->push_back(std::move(action));
}

void LobbyLogic::FireAccountCashChanged() {
    if (!_cashChangedCallbacks) return;
    // By index: a listener may add another, which runs from the next change on.
    const size_t count = _cashChangedCallbacks->size();
    for (size_t i = 0; i < count; ++i) {
        // Runs a copy, because a listener that adds another can make the vector reallocate and
        // destroy the stored function while it is still running.
        const Action action = (*_cashChangedCallbacks)[i];
        if (action) action();
    }
}

void LobbyLogic::AddProductPurchasedListener(ProductPurchasedAction action) {
    _productPurchasedCallbacks.push_back(std::move(action));
}

void LobbyLogic::OnProductPurchased(int32_t pack) {
    // The count is fixed first: if the first of two listeners adds a third, only two run for this
    // purchase.
    const size_t count = _productPurchasedCallbacks.size();
    for (size_t i = 0; i < count; ++i) {
        const ProductPurchasedAction action = _productPurchasedCallbacks[i];
        if (action) action(pack);
    }
}

void LobbyLogic::SetGameReadyListener(GameReadyAction action) { _gameReadyCallback = std::move(action); }

void LobbyLogic::OnGameReady(const KorvaneServer::Events::GameReadyEvent& e) {
    if (_gameReadyCallback) {
        // Runs a copy, so the callback may replace or clear the listener through
        // SetGameReadyListener while it is running.
        const GameReadyAction callback = _gameReadyCallback;
        callback(e);
        return;
    }
    // With neither a listener nor mission data, the event has no effect.
    if (ServerRequest::missionData) UGUISceneLoaderLogic::LoadScene(ServerRequest::missionData->sceneName);
}

void LobbyLogic::SetMatesDeckEditorController(std::shared_ptr<IMatesDeckEditorController> controller) {
    _matesDeckEditorController = std::move(controller);
}

void LobbyLogic::SetArmorsDeckEditorController(std::shared_ptr<IArmorsDeckEditorController> controller) {
    _armorsDeckEditorController = std::move(controller);
}

// ---- the session's lobby controller ----

// Installed from its awakening to its end, so the lobby the session reaches is one
// that exists (and the question needs no scene search, whatever the thread).
bool LobbyLogic::Exists() { return true; }

std::string LobbyLogic::CurrentScreenName() { return LobbyUI::Current().GetCurrentScreenName(); }

std::string LobbyLogic::PvpSearchScreenName() {
    std::string name = LobbyUI::Current().PvpSearchScreenName();
    return name.empty() ? kNoPvpSearchScreen : name;
}

void LobbyLogic::SetCurrentlyRequestedGameType(KorvaneServer::GameType type) {
    LobbyUI::Current().SetCurrentlyRequestedGameType(type);
}

// ---- life cycle ----

void LobbyLogic::Awake() {
    Install();
    SettingsUI::LoadMuteState();
    // The parameter is read only here, so switching it on later makes no controller for this
    // lobby, and SettingsDialogController() keeps returning null.
    if (NewSettingsMenuIsActivated())
        _settingsDialogController = LobbyControllers::Current().CreateSettingsDialogController();
}

void LobbyLogic::Start() { StartCoroutine(StartRoutine()); }

engine::Routine LobbyLogic::StartRoutine() {
    ILobbyUI& ui = LobbyUI::Current();
    ui.ShowLoadingScreen();
    co_await AssetsLoader::Instance()->Init();
    // Leaving here skips SceneLoaded, so no rating or subscription controller is made and
    // _isStarted stays false.
    if (!ServerRequest::IsConnected() && !Constants::IS_OFFLINE_BUILD) {
        ApplicationWrapper::LoadLevel(PrelaunchGameLogic::SCENE_NAME);
        co_return;
    }
    GameDataManager::CheckDataIsLoaded();
    if (!ServerRequest::account()) {
        UtilitesAccount::LocalAccount local = UtilitesAccount::ReadLocalAccount();
        if (local.damage) {
            // The player learns what became of their account before the lobby opens with the shipped one.
            auto read = std::make_shared<bool>(false);
            // The flag is shared with the alert's callback, so it stays valid even if this
            // coroutine is destroyed before the player closes the alert.
            ShowAccountDamagedAlert(*local.damage, local.keptAs, [read] { *read = true; });
            while (!*read) co_await engine::WaitForNextFrame{};
        }
        // Set only after the alert is closed; until then the session has no account from here and
        // the lobby UI is not enabled.
        ServerRequest::SetAccount(std::move(local.account));
    }
    AccountData* account = ServerRequest::account();
    if (!account) {
        // Only the offline build can be without one: no local file and no shipped fallback.
        Log::Error("Lobby: no account to open the lobby with");
        co_return;
    }
    UtilitesPlatform::UpdateTargetFPS();
    ServerRequest::isPlayingFromLobby = true;
    Log::Debug("LastMission = " + std::to_string(UtilitesAccount::FindLastMission(*account)));
    SceneLoaded();
    co_await engine::WaitForSecondsRealtime{kSubscriptionOffersDelaySeconds};
    // Passes null when the subscription offers are switched off, since SceneLoaded then makes no
    // controller.
    LobbyUI::Current().InitSubscriptionOffers(_subscriptionOfferClientController.get());
    // The account is fetched again because the session may have replaced or cleared it during the
    // half-second wait, which would leave the earlier pointer stale.
    if (AccountData* holder = ServerRequest::account()) RequestDailyTasks(*holder);
    _isStarted = true;
}

void LobbyLogic::SceneLoaded() {
    ILobbyUI& ui = LobbyUI::Current();
    ui.MakeLoadingScreenCurrent();
    ui.Enable();
    ILobbyControllers& controllers = LobbyControllers::Current();
    // This has to come before InAppsManager::Init below, which is given the same pointer and would
    // otherwise receive null.
    if (GameParameters::subsoffersSystemIsActivated != 0)
        _subscriptionOfferClientController = controllers.CreateSubscriptionOfferClientController();
    _pvpRatingDialogController = controllers.CreatePvpRatingDialogController();
    // The UI gets a raw pointer; ownership stays with this object.
    ui.InitPvpRatingDialog(_pvpRatingDialogController.get());
    InAppsManager::Init(nullptr, _subscriptionOfferClientController);
    ui.SetStatusText(ServerRequest::IsConnected() ? "Online" : "Offline");
    engine::Resources::UnloadUnusedAssets();
    KorvaneServer::Logger::Clear();
    if (GameParameters::logMission == 0) KorvaneServer::Logger::Off();
    if (AnalyticsHelper* analytics = AnalyticsHelper::Instance()) analytics->UpdateUserData();
}

void LobbyLogic::RequestDailyTasks(const AccountData& account) {
    // Days are compared as numbers: tasks received on day 100 end the call on day 100, but not on
    // day 101. The battle-pass request sits behind the same check, so it is also skipped once the
    // day's tasks are there.
    if (account.DailyTasksReceivedDay() >= GameUtilsCore::CurrentServerDay()) return;
    ServerRequest::GetDailyTasks(nullptr);
    if (!ServerRequest::BattlePassData || !ServerRequest::BattlePassData->IsActive())
        ServerRequest::GetCurrentBattlePassData(nullptr);
}

void LobbyLogic::Update() { ServerRequest::LocalUpdate(); }

void LobbyLogic::OnDestroy() {
    SceneSingleton<LobbyLogic>::OnDestroy();
    // Each pointer is checked because the scene can end before SceneLoaded made the rating dialog,
    // with the new settings menu off, or with no deck editor ever set.
    if (_pvpRatingDialogController) _pvpRatingDialogController->OnDispose();
    if (_settingsDialogController) _settingsDialogController->OnDispose();
    if (_armorsDeckEditorController) _armorsDeckEditorController->OnDispose();
    if (_matesDeckEditorController) _matesDeckEditorController->OnDispose();
    Uninstall();
}

// ---- installation ----

void LobbyLogic::Install() {
    // A second installation would record this object as its own predecessor, and Uninstall would
    // then put it back instead of removing it.
    if (_installed) return;
    _installed = true;
    _previousCallbacks = LobbyCallbacks::SetCurrent(this);
    _previousController = KorvaneServer::ClientServices::SetLobby(this);
}

// A lobby installed after this one (the next lobby scene woke before this one
// ended) takes over what this one would have put back.
void LobbyLogic::Uninstall() {
    // For example, lobby A is installed over nothing and B over A. If A ends first, B is current
    // and its predecessor is A, so B takes over A's null; when B ends it restores null and not a
    // pointer to the destroyed A.
    if (!_installed) return;
    _installed = false;
    if (LobbyCallbacks::Current() == this)
        LobbyCallbacks::SetCurrent(_previousCallbacks);
    else if (auto* later = dynamic_cast<LobbyLogic*>(LobbyCallbacks::Current());
             later && later->_previousCallbacks == this)
        later->_previousCallbacks = _previousCallbacks;
    // The session's registration is handled separately from the callbacks, since something else
    // may have been installed over just one of them.
    KorvaneServer::ILobbyController* current = &KorvaneServer::ClientServices::Lobby();
    if (current == this)
        KorvaneServer::ClientServices::SetLobby(_previousController);
    else if (auto* later = dynamic_cast<LobbyLogic*>(current); later && later->_previousController == this)
        later->_previousController = _previousController;
}

void LobbyLogic::RegisterType() { engine::ComponentTypes::Register<LobbyLogic>("LobbyLogic"); }
