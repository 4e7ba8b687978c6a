#pragma once
// The normal enemy: each call decides one command of its aggressive turn, from
// a likely kill through attacks, moves into firing spots, defence, area cards,
// power-ups, equipment and runs towards enemies to discarding.

#include "rules/ai/AbstractBehavior.h"

namespace KorvaneServer::AI::New {

class AgressiveBehavior : public AbstractBehavior {
public:
    Decisions CalculateDecisions() override;

    // Whether the unit plays simply this call; draws once from the shared generator.
    bool DrawSimplePlay() const;
};

}  // namespace KorvaneServer::AI::New
