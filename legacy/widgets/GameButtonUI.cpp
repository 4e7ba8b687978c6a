/*
 * Drives a button built from child sprites and labels: caption, size, enabled look, highlight,
 * sound and click target. While enabled it listens for language changes and writes its stored text
 * again on each one. Enabled state and highlight are kept separately, so disabling hides the
 * highlight without forgetting it. Optional parts are tested before use, so a button may lack
 * them.
 */
#include "legacy/widgets/GameButtonUI.h"

#include "core/LocalizationStore.h"
#include "engine/ComponentType.h"
#include "engine/FieldCodecList.h"
#include "engine/GameObject.h"
#include "engine/audio/Audio.h"
#include "engine/oldui/OldInput.h"
#include "engine/oldui/OldToolkit.h"
#include "engine/oldui/OldWidgets.h"
#include "engine/physics/Collider.h"
#include "engine/render/AssetFields.h"
#include "shell/LocalizationUtilsLabels.h"
#include "ui/UIUtils.h"

namespace engine = korv::engine;

void GameButtonUI::RegisterType() {
    using B = GameButtonUI;
    engine::ComponentTypes::Register<B>("OldToolkit.GameButtonUI")
        .Field("colliderToResize", &B::colliderToResize)
        .Field("image", &B::image)
        .Field("highlight", &B::highlight)
        .Field("marker", &B::marker)
        .Field("disableOverlay", &B::disableOverlay)
        .Field("buttonMessage", &B::buttonMessage)
        .Field("leaveMessageEnabled", &B::leaveMessageEnabled)
        .Field("playSound", &B::playSound)
        .Field("soundWhenDisabled", &B::soundWhenDisabled)
        .Field("textBoundsPart", &B::textBoundsPart)
        .Field("text", &B::text)
        .Field("normal", &B::normal)
        .Field("hideNormalIfDisabled", &B::hideNormalIfDisabled)
        .Field("isPressSwithButton", &B::isPressSwithButton)
        .Message("OnLocalize", &B::OnLocalize)
        .Message("OnPress", &B::OnPress);
}

void GameButtonUI::Start() { OnLocalize(); }

void GameButtonUI::OnEnable() {
    // The callback tests a Ref instead of using a bare this, so it does nothing once the button is
    // gone.
    engine::Ref<GameButtonUI> self(this);
    _languageListener = korv::LocalizationStore::LanguageChanged().Add([self] {
        if (self) self->OnLocalize();
    });
    // Catches up with a language change that happened while the button was disabled and had no
    // listener.
    OnLocalize();
}

// Pairs with OnEnable; without it every new enabling would add one more listener.
void GameButtonUI::OnDisable() { korv::LocalizationStore::LanguageChanged().Remove(_languageListener); }

void GameButtonUI::OnLocalize() {
    // An empty text leaves the labels alone. SetText does not store its caption in text, so where
    // text is filled in, the next call here replaces that caption.
    if (!text.empty()) SetText(text, true);
}

namespace {

// The components below the object, its own left out.
template <class T>
std::vector<T*> Below(const engine::GameObject* object) {
    // Inactive children are included, so hidden labels and sprites get captions and sizes too.
    std::vector<T*> found;
    for (T* component : object->GetComponentsInChildren<T>(true)) {
        if (component->gameObject() != object) found.push_back(component);
    }
    return found;
}

}  // namespace

void GameButtonUI::SetText(const std::string& caption, bool doLocalize) {
    for (engine::UILabel* label : Below<engine::UILabel>(gameObject())) {
        if (doLocalize) LocalizationUtilsLabels::SetLabelText(*label, caption);
        else label->SetText(caption);
    }
}

// Gives what the first label below the button holds, not the text field; empty when there is no
// label.
std::string GameButtonUI::Text() const {
    const auto labels = Below<engine::UILabel>(gameObject());
    return labels.empty() ? std::string() : labels.front()->text;
}

void GameButtonUI::SetVisible(bool visible) { gameObject()->SetActive(visible); }

void GameButtonUI::SetEnabled(bool on) {
    // With leaveMessageEnabled the button can look disabled while its message stays as it was.
    if (buttonMessage && !leaveMessageEnabled) buttonMessage->SetEnabled(on);
    if (disableOverlay) disableOverlay->SetActive(!on);
    // Runs only on a real change, so _isEnabled must keep the old value until the end of the
    // method. The original clip and switch setting are remembered once, before the first swap;
    // otherwise the disabled sound could be taken for the original. Disabling then puts in
    // soundWhenDisabled with switching off, and enabling restores both.
    if (on != _isEnabled && playSound && soundWhenDisabled) {
        if (!_soundRemembered) {
            _originalSound = playSound->audioClip;
            _originalSwitchSounds = playSound->switchSounds;
            _soundRemembered = true;
        }
        playSound->audioClip = on ? _originalSound : soundWhenDisabled;
        playSound->switchSounds = on && _originalSwitchSounds;
    }
    // SetHighlight overwrites _isHighlight, so the wanted state is saved first and put back below.
    // A highlighted button that is disabled goes dark, and enabling it passes true again.
    const bool highlighted = _isHighlight;
    SetHighlight(on && highlighted);
    // Must come after SetHighlight, which shows the normal part whenever the highlight is off, as
    // it is for a disabled button.
    if (hideNormalIfDisabled && normal) UIUtils::SetActive(normal.get(), on);
    // A button enabled again shows its highlight again.
    _isHighlight = highlighted;
    _isEnabled = on;
}

void GameButtonUI::SetHighlight(bool on) {
    _isHighlight = on;
    if (highlight) UIUtils::SetActive(highlight.get(), on);
    if (normal) UIUtils::SetActive(normal.get(), !on);
}

void GameButtonUI::SetImageName(const std::string& name) {
    if (image) image->spriteName = name;
}

// Sprites take the full width, shrinking labels only their part of it, cut to a whole number: 201
// with a part of 0.75 gives 150. Labels with another overflow method keep their width.
void GameButtonUI::SetWidth(int width) {
    for (engine::UISprite* sprite : Below<engine::UISprite>(gameObject())) sprite->width = width;
    for (engine::UILabel* label : Below<engine::UILabel>(gameObject()))
        if (label->overflowMethod == engine::UILabel::Overflow::ShrinkContent)
            label->width = static_cast<int>(static_cast<float>(width) * textBoundsPart);
    if (colliderToResize) {
        // The size is copied, changed in x and written back whole, so the collider's other two
        // extents stay.
        engine::Vector3 size = colliderToResize->size;
        size.x = static_cast<float>(width);
        colliderToResize->size = size;
    }
}

// The same as SetWidth for the other axis, using the same textBoundsPart.
void GameButtonUI::SetHeight(int height) {
    for (engine::UISprite* sprite : Below<engine::UISprite>(gameObject())) sprite->height = height;
    for (engine::UILabel* label : Below<engine::UILabel>(gameObject()))
        if (label->overflowMethod == engine::UILabel::Overflow::ShrinkContent)
            label->height = static_cast<int>(static_cast<float>(height) * textBoundsPart);
    if (colliderToResize) {
        engine::Vector3 size = colliderToResize->size;
        size.y = static_cast<float>(height);
        colliderToResize->size = size;
    }
}

// Replaces target and function together; without a buttonMessage the call has no effect.
void GameButtonUI::SetTarget(engine::GameObject* target, const std::string& functionName) {
    if (!buttonMessage) return;
    buttonMessage->target = target;
    buttonMessage->functionName = functionName;
}

void GameButtonUI::SetMarkerVisible(bool visible) {
    if (marker) UIUtils::SetActive(marker.get(), visible);
}

// Shows the highlight object while the button is held, without changing _isHighlight or the normal
// part. The stored state is applied again by the next SetHighlight or SetEnabled.
void GameButtonUI::OnPress(bool isPressed) {
    if (_isEnabled && isPressSwithButton && highlight) UIUtils::SetActive(highlight.get(), isPressed);
}
