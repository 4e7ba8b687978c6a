/*
 * The static calls forward to the one registered box, and Show fills its text, sets up the three
 * buttons and activates it. Each button's action is kept in a member until a click arrives.
 * OnButtonClick finds which reference the clicked object belongs to, hides the box and then runs
 * that button's action. Hiding through Close or HideMessage runs no action.
 */
#include "legacy/widgets/MessageBox.h"

#include "core/AdsService.h"
#include "engine/ComponentType.h"
#include "engine/FieldCodecList.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/oldui/OldToolkit.h"
#include "legacy/widgets/ButtonReference.h"
#include "legacy/widgets/GameButtonUI.h"
#include "shell/HardwareButtonController.h"
#include "shell/LocalizationUtilsLabels.h"
#include "ui/UIUtils.h"

namespace engine = korv::engine;

void MessageBox::RegisterType() {
    engine::ComponentTypes::Register<MessageBox>("OldToolkit.MessageBox")
        .Field("textLabel", &MessageBox::textLabel)
        .Field("leftButton", &MessageBox::leftButton)
        .Field("middleButton", &MessageBox::middleButton)
        .Field("rightButton", &MessageBox::rightButton)
        .Field("alertIcon", &MessageBox::alertIcon)
        .Message("OnButtonClick", &MessageBox::OnButtonClick);
}

bool MessageBox::IsShowing() {
    const MessageBox* box = _instance.get();
    // The object's own active flag is read, so a box below an inactive parent still counts as
    // showing.
    return box && box->gameObject()->activeSelf();
}

bool MessageBox::IsShowingWithAction(const UIAction& action) {
    const MessageBox* box = _instance.get();
    // An empty action is refused first, since it would otherwise equal the slot of a button that
    // never got one.
    return IsShowing() && action &&
           (box->_leftAction == action || box->_rightAction == action || box->_middleAction == action);
}

void MessageBox::ShowMessage(bool doLocalize, const std::string& text, const Caption& middleButtonText,
                             UIAction middleAction, const Caption& leftButtonText, UIAction leftAction,
                             const Caption& rightButtonText, UIAction rightAction) {
    if (MessageBox* box = _instance.get()) {
        // The actions are handed on by move down to the slot that keeps them. With no registered
        // box they are simply dropped.
        box->Show(doLocalize, text, middleButtonText, std::move(middleAction), leftButtonText, std::move(leftAction),
                  rightButtonText, std::move(rightAction));
    }
}

void MessageBox::SetAlertIconVisible(bool visible) {
    if (MessageBox* box = _instance.get(); box && box->alertIcon) box->alertIcon->SetActive(visible);
}

void MessageBox::HideMessage() {
    if (MessageBox* box = _instance.get()) box->gameObject()->SetActive(false);
}

namespace {

// Shows the reference's button exactly when it has a caption; a shown button takes the action.
void SetUpButton(ButtonReference* reference, const MessageBox::Caption& caption, MessageBox::UIAction action,
                 MessageBox::UIAction& kept) {
    // Without a reference the caption and action are ignored, and the slot keeps what it had.
    if (!reference) return;
    GameButtonUI* button = reference->instance();
    if (button) button->SetVisible(caption.has_value());
    if (!caption) return;
    // Captions are treated as localisation keys even when Show is told not to localise, as
    // doLocalize covers the message text only.
    if (button) button->SetText(*caption, true);
    kept = std::move(action);
}

// The clicked object is the reference's or lies below it.
bool IsOnButton(const engine::GameObject* clicked, const ButtonReference* reference) {
    if (!clicked || !reference) return false;
    // Climbs from the clicked object to the root, because the reference is a holder and the click
    // may come from something below it. A click on a child of the button made under the holder
    // matches at the third object: child, button, holder.
    for (const engine::Transform* t = clicked->transform(); t; t = t->parent()) {
        if (t->gameObject() == reference->gameObject()) return true;
    }
    return false;
}

}  // namespace

void MessageBox::Show(bool doLocalize, const std::string& text, const Caption& middleButtonText, UIAction middleAction,
                      const Caption& leftButtonText, UIAction leftAction, const Caption& rightButtonText,
                      UIAction rightAction) {
    if (textLabel) {
        if (doLocalize) LocalizationUtilsLabels::SetLabelText(*textLabel, text);
        else textLabel->SetText(text);
    }
    SetUpButton(middleButton.get(), middleButtonText, std::move(middleAction), _middleAction);
    SetUpButton(leftButton.get(), leftButtonText, std::move(leftAction), _leftAction);
    SetUpButton(rightButton.get(), rightButtonText, std::move(rightAction), _rightAction);
    // Every Show hides the icon, so SetAlertIconVisible(true) has an effect only when called after
    // the message is shown.
    if (alertIcon) alertIcon->SetActive(false);
    UIUtils::SetActive(gameObject(), true);
    if (auto* router = HardwareButtonController::Instance()) router->Subscribe(gameObject());
}

void MessageBox::Close() { UIUtils::SetActive(gameObject(), false); }

void MessageBox::OnButtonClick(engine::GameObject* button) {
    // While an interstitial is up the click is dropped whole: the box stays open and the button
    // can be clicked again later.
    if (korv::AdsService::Current().IsInterstitialActive()) return;
    // Hidden before the action runs. The other way round, an action that shows the next message in
    // this same box would have it hidden at once.
    UIUtils::SetActive(gameObject(), false);
    // Held here: the action may show the box again with new actions.
    const UIAction action = IsOnButton(button, middleButton.get()) ? _middleAction
                            : IsOnButton(button, leftButton.get()) ? _leftAction
                            : IsOnButton(button, rightButton.get()) ? _rightAction
                                                                    : nullptr;
    // Two tests are needed: the slot may hold no action, and the action it holds may have nothing
    // to call. A click from outside the three buttons still closes the box but runs nothing.
    if (action && *action) (*action)();
}

void MessageBox::OnDestroy() {
    // Only the registered box clears the registration, so destroying an old box leaves a newer one
    // reachable.
    if (_instance.get() == this) _instance = nullptr;
}
