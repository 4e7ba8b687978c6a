#pragma once
// A run of battle messages of the mission script, shown by the HUD one after
// the other; messages that arrive while the action is the last of the queue
// join it. Passable, never paused. At its first step with a HUD it hands its
// messages to the HUD's queue, then runs while a message is on screen (the
// player taps from one to the next). Without a HUD it finishes at once.

#include <memory>
#include <vector>

#include "battle/logic/AbstractGameAction.h"
#include "rules/engine/GameEvents.h"

class GameMessageGameAction : public AbstractGameAction {
public:
    using GameEvent = KorvaneServer::GameEvents::GameEvent;

    explicit GameMessageGameAction(std::shared_ptr<GameEvent> message);

    // Appends a message; a missing one is an argument error.
    void AddMessage(std::shared_ptr<GameEvent> message);
    // The messages not handed to the HUD yet, in order.
    const std::vector<std::shared_ptr<GameEvent>>& Messages() const { return _gameMessages; }

protected:
    GameActionResult OnUpdate() override;

private:
    bool _prepared = false;
    std::vector<std::shared_ptr<GameEvent>> _gameMessages;
};
