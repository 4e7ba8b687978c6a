#pragma once
// A decaying three-component velocity for drag-and-release motion. The decay
// is per call of Update, not per second.

#include "engine/maths/Vector.h"

class Momentum {
public:
    // Components closer to 0 than this count as stopped.
    static constexpr float MINIMAL_MOVEMENT = 0.01f;

    explicit Momentum(float momentumBreak) : momentumBreak(momentumBreak) {}

    // A stopped component takes the move; a moving one becomes factor × (move + velocity).
    void AddMove(korv::engine::Vector3 move);
    // Velocity × factor; the time is not used.
    void Update(float deltaTime);
    bool IsMomentumLeft() const;
    void Reset() { val = korv::engine::Vector3::zero(); }

    korv::engine::Vector3 val;
    float momentumBreak;
};
