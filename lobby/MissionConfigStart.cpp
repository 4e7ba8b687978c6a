// The mission set-up screen's start: the play checks, the automatic mate
// choice, the start request and its reply, the game-ready event and the
// matchmaking requests the PvP screens share.

#include <algorithm>

#include "core/Preferences.h"
#include "data/tables/GameParameters.h"
#include "engine/Time.h"
#include "lobby/Frame.h"
#include "lobby/LobbyUI.h"
#include "lobby/MissionConfigScreenUI.h"
#include "protocol/messages/responses/AbortMatchMakingResponse.h"
#include "protocol/messages/responses/StartGameResponse.h"
#include "protocol/session/ServerRequest.h"
#include "shell/CooldownManager.h"
#include "shell/UGUISceneLoaderLogic.h"
#include "ui/MessageBox.h"

namespace KorvaneCommon::UI {

namespace engine = korv::engine;
using KorvaneServer::ServerRequest;
using KorvaneServer::GameData::MissionsDB;

namespace {

// One box for a failed check and for a refused start, so the text may be a message key or the
// server's error string. Its single button just closes the box.
void ShowMissionConfigMessage(const std::string& key) {
    MessageBox::ShowMessage(true, key, "button_ok", MakeAction([] { MessageBox::HideMessage(); }), "", nullptr, "",
                            nullptr);
}

}  // namespace

// ---- the automatic mate choice ----

bool MissionConfigScreenUI::IsMateRested(int32_t mateIndex) const {
    // A mate without data counts as rested, so missing rest data alone blocks nobody. The index is
    // 0-based; callers holding a mate id pass id - 1.
    if (!_account || mateIndex < 0 || static_cast<size_t>(mateIndex) >= _account->matesData.size()) return true;
    return _account->matesData[static_cast<size_t>(mateIndex)].IsRested();
}

// Fills the slots in order from one shrinking candidate list: the mate remembered for the slot if
// still available, otherwise the one with the highest level. A chosen mate leaves the list, so no
// two slots get the same one. An earlier slot's fallback can therefore take the mate a later slot
// remembers.
void MissionConfigScreenUI::ChooseMates(const std::string& playerPrefsMatesKey) {
    RosterUI* roster = _roster.get();
    if (!roster || !_account) return;
    std::vector<int32_t> candidates;
    // Counting down decides ties: the level comparison below is strict, so the first candidate met
    // wins. With indices 4 and 1 both at level 10, index 4 is chosen.
    for (int32_t mate = AccountData::MATES_COUNT - 1; mate >= 0; --mate) {
        if (!_account->IsMateUnlocked(static_cast<AccountData::Mate>(mate))) continue;
        if (_useRestTimer && !IsMateRested(mate)) continue;
        candidates.push_back(mate);
    }
    // A mate without data ranks as level 0 but stays a candidate.
    auto levelOf = [this](int32_t mate) {
        const auto index = static_cast<size_t>(mate);
        return index < _account->matesData.size() ? _account->matesData[index].level : 0;
    };
    korv::Preferences& preferences = korv::Preferences::Current();
    for (int32_t slot = 1; slot <= roster->MaxMates(); ++slot) {
        const std::string key = playerPrefsMatesKey + std::to_string(slot);
        // The preference holds the index plus one, with 0 for nothing stored: a 3 means index 2. A
        // stored -1 looks for index -2, finds nobody and falls through to the level choice.
        const int32_t remembered = preferences.GetInt(key, 0);
        // Has to follow the read above, as it overwrites the remembered mate. A slot that ends up
        // without a mate is left at -1.
        preferences.SetInt(key, -1);
        auto taken = candidates.end();
        if (remembered != 0) taken = std::find(candidates.begin(), candidates.end(), remembered - 1);
        if (taken == candidates.end())
            for (auto it = candidates.begin(); it != candidates.end(); ++it)
                if (taken == candidates.end() || levelOf(*it) > levelOf(*taken)) taken = it;
        // With the candidates used up, the loop still goes on so that the remaining slots have
        // their old value overwritten too.
        if (taken == candidates.end()) continue;
        // Copied out first, because erase invalidates the iterator.
        const int32_t mate = *taken;
        candidates.erase(taken);
        roster->SelectMate(mate, playerPrefsMatesKey);
    }
}

// ---- play ----

bool MissionConfigScreenUI::CheckSelectedDeck() {
    // An armour without a current deck counts as deck 0 (no deck of the account has that id).
    const int32_t deckId = CurrentDeckId(_selectedArmor);
    // The result depends on the deck alone. Without a lobby the start is refused just the same,
    // only with no dialog.
    if (IsDeckPlayable(deckId)) return true;
    if (korv::client::LobbyUI* lobby = korv::client::LobbyUI::IsExists() ? korv::client::LobbyUI::Instance() : nullptr)
        lobby->ShowNotEnoughCardsDialog(static_cast<int32_t>(_selectedArmor), deckId);
    return false;
}

// Appends the chosen mates in slot order and stops at the first slot that fails, after showing its
// message. On false the list may already hold earlier mates, so the caller must drop it. Without a
// roster there is nothing to check, and the start goes on with no mates.
bool MissionConfigScreenUI::CollectSelectedMates(std::vector<PlayerUnits>& mates) const {
    const RosterUI* roster = _roster.get();
    if (!roster) return true;
    for (const int32_t value : roster->SelectedMateIds()) {
        // 0 marks an empty slot, which is skipped or refused depending on _allowNoneMate.
        if (value == 0) {
            if (_allowNoneMate) continue;
            ShowMissionConfigMessage("dialog_text_mate_should_selected");
            return false;
        }
        // Slot values start at 1 while matesData starts at 0: value 3 is checked against
        // matesData[2].
        if (_useRestTimer && !IsMateRested(value - 1)) {
            ShowMissionConfigMessage("dialog_text_mate_not_rested");
            return false;
        }
        // Without an account a filled slot fails here, although the rest check above lets it pass.
        if (!_account || !_account->IsMateUnlocked(static_cast<PlayerUnits>(value))) {
            ShowMissionConfigMessage("dialog_text_mate_not_unlocked");
            return false;
        }
        mates.push_back(static_cast<PlayerUnits>(value));
    }
    return true;
}

// Both checks come before anything is stored or sent, so a refused click leaves the preferences
// and the server untouched.
void MissionConfigScreenUI::OnPlayClick() {
    if (!CheckSelectedDeck()) return;
    std::vector<PlayerUnits> mates;
    if (!CollectSelectedMates(mates)) return;
    korv::Preferences& preferences = korv::Preferences::Current();
    // The number stored is the armour type, not a deck id.
    preferences.SetInt(LAST_DECK_KEY, static_cast<int32_t>(_selectedArmor));
    preferences.Save();
    OnStartGame(_missionId, mates, _selectedArmor);
}

// Runs neither the deck check nor the mate checks of OnPlayClick, so the caller must pass a
// selection that already meets them.
void MissionConfigScreenUI::StartGameExternal(int32_t missionId, const std::vector<PlayerUnits>& selectedMates,
                                              ArmorType selectedArmor) {
    korv::Preferences& preferences = korv::Preferences::Current();
    preferences.SetInt(LAST_DECK_KEY, static_cast<int32_t>(_selectedArmor));
    preferences.Save();
    // The qualified name calls this class's own OnStartGame, without virtual dispatch to an
    // override.
    MissionConfigScreenUI::OnStartGame(missionId, selectedMates, selectedArmor);
}

// ---- the start request and its reply ----

void MissionConfigScreenUI::OnStartGame(int32_t missionId, const std::vector<PlayerUnits>& selectedMates,
                                        ArmorType selectedArmor) {
    // Locked before the request goes out, so a second click can't send another while the reply is
    // pending. OnStartGameResponse unlocks the panel on failure only; after a success it stays
    // locked.
    if (Frame* frame = GetFrameInstance()) frame->TogglePanelInteractivity(false);
    ServerRequest::isTutorial =
        missionId == GameParameters::tutorialMissionId || missionId == GameParameters::newTutorialMissionId;
    // The wave counts for one request. With wave 5 selected, this start sends 5 and the next sends
    // -1 unless a wave is picked again.
    const int32_t wave = _selectedWave;
    _selectedWave = -1;
    // The reply comes later, when the screen may be gone. The callback therefore holds a Ref and
    // tests it, dropping a reply that outlives the screen.
    const engine::Ref<MissionConfigScreenUI> self(this);
    ServerRequest::StartGame(
        missionId, selectedMates, selectedArmor, false,
        [self](std::shared_ptr<KorvaneServer::Operations::AbstractResponse> reply) {
            if (auto* s = self.get()) s->OnStartGameResponse(reply);
        },
        false, wave);
}

// Failure unlocks the panel and shows the reason. Success shows the loading screen and brings the
// local account up to date, but loads no scene: that waits for OnGameReadyEvent.
void MissionConfigScreenUI::OnStartGameResponse(
    const std::shared_ptr<KorvaneServer::Operations::AbstractResponse>& reply) {
    const auto* started = dynamic_cast<const KorvaneServer::Operations::StartGameResponse*>(reply.get());
    // Only a start reply counts as one; anything else is taken as no reply.
    const bool succeeded = started && (!started->errorString || started->errorString->empty());
    if (!succeeded) {
        if (Frame* frame = GetFrameInstance()) frame->TogglePanelInteractivity(true);
        // A reply of the right type gets here only with a non-empty errorString, so dereferencing
        // it is valid.
        const std::string text = started ? *started->errorString : std::string(NO_REPLY_TEXT);
        ShowMissionConfigMessage(text);
        return;
    }
    if (engine::GameObject* loading = _loadingScreen.get()) loading->SetActive(true);
    if (_account) {
        // A negative time means there is no new value, and the account keeps the one it has.
        if (started->nextEnergyCheckTime >= 0) _account->nextFillEnergyTime = started->nextEnergyCheckTime;
        const KorvaneServer::GameData::MissionData* mission = MissionsDB::TryGet(_missionId);
        // Stays 0 for other mission types and for a mission the table lacks, which leaves the cash
        // as it is.
        int32_t spent = 0;
        if (mission && mission->missionType == KorvaneServer::GameData::MissionData::MissionType::PveCampaign) spent = mission->energyCost;
        if (mission && mission->missionType == KorvaneServer::GameData::MissionData::MissionType::PveSurvival && mission->energyCost >= 1)
            spent = mission->energyCost;
        // The size test guards index 2, and the result stops at zero: 3 left and a cost of 5 gives
        // max(0, -2) = 0.
        if (spent != 0 && _account->cash.size() > 2) _account->cash[2] = std::max(0, _account->cash[2] - spent);
    }
    korv::Preferences& preferences = korv::Preferences::Current();
    preferences.SetFloat(LAST_LOBBY_TIME_KEY, engine::Time::realtimeSinceStartup());
    preferences.Save();
    if (CooldownManager* cooldowns = CooldownManager::Instance()) cooldowns->ResetAllCooldownListeners();
}

// Without mission data the event is ignored, as there is no scene name to load.
void MissionConfigScreenUI::OnGameReadyEvent(const KorvaneServer::Events::GameReadyEvent&) {
    if (ServerRequest::missionData) UGUISceneLoaderLogic::LoadScene(ServerRequest::missionData->sceneName);
}

// ---- matchmaking ----

void MissionConfigScreenUI::AbortMatchMaking() {
    // The box closes only when the server confirms the abort. A missing reply, another reply type
    // or isAborted false leaves it open. The callback captures nothing, so it doesn't depend on
    // the screen still existing.
    ServerRequest::AbortMatchMaking(false, [](std::shared_ptr<KorvaneServer::Operations::AbstractResponse> reply) {
        const auto* aborted = dynamic_cast<const KorvaneServer::Operations::AbortMatchMakingResponse*>(reply.get());
        if (aborted && aborted->isAborted) MessageBox::HideMessage();
    });
}

// Sends the same abort request with its flag set to true. There is no callback, so the reply
// closes no box here.
void MissionConfigScreenUI::PlayWithBot() { ServerRequest::AbortMatchMaking(true, nullptr); }

}  // namespace KorvaneCommon::UI
