/*
 * ObjectForTeleport plays two parts: Start copies it for the arrival animation, and Play hides it
 * until Update shows it again. The single copy is kept in GeneratedObject and used by every Play.
 * playAnim is set only while a reveal is pending, and TimeTostart counts the seconds towards it.
 */
#include "presentation/effects/fxTeleportActivation.h"

#include "core/Log.h"
#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/animation/Animator.h"
#include "engine/maths/Random.h"
#include "engine/render/AssetFields.h"
#include "engine/render/Renderer.h"
#include "presentation/effects/fxAnimationProxy.h"

using korv::engine::GameObject;
using korv::engine::Quaternion;
using korv::engine::Vector3;

void fxTeleportActivation::RegisterType() {
    korv::engine::ComponentTypes::Register<fxTeleportActivation>(TYPE_NAME)
        .Base<fxBaseAnimation>()
        .Field("ObjectForTeleport", &fxTeleportActivation::ObjectForTeleport)
        .Field("TargetToAtach", &fxTeleportActivation::TargetToAtach)
        .Field("AnimationName", &fxTeleportActivation::AnimationName)
        .Field("MaterialTeleportObject", &fxTeleportActivation::MaterialTeleportObject)
        .Field("LightOnFloor", &fxTeleportActivation::LightOnFloor)
        .Field("TimeToShowObject", &fxTeleportActivation::TimeToShowObject);
}

void fxTeleportActivation::Start() {
    // The effect stays off until Play switches it on. Without an object to copy, Play still runs
    // and skips the copy.
    gameObject()->SetActive(false);
    if (!ObjectForTeleport) return;
    TimeTostart = 0;
    MakeTeleportCopy();
}

void fxTeleportActivation::MakeTeleportCopy() {
    GameObject* copy = korv::engine::Instantiate(ObjectForTeleport.get());
    if (!copy) return;
    GeneratedObject = copy;
    copy->transform()->SetPosition(Vector3());
    copy->transform()->SetRotation(transform()->rotation());
    if (GameObject* anchor = TargetToAtach.get()) copy->transform()->SetParent(anchor->transform(), true);
    // Set after parenting, so the copy ends up exactly at the anchor's origin; without an anchor
    // it stays at the zero position. The rotation was taken from this effect before parenting.
    copy->transform()->SetLocalPosition(Vector3());
    copy->SetActive(true);
    // Only the copy's proxies are disabled; those on the real object are untouched.
    for (fxAnimationProxy* proxy : copy->GetComponentsInChildren<fxAnimationProxy>(true)) proxy->SetEnabled(false);
    korv::engine::Material* teleport = MaterialTeleportObject.get();
    if (!teleport) {
        Log::Error("fxTeleportActivation has no teleport material: " + name());
        // The copy then remains in place with the materials it was copied with.
        return;
    }
    for (korv::engine::Renderer* renderer : copy->GetComponentsInChildren<korv::engine::Renderer>(true)) {
        // The renderer's own texture must be read before the material is replaced, or the teleport
        // material's texture would be found instead.
        const korv::engine::Material* own = renderer->sharedMaterial();
        korv::engine::Texture* texture = own ? own->GetTexture("_MainTex") : nullptr;
        renderer->SetSharedMaterial(teleport);
        // Goes through material() and not the shared teleport material, because each renderer of
        // the copy needs its own texture on it.
        renderer->material()->SetTexture("_MainTex", texture);
        renderer->SetEnabled(true);
    }
}

void fxTeleportActivation::Play() {
    TimeTostart = 0;
    playAnim = true;
    gameObject()->SetActive(false);
    if (GameObject* arriving = ObjectForTeleport.get()) arriving->SetActive(false);
    // Switching off and on again makes components that start on enable begin anew, even if the
    // effect was already showing.
    gameObject()->SetActive(true);
    if (LightOnFloor)
        LightOnFloor->SetLocalRotation(Quaternion::Euler(0, static_cast<float>(korv::engine::Random::Range(0, 360)), 0));
    if (GameObject* copy = GeneratedObject.get())
        if (auto* animator = copy->GetComponent<korv::engine::Animator>()) animator->Play(AnimationName);
}

void fxTeleportActivation::Update() {
    StepTimer();
    // The base timer above keeps running after the reveal; only the countdown stops. With
    // TimeToShowObject 1 and frames of 0.25 seconds, the fourth Update shows the object.
    if (!playAnim) return;
    TimeTostart += korv::engine::Time::deltaTime();
    if (TimeTostart < TimeToShowObject) return;
    if (GameObject* arriving = ObjectForTeleport.get()) arriving->SetActive(true);
    playAnim = false;
}
