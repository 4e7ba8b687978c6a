#pragma once
// The rage quick-time event's screen: rage buttons that the player taps for a
// few seconds, each opening a rage value drawn from the design table "rage"
// that raises the attack's power from _minPercent towards _maxPercent, a bar
// of sectors, the reached percent and the time left. When the time is up the
// reached sector goes to the quick-time event manager as a percent of the bar;
// the screen waits for the manager's Unpause, stays afterQteDuration seconds
// more and switches itself off. Runs on real time. Main thread only.

#include <cstdint>
#include <vector>

#include "core/EnumNames.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "hud/RageButtonUI.h"

class SmoothValue;

namespace KorvaneServer::GameData {
class RageData;
}

class UIQuickTimeEvent : public korv::engine::Behaviour, public RageButtonUI::IListener {
public:
    static constexpr const char* TYPE_NAME = "UIQuickTimeEvent";

    KORV_NESTED_ENUM(State, int32_t, None = 0, QuickTimeEvent = 1, Pause = 2, Disappear = 3)

    // ---- set in the screen template ----
    korv::engine::Ref<korv::engine::Text> percentLabel;
    // The percent of the last sector reached, "{0}%".
    korv::engine::Ref<korv::engine::Text> percentSectorReachedLabel;
    // One filled image per sector of the bar.
    std::vector<korv::engine::Ref<korv::engine::Image>> percentSectors;
    // Per sector, the object shown while the sector is full.
    std::vector<korv::engine::Ref<korv::engine::GameObject>> percentSectorsFull;
    // Seconds the screen stays after the pause ends.
    float afterQteDuration = 2;
    korv::engine::Ref<korv::engine::Transform> rageButtonsRoot;
    // The time left, "{0:F2}".
    korv::engine::Ref<korv::engine::Text> attackTimer;
    // Shown while tapping.
    korv::engine::Ref<korv::engine::GameObject> attackHint;

    static void RegisterType();

    // The smooth value on this object, if any, animates the bar.
    void Awake() override;
    // The per-frame step, on the interface's real-time step.
    void Update() override;

    // Opens the screen for one event: the bar from _minPercent to maxPercent, tapping for
    // actionDuration seconds, and (other than 0) a rage value shown opened on a random button.
    void Prepare(float maxPercent, float actionDuration, int32_t openedRageValue);
    // The pause is over: the screen goes.
    void Unpause();
    // A button's tap: the next rage value opens on it.
    void OnRageButtonClick(RageButtonUI* sender) override;

    // ---- what tests look at ----
    State state() const { return _state; }
    float currentPercent() const { return _currentPercent; }
    float currentSectorPercent() const { return _currentSectorPercent; }
    float maxPercent() const { return _maxPercent; }
    float timer() const { return _timer; }
    size_t rageValuesLeft() const { return _rageValues.size(); }
    const std::vector<korv::engine::Ref<RageButtonUI>>& rageButtons() const { return _rageButtons; }

private:
    // Draws the next rage value out of the pool; 0 (logged) from an empty pool.
    int32_t GetNextRageValue();
    // The value opens on the button and is added to the reached percent.
    void ActivateButton(RageButtonUI* button, int32_t value);
    // Labels, bar and reached sector after a change of the current percent.
    void OnPercentChanged();
    // The sectors' fills and full markers for a percent of the bar's range.
    void SetSectorPercent(float percent);
    // The percent as 0..100 of the bar.
    float ConvertPercent(float percent) const;
    void FindRageButtons();

    State _state = State::None;
    float _minPercent = 100;
    float _maxPercent = 200;
    float _currentPercent = 0;
    float _currentSectorPercent = 0;
    float _actionDuration = 0;
    float _timer = 0;
    korv::engine::Ref<SmoothValue> _smoothValue;
    std::vector<korv::engine::Ref<RageButtonUI>> _rageButtons;
    std::vector<const KorvaneServer::GameData::RageData*> _rageValues;
};
