/*
 * Both behaviours do their work in Update, driven by plain flags and, in fxAttackScarab, a clock.
 * OnEnable rewinds that clock, clears the two flags and looks up the audio source again, so each
 * enabling gives one particle start and at most one sound. The two starts are independent: the
 * sound does not wait for timeToAlign.
 */
#include "presentation/effects/fxScarab.h"

#include "engine/ComponentType.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "presentation/effects/fxAnimationProxy.h"
#include "ui/SettingsUI.h"

using korv::engine::Vector3;

void fxAttackScarab::RegisterType() {
    korv::engine::ComponentTypes::Register<fxAttackScarab>(TYPE_NAME)
        .Field("fxParticles", &fxAttackScarab::fxParticles)
        .Field("timeToAlign", &fxAttackScarab::timeToAlign);
}

void fxAttackScarab::OnEnable() {
    localTime = 0;
    fxStarted = false;
    soundStarted = false;
    audioSource = GetComponent<korv::engine::AudioSource>();
}

void fxAttackScarab::Update() {
    localTime += korv::engine::Time::deltaTime();
    if (localTime >= timeToAlign && !fxStarted) {
        fxStarted = true;
        if (korv::engine::GameObject* particles = fxParticles.get()) {
            particles->SetActive(true);
            if (auto* proxy = particles->GetComponent<fxAnimationProxy>()) proxy->Init();
        }
    }
    if (soundStarted) return;
    // While sound is muted soundStarted stays false, so the test repeats each frame and the sound
    // begins late if it is unmuted during the effect.
    if (korv::engine::AudioSource* source = audioSource.get(); source && !SettingsUI::IsSoundMuted()) {
        source->Play();
        soundStarted = true;
    }
}

void fxScarabAtack01::RegisterType() {
    korv::engine::ComponentTypes::Register<fxScarabAtack01>(TYPE_NAME).Field("ActionAtack",
                                                                             &fxScarabAtack01::ActionAtack);
}

void fxScarabAtack01::Update() {
    if (!ActionAtack && transform()->parent()) transform()->SetParent(nullptr, true);
}

void fxScarabAtack01::SetTargetDirection(Vector3 targetDirection) {
    Vector3 local = transform()->localPosition();
    // Only the length counts, and it adds up: calls with lengths 3 and 4 move the object 7 along
    // its local z.
    local.z += targetDirection.magnitude();
    transform()->SetLocalPosition(local);
}
