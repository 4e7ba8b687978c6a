/*
 * Builds the board's wiring to its mission script and engine, answers lookups about units, teams
 * and kills, and hands battle events to the registered listeners. An event passes through the
 * listeners first; a unit being prepared for its turn then updates the acted flags, which may
 * advance the turn counter and send a further event down the same path. The turn-index sequence is
 * separate from that counter: it orders units, while the counter numbers rounds.
 */
#include "rules/board/LevelData.h"

#include <algorithm>

#include "account/AccountData.h"
#include "account/AccountUtils.h"
#include "core/Exceptions.h"
#include "core/Numbers.h"
#include "data/tables/Constants.h"
#include "data/tables/MissionsDB.h"
#include "protocol/messages/BattleSession.h"
#include "rules/engine/ServerGameLogic.h"
#include "rules/mission/QuestEventManager.h"

namespace KorvaneServer::GameData {

using GameEvents::GameEvent;
using GameEvents::GameEventType;
using GameEvents::GameTurnEvent;
using GameEvents::GameUnitEvent;

namespace {

constexpr int32_t VIRELAK_MISSION_ID = 52;

}  // namespace

// Members are built in the order the class declares them, so the mission script gets this board
// before its engine pointer, listener list and creep level are set. The script is registered ahead
// of the engine and therefore handles each event first.
LevelData::LevelData(const AccountData* account, const MissionData* missionData, ServerGameLogic* serverLogic,
                     int32_t selectedWave)
    : isServerSide(serverLogic != nullptr),
      SelectedWave(selectedWave),
      _account(account),
      _missionData(missionData),
      _questEventManager(std::make_unique<QuestEvents::QuestEventManager>(account, this)),
      _serverLogic(serverLogic),
      _creepsLevel(CreepsLevelFor(account, missionData)) {
    AddGameEventsListener(_questEventManager.get());
    if (serverLogic) AddGameEventsListener(serverLogic);
}

bool LevelData::IsArena() const { return _questEventManager->IsArena(); }

bool LevelData::IsSkullsArena() const { return _questEventManager->IsSkullsArena(); }

// Defined here because the header only forward-declares the mission script's class, and its
// unique_ptr needs the complete type to delete it.
LevelData::~LevelData() = default;

int32_t LevelData::CreepsLevelFor(const AccountData* account, const MissionData* mission) const {
    int32_t level = account ? account->ArmorMaxLevel() : 0;
    if (!mission) return level;
    // Here the armor level and the mission's maximum play no part: 7 skulls with a minimum of 3
    // give level 10.
    if (mission->id == Constants::SKULLS_ARENA_ID) {
        const int32_t skulls =
            account ? AccountUtils::GetAccountRating(*account, AccountData::PlayerRating::SkullsDifficulty)
                    : 0;
        return skulls + mission->minCreepsLevel;
    }
    // A bound of 0 means no bound. The maximum is applied last, so it wins if the two conflict:
    // armor level 12 with bounds 5 and 10 gives 10.
    if (mission->minCreepsLevel != 0) level = std::max(level, mission->minCreepsLevel);
    if (mission->maxCreepsLevel != 0) level = std::min(level, mission->maxCreepsLevel);
    return level;
}

ServerUnit* LevelData::GetUnitById(int32_t unitId) const {
    for (ServerUnit* unit : units)
        if (unit->id == unitId) return unit;
    return nullptr;
}

ServerUnit* LevelData::FindUnitByQuestObjectId(int32_t questObjectId) const {
    for (ServerUnit* unit : units)
        if (unit->questObjectId == questObjectId) return unit;
    return nullptr;
}

// The first team flagged human in the dictionary's order, or -1 when there is none.
int32_t LevelData::GetHumanTeam() const {
    for (const auto& [team, human] : _teamsHumanity)
        if (human) return team;
    return -1;
}

bool LevelData::IsUnitAggred(const ServerUnit* unit) const {
    // A group holds several units: the fewer groups are looked through first.
    return (unit->creepGroup != 0 && _aggredGroups.Contains(unit->creepGroup)) || _aggredUnits.Contains(unit->id);
}

bool LevelData::IsPvp() const { return BattleSession::IsPvp(); }

// Asking about a team without kills also stores a zero entry for it, which is why this is not
// const.
int32_t LevelData::GetEnemyKilledForTeam(int32_t team) {
    if (!_teamsKillsAmount.ContainsKey(team)) _teamsKillsAmount.Add(team, 0);
    return _teamsKillsAmount.At(team);
}

void LevelData::IncreaseEnemyKilledForTeam(int32_t team, int32_t amount) {
    const int32_t total = korv::AddWrapped(GetEnemyKilledForTeam(team), amount);
    // Stored before the callbacks run, so one that asks for the team's kills gets the new total.
    _teamsKillsAmount.Set(team, total);
    OnEnemyKilled.Invoke(team, total);
}

void LevelData::SubscribeEnemyKillingAmountChange(std::function<void(int32_t, int32_t)> callback) {
    OnEnemyKilled.Add(std::move(callback));
}

bool LevelData::ExcludeUnitsKillCounting(const ServerUnit* unit, const MissionData* mission) const {
    (void)mission;  // the board's own mission decides
    return unit->aiAgressiveBehavior == AI::Brain::AgressiveBehaviorType::Virelak && _missionData &&
           _missionData->id == VIRELAK_MISSION_ID;
}

// Only ever raises the sequence, so the next index handed out lies above the one given here.
void LevelData::UpdateCurrentTurnIndex(int64_t turnIndexForCheck) {
    _currentTurnIndex = std::max(_currentTurnIndex, turnIndexForCheck);
}

int64_t LevelData::GetTurnIndexForBecomingCurrentUnit() const {
    if (units.empty())
        throw korv::InvalidOperationException("No unit on the board to take the first turn index from");
    int64_t smallest = units.front()->TurnIndex();
    for (const ServerUnit* unit : units) smallest = std::min(smallest, unit->TurnIndex());
    // Indexes 5, 3 and 9 give 2, ahead of every unit; the sequence itself is left as it was.
    return smallest - 1;
}

void LevelData::AddGameEventsListener(GameEvents::IGameEventsListener* listener) {
    // Null and repeated registrations are ignored, so a listener is called once per event.
    if (!listener || std::find(_listeners.begin(), _listeners.end(), listener) != _listeners.end()) return;
    _listeners.push_back(listener);
}

void LevelData::RemoveGameEventsListener(GameEvents::IGameEventsListener* listener) {
    _listeners.erase(std::remove(_listeners.begin(), _listeners.end(), listener), _listeners.end());
}

void LevelData::SendGameEvent(GameEvent& e) {
    // By index: a listener added while the event is handed out is called from the next event on.
    const size_t count = _listeners.size();
    // The size is checked again at each step because a listener may remove entries during its
    // call.
    for (size_t i = 0; i < count && i < _listeners.size(); ++i) _listeners[i]->OnGameEvent(e);
    if (e.id == GameEventType::UnitPreparedForTurn) CountRound(e);  // the only kind that counts
}

// A round ends when a tracked unit is prepared after all have acted, not when the last one acts.
// With units 1 and 2, preparing 1 then 2 sets both flags; preparing 1 again clears them, marks 1
// and moves the turn from 1 to 2. Units without a flag are ignored.
void LevelData::CountRound(const GameEvent& e) {
    if (e.id != GameEventType::UnitPreparedForTurn) return;
    const ServerUnit* unit = static_cast<const GameUnitEvent&>(e).unit;
    // The unit's own flag, found once: the walks below change values only, and it stays in place.
    bool* unitActed = unit ? _unitTurnFlags.Find(unit->id) : nullptr;
    if (!unitActed) return;
    // Judged before this unit's flag is set; otherwise the last unit's own preparation would
    // already end the round.
    bool roundEnds = true;
    for (const auto& [unitId, acted] : _unitTurnFlags)
        if (!acted) {
            roundEnds = false;
            break;
        }
    if (roundEnds)
        for (auto& entry : _unitTurnFlags) entry.second = false;
    *unitActed = true;
    if (!roundEnds) return;
    ++_currentTurn;
    // Sent once flags and counter are updated, so listeners see the new round. The nested send
    // does not count again, as its kind is not the one counted.
    GameTurnEvent newTurn(GameEventType::NewTurn, _currentTurn);
    SendGameEvent(newTurn);
}

}  // namespace KorvaneServer::GameData
