#pragma once
// Plays named clips of a model's clip player. It switches itself off at
// creation (it has no per-frame work) and only answers calls; without a
// player every call does nothing or answers false.

#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/animation/Animation.h"

class PlayerAnimation : public korv::engine::Behaviour {
public:
    static constexpr const char* TYPE_NAME = "PlayerAnimation";

    // The object carrying the clip player.
    korv::engine::Ref<korv::engine::GameObject> obj;

    static void RegisterType();

    // Plays the clip when the player has one of that name.
    void Play(const std::string& name);
    bool IsPlaying() const;
    void Stop();

    void Awake() override;

private:
    korv::engine::Ref<korv::engine::Animation> _animation;
};
