#pragma once
// The older daily-reward dialog as the battle screen sees it. The dialog
// belongs to the progression screens, which are not built yet: until then it
// keeps what it was asked to do (timer resets, activations, closes).

#include "engine/Component.h"
#include "engine/Object.h"

namespace korv::client {
class GameUI;
}

namespace KorvaneCommon::UI {

class DailyRewardDialog : public korv::engine::Behaviour {
public:
    static void RegisterType();

    // A daily reward is waiting for the player.
    static inline bool IsRewardAvailable = false;

    // Restarts the countdowns of the rewards to come.
    void ResetTimers() { ++timerResets; }
    // Opened from the battle screen (none: from the lobby).
    void Activate(korv::client::GameUI* gameUI);
    // Closes the dialog; opened in battle, it unlocks the battle screen's input.
    void Close();
    void OnDeactivated() { ++deactivations; }

    korv::client::GameUI* ActivatedFor() const;
    int timerResets = 0;
    int activations = 0;
    int closes = 0;
    int deactivations = 0;

private:
    korv::engine::Ref<korv::client::GameUI> _gameUI;
};

}  // namespace KorvaneCommon::UI
