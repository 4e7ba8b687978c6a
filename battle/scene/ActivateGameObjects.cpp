/*
 * Shows or hides an object's children on a script event, at once or when a chosen unit is
 * destroyed. ActivateQuestObject looks the unit up through TargetUnit, may move the object to it,
 * and either switches the children or leaves that to a callback on the unit. During loading it
 * finally lets a SkipAnimation on the same object switch the animators off.
 */
#include "battle/scene/ActivateGameObjects.h"

#include "battle/GameLogic.h"
#include "battle/units/Unit.h"
#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/animation/Animator.h"

namespace QuestObjects::Visual {

void ActivateGameObjects::RegisterType() {
    korv::engine::ComponentTypes::Register<ActivateGameObjects>(TYPE_NAME)
        .Base<QuestObject>()
        .Field("targetUnitQuestObjectId", &ActivateGameObjects::targetUnitQuestObjectId)
        .Field("activateOnce", &ActivateGameObjects::activateOnce)
        .Field("waitForTargetUnitDestroy", &ActivateGameObjects::waitForTargetUnitDestroy)
        .Field("changePositionToTarget", &ActivateGameObjects::changePositionToTarget);
}

void ActivateGameObjects::SetChildrenActive(bool active) {
    // A copy: a child's hooks may change the list.
    const std::vector<korv::engine::Transform*> children = transform()->children();
    for (korv::engine::Transform* child : children) child->gameObject()->SetActive(active);
}

void ActivateGameObjects::ActivateQuestObject(bool activate) {
    // Only a one-time show's activation is skipped while loading; a deactivation still hides the
    // children.
    if (isLoading() && activate && activateOnce) return;
    if (!activate) {
        SetChildrenActive(false);
        return;
    }
    Unit* target = TargetUnit();
    if (!target) {
        SetChildrenActive(true);
    } else {
        // The move happens at activation, so a show that waits appears where the unit stood then,
        // not where it was destroyed.
        if (changePositionToTarget) transform()->SetPosition(target->transform()->position());
        if (waitForTargetUnitDestroy) {
            // The show waits for the unit's end; a later activation replaces the wait.
            korv::engine::Ref<ActivateGameObjects> self(this);
            const int32_t targetId = targetUnitQuestObjectId;
            // The callback may outlive this object, so it holds a Ref and tests it, and it
            // compares with the id copied at activation, not with the field's later value.
            target->SetOnDestroyCallback([self, targetId](int32_t destroyedId) {
                if (self && destroyedId == targetId) self->SetChildrenActive(true);
            });
        } else {
            SetChildrenActive(true);
        }
    }
    if (isLoading())
        if (SkipAnimation* skip = GetComponent<SkipAnimation>()) skip->Activate();
}

Unit* ActivateGameObjects::TargetUnit() const {
    if (targetUnitQuestObjectId == -1) return nullptr;
    const korv::client::GameLogic* battle = korv::client::GameLogic::Get();
    if (!battle) return nullptr;
    for (Unit* unit : battle->GetUnits())
        if (unit->questObjectId == targetUnitQuestObjectId) return unit;
    return nullptr;
}

void SkipAnimation::RegisterType() { korv::engine::ComponentTypes::Register<SkipAnimation>(TYPE_NAME); }

void SkipAnimation::Activate() {
    for (korv::engine::Animator* animator : gameObject()->GetComponentsInChildren<korv::engine::Animator>(true))
        animator->SetEnabled(false);
}

}  // namespace QuestObjects::Visual
