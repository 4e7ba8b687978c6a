// GameUI: the battle speed button and the player's stored speed choice.
#include "battle/scene/GameSpeed.h"
#include "core/Preferences.h"
#include "core/Numbers.h"
#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "hud/GameUI.h"
#include "protocol/session/ServerRequest.h"
#include "shell/ShellTypes.h"
#include "ui/HighlightSwappers.h"
#include "ui/UIUtils.h"

namespace korv::client {

using KorvaneCommon::UI::ButtonWithExtraHighlight;
using SpeedState = ::GameSpeed::GameSpeedState;

void GameUI::RegisterSpeedAndTimers() {
    // The template's speed controller, and the shell's message sender that
    // brings the speed label's clip end to this HUD.
    ::GameSpeed::RegisterType();
    ShellTypes::Register();
    engine::ComponentTypes::Register<GameUI>("GameUI")
        .Field("_gameSpeedButton", &GameUI::_gameSpeedButton)
        .Field("_gameSpeedButtonGlow", &GameUI::_gameSpeedButtonGlow)
        .Field("_gameSpeedController", &GameUI::_gameSpeedController)
        .Field("_gameSpeedLabel", &GameUI::_gameSpeedLabel)
        .Field("timerPanel", &GameUI::timerPanel)
        .Field("_timerLabel", &GameUI::_timerLabel)
        .Field("_waitingOpponentAndTimerDialog", &GameUI::_waitingOpponentAndTimerDialog)
        .Field("_waitingOpponentAndTimerLabel", &GameUI::_waitingOpponentAndTimerLabel)
        .Message("OnGameSpeedLabelAnimationEnd", &GameUI::OnGameSpeedLabelAnimationEnd);
}

// The speed button's taps (its own button, or the first one under it).
void GameUI::WireSpeedButton() {
    engine::Button* button = _gameSpeedButton ? _gameSpeedButton->GetComponentInChildren<engine::Button>(true) : nullptr;
    if (button) button->onClick.AddListener([this] { ChangeSpeed(); });
}

// The first frame: the speed back to normal (not to 1), then, outside PvP, the stored choice.
void GameUI::StartSpeed() {
    ResetSpeed(false, false);
    if (!KorvaneServer::ServerRequest::IsPvp()) LoadUserSpeed();
}

// With the unit control panel: a shown button applies the choice again, a
// hidden one leaves the speed normal without effect.
void GameUI::SetSpeedButtonVisible(bool visible) {
    if (_gameSpeedButton) _gameSpeedButton->SetActive(visible);
    if (visible)
        ApplyUserSpeed();
    else
        ResetSpeed(false, false);
}

// The first frame's load of the stored choice (outside PvP).
void GameUI::LoadUserSpeed() {
    ::GameSpeed* speed = _gameSpeedController.get();
    if (!speed) return;
    _userDefinedGameSpeed = static_cast<SpeedState>(korv::Preferences::Current().GetInt(GAME_SPEED_KEY, 1));
    if (_userDefinedGameSpeed == SpeedState::Increased) {
        if (speed->IsSpeedNormal()) speed->IncreaseSpeed();
    } else if (!speed->IsSpeedNormal()) {
        speed->DecreaseSpeed();
    }
    RefreshSpeedButton();
}

// The choice again whenever the control panel shows the button: 2 raises a
// normal speed (and the button shows it), 1 puts the speed back to normal.
void GameUI::ApplyUserSpeed() {
    ::GameSpeed* speed = _gameSpeedController.get();
    if (!speed) return;
    if (_userDefinedGameSpeed == SpeedState::Increased) {
        if (speed->IsSpeedNormal()) {
            speed->IncreaseSpeed();
            RefreshSpeedButton();
        }
    } else if (_userDefinedGameSpeed == SpeedState::Normal) {
        ResetSpeed(false, false);
    }
}

void GameUI::ChangeSpeed() {
    ::GameSpeed* speed = _gameSpeedController.get();
    if (!speed) return;
    if (speed->IsSpeedNormal()) {
        speed->IncreaseSpeed();
        _userDefinedGameSpeed = SpeedState::Increased;
    } else {
        speed->DecreaseSpeed();
        _userDefinedGameSpeed = SpeedState::Normal;
    }
    RefreshSpeedButton();
    korv::Preferences& preferences = korv::Preferences::Current();
    preferences.SetInt(GAME_SPEED_KEY, static_cast<int32_t>(_userDefinedGameSpeed));
    preferences.Save();
}

void GameUI::ResetSpeed(bool withEffect, bool toOne) {
    ::GameSpeed* speed = _gameSpeedController.get();
    if (!speed) return;
    speed->ResetSpeed(toOne);
    if (withEffect) {
        RefreshSpeedButton();
        return;
    }
    SetSpeedGlowVisible(false);
    HideSpeedLabel();
}

void GameUI::OnGameSpeedLabelAnimationEnd() { HideSpeedLabel(); }

// The glow while the speed is not normal; the label "x N" (the speed eased
// toward) at once, its clip then ending in OnGameSpeedLabelAnimationEnd.
void GameUI::RefreshSpeedButton() {
    ::GameSpeed* speed = _gameSpeedController.get();
    if (!speed) return;
    SetSpeedGlowVisible(!speed->IsSpeedNormal());
    if (korv::engine::Text* label = _gameSpeedLabel.get()) {
        label->SetText("x " + korv::IntToString(speed->GetTargetSpeed()));
        UIUtils::SetActive(label->gameObject(), true, true);
    }
}

ButtonWithExtraHighlight* GameUI::SpeedGlow() {
    if (!_gameSpeedButtonGlow && _gameSpeedButton)
        _gameSpeedButtonGlow = _gameSpeedButton->GetComponentInChildren<ButtonWithExtraHighlight>(true);
    return _gameSpeedButtonGlow.get();
}

void GameUI::SetSpeedGlowVisible(bool visible) {
    if (ButtonWithExtraHighlight* glow = SpeedGlow()) glow->gameObject()->SetActive(visible);
}

void GameUI::HideSpeedLabel() {
    if (korv::engine::Text* label = _gameSpeedLabel.get()) label->gameObject()->SetActive(false);
}

}  // namespace korv::client
