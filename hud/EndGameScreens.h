#pragma once
// The battle-end screens as the battle screen sees them: the victory and
// defeat screens (prepared from the mission script, then shown) and the
// after-mission screen of challenge missions. Their contents (results,
// rewards, ratings) belong to the progression screens, which are not built
// yet: until then each keeps what it was asked to do and shows a titled panel
// whose two buttons, "Restart" and "Exit", leave the level through the
// battle screen (its restart and exit handlers).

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

class EndGameScreenUI : public korv::engine::Behaviour {
public:
    using QuestEventManager = KorvaneServer::QuestEvents::QuestEventManager;
    struct InitCall {
        const QuestEventManager* script = nullptr;
        bool isCampaign = false;
        bool isPvp = false;
    };

    void Awake() override;
    void Init(const QuestEventManager* script, bool isCampaign, bool isPvp);
    // Shows the screen.
    void Show();
    bool IsShown() const;
    void OnRestartClick();
    void OnExitClick();

    std::vector<InitCall> inits;
    int shows = 0;
};

class NewVictoryScreenUI : public EndGameScreenUI {
public:
    static void RegisterType();
};

class DefeatScreenUI : public EndGameScreenUI {
public:
    static void RegisterType();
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
