#include "battle/scene/AIHasteManager.h"

#include "engine/ComponentType.h"
#include "engine/FieldRecord.h"
#include "ui/SettingsUI.h"

namespace korv::engine {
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
    _isDirty = true;
}

// The set is made from the unit's animator-driven animation; without one there is none.
void AIHasteManager::OnUnitSpawn(Unit* unit) { (void)unit; }

void AIHasteManager::OnUnitDead(Unit* unit) { (void)unit; }

// Hasting and putting back a set write its animation's timings; the sets come with that animation.
void AIHasteManager::Update() {
    if (!_isDirty) return;
    _isDirty = false;
    _isAIHaste = SettingsUI::IsHasteAI();
}
