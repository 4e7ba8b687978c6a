#pragma once
// The rest-time label of a cooldown: shows the time left until the end (server
// clock) when asked to refresh, then hides its container. It does not count by
// itself; the cooldown manager refreshes it.

#include <cstdint>

#include "engine/Component.h"

namespace korv::engine {
class GameObject;
class Text;
}  // namespace korv::engine

namespace KorvaneCommon::UI {

class CooldownUI : public korv::engine::Behaviour {
public:
    korv::engine::GameObject* _timeContainer = nullptr;
    korv::engine::Text* _timeLabel = nullptr;

    void SetTimeWhenIsOver(int64_t timeWhenIsOver) { _timeWhenIsOver = timeWhenIsOver; }
    int64_t GetTimeWhenIsOver() const { return _timeWhenIsOver; }
    void SetIsUpdating(bool updating) { _isUpdatingRestTime = updating; }
    bool IsUpdating() const { return _isUpdatingRestTime; }
    void SetNeedShowRestTimer(bool needShow) { _needShowRestTimer = needShow; }

    // Nothing unless forced or counting. While time is left and the timer is
    // wanted: shows the container with the time left; otherwise hides it and stops counting.
    void UpdateTime(bool forceUpdate);

private:
    bool _isUpdatingRestTime = false;
    bool _needShowRestTimer = true;
    int64_t _timeWhenIsOver = 0;
};

}  // namespace KorvaneCommon::UI
