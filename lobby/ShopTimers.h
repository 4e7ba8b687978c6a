#pragma once
// The older toolkit's countdown labels of the shop: a countdown to a moment
// (with a days word past a day) that calls back at zero and stops, and the
// time left until a server day, in its largest unit.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"

namespace korv::engine {
class UILabel;
}

// The device clock (UTC) in whole seconds, which the shop's timers count in.
int64_t ShopClockSeconds();

class UITimer : public korv::engine::Behaviour {
public:
    // Scene type "OlderUITimer" (the canvas timer holds the name "UITimer").
    static void RegisterType();

    korv::engine::Ref<korv::engine::UILabel> label;

    // Counts `timeLeft` seconds from `startTime` (seconds of the device clock); a missing days word keeps the last one.
    void Show(int64_t startTime, int32_t timeLeft, std::function<void()> callback,
              const std::optional<std::string>& daysLocalized);
    int64_t GetStartTimer() const { return _startTime; }
    void SetText(const std::string& text);
    void SetLocalizedText(const std::string& key);
    void OnLocalize();
    // Stops counting (the label keeps its text).
    void StopCounting() { _counting = false; }
    bool IsCounting() const { return _counting; }

    void Update() override;

    // The text for that many seconds left: "{days}{word} hh:mm:ss" past a day with a word, else "hh:mm:ss".
    static std::string TimeText(int32_t secondsLeft, const std::optional<std::string>& daysWord);

private:
    int64_t _startTime = 0;
    int32_t _timeLeft = 0;
    std::function<void()> _callback;
    int32_t _oldSecondsLeft = -1;
    std::optional<std::string> _daysLocalized;
    std::optional<std::string> _localizeKey;
    bool _counting = false;
};

class ShopSaleLeftTime : public korv::engine::Behaviour {
public:
    static void RegisterType();

    korv::engine::Ref<korv::engine::UILabel> leftTimeCounter;

    // The label shows only while the current server day is before that day.
    void SetSaleEndDay(int32_t day);
    void Update() override;
    // The duration (milliseconds) in its largest unit: days, hours, minutes or seconds with its localised word.
    static std::string _getLeftTimeLabel(int64_t time);

private:
    int32_t _targetDay = 0;
};
