/*
 * Drives two kinds of shop countdown label. UITimer stores a start time and a length in Show, and
 * Update derives the remaining seconds from the device clock on each tick instead of adding up
 * frame times, so a pause or slow frame causes no drift. ShopSaleLeftTime works from the server
 * day instead and rebuilds its text on each Update. Both turn a number into text through a static
 * formatter that uses no instance state.
 */
#include "lobby/ShopTimers.h"

#include <algorithm>

#include "core/DateTimeUtils.h"
#include "core/GameUtilsCore.h"
#include "core/LocalizationUtils.h"
#include "core/TextFormat.h"
#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/oldui/OldToolkit.h"

namespace engine = korv::engine;

namespace {

constexpr int64_t kDayMillis = KorvaneServer::DateTimeUtils::MILLISECONDS_IN_DAY;

}  // namespace

int64_t ShopClockSeconds() { return GameUtilsCore::CurrentTime() / 1000; }

void UITimer::RegisterType() {
    engine::ComponentTypes::Register<UITimer>("OlderUITimer")
        .Field("label", &UITimer::label)
        .Message("OnLocalize", &UITimer::OnLocalize);
}

void UITimer::Show(int64_t startTime, int32_t timeLeft, std::function<void()> callback,
                   const std::optional<std::string>& daysLocalized) {
    _startTime = startTime;
    _timeLeft = timeLeft;
    _callback = std::move(callback);
    // Dropping the key keeps a later OnLocalize from writing the old caption over the running
    // countdown.
    _localizeKey.reset();
    if (daysLocalized) _daysLocalized = daysLocalized;
    gameObject()->SetActive(true);
    _counting = true;
}

void UITimer::SetText(const std::string& text) {
    if (engine::UILabel* l = label.get()) l->SetText(text);
}

void UITimer::SetLocalizedText(const std::string& key) {
    _localizeKey = key;
    OnLocalize();
}

void UITimer::OnLocalize() {
    if (_localizeKey) SetText(LocalizationUtils::LocalizeText(*_localizeKey));
}

// Example: 93784 seconds with a days word give 1, the word, then 02:03:04, because the hours are
// taken from what remains after whole days.
std::string UITimer::TimeText(int32_t s, const std::optional<std::string>& daysWord) {
    const int32_t hours = s % 86400 / 3600, minutes = s % 3600 / 60, seconds = s % 60;
    if (s > 86399 && daysWord)
        return korv::Format("{0}{1} {2:00}:{3:00}:{4:00}", s / 86400, *daysWord, hours, minutes, seconds);
    return korv::Format("{0:00}:{1:00}:{2:00}", hours, minutes, seconds);
}

void UITimer::Update() {
    if (!_counting) return;
    // A start of 1000 with 90 seconds to run, read at 1030, leaves 60. An end already past is
    // clamped to 0, so the label never shows a negative time.
    const int64_t left = std::max<int64_t>(0, static_cast<int64_t>(_timeLeft) + _startTime - ShopClockSeconds());
    const auto s = static_cast<int32_t>(std::min<int64_t>(left, INT32_MAX));
    // Update runs far more often than the second changes, so the text is formatted only for a new
    // value.
    if (s == _oldSecondsLeft) return;
    _oldSecondsLeft = s;
    SetText(TimeText(s, _daysLocalized));
    if (s == 0) {
        // Counting stops before the callback runs, so a callback that calls Show again leaves the
        // timer running.
        _counting = false;
        if (_callback) {
            // The local copy stays alive while it runs, even if the callback calls Show and
            // thereby replaces the member.
            const std::function<void()> callback = _callback;
            callback();
        }
    }
}

void ShopSaleLeftTime::RegisterType() {
    engine::ComponentTypes::Register<ShopSaleLeftTime>("ShopSaleLeftTime").Field("leftTimeCounter", &ShopSaleLeftTime::leftTimeCounter);
}

void ShopSaleLeftTime::SetSaleEndDay(int32_t day) {
    _targetDay = day;
    if (engine::UILabel* counter = leftTimeCounter.get())
        counter->gameObject()->SetActive(GameUtilsCore::CurrentServerDay() < day);
}

void ShopSaleLeftTime::Update() {
    engine::UILabel* counter = leftTimeCounter.get();
    if (!counter) return;
    // Whole days strictly between today and the target, plus the rest of today. With target 12,
    // current day 10 and 6 hours to midnight this is 24 + 6 = 30 hours; on day 11 only the 6 hours
    // count.
    const int64_t left = (static_cast<int64_t>(_targetDay) - GameUtilsCore::CurrentServerDay() - 1) * kDayMillis +
                         KorvaneServer::DateTimeUtils::TimeTillNextDayUTC();
    counter->SetText(_getLeftTimeLabel(left));
}

std::string ShopSaleLeftTime::_getLeftTimeLabel(int64_t t) {
    // Each unit is rounded down and the smaller ones are dropped: 30 hours read as 1 day, and 7500
    // seconds as 2 hours.
    if (t > kDayMillis - 1) return std::to_string(t / kDayMillis) + LocalizationUtils::LocalizeText("sale_days_left");
    const int64_t s = t / 1000;
    if (s > 3599) return std::to_string(s / 3600) + LocalizationUtils::LocalizeText("sale_hours_left");
    const int64_t rest = s % 3600;
    if (rest > 59) return std::to_string(rest / 60) + LocalizationUtils::LocalizeText("sale_minutes_left");
    return std::to_string(rest) + LocalizationUtils::LocalizeText("sale_seconds_left");
}
