#pragma once
// A particle system: while playing it emits particles at its object (a burst
// at the start of each cycle, then a steady rate), each living its lifetime
// and flying straight out at its start speed in a random direction. The
// particles keep to the system's own space, so they move with its object.
// The directions come from the system's own generator, seeded from
// randomSeed at each Play: a system plays the same way every time.
//
// A cycle lasts `duration` seconds; the start delay comes once, before the
// first. A looping system starts the next cycle at once, any other stops emitting and is stopped when its
// last particle is gone. The renderer draws each live particle as a square of
// its size (scaled by its object's scale), facing the camera, in its colour.
// Particles advance in the frame's animation phase on scaled time while the
// object is active.
//
// The start values may be written at any time: a particle takes its colour,
// size and lifetime when it is emitted, so a write reaches the particles
// emitted after it; a new emission rate holds from the next step on, and a
// change of `loop` decides what happens at the end of the current cycle.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/maths/Color.h"
#include "engine/maths/Vector.h"
#include "engine/render/Renderer.h"

namespace korv::engine {

class IAnimated;

class ParticleSystem : public Behaviour {
public:
    enum class StopBehavior { StopEmittingAndClear = 0, StopEmitting = 1 };

    struct Particle {
        // In the system's own space.
        Vector3 position;
        Vector3 velocity;
        float age = 0;
        float lifetime = 0;
        // The system's start values when it was emitted.
        Color color = Color::white();
        float size = 0.1f;
    };

    static void RegisterType();
    ParticleSystem();
    ~ParticleSystem() override;

    // Seconds of one cycle of emission.
    float duration = 1;
    bool loop = false;
    // Plays when its object becomes active (again).
    bool playOnAwake = true;
    float startDelay = 0;
    float startLifetime = 1;
    float startSpeed = 1;
    // Side of a particle's square, in world units.
    float startSize = 0.1f;
    Color startColor = Color::white();
    // Particles per second during a cycle.
    float emissionRate = 10;
    // Particles emitted at once when a cycle starts.
    int burstCount = 0;
    int maxParticles = 1000;
    // Radius of the sphere particles start in.
    float shapeRadius = 0;
    int randomSeed = 1;

    // Starts a new cycle from time 0 (also of the systems below with withChildren).
    void Play(bool withChildren = true);
    // Stops emitting; with StopEmittingAndClear the live particles go too.
    void Stop(bool withChildren = true, StopBehavior behavior = StopBehavior::StopEmitting);
    // Removes the live particles.
    void Clear(bool withChildren = true);

    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return emitting_; }
    // Neither emitting nor holding live particles.
    bool isStopped() const { return !emitting_ && particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    // Seconds into the current cycle (the delay included).
    float time() const { return time_; }
    const std::vector<Particle>& particles() const { return particles_; }
    // The live particle's current colour and size (both by its own start values;
    // the size is in the system's own space).
    Color ParticleColor(const Particle& particle) const;
    float ParticleSize(const Particle& particle) const;

    void OnEnable() override;
    void OnDisable() override;
    // One step of dt seconds.
    void Simulate(float dt);

private:
    void ForEachInTree(bool withChildren, void (ParticleSystem::*step)());
    void PlaySelf();
    void StopEmittingSelf();
    void ClearSelf();
    void Emit(int count);
    float NextUnit();

    std::vector<Particle> particles_;
    std::unique_ptr<IAnimated> stepper_;
    bool playing_ = false;
    bool emitting_ = false;
    float time_ = 0;
    // Start of the current cycle, in seconds of emission after the delay.
    float cycleStart_ = 0;
    float emitCarry_ = 0;
    // The rate and the time into the cycle of the last step's emission.
    float lastRate_ = 0;
    float lastInto_ = 0;
    bool burstDone_ = false;
    uint32_t rng_ = 1;
};

// The renderer of the particle system on its object: while it is switched
// off the particles are not drawn (they still live and move). A system
// without one is drawn.
class ParticleSystemRenderer : public Renderer {
public:
    static void RegisterType();
};

// Registers the engine's effect components.
void RegisterEffectTypes();

}  // namespace korv::engine
