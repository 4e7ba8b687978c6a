/*
 * Shows the remaining cooldown times on registered labels and offers to end a cooldown for a
 * price. Labels are stored under string keys, and the answer to a cooldown request is matched
 * against them. A button press stores its key until the next answer, which then also opens the
 * offer for that key. Accepting the offer passes the cash check, sends the finish request and
 * zeroes the label.
 */
#include "shell/CooldownManager.h"

#include <vector>

#include "account/OperationsCalculator.h"
#include "core/GameUtilsCore.h"
#include "core/LocalizationUtils.h"
#include "core/Log.h"
#include "core/UtilitesCore.h"
#include "data/tables/Constants.h"
#include "protocol/messages/responses/GetCoolDownResponse.h"
#include "services/analytics/AnalyticsHelper.h"
#include "shell/LobbyServices.h"
#include "ui/CooldownUI.h"

using KorvaneServer::GameData::OperationsCalculator;
using KorvaneServer::Operations::GetCoolDownResponse;


const std::string CooldownManager::SURVIVAL_MODE_KEY = CooldownManager::GetMissionKey(Constants::DEFAULT_PVE_ARENA_ID);

void CooldownManager::SetSurvivalCooldownListener(Label* label) {
    if (label) SetMissionCooldownListener(Constants::DEFAULT_PVE_ARENA_ID, label);
}

void CooldownManager::SetMissionCooldownListener(int32_t missionId, Label* label) {
    SetCooldownListener(GetMissionKey(missionId), label);
}

void CooldownManager::SetCooldownListener(const std::string& key, Label* label) {
    // Stored as a handle, so the manager does not need to be told when a label is destroyed:
    // Registered then returns null.
    _cooldowns.Set(key, korv::engine::Ref<Label>(label));
}

void CooldownManager::ResetSurvivalCooldownListener() { ResetCooldownListener(SURVIVAL_MODE_KEY); }
void CooldownManager::ResetMissionCooldownListener(int32_t missionId) { ResetCooldownListener(GetMissionKey(missionId)); }
void CooldownManager::ResetCooldownListener(const std::string& key) { _cooldowns.Remove(key); }
void CooldownManager::ResetAllCooldownListeners() { _cooldowns.Clear(); }

std::string CooldownManager::GetMissionKey(int32_t missionId) { return MISSION_PREFIX + std::to_string(missionId); }

bool CooldownManager::IsMissionRequiresCooldown(int32_t missionId) {
    return missionId == Constants::DEFAULT_PVE_ARENA_ID;
}

// Returns false while the same key is still waiting for an answer, so repeated presses send one
// request. The key is freed when an answer has been handled.
bool CooldownManager::SetButtonPressedKey(const std::string& key) {
    if (key == _keyButtonPressed) return false;
    _keyButtonPressed = key;
    return true;
}

// Answers and button presses may come after the manager is gone: every
// callback holds it by handle and does nothing then.
void CooldownManager::RequestCooldowns() {
    LobbyServices::Current().RequestUserCooldowns(
        [self = korv::engine::Ref<CooldownManager>(this)](GetCoolDownResponse& response) {
            if (self) self->OnReceiveCooldownResponse(response);
        });
}

void CooldownManager::OnSurvivalCooldownButtonClick() {
    if (SetButtonPressedKey(SURVIVAL_MODE_KEY)) RequestCooldowns();
}

// No key is stored here, so this request by itself refreshes the labels without leading to an
// offer.
void CooldownManager::OnMissionInfoScreenOpen(int32_t) { RequestCooldowns(); }

CooldownManager::Label* CooldownManager::Registered(const std::string& key) {
    const korv::engine::Ref<Label>* label = _cooldowns.Find(key);
    return label ? label->get() : nullptr;
}

void CooldownManager::OnReceiveCooldownResponse(GetCoolDownResponse& response) {
    for (auto& [key, state] : response.items) {
        Label* label = Registered(key);
        // An entry without a live label is skipped entirely, so no offer opens for it even if its
        // key was the one pressed.
        if (!label) continue;
        // The answer gives seconds left, while the label takes an end time in milliseconds: 90
        // seconds become the current server time plus 90000. The cast comes before the
        // multiplication, so long cooldowns do not overflow 32 bits.
        const int64_t end = GameUtilsCore::CurrentServerTime() + static_cast<int64_t>(state.seconds) * 1000;
        label->SetIsUpdating(true);
        label->SetNeedShowRestTimer(true);
        label->SetTimeWhenIsOver(end);
        label->UpdateTime(true);
        if (key == _keyButtonPressed) {
            // The offer never goes below 10: a price of 4 becomes 10, while 25 stays as it is. The
            // raised price is both shown and passed on to the purchase.
            if (state.currentPrice <= 9) state.currentPrice = 10;
            ShowCooldownFinishOffer(key, state.currentPrice);
        }
    }
    // Cleared even when the answer had no entry for the key, so that the next press can send a
    // request again.
    _keyButtonPressed.clear();
}

void CooldownManager::ShowCooldownFinishOffer(const std::string& key, int32_t price) {
    // OnSurvivalCooldownConfirmed builds its array the same way from the same price; the two must
    // stay alike, or the price shown would differ from the one sent.
    const std::vector<int32_t> cash = OperationsCalculator::CreateCashArray(0, 0, 0, 0, price);
    const std::string priceText = UtilitesCore::CashToString(cash);
    LobbyServices::Current().ShowMessage(
        LocalizationUtils::LocalizeText("dialog_text_finish_arena_cooldown", {priceText}), priceText,
        LocalizationUtils::GetText("button_cancel"),
        [self = korv::engine::Ref<CooldownManager>(this), key, price, cash] {
            // Accepting does not buy at once: the purchase goes on only from the callback of the
            // cash check.
            LobbyServices::Current().CheckEnoughCash(cash, [self, key, price] {
                if (self) self->OnSurvivalCooldownConfirmed(key, price);
            });
        },
        [self = korv::engine::Ref<CooldownManager>(this)] {
            if (self) self->OnSurvivalCooldownCanceled();
        });
}

void CooldownManager::OnSurvivalCooldownConfirmed(const std::string& key, int32_t price) {
    const std::vector<int32_t> cash = OperationsCalculator::CreateCashArray(0, 0, 0, 0, price);
    // The steps below do not wait for the answer, whose handler only writes a log line.
    LobbyServices::Current().FinishCooldown(key, cash, [self = korv::engine::Ref<CooldownManager>(this)] {
        if (self) self->OnReceiveFinishCooldownResponse();
    });
    LobbyServices::Current().HideMessage();
    // The label is looked up again because it may have been removed or destroyed while the dialog
    // was open.
    if (Label* label = Registered(key)) {
        label->SetTimeWhenIsOver(0);
        label->UpdateTime(true);
    }
    LobbyServices::Current().OnStubMissionClick();
    if (AnalyticsHelper* analytics = AnalyticsHelper::Instance()) analytics->OnPurchaseSurvivalCooldown(cash);
}

void CooldownManager::OnSurvivalCooldownCanceled() { LobbyServices::Current().OnSurvivalCooldownCanceled(); }

void CooldownManager::OnReceiveFinishCooldownResponse() { Log::Debug("OnReceiveFinishCooldownReponse"); }

void CooldownManager::OnStartCooldownResponse() { Log::Debug("StartCooldownResponse received"); }

int64_t CooldownManager::GetSurvivalModeCooldownTime() {
    Log::Debug("Cooldowns count = " + std::to_string(_cooldowns.Count()));
    Label* label = Registered(SURVIVAL_MODE_KEY);
    // Without a live label the result is 0, the same end time that a confirmed purchase sets.
    return label ? label->GetTimeWhenIsOver() : 0;
}
