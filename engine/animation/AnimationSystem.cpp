/*
 * Drives the components that joined a group: the world's animation phase calls Update, which
 * advances the groups in enum order and finishes with the tweens.
 */
#include "engine/animation/AnimationSystem.h"

#include <algorithm>

#include "core/Log.h"
#include "engine/tween/Tween.h"

namespace korv::engine {

AnimationSystem::AnimationSystem(World& world) : world_(world), tweens_(std::make_unique<TweenManager>()) {
    world.AddPhaseWork(FramePhase::Animation, [this] { Update(); });
}

// Defined here, where TweenManager is a complete type, as the unique_ptr needs.
AnimationSystem::~AnimationSystem() = default;

void AnimationSystem::Add(Behaviour& behaviour, IAnimated& animated, Group group) {
    auto& members = groups_[static_cast<int>(group)];
    for (const Member& m : members)
        if (m.behaviour == &behaviour) return;
    members.push_back({Ref<Behaviour>(&behaviour), &animated});
}

void AnimationSystem::Update() {
    const TimeState& time = world_.time();
    for (auto& members : groups_) {
        // Members added meanwhile run from the next frame.
        const size_t count = members.size();
        // Indexed because an Advance that enables a component may grow this vector and move its
        // elements.
        for (size_t i = 0; i < count; ++i) {
            Behaviour* b = members[i].behaviour.get();
            if (!b || !b->isActiveAndEnabled()) continue;
            try {
                members[i].animated->Advance(time.deltaTime, time.unscaledDeltaTime);
            } catch (const std::exception& e) {
                // One failure is logged and the rest still advance.
                Log::Error("Animation of '" + b->name() + "' failed: " + Log::ToString(e));
            }
        }
        // Destroyed members go after the loop, so its indexes hold.
        std::erase_if(members, [](const Member& m) { return !m.behaviour; });
    }
    tweens_->Update(time.deltaTime);
}

}  // namespace korv::engine
