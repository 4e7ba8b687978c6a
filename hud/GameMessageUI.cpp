/*
 * Runs a dialog with a portrait, a name and a line of text. SetEnabled shows it and, for a first
 * message, hides the labels and starts the reveal; OnEndAnimateBackground brings the labels back,
 * called either by the animation or by EndAnimation when the reveal is cut short. The back-key
 * subscription follows the object's enabling and disabling. The portrait sprite is owned here, and
 * the image widget merely refers to it.
 */
#include "hud/GameMessageUI.h"

#include <exception>
#include <filesystem>

#include "core/Files.h"
#include "core/Log.h"
#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/animation/Animator.h"
#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "shell/DeviceInfo.h"
#include "shell/HardwareButtonController.h"
#include "shell/LocalizationUtilsLabels.h"

namespace KorvaneCommon::UI {

namespace engine = korv::engine;

namespace {

// The back-key router when it is still there (never made anew while the scene closes).
HardwareButtonController* ExistingRouter() {
    engine::World* world = engine::World::CurrentOrNull();
    return world ? world->FindObjectOfType<HardwareButtonController>() : nullptr;
}

}  // namespace

// OnEndAnimateBackground is also registered as a message, under a name that the reveal clip's
// event has to match.
void GameMessageUI::RegisterType() {
    engine::ComponentTypes::Register<GameMessageUI>("GameMessageUI")
        .Field("_nameLabel", &GameMessageUI::_nameLabel)
        .Field("_textLabel", &GameMessageUI::_textLabel)
        .Field("_portrait", &GameMessageUI::_portrait)
        .Field("_portraitFrame", &GameMessageUI::_portraitFrame)
        .Field("_background", &GameMessageUI::_background)
        .Field("_windowRoot", &GameMessageUI::_windowRoot)
        .Field("_windowScaleForHighDPI", &GameMessageUI::_windowScaleForHighDPI)
        .Field("_animator", &GameMessageUI::_animator)
        .Field("_nextButton", &GameMessageUI::_nextButton)
        .Message("OnEndAnimateBackground", &GameMessageUI::OnEndAnimateBackground);
}

// The constructor and destructor are defined here because the header only forward-declares Sprite,
// and the unique_ptr needs the complete type to delete it.
GameMessageUI::GameMessageUI() = default;
engine::Button* GameMessageUI::NextButton() const { return _nextButton.get(); }
GameMessageUI::~GameMessageUI() = default;

void GameMessageUI::Awake() {
    if (_windowRoot) {
        const float scale = DeviceInfo::IsHighDPI() ? _windowScaleForHighDPI : 1.0f;
        _windowRoot->transform()->SetLocalScale({scale, scale, scale});
    }
    _messageIndex = 0;
    if (!_animator) _animator = gameObject()->GetComponent<engine::Animator>();
}

void GameMessageUI::OnEnable() {
    if (HardwareButtonController* router = HardwareButtonController::Instance()) router->Subscribe(gameObject());
}

// Removes what OnEnable subscribed, using the same game object as the key.
void GameMessageUI::OnDisable() {
    if (HardwareButtonController* router = ExistingRouter()) router->Unsubscribe(gameObject());
}

void GameMessageUI::SetEnabled(bool val, bool isFirstMessage) {
    gameObject()->SetActive(val);
    // Hiding returns before the counter, so _messageIndex counts the calls that show the dialog,
    // first message or not.
    if (!val) return;
    if (isFirstMessage) {
        SetLabelsVisible(false);
        StartAnimateBackground();
    }
    ++_messageIndex;
}

bool GameMessageUI::IsEnabled() const { return gameObject()->activeSelf(); }

void GameMessageUI::StartAnimateBackground() {
    // From here IsAnimate answers true until OnEndAnimateBackground sets the flag again.
    _isRevealAnimationEnds = false;
    if (_animator) _animator->Play(REVEAL_ANIM, -1, 0);
}

void GameMessageUI::OnEndAnimateBackground() {
    _isRevealAnimationEnds = true;
    SetLabelsVisible(true);
}

// Calls the end handler directly instead of waiting for the clip's event, so the labels appear
// even when the reveal is cut short. Calling it after the reveal has ended just sets the same flag
// and visibility again.
void GameMessageUI::EndAnimation() {
    if (_animator) _animator->Play(IDLE_ANIM, -1, 0);
    OnEndAnimateBackground();
}

void GameMessageUI::SetLabelsVisible(bool visible) {
    if (_nameLabel) _nameLabel->gameObject()->SetActive(visible);
    if (_textLabel) _textLabel->gameObject()->SetActive(visible);
}

engine::Texture2D* GameMessageUI::GetPortrait(const std::string& name) {
    const std::string path = std::string(PORTRAITS_PATH) + name;
    // A name that leaves the resources, or a portrait the game does not ship, has no picture.
    const std::optional<std::string> file = korv::Files::ResourceFile(path + ".png");
    // With an error code the file check does not throw on a file system error; such a failure
    // counts as no picture.
    std::error_code error;
    if (name.empty() || !file || !std::filesystem::is_regular_file(*file, error)) return nullptr;
    try {
        // The loader gets the path without the extension that the check above used: for "hero" the
        // file tested ends in "hero.png" and the resource loaded ends in "hero". Only a load that
        // throws is logged; the earlier checks return null silently.
        return engine::Resources::Load<engine::Texture2D>(path);
    } catch (const std::exception& e) {
        Log::Error("GameMessageUI: the portrait '" + path + "' cannot be read: " + e.what());
        return nullptr;
    }
}

void GameMessageUI::SetPortrait(const std::string& portraitName) {
    if (!_portrait) return;
    engine::Texture2D* texture = GetPortrait(portraitName);
    if (!texture) {
        // The image lets go of the sprite before the sprite is destroyed, so it is not left
        // referring to a freed one.
        _portrait->overrideSprite = {};
        _portraitSprite.reset();
        _portrait->gameObject()->SetActive(false);
        return;
    }
    std::unique_ptr<engine::Sprite> sprite = engine::Sprite::Create(
        texture, engine::Rect(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())),
        {0.5f, 0.5f});
    // The image moves to the new sprite first, because the assignment to _portraitSprite destroys
    // the previous one.
    _portrait->overrideSprite = sprite.get();
    _portraitSprite = std::move(sprite);
    _portrait->gameObject()->SetActive(true);
}

// The labels are filled even while the reveal keeps them hidden, so the text is ready when
// SetLabelsVisible shows them. Empty strings are passed on like other text.
void GameMessageUI::SetNameAndText(const std::string& nameStr, const std::string& textStr) {
    if (_nameLabel) LocalizationUtilsLabels::SetLabelTextUppercase(*_nameLabel, nameStr);
    if (_textLabel) LocalizationUtilsLabels::SetLabelText(*_textLabel, textStr);
}

}  // namespace KorvaneCommon::UI
