/*
 * Answers a clip's SwitchFX call by restarting an effect object and then playing a clip on the
 * model. The first manager accepts one name and plays the model's default clip; the second chooses
 * among three effects and plays the clip of the given name.
 */
#include "presentation/effects/fxAttackRangedManagers.h"

#include "core/Log.h"
#include "engine/ComponentType.h"
#include "engine/animation/Animation.h"

using korv::engine::GameObject;

namespace {

// Switching off first matters: an object that is already active would not be enabled anew, and its
// effect would not start over.
void Restart(GameObject* effect) {
    if (!effect) return;
    effect->SetActive(false);
    effect->SetActive(true);
}

// Null for an unset model or one without a player, so callers must test it.
korv::engine::Animation* ClipsOf(const korv::engine::Ref<GameObject>& model) {
    GameObject* o = model.get();
    return o ? o->GetComponent<korv::engine::Animation>() : nullptr;
}

}  // namespace

void fxManagerControlAttackRanged::RegisterType() {
    korv::engine::ComponentTypes::Register<fxManagerControlAttackRanged>(TYPE_NAME)
        .Field("fxRange", &fxManagerControlAttackRanged::fxRange)
        .Field("VexiteModel", &fxManagerControlAttackRanged::VexiteModel)
        .Message("SwitchFX", &fxManagerControlAttackRanged::SwitchFX)
        .Message("setCameraActive", &fxManagerControlAttackRanged::setCameraActive);
}

// Any name but GUN_CLIP is ignored entirely, clip included.
void fxManagerControlAttackRanged::SwitchFX(const std::string& s) {
    if (s != GUN_CLIP) return;
    Restart(fxRange.get());
    if (korv::engine::Animation* clips = ClipsOf(VexiteModel)) clips->Play();
}

void fxRangedManager::RegisterType() {
    korv::engine::ComponentTypes::Register<fxRangedManager>(TYPE_NAME)
        .Field("fxRanged1", &fxRangedManager::fxRanged1)
        .Field("fxRanged2", &fxRangedManager::fxRanged2)
        .Field("fxRanged3", &fxRangedManager::fxRanged3)
        .Field("VexiteModel", &fxRangedManager::VexiteModel)
        .Message("SwitchFX", &fxRangedManager::SwitchFX)
        .Message("setCameraActive", &fxRangedManager::setCameraActive);
}

void fxRangedManager::SwitchFX(const std::string& s) {
    if (s == "AttackRanged01") {
        Restart(fxRanged1.get());
    } else if (s == "AttackRanged02") {
        Restart(fxRanged2.get());
        Log::Debug("AttackRanged02");
    } else if (s == "AttackRanged03") {
        Restart(fxRanged3.get());
        Log::Debug("AttackRanged03");
    }
    // Reached for every name, so one that matches no effect is still passed to the player.
    if (korv::engine::Animation* clips = ClipsOf(VexiteModel)) clips->Play(s);
}
