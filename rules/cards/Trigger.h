#pragma once
// One examination of a reaction card during a card use. For now it holds the
// kinds of condition a trigger card carries and when each is checked.

#include "rules/cards/TriggerConditionEnums.h"

namespace KorvaneServer::Triggers {

class Trigger {
public:
    // One of the two conditions of a trigger card.
    class Condition {
    public:
        using Type = TriggerConditionEnums::Type;
        using CheckWhenType = TriggerConditionEnums::CheckWhenType;
    };
};

}  // namespace KorvaneServer::Triggers
