/*
 * Claims rewards held by the server, decides whether a veteran event may show, and answers
 * requests to unlock an armor with a message. A claim runs from the button through the server
 * request to OnClaimRewardResponse, which grants into the session account, saves it and then opens
 * the rewards screen. A separate check reply sets the availability flag and the button together.
 * The veteran decision is a chain of tests that ends in a stored preference.
 */
#include "lobby/LobbyServicesUI.h"

#include <vector>

#include "account/AccountData.h"
#include "account/AccountUtils.h"
#include "account/CashAndCardsReward.h"
#include "account/SessionAccount.h"
#include "account/UtilitesAccount.h"
#include "core/Log.h"
#include "core/Preferences.h"
#include "engine/ComponentType.h"
#include "engine/ui/Selectable.h"
#include "lobby/ArmorLockUI.h"
#include "lobby/LobbyUI.h"
#include "protocol/session/ServerRequest.h"
#include "ui/ProgressDialogUI.h"
#include "engine/GameObject.h"
#include "protocol/messages/responses/GetPendingRewardsResponse.h"
#include "ui/MessageBox.h"

void PendingRewardsManager::RegisterType() {
    korv::engine::ComponentTypes::Register<PendingRewardsManager>("PendingRewardsManager")
        .Field("claimRewardButtonObj", &PendingRewardsManager::claimRewardButtonObj)
        .Message("OnClaimRewardClick", &PendingRewardsManager::OnClaimRewardClick);
}

// Without a Button on the claim object nothing is wired here, and OnClaimRewardClick can still be
// reached as a registered message.
void PendingRewardsManager::Awake() {
    korv::engine::GameObject* buttonObject = claimRewardButtonObj.get();
    korv::engine::Button* button = buttonObject ? buttonObject->GetComponent<korv::engine::Button>() : nullptr;
    if (!button) return;
    const korv::engine::Ref<PendingRewardsManager> self(this);
    button->onClick.AddListener([self] {
        if (PendingRewardsManager* manager = self.get()) manager->OnClaimRewardClick();
    });
}

void PendingRewardsManager::OnClaimRewardClick() {
    // The flag and the button go off before the request is sent, so a second click cannot send
    // another claim while the first is open. A later check reply can bring the button back.
    _isRewardAvailable = false;
    if (korv::engine::GameObject* button = claimRewardButtonObj.get()) button->SetActive(false);
    KorvaneCommon::UI::ProgressDialogUI::ShowProgress("label_status_connecting", true);
    const korv::engine::Ref<PendingRewardsManager> self(this);
    KorvaneServer::ServerRequest::ClaimPendingRewards([self](std::shared_ptr<KorvaneServer::Operations::AbstractResponse> reply) {
        if (PendingRewardsManager* manager = self.get()) manager->OnClaimRewardResponse(reply);
    });
}

void PendingRewardsManager::OnClaimRewardResponse(
    const std::shared_ptr<KorvaneServer::Operations::AbstractResponse>& reply) {
    // Hidden before the reply is looked at, so that a failed or unexpected reply also takes the
    // progress dialog away.
    KorvaneCommon::UI::ProgressDialogUI::Hide();
    // The cast gives null for a null reply as well as for one of another type, so the single test
    // below covers both.
    const auto* claimed = dynamic_cast<const KorvaneServer::Operations::GetPendingRewardsResponse*>(reply.get());
    if (!claimed) return;
    if (!claimed->rewards || claimed->rewards->empty()) {
        Log::Error("Null pending reward!");
        return;
    }
    // A copy, because the reply is const while GrantReward takes a pointer to a reward it may
    // change. The rewards screen is given this same list after the granting.
    std::vector<GameUtilsAccount::CashAndCardsReward> rewards = *claimed->rewards;
    if (KorvaneServer::GameData::AccountData* account = SessionAccount::Get()) {
        for (GameUtilsAccount::CashAndCardsReward& reward : rewards)
            KorvaneServer::GameData::AccountUtils::GrantReward(*account, &reward);
        // Saved once after the loop, not for each reward.
        UtilitesAccount::SaveAccount(false);
    }
    if (korv::client::LobbyUI* lobby = korv::client::LobbyUI::Instance()) lobby->OpenRewardsScreen(rewards, nullptr);
}

void PendingRewardsManager::OnCheckPendingRewardsResponse(
    const std::shared_ptr<KorvaneServer::Operations::AbstractResponse>& reply) {
    const auto* pending = dynamic_cast<const KorvaneServer::Operations::GetPendingRewardsResponse*>(reply.get());
    // A null reply or one of another type leaves the flag and the button as they were.
    if (!pending) return;
    _isRewardAvailable = pending->hasPendingRewards;
    if (korv::engine::GameObject* button = claimRewardButtonObj.get()) button->SetActive(_isRewardAvailable);
}

VeteranInfoEventsManager::InfoEventType VeteranInfoEventsManager::GetVeteranInfoEventType(const std::string& id) {
    // Only the beginning of the id is compared, so "info_veteran.congrats_2" is a Congrats event
    // too, and "my_info_veteran.congrats" is None.
    if (id.starts_with(CONGRATS_PREFIX)) return InfoEventType::Congrats;
    if (id.starts_with(REMINDER_PREFIX)) return InfoEventType::Reminder;
    return InfoEventType::None;
}

bool VeteranInfoEventsManager::IsVeteranInfoEvent(const std::string& id) {
    return GetVeteranInfoEventType(id) != InfoEventType::None;
}

namespace {

std::string SignedInRegistrationDate() {
    const KorvaneServer::GameData::AccountData* account = SessionAccount::Get();
    return account ? account->registrationDate : std::string();
}

}  // namespace

bool VeteranInfoEventsManager::IsOldVeteran() {
    using KorvaneServer::GameData::AccountUtils;
    return AccountUtils::IsRegisteredBy(SignedInRegistrationDate(), AccountUtils::OLD_VETERAN_DATE);
}

bool VeteranInfoEventsManager::IsNewVeteran() {
    using KorvaneServer::GameData::AccountUtils;
    return AccountUtils::IsRegisteredBy(SignedInRegistrationDate(), AccountUtils::GetNewVeteranDate());
}

// Not a pure question: a true answer also stores the preference, so the next call with the same id
// answers false. Call it only when the event will really be shown.
bool VeteranInfoEventsManager::NeedToShowVeteranInfoEvent(const std::string& id) {
    if (GetVeteranInfoEventType(id) != InfoEventType::Congrats) return false;
    // The second condition decides: a player who is both new and old passes the first test, but
    // ShouldNotifyAboutVeteran is false for him, and one who is only old fails there as well.
    if (!(IsNewVeteran() || IsOldVeteran()) || !ShouldNotifyAboutVeteran()) return false;
    korv::Preferences& preferences = korv::Preferences::Current();
    // -1 stands for "nothing stored". Any other stored number, 0 included, counts as already
    // shown.
    if (preferences.GetInt(id, -1) != -1) return false;
    preferences.SetInt(id, 1);
    preferences.Save();
    return true;
}

bool UnlockArmorUtil::Open(std::function<void()>, std::function<void()>, int32_t, korv::engine::GameObject*) {
    KorvaneCommon::UI::MessageBox::ShowMessage(true, "armor_locked_info", "OK", nullptr, "", nullptr, "", nullptr);
    return false;
}

bool UnlockArmorUtil::Open(std::function<void()> unlockCallback, std::function<void()> cancelCallback,
                           int32_t armorType, KorvaneCommon::UI::ArmorLockUI* armorLock) {
    // The conditional has the type GameObject*, with a null lock too, so this call picks the other
    // overload and does not call itself.
    return Open(std::move(unlockCallback), std::move(cancelCallback), armorType,
                armorLock ? armorLock->gameObject() : nullptr);
}
