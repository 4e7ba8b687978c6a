// GameUI: the PvP turn timer (its AFK and bonus rules, the abort of a running
// action at the turn's last second) and the PvP start countdown with its
// waiting dialog. Times are milliseconds of the device clock.
#include <cmath>
#include <cstdint>

#include "battle/GameLogic.h"
#include "battle/units/Unit.h"
#include "core/GameUtilsCore.h"
#include "core/LocalizationUtils.h"
#include "core/Numbers.h"
#include "data/tables/GameParameters.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/Time.h"
#include "engine/ui/Text.h"
#include "hud/GameUI.h"
#include "hud/PvpTimerLabel.h"
#include "ui/UIUtils.h"

namespace korv::client {


namespace {

// The waiting dialog's hide after the countdown and the deferred timer start.
constexpr float START_TIMER_DELAY = 0.1f;

}  // namespace

bool GameUI::IsTimerRunning() const { return timerPanel && timerPanel->activeSelf(); }

int64_t GameUI::TimerRemaining() const {
    return _timerStart + GameParameters::pvpTurnTime - GameUtilsCore::CurrentTime();
}

void GameUI::StartTimer(int64_t timerDeltaMs) {
    if (_waitingOpponentAndTimerDialog && _waitingOpponentAndTimerDialog->activeSelf()) {
        _needEnableTimer = true;
        return;
    }
    if (::GameUI::timerStartTime != 0) {
        // A reconnect restored the turn's start; it is used once.
        _timerStart = ::GameUI::timerStartTime - timerDeltaMs;
        ::GameUI::timerStartTime = 0;
    } else {
        _timerStart = GameUtilsCore::CurrentTime() - timerDeltaMs;
        const GameLogic* logic = GameLogic::Get();
        const ::Unit* unit = logic ? logic->GetCurrentUnit() : nullptr;
        if (_isAfk) {
            _timerStart -= korv::SubtractWrapped(GameParameters::pvpTurnTime, GameParameters::pvpAfkTurnTime);
        } else if (unit && unit->GetActionsLeft() >= 3) {
            // Each action beyond two lengthens the turn by half a turn (32-bit, the division last).
            const int32_t extra = korv::MultiplyWrapped(unit->GetActionsLeft() - 2, GameParameters::pvpTurnTime);
            _timerStart += extra / 2;
        }
    }
    _needEnableTimer = false;
    RemoveTimerWarning();
    if (timerPanel) timerPanel->SetActive(true);
}

void GameUI::StopTimer() {
    if (timerPanel) timerPanel->SetActive(false);
}

void GameUI::UnitReceivedActionPoints(int pointsCount) {
    if (!IsTimerRunning() || _isAfk) return;
    _timerStart += korv::MultiplyWrapped(pointsCount, GameParameters::pvpTurnTime / 2);
    if (_isTimerTweenActivated) RemoveTimerWarning();
}

void GameUI::UnitReceivedOverwatchTime(int overwatchCount) {
    if (!IsTimerRunning() || _isAfk) return;
    _timerStart += korv::MultiplyWrapped(overwatchCount, GameParameters::overwatchAdditionalTime);
}

bool GameUI::IsUnitAbleToMove() const { return TimerRemaining() > MOVE_TIME_LIMIT_MS; }

bool GameUI::IsUnitAbleToRotate() const { return TimerRemaining() > ROTATE_TIME_LIMIT_MS; }

void GameUI::RemoveTimerWarning() {
    _isTimerTweenActivated = false;
    if (_timerLabel) _timerLabel->SetColor(false);
}

// The per-frame step while the panel shows: at the turn's last second the
// running action is stopped or cancelled (on every such frame); the label
// counts down and takes the alarm colour below a third of the turn.
void GameUI::UpdateTimer() {
    if (!IsTimerRunning()) return;
    const int64_t remaining = TimerRemaining();
    if (!IsUnitAbleToRotate()) StartAbortAction();
    if (_timerLabel) _timerLabel->SetTimer(UIUtils::CreateTimeLabel(remaining > 0 ? remaining : 0, false));
    const int64_t third = GameParameters::pvpTurnTime / 3;
    if (!_isTimerTweenActivated && remaining < third) {
        _isTimerTweenActivated = true;
        if (_timerLabel) _timerLabel->SetColor(true);
    } else if (remaining > third && _isTimerTweenActivated) {
        _isTimerTweenActivated = false;
        if (_timerLabel) _timerLabel->SetColor(false);
    }
}

void GameUI::ShowWaitingOpponentDialog() {
    if (!_waitingOpponentAndTimerLabel) return;
    UIUtils::SetActive(_waitingOpponentAndTimerDialog.get(), true);
    _waitingOpponentAndTimerLabel->SetText(LocalizationUtils::LocalizeText(WAITING_OPPONENT_KEY));
}

void GameUI::ShowPvpStartTimer(float duration) {
    if (_pvpStartTimerWasActivated || !_waitingOpponentAndTimerLabel) return;
    _pvpStartTimerWasActivated = true;
    UIUtils::SetActive(_waitingOpponentAndTimerDialog.get(), true);
    StartCoroutine(PvpStartTimerRoutine(duration));
}

void GameUI::HidePvpStartTimer() { UIUtils::SetActive(_waitingOpponentAndTimerDialog.get(), false); }

korv::engine::Routine GameUI::PvpStartTimerRoutine(float duration) {
    float t = duration;
    while (t > 0) {
        t -= korv::engine::Time::deltaTime();
        if (korv::engine::Text* label = _waitingOpponentAndTimerLabel.get())
            label->SetText(LocalizationUtils::LocalizeText(START_TIMER_KEY, {korv::ToInt32(std::ceil(t))}));
        co_await korv::engine::WaitForNextFrame{};
    }
    if (_waitingOpponentAndTimerDialog) _waitingOpponentAndTimerDialog->SetActive(false);
    co_await korv::engine::WaitForSeconds{START_TIMER_DELAY};
    if (_needEnableTimer) StartTimer(0);
}

}  // namespace korv::client
