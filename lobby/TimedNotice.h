#pragma once
// A lobby screen's timed notice from the server: header and text, a countdown
// to its end (it hides itself then), an optional button and second countdown
// outside the widget. A pop-up widget opens by itself only once per message
// id and kind of screen (the last id opened is kept in the preferences).

#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "lobby/SwitchableScreenTypes.h"
#include "ui/IDialogWindow.h"

namespace korv::engine {
class GameObject;
class Text;
}  // namespace korv::engine

namespace KorvaneCommon::UI {

class UITimer;

class SpecialMessage : public korv::engine::Behaviour, public IDialogWindow {
public:
    static inline const std::string SHOWN_KEY_PREFIX = "special_message_shown_";

    static void RegisterType();

    korv::engine::Ref<korv::engine::Text> _text;
    korv::engine::Ref<korv::engine::Text> _header;
    korv::engine::Ref<UITimer> _timer;
    bool _isPopup = false;
    korv::engine::Ref<korv::engine::GameObject> _messageButton;
    korv::engine::Ref<UITimer> _externalTimer;

    // endTime in seconds of server time; a passed one only hides the widget.
    void Show(int32_t messageId, bool doLocalize, const std::string& text, const std::string& headerText,
              int64_t endTime, bool showTimer);
    // Hides the widget (and its button when asked) and tells the hide's subscribers.
    void Hide(bool hideButton);
    // The close control.
    void OnCloseClick() { Hide(true); }
    void SetSwitchableScreen(SwitchableScreenTypes type) { _switchableScreenType = type; }
    SwitchableScreenTypes SwitchableScreenType() const { return _switchableScreenType; }
    // The preference of the last pop-up message opened on this kind of screen.
    std::string ShownKey() const;

    korv::ListenerId AddOnDialogHide(HideHandler handler) override { return OnDialogHide.Add(std::move(handler)); }
    void RemoveOnDialogHide(korv::ListenerId id) override { OnDialogHide.Remove(id); }

private:
    void StartTimer(UITimer* timer, int64_t now, int64_t endTime);

    DialogHideEvent OnDialogHide;
    SwitchableScreenTypes _switchableScreenType = SwitchableScreenTypes::NONE;
};

}  // namespace KorvaneCommon::UI
