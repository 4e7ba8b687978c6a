#pragma once
// A show of objects the mission script switches: on, its direct children
// appear (a one-time show is not replayed while a saved battle is restored,
// and a restored show stands in its placed state: a SkipAnimation beside it
// stops the animators below it); off, they disappear. A show tied to a target
// unit (targetUnitQuestObjectId) moves to that unit, or waits for its
// destruction, when the battle controller's unit list names it; without the
// unit it appears at once.

#include <cstdint>

#include "battle/scene/QuestObject.h"

class Unit;

namespace QuestObjects::Visual {

class ActivateGameObjects : public QuestObject {
public:
    static constexpr const char* TYPE_NAME = "QuestObjects.Visual.ActivateGameObjects";

    // -1: no target.
    int32_t targetUnitQuestObjectId = -1;
    bool activateOnce = false;
    bool waitForTargetUnitDestroy = false;
    bool changePositionToTarget = true;

    static void RegisterType();
    void ActivateQuestObject(bool activate) override;

private:
    void SetChildrenActive(bool active);
    // The first unit of the battle controller's list with the target's quest object id, or none.
    Unit* TargetUnit() const;
};

// Disables every animator of its object and the objects below.
class SkipAnimation : public korv::engine::Behaviour {
public:
    static constexpr const char* TYPE_NAME = "QuestObjects.Visual.SkipAnimation";
    static void RegisterType();
    void Activate();
};

}  // namespace QuestObjects::Visual
