/*
 * Fills and opens a dialog for one box, then hands a single button press back to whoever opened
 * it. Show copies what it needs from the box while it runs and keeps only the callback, so the box
 * is not referenced afterwards. The button leads through OnButtonClick to Close, which undoes the
 * back-key subscription made by Show.
 */
#include "lobby/SkullBoxDialog.h"

#include <exception>
#include <string>
#include <utility>

#include "core/LocalizationUtils.h"
#include "core/Log.h"
#include "engine/ComponentType.h"
#include "engine/FieldCodecList.h"
#include "engine/GameObject.h"
#include "engine/ui/Selectable.h"
#include "lobby/SkullsBoxUI.h"
#include "shell/HardwareButtonController.h"
#include "progression/RewardPreviewPanels.h"

namespace KorvaneCommon::UI {

namespace engine = korv::engine;

void SkullBoxDialog::RegisterType() {
    engine::ComponentTypes::Register<SkullBoxDialog>("SkullBoxDialog")
        .Field("_title", &SkullBoxDialog::_title)
        .Field("_buttonOkLabel", &SkullBoxDialog::_buttonOkLabel)
        .Field("rewardsPanel", &SkullBoxDialog::rewardsPanel)
        .Message("OnButtonClick", &SkullBoxDialog::OnButtonClick)
        .Message("Close", &SkullBoxDialog::Close);
}

void SkullBoxDialog::Show(const SkullsBoxUI& skullBox, std::function<void()> callback, const std::string& buttonOkText) {
    if (engine::Text* title = _title.get()) title->SetText(skullBox.GetBoxName());
    if (engine::Text* label = _buttonOkLabel.get()) {
        label->SetText(LocalizationUtils::LocalizeText(buttonOkText));
        // The label sits on the dialog's button, which the scene leaves unbound.
        engine::Transform* parent = label->transform()->parent();
        if (engine::Button* button = parent ? parent->gameObject()->GetComponent<engine::Button>() : nullptr) {
            // Show binds the button on every opening; without clearing first, one click would call
            // OnButtonClick once for each earlier opening.
            button->onClick.RemoveAllListeners();
            // The listener holds a Ref and resolves it at click time, so a dialog that no longer
            // resolves is skipped.
            const engine::Ref<SkullBoxDialog> self(this);
            button->onClick.AddListener([self] {
                if (SkullBoxDialog* d = self.get()) d->OnButtonClick();
            });
        }
    }
    if (SmallRewardsPanel* panel = rewardsPanel.get()) {
        try {
            panel->SetupRewards(skullBox.GetFakeRewardId());
        } catch (const std::exception& e) {
            // A box row naming a reward group the rewards table lacks: the dialog opens without its contents.
            Log::Error("SkullsBoxesDB box " + std::to_string(skullBox.GetBoxIndex()) + ": fake_reward_id " +
                       std::to_string(skullBox.GetFakeRewardId()) + " cannot be shown: " + e.what());
        }
    }
    // An empty callback also replaces the earlier one, so a preview cannot run the action of a
    // previous opening.
    _callback = std::move(callback);
    gameObject()->SetActive(true);
    if (HardwareButtonController* router = HardwareButtonController::Instance()) router->Subscribe(gameObject());
}

void SkullBoxDialog::OnButtonClick() {
    // The member is emptied before the call, so a second press arriving during the callback finds
    // nothing to run.
    if (std::function<void()> callback = std::exchange(_callback, nullptr)) callback();
    Close();
}

// Closing this way does not run the callback; it stays stored until the next Show replaces it or
// the button takes it.
void SkullBoxDialog::Close() {
    if (HardwareButtonController* router = HardwareButtonController::Instance()) router->Unsubscribe(gameObject());
    gameObject()->SetActive(false);
}

}  // namespace KorvaneCommon::UI
