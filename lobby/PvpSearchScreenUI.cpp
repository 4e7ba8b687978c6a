/*
 * Drives a matchmaking search from frame updates, button clicks and server messages. OnActivated
 * sets a game-ready listener on LobbyLogic and puts StartSearching on a one-slot timer that Update
 * counts down. Two flags decide which clicks count: the reply to the start request sets both, a
 * back click that goes through clears both, and a ready game clears only _canAbortMatchmaking.
 * OnGameReadyEvent then hands over to LoadSceneRoutine. Prepare has to run before OnActivated,
 * because it fetches the account that the player's avatar and the token update use.
 */
#include "lobby/PvpSearchScreenUI.h"

#include <algorithm>
#include <utility>

#include "account/AccountData.h"
#include "account/SessionAccount.h"
#include "core/GameUtilsCore.h"
#include "core/Log.h"
#include "core/Preferences.h"
#include "data/tables/MissionsDB.h"
#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Selectable.h"
#include "lobby/Frame.h"
#include "protocol/messages/GameType.h"
#include "protocol/messages/events/GameReadyEvent.h"
#include "protocol/messages/responses/AbortMatchMakingResponse.h"
#include "protocol/session/ServerRequest.h"
#include "services/analytics/AnalyticsHelper.h"
#include "shell/LobbyLogic.h"
#include "shell/LobbyUI.h"
#include "shell/PvpServices.h"
#include "shell/UGUISceneLoaderLogic.h"
#include "ui/UIUtils.h"

namespace KorvaneCommon::UI {

namespace engine = korv::engine;
using KorvaneServer::ServerRequest;

namespace {

// The preference of the real-opponents-only switch.
constexpr const char* kSearchOnlyRealOpponentsKey = "pvp_only_real_opponents";
constexpr size_t kSearchTokensSlot = 3;

// Sets the avatar up from the account and shows it; nothing without either.
void ShowSearchAvatar(engine::GameObject* avatar, const KorvaneServer::GameData::AccountData* account) {
    if (!avatar) return;
    // Without account data the avatar is still shown, only not filled in.
    if (account) PvpServices::Current().SetupRatingAvatar(*avatar, *account);
    UIUtils::SetActive(avatar, true);
}

}  // namespace

void PvpSearchScreenUI::RegisterType() {
    RegisterDerived<PvpSearchScreenUI>("PvpSearchScreenUI");
    engine::ComponentTypes::Register<PvpSearchScreenUI>("PvpSearchScreenUI")
        .Field("_playerAvatar", &PvpSearchScreenUI::_playerAvatar)
        .Field("_enemyAvatar", &PvpSearchScreenUI::_enemyAvatar)
        .Field("_searchingEffect", &PvpSearchScreenUI::_searchingEffect)
        .Field("_searchingSuccessEffect", &PvpSearchScreenUI::_searchingSuccessEffect)
        .Field("_playWithBotButton", &PvpSearchScreenUI::_playWithBotButton)
        .Message("OnPlayWithBot", &PvpSearchScreenUI::OnPlayWithBot);
}

// OnDeactivated empties the squad, so a visit that is not for a duel needs a new call before the
// delayed search starts.
void PvpSearchScreenUI::Setup(std::vector<PlayerUnits> mates, ArmorType armor) {
    _selectedMates = std::move(mates);
    _selectedArmor = armor;
}

void PvpSearchScreenUI::Prepare() {
    _account = SessionAccount::Get();
    // The callbacks hold a Ref and test it on each call, so one that arrives when the screen is
    // gone does nothing.
    const engine::Ref<PvpSearchScreenUI> self(this);
    if (Frame* frame = GetFrameInstance()) {
        frame->SetShopButtonVisible(false);
        if (engine::Button* left = frame->LeftButton())
            left->onClick.AddListener([self] {
                if (PvpSearchScreenUI* s = self.get()) s->OnBackClick();
            });
    }
    if (engine::Button* bot = _playWithBotButton.get()) {
        // The button's own object goes along with the click so that OnPlayWithBot can hide it.
        const engine::Ref<engine::GameObject> object(bot->gameObject());
        bot->onClick.AddListener([self, object] {
            if (PvpSearchScreenUI* s = self.get()) s->OnPlayWithBot(object.get());
        });
    }
}

void PvpSearchScreenUI::OnActivated() {
    SwitchableScreen::OnActivated();
    if (LobbyLogic* logic = LobbyLogic::IsExists() ? LobbyLogic::Instance() : nullptr) {
        const engine::Ref<PvpSearchScreenUI> self(this);
        logic->SetGameReadyListener([self](const KorvaneServer::Events::GameReadyEvent& e) {
            if (PvpSearchScreenUI* s = self.get()) s->OnGameReadyEvent(e);
        });
    }
    // An earlier visit may have left this true; clearing it keeps the back and bot buttons without
    // effect until the server answers the new request.
    _startSearching = false;
    ShowSearchAvatar(_playerAvatar.get(), _account);
    UIUtils::SetActive(_enemyAvatar.get(), false);
    UIUtils::SetActive(_searchingEffect.get(), true);
    const engine::Ref<PvpSearchScreenUI> self(this);
    CallWithDelay(
        [self] {
            if (PvpSearchScreenUI* s = self.get()) s->StartSearching();
        },
        START_SEARCHING_DELAY);
}

void PvpSearchScreenUI::CallWithDelay(std::function<void()> callback, float seconds) {
    // There is one slot for a delayed call: a second request is dropped, and the first keeps its
    // callback and its remaining time.
    if (_action) {
        Log::Warning("Already has function on timer");
        return;
    }
    _action = std::move(callback);
    _timer = seconds;
}

void PvpSearchScreenUI::Update() {
    if (!_action) return;
    _timer -= engine::Time::deltaTime();
    // The call is due at zero or below: with a delay of 1 second and frames of 0.25 seconds it
    // runs in the fourth Update.
    if (_timer > 0) return;
    // The slot is emptied before the call runs, so the callback may itself use CallWithDelay;
    // otherwise that would be refused as already taken. The explicit null is needed because a
    // moved-from std::function has an unspecified content.
    std::function<void()> due = std::move(_action);
    _action = nullptr;
    due();
}

void PvpSearchScreenUI::StartSearching() {
    Log::Debug("StartSearching...");
    const engine::Ref<PvpSearchScreenUI> self(this);
    auto replied = [self](ResponsePtr reply) {
        if (PvpSearchScreenUI* s = self.get()) s->OnStartGameResponse(std::move(reply));
    };
    if (::LobbyUI::Current().CurrentlyRequestedGameType() == KorvaneServer::GameType::PVP_DUEL) {
        ServerRequest::StartPVPDuel(DUEL_UNIT_ID, std::move(replied));
    } else {
        // The switch is read when the search starts, and a preference that was never set counts as
        // off. A duel ignores the switch, the squad and the armor.
        const bool onlyReal = korv::Preferences::Current().GetInt(kSearchOnlyRealOpponentsKey, 0) == 1;
        ServerRequest::StartGame(-1, _selectedMates, _selectedArmor, true, std::move(replied), onlyReal, -1);
        AnalyticsHelper::OnPvPMathcmakingStart();
    }
    // Taken after the start delay, so the search time reported later leaves that second out.
    _searchStartTimeInMs = GameUtilsCore::CurrentTime();
}

// Whatever the server answered, the search counts as taken.
void PvpSearchScreenUI::OnStartGameResponse(ResponsePtr) {
    _startSearching = true;
    // Set again here because an abort or a ready game on an earlier visit leaves it false.
    _canAbortMatchmaking = true;
}

void PvpSearchScreenUI::OnBackClick() {
    if (!_canAbortMatchmaking || !_startSearching) return;
    // Both flags drop before the request goes out, so a second click cannot send another abort and
    // the bot button stops responding too.
    _canAbortMatchmaking = false;
    _startSearching = false;
    const engine::Ref<PvpSearchScreenUI> self(this);
    ServerRequest::AbortMatchMaking(false, [self](ResponsePtr reply) {
        if (PvpSearchScreenUI* s = self.get()) s->OnAbortMatchMakingResponse(std::move(reply));
    });
}

// A refused abort leaves the screen waiting for the game with its back button dead.
void PvpSearchScreenUI::OnAbortMatchMakingResponse(ResponsePtr reply) {
    const auto* answer = dynamic_cast<const KorvaneServer::Operations::AbortMatchMakingResponse*>(reply.get());
    // The cast gives null for a missing reply or one of another type, so the screen closes only on
    // a confirmed abort. The base method is named explicitly because this class's own OnBackClick
    // would return at the flags just cleared.
    if (answer && answer->isAborted) SwitchableScreen::OnBackClick();
}

void PvpSearchScreenUI::OnPlayWithBot(engine::GameObject* button) {
    if (!_startSearching) return;
    // The callback is empty, so the reply changes nothing here; the screen goes on listening for
    // the game-ready event.
    ServerRequest::AbortMatchMaking(true, {});
    UIUtils::SetActive(button, false);
}

void PvpSearchScreenUI::OnGameReadyEvent(const KorvaneServer::Events::GameReadyEvent& e) {
    Log::Debug("OnGameReadyEvent");
    // From here a back click is ignored, so the player cannot leave by it while the level is about
    // to load.
    _canAbortMatchmaking = false;
    if (engine::GameObject* enemy = _enemyAvatar.get()) {
        if (e.opponentData) PvpServices::Current().SetupRatingAvatar(*enemy, *e.opponentData);
        UIUtils::SetActive(enemy, true);
    }
    UIUtils::SetActive(_searchingEffect.get(), false);
    UIUtils::SetActive(_searchingSuccessEffect.get(), true);
    StartCoroutine(LoadSceneRoutine());
    AnalyticsHelper::StorePvPSearchTime(
        static_cast<int32_t>((GameUtilsCore::CurrentTime() - _searchStartTimeInMs) / 1000));
    if (KorvaneServer::GameData::AccountData* account = _account) {
        account->nextFillTokensTime = e.nextFillTokensTime;
        if (account->cash.size() > kSearchTokensSlot) {
            int32_t& tokens = account->cash[kSearchTokensSlot];
            // The count stops at zero: 5 tokens with 7 consumed leave 0. The size check above
            // keeps the index inside the cash list.
            tokens = std::max(0, tokens - e.consumedTokens);
        }
    }
}

// Without mission data the routine ends at once and the frame stays visible. Otherwise the level
// loads after two waits, 3 + 1 = 4 seconds in all.
engine::Routine PvpSearchScreenUI::LoadSceneRoutine() {
    const bool hasMission = static_cast<bool>(ServerRequest::missionData);
    Log::Debug(std::string("Run Load Scene missionData: ") + (hasMission ? "True" : "False"));
    if (!hasMission) co_return;
    Log::Debug("LoadScene...");
    co_await engine::WaitForSeconds{AFTER_SEARCH_END_DELAY};
    if (Frame* frame = GetFrameInstance()) UIUtils::SetActive(frame->gameObject(), false);
    co_await engine::WaitForSeconds{FRAME_HIDDEN_DELAY};
    // Tested again because the mission data may have been cleared during the waits, and it is
    // dereferenced here.
    if (ServerRequest::missionData) UGUISceneLoaderLogic::LoadPvpScene(ServerRequest::missionData->sceneName);
}

void PvpSearchScreenUI::OnDeactivated() {
    if (LobbyLogic* logic = LobbyLogic::IsExists() ? LobbyLogic::Instance() : nullptr) logic->SetGameReadyListener({});
    _selectedMates.clear();
    // Dropping the waiting call means that leaving within the start delay sends no search request.
    _action = nullptr;
    _timer = 0;
}

}  // namespace KorvaneCommon::UI
