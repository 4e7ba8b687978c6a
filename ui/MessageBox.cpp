/*
 * Runs a message box with up to three buttons, reached through calls that go to the shared
 * _instance and do nothing while it is null. Showing fills in the captions and actions, switches
 * off the listed behaviours while remembering their states, activates the object and subscribes it
 * to the hardware button controller. A click closes the box first and then runs the action of the
 * button it landed on. The remembered states are given back once, on closing or when the object is
 * disabled.
 */
#include "ui/MessageBox.h"

#include "core/AdsService.h"
#include "core/LocalizationUtils.h"
#include "engine/ComponentType.h"
#include "engine/FieldCodecList.h"
#include "engine/GameObject.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "shell/HardwareButtonController.h"
#include "ui/UIUtils.h"

namespace KorvaneCommon::UI {

namespace engine = korv::engine;

namespace {

// Empty texts skip the lookup, so an empty caption stays empty and still means "no button" in
// SetUpButton.
std::string Localized(bool doLocalize, const std::string& text) {
    return doLocalize && !text.empty() ? LocalizationUtils::LocalizeText(text) : text;
}

// The object is the button's own or one below it.
bool IsOnButton(const engine::GameObject* clicked, const engine::Button* button) {
    if (!clicked || !button) return false;
    // Climbs from the clicked object towards the root, so a click on a label inside the button
    // counts as one on the button.
    for (const engine::Transform* t = clicked->transform(); t; t = t->parent())
        if (t->gameObject() == button->gameObject()) return true;
    return false;
}

// Shows the button exactly when it has a caption; a caption sets its label and its action.
void SetUpButton(engine::Button* button, engine::Text* label, bool doLocalize, const std::string& caption,
                 UIAction action, UIAction& stored) {
    if (!button) return;
    button->gameObject()->SetActive(!caption.empty());
    if (caption.empty()) return;
    if (label) label->SetText(Localized(doLocalize, caption));
    stored = std::move(action);
}

void RunAction(const UIAction& action) {
    // Both the holder and the callable inside it can be empty, and each is tested before the call.
    // A button with a caption but no action therefore just closes the box.
    if (action && *action) (*action)();
}

}  // namespace

void MessageBox::RegisterFields() {
    // The strings are the keys of the scene data and have to stay as spelt, "_canceButtonText"
    // included.
    engine::ComponentTypes::Register<MessageBox>("MessageBox")
        .Field("_textLabel", &MessageBox::_textLabel)
        .Field("_middleButton", &MessageBox::_middleButton)
        .Field("_middleButtonText", &MessageBox::_middleButtonText)
        .Field("_callToActionButton", &MessageBox::_callToActionButton)
        .Field("_callToActionButtonText", &MessageBox::_callToActionButtonText)
        .Field("_cancelButton", &MessageBox::_cancelButton)
        .Field("_canceButtonText", &MessageBox::_canceButtonText)
        .Field("_alertIcon", &MessageBox::_alertIcon)
        .Field("_behavioursToDisable", &MessageBox::_behavioursToDisable);
}

void MessageBox::RegisterType() { RegisterFields(); }

bool MessageBox::IsShowing() {
    const MessageBox* box = _instance.get();
    // Asks for the state in the hierarchy, so an active box under an inactive parent does not
    // count as showing.
    return box && box->gameObject()->activeInHierarchy();
}

bool MessageBox::IsShowingWithAction(const UIAction& action) {
    const MessageBox* box = _instance.get();
    // IsShowing comes first because it is false for a null box, which keeps the comparisons after
    // it from reading through null. The action is compared with the stored UIAction values, so the
    // caller has to pass the one it gave when showing.
    return IsShowing() && action &&
           (box->_middleAction == action || box->_CallToActionButtonAction == action || box->_cancelAction == action);
}

void MessageBox::ShowMessage(bool doLocalize, const std::string& text, const std::string& middleButtonText,
                             UIAction middleAction, const std::string& leftButtonText, UIAction leftAction,
                             const std::string& rightButtonText, UIAction rightAction, bool fromPromobeam) {
    MessageBox* box = _instance.get();
    if (!box) return;
    box->Show(doLocalize, Localized(doLocalize, text), Localized(doLocalize, middleButtonText), std::move(middleAction),
              leftButtonText, std::move(leftAction), rightButtonText, std::move(rightAction), fromPromobeam);
}

void MessageBox::ShowMessage(const std::string& text, const std::string& middleButtonText, UIAction middleAction,
                             const std::string& leftButtonText, UIAction leftAction, const std::string& rightButtonText,
                             UIAction rightAction, bool fromPromobeam) {
    MessageBox* box = _instance.get();
    if (!box) return;
    box->Show(text, middleButtonText, std::move(middleAction), leftButtonText, std::move(leftAction), rightButtonText,
              std::move(rightAction), fromPromobeam);
}

// Each show hides the icon, so this takes effect only when called after the message is shown.
void MessageBox::SetAlertIconVisible(bool visible) {
    MessageBox* box = _instance.get();
    if (engine::GameObject* icon = box ? box->_alertIcon.get() : nullptr) icon->SetActive(visible);
}

void MessageBox::HideMessage() {
    if (MessageBox* box = _instance.get()) box->Close();
}

void MessageBox::Show(bool doLocalize, const std::string& text, const std::string& middleButtonText, UIAction middleAction,
                      const std::string& callToActionButtonText, UIAction callToActionButtonAction,
                      const std::string& cancelButtonText, UIAction canceAction, bool fromPromobeam) {
    if (engine::Text* label = _textLabel.get()) label->SetText(Localized(doLocalize, text));
    SetUpButton(_middleButton.get(), _middleButtonText.get(), doLocalize, middleButtonText, std::move(middleAction),
                _middleAction);
    SetUpButton(_callToActionButton.get(), _callToActionButtonText.get(), doLocalize, callToActionButtonText,
                std::move(callToActionButtonAction), _CallToActionButtonAction);
    SetUpButton(_cancelButton.get(), _canceButtonText.get(), doLocalize, cancelButtonText, std::move(canceAction),
                _cancelAction);
    if (engine::GameObject* icon = _alertIcon.get()) icon->SetActive(false);
    // A show over a shown box keeps the states captured first, which the close gives back.
    if (!_behavioursToDisable.empty() && !_behavioursOriginalStates) {
        std::vector<bool> states;
        for (const auto& behaviour : _behavioursToDisable) {
            // A missing behaviour is recorded as false to keep the two lists in step by index:
            // enabled, disabled and missing give true, false, false.
            states.push_back(behaviour && behaviour->enabled());
            if (behaviour) behaviour->SetEnabled(false);
        }
        _behavioursOriginalStates = std::move(states);
    }
    isFromPromobeam = fromPromobeam;
    UIUtils::SetActive(gameObject(), true);
    HardwareButtonController::Instance()->Subscribe(gameObject());
}

// Draws nothing itself: it passes everything to the ShowMessage that takes doLocalize, with true,
// and that one ends in the longer Show on _instance. Texts given this way are therefore looked up
// as keys.
void MessageBox::Show(const std::string& text, const std::string& middleButtonText, UIAction middleAction,
                      const std::string& leftButtonText, UIAction leftAction, const std::string& rightButtonText,
                      UIAction rightAction, bool fromPromobeam) {
    ShowMessage(true, text, middleButtonText, std::move(middleAction), leftButtonText, std::move(leftAction),
                rightButtonText, std::move(rightAction), fromPromobeam);
    HardwareButtonController::Instance()->Subscribe(gameObject());
}

void MessageBox::Close() {
    UIUtils::SetActive(gameObject(), false);
    // Hiding the object can already have restored the states through OnDisable; whichever comes
    // first takes them, and the second call finds none.
    RestoreBehaviours();
}

void MessageBox::RestoreBehaviours() {
    if (!_behavioursOriginalStates) return;
    const std::vector<bool> states = std::move(*_behavioursOriginalStates);
    // Moving the list out leaves the optional still engaged, so it has to be reset, or the next
    // show would skip capturing. It happens before any behaviour is enabled, so a nested call
    // returns at once.
    _behavioursOriginalStates.reset();
    // Bounded by both lists, in case the behaviours changed in number since the states were taken.
    for (size_t i = 0; i < _behavioursToDisable.size() && i < states.size(); ++i)
        if (engine::Behaviour* behaviour = _behavioursToDisable[i].get()) behaviour->SetEnabled(states[i]);
}

void MessageBox::OnButtonClick(engine::GameObject* clicked) {
    // While an interstitial ad is active the click is dropped whole: the box stays open and no
    // action runs.
    if (korv::AdsService::Current().IsInterstitialActive()) return;
    // Closes before the action runs; the other way round, a message shown by the action would be
    // closed straight after.
    Close();
    // Held here: the action may show the box again with new actions.
    UIAction action = IsOnButton(clicked, _middleButton.get())        ? _middleAction
                      : IsOnButton(clicked, _callToActionButton.get()) ? _CallToActionButtonAction
                      : IsOnButton(clicked, _cancelButton.get())       ? _cancelAction
                                                                       : nullptr;
    RunAction(action);
}

// Listeners are added once here and not on each show, so repeated shows do not stack them. Each
// one passes its button's own object, which IsOnButton matches at its first step, and tests its
// reference to the box before using it.
void MessageBox::Awake() {
    engine::Ref<MessageBox> self(this);
    for (engine::Button* button : {_middleButton.get(), _callToActionButton.get(), _cancelButton.get()}) {
        if (!button) continue;
        engine::Ref<engine::GameObject> object(button->gameObject());
        button->onClick.AddListener([self, object] {
            if (self) self->OnButtonClick(object.get());
        });
    }
}

// Covers the box being disabled without Close, for example through its parent, so the behaviours
// do not stay switched off.
void MessageBox::OnDisable() { RestoreBehaviours(); }

void MessageBox::OnDestroy() {
    // Only the current box clears the shared pointer, so destroying another one leaves the current
    // box reachable.
    if (_instance == this) _instance = nullptr;
}

}  // namespace KorvaneCommon::UI
