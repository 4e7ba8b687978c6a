/*
 * Counts down to _startTime + _timeLeft and writes the remainder to the label. Show stores the
 * inputs and enables the component; Update then recomputes the remainder from the clock each
 * frame, so skipped frames cause no drift. At zero it runs the callback, then disables itself
 * unless blocked. The language listener, added in Awake and removed in OnDestroy, changes the
 * label only while _localizeKey is set.
 */
#include "ui/UITimer.h"

#include <algorithm>
#include <utility>

#include "core/GameUtilsCore.h"
#include "core/LocalizationStore.h"
#include "core/LocalizationUtils.h"
#include "core/Numbers.h"
#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"

namespace KorvaneCommon::UI {

namespace engine = korv::engine;

namespace {

// "hh:mm:ss", each part of 0 to 99 in two digits: what "{0:00}:{1:00}:{2:00}"
// gives for them, written directly since every running timer writes it once a second.
std::string ClockText(int32_t hours, int32_t minutes, int32_t seconds) {
    std::string text = "00:00:00";
    for (const auto& [at, value] : {std::pair{0, hours}, std::pair{3, minutes}, std::pair{6, seconds}}) {
        // Tens digit, then units: 45 gives '4' and '5', 7 gives '0' and '7'. A value above 99
        // would leave the digit characters.
        text[static_cast<size_t>(at)] = static_cast<char>('0' + value / 10);
        text[static_cast<size_t>(at) + 1] = static_cast<char>('0' + value % 10);
    }
    return text;
}

}  // namespace

void UITimer::RegisterType() { engine::ComponentTypes::Register<UITimer>("UITimer").Field("_label", &UITimer::_label); }

void UITimer::Awake() {
    _languageListener = korv::LocalizationStore::LanguageChanged().Add([this] { OnLocalize(); });
}

void UITimer::OnDestroy() { korv::LocalizationStore::LanguageChanged().Remove(_languageListener); }

void UITimer::Show(int64_t startTime, int32_t timeLeft, std::function<void()> callback,
                   const std::optional<std::string>& daysLocalized, const std::string& prefix, bool disableIsBlocked) {
    _startTime = startTime;
    _timeLeft = timeLeft;
    _callback = std::move(callback);
    _prefix = prefix;
    // With no key, a language change leaves the countdown alone.
    _localizeKey.clear();
    gameObject()->SetActive(true);
    if (daysLocalized) _daysLocalized = *daysLocalized;
    _disableIsBlocked = disableIsBlocked;
    SetEnabled(true);
}

void UITimer::SetText(const std::string& text) {
    if (engine::Text* label = _label.get()) label->SetText(text);
}

void UITimer::SetColor(engine::Color color) {
    if (engine::Text* label = _label.get()) label->SetColor(color);
}

void UITimer::SetLocalizedText(const std::string& key) {
    _localizeKey = key;
    OnLocalize();
}

void UITimer::OnLocalize() {
    if (!_localizeKey.empty()) SetText(LocalizationUtils::LocalizeText(_localizeKey));
}

void UITimer::Update() {
    const int64_t now = GameUtilsCore::CurrentTime() / 1000;
    // The sum is taken in 64 bits. With start 1000 and 90 seconds left, now 1030 gives 60, and now
    // 1095 gives -5, raised to 0.
    const int32_t secs = std::max<int32_t>(0, korv::WrapToInt32(static_cast<int64_t>(_timeLeft) + _startTime - now));
    // The old value starts at -1, which secs cannot be, so the very first pass writes the label.
    if (secs != _oldSecondsLeft) {
        _oldSecondsLeft = secs;
        // "{0} {1} {2:00}:{3:00}:{4:00}" with days and their word, else "{0:00}:{1:00}:{2:00}".
        std::string text = ClockText((secs % 86400) / 3600, (secs % 3600) / 60, secs % 60);
        // For 183845 seconds the clock part is 03:04:05 and the day count 183845 / 86400 = 2.
        if (secs >= 86400 && !_daysLocalized.empty()) text = korv::IntToString(secs / 86400) + " " + _daysLocalized + " " + text;
        SetText(_prefix.empty() ? text : _prefix + " " + text);
    }
    if (secs != 0) return;
    if (_callback) {
        // Held while it runs: the callback may restart the timer with a new one.
        const std::function<void()> callback = _callback;
        callback();
    }
    // The flag is used up by one pass at zero; the next such pass disables the timer.
    if (_disableIsBlocked) _disableIsBlocked = false;
    else SetEnabled(false);
}

}  // namespace KorvaneCommon::UI
