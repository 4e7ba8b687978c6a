/*
 * Drives the lobby's hub from a few engine hooks. Prepare wires the buttons and picks the current
 * mission, and OnActivated dresses the background for that mission and starts the wait for battle
 * pass data. Update then polls that wait and the tournaments request, whose reply flows through
 * SetTournamentsData into the events button. Conversation progress lives partly in _messages and
 * partly in saved preferences, so a finished conversation stays finished until the mission
 * changes. Server replies and clicks come back through lambdas that hold a Ref to the screen and
 * check it before use.
 */
#include "lobby/MainLobbyScreen.h"

#include "account/AccountData.h"
#include "account/EventCountersService.h"
#include "account/SessionAccount.h"
#include "account/UtilitesAccount.h"
#include "battle/units/UtilitesUnits.h"
#include "core/Log.h"
#include "core/Preferences.h"
#include "data/tables/GameParameters.h"
#include "data/tables/MissionsDB.h"
#include "engine/ComponentType.h"
#include "engine/FieldCodecList.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "progression/DailyRewardDialog.h"
#include "hud/GameMessageUI.h"
#include "lobby/CharactersModelsManager.h"
#include "lobby/LobbyServicesUI.h"
#include "lobby/LobbyUI.h"
#include "protocol/messages/responses/AddCashResponse.h"
#include "protocol/messages/responses/GetCurrentTournamentsResponse.h"
#include "protocol/session/ServerRequest.h"
#include "services/ads/AdsHelper.h"
#include "services/ads/OfferwallHelper.h"
#include "services/crosspromo/Promobeam.h"
#include "services/analytics/AnalyticsHelper.h"
#include "shell/HardwareButtonController.h"
#include "shell/LobbyLogic.h"
#include "shell/SettingsConfig.h"
#include "shell/UGUIAssetBundlesDownloader.h"
#include "shell/UtilitesScene.h"
#include "ui/GameButtonUI.h"
#include "ui/MessageBox.h"
#include "ui/SmallDialogs.h"
#include "progression/BattlePassLobbyPieces.h"
#include "progression/RewardsScreenUI.h"
#include "ui/settings/SettingsDialogController.h"
#include "ui/settings/SettingsDialogView.h"

namespace engine = korv::engine;
using KorvaneServer::GameData::AccountData;
using KorvaneServer::GameData::MissionData;
using KorvaneServer::GameData::MissionsDB;
using KorvaneServer::GameData::TournamentStatus;

void MainLobbyScreen::RegisterType() {
    SwitchableScreen::RegisterType();
    // The quoted names tie authored scene data to the members, so renaming a string here without
    // changing that data breaks the link. The one Message entry exposes a handler by name in the
    // same way.
    engine::ComponentTypes::Register<MainLobbyScreen>("MainLobbyScreen")
        .Base<SwitchableScreen>()
        .Field("_mainHeroObjectName", &MainLobbyScreen::_mainHeroObjectName)
        .Field("_chaptersGlobesContainerName", &MainLobbyScreen::_chaptersGlobesContainerName)
        .Field("_charactersLayer", &MainLobbyScreen::_charactersLayer)
        .Field("_optionalNpcAnimatorPrefab", &MainLobbyScreen::_optionalNpcAnimatorPrefab)
        .Field("_offerButtonsContainer", &MainLobbyScreen::_offerButtonsContainer)
        .Field("_nameInputDialog", &MainLobbyScreen::_nameInputDialog)
        .Field("_settingsDialog", &MainLobbyScreen::_settingsDialog)
        .Field("_messageDialog", &MainLobbyScreen::_messageDialog)
        .Field("_offerwallButtonObj", &MainLobbyScreen::_offerwallButtonObj)
        .Field("_tournamentButton", &MainLobbyScreen::_tournamentButton)
        .Field("_tournamentButtonObj", &MainLobbyScreen::_tournamentButtonObj)
        .Field("_eventsLobbyButton", &MainLobbyScreen::_eventsLobbyButton)
        .Field("_infoNewsButtonObj", &MainLobbyScreen::_infoNewsButtonObj)
        .Field("_infoNewsButton", &MainLobbyScreen::_infoNewsButton)
        .Field("_removeAdsButtonObj", &MainLobbyScreen::_removeAdsButtonObj)
        .Field("_removeAdsButton", &MainLobbyScreen::_removeAdsButton)
        .Field("_newSettingsDialog", &MainLobbyScreen::_newSettingsDialog)
        .Field("_settingsConfig", &MainLobbyScreen::_settingsConfig)
        .Field("_battlePassButton", &MainLobbyScreen::_battlePassButton)
        .Field("_startSeasonPoster", &MainLobbyScreen::_startSeasonPoster)
        .Field("playPveButtons", &MainLobbyScreen::playPveButtons)
        .Field("charactersButtons", &MainLobbyScreen::charactersButtons)
        .Field("_promobeamGameId", &MainLobbyScreen::_promobeamGameId)
        .Field("_promobeamProviderId", &MainLobbyScreen::_promobeamProviderId)
        .Message("OnBattlePassButtonClick", &MainLobbyScreen::OnBattlePassButtonClick);
}

// Starts with an empty mission so that _currentMission is never null: CurrentMission and the scene
// code dereference it without a check.
MainLobbyScreen::MainLobbyScreen() : _currentMission(std::make_unique<MissionData>()) {}
MainLobbyScreen::~MainLobbyScreen() = default;

void MainLobbyScreen::OnDestroy() {
    // Prepare handed the helper this screen as its listener, so the pointer has to be withdrawn
    // before the screen goes away, or a later reward would be reported to a destroyed object.
    if (OfferwallHelper::IsExists() && OfferwallHelper::Instance())
        OfferwallHelper::Instance()->SetListener(nullptr);
    SwitchableScreen::OnDestroy();
}

bool MainLobbyScreen::CanShowSpecialButtons() {
    const AccountData* account = SessionAccount::Get();
    return account && account->IsChallengeCompleted(GameParameters::showOffersChallengeId);
}

void MainLobbyScreen::UpdateOfferButtons() {
    if (GameObject* container = _offerButtonsContainer.get()) container->SetActive(CanShowSpecialButtons());
}

// ---- preparation and showing ----

void MainLobbyScreen::Prepare() {
    // The handlers are attached here once and stay attached. Later code only shows or hides the
    // tap areas.
    WireCharacterButtons();
    // 1. The name dialog confirms through this screen.
    if (KorvaneCommon::UI::NameDialogUI* dialog = _nameInputDialog.get()) {
        // The lambda keeps a Ref instead of the raw this pointer and checks it when called, so a
        // confirmation that finds it null is dropped. The other callbacks in this class follow the
        // same pattern.
        const Ref<MainLobbyScreen> self(this);
        dialog->SetCallback([self](const std::string& name) {
            if (MainLobbyScreen* s = self.get()) s->OnNameConfirmClick(name);
        });
    }
    // 2. The player's current mission.
    const AccountData* account = SessionAccount::Get();
    // Zero stands for no mission, which is also the result when nobody is signed in.
    const int32_t missionId = account ? UtilitesAccount::FindLastMission(*account) : 0;
    const MissionData* row = missionId != 0 ? MissionsDB::TryGet(missionId) : nullptr;
    // Takes a copy of the table row, or a default mission when there is no id or no row for it,
    // which keeps _currentMission non-null in both cases.
    _currentMission = std::make_unique<MissionData>(row ? *row : MissionData());
    // 3. A new mission brings a new conversation.
    korv::Preferences& preferences = korv::Preferences::Current();
    // With 12 stored and mission 13 now current, the seen flag goes back to 0 and 13 is stored. On
    // the next Prepare the ids match, so a conversation the player has finished is not reopened.
    // The flag and the id are saved together, as the flag only has meaning for the stored mission.
    if (missionId != preferences.GetInt(LAST_CURRENT_MISSION_KEY, 0)) {
        preferences.SetInt(CHARACTER_DIALOG_SEEN_KEY, 0);
        preferences.SetInt(LAST_CURRENT_MISSION_KEY, missionId);
        preferences.Save();
    }
    // 4. - 6.
    if (GameObject* offerwall = _offerwallButtonObj.get()) offerwall->SetActive(false);
    if (engine::Button* tournaments = _tournamentButton.get()) {
        const Ref<MainLobbyScreen> self(this);
        tournaments->onClick.AddListener([self] {
            if (MainLobbyScreen* s = self.get()) s->ShowTournaments();
        });
    }
    // No tournament reply has been handled by this point, so the events button starts in its
    // dimmed state. SetTournamentsData sets it up again when a reply arrives.
    SetupEventsLobbyButton(false);
    // 7. The new settings menu.
    if (LobbyLogic::NewSettingsMenuIsActivated()) {
        LobbyLogic* logic = LobbyLogic::IsExists() ? LobbyLogic::Instance() : nullptr;
        // The cast yields null both for a missing controller and for one of another type, and the
        // check below treats the two alike.
        auto* controller =
            logic ? dynamic_cast<KorvaneCommon::UI::SettingsDialogController*>(logic->SettingsDialogController()) : nullptr;
        if (!controller || !_newSettingsDialog.get()) {
            Log::Error(gameObject()->name() + ": Settings dialog controller or view is null");
            return;
        }
        const SettingsConfig* config =
            _settingsConfig.empty() ? nullptr : engine::Resources::Load<SettingsConfig>(_settingsConfig);
        controller->Init(_newSettingsDialog.get(), config);
    }
    // 8. - 9. The offer wall.
    if (OfferwallHelper::IsExists() && OfferwallHelper::Instance()) OfferwallHelper::Instance()->SetListener(this);
    if (GameObject* offerwall = _offerwallButtonObj.get())
        if (OfferwallAllowed()) offerwall->SetActive(true);
}

// A tap on a character's tap area reports that area and moves the conversation on.
void MainLobbyScreen::WireCharacterButtons() {
    const Ref<MainLobbyScreen> self(this);
    for (const Ref<GameObject>& area : charactersButtons) {
        GameObject* object = area.get();
        engine::Button* button = object ? object->GetComponent<engine::Button>() : nullptr;
        if (!button) continue;
        // Each area gets its own Ref, captured by value, so a handler reports the object that was
        // tapped and not the last one of the loop.
        const Ref<GameObject> sender(object);
        button->onClick.AddListener([self, sender] {
            if (MainLobbyScreen* s = self.get()) s->OnLobbyCharacterClick(sender.get());
        });
    }
}

// Three gates in order: the feature switch must be 1, the required challenge must be completed (0
// means none is required), and the player must have made no payment unless paying users are
// allowed too. An account with paymentsCount 3 is therefore refused while isOfferwallForPayUsers
// is 0 and accepted when it is 1.
bool MainLobbyScreen::OfferwallAllowed() const {
    const AccountData* account = SessionAccount::Get();
    if (GameParameters::isOfferwallEnabled != 1) return false;
    const int32_t from = GameParameters::offerwallChallengeFrom;
    if (from != 0 && !(account && account->IsChallengeCompleted(from))) return false;
    return (account && account->paymentsCount == 0) || GameParameters::isOfferwallForPayUsers == 1;
}

void MainLobbyScreen::OnActivated() {
    SwitchableScreen::OnActivated();
    // The background may not be loaded yet. PrepareScene then returns without doing anything, and
    // OnAssetLoad calls it again when the object arrives.
    PrepareScene(GetScreenBackground());
    TryToShowBoosterCounter();
    if (korv::client::LobbyUI::IsExists()) korv::client::LobbyUI::Instance()->TryShowOffers();
    AdsHelper* ads = AdsHelper::Instance();
    if (ads && ads->CanShowPromobeam())
        Promobeam::Init(_promobeamGameId, _promobeamProviderId);
    else
        Promobeam::Disable();
    // A running wait starts again: the button hides until the data is there.
    if (GameObject* button = _battlePassButton.get()) button->SetActive(false);
    // Must be set before the call below, which returns at once while the flag is false. If the
    // data is already there, that call finishes the setup immediately; otherwise Update keeps
    // trying.
    _waitingForBattlePass = true;
    SetUpBattlePassOnceItsDataIsThere();
}

// Enabling waits for the end of the fade-in and disabling happens at the start of the fade-out, so
// neither transition runs with the promotion newly enabled.
void MainLobbyScreen::OnFadeInFinished() { Promobeam::Enable(); }
void MainLobbyScreen::OnFadeOutStarted() { Promobeam::Disable(); }

// Checked on the showing and every frame after it while the screen is shown.
void MainLobbyScreen::SetUpBattlePassOnceItsDataIsThere() {
    if (!_waitingForBattlePass || !KorvaneServer::ServerRequest::BattlePassData) return;
    // Cleared first so that the setup runs once per activation and not on every frame.
    _waitingForBattlePass = false;
    KorvaneCommon::BattlePassData& data = *KorvaneServer::ServerRequest::BattlePassData;
    // The default is written into the shared battle pass data itself, not into a copy, so later
    // readers see it as well. The poster data and the button below therefore use the same key.
    if (data.startSeasonPosterBgKey.value_or("").empty()) data.startSeasonPosterBgKey = DEFAULT_SEASON_POSTER_KEY;
    ILobbyHubServices& hub = LobbyHubServices::Current();
    hub.SetBattlePassPosterData(data, true);
    hub.SetupBattlePassButton(*data.startSeasonPosterBgKey, data.seasonNumber);
}

// Adds up the counts of all lootbox kinds, so counts of 2, 0 and 1 give 3 and turn the marker on.
// Entries whose count is zero do not, and without an account the sum stays 0 and the marker is
// turned off.
void MainLobbyScreen::TryToShowBoosterCounter() {
    int32_t boosters = 0;
    if (const AccountData* account = SessionAccount::Get())
        for (const auto& [id, count] : account->lootboxes) boosters += count;
    if (korv::client::LobbyUI::IsExists()) korv::client::LobbyUI::Instance()->ToggleBoostersMarker(boosters > 0);
}

// Can run more than once for a showing, from OnActivated and again from OnAssetLoad as parts of
// the background arrive, so each step sets its state outright and does not rely on the previous
// one.
void MainLobbyScreen::PrepareScene(GameObject* background) {
    if (!background) return;
    engine::Transform* globes = UtilitesScene::FindChildRecursively(background->transform(), _chaptersGlobesContainerName);
    if (!globes) return;
    // Chapters count from 1 and children from 0: chapter 2 shows the child at index 1 and hides
    // the others. A chapter number without a matching child hides them all, so the order of the
    // globes in the container matters.
    for (int i = 0; i < globes->childCount(); ++i) globes->GetChild(i)->gameObject()->SetActive(i + 1 == _currentMission->chapter);
    // Hides all tap areas before the conversation is set up, because DialogSequenceInit only turns
    // one on and never turns the others off.
    SetCharacterButtonsVisible(false);
    if (UGUIAssetBundlesDownloader::IsNeedSecondChapterBundles()) DialogSequenceInit(background);
    UpdatePlayPveButtons();
}

void MainLobbyScreen::UpdatePlayPveButtons() {
    const AccountData* account = SessionAccount::Get();
    // Content is left while the main campaign is unfinished, or when it is finished but an
    // available addon is not. Without an account the markers are turned off.
    const bool contentLeft = account && (!account->IsMainCampaignCompleted() ||
                                         (account->IsAddonAvailable() && !account->IsAddonCompleted()));
    for (const Ref<KorvaneCommon::UI::GameButtonUI>& button : playPveButtons)
        if (KorvaneCommon::UI::GameButtonUI* b = button.get()) b->SetMarkerVisible(contentLeft);
}

// ---- the conversation ----

void MainLobbyScreen::SetCharacterButtonsVisible(bool visible) {
    for (const Ref<GameObject>& button : charactersButtons)
        if (GameObject* b = button.get()) b->SetActive(visible);
}

// The marker object in the background only supplies a position. The model is put beside it under
// the same parent, and the marker is then hidden even if no model could be obtained.
void MainLobbyScreen::PlaceOptionalCharacter(GameObject* background) {
    for (LobbyCharacterUI* marker : UtilitesScene::GetComponentsInChildren<LobbyCharacterUI>(background->transform())) {
        if (marker->type != LobbyCharacter::OptionalNpc) continue;
        if (_currentMission->optionalNpcDataId != 0 && CharactersModelsManager::IsExists()) {
            if (GameObject* model = CharactersModelsManager::Instance()->GetModel(_currentMission->optionalNpcDataId,
                                                                                  _charactersLayer, -1, false)) {
                engine::Transform* place = marker->transform();
                // The parent comes first because the local position and rotation copied next are
                // relative to it. Marker and model share that parent, so the same local values put
                // them in the same spot.
                model->transform()->SetParent(place->parent(), false);
                model->transform()->SetLocalPosition(place->localPosition());
                model->transform()->SetLocalRotation(place->localRotation());
                model->SetActive(true);
                if (engine::Animator* animator = model->GetComponent<engine::Animator>())
                    if (const auto* controller = engine::Resources::Load<engine::AnimatorController>(_optionalNpcAnimatorPrefab))
                        animator->SetController(controller);
            }
        }
        marker->gameObject()->SetActive(false);
    }
}

void MainLobbyScreen::DialogSequenceInit(GameObject* background) {
    PlaceOptionalCharacter(background);
    // Checked after the character is placed, so the optional character still appears when its
    // conversation has already been read.
    if (korv::Preferences::Current().GetInt(CHARACTER_DIALOG_SEEN_KEY, 0) == 1) return;
    LobbyConversation conversation = LobbyConversationReader::Read(_currentMission->lobbyDialogs);
    // Replaces whatever was left of an earlier run, so a conversation abandoned halfway starts
    // again from its first message.
    _messages = std::move(conversation.messages);
    if (_messages.empty() || !conversation.character) return;
    // The speaking character's enum value is the index into charactersButtons, so the order of
    // that list in the scene must match the enum. An index past the end leaves every tap area
    // hidden.
    const auto index = static_cast<size_t>(*conversation.character);
    if (index < charactersButtons.size())
        if (GameObject* button = charactersButtons[index].get()) button->SetActive(true);
}

void MainLobbyScreen::OnLobbyCharacterClick(GameObject* sender) {
    AnalyticsHelper::OnLobbyCharacterClick(sender ? sender->name() : std::string());
    ShowNextMessage();
}

// Each tap consumes one message. With two messages, the first and second taps show them, and the
// third finds the list empty, records the conversation as seen, hides the tap areas and closes the
// dialog.
void MainLobbyScreen::ShowNextMessage() {
    KorvaneCommon::UI::GameMessageUI* dialog = _messageDialog.get();
    if (!_messages.empty()) {
        // Copied, not referenced, because the erase on the next line would invalidate a reference
        // to the front element.
        const CharacterMessage message = _messages.front();
        _messages.erase(_messages.begin());
        if (dialog) {
            // True only when the dialog is still closed, that is, for the message that opens it.
            // It has to be read before SetEnabled changes the state.
            const bool first = !dialog->IsEnabled();
            dialog->SetPortrait(message.portrait);
            dialog->SetNameAndText(message.name, message.textId);
            dialog->SetEnabled(true, first);
        }
        return;
    }
    korv::Preferences& preferences = korv::Preferences::Current();
    // Saved only after the player taps past the last message, so leaving earlier does not count as
    // having read the conversation.
    preferences.SetInt(CHARACTER_DIALOG_SEEN_KEY, 1);
    preferences.Save();
    SetCharacterButtonsVisible(false);
    if (dialog) dialog->SetEnabled(false, false);
}

// ---- events and tournaments ----

void MainLobbyScreen::Update() {
    SetUpBattlePassOnceItsDataIsThere();
    const float now = engine::Time::realtimeSinceStartup();
    // The initial value is -60, so the first frame with a time above 0 sends a request at once.
    // After that, a reply handled at 101 seconds allows the next request only once the clock has
    // passed 161.
    if (now <= _lastResponseTime + TOURNAMENTS_CHECK_INTERVAL_SEC) return;
    // Also set when sending, not just on the reply, or every frame until the answer came would
    // send another request. If no answer comes, the next try follows after the interval.
    _lastResponseTime = now;
    const Ref<MainLobbyScreen> self(this);
    KorvaneServer::ServerRequest::RequestCurrentTournaments([self](std::shared_ptr<KorvaneServer::Operations::AbstractResponse> reply) {
        if (MainLobbyScreen* s = self.get()) s->OnTournamentsResponse(std::move(reply));
    });
}

void MainLobbyScreen::OnTournamentsResponse(std::shared_ptr<KorvaneServer::Operations::AbstractResponse> reply) {
    _lastResponseTime = engine::Time::realtimeSinceStartup();
    // A null reply or one of another type fails the cast, and the stored lists and buttons keep
    // their last state.
    if (auto* r = dynamic_cast<KorvaneServer::Operations::GetCurrentTournamentsResponse*>(reply.get()))
        SetTournamentsData(r->accountCurrentTournaments, r->accountTournamentGroupsData);
}

void MainLobbyScreen::SetTournamentsData(const std::vector<KorvaneServer::GameData::CurrentTournamentData>& current,
                                         const std::vector<KorvaneServer::GameData::AccountTournamentData>& accountGroups) {
    // Both lists are static, so they outlive this screen object and are shared by all users of the
    // class. ShowTournaments passes on the first one.
    CurrentTournaments = current;
    AccountTournamentsData = accountGroups;
    bool active = false;
    // Entries without Data are ignored whatever their status, and an ended tournament still counts
    // as active here.
    for (const auto& t : current)
        if (t.Data && (t.Status == TournamentStatus::VISIBLE || t.Status == TournamentStatus::ACTIVE ||
                       t.Status == TournamentStatus::ENDED))
            active = true;
    // A waiting daily reward, pending reward or gift box lights the button too, so active can be
    // true with no tournament running.
    active = active || KorvaneCommon::UI::DailyRewardDialog::IsRewardAvailable ||
             (PendingRewardsManager::IsExists() && PendingRewardsManager::Instance()->IsRewardAvailable()) ||
             LobbyHubServices::Current().IsGiftBoxAvailable();
    if (GameObject* button = _tournamentButtonObj.get()) button->SetActive(active);
    SetupEventsLobbyButton(active);
}

void MainLobbyScreen::SetupEventsLobbyButton(bool thereIsActiveTournament) {
    KorvaneCommon::UI::GameButtonUI* events = _eventsLobbyButton.get();
    if (!events) return;
    engine::Button* button = events->Button();
    // This method runs again with every tournament reply. Removing the old handlers first leaves
    // exactly one, so a tap does not open the list several times or show both the list and the
    // message.
    if (button) button->onClick.RemoveAllListeners();
    if (engine::CanvasGroup* group = events->CanvasGroup())
        group->alpha = thereIsActiveTournament ? 1.0f : INACTIVE_EVENTS_TRANSPARENCY;
    events->SetMarkerVisible(thereIsActiveTournament);
    if (!button) return;
    const Ref<MainLobbyScreen> self(this);
    if (thereIsActiveTournament)
        button->onClick.AddListener([self] {
            if (MainLobbyScreen* s = self.get()) s->ShowTournaments();
        });
    else
        button->onClick.AddListener([] {
            KorvaneCommon::UI::MessageBox::ShowMessage("no_active_events_text", "button_ok", nullptr, "", nullptr, "", nullptr);
        });
}

void MainLobbyScreen::ShowTournaments() { LobbyHubServices::Current().ShowTournamentsList(CurrentTournaments); }

void MainLobbyScreen::OnGetPersonalTournaments(const AccountData::PersonalTournamentList& state) {
    LobbyHubServices::Current().InitializeHeroPath(state);
}

// ---- buttons ----

void MainLobbyScreen::OnBattlePassButtonClick() {
    if (korv::client::LobbyUI::IsExists()) korv::client::LobbyUI::Instance()->OpenBattlePassScreen();
}

void MainLobbyScreen::OnSettingsClick() {
    // While the new menu is switched on, a missing controller makes the tap do nothing; the old
    // dialog is not used as a substitute.
    if (LobbyLogic::NewSettingsMenuIsActivated()) {
        LobbyLogic* logic = LobbyLogic::IsExists() ? LobbyLogic::Instance() : nullptr;
        if (auto* controller =
                logic ? dynamic_cast<KorvaneCommon::UI::SettingsDialogController*>(logic->SettingsDialogController()) : nullptr)
            controller->Show();
        return;
    }
    if (GameObject* dialog = _settingsDialog.get()) {
        dialog->SetActive(true);
        if (HardwareButtonController* router = HardwareButtonController::Instance()) router->Subscribe(dialog);
    }
}

void MainLobbyScreen::OnNameConfirmClick(const std::string& userName) {
    // An empty name leaves the dialog open so the player can try again. Any other name is stored
    // in the session's account object, and the dialog closes.
    if (userName.empty()) return;
    if (AccountData* account = SessionAccount::Get()) account->name = userName;
    if (KorvaneCommon::UI::NameDialogUI* dialog = _nameInputDialog.get()) dialog->gameObject()->SetActive(false);
}

void MainLobbyScreen::OnAssetLoad(GameObject* asset) {
    if (!asset) return;
    // Matches on part of the name, so a decorated object name still counts as the hero. The
    // emptiness check is needed because searching for an empty string succeeds in any name.
    if (!_mainHeroObjectName.empty() && asset->name().find(_mainHeroObjectName) != std::string::npos)
        UtilitesUnits::UpdateUnitsVisualUpgrades(SessionAccount::Get(), asset,
                                                 KorvaneServer::GameData::UpgradeData::TargetType::HeroPowerArmor, nullptr);
    // The background's object arrived after the screen was shown (the lobby's first showing
    // does not wait for it): the globe and the conversation are set up now.
    GameObject* background = GetScreenBackground();
    // A hidden screen is skipped, since OnActivated prepares the scene when it is shown. Assets
    // outside the background do not trigger the setup.
    if (background && gameObject()->activeInHierarchy() && asset->transform()->IsChildOf(background->transform()))
        PrepareScene(background);
}

// ---- the offer wall ----

void MainLobbyScreen::OnRewardRecieved(int32_t amount, int32_t currencyIndex) {
    // Builds a full array with a single slot filled: 50 in currency 4 becomes 0, 0, 0, 0, 50. An
    // index outside 0 to 4 leaves every slot at zero, and the request is still sent.
    std::vector<int32_t> cash(CASH_SLOTS, 0);
    if (currencyIndex >= 0 && currencyIndex < CASH_SLOTS) cash[static_cast<size_t>(currencyIndex)] = amount;
    RequestCash(cash);
}

void MainLobbyScreen::RequestCash(const std::vector<int32_t>& cash) {
    const Ref<MainLobbyScreen> self(this);
    KorvaneServer::ServerRequest::AddCash(cash, [self](std::shared_ptr<KorvaneServer::Operations::AbstractResponse> reply) {
        if (MainLobbyScreen* s = self.get()) s->OnResponseAddCash(std::move(reply));
    });
}

void MainLobbyScreen::OnResponseAddCash(std::shared_ptr<KorvaneServer::Operations::AbstractResponse> reply) {
    auto* r = dynamic_cast<KorvaneServer::Operations::AddCashResponse*>(reply.get());
    // The reply must carry exactly five slots, which is what makes reading GOLD_SLOT below valid.
    // Otherwise nothing is credited or shown.
    if (!r || r->cash.size() != static_cast<size_t>(CASH_SLOTS)) return;
    AccountData* account = SessionAccount::Get();
    if (!account) return;
    // The account is credited from the amounts in the server's reply, not from those requested,
    // and only at this point.
    account->AddCash(r->cash);
    const int32_t gold = r->cash[GOLD_SLOT];
    if (gold > 0) {
        // Read after AddCash so that the reported total reflects the credit. If the account's
        // array has no gold slot, the earned amount stands in for the total.
        const int32_t total = account->cash.size() > static_cast<size_t>(GOLD_SLOT) ? account->cash[GOLD_SLOT] : gold;
        AnalyticsHelper::OnGoldEarned(false, "offerwall", gold, total);
    }
    EventCountersService::Current().SaveReceivingCashEvents(r->cash, KorvaneCommon::RewardRecievingType::None);
    if (KorvaneCommon::UI::RewardsScreenUI* screen = KorvaneCommon::UI::RewardsScreenUI::Instance()) {
        GameUtilsAccount::CashAndCardsReward reward;
        reward.cash = r->cash;
        screen->Show(reward, "", false);
    }
}
