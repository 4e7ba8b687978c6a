#pragma once
// The base of the art's played-in-place effects: Play restarts it, and with
// useTimer the effect switches itself off and hides timeToDeath seconds after
// it was last played or enabled. Subclasses run StepTimer in their own frame
// step.

#include "engine/Component.h"

class fxBaseAnimation : public korv::engine::Behaviour {
public:
    static constexpr const char* TYPE_NAME = "fxBaseAnimation";

    float timeToDeath = 0;
    bool useTimer = false;
    // Seconds since the effect was last played or enabled.
    float timeCount = 0;

    static void RegisterType();

    virtual void Play() { timeCount = 0; }
    virtual void Hide() {}

    void OnEnable() override { timeCount = 0; }
    void Update() override { StepTimer(); }

protected:
    // One frame of the timer: once timeCount reaches timeToDeath the effect
    // is switched off and hidden.
    void StepTimer();
};
