#include "lobby/LobbyServicesUI.h"

#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "protocol/messages/responses/GetPendingRewardsResponse.h"
#include "ui/MessageBox.h"

void PendingRewardsManager::RegisterType() {
    korv::engine::ComponentTypes::Register<PendingRewardsManager>("PendingRewardsManager")
        .Field("claimRewardButtonObj", &PendingRewardsManager::claimRewardButtonObj);
}

void PendingRewardsManager::OnCheckPendingRewardsResponse(
    const std::shared_ptr<KorvaneServer::Operations::AbstractResponse>& reply) {
    const auto* pending = dynamic_cast<const KorvaneServer::Operations::GetPendingRewardsResponse*>(reply.get());
    if (!pending) return;
    _isRewardAvailable = pending->hasPendingRewards;
    if (korv::engine::GameObject* button = claimRewardButtonObj.get()) button->SetActive(_isRewardAvailable);
}

VeteranInfoEventsManager::InfoEventType VeteranInfoEventsManager::GetVeteranInfoEventType(const std::string& id) {
    if (id.starts_with(CONGRATS_PREFIX)) return InfoEventType::Congrats;
    if (id.starts_with(REMINDER_PREFIX)) return InfoEventType::Reminder;
    return InfoEventType::None;
}

bool VeteranInfoEventsManager::IsVeteranInfoEvent(const std::string& id) {
    return GetVeteranInfoEventType(id) != InfoEventType::None;
}

bool UnlockArmorUtil::Open(std::function<void()>, std::function<void()>, int32_t, korv::engine::GameObject*) {
    KorvaneCommon::UI::MessageBox::ShowMessage(true, "armor_locked_info", "OK", nullptr, "", nullptr, "", nullptr);
    return false;
}
