/*
 * Counts startAction calls and, at the fourth, lets Update run the closing by its own clock. The
 * count only rises and stops at CornerCount, and fxIsFinal is not cleared here, so the closing
 * runs once per component.
 */
#include "presentation/effects/fx1BlackHole.h"

#include "engine/ComponentType.h"
#include "engine/Time.h"
#include "engine/animation/Animation.h"
#include "ui/SettingsUI.h"

namespace {

// Plays the player's default clip; an unset corner or one without a player is passed over.
void PlayDefaultClip(korv::engine::GameObject* corner) {
    if (!corner) return;
    if (auto* clips = corner->GetComponent<korv::engine::Animation>()) clips->Play();
}

}  // namespace

void fx1BlackHole::RegisterType() {
    korv::engine::ComponentTypes::Register<fx1BlackHole>(TYPE_NAME)
        .Field("topLeft", &fx1BlackHole::topLeft)
        .Field("downLeft", &fx1BlackHole::downLeft)
        .Field("topRight", &fx1BlackHole::topRight)
        .Field("downRight", &fx1BlackHole::downRight)
        .Field("timeToshiftEnd", &fx1BlackHole::timeToshiftEnd)
        .Field("timeToFx", &fx1BlackHole::timeToFx)
        .Field("particleForUseAsHole", &fx1BlackHole::particleForUseAsHole)
        .Field("particleEndHole", &fx1BlackHole::particleEndHole)
        .Message("startAction", &fx1BlackHole::startAction);
}

// Hides the end effect until the closing needs it and applies the current mute setting, so that
// Update has to act only on changes.
void fx1BlackHole::Start() {
    if (korv::engine::GameObject* end = particleEndHole.get()) end->SetActive(false);
    sound = GetComponent<korv::engine::AudioSource>();
    if (korv::engine::AudioSource* source = sound.get()) {
        soundMute = SettingsUI::IsSoundMuted();
        source->mute = soundMute;
    }
}

void fx1BlackHole::startAction(const std::string& s) {
    if (s == "TL") PlayDefaultClip(topLeft.get());
    else if (s == "DL") PlayDefaultClip(downLeft.get());
    else if (s == "TR") PlayDefaultClip(topRight.get());
    else if (s == "DR") PlayDefaultClip(downRight.get());
    // Counts every call, even one whose name matches no corner. The limit keeps a fifth call from
    // breaking the equality test in Update.
    if (CountOfObject < CornerCount) ++CountOfObject;
}

void fx1BlackHole::Update() {
    if (korv::engine::AudioSource* source = sound.get()) {
        const bool muted = SettingsUI::IsSoundMuted();
        if (muted != soundMute) {
            soundMute = muted;
            source->mute = muted;
        }
    }
    if (fxIsFinal || CountOfObject != CornerCount) return;
    // The clock starts with the first Update after the fourth call. With the defaults the end
    // effect shows at 2 seconds and the effect is final at 2.5. Stop and SetActive are repeated
    // each frame until then.
    localTime += korv::engine::Time::deltaTime();
    if (korv::engine::ParticleSystem* hole = particleForUseAsHole.get()) hole->Stop();
    if (localTime >= timeToFx)
        if (korv::engine::GameObject* end = particleEndHole.get()) end->SetActive(true);
    if (localTime >= timeToFx + timeToshiftEnd) fxIsFinal = true;
}
