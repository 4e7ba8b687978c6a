#pragma once
// A boss that plays its special card whenever it holds it; aggroed, it takes the
// aggressive turn, otherwise it only tends its cards.

#include <cstdint>

#include "rules/ai/AgressiveBehavior.h"

namespace KorvaneServer::AI::New {

class VirelakBehavior : public AgressiveBehavior {
public:
    explicit VirelakBehavior(int32_t specialCardId) : _specialCardId(specialCardId) {}
    Decisions CalculateDecisions() override;
    int32_t specialCardId() const { return _specialCardId; }

private:
    int32_t _specialCardId = 1;
};

}  // namespace KorvaneServer::AI::New
