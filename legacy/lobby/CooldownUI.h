#pragma once
// The older cooldown timer: the time left until a server moment, with hours,
// while there is time left and the timer is wanted; hidden otherwise.

#include <cstdint>

#include "engine/Component.h"
#include "engine/Object.h"

namespace korv::engine {
class GameObject;
class UILabel;
class UIWidget;
}  // namespace korv::engine

class CooldownUI : public korv::engine::Behaviour {
public:
    template <class T>
    using Ref = korv::engine::Ref<T>;
    static void RegisterType();

    Ref<korv::engine::GameObject> timeContainer;
    Ref<korv::engine::UILabel> timeLabel;
    Ref<korv::engine::UIWidget> timeIcon;

    void SetIsUpdatingRestTime(bool value) { _isUpdatingRestTime = value; }
    bool IsUpdatingRestTime() const { return _isUpdatingRestTime; }
    void SetNeedShowRestTimer(bool value) { _needShowRestTimer = value; }
    bool NeedShowRestTimer() const { return _needShowRestTimer; }
    // Server time in milliseconds.
    void SetTimeWhenIsOver(int64_t value) { _timeWhenIsOver = value; }
    int64_t TimeWhenIsOver() const { return _timeWhenIsOver; }
    // Nothing unless forced or updating.
    void UpdateTime(bool forceUpdate);

private:
    bool _isUpdatingRestTime = false;
    bool _needShowRestTimer = true;
    int64_t _timeWhenIsOver = 0;
};
