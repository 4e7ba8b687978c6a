// The server-facing half of the lobby controller: the start-up chain of
// requests, the queue of replies that wait for the main screen, and the
// per-screen special messages.

#include <cctype>

#include "core/DateTimeUtils.h"
#include "core/Exceptions.h"
#include "core/Log.h"
#include "lobby/LobbyScreens.h"
#include "protocol/messages/AbstractResponse.h"
#include "engine/ui/Selectable.h"
#include "lobby/Frame.h"
#include "lobby/LobbyUI.h"
#include "protocol/messages/responses/GetCoolDownResponse.h"
#include "protocol/messages/responses/GetPendingRewardsResponse.h"
#include "protocol/messages/responses/InfoEventsResponse.h"
#include "protocol/messages/responses/LobbySpecialMessagesResponse.h"
#include "protocol/messages/responses/ReceiveSuggestionResponse.h"
#include "protocol/messages/responses/RewardedVideoResponse.h"
#include "protocol/messages/responses/UpdateDiscountsResponse.h"
#include "protocol/session/ServerRequest.h"
#include "shell/CooldownManager.h"
#include "ui/CooldownUI.h"
#include "ui/SmallDialogs.h"

namespace korv::client {

namespace engine = korv::engine;
namespace ops = KorvaneServer::Operations;
using KorvaneCommon::SwitchableScreenTypes;
using KorvaneServer::ServerRequest;

namespace {

constexpr float kFastFrameSeconds = 0.05f;

template <class Reply>
Reply* As(const LobbyUI::ResponsePtr& reply) {
    return dynamic_cast<Reply*>(reply.get());
}

}  // namespace

std::optional<int64_t> ParseSpecialMessageEndTime(const std::string& text) {
    if (text.empty()) return 0;
    std::string normal = text;
    for (char& c : normal)
        if (c == 'T') c = ' ';
    try {
        const korv::DateTime date = KorvaneServer::DateTimeUtils::FromYYYMMDD_hhmmss_UTC(normal);
        return date.Milliseconds() / 1000;
    } catch (const korv::Exception&) {
        return std::nullopt;
    }
}

// ---- the start-up chain ----

#define LOBBY_NEXT(handler)                                          \
    [self = engine::Ref<LobbyUI>(this)](ResponsePtr next) {          \
        if (LobbyUI* lobby = self.get()) lobby->handler(std::move(next)); \
    }

void LobbyUI::OnAbstractResponse(ResponsePtr reply) { _responsesQueue.push_back(std::move(reply)); }

void LobbyUI::OnReceiveRewardedVideoResponse(ResponsePtr reply) {
    OnAbstractResponse(std::move(reply));
    ServerRequest::CheckPendingRewards(LOBBY_NEXT(OnReceivePendingRewardsResponse));
}

void LobbyUI::OnReceivePendingRewardsResponse(ResponsePtr reply) {
    OnAbstractResponse(std::move(reply));
    ServerRequest::RequestUserCooldowns(LOBBY_NEXT(OnReceiveUserCooldownsResponse));
}

void LobbyUI::OnReceiveUserCooldownsResponse(ResponsePtr reply) {
    OnAbstractResponse(std::move(reply));
    ServerRequest::CheckCompletedAlterRewards(LOBBY_NEXT(OnAlterRewardsChecked));
    ServerRequest::UpdateDiscounts(LOBBY_NEXT(OnUpdateDiscountsResponse));
}

void LobbyUI::OnAlterRewardsChecked(ResponsePtr) {
    ServerRequest::GetAlterRewards(false, LOBBY_NEXT(OnRecieveAltRewards));
}

// The alternative reward choice panel is not in the lobby yet: the offers wait on the server.
void LobbyUI::OnRecieveAltRewards(ResponsePtr) {}

void LobbyUI::OnUpdateDiscountsResponse(ResponsePtr reply) {
    OnAbstractResponse(std::move(reply));
    ServerRequest::RequestSuggestions(LOBBY_NEXT(OnReceiveSuggestionResponse));
}

void LobbyUI::OnReceiveSuggestionResponse(ResponsePtr reply) {
    OnAbstractResponse(std::move(reply));
    ServerRequest::RequestInfoEvents(LOBBY_NEXT(OnReceiveInfoEventsResponse));
    ServerRequest::RequestSpecialMessages(LOBBY_NEXT(OnAbstractResponse));
}

void LobbyUI::OnReceiveInfoEventsResponse(ResponsePtr reply) {
    OnAbstractResponse(std::move(reply));
    ServerRequest::UpdateLegendaryPlace();
}

#undef LOBBY_NEXT

// ---- deferred replies ----

void LobbyUI::ServeDeferredReplies(float lastFrameSeconds) {
    if (lastFrameSeconds > kFastFrameSeconds) return;
    if (!_currentScreen.get() || _currentScreen != _defaultScreen) return;
    if (!_responsesQueue.empty()) {
        ResponsePtr reply = std::move(_responsesQueue.front());
        _responsesQueue.pop_front();
        OnLateResponse(std::move(reply));
    }
    KorvaneCommon::UI::PlayDialog* survival = _survivalDialog.get();
    if (survival && survival->gameObject()->activeInHierarchy())
        if (KorvaneCommon::UI::CooldownUI* cooldown = _survivalCooldown.get()) cooldown->UpdateTime(false);
}

void LobbyUI::OnLateResponse(ResponsePtr reply) {
    if (!reply) return;
    if (As<ops::UpdateDiscountsResponse>(reply)) {
        if (NewShopScreen* shop = _newShopScreen.get()) shop->OnUpdateDiscountsResponse();
    } else if (As<ops::ReceiveSuggestionResponse>(reply)) {
    } else if (As<ops::InfoEventsResponse>(reply)) {
    } else if (As<ops::RewardedVideoResponse>(reply)) {
    } else if (auto* cooldowns = As<ops::GetCoolDownResponse>(reply)) {
        if (CooldownManager* manager = CooldownManager::Instance()) manager->OnReceiveCooldownResponse(*cooldowns);
    } else if (As<ops::GetPendingRewardsResponse>(reply)) {
    } else if (As<ops::LobbySpecialMessagesResponse>(reply)) {
        OnLateRecieveScreenSpecialMessagesResponse(std::move(reply));
    } else {
        Log::Debug("Lobby.OnResponse.Unknown response! " + korv::serialization::ObjectToString(reply.get(), 0));
    }
}

void LobbyUI::OnLateRecieveScreenSpecialMessagesResponse(ResponsePtr reply) {
    const auto* messages = As<ops::LobbySpecialMessagesResponse>(reply);
    if (!messages) return;
    _specialMessages.Clear();
    for (const ops::LobbySpecialMessagesResponse::LobbySpecialMessage& message : messages->specialMessages) {
        if (message.screenId == 0) continue;
        const auto type = static_cast<SwitchableScreenTypes>(message.screenId);
        std::vector<ScreenInfoMessage>& list = _specialMessages[type];
        bool sameArgument = false;
        for (const ScreenInfoMessage& kept : list) sameArgument = sameArgument || kept.Argument == message.argument;
        if (sameArgument) continue;
        const std::optional<int64_t> endTime = ParseSpecialMessageEndTime(message.endTime);
        if (!endTime) {
            Log::Warning("Lobby: special message " + std::to_string(message.id) + " skipped, its end time \"" +
                         message.endTime + "\" does not parse");
            continue;
        }
        list.push_back({message.id, *endTime, message.headerTextKey, message.messageTextKey, message.argument});
    }
}

}  // namespace korv::client
