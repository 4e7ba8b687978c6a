#pragma once
// Makes the action of a card action type.

#include <memory>

#include "rules/cards/Action.h"

namespace KorvaneServer::Actions {

class ActionFactory {
public:
    // A new action of the type's class, with the type set, no QTE percent and
    // power 1; null for Jump, which has no action. The board is not kept. A type
    // outside None..ClearStatusByType throws "Unhandled action type: <name>";
    // Reward throws until card rewards are built.
    static std::unique_ptr<Action> Create(Action::ActionType type, GameData::LevelData* level);
};

}  // namespace KorvaneServer::Actions
