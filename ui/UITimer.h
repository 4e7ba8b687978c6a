#pragma once
// The countdown label of timed offers, events and seasons: from a start time
// and the seconds left then, it counts against the device clock every frame
// ("2 days 03:04:05" with a days word, else "03:04:05"), calls back at zero
// and stops. A localisation key can stand in for the countdown.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/Event.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/maths/Color.h"

namespace korv::engine {
class Text;
}

namespace KorvaneCommon::UI {

class UITimer : public korv::engine::Behaviour {
public:
    static void RegisterType();

    korv::engine::Ref<korv::engine::Text> _label;

    // Starts counting from the next frame: `timeLeft` seconds as of `startTime`
    // (UTC seconds). A missing days word keeps the one given before. With
    // `disableIsBlocked` the timer stays on once after reaching zero.
    void Show(int64_t startTime, int32_t timeLeft, std::function<void()> callback,
              const std::optional<std::string>& daysLocalized = std::nullopt, const std::string& prefix = "",
              bool disableIsBlocked = false);
    int64_t GetStartTimer() const { return _startTime; }
    void SetText(const std::string& text);
    void SetColor(korv::engine::Color color);
    // Shows the key's text instead of the countdown, now and after each change of language.
    void SetLocalizedText(const std::string& key);
    void OnLocalize();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    int64_t _startTime = 0;
    int32_t _timeLeft = 0;
    std::function<void()> _callback;
    int32_t _oldSecondsLeft = -1;
    std::string _daysLocalized;
    std::string _localizeKey;
    std::string _prefix;
    bool _disableIsBlocked = false;
    korv::ListenerId _languageListener;
};

}  // namespace KorvaneCommon::UI
