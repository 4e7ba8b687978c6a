#pragma once
// An enemy that has not noticed the player yet: it never moves or attacks, it
// only tends its cards.

#include "rules/ai/AbstractBehavior.h"

namespace KorvaneServer::AI::New {

class StandingBehavior : public AbstractBehavior {
public:
    Decisions CalculateDecisions() override;
};

}  // namespace KorvaneServer::AI::New
