/*
 * Emits, moves and retires particles. OnEnable hands the animation system a stepper whose Advance
 * calls Simulate, while Play, Stop and Clear go through ForEachInTree to a step on one system or
 * on its whole tree. Simulate ages and removes particles before it emits, so a new one is first
 * moved in the next step. Two flags carry the state: emitting ends with the last cycle or a stop,
 * playing only once no particle is left as well.
 */
#include "engine/effects/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/effects/TextMesh.h"

namespace korv::engine {

namespace {

// The animation phase's share: the systems in the order they were first enabled.
struct ParticleStepper : IAnimated {
    // The system owns its stepper, so this reference does not outlive it.
    explicit ParticleStepper(ParticleSystem& system) : system_(system) {}
    void Advance(float dt, float) override { system_.Simulate(dt); }
    ParticleSystem& system_;
};

}  // namespace

void ParticleSystem::RegisterType() {
    ComponentTypes::Register<ParticleSystem>("ParticleSystem")
        .Field("duration", &ParticleSystem::duration)
        .Field("loop", &ParticleSystem::loop)
        .Field("playOnAwake", &ParticleSystem::playOnAwake)
        .Field("startDelay", &ParticleSystem::startDelay)
        .Field("startLifetime", &ParticleSystem::startLifetime)
        .Field("startSpeed", &ParticleSystem::startSpeed)
        .Field("startSize", &ParticleSystem::startSize)
        .Field("startColor", &ParticleSystem::startColor)
        .Field("emissionRate", &ParticleSystem::emissionRate)
        .Field("burstCount", &ParticleSystem::burstCount)
        .Field("maxParticles", &ParticleSystem::maxParticles)
        .Field("shapeRadius", &ParticleSystem::shapeRadius)
        .Field("randomSeed", &ParticleSystem::randomSeed);
}

ParticleSystem::ParticleSystem() = default;
ParticleSystem::~ParticleSystem() = default;

void RegisterEffectTypes() {
    static bool done = false;
    if (done) return;
    done = true;
    ParticleSystem::RegisterType();
    ParticleSystemRenderer::RegisterType();
    TextMesh::RegisterType();
}

void ParticleSystemRenderer::RegisterType() {
    // The base is registered first, as the next line refers to it.
    Renderer::RegisterType();
    ComponentTypes::Register<ParticleSystemRenderer>("ParticleSystemRenderer").Base<Renderer>();
}

void ParticleSystem::ForEachInTree(bool withChildren, void (ParticleSystem::*step)()) {
    if (!withChildren) {
        (this->*step)();
        return;
    }
    gameObject()->ForEachComponentInChildren<ParticleSystem>(true, [step](ParticleSystem* system) { (system->*step)(); });
}

void ParticleSystem::Play(bool withChildren) { ForEachInTree(withChildren, &ParticleSystem::PlaySelf); }

void ParticleSystem::Stop(bool withChildren, StopBehavior behavior) {
    ForEachInTree(withChildren, &ParticleSystem::StopEmittingSelf);
    // Emission is already off by now, so clearing also ends playing.
    if (behavior == StopBehavior::StopEmittingAndClear) Clear(withChildren);
}

void ParticleSystem::Clear(bool withChildren) { ForEachInTree(withChildren, &ParticleSystem::ClearSelf); }

// Restarts the clock, the emission count and the random sequence, but leaves live particles
// flying.
void ParticleSystem::PlaySelf() {
    playing_ = emitting_ = true;
    time_ = 0;
    cycleStart_ = 0;
    emitCarry_ = 0;
    lastRate_ = std::max(emissionRate, 0.0f);
    lastInto_ = 0;
    burstDone_ = false;
    // Zero would keep xorshift at zero for good, so seed 0 plays like seed 1.
    rng_ = randomSeed == 0 ? 1u : static_cast<uint32_t>(randomSeed);
}

void ParticleSystem::StopEmittingSelf() {
    emitting_ = false;
    // With particles still alive, Simulate ends playing when the last one goes.
    if (particles_.empty()) playing_ = false;
}

void ParticleSystem::ClearSelf() {
    particles_.clear();
    // A system that is still emitting plays on and fills up again.
    if (!emitting_) playing_ = false;
}

void ParticleSystem::OnEnable() {
    // Made once and kept, so enabling again hands over the same stepper.
    if (!stepper_) stepper_ = std::make_unique<ParticleStepper>(*this);
    AnimationSystem::Of(gameObject()->world()).Add(*this, *stepper_, AnimationSystem::Group::Particles);
    if (playOnAwake) PlaySelf();
}

void ParticleSystem::OnDisable() {}

// xorshift32: the system's own sequence, independent of every other draw.
float ParticleSystem::NextUnit() {
    rng_ ^= rng_ << 13;
    rng_ ^= rng_ >> 17;
    rng_ ^= rng_ << 5;
    // The upper 24 bits fit a float exactly, so the result can be 0 but never reaches 1.
    return static_cast<float>(rng_ >> 8) / static_cast<float>(1u << 24);
}

void ParticleSystem::Emit(int count) {
    // The limit counts live particles; whatever exceeds it is dropped, not saved for later.
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
        // A direction uniform on the sphere: height and angle.
        const float z = NextUnit() * 2 - 1;
        const float angle = NextUnit() * 6.2831853f;
        // Radius of the sphere's circle at this height: z 0.6 gives 0.8. The max keeps rounding
        // from putting a negative number under the root.
        const float ring = std::sqrt(std::max(0.0f, 1 - z * z));
        const Vector3 direction(ring * std::cos(angle), z, ring * std::sin(angle));
        Particle p;
        // The third draw of each particle happens even with radius 0, so changing the radius
        // leaves the directions as they were.
        p.position = direction * (shapeRadius * NextUnit());
        p.velocity = direction * startSpeed;
        p.lifetime = startLifetime;
        p.color = startColor;
        p.size = startSize;
        particles_.push_back(p);
    }
}

Color ParticleSystem::ParticleColor(const Particle& particle) const { return particle.color; }

float ParticleSystem::ParticleSize(const Particle& particle) const { return particle.size; }

void ParticleSystem::Simulate(float dt) {
    // A bad step counts as no time, yet the rest still runs, so a waiting burst can go out.
    if (dt < 0 || !std::isfinite(dt)) dt = 0;
    for (Particle& p : particles_) {
        p.age += dt;
        p.position = p.position + p.velocity * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    if (emitting_) {
        time_ += dt;
        // The lower bound makes each finished cycle move cycleStart_ forward, even with a duration
        // of zero.
        const float cycle = std::max(duration, 1e-3f);
        const float rate = std::max(emissionRate, 0.0f);
        // Cycles that ended within this step; a long step runs at most this many.
        for (int cycles = 0; emitting_ && time_ >= startDelay && cycles < 1000; ++cycles) {
            const float into = time_ - startDelay - cycleStart_;
            if (!burstDone_) {
                burstDone_ = true;
                Emit(burstCount);
            }
            if (rate != lastRate_) {
                // A new rate counts from where the old one left off: the fraction of a
                // particle still owed carries over, nothing is owed back or made up.
                const float owed = std::min(lastInto_, cycle) * lastRate_ - emitCarry_;
                // At 0.25 s, rate 10 with 2 emitted leaves 0.5 owed. Changing to 20 sets the carry
                // to 5 - 0.5 = 4.5, so at 0.3 s 6 - 4.5 = 1.5 is due: the old half and one new
                // particle.
                emitCarry_ = std::min(lastInto_, cycle) * rate - owed;
                lastRate_ = rate;
            }
            lastInto_ = into;
            // emitCarry_ holds what this cycle has already emitted. At rate 10, 0.25 s gives 2.5
            // due and emits 2; at 0.5 s, 5 - 2 = 3 follow.
            const float due = std::min(into, cycle) * rate - emitCarry_;
            if (due >= 1) {
                const float whole = std::floor(due);
                // Bounded before the cast, since a huge float does not fit an int.
                Emit(static_cast<int>(std::min(whole, static_cast<float>(maxParticles))));
                // Counts the full number even when the particle limit cut it short, so no backlog
                // bursts out later.
                emitCarry_ += whole;
            }
            if (into < cycle) break;
            if (loop) {
                // The time left over runs on in the next pass: with a cycle of 1 s and 2.5 s gone,
                // the passes see 2.5, 1.5 and 0.5, and three bursts go out.
                cycleStart_ += cycle;
                emitCarry_ = 0;
                lastInto_ = 0;
                burstDone_ = false;
            } else {
                emitting_ = false;
            }
        }
    }
    if (!emitting_ && particles_.empty()) playing_ = false;
}

}  // namespace korv::engine
