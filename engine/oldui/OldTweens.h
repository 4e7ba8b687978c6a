#pragma once
// The older toolkit's tweens: components that move a value of their object
// from `from` to `to` while they are enabled. Playing enables the component;
// a one-way tween disables itself, raises onFinished and calls its finish
// callbacks (in scene data "onFinished") once it reaches the end of its
// direction; a looping or ping-pong tween runs on until disabled.

#include <vector>

#include "core/Event.h"
#include "engine/Component.h"
#include "engine/maths/Color.h"
#include "engine/maths/Vector.h"
#include "engine/oldui/EventDelegate.h"

namespace korv::engine {

class UITweener : public Behaviour {
public:
    enum class Style { Once = 0, Loop = 1, PingPong = 2 };

    Style style = Style::Once;
    float duration = 1;
    float delay = 0;
    // Runs on real time instead of scaled time.
    bool ignoreTimeScale = true;
    korv::Event<> onFinished;
    // Called in order after onFinished, each time the tween finishes.
    std::vector<EventDelegate> finishCallbacks;

    // 0 at `from`, 1 at `to`.
    float tweenFactor() const { return factor_; }
    // +1 forward, -1 backward.
    float direction() const { return direction_; }

    // Plays towards `to` (forward) or `from`, from where it stands now.
    void Play(bool forward);
    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    // Back to the start of the current direction, without enabling or disabling.
    void ResetToBeginning();
    // Shows the value at a factor now.
    void Sample(float factor, bool isFinished);

    void Update() override;

protected:
    static void RegisterBaseType();
    // Shows the value at a factor (0 to 1, eased by nothing).
    virtual void OnUpdate(float factor, bool isFinished) = 0;

private:
    float factor_ = 0;
    float direction_ = 1;
    float delayLeft_ = 0;
};

// The colour of the object's widget (or canvas graphic).
class TweenColor : public UITweener {
public:
    static void RegisterType();
    Color from = Color::white();
    Color to = Color::white();
    Color value() const;
    void SetValue(Color c);

protected:
    void OnUpdate(float factor, bool isFinished) override;
};

// The alpha of the object's widget (or of its panel).
class TweenAlpha : public UITweener {
public:
    static void RegisterType();
    float from = 1;
    float to = 1;
    float value() const;
    void SetValue(float alpha);

protected:
    void OnUpdate(float factor, bool isFinished) override;
};

// The object's local position.
class TweenPosition : public UITweener {
public:
    static void RegisterType();
    Vector3 from, to;

protected:
    void OnUpdate(float factor, bool isFinished) override;
};

// The object's local scale.
class TweenScale : public UITweener {
public:
    static void RegisterType();
    Vector3 from = Vector3::one();
    Vector3 to = Vector3::one();

protected:
    void OnUpdate(float factor, bool isFinished) override;
};

}  // namespace korv::engine
