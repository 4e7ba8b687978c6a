#pragma once
// The leave buttons the battle-end screens share ("Restart" and "Exit",
// through the battle screen's restart and exit), and the after-mission screen
// of challenge missions as the battle screen sees it: until its steps are
// built it keeps what it was asked to do and shows a titled panel with the two
// leave buttons. The victory and defeat screens are in hud/EndGameScreenUI.h.

#include <vector>

#include "engine/Component.h"

namespace KorvaneServer::QuestEvents {
class QuestEventManager;
}

namespace KorvaneCommon::UI {

// The leave buttons of an end screen, bound once to the scene's battle screen.
class EndScreenLeaveButtons {
public:
    static void Bind(korv::engine::Behaviour& screen);
    static void Restart(korv::engine::Behaviour& screen);
    static void Exit(korv::engine::Behaviour& screen);
};

class VictoryChallengesScreenUI : public korv::engine::Behaviour {
public:
    using QuestEventManager = KorvaneServer::QuestEvents::QuestEventManager;
    struct InitCall {
        const QuestEventManager* script = nullptr;
        bool isMainMission = false;
    };
    static void RegisterType();

    void Awake() override;
    void Init(const QuestEventManager* script, bool isMainMission);
    void Show();
    bool IsShown() const;
    void OnRestartClick();
    void OnExitClick();

    std::vector<InitCall> inits;
    int shows = 0;
};

}  // namespace KorvaneCommon::UI
