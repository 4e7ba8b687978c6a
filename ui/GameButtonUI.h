#pragma once
// The general button: normal, highlighted and disabled looks (sprites of its
// image, and objects shown for the highlighted and disabled states), an
// attention marker and a caption that can be a localisation key. A
// press-switch button shows its highlighted look while pressed. The variant
// with extra markers shows them by marker type.

#include <string>
#include <vector>

#include "core/EnumNames.h"
#include "engine/FieldTable.h"
#include "engine/Object.h"
#include "engine/maths/Color.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace KorvaneCommon::UI {

class GameButtonUI : public korv::engine::UIBehaviour,
                     public korv::engine::IPointerDownHandler,
                     public korv::engine::IPointerUpHandler {
public:
    // The scene-data key of the press-switch flag: its "Switch" is spelt with
    // a Cyrillic es (U+0441) before the "h".
    static constexpr const char* PRESS_SWITCH_KEY = "_isPressSwit\u0441hButton";
    static void RegisterType();

    korv::engine::Ref<korv::engine::Image> _image;
    korv::engine::Ref<korv::engine::Button> _button;
    korv::engine::Ref<korv::engine::Text> _buttonText;
    // Sprite resource paths; empty for none.
    std::string _normalSprite, _highlightedSprite, _disabledSprite;
    korv::engine::Ref<korv::engine::GameObject> _marker, _highlightedObject, _disabledObject;
    korv::engine::Ref<korv::engine::CanvasGroup> _canvasGroup;
    bool _isPressSwitchButton = false;
    bool _isChangeTextOnHighlight = false;
    korv::engine::Color _normalTextColor = korv::engine::Color::white();
    korv::engine::Color _highlightedTextColor = korv::engine::Color::white();
    korv::engine::Ref<korv::engine::Text> _subtext;
    korv::engine::Ref<korv::engine::Image> _subicon;
    // Kept from the scene data; the widget does not read them.
    bool _leaveMessageEnabled = false;
    bool _originalSwitchSounds = false;
    // Its scene value is the state the button starts in.
    bool _isHighlight = false;

    korv::engine::Button* Button() const { return _button.get(); }
    // The caption's current text.
    std::string Text() const;
    korv::engine::CanvasGroup* CanvasGroup() const { return _canvasGroup.get(); }
    korv::engine::Text* Subtext() const { return _subtext.get(); }
    korv::engine::Image* Subicon() const { return _subicon.get(); }

    void Awake() override;
    void OnPointerDown(korv::engine::PointerEventData& data) override;
    void OnPointerUp(korv::engine::PointerEventData& data) override;
    virtual void SetHighlight(bool isHighlight);
    virtual void SetEnabled(bool isEnabled, bool affectButton);

    // A non-empty text is looked up as a key when doLocalize.
    void SetText(const std::string& text, bool doLocalize);
    void SetVisible(bool visible);
    bool IsEnabled() const { return _isEnabled; }
    bool IsHighlight() const { return _isHighlight; }
    // Raises the engine button's click, interactable or not.
    void ClickButton();
    void SetMarkerVisible(bool visible);
    void Setup(const std::string& normalSprite) { _normalSprite = normalSprite; }
    // Both states at once; an enabled, highlighted button keeps its disabled overlay as it was.
    void ApplyState(bool isHighlighted, bool isDisabled);

protected:
    static void RegisterFields();

private:
    void ShowSprite(const std::string& sprite);
    bool _isEnabled = true;
};

class GameExpandedButtonUI : public GameButtonUI {
public:
    KORV_NESTED_ENUM(MarkerType, int32_t, None = 0, Free = 1)
    struct MarkerPair {
        GameExpandedButtonUI::MarkerType MarkerType = GameExpandedButtonUI::MarkerType::None;
        korv::engine::Ref<korv::engine::GameObject> MarkerGO;
    };
    struct MarkersInspectorDictionary {
        std::vector<MarkerPair> Markers;
    };
    static void RegisterType();

    MarkersInspectorDictionary _additionalMarkers;

    // Shows or hides the first marker of the type; logs an error when there is none.
    void ToggleMarkerVisibility(MarkerType markerType, bool visible);
};

}  // namespace KorvaneCommon::UI

namespace korv::engine {

// The markers as a list of {"MarkerType": n, "MarkerGO": object path}.
template <>
struct FieldCodec<KorvaneCommon::UI::GameExpandedButtonUI::MarkersInspectorDictionary> {
    using Value = KorvaneCommon::UI::GameExpandedButtonUI::MarkersInspectorDictionary;
    static nlohmann::json Dump(const Value& v);
    static void Load(Value& v, const nlohmann::json& j, const FieldContext& c);
    static void Copy(const Value& from, Value& to, const FieldContext& c);
};

}  // namespace korv::engine
