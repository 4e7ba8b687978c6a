#include "battle/GameEventsHandler.h"

#include <algorithm>
#include <typeinfo>

#include "battle/GameLogic.h"
#include "battle/scene/ScriptedQuestObjects.h"
#include "battle/units/Unit.h"
#include "core/Log.h"
#include "engine/World.h"
#include "presentation/effects/EffectsManager.h"
#include "rules/cards/Action.h"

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

namespace {

template <class Kind>
bool IsExactly(const QuestObjects::QuestObject& object) {
    return typeid(object) == typeid(Kind);
}

}  // namespace

// Every object of the id is switched, in name order; while a saved battle is
// restored, an activation stops at the first camera flight of the id.
void GameEventsHandler::SwitchQuestObjects(int32_t questObjectId, bool activate) {
    for (const QuestObjectHandle& handle : _questObjects) {
        QuestObjects::QuestObject* object = handle.get();
        if (!object || object->questObjectId != questObjectId) continue;
        if (activate && _ignoreSpecialActivations && IsExactly<QuestObjects::Visual::PlayCameraTrack>(*object)) return;
        object->SetIsLoading(_isLoading);
        object->ActivateQuestObject(activate);
    }
}

// An event without its unit or its action is refused. The effect itself is
// played by the scene's effects on the unit's view, which the scene does not
// have yet.
void GameEventsHandler::PlayActionEffectOnUnit(GameEvent& e) {
    auto* effect = dynamic_cast<KorvaneServer::GameEvents::PlayActionEffectOnUnitEvent*>(&e);
    korv::client::GameLogic* battle = korv::client::GameLogic::Get();
    Unit* unit = effect && effect->unit && battle ? battle->GetUnitById(effect->unit->id) : nullptr;
    if (!unit || !effect->action) {
        Log::Warning("GameLogic: Wrong params in PlayActionEffectOnUnit");
        return;
    }
    if (EffectsManager::IsExists()) {
        EffectsManager* effects = EffectsManager::Instance();
        const int32_t effectId = effect->action->GetEffectId();
        if (effectId < 1)
            effects->PlayDefaultActionEffectOnObject(effect->action->actionType, unit->gameObject());
        else
            effects->PlayEffectOnObject(effectId, unit->gameObject());
    }
    unit->UpdateHudEffects();
}

void GameEventsHandler::SetIsLoading(bool isLoading) {
    _ignoreSpecialActivations = isLoading;
    _isLoading = isLoading;
}

// Lava follows the script's parameters: it takes its restored height once more.
void GameEventsHandler::PrepareAfterLoading() {
    for (const QuestObjectHandle& handle : _questObjects) {
        QuestObjects::QuestObject* object = handle.get();
        if (!object || !IsExactly<QuestObjects::Visual::LavaQuestObject>(*object)) continue;
        object->SetIsLoading(true);
        object->ActivateQuestObject(true);
        object->SetIsLoading(false);
    }
}
