#pragma once
// The privacy-policy window, with its texts from the built-in local
// translations (not the game's tables), so that it reads in the player's
// language before any table is loaded; and its twin of the older toolkit.

#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/maths/Vector.h"

namespace korv::engine {
class GameObject;
class ScrollRect;
class Text;
class UILabel;
class UIScrollView;
}  // namespace korv::engine

namespace KorvaneCommon::UI {

class GameButtonUI;

struct PrivacyTexts {
    // Every backslash followed by "n" becomes a blank and a line feed (the
    // length stays); a backslash at the very end stays.
    static std::string WithLineBreaks(std::string text);
};

class PrivacyDialog : public korv::engine::Behaviour {
public:
    static void RegisterType();
    korv::engine::Ref<korv::engine::ScrollRect> _scrollRect;
    korv::engine::Ref<GameButtonUI> _closeButton;
    korv::engine::Ref<korv::engine::Text> _title, _text;

    void Awake() override;
    void Show(bool updateText);
    void OnCloseButtonClick();

private:
    bool _inited = false;
};

}  // namespace KorvaneCommon::UI

// The older toolkit's privacy window.
class PrivacyDialog : public korv::engine::Behaviour {
public:
    static void RegisterType();
    korv::engine::Ref<korv::engine::GameObject> rootObject;
    korv::engine::Ref<korv::engine::UIScrollView> textScrollView;
    // The close button's object; its caption is the first label under it.
    korv::engine::Ref<korv::engine::GameObject> closeButton;
    korv::engine::Ref<korv::engine::UILabel> title, text;

    void Show(bool updateText);
    void OnCloseButtonClick();

private:
    bool _inited = false;
    bool _scrollStartKnown = false;
    korv::engine::Vector3 _scrollStart;
};
