/*
 * Keeps the account's list of active piggybank records and the list of lobby buttons in step,
 * matching them by piggybank id. Init takes the account, drops expired records and asks the server
 * to fill free places; the replies add records or set end times, and buttons are made or refreshed
 * from there. UpdatePiggybanksFilling carries changed fillings to the buttons. Records sit by
 * value in a list that grows and shrinks, and a request may be answered at once, so ids are
 * carried across such calls instead of record pointers, and RebindButtons follows a change of the
 * list.
 */
#include "progression/PiggybankManager.h"

#include <algorithm>

#include "account/Piggybank.h"
#include "core/Log.h"
#include "core/Preferences.h"
#include "data/economy/PiggybanksDB.h"
#include "data/tables/GameParameters.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "progression/PiggybankLobbyButton.h"
#include "protocol/messages/responses/ActivateAppropriatePiggiesResponse.h"
#include "protocol/messages/responses/BuyPiggybankResponse.h"
#include "protocol/messages/responses/SetPiggybankEndTimeResponse.h"
#include "protocol/session/ServerRequest.h"
#include "shell/UtilitesScene.h"

namespace KorvaneCommon {

namespace engine = korv::engine;
using KorvaneServer::ServerRequest;
using KorvaneServer::GameData::AccountData;
using KorvaneServer::GameData::PiggybankData;
using KorvaneServer::GameData::PiggybanksDB;
using UI::PiggybankLobbyButton;
using Record = AccountData::AccountPiggybankData;

namespace {

constexpr const char* WRONG_RESPONSE = "PiggybankManager: wrong response recieved";

// Prefix and id make the per-piggybank key, such as "dialog_shown_on_filled_piggybank_7" for id 7.
// PiggybankLobbyButton builds its filling key the same way, so a change of form must be made in
// both places or the deletion below misses it.
std::string KeyOf(const std::string& prefix, int32_t id) { return prefix + std::to_string(id); }

}  // namespace

// Without a panel or an account it returns early and _isInitialized is not set. Records are
// brought up to date before fillings, so no expired piggybank gets a refreshed button.
void PiggybankManager::Init(UI::PiggybankLobbyButtonsPanel* panel) {
    _piggybankButtonsPanel = panel;
    if (!panel) {
        Log::Error("PiggybankManager: piggybank lobby buttons panel hasn't been found");
        return;
    }
    _maxPiggybanksAmount = GameParameters::maxPiggybanksAmount;
    _piggybankLobbyButtons.clear();
    // Buttons already under the panel are taken over, inactive ones too; those with no piggybank
    // bound are left out.
    for (PiggybankLobbyButton* button : panel->gameObject()->GetComponentsInChildren<PiggybankLobbyButton>(true))
        if (button->Piggy()) _piggybankLobbyButtons.emplace_back(button);
    _account = ServerRequest::account();
    _activePiggiesData = _account ? &_account->accountPiggybanks : nullptr;
    if (!_activePiggiesData) return;
    UpdateAccountPiggybanksData();
    UpdatePiggybanksFilling();
    _isInitialized = true;
}

// Needs _activePiggiesData to be set, which Init checks first. Expired records go before the
// count, so their places are free again: with a maximum of 3 and 1 record left, 2 are asked for,
// and the reply's handler shows the buttons.
void PiggybankManager::UpdateAccountPiggybanksData() {
    DeactivateExpiredPiggybanks();
    const int32_t active = static_cast<int32_t>(_activePiggiesData->size());
    if (active >= _maxPiggybanksAmount) {
        ShowActivePiggiesButtons();
        return;
    }
    ServerRequest::ActivateAppropriatePiggyIds(_maxPiggybanksAmount - active, &OnAppropriatePiggiesIdsResponse);
}

void PiggybankManager::DeactivateExpiredPiggybanks() {
    const int64_t now = GameUtilsCore::CurrentServerTime() / 1000;
    std::vector<int32_t> expired;
    // An end time at or below TIMER_START_SECONDS never counts as expired, and one equal to now is
    // still alive: at now 1000, 999 goes and 1000 stays. The ids are gathered first because the
    // removal changes the list being walked.
    for (const Record& record : *_activePiggiesData)
        if (record.endTime > Piggybank::TIMER_START_SECONDS && record.endTime < now) expired.push_back(record.piggyId);
    DeactivatePiggybanksById(false, expired);
}

void PiggybankManager::OnAppropriatePiggiesIdsResponse(Response response) {
    // The cast gives null both for an empty response and for one of another type, so one test
    // covers both.
    const auto* ids = dynamic_cast<const KorvaneServer::Operations::ActivateAppropriatePiggiesResponse*>(response.get());
    if (!ids) {
        Log::Error(WRONG_RESPONSE);
        return;
    }
    ActivatePiggybanks(ids->appropriatePiggyIds);
}

// A purchase can bring follow-up piggybanks; they take the same path as those the server picks at
// the start.
void PiggybankManager::OnPiggybankBoughtResponce(Response response) {
    const auto* bought = dynamic_cast<const KorvaneServer::Operations::BuyPiggybankResponse*>(response.get());
    if (!bought) {
        Log::Error(WRONG_RESPONSE);
        return;
    }
    ActivatePiggybanks(bought->NextLevelPiggies);
}

// Turns ids into table rows for the overload below. An empty list ends here, with no rebinding and
// no showing of buttons.
void PiggybankManager::ActivatePiggybanks(const std::vector<int32_t>& ids) {
    if (ids.empty() || !_activePiggiesData) return;
    std::vector<const PiggybankData*> rows;
    for (int32_t id : ids) rows.push_back(PiggybanksDB::Get(id));
    ActivatePiggybanks(rows);
}

void PiggybankManager::ActivatePiggybanks(const std::vector<const PiggybankData*>& rows) {
    for (const PiggybankData* row : rows) {
        Record record;
        record.piggyId = row->id;
        const auto counter = static_cast<size_t>(row->resourcesType);
        // The resource type is used as an index into the event counters. A type beyond the end of
        // the list starts from 0; a negative one turns into a huge size_t and fails the same test.
        record.eventCounterValueOnActivation =
            counter < _account->eventsCounters.size() ? Piggybank::CounterOnActivation(_account->eventsCounters[counter]) : 0;
        record.endTime = 0;
        // The -1 marks a filling not yet seen, so the next UpdatePiggybanksFilling treats a
        // filling of 0 or more as changed.
        record.lastCurrentFilling = -1;
        _activePiggiesData->push_back(record);
    }
    // Adding records may have moved the old ones, so existing buttons are rebound before anything
    // reads their views.
    RebindButtons();
    ShowActivePiggiesButtons();
}

void PiggybankManager::ShowActivePiggiesButtons() {
    UI::PiggybankLobbyButtonsPanel* panel = _piggybankButtonsPanel.get();
    if (!_activePiggiesData || _activePiggiesData->empty() || !panel) return;
    if (!panel->PiggybankDialog() || !panel->PiggybankLobbyButtonPref()) return;
    // The ids first: a request may come back at once and change the list.
    std::vector<int32_t> ids;
    for (const Record& record : *_activePiggiesData) ids.push_back(record.piggyId);
    for (int32_t id : ids) {
        // Each id is looked up afresh, and one that already has a button is passed over, so
        // repeated calls add only what is missing.
        Record* record = FindActive(id);
        if (!record || FindButton(id)) continue;
        const Piggybank piggy(*record, *_account);
        if (!CheckPiggyMustBeShown(piggy)) continue;
        // Kind 0 asks for its end time as soon as it is to be shown; kind 1 waits in
        // UpdatePiggybanksFilling until the filling reaches the minimum target.
        if (!piggy.LifeTimerIsActive() && piggy.PiggyLifeTimerType == 0) SendEndTimeRequest(piggy);
        if (Record* still = FindActive(id)) AddButtonToLobby(Piggybank(*still, *_account));
    }
}

// Falls back to the session's account when Init has not stored one. With no account at all, the
// piggybank counts as one to show.
bool PiggybankManager::CheckPiggyMustBeShown(const Piggybank& piggy) {
    const AccountData* account = _account ? _account : ServerRequest::account();
    return !account || !account->isPiggybankNovicePlayer() || piggy.IsFilled();
}

// The new button goes under the panel, where a later Init can find it again. Activate copies the
// view, so passing a temporary piggybank is fine. Returns null, with nothing made, when the panel
// or template is missing.
PiggybankLobbyButton* PiggybankManager::AddButtonToLobby(const Piggybank& piggy) {
    UI::PiggybankLobbyButtonsPanel* panel = _piggybankButtonsPanel.get();
    PiggybankLobbyButton* prefab = panel ? panel->PiggybankLobbyButtonPref() : nullptr;
    if (!prefab) return nullptr;
    PiggybankLobbyButton* button = engine::World::Current().Instantiate(prefab);
    UtilitesScene::ParentTo(button->gameObject(), panel->transform());
    button->Activate(&piggy, panel->PiggybankDialog());
    _piggybankLobbyButtons.emplace_back(button);
    return button;
}

void PiggybankManager::UpdatePiggybanksFilling() {
    if (!_activePiggiesData || !_account) return;
    std::vector<int32_t> ids;
    for (const Record& record : *_activePiggiesData) ids.push_back(record.piggyId);
    for (int32_t id : ids) {
        Record* record = FindActive(id);
        if (!record) continue;
        const Piggybank piggy(*record, *_account);
        const int32_t filling = piggy.CurrentFilling();
        if (record->lastCurrentFilling == filling) continue;
        // Stored before the request or update below, because either may lead to a change of the
        // list and leave this record pointer stale.
        record->lastCurrentFilling = filling;
        // With a minimum target of 100 and no running timer, a kind-1 piggybank at 120 asks for
        // its end time. The button is not redrawn here: the reply's handler does it, with the end
        // time already in the record.
        if (!piggy.LifeTimerIsActive() && piggy.PiggyLifeTimerType == 1 && filling >= piggy.MinTargetFilling()) {
            SendEndTimeRequest(piggy);
            continue;
        }
        UpdatePiggybankLobbyButton({id});
    }
}

void PiggybankManager::SendEndTimeRequest(const Piggybank& piggy) {
    ServerRequest::SetPiggybankEndTime(piggy.AccountPiggyData->piggyId, &OnSetPiggyEndTimeResponse);
}

// A button made here asks no end time: a shown kind-0 piggybank gets it at the next lobby start.
void PiggybankManager::UpdatePiggybankLobbyButton(const std::vector<int32_t>& piggyIds) {
    // Makes the button if it is missing and may be shown; otherwise rebinds it, so that the redraw
    // reads the current record. Ids with neither button nor record are skipped.
    for (int32_t id : piggyIds) {
        PiggybankLobbyButton* button = FindButton(id);
        if (!button) {
            Record* record = FindActive(id);
            if (!record || !_account) continue;
            const Piggybank piggy(*record, *_account);
            if (!CheckPiggyMustBeShown(piggy)) continue;
            button = AddButtonToLobby(piggy);
            if (!button) continue;
        } else if (Record* record = FindActive(id)) {
            button->Rebind(Piggybank(*record, *_account));
        }
        button->UpdatePiggybankLobbyBarFillness();
        // Looked up again because the bar update can open the dialog, and a button dropped
        // meanwhile must not get a timer.
        if (PiggybankLobbyButton* still = FindButton(id)) still->SetupLifeTimer();
    }
}

void PiggybankManager::OnSetPiggyEndTimeResponse(Response response) {
    const auto* timed = dynamic_cast<const KorvaneServer::Operations::SetPiggybankEndTimeResponse*>(response.get());
    if (!timed) {
        Log::Error(WRONG_RESPONSE);
        return;
    }
    // The piggybank may have been dropped between request and reply; the reply is then ignored.
    // Otherwise the end time is written before the update, because SetupLifeTimer reads it through
    // the record.
    Record* record = FindActive(timed->piggyId);
    if (!record) return;
    record->endTime = timed->endTime;
    UpdatePiggybankLobbyButton({timed->piggyId});
}

// The one way out of the active list, for bought and expired piggybanks alike. Records go first,
// then their buttons, then the remaining buttons are rebound, then the stored flags are deleted.
// Only a purchase sends a request.
void PiggybankManager::DeactivatePiggybanksById(bool wereBought, const std::vector<int32_t>& ids) {
    if (ids.empty()) return;
    if (wereBought) ServerRequest::BuyPiggybank(ids, &OnPiggybankBoughtResponce);
    const auto listed = [&ids](int32_t id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); };
    if (_activePiggiesData) std::erase_if(*_activePiggiesData, [&](const Record& r) { return listed(r.piggyId); });
    // An id recorded before (it left the list once already) takes the new outcome.
    if (_account)
        for (int32_t id : ids) _account->boughtOrShownPiggybanks.Set(id, wereBought);
    // Walking backwards keeps the indexes still to come valid after an erase. A button stays only
    // if its id is still active, so entries whose button no longer exists go too.
    for (size_t i = _piggybankLobbyButtons.size(); i-- > 0;) {
        PiggybankLobbyButton* button = _piggybankLobbyButtons[i].get();
        if (button && FindActive(button->PiggyId())) continue;
        if (button) button->DeactivatePiggybankLobbyButton();
        _piggybankLobbyButtons.erase(_piggybankLobbyButtons.begin() + static_cast<std::ptrdiff_t>(i));
    }
    // Erasing shifts later records: when the first of three goes, the other two each move down one
    // place, and their buttons' views must follow.
    RebindButtons();
    korv::Preferences& prefs = korv::Preferences::Current();
    // With the keys gone, the same id starts afresh if it is activated again, and its dialog can
    // open by itself once more.
    for (int32_t id : ids) {
        prefs.DeleteKey(KeyOf(FILLED_KEY, id));
        prefs.DeleteKey(KeyOf(FULL_KEY, id));
        prefs.DeleteKey(KeyOf(LOBBY_FILLING_KEY, id));
    }
}

// Only sets flags: a false argument leaves an earlier flag as it was. They are cleared in
// DeactivatePiggybanksById.
void PiggybankManager::ToggleDialogShownAccountDataValues(int32_t piggyId, bool filled, bool full) {
    korv::Preferences& prefs = korv::Preferences::Current();
    if (filled) prefs.SetInt(KeyOf(FILLED_KEY, piggyId), 1);
    if (full) prefs.SetInt(KeyOf(FULL_KEY, piggyId), 1);
    prefs.Save();
}

bool PiggybankManager::CheckDialogShownOnFirstlyFilled(int32_t piggyId) {
    return korv::Preferences::Current().GetInt(KeyOf(FILLED_KEY, piggyId), 0) != 0;
}

bool PiggybankManager::CheckDialogShownOnFirstlyFull(int32_t piggyId) {
    return korv::Preferences::Current().GetInt(KeyOf(FULL_KEY, piggyId), 0) != 0;
}

// Removes the buttons but keeps the account's records. Their last filling returns to -1, so the
// next UpdatePiggybanksFilling handles them as changed and can build the buttons again.
void PiggybankManager::ResetPiggybanksManagerData() {
    if (_activePiggiesData)
        for (Record& record : *_activePiggiesData) record.lastCurrentFilling = -1;
    for (size_t i = _piggybankLobbyButtons.size(); i-- > 0;)
        if (PiggybankLobbyButton* button = _piggybankLobbyButtons[i].get()) button->DeactivatePiggybankLobbyButton();
    _piggybankLobbyButtons.clear();
}

// Entries whose button has been destroyed are skipped, so the list may hold dead references
// between clean-ups.
PiggybankLobbyButton* PiggybankManager::FindButton(int32_t piggyId) {
    for (const auto& ref : _piggybankLobbyButtons)
        if (PiggybankLobbyButton* button = ref.get(); button && button->PiggyId() == piggyId) return button;
    return nullptr;
}

// The result points into the list and holds only until a record is added or erased; look it up
// again after any call that may do so.
Record* PiggybankManager::FindActive(int32_t piggyId) {
    if (!_activePiggiesData) return nullptr;
    for (Record& record : *_activePiggiesData)
        if (record.piggyId == piggyId) return &record;
    return nullptr;
}

// Buttons whose id has left the list keep their old view, so DeactivatePiggybanksById removes
// those before it calls this.
void PiggybankManager::RebindButtons() {
    if (!_account) return;
    for (const auto& ref : _piggybankLobbyButtons)
        if (PiggybankLobbyButton* button = ref.get())
            if (Record* record = FindActive(button->PiggyId())) button->Rebind(Piggybank(*record, *_account));
}

// Puts the static state back to its starting values and only forgets the buttons; unlike
// ResetPiggybanksManagerData it destroys none and leaves the records unchanged.
void PiggybankManager::ResetForTests() {
    _isInitialized = false;
    _maxPiggybanksAmount = 1;
    _activePiggiesData = nullptr;
    _piggybankButtonsPanel = nullptr;
    _piggybankLobbyButtons.clear();
    _account = nullptr;
}

}  // namespace KorvaneCommon
