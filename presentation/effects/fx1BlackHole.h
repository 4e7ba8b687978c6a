#pragma once
// The black hole of the pyramid level: `startAction` with a corner name
// ("TL", "DL", "TR", "DR"; also from clip events) plays that corner's clip;
// after four calls, whichever corners they named, the hole closes: its
// particles stop, the end effect shows after `timeToFx` seconds and the
// effect is final `timeToshiftEnd` seconds later. Its sound follows the
// sound setting's mute while it lives.

#include <string>

#include "engine/GameObject.h"
#include "engine/audio/Audio.h"
#include "engine/effects/ParticleSystem.h"

class fx1BlackHole : public korv::engine::Behaviour {
public:
    static constexpr const char* TYPE_NAME = "fx1BlackHole";
    static constexpr int CornerCount = 4;

    // The corners, each holding a clip player.
    korv::engine::Ref<korv::engine::GameObject> topLeft;
    korv::engine::Ref<korv::engine::GameObject> downLeft;
    korv::engine::Ref<korv::engine::GameObject> topRight;
    korv::engine::Ref<korv::engine::GameObject> downRight;
    float timeToshiftEnd = 0.5f;
    float timeToFx = 2;
    korv::engine::Ref<korv::engine::ParticleSystem> particleForUseAsHole;
    korv::engine::Ref<korv::engine::GameObject> particleEndHole;
    // Corners triggered, at most four.
    int CountOfObject = 0;
    bool fxIsFinal = false;
    float localTime = 0;
    korv::engine::Ref<korv::engine::AudioSource> sound;
    // The mute state last applied to the sound.
    bool soundMute = false;

    static void RegisterType();

    void startAction(const std::string& s);

    void Start() override;
    void Update() override;
};
