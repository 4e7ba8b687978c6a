/*
 * Plays a scene file's list of battle effects, each step on its own frame. Update picks the steps
 * due now and hands them to Run, which checks the target and what the action needs before it calls
 * the battle code; animation actions go on to RunAnimation. A failed check is logged with the
 * object's path and the step's index, and the steps after it still run. No state is kept between
 * steps beyond what they change in the scene.
 */
#include "ScriptedBattleShow.h"

#include "battle/units/Unit.h"
#include "battle/weapons/WeaponShots.h"
#include "core/Log.h"
#include "data/tables/CardsDB.h"
#include "engine/FieldCodecList.h"
#include "engine/FieldRecord.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/render/Camera.h"
#include "presentation/animation/UnitAnimation.h"
#include "presentation/effects/DamageTextSpawner.h"
#include "presentation/effects/EffectsManager.h"
#include "presentation/effects/fxPointToPointLightning.h"

namespace korv::engine {
// Lets the field codecs read a Step inside the steps vector. It must stand before Register, whose
// use of the vector's codec would otherwise instantiate the general template first.
template <>
struct FieldCodec<tool::ScriptedBattleShow::Step> : RecordCodec<tool::ScriptedBattleShow::Step> {
    using S = tool::ScriptedBattleShow::Step;
    static const RecordMembers<S>& Members() {
        // Built once, at the first call. The strings are the keys a scene file uses, so a new Step
        // field needs an entry here to be settable from one.
        static const RecordMembers<S> members = {Member("frame", &S::frame),   Member("action", &S::action),
                                                 Member("target", &S::target), Member("icon", &S::icon),
                                                 Member("value", &S::value),   Member("text", &S::text),
                                                 Member("effectId", &S::effectId), Member("cardId", &S::cardId),
                                                 Member("slot", &S::slot),         Member("at", &S::at)};
        return members;
    }
};
}  // namespace korv::engine

namespace korv::engine::tool {

void ScriptedBattleShow::Register() {
    ComponentTypes::Register<ScriptedBattleShow>("ScriptedBattleShow").Field("steps", &ScriptedBattleShow::steps);
}

void ScriptedBattleShow::Update() {
    const int frame = Time::frameCount();
    // Steps of the same frame run in list order, so an "equip" can stand before a "fire" that
    // relies on it. The index is kept for the error text.
    for (size_t i = 0; i < steps.size(); ++i)
        if (steps[i].frame == frame) Run(steps[i], i);
}

void ScriptedBattleShow::Run(const Step& step, size_t index) {
    const std::string where = "ScriptedBattleShow of '" + gameObject()->Path() + "', step " + std::to_string(index) + ": ";
    // Required by each action, so it is checked once here and the branches below use it unchecked.
    GameObject* target = step.target.get();
    if (!target) {
        Log::Error(where + "no target");
        return;
    }
    if (step.action == "text") {
        auto* spawner = target->GetComponent<DamageTextSpawner>();
        if (!spawner) {
            Log::Error(where + "the target has no DamageTextSpawner");
            return;
        }
        // Checked before the cast, which would accept any number as an icon type.
        if (step.icon < 0 || step.icon > 9) {
            Log::Error(where + "no icon " + std::to_string(step.icon));
            return;
        }
        const auto icon = static_cast<DamageTextSpawner::SpawnText::IconType>(step.icon);
        DamageTextSpawner::SpawnText::Value value = step.value;
        // Value holds either a number or a string: icon 3 with value 25 queues the number 25,
        // while icon None queues the text and ignores value.
        if (icon == DamageTextSpawner::SpawnText::IconType::None) value = step.text;
        spawner->Add(DamageTextSpawner::SpawnText(icon, value, -1));
    } else if (step.action == "effect") {
        if (EffectsManager* effects = EffectsManager::Instance()) effects->PlayEffectOnObject(step.effectId, target);
    } else if (step.action == "equip") {
        auto* unit = target->GetComponent<Unit>();
        if (!unit) {
            Log::Error(where + "the target has no Unit");
            return;
        }
        const auto* card = KorvaneServer::GameData::CardsDB::TryGet(step.cardId);
        // A card can exist without being a weapon; both cases stop here, so EquipWeapon gets a
        // card with weapon data.
        if (!card || !card->weapon) {
            Log::Error(where + "no weapon card " + std::to_string(step.cardId));
            return;
        }
        if (!unit->GetWeaponHolder()) {
            Log::Error(where + "the target has no WeaponHolder");
            return;
        }
        unit->EquipWeapon(card, step.slot);
    } else if (step.action == "fire") {
        auto* shooter = target->GetComponent<Unit>();
        GameObject* atObject = step.at.get();
        // An empty 'at' and an object without a Unit both end up null here and give the same
        // error. A missing shooter is reported first.
        const Unit* shotAt = atObject ? atObject->GetComponent<Unit>() : nullptr;
        if (!shooter || !shotAt) {
            Log::Error(where + (shooter ? "'at' names no unit" : "the target has no Unit"));
            return;
        }
        // A result of zero or less means that no shot left the weapon.
        if (WeaponShots::FireAt(shooter, shotAt) <= 0) Log::Error(where + "the target fired nothing (no weapon or projectile)");
    } else if (step.action == "place") {
        const GameObject* original = Resources::Load<GameObject>(step.text);
        if (!original) {
            Log::Error(where + "no template '" + step.text + "'");
            return;
        }
        GameObject* copy = target->world().Instantiate(original, target->transform());
        // 'at' is optional: without it the copy is placed and its beams' CameraToLock is left
        // untouched.
        if (GameObject* atObject = step.at.get()) {
            auto* camera = atObject->GetComponent<Camera>();
            if (!camera) {
                Log::Error(where + "'at' has no Camera for the copy's beams");
                return;
            }
            for (auto* beam : copy->GetComponentsInChildren<fxPointToPointLightning>(true)) beam->CameraToLock = camera;
        }
    } else if (IsAnimationAction(step.action)) {
        RunAnimation(step, target, where);
    } else {
        Log::Error(where + "unknown action '" + step.action + "'");
    }
}

// This list has to agree with the branches of RunAnimation. A name added here without a branch
// there would fall into its last else and play Reset.
bool ScriptedBattleShow::IsAnimationAction(const std::string& action) {
    for (const char* name : {"walk", "turn", "attack", "takeDamage", "death", "spawn", "revive", "hitEffect", "xray"})
        if (action == name) return true;
    return false;
}

void ScriptedBattleShow::RunAnimation(const Step& step, GameObject* target, const std::string& where) {
    auto* unit = target->GetComponent<Unit>();
    // Covers both failures with one null check; unit then tells which message fits.
    UnitAnimation* animation = unit ? unit->GetAnimation() : nullptr;
    if (!animation) {
        Log::Error(where + (unit ? "the target's unit has no UnitAnimation" : "the target has no Unit"));
        return;
    }
    if (step.action == "walk") {
        // Any value other than 0 starts the walk.
        animation->Walk(step.value != 0);
    } else if (step.action == "turn") {
        // The turn is relative to the present heading: at a yaw of 90, value -30 asks for 60.
        // Pitch and roll are passed on as they are.
        Vector3 euler = unit->GetTransformToRotate()->rotation().eulerAngles();
        euler.y += static_cast<float>(step.value);
        unit->Rotate(Quaternion::Euler(euler), true, false);
    } else if (step.action == "attack") {
        animation->Attack();
    } else if (step.action == "takeDamage") {
        animation->TakeDamage();
    } else if (step.action == "death") {
        animation->Death();
    } else if (step.action == "spawn") {
        animation->Spawn();
    } else if (step.action == "hitEffect") {
        animation->OnHitEffect();
    } else if (step.action == "xray") {
        // Set before TakeDamage, so that the animation starts with X-ray already on.
        animation->SetXRay(true);
        animation->TakeDamage();
    } else {
        // Reached by "revive" alone, the one name in IsAnimationAction without a branch above.
        animation->Reset();
    }
}

}  // namespace korv::engine::tool
