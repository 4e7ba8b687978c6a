/*
 * Start plays the sound once, and OnDisable arms a flag that OnEnable consumes to replay it.
 */
#include "presentation/audio/SMPlaySound.h"

#include "engine/ComponentType.h"
#include "engine/Transform.h"
#include "presentation/audio/SoundManager.h"

void SMPlaySound::RegisterType() {
    korv::engine::ComponentTypes::Register<SMPlaySound>("SMPlaySound").Field("soundId", &SMPlaySound::soundId);
}

void SMPlaySound::Start() { Play(); }

void SMPlaySound::OnDisable() { _playOnEnable = true; }

void SMPlaySound::OnEnable() {
    // On the first enable the flag is still false, which leaves the opening play to Start.
    if (!_playOnEnable) return;
    _playOnEnable = false;
    Play();
}

void SMPlaySound::Play() {
    if (!SoundManager::IsExists()) {
        SetEnabled(false);
        return;
    }
    SoundManager::Instance()->PlayOneShotSoundAtPosition(soundId, transform()->position());
}
