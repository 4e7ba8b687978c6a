/*
 * Runs the tapping phase of the rage event and its wind-down. Prepare resets the percent, timer,
 * buttons and value pool; each tap then draws a value from the pool and adds it to the percent,
 * which refreshes the labels and the bar. Update counts the time, reports the reached sector once
 * when it runs out and then waits in Pause for Unpause. A drawn value of 0 or a full bar ends the
 * tapping early by moving the timer to its end.
 */
#include "battle/logic/UIQuickTimeEvent.h"

#include <algorithm>
#include <cmath>

#include "battle/logic/QuickTimeEventManager.h"
#include "core/Log.h"
#include "core/Numbers.h"
#include "core/TextFormat.h"
#include "data/tables/RageDB.h"
#include "engine/ComponentType.h"
#include "engine/FieldCodecList.h"
#include "engine/Time.h"
#include "engine/maths/Random.h"
#include "engine/ui/Selectable.h"
#include "shell/SmoothValue.h"

namespace engine = korv::engine;
using KorvaneServer::GameData::RageData;
using KorvaneServer::GameData::RageDB;

void UIQuickTimeEvent::RegisterType() {
    engine::ComponentTypes::Register<UIQuickTimeEvent>(TYPE_NAME)
        .Field("percentLabel", &UIQuickTimeEvent::percentLabel)
        .Field("percentSectorReachedLabel", &UIQuickTimeEvent::percentSectorReachedLabel)
        .Field("percentSectors", &UIQuickTimeEvent::percentSectors)
        .Field("percentSectorsFull", &UIQuickTimeEvent::percentSectorsFull)
        .Field("afterQteDuration", &UIQuickTimeEvent::afterQteDuration)
        .Field("rageButtonsRoot", &UIQuickTimeEvent::rageButtonsRoot)
        .Field("attackTimer", &UIQuickTimeEvent::attackTimer)
        .Field("attackHint", &UIQuickTimeEvent::attackHint);
}

void UIQuickTimeEvent::Awake() {
    _smoothValue = gameObject()->GetComponent<SmoothValue>();
    // The smoothed value drives only the bar's fill; the percent labels and the reached sector
    // change at once in OnPercentChanged.
    if (_smoothValue) _smoothValue->Init([this](float value) { SetSectorPercent(value); });
}

void UIQuickTimeEvent::Prepare(float maxPercent, float actionDuration, int32_t openedRageValue) {
    _maxPercent = maxPercent;
    _actionDuration = actionDuration;
    _timer = 0;
    _currentPercent = _minPercent;
    _currentSectorPercent = _minPercent;
    if (_smoothValue) {
        _smoothValue->Reset();
        _smoothValue->SetStartValue(_currentPercent);
    }
    OnPercentChanged();
    _state = State::QuickTimeEvent;
    if (attackTimer) attackTimer->SetText(korv::Format("{0:F2}", _actionDuration));
    gameObject()->SetActive(true);
    SetEnabled(true);
    // Has to precede the loop below, which resets the buttons and makes this screen their
    // listener.
    FindRageButtons();
    for (const auto& button : _rageButtons) {
        if (!button) continue;
        button->Reset();
        button->SetListener(this);
    }
    // The pool is refilled for each event, so rows drawn in the last one are available again.
    _rageValues.clear();
    for (const RageData* row : RageDB::Iterator()) _rageValues.push_back(row);
    if (attackHint) attackHint->SetActive(true);
    if (openedRageValue == 0 || _rageButtons.empty()) return;
    RageButtonUI* button = _rageButtons[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(_rageButtons.size())))].get();
    if (button) ActivateButton(button, openedRageValue);
    // Read after ActivateButton, so the percent already includes the opened value.
    const int32_t reached = korv::ToInt32(_currentPercent);
    const auto opened = std::find_if(_rageValues.begin(), _rageValues.end(), [&](const RageData* row) {
        return row->value == openedRageValue && row->minRage <= reached;
    });
    // The opened value uses up one matching row, so that row cannot be drawn again by a tap.
    if (opened != _rageValues.end()) _rageValues.erase(opened);
}

void UIQuickTimeEvent::FindRageButtons() {
    // The search runs only while no button is known; repeating it would add a second click
    // listener to each and one tap would count twice.
    if (!_rageButtons.empty() || !rageButtonsRoot) return;
    for (RageButtonUI* button : rageButtonsRoot->gameObject()->GetComponentsInChildren<RageButtonUI>(true)) {
        _rageButtons.emplace_back(button);
        // The button's tap reaches the rage button, as the template's click binding would.
        if (auto* tap = button->gameObject()->GetComponent<engine::Button>()) {
            engine::Ref<RageButtonUI> target(button);
            tap->onClick.AddListener([target] {
                if (RageButtonUI* rage = target.get()) rage->OnRageButtonClick();
            });
        }
    }
}

void UIQuickTimeEvent::Update() {
    const float dt = engine::Time::unscaledDeltaTime();
    switch (_state) {
        case State::QuickTimeEvent: {
            _timer += dt;
            // Clamped to 0 below, so the timer label never shows a negative time.
            float remaining = _actionDuration - _timer;
            if (remaining <= 0) {
                remaining = 0;
                for (const auto& button : _rageButtons)
                    if (button && button->IsActive()) button->Hide();
                if (attackHint) attackHint->SetActive(false);
                _timer = 0;
                // Set before the manager is called: if it answers with Unpause straight away, the
                // Disappear state must not be overwritten. The timer is already back at 0 for that
                // phase.
                _state = State::Pause;
                if (QuickTimeEventManager::IsExists()) {
                    // The sector reached is reported, not the exact percent: with a range of 100
                    // to 200 and a sector percent of 140, the manager gets 40.
                    const float reported =
                        std::clamp((_currentSectorPercent - _minPercent) / (_maxPercent - _minPercent) * 100, 0.0f, 100.0f);
                    QuickTimeEventManager::Instance()->OnQuickTimeEventEnd(reported);
                }
            }
            if (attackTimer) attackTimer->SetText(korv::Format("{0:F2}", remaining));
            break;
        }
        case State::Pause:
            break;
        case State::Disappear:
            _timer += dt;
            // The screen is switched off by the None case on the following Update.
            if (_timer > afterQteDuration) _state = State::None;
            break;
        case State::None:
            gameObject()->SetActive(false);
            SetEnabled(false);
            break;
    }
}

void UIQuickTimeEvent::Unpause() { _state = State::Disappear; }

void UIQuickTimeEvent::OnRageButtonClick(RageButtonUI* sender) { ActivateButton(sender, GetNextRageValue()); }

void UIQuickTimeEvent::ActivateButton(RageButtonUI* button, int32_t value) {
    _currentPercent = std::clamp(_currentPercent + static_cast<float>(value), _minPercent, _maxPercent);
    OnPercentChanged();
    button->SetValue(value, value == 0);
    // The next Update then finds no time left and ends the phase through the usual path, report
    // included.
    if (value == 0 || _currentPercent >= _maxPercent) _timer = _actionDuration;
}

int32_t UIQuickTimeEvent::GetNextRageValue() {
    if (_rageValues.empty()) {
        Log::Error("RAGE: No available values!");
        return 0;
    }
    // Rows whose minRage lies above the reached percent stay closed for this draw, so higher
    // values can open up as the percent grows.
    const int32_t reached = korv::ToInt32(_currentPercent);
    std::vector<size_t> open;
    for (size_t k = 0; k < _rageValues.size(); ++k)
        if (_rageValues[k]->minRage <= reached) open.push_back(k);
    // If no row is open yet, the first one left in the pool is used regardless of its minRage.
    const size_t drawn = open.empty() ? 0 : open[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(open.size())))];
    const int32_t value = _rageValues[drawn]->value;
    // Drawing is without replacement: two rows with the same value can each come up once.
    _rageValues.erase(_rageValues.begin() + static_cast<std::ptrdiff_t>(drawn));
    return value;
}

float UIQuickTimeEvent::ConvertPercent(float percent) const {
    return std::clamp((percent - _minPercent) / (_maxPercent - _minPercent) * 100, 0.0f, 100.0f);
}

void UIQuickTimeEvent::OnPercentChanged() {
    if (percentLabel) percentLabel->SetText(korv::Format("{0}", korv::ToInt32(_currentPercent)));
    if (_smoothValue)
        _smoothValue->SetTargetValue(_currentPercent);
    else
        SetSectorPercent(_currentPercent);
    const float sectorSize = 100.0f / static_cast<float>(percentSectors.size());
    const float index = std::floor(ConvertPercent(_currentPercent) / sectorSize);
    // Rounded down to whole sectors. With five sectors over 100 to 200, a percent of 150 is 50 on
    // the bar, 50 / 20 floors to 2, and the result is 100 + 2 * 20 = 140.
    _currentSectorPercent = _minPercent + static_cast<float>(static_cast<int64_t>(korv::ToInt32(index)) *
                                                             korv::ToInt32(sectorSize));
    if (percentSectorReachedLabel)
        percentSectorReachedLabel->SetText(korv::Format("{0}%", korv::ToInt32(_currentSectorPercent)));
}

void UIQuickTimeEvent::SetSectorPercent(float percent) {
    const size_t n = percentSectors.size();
    if (n == 0 || percentSectorsFull.size() != n) return;
    // The position counted in sectors: 150 in a range of 100 to 200 with five sectors gives 2.5,
    // so two sectors are full, the third is filled by 0.5 and the rest are empty.
    const float q = ConvertPercent(percent) / (100.0f / static_cast<float>(n));
    for (size_t k = 0; k < n; ++k) {
        const float next = static_cast<float>(k + 1);
        float fill = 0;
        if (q > 0 && q < next)
            fill = std::max(q - static_cast<float>(k), 0.0f);
        else if (q >= next)
            fill = 1;
        if (percentSectors[k]) percentSectors[k]->SetFillAmount(fill);
        engine::GameObject* full = percentSectorsFull[k].get();
        // Touched only on a change, since this may run for every step of the smoothed value.
        if (full && full->activeSelf() != (q >= next)) full->SetActive(q >= next);
    }
}
