// The battle controller's unit views: the scene binding (spawners, cells and
// placed views, by object name), registration, removal, look-ups, highlights
// and stats for all units at once, and the units' play-log lines.

#include <algorithm>

#include "battle/GameLogic.h"
#include "battle/scene/AIHasteManager.h"
#include "battle/scene/Spawner.h"
#include "battle/scene/UnitsManager.h"
#include "battle/units/CellMap.h"
#include "battle/units/Unit.h"
#include "battle/units/UnitHUD.h"
#include "battle/units/UtilitesUnits.h"
#include "core/Log.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "presentation/effects/EffectsManager.h"
#include "protocol/session/Logger.h"
#include "protocol/session/ServerRequest.h"
#include "rules/board/CellData.h"
#include "rules/board/LevelData.h"

namespace korv::client {

using KorvaneServer::Logger;
using KorvaneServer::ServerRequest;

namespace {

// Ordinal order of the object names.
template <class T>
void SortByObjectName(std::vector<T*>& objects) {
    // Names compare character by character, so "a10" comes before "a2". Objects of equal name keep
    // the order they were found in. The place in the sorted list matters: it gives a placed view
    // its unit id and a spawner its index.
    std::stable_sort(objects.begin(), objects.end(), [](const T* a, const T* b) { return a->name() < b->name(); });
}

}  // namespace

// The spawners are gathered and sorted first because BindRestoredUnits picks them by index.
void GameLogic::LinkGameObjects() {
    _spawners = korv::engine::FindObjectsOfType<Spawner>();
    SortByObjectName(_spawners);
    if (_map)
        for (int32_t i = 0; i < _map->cellNumX; ++i)
            for (int32_t j = 0; j < _map->cellNumZ; ++j)
                if (Cell* cell = _map->GetCell(i, j)) cell->SetData(_level->GetCell(i, j));
    std::vector<Unit*> placed = korv::engine::FindObjectsOfType<Unit>();
    SortByObjectName(placed);
    if (_savedData) {
        BindRestoredUnits(placed);
        return;
    }
    // The view at place k takes the rules unit with id k + 1, so the first name belongs to unit 1.
    // Renaming or adding a placed object shifts the ids of those sorted after it.
    for (size_t k = 0; k < placed.size(); ++k) {
        const int32_t id = static_cast<int32_t>(k) + 1;
        ServerUnit* unit = nullptr;
        for (ServerUnit* candidate : _level->units)
            if (candidate->id == id) unit = candidate;
        // A placed view without its rules unit stays unbound (binding needs a unit).
        if (unit) placed[k]->SetUnit(unit, false);
        // The view is registered even when no rules unit was found for it, so code that walks
        // _units has to allow for a null GetServerUnit.
        UnitCreated(placed[k]);
    }
}

// Works in two passes: placed views claim their units by id, then each unit left over gets a new
// view. With three placed views and saved ids 1, 3 and 7, the first and third views are bound, the
// second is destroyed, and unit 7 is spawned.
void GameLogic::BindRestoredUnits(std::vector<Unit*>& placed) {
    Log::Debug("Loading saved game...");
    // A copy, so that striking off claimed units leaves the level's own list whole.
    std::vector<ServerUnit*> work = _level->units;
    for (size_t k = 0; k < placed.size(); ++k) {
        const int32_t id = static_cast<int32_t>(k) + 1;
        auto found = std::find_if(work.begin(), work.end(), [id](const ServerUnit* u) { return u->id == id; });
        if (found == work.end()) {
            // The saved battle no longer has this unit. Its view goes at once and is never
            // registered, so _units holds no pointer to it.
            korv::engine::World::Current().DestroyImmediate(placed[k]->gameObject());
            continue;
        }
        ServerUnit* unit = *found;
        work.erase(found);
        placed[k]->SetUnit(unit, false);
        UnitCreated(placed[k]);
        // A prefab id that came with the save is kept and only a zero is filled in, while a view
        // made in the second pass always writes its own.
        if (unit->UnitPrefabId == 0) unit->UnitPrefabId = placed[k]->prefabId;
    }
    for (ServerUnit* unit : work) {
        const int32_t spawnerIndex = ::GameUtils::GetSpawnerId(unit->creepGroup);
        Unit* view = nullptr;
        // The sign is tested before the cast, since a negative index would turn into a huge
        // size_t. An index outside the list sends the unit to the pool, which is asked by data id
        // alone.
        if (spawnerIndex >= 0 && static_cast<size_t>(spawnerIndex) < _spawners.size()) {
            view = _spawners[static_cast<size_t>(spawnerIndex)]->Spawn(unit->spawnerUnitIndex, unit->dataId, -1, -1, -1);
        } else if (UnitsManager* pool = UnitsManager::IsExists() ? UnitsManager::Instance() : nullptr) {
            view = pool->GetUnit(static_cast<UnitsTypes::DataType>(unit->dataId));
        }
        if (!view) {
            // The first unit without a view ends the restore: views bound so far stay registered,
            // the remaining units get none, and _errorState records the failure.
            _errorState = true;
            Log::Error("Cant spawn unit with id=" + std::to_string(unit->id) + ", creepGroup=" +
                       std::to_string(unit->creepGroup) + ", spawnerIndex=" + std::to_string(spawnerIndex) +
                       ", spawnersCount=" + std::to_string(_spawners.size()) +
                       " or can't find unit data=" + std::to_string(unit->dataId));
            return;
        }
        // Binding comes before UnitCreated, which reads the id, team and kind from the bound unit.
        view->SetUnit(unit, false);
        UnitCreated(view);
        unit->UnitPrefabId = view->prefabId;
    }
}

void GameLogic::UnitCreated(Unit* unit) {
    if (!unit) return;
    Log::Debug("Unit created: " + std::to_string(unit->id()));
    // Nothing here looks for an earlier entry, so a view must be registered once only.
    _units.push_back(unit);
    const ServerUnit* rules = unit->GetServerUnit();
    // The view is switched off but stays in _units, so look-ups by id or cell still find it.
    if (rules && rules->IsMine() && rules->team != _team) unit->gameObject()->SetActive(false);
    if (rules && rules->IsMainHero() && ServerRequest::IsPvp() && rules->team != _team) {
        unit->EnableEnemyHead(true);
        if (EffectsManager::IsExists())
            unit->SetMainTargetEffect(EffectsManager::Instance()->CreateAndParentMainTargetEffect(unit->gameObject()));
    }
    // The team is read from the view itself, so this step works without a rules unit.
    if (!ServerRequest::IsPvp() && unit->team != _team && AIHasteManager::IsExists())
        AIHasteManager::Instance()->OnUnitSpawn(unit);
}

void GameLogic::RemoveUnit(Unit* unit) {
    if (!unit) return;
    ServerUnit* rules = unit->GetServerUnit();
    if (rules && rules->IsMainHero()) {
        // A main hero is only noted as died: its view stays in _units and its rules unit stays in
        // the level, which leaves both in place for a revive.
        _diedHero = unit;
        return;
    }
    // The view's own wish to keep its model is its animation's, which it does not have yet.
    const bool destroyModel = !(rules && rules->DontDestroyModelAfterDeath());
    if (AIHasteManager::IsExists()) AIHasteManager::Instance()->OnUnitDead(unit);
    unit->SetCell(nullptr);
    // The rules unit is not read after this call; destroyModel was worked out beforehand for that
    // reason.
    if (rules) _level->RemoveUnit(rules->id);
    std::erase(_units, unit);
    // The saved highlight list holds plain pointers too, and SetUnitsHighlightVisible would
    // otherwise call into a removed view.
    std::erase(_unitsHighlightVisibility, unit);
    // When the acting unit itself goes, no unit is current and the controller waits for the next
    // turn.
    if (unit == _currentUnit) {
        _currentUnit = nullptr;
        _waitingForTurn = true;
    }
    // Destruction comes last, once no list refers to the view. A view that keeps its model stays
    // in the scene but is no longer registered.
    if (destroyModel) korv::engine::World::Current().Destroy(unit->gameObject());
}

void GameLogic::LateUpdate() {
    if (!_map) return;
    for (Unit* unit : _units) unit->AlignToBoard(*_map);
}

Unit* GameLogic::GetUnitById(int32_t id) const {
    for (Unit* unit : _units)
        if (unit->id() == id) return unit;
    return nullptr;
}

Unit* GameLogic::FindUnit(const KorvaneServer::GameData::CellData* cell) const {
    // The cell knows only its rules unit, so the view is found through the shared id. No cell, an
    // empty cell or an occupant without a view all give null.
    const ServerUnit* occupant = cell ? cell->occupant() : nullptr;
    return occupant ? GetUnitById(occupant->id) : nullptr;
}

namespace {
// The mask of one named layer of the world's settings (0 for an unknown name).
int PickMask(const char* layer) { return korv::engine::World::Current().settings().GetMask({layer}); }
}  // namespace

Cell* GameLogic::GetCellUnderCursor() const {
    if (!_map) return nullptr;
    korv::engine::GameObject* picked = UtilitesUnits::GetGameObjectUnderCursor(MainCamera(), PickMask("Cell"));
    // The cell is found from the picked object's position on the map, whereas GetUnitUnderCursor
    // reads the component off the picked object.
    return picked ? _map->FindCell(picked->transform()->position()) : nullptr;
}

Unit* GameLogic::GetUnitUnderCursor() const {
    korv::engine::GameObject* picked = UtilitesUnits::GetGameObjectUnderCursor(MainCamera(), PickMask("Unit"));
    return picked ? picked->GetComponent<Unit>() : nullptr;
}

korv::engine::Camera* GameLogic::MainCamera() const {
    return _mainCamera ? _mainCamera->GetComponent<korv::engine::Camera>() : nullptr;
}

Unit* GameLogic::FindUnitByDataId(int32_t dataId) const {
    // Several units may share a data id; the one registered first is returned.
    for (Unit* unit : _units)
        if (const ServerUnit* rules = unit->GetServerUnit(); rules && rules->dataId == dataId) return unit;
    return nullptr;
}

bool GameLogic::IsCompanionAlreadyExists(int32_t mateId) const {
    const Unit* unit = FindUnitByDataId(mateId);
    return unit && unit->team == _team;
}

Spawner* GameLogic::FindSpawner(int32_t questObjectId) const {
    for (Spawner* spawner : _spawners)
        if (spawner->questObjectId == questObjectId) return spawner;
    return nullptr;
}

void GameLogic::UpdateAllEffects() {
    for (Unit* unit : _units) unit->UpdateHudEffects();
}

void GameLogic::SetUnitsStatsVisible(bool visible) {
    // Inactive views, such as those UnitCreated switched off, are passed over and keep their
    // setting.
    for (Unit* unit : _units)
        if (UnitHUD* hud = unit->GetHUD(); hud && unit->gameObject()->activeSelf()) hud->SetStatsVisible(visible);
}

// Hiding remembers which units were highlighted, and showing lights only those again, so units
// that were dark before stay dark.
void GameLogic::SetUnitsHighlightVisible(bool visible) {
    if (visible) {
        for (Unit* unit : _unitsHighlightVisibility) unit->SetHighlightVisible(true);
        _unitsHighlightVisibility.clear();
        return;
    }
    // A second hide before the next show must not run: the remembered units are dark by now, and
    // the list already holds what has to be restored.
    if (!_unitsHighlightVisibility.empty()) return;
    for (Unit* unit : _units) {
        // The state has to be read before the next line turns it off.
        if (unit->IsHighlightVisible()) _unitsHighlightVisibility.push_back(unit);
        unit->SetHighlightVisible(false);
    }
}

void GameLogic::LogUnits() const {
    for (size_t i = 0; i < _units.size(); ++i) {
        const Unit* unit = _units[i];
        const ServerUnit* rules = unit->GetServerUnit();
        std::string line = "i=" + std::to_string(i) + ",id=" + std::to_string(unit->id()) + "," +
                           (rules ? korv::EnumToString(rules->GetUnitType()) : std::string()) + ",enemy=" +
                           (unit->IsEnemy() ? "1" : "0");
        if (const auto* cell = rules ? rules->GetCell() : nullptr)
            line += ",IJ=(" + std::to_string(cell->i) + "," + std::to_string(cell->j) + ")";
        const auto hand = unit->GetHand();
        if (!hand.empty()) {
            // The count is the hand's full size, empty places included, while the loop lists real
            // cards only: three places with one empty print hand(3)= and two names.
            line += ",hand(" + std::to_string(hand.size()) + ")=";
            for (const auto* card : hand)
                if (card) line += card->name + "(" + std::to_string(card->id) + ")|";
        }
        Logger::Add(line);
        Logger::CR();
    }
}

}  // namespace korv::client
