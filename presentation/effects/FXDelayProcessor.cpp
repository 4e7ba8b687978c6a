/*
 * Measures a delay in real time from a stored starting moment, which Reset sets and a successful
 * Check can move forward.
 */
#include "presentation/effects/FXDelayProcessor.h"

#include "core/Exceptions.h"
#include "engine/Time.h"

void FXDelayProcessor::Reset() { lastSuccessTime_ = korv::engine::Time::realtimeSinceStartup(); }

bool FXDelayProcessor::Check(bool autoReset) {
    if (lastSuccessTime_ < 0) throw korv::InvalidOperationException("Reset was not called after object creation");
    const float now = korv::engine::Time::realtimeSinceStartup();
    const bool due = now >= lastSuccessTime_ + delay_;
    // With a delay of 2 and a reset at 10, the gate opens at 12; without autoReset it stays open
    // until Reset.
    if (due && autoReset) lastSuccessTime_ = now;
    return due;
}
