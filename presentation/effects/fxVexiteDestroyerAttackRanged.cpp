/*
 * stateFx drives the volley: "delay" waits for the current bullet's time, "shot" fires it on the
 * next Update, and then the state returns to "delay" or ends in "none". OnEnable rewinds the
 * state, the clock and the bullet index, which is how a finished volley is fired again. Each shot
 * takes two Updates, so bullets never come on in the same frame.
 */
#include "presentation/effects/fxVexiteDestroyerAttackRanged.h"

#include "core/Log.h"
#include "engine/ComponentType.h"
#include "engine/FieldCodecList.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/animation/Animation.h"

using korv::engine::Vector3;

void fxVexiteDestroyerAttackRanged::RegisterType() {
    korv::engine::ComponentTypes::Register<fxVexiteDestroyerAttackRanged>(TYPE_NAME)
        .Field("bulletsObject", &fxVexiteDestroyerAttackRanged::bulletsObject)
        .Field("reloadTime", &fxVexiteDestroyerAttackRanged::reloadTime)
        .Field("GlowOnShot", &fxVexiteDestroyerAttackRanged::GlowOnShot)
        .Field("WeaponGlowObject", &fxVexiteDestroyerAttackRanged::WeaponGlowObject)
        .Field("Target", &fxVexiteDestroyerAttackRanged::Target);
}

void fxVexiteDestroyerAttackRanged::Start() {
    fxTime = 0;
    stateFx = "delay";
}

void fxVexiteDestroyerAttackRanged::OnEnable() {
    stateFx = "delay";
    fxTime = 0;
    curentBullet = 0;
}

void fxVexiteDestroyerAttackRanged::SetTargetDirection(Vector3 targetDirection) {
    // Only the distance is used: a direction of (3, 0, 4) puts the target at local z 5.
    if (Target) Target->SetLocalPosition(Vector3(0, 0, targetDirection.magnitude()));
}

void fxVexiteDestroyerAttackRanged::Update() {
    fxTime += korv::engine::Time::deltaTime();
    if (stateFx == "delay") {
        const size_t shot = static_cast<size_t>(curentBullet);
        if (shot >= bulletsObject.size()) {
            // Reached on the first Update when the bullet list is empty.
            stateFx = "none";
        } else if (shot >= reloadTime.size()) {
            // A template with fewer waits than bullets ends its volley here.
            Log::Error("fxVexiteDestroyerAttackRanged has no reload time for bullet " + std::to_string(shot) + ": " +
                       name());
            stateFx = "none";
        } else if (fxTime >= reloadTime[shot]) {
            // With times 1 and 1.5, the second bullet is due 0.5 seconds after the first, as both
            // are measured from the same start. A time already passed is met at once.
            stateFx = "shot";
        }
    } else if (stateFx == "shot") {
        Shoot();
    }
}

// Indexes the list without a test: Update enters "shot" only after checking curentBullet against
// the list's size. An empty entry still plays the glow and counts as a shot.
void fxVexiteDestroyerAttackRanged::Shoot() {
    if (korv::engine::GameObject* bullet = bulletsObject[static_cast<size_t>(curentBullet)].get())
        bullet->SetActive(true);
    if (GlowOnShot) GlowOnShot->Play();
    if (korv::engine::GameObject* glow = WeaponGlowObject.get())
        if (auto* clips = glow->GetComponent<korv::engine::Animation>()) clips->Play(GLOW_CLIP);
    ++curentBullet;
    stateFx = static_cast<size_t>(curentBullet) >= bulletsObject.size() ? "none" : "delay";
}
