/*
 * Gives the skulls and survival screens one access point to reward previews and purchases. Current
 * returns the installed services or, while the pointer is null, the default ones; SetCurrent hands
 * back the previous pointer so that a scope can restore it. The pointer is not owned.
 */
#include "shell/SkullsSurvivalServices.h"

#include <utility>

#include "core/Exceptions.h"
#include "core/Log.h"
#include "core/TextUtils.h"
#include "engine/GameObject.h"
#include "progression/RewardPreviewPanels.h"
#include "shop/CreditsUtil.h"

namespace {

DefaultSkullsSurvivalServices g_defaultSkullsSurvivalServices;
ISkullsSurvivalServices* g_currentSkullsSurvivalServices = nullptr;

}  // namespace

ISkullsSurvivalServices& SkullsSurvivalServices::Current() {
    return g_currentSkullsSurvivalServices ? *g_currentSkullsSurvivalServices : g_defaultSkullsSurvivalServices;
}

ISkullsSurvivalServices* SkullsSurvivalServices::SetCurrent(ISkullsSurvivalServices* services) {
    return std::exchange(g_currentSkullsSurvivalServices, services);
}

void DefaultSkullsSurvivalServices::SetupOrderedReward(korv::engine::GameObject& panel, int32_t rewardId,
                                                       bool resolveReward) {
    if (auto* rewards = panel.GetComponent<KorvaneCommon::UI::RewardPanelUI>())
        rewards->SetupOrderedReward(rewardId, resolveReward);
}

void DefaultSkullsSurvivalServices::PurchaseCredits(const std::string& inappId, Callback onPurchased) {
    int32_t id = 0;
    // Text that doesn't parse as a number ends here with a warning: no purchase starts and
    // onPurchased never runs.
    try {
        id = korv::ParseInt32(inappId);
    } catch (const korv::Exception&) {
        Log::Warning("PurchaseCredits: \"" + inappId + "\" is no in-app id");
        return;
    }
    CreditsUtil::PurchaseCredits(id, [onPurchased](CreditsUtil::Response) {
        // Callback takes no arguments, so the response is dropped; the test is needed because
        // calling an empty std::function throws.
        if (onPurchased) onPurchased();
    });
}

void RecordingSkullsSurvivalServices::SetupOrderedReward(korv::engine::GameObject& panel, int32_t rewardId,
                                                         bool resolveReward) {
    panels.push_back(&panel);
    calls.push_back("SetupOrderedReward " + panel.name() + " " + std::to_string(rewardId) +
                    (resolveReward ? " resolved" : ""));
}

void RecordingSkullsSurvivalServices::PurchaseCredits(const std::string& inappId, Callback onPurchased) {
    calls.push_back("PurchaseCredits " + inappId);
    // The callback is stored and not run, so a test decides when the purchase completes.
    purchases.push_back({inappId, std::move(onPurchased)});
}
