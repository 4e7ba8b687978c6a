#pragma once
// Plays a named sound at its object's position through the scene's audio
// manager when it starts, and again when it is enabled after having been
// disabled. Without an audio manager in the scene it switches itself off.

#include <string>

#include "engine/Component.h"

class SMPlaySound : public korv::engine::Behaviour {
public:
    std::string soundId;

    static void RegisterType();

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Play();

    bool _playOnEnable = false;
};
