/*
 * Turns two flags, highlighted and enabled, into the sprite of an image, overlay objects and a
 * caption colour, and adds a variant with typed markers and the codec for its scene data. Awake
 * applies the loaded highlight; after that SetHighlight, SetEnabled and ApplyState store their
 * flags first and then redraw. All of them write the same image, so the order of the sprite writes
 * decides what stays visible. The pointer handlers change only the look and leave the flags alone.
 */
#include "ui/GameButtonUI.h"

#include "core/LocalizationUtils.h"
#include "core/Log.h"
#include "core/TextFormat.h"
#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "ui/UIUtils.h"

namespace KorvaneCommon::UI {

namespace engine = korv::engine;

// The strings are the keys of the scene data, so a member can be renamed but its string has to
// stay. Both button types register through here.
void GameButtonUI::RegisterFields() {
    engine::ComponentTypes::Register<GameButtonUI>("GameButtonUI")
        .Field("_image", &GameButtonUI::_image)
        .Field("_button", &GameButtonUI::_button)
        .Field("_buttonText", &GameButtonUI::_buttonText)
        .Field("_normalSprite", &GameButtonUI::_normalSprite)
        .Field("_highlightedSprite", &GameButtonUI::_highlightedSprite)
        .Field("_disabledSprite", &GameButtonUI::_disabledSprite)
        .Field("_marker", &GameButtonUI::_marker)
        .Field("_highlightedObject", &GameButtonUI::_highlightedObject)
        .Field("_disabledObject", &GameButtonUI::_disabledObject)
        .Field("_canvasGroup", &GameButtonUI::_canvasGroup)
        .Field(PRESS_SWITCH_KEY, &GameButtonUI::_isPressSwitchButton)
        .Field("_isChangeTextOnHighlight", &GameButtonUI::_isChangeTextOnHighlight)
        .Field("_normalTextColor", &GameButtonUI::_normalTextColor)
        .Field("_highlightedTextColor", &GameButtonUI::_highlightedTextColor)
        .Field("_subtext", &GameButtonUI::_subtext)
        .Field("_subicon", &GameButtonUI::_subicon)
        .Field("_leaveMessageEnabled", &GameButtonUI::_leaveMessageEnabled)
        .Field("_originalSwitchSounds", &GameButtonUI::_originalSwitchSounds)
        .Field("_isHighlight", &GameButtonUI::_isHighlight);
}

void GameButtonUI::RegisterType() { RegisterFields(); }

std::string GameButtonUI::Text() const { return _buttonText ? _buttonText->text() : std::string(); }

// Only a highlighted start needs a redraw; with the flag false the image and objects stay as the
// scene set them.
void GameButtonUI::Awake() {
    if (_isHighlight) SetHighlight(true);
}

// Callers test the path for empty first, so a state without a sprite of its own leaves the
// previous one showing.
void GameButtonUI::ShowSprite(const std::string& sprite) {
    if (engine::Image* image = _image.get()) image->sprite = sprite;
}

// Highlighting without a highlighted sprite falls through to the normal one, and with neither the
// image is left alone. The enabled flag is not looked at, which is why ApplyState draws the
// disabled sprite after calling this.
void GameButtonUI::SetHighlight(bool isHighlight) {
    _isHighlight = isHighlight;
    if (_image) {
        if (isHighlight && !_highlightedSprite.empty()) ShowSprite(_highlightedSprite);
        else if (!_normalSprite.empty()) ShowSprite(_normalSprite);
    }
    UIUtils::SetActive(_highlightedObject.get(), isHighlight);
    if (_isChangeTextOnHighlight && _buttonText) _buttonText->SetColor(isHighlight ? _highlightedTextColor : _normalTextColor);
}

// With affectButton false only the flag and the looks change, and the engine button stays as
// interactable as it was.
void GameButtonUI::SetEnabled(bool isEnabled, bool affectButton) {
    _isEnabled = isEnabled;
    if (affectButton && _button) _button->SetInteractable(isEnabled);
    // Without a disabled sprite, disabling never replaces the image, so there is nothing to put
    // back on enabling. With one, a highlighted button that is disabled and enabled again goes
    // from the disabled sprite back to the highlighted one, not to the normal one.
    if (_image && !_disabledSprite.empty()) {
        if (!isEnabled) ShowSprite(_disabledSprite);
        else if (_isHighlight && !_highlightedSprite.empty()) ShowSprite(_highlightedSprite);
        else if (!_normalSprite.empty()) ShowSprite(_normalSprite);
    }
    if (engine::GameObject* disabled = _disabledObject.get()) disabled->SetActive(!isEnabled);
    // The highlight object is hidden while disabled and returns on enabling, but only for a
    // highlighted button; otherwise enabling would light up a plain one.
    if (_highlightedObject && _isHighlight) UIUtils::SetActive(_highlightedObject.get(), isEnabled);
}

void GameButtonUI::ApplyState(bool isHighlighted, bool isDisabled) {
    _isEnabled = !isDisabled;
    if (_button) _button->SetInteractable(!isDisabled);
    // Has to come before the disabled look: it writes the highlighted or normal sprite. For
    // ApplyState(true, true) the image gets the highlighted sprite here and the disabled one just
    // below, while the highlight object stays shown.
    SetHighlight(isHighlighted);
    if (isDisabled) {
        if (_image && !_disabledSprite.empty()) ShowSprite(_disabledSprite);
        if (engine::GameObject* disabled = _disabledObject.get()) disabled->SetActive(true);
    } else if (!isHighlighted) {
        if (_image && !_normalSprite.empty()) ShowSprite(_normalSprite);
        if (engine::GameObject* disabled = _disabledObject.get()) disabled->SetActive(false);
    }
}

void GameButtonUI::OnPointerDown(engine::PointerEventData&) {
    // An already highlighted button has no separate pressed look, so the press is ignored.
    // _isHighlight stays false through the press, which lets the release pass the same test and
    // undo it.
    if (!_isEnabled || !_isPressSwitchButton || _isHighlight) return;
    if (_image && !_highlightedSprite.empty()) ShowSprite(_highlightedSprite);
    UIUtils::SetActive(_highlightedObject.get(), true);
}

void GameButtonUI::OnPointerUp(engine::PointerEventData&) {
    // Without the _isHighlight test, releasing a highlighted button would drop it to its normal
    // look while the flag still said highlighted.
    if (!_isEnabled || !_isPressSwitchButton || _isHighlight) return;
    if (_image && !_normalSprite.empty()) ShowSprite(_normalSprite);
    UIUtils::SetActive(_highlightedObject.get(), false);
}

void GameButtonUI::SetText(const std::string& text, bool doLocalize) {
    if (!_buttonText) return;
    // An empty text skips the lookup and is set as it is, so it clears the caption even with
    // doLocalize.
    _buttonText->SetText(doLocalize && !text.empty() ? LocalizationUtils::LocalizeText(text) : text);
}

void GameButtonUI::SetVisible(bool visible) { gameObject()->SetActive(visible); }

void GameButtonUI::ClickButton() {
    if (_button) _button->onClick.Invoke();
}

void GameButtonUI::SetMarkerVisible(bool visible) { UIUtils::SetActive(_marker.get(), visible); }

void GameExpandedButtonUI::RegisterType() {
    // The base's fields are registered before this type names GameButtonUI as its base.
    RegisterFields();
    engine::ComponentTypes::Register<GameExpandedButtonUI>("GameExpandedButtonUI")
        .Base<GameButtonUI>()
        .Field("_additionalMarkers", &GameExpandedButtonUI::_additionalMarkers);
}

void GameExpandedButtonUI::ToggleMarkerVisibility(MarkerType markerType, bool visible) {
    for (const MarkerPair& pair : _additionalMarkers.Markers) {
        if (pair.MarkerType != markerType) continue;
        UIUtils::SetActive(pair.MarkerGO.get(), visible);
        // Ends the search at the first match: with two Free pairs in the list, the second is never
        // touched.
        return;
    }
    Log::Error(korv::Format("{0}: marker {1} link is empty", name(), korv::EnumToString(markerType)));
}

}  // namespace KorvaneCommon::UI

namespace korv::engine {

using Markers = KorvaneCommon::UI::GameExpandedButtonUI::MarkersInspectorDictionary;
using MarkerPair = KorvaneCommon::UI::GameExpandedButtonUI::MarkerPair;

nlohmann::json FieldCodec<Markers>::Dump(const Markers& v) {
    // Starts as an explicit array, so an empty list is written as [] and not as null, which Load
    // would refuse.
    nlohmann::json out = nlohmann::json::array();
    for (const MarkerPair& pair : v.Markers)
        out.push_back({{"MarkerType", static_cast<int>(pair.MarkerType)}, {"MarkerGO", ObjectPathJson(pair.MarkerGO.get())}});
    return out;
}

void FieldCodec<Markers>::Load(Markers& v, const nlohmann::json& j, const FieldContext& c) {
    if (!j.is_array()) ThrowFieldType("a list of markers", j);
    // Filled apart from v, so an item refused halfway through the list leaves v with its old
    // markers.
    Markers loaded;
    for (const nlohmann::json& item : j) {
        if (!item.is_object()) ThrowFieldType("a marker {\"MarkerType\", \"MarkerGO\"}", item);
        MarkerPair pair;
        // A const json must not be indexed with a key it lacks, hence the test; without the key
        // the pair keeps its default type, None. A missing MarkerGO is handed on as a null json.
        if (item.contains("MarkerType")) FieldCodec<decltype(pair.MarkerType)>::Load(pair.MarkerType, item["MarkerType"], c);
        pair.MarkerGO = ResolveObjectPath(item.value("MarkerGO", nlohmann::json()), c);
        loaded.Markers.push_back(pair);
    }
    v = std::move(loaded);
}

// Each marker object goes through the context's remap, so the copy refers to the remapped object
// and not to the source's. An empty link stays empty without asking remap.
void FieldCodec<Markers>::Copy(const Markers& from, Markers& to, const FieldContext& c) {
    Markers copied;
    for (const MarkerPair& pair : from.Markers)
        copied.Markers.push_back({pair.MarkerType, pair.MarkerGO ? static_cast<GameObject*>(c.remap(pair.MarkerGO.get())) : nullptr});
    to = std::move(copied);
}

}  // namespace korv::engine
