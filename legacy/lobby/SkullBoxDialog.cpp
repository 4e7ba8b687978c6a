/*
 * Fills the dialog from a box, keeps the caller's action and shows itself. The button runs the
 * action and then closes; Close alone hides the dialog without running it.
 */
#include "legacy/lobby/SkullBoxDialog.h"

#include <exception>
#include <utility>

#include "core/Log.h"
#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/oldui/OldToolkit.h"
#include "legacy/battle/RewardUI.h"
#include "legacy/lobby/SkullsBoxUI.h"
#include "shell/HardwareButtonController.h"
#include "ui/UIUtils.h"

namespace engine = korv::engine;

void SkullBoxDialog::RegisterType() {
    engine::ComponentTypes::Register<SkullBoxDialog>("OldToolkit.SkullBoxDialog")
        .Field("title", &SkullBoxDialog::title)
        .Field("buttonOkLabel", &SkullBoxDialog::buttonOkLabel)
        .Field("rewardsPanel", &SkullBoxDialog::rewardsPanel)
        .Message("OnButtonClick", &SkullBoxDialog::OnButtonClick)
        .Message("Close", &SkullBoxDialog::Close);
}

void SkullBoxDialog::Show(const SkullsBoxUI& skullBox, std::function<void()> callback, const std::string& buttonOkText) {
    if (title) title->SetText(skullBox.GetBoxName());
    // buttonOkText is a localization key, not the text to display.
    if (buttonOkLabel) buttonOkLabel->SetText(engine::Localization::Get(buttonOkText));
    if (rewardsPanel) {
        try {
            rewardsPanel->SetupRewards(skullBox.GetFakeRewardId());
        } catch (const std::exception& e) {
            // A box row naming a reward the tables lack: the dialog opens without its contents.
            Log::Error("SkullsBoxesDB: fake_reward_id " + std::to_string(skullBox.GetFakeRewardId()) + " cannot be shown: " + e.what());
        }
    }
    // Replaces an action left from an earlier showing that was closed without the button.
    _callback = std::move(callback);
    UIUtils::SetActive(gameObject(), true);
}

void SkullBoxDialog::OnButtonClick() {
    // The member is emptied before the call, so a second click arriving while the action runs
    // finds nothing to run. An empty action is allowed, and the button then just closes.
    if (std::function<void()> callback = std::exchange(_callback, nullptr)) callback();
    Close();
}

void SkullBoxDialog::Close() {
    // Unsubscribes from the hardware buttons before hiding, so the hidden dialog is no longer
    // registered for them. The router may be absent.
    if (HardwareButtonController* router = HardwareButtonController::Instance()) router->Unsubscribe(gameObject());
    UIUtils::SetActive(gameObject(), false);
}
