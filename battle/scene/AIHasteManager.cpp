/*
 * Swaps four timings on units' animations while an option is on and puts the units' own values
 * back when it goes off. OnUnitSpawn records a set per animated unit, OnUnitDead removes it, and
 * Update goes through the sets, but only in a frame after the option was marked changed. Each
 * set's _isLocked tells whether the swap is in force, so Haste acts once until ResetSet.
 */
#include "battle/scene/AIHasteManager.h"

#include "battle/units/Unit.h"
#include "engine/ComponentType.h"
#include "engine/FieldRecord.h"
#include "presentation/animation/UnitMecanimAnimation.h"
#include "ui/SettingsUI.h"

namespace korv::engine {
// Only the four timings are scene data; ownerAnimation and _isLocked are run-time state and are
// left out.
template <>
struct FieldCodec<AIHasteManager::AIHasteSet> : RecordCodec<AIHasteManager::AIHasteSet> {
    using S = AIHasteManager::AIHasteSet;
    static const RecordMembers<S>& Members() {
        static const RecordMembers<S> members = {Member("moveSpeed", &S::moveSpeed), Member("jumpTime", &S::jumpTime),
                                                 Member("rotateTime", &S::rotateTime),
                                                 Member("fullRotateTime", &S::fullRotateTime)};
        return members;
    }
};
}  // namespace korv::engine

void AIHasteManager::RegisterType() {
    korv::engine::ComponentTypes::Register<AIHasteManager>(SINGLETON_NAME).Field("hastedAI", &AIHasteManager::hastedAI);
}

void AIHasteManager::Start() {
    _isAIHaste = SettingsUI::IsHasteAI();
    // Marked so that the first Update also brings sets made before Start in line with the option.
    _isDirty = true;
}

namespace {

UnitMecanimAnimation* AnimationOf(const Unit* unit) {
    return unit ? unit->GetComponent<UnitMecanimAnimation>() : nullptr;
}

}  // namespace

// The set keeps the unit's own timings, taken before any haste.
void AIHasteManager::OnUnitSpawn(Unit* unit) {
    UnitMecanimAnimation* animation = AnimationOf(unit);
    if (!animation) return;
    AIHasteSet set;
    set.ownerAnimation = animation;
    set.moveSpeed = animation->moveSpeed;
    set.jumpTime = animation->jumpTime;
    set.rotateTime = animation->rotateTime;
    set.fullRotateTime = animation->fullRotateTime;
    // Must follow the copies above, since Haste overwrites the animation's fields, and come before
    // push_back, so that the stored copy carries the lock.
    if (_isAIHaste) Haste(set);
    unitsList.push_back(set);
}

void AIHasteManager::OnUnitDead(Unit* unit) {
    UnitMecanimAnimation* animation = AnimationOf(unit);
    for (auto it = unitsList.begin(); it != unitsList.end(); ++it)
        if (it->ownerAnimation.get() == animation) {
            unitsList.erase(it);
            return;
        }
}

void AIHasteManager::Update() {
    if (!_isDirty) return;
    _isDirty = false;
    _isAIHaste = SettingsUI::IsHasteAI();
    for (AIHasteSet& set : unitsList) {
        if (_isAIHaste)
            Haste(set);
        else
            ResetSet(set);
    }
}

void AIHasteManager::Haste(AIHasteSet& set) const {
    UnitMecanimAnimation* animation = set.ownerAnimation.get();
    // While locked nothing is written, so a later change to hastedAI reaches this unit only after
    // a reset.
    if (set._isLocked || !animation) return;
    animation->moveSpeed = hastedAI.moveSpeed;
    animation->jumpTime = hastedAI.jumpTime;
    animation->rotateTime = hastedAI.rotateTime;
    animation->fullRotateTime = hastedAI.fullRotateTime;
    set._isLocked = true;
}

void AIHasteManager::ResetSet(AIHasteSet& set) {
    UnitMecanimAnimation* animation = set.ownerAnimation.get();
    if (!animation) return;
    set._isLocked = false;
    animation->moveSpeed = set.moveSpeed;
    animation->jumpTime = set.jumpTime;
    animation->rotateTime = set.rotateTime;
    animation->fullRotateTime = set.fullRotateTime;
}
