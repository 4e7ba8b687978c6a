#include "shell/SkullsSurvivalServices.h"

#include <utility>

#include "engine/GameObject.h"

namespace {

SilentSkullsSurvivalServices g_silentSkullsSurvivalServices;
ISkullsSurvivalServices* g_currentSkullsSurvivalServices = nullptr;

}  // namespace

ISkullsSurvivalServices& SkullsSurvivalServices::Current() {
    return g_currentSkullsSurvivalServices ? *g_currentSkullsSurvivalServices : g_silentSkullsSurvivalServices;
}

ISkullsSurvivalServices* SkullsSurvivalServices::SetCurrent(ISkullsSurvivalServices* services) {
    return std::exchange(g_currentSkullsSurvivalServices, services);
}

void RecordingSkullsSurvivalServices::SetupOrderedReward(korv::engine::GameObject& panel, int32_t rewardId,
                                                         bool resolveReward) {
    panels.push_back(&panel);
    calls.push_back("SetupOrderedReward " + panel.name() + " " + std::to_string(rewardId) +
                    (resolveReward ? " resolved" : ""));
}

void RecordingSkullsSurvivalServices::PurchaseCredits(const std::string& inappId, Callback onPurchased) {
    calls.push_back("PurchaseCredits " + inappId);
    purchases.push_back({inappId, std::move(onPurchased)});
}
