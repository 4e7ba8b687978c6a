#include "battle/scene/ActivateGameObjects.h"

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
    if (isLoading() && activate && activateOnce) return;
    if (!activate) {
        SetChildrenActive(false);
        return;
    }
    SetChildrenActive(true);
    if (isLoading())
        if (SkipAnimation* skip = GetComponent<SkipAnimation>()) skip->Activate();
}

void SkipAnimation::RegisterType() { korv::engine::ComponentTypes::Register<SkipAnimation>(TYPE_NAME); }

void SkipAnimation::Activate() {
    for (korv::engine::Animator* animator : gameObject()->GetComponentsInChildren<korv::engine::Animator>(true))
        animator->SetEnabled(false);
}

}  // namespace QuestObjects::Visual
