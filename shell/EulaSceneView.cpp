/*
 * Translates the agreement manager's view calls into changes on the component's scene objects.
 * Objects are looked up at each call, and one left unset is skipped, so a scene may leave out
 * parts. Player input takes the other way, from the toggle through OnToggleChanged to the stored
 * listener.
 */
#include "shell/EulaSceneView.h"

#include "engine/ui/LayoutSystem.h"
#include "engine/ui/RectTransform.h"
#include "shell/EULAManagerBehaviour.h"
#include "ui/UIUtils.h"

namespace engine = korv::engine;
using KorvaneServer::SignInButtonGroup;

bool EulaSceneView::HasDialog() const { return objects_.eulaDialog.get() != nullptr; }

bool EulaSceneView::IsDialogActive() const {
    engine::GameObject* dialog = objects_.eulaDialog.get();
    // The dialog's own flag, which can be true while an inactive parent hides it.
    return dialog && dialog->activeSelf();
}

void EulaSceneView::SetDialogActive(bool active) { UIUtils::SetActive(objects_.eulaDialog.get(), active); }

void EulaSceneView::SetAgreeToggle(bool isOn) {
    // Set silently: a notification would come back through OnToggleChanged as if the player had
    // changed the box.
    if (engine::Toggle* toggle = objects_.agreeCheckBox.get()) toggle->SetIsOnWithoutNotify(isOn);
}

void EulaSceneView::SetDeviceIdText(const std::string& text) {
    if (engine::Text* label = objects_.userDeviceId.get()) label->SetText(text);
}

void EulaSceneView::SetButtonsInteractable(bool interactable) {
    for (const auto& button : objects_._buttonsToDisable)
        if (button) button->SetInteractable(interactable);
}

void EulaSceneView::SetSignInGroupVisible(SignInButtonGroup group, bool visible) {
    const engine::Ref<engine::GameObject>* object = nullptr;
    switch (group) {
        case SignInButtonGroup::AppleId: object = &objects_._appleIdButton; break;
        case SignInButtonGroup::Android: object = &objects_._authForAndriodButtons; break;
        case SignInButtonGroup::Ios: object = &objects_._authForIosButtons; break;
    }
    if (object) UIUtils::SetActive(object->get(), visible);
}

std::vector<std::string> EulaSceneView::TextsToLocalize() const {
    std::vector<std::string> keys;
    // An unset entry still yields an empty string, so positions match those SetLocalizedText
    // takes: with the second of three unset, the third text keeps index 2.
    for (const auto& text : objects_._textsToLocalize) keys.push_back(text ? text->text() : std::string());
    return keys;
}

void EulaSceneView::SetLocalizedText(size_t index, const std::string& text) {
    if (index >= objects_._textsToLocalize.size()) return;
    if (engine::Text* label = objects_._textsToLocalize[index].get()) label->SetText(text);
}

void EulaSceneView::RebuildLayout() {
    engine::GameObject* dialog = objects_.eulaDialog.get();
    if (!dialog) return;
    // The rebuild needs a RectTransform; a dialog with a plain transform is left as it is.
    if (auto* rect = dynamic_cast<engine::RectTransform*>(dialog->transform()))
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
}
