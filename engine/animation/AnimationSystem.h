#pragma once
// The frame's animation phase: animators, legacy clip players, spline
// movers, audio and video, particle systems, then tweens. All but audio and
// video advance on scaled time; audio sources and video players on real time
// (they go on at time scale 0). Components join when first enabled and are
// skipped while not active and enabled.

#include <vector>

#include "engine/World.h"

namespace korv::engine {

class TweenManager;

// A component that the animation phase advances.
class IAnimated {
public:
    virtual ~IAnimated() = default;
    // dt: the frame's scaled time; unscaledDt: its real time.
    virtual void Advance(float dt, float unscaledDt) = 0;
};

class AnimationSystem : public WorldService {
public:
    // The groups run in this order each frame.
    enum class Group { Animators, LegacyClips, Splines, Media, Particles, Count };

    explicit AnimationSystem(World& world);
    ~AnimationSystem() override;

    static AnimationSystem& Of(World& world) { return world.Service<AnimationSystem>(); }

    // Adds the behaviour (once) to its group.
    void Add(Behaviour& behaviour, IAnimated& animated, Group group);
    TweenManager& tweens() { return *tweens_; }

    // The animation phase's work.
    void Update();

private:
    struct Member {
        Ref<Behaviour> behaviour;
        IAnimated* animated;
    };
    World& world_;
    std::vector<Member> groups_[static_cast<int>(Group::Count)];
    std::unique_ptr<TweenManager> tweens_;
};

}  // namespace korv::engine
