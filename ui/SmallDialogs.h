#pragma once
// Small dialogs: entering a name, choosing a game mode behind the feature
// gates, the marker of a dialog object, and the older toolkit's pop-up message.

#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

namespace korv::engine {
class Button;
class InputField;
class UILabel;
}  // namespace korv::engine

namespace KorvaneCommon::UI {

class BlockableContentButton;

class NameDialogUI : public korv::engine::Behaviour {
public:
    static void RegisterType();

    korv::engine::Ref<korv::engine::InputField> _nameInputField;
    korv::engine::Ref<korv::engine::Button> _confirmButton;
    // Set by code: told the entered text (maybe empty) on confirm.
    std::function<void(const std::string&)> _confirmCallback;

    void Awake() override;
    void OnDestroy() override { _confirmCallback = nullptr; }
    void SetCallback(std::function<void(const std::string&)> callback) { _confirmCallback = std::move(callback); }
    void OnConfirmClick();
};

class PlayDialog : public korv::engine::Behaviour {
public:
    static void RegisterType();
    std::vector<korv::engine::Ref<BlockableContentButton>> blockableButtons;
    // Every mode button takes its gate's state, in order.
    void OnActivate();
};

// Marks a dialog object in a scene.
class GenericDialogUI : public korv::engine::Behaviour {
public:
    static void RegisterType();
};

}  // namespace KorvaneCommon::UI

// The older toolkit's pop-up message: a label shown, and hidden again at once with autohide.
class PopupMessageUI : public korv::engine::Behaviour {
public:
    static void RegisterType();
    korv::engine::Ref<korv::engine::UILabel> textLabel;
    void ShowDialog(bool doLocalize, const std::string& text, bool autohide);
    void Close();
};
