#pragma once
// A gate that opens once Delay seconds of real time have passed since it was
// last reset. Check before the first Reset is a programming error.

class FXDelayProcessor {
public:
    explicit FXDelayProcessor(float delay) : delay_(delay) {}

    // Starts the wait from the current real time since start-up.
    void Reset();
    // Whether the delay has passed; when it has and autoReset is set, the wait starts again now.
    bool Check(bool autoReset);

    float Delay() const { return delay_; }
    void SetDelay(float delay) { delay_ = delay; }
    float LastSuccessTime() const { return lastSuccessTime_; }

private:
    float lastSuccessTime_ = -1;
    float delay_;
};
