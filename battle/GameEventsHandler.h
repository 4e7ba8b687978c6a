#pragma once
// The scene's game-event handler: applies the rules' game events that concern
// the scene's quest objects (activate, deactivate) and the action effects on
// units. The logic queue creates it, owns it and hands it every game event
// after the event's delay. Its quest objects are those of the scene when it is
// created, in the order of their object names (ordinal); objects made later
// are not in the list.

#include <vector>

#include "battle/scene/QuestObject.h"
#include "engine/Object.h"
#include "rules/engine/GameEvents.h"

class GameEventsHandler : public KorvaneServer::GameEvents::IGameEventsListener {
public:
    using QuestObjectHandle = korv::engine::Ref<QuestObjects::QuestObject>;

    // Finds the active quest objects of the current world's scenes (none without a world).
    GameEventsHandler();

    // ActivateQuestObject (3), DeactivateQuestObject (4) and
    // PlayActionEffectOnUnit (9); every other event is ignored.
    void OnGameEvent(KorvaneServer::GameEvents::GameEvent& e) override;
    // Loading mode, while a saved battle is restored: activated objects are told
    // so, and an activation stops at the first camera flight of its id.
    void SetIsLoading(bool isLoading);
    // After a restore: every lava object (the one kind that follows the mission
    // script's parameters) is activated once more in loading mode.
    void PrepareAfterLoading();
    const std::vector<QuestObjectHandle>& GetQuestObjects() const { return _questObjects; }

private:
    void SwitchQuestObjects(int32_t questObjectId, bool activate);
    void PlayActionEffectOnUnit(KorvaneServer::GameEvents::GameEvent& e);

    std::vector<QuestObjectHandle> _questObjects;
    bool _ignoreSpecialActivations = false;
    bool _isLoading = false;
};
