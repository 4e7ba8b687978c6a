#pragma once
// The panel announcing a new hero level: the level, the health the levels
// gained add, and the gold granted for them; it closes itself after a delay in
// real time (or at the end of its own animation and the delay) and calls back
// once per Show.

#include <cstdint>
#include <functional>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace korv::engine {
class Text;
}

namespace KorvaneCommon::UI {

class LevelUpUI : public korv::engine::Behaviour {
public:
    static void RegisterType();

    // Fills and opens the panel; the account's ArmorMaxLevel already holds the new level.
    void Show(int32_t oldLevel, std::function<void()> onAnimationEnd);
    // Starts the close delay (the panel's animation calls it at its end when the panel is animated).
    void OnEnd();
    // Closes at once; once per Show.
    void Close();

    void OnEnable() override;

    korv::engine::Ref<korv::engine::Text> _levelLabel;
    korv::engine::Ref<korv::engine::Text> _healthLabel;
    korv::engine::Ref<korv::engine::Text> _goldLabel;
    bool _isAnimated = false;
    float _waitDelay = 0;

private:
    korv::engine::Routine CloseAfterDelay();

    std::function<void()> _onAnimationEnd;
    bool _init = false;
    korv::engine::Coroutine _delayCoroutine;
    bool _isClosing = false;
};

}  // namespace KorvaneCommon::UI
