#include "battle/GameEventsHandler.h"

#include <algorithm>

#include "core/Log.h"
#include "engine/World.h"

using KorvaneServer::GameEvents::GameEvent;
using KorvaneServer::GameEvents::GameEventType;

GameEventsHandler::GameEventsHandler() {
    korv::engine::World* world = korv::engine::World::CurrentOrNull();
    if (!world) return;
    std::vector<QuestObjects::QuestObject*> found = world->FindObjectsOfType<QuestObjects::QuestObject>();
    std::stable_sort(found.begin(), found.end(),
                     [](const QuestObjects::QuestObject* a, const QuestObjects::QuestObject* b) {
                         return a->name() < b->name();
                     });
    _questObjects.assign(found.begin(), found.end());
}

void GameEventsHandler::OnGameEvent(GameEvent& e) {
    switch (e.id) {
        case GameEventType::ActivateQuestObject:
        case GameEventType::DeactivateQuestObject:
            if (auto* questObjectEvent = dynamic_cast<KorvaneServer::GameEvents::GameQuestObjectEvent*>(&e))
                SwitchQuestObjects(questObjectEvent->questObjectId, e.id == GameEventType::ActivateQuestObject);
            break;
        case GameEventType::PlayActionEffectOnUnit:
            PlayActionEffectOnUnit(e);
            break;
        default:
            break;
    }
}

// Every object of the id is switched, in name order. The restore's exception
// for camera-track objects comes with that kind: there is none so far.
void GameEventsHandler::SwitchQuestObjects(int32_t questObjectId, bool activate) {
    for (const QuestObjectHandle& handle : _questObjects) {
        QuestObjects::QuestObject* object = handle.get();
        if (!object || object->questObjectId != questObjectId) continue;
        object->SetIsLoading(_isLoading);
        object->ActivateQuestObject(activate);
    }
}

// An event without its unit or its action is refused. The effect itself is
// played by the scene's effects on the unit's view, which the scene does not
// have yet.
void GameEventsHandler::PlayActionEffectOnUnit(GameEvent& e) {
    auto* effect = dynamic_cast<KorvaneServer::GameEvents::PlayActionEffectOnUnitEvent*>(&e);
    if (!effect || !effect->unit || !effect->action) Log::Warning("GameLogic: Wrong params in PlayActionEffectOnUnit");
}

void GameEventsHandler::SetIsLoading(bool isLoading) {
    _ignoreSpecialActivations = isLoading;
    _isLoading = isLoading;
}

// Of the quest-object kinds, only lava follows the script's parameters, and
// no scene has such an object yet.
void GameEventsHandler::PrepareAfterLoading() {}
