#pragma once
// The live battle board: the grid with its links, the spawners and trigger
// zones of the level, every unit, the team table, the aggro sets, the kills per
// team, the round counter, the turn-index sequence and the listeners that
// in-battle events are handed to. The board owns its cells and units; a
// removed unit lives as long as the board.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Dictionary.h"
#include "core/Event.h"
#include "core/Stream.h"
#include "protocol/messages/events/SpawnEvent.h"
#include "rules/board/AreaShapes.h"
#include "rules/board/CellMapData.h"
#include "rules/board/FireLines.h"
#include "rules/board/KeptPaths.h"
#include "rules/board/SpawnerData.h"
#include "rules/board/TriggerZoneData.h"
#include "rules/engine/GameEvents.h"
#include "rules/units/ServerUnit.h"

namespace korv {
class BinaryReader;
class BinaryWriter;
}
namespace KorvaneServer {
class AbstractUser;
class ServerGameLogic;
}
namespace KorvaneServer::QuestEvents {
class QuestEventManager;
}


namespace KorvaneServer::GameData {

class AccountData;
class MissionData;

class LevelData {
public:
    static constexpr uint8_t VERSION = 10;
    static constexpr int32_t UNIT_UNITQ_ID_START = 1;
    static constexpr int32_t FIRST_TURN = 1;
    static constexpr const char* CURRENT_WAVE_GLOBAL_PARAM_NAME = "current_wave";
    // A grid is at most this many cells along each axis (positions are bytes).
    static constexpr int32_t MAX_GRID_SIZE = 256;

    enum class SpecialParameters : int32_t {
        Random = 0,
        Difficulty = 1,
        EnemiesCount = 2,
        SkullsMultiplier = 3,
        SelectedWave = 4,
    };
    enum class Difficulty : int32_t { Normal = 0, Easy = 1, Hard = 2 };

    // Every unit on the board in creation order.
    std::vector<ServerUnit*> units;
    // Units that react to a step or a last step on their cell.
    std::vector<ServerUnit*> landMines;
    std::vector<ServerUnit*> oozes;
    std::vector<SpawnerData> spawners;
    std::vector<TriggerZoneData> triggerZones;
    CellMapData map;
    // True when an engine is attached.
    bool isServerSide = false;
    // (team, that team's total kills).
    korv::Event<int32_t, int32_t> OnEnemyKilled;
    // The survival wave chosen before the battle (-1 on the client).
    int32_t SelectedWave = -1;

    // account and missionData may be null; the creep level comes from them.
    LevelData(const AccountData* account, const MissionData* missionData, ServerGameLogic* serverLogic,
              int32_t selectedWave);
    ~LevelData();
    LevelData(const LevelData&) = delete;
    LevelData& operator=(const LevelData&) = delete;

    // Reads a level file. With isSavedGame the placed units are read and
    // dropped (they come from the saved battle). Each thing the reader keeps
    // although the level is odd (a cell outside the size or on a used position,
    // an unknown AI behaviour, a placed unit on a hole) is described in oddities
    // when given.
    void Init(korv::Stream& stream, bool isSavedGame, std::vector<std::string>* oddities = nullptr);

    // The board's record in a saved battle, the mission script's record at its end.
    void Save(korv::BinaryWriter& writer);
    // Reads the record of a saved battle of that version into a board that read its level
    // file as a saved game. The loaded units are put on the board before the mission
    // script's record is read, so the script does not see them arrive. A corrupt record
    // throws naming what is wrong.
    void Load(korv::Stream& stream, uint8_t version);

    const MissionData* missionData() const { return _missionData; }
    const AccountData* Account() const { return _account; }
    int32_t currentTurn() const { return _currentTurn; }
    int32_t mainPlayerSpawnerQuestId() const { return _mainPlayerSpawnerQuestId; }
    void SetMainPlayerSpawnerQuestId(int32_t id) { _mainPlayerSpawnerQuestId = id; }
    int32_t creepsLevel() const { return _creepsLevel; }
    // The cells of the level file in file order, also those the grid does not hold.
    const std::vector<CellData>& FileCells() const { return _cells; }
    // The paths the board's searches found lately (PathFinder::FindPath keeps and reads them).
    PathFind::KeptPaths& PathsKept() const { return _keptPaths; }
    // One area per shape for the card uses on this board: a use sets up the area of its card's
    // shape, looks through it and is done with it before the next use asks for one.
    Areas::AreaShapes& UseAreas() const { return _useAreas; }

    // ---- queries ----
    CellData* GetCell(int32_t i, int32_t j) const { return map.GetCellData(i, j); }
    // Like the map's: true also when there is no grid.
    bool IsShootable(int32_t i, int32_t j) const { return map.IsShootable(i, j); }
    // Whether the line of fire between the positions passes (BulletTracer over the map's
    // shootable flags), each line traced once while the flags stand.
    bool LineOfFirePasses(int32_t fromI, int32_t fromJ, int32_t toI, int32_t toJ) const {
        return _fireLines.Passes(map, fromI, fromJ, toI, toJ);
    }
    // The same lines from one position, for several looks in a row (valid as FireLines::From is).
    FireLines::From LinesOfFireFrom(int32_t fromI, int32_t fromJ) const {
        return _fireLines.LinesFrom(map, fromI, fromJ);
    }
    ServerUnit* FindUnit(const CellData* cell) const { return cell ? cell->occupant() : nullptr; }
    ServerUnit* GetUnitById(int32_t unitId) const;
    ServerUnit* FindUnitByQuestObjectId(int32_t questObjectId) const;
    bool IsHuman(int32_t team) const { return _teamsHumanity.GetValueOrDefault(team, false); }
    bool IsPlayerUnit(const ServerUnit* unit) const { return unit && IsHuman(unit->team); }
    int32_t GetHumanTeam() const;
    void SetTeamsHumanity(korv::Dictionary<int32_t, bool> teamsHumanity) { _teamsHumanity = std::move(teamsHumanity); }
    const korv::Dictionary<int32_t, bool>& GetTeamsHumanity() const { return _teamsHumanity; }
    // Unit id to whether it acted this round, for the movable units of the round-counting team.
    const korv::Dictionary<int32_t, bool>& GetUnitTurnFlags() const { return _unitTurnFlags; }
    bool IsUnitAggred(const ServerUnit* unit) const;
    void AddAggredGroup(int32_t groupId) { _aggredGroups.Add(groupId); }
    // The board's mission script (created with the board, its first listener).
    QuestEvents::QuestEventManager* GetQuestEventManager() const { return _questEventManager.get(); }
    // The mission script decides these.
    bool IsArena() const;
    bool IsSkullsArena() const;
    bool IsInfiniteReviveLevel() const { return IsArena() || IsSkullsArena(); }
    bool IsPvp() const;
    ServerGameLogic* GetServerLogic() const { return _serverLogic; }
    int32_t GetEnemyKilledForTeam(int32_t team);
    void IncreaseEnemyKilledForTeam(int32_t team, int32_t amount);
    void SubscribeEnemyKillingAmountChange(std::function<void(int32_t, int32_t)> callback);
    bool ExcludeUnitsKillCounting(const ServerUnit* unit, const MissionData* missionData) const;

    // ---- turn indexes ----
    int64_t CurrentTurnIndex() const { return _currentTurnIndex; }
    int64_t GetNextTurnIndex() { return ++_currentTurnIndex; }
    void UpdateCurrentTurnIndex(int64_t turnIndexForCheck);
    // One below the smallest turn index of the units; a board without units throws.
    int64_t GetTurnIndexForBecomingCurrentUnit() const;

    // ---- events ----
    void AddGameEventsListener(GameEvents::IGameEventsListener* listener);
    void RemoveGameEventsListener(GameEvents::IGameEventsListener* listener);
    // Hands the event to every listener in registration order, then counts rounds.
    void SendGameEvent(GameEvents::GameEvent& e);

    // ---- units ----
    // A unit of the definition with the next id and its deck from the
    // definition's level entries; not yet on the board. An unknown definition throws.
    ServerUnit* CreateUnit(int32_t questObjectId, int32_t unitDataId, int32_t team, int32_t unitLevel);
    // Takes a unit built outside the board (a spawn rebuilt on the client, a saved unit).
    ServerUnit* AdoptUnit(std::unique_ptr<ServerUnit> unit);
    // Puts a constructed, placed unit on the board.
    void UnitCreated(ServerUnit* unit);
    void RemoveUnit(int32_t unitId);

    // ---- battle start and cell visits ----
    void StartMission();
    void VisitTriggers(ServerUnit* movedUnit, CellData* cell, bool isLastStep);
    // The step, last-step and touch reactions of a unit entering the cell; gives whether a step reaction fired.
    bool VisitCell(ServerUnit* movedUnit, CellData* cell, bool isLastStep, bool isSpawn);
    // The mines (reactOnLastStep false) or power-ups (true) on the cells the unit would occupy at the cell
    // interact with it; gives whether any did.
    bool InteractWithReactOnStepUnits(ServerUnit* movedUnit, CellData* cell, bool reactOnLastStep);
    // Whether InteractWithReactOnStepUnits would find a unit to interact with; changes nothing.
    bool AnyReactsOnStep(const ServerUnit* movedUnit, const CellData* cell, bool reactOnLastStep) const;
    // Every movable unit gets the step reactions of its own cell.
    void CheckMines();
    // Each grenade of that unit, or whose owner left the board, goes off on the unit.
    void CheckGrenades(ServerUnit* unit);
    // A unit of the definition spawned by the user's card on the cell: created with the
    // next id, placed, put on the board, bound to the user, then turned. An unknown
    // definition throws.
    ServerUnit* SpawnUnit(ServerUnit* user, int32_t unitDataId, int32_t team, CellData* cell,
                          ServerUnit::Direction direction, int32_t unitLevel);
    // The user's reactions to a unit it spawned; a null user has none. Units hold no
    // reactions to spawns yet, so nothing reacts.
    void CheckAndApplySpawnUnit(ServerUnit* user, ServerUnit* unit);
    // A unit spawned by another unit's card: its owner, grenades, always-aggroed units.
    void UnitSpawnedSomeone(ServerUnit* user, ServerUnit* unit);
    const std::vector<ServerUnit*>& Grenades() const { return _grenades; }

    // ---- spawning ----
    // What a spawn created, in creation order, for the engine to send on.
    using SpawnEvents = std::vector<std::unique_ptr<Events::SpawnEvent>>;
    // The spawners that spawn on start, then one player spawner per team (the squad for a human team).
    SpawnEvents SpawnUnits(const korv::Dictionary<int32_t, std::shared_ptr<AbstractUser>>& users,
                           const MissionData* missionData);
    // How many enemies of allyTeam the battle can spawn: the spawners the mission script's
    // spawn effects name and those that spawn on start.
    int32_t GetEnemySpawnsAmount(int32_t allyTeam) const;
    // The first spawner with that quest-object id spawns once; none throws.
    SpawnEvents SpawnUnits(int32_t spawnerQuestObjectId);
    // One spawn of the spawner; null gives nothing, a player spawner throws.
    SpawnEvents SpawnUnits(SpawnerData* spawner);
    // Where a player spawner puts an account's squad: the hero from spawn cell 0
    // (at level 1 and the spawner's first unit when the spawner does not list
    // the hero), the mission's forced mate from cell 1, then each selected mate
    // on the next cell while cells last. A selected mate the spawner does not
    // list takes no cell and is named in unlisted; a forced mate it does not
    // list, or without a second cell, throws. The spawner has a unit and a cell
    // (the level file's reader refuses a player spawner without).
    struct SquadPlacement {
        struct Member {
            int32_t cellIndex = 0;
            int32_t unitIndex = 0;
            int32_t level = 0;
        };
        std::vector<Member> members;
        std::vector<AccountDataEnums::PlayerUnits> unlisted;
    };
    static SquadPlacement PlaceSquad(const AccountData& account, const SpawnerData& spawner,
                                     const MissionData* missionData, int32_t forcedMateLevel);
    // The squad of PlaceSquad on the spawner's cells, the forced mate at the creep
    // level; each unlisted mate is logged as a warning. Without an account nothing.
    SpawnEvents SpawnPlayer(const AccountData* account, SpawnerData& spawner, const MissionData* missionData);
    // One unit of the spawner at that spawn cell, or at (cellI, cellJ) when cellI is not -1.
    std::unique_ptr<Events::SpawnEvent> SpawnUnit(SpawnerData& s, int32_t cellIndex, int32_t unitIndex,
                                                  int32_t unitLevel, const AccountData* account, int32_t cellI,
                                                  int32_t cellJ);
    // A free neighbour of cell (or, below maxDepth, of its neighbours) that is not startCell
    // and not at the place of an occupied cell; null when none. With a unit size above 1 the
    // neighbour is free when the whole block of that size at it is.
    CellData* FindEmptyCell(CellData* startCell, CellData* cell, int32_t depth, int32_t maxDepth,
                            const std::vector<CellData*>& occupiedCells, int32_t unitSize = 1) const;
    // Every cell of the block of that size with its corner at the cell exists and is free.
    bool IsBlockFree(const CellData* cell, int32_t unitSize) const;
    // The client's copy of a spawner's spawn.
    // upgrades and traits (which may be null) are the player's, applied as at the spawn.
    ServerUnit* OnSpawnUnit(int32_t unitId, int32_t spawnerId, int32_t cellIndex, int32_t unitIndex, int32_t deckId,
                            int32_t unitLevel, ServerUnit::IUnitEventsListener* listener,
                            AccountDataEnums::ArmorType heroArmor, const std::vector<int32_t>& upgrades,
                            const std::vector<int32_t>* traits, int64_t turnIndex, int32_t unitPrefabId, int32_t cellI,
                            int32_t cellJ);
    // The client's copy of a unit spawned by the user's card.
    ServerUnit* OnSpawnUnit(ServerUnit* user, int32_t unitId, int32_t unitDataId, int32_t cellI, int32_t cellJ,
                            int32_t deckId, int32_t unitLevel, int32_t team, ServerUnit::Direction direction,
                            int64_t turnIndex, int32_t unitPrefabId, ServerUnit::IUnitEventsListener* listener);

private:
    void ReadCells(korv::BinaryReader& reader, std::vector<std::string>* oddities);
    void ReadLinks(korv::BinaryReader& reader);
    // Refuses link record n when an end names a position without a cell.
    void CheckLink(int32_t n, const uint8_t* record) const;
    // Links the cells of count link records, in link order (each record is checked first).
    void LinkCells(const uint8_t* records, int32_t count);
    void ReadSpawners(korv::BinaryReader& reader, std::vector<std::string>* oddities);
    void ReadPlacedUnits(korv::BinaryReader& reader, bool isSavedGame, std::vector<std::string>* oddities);
    void ReadTriggerZones(korv::BinaryReader& reader);
    void CountRound(const GameEvents::GameEvent& e);
    // Puts a rebuilt spawn on the board and on the client's initiative bar when it will act.
    ServerUnit* AddRebuiltSpawn(std::unique_ptr<ServerUnit> unit);
    void CountKill(const ServerUnit& unit);
    void Aggro(const ServerUnit& unit);
    int32_t CreepsLevelFor(const AccountData* account, const MissionData* missionData) const;

    const AccountData* _account;
    const MissionData* _missionData;
    std::unique_ptr<QuestEvents::QuestEventManager> _questEventManager;
    ServerGameLogic* _serverLogic;
    // The level file's links of every cell, one block: each cell's list of links is kept in it
    // (made before the cells, so it outlasts them).
    std::unique_ptr<CellData*[]> _linkRoom;
    // Reserved to the file's count before the first is made: the grid and the units hold their addresses.
    std::vector<CellData> _cells;
    std::vector<std::unique_ptr<ServerUnit>> _ownedUnits;
    // Units that react on their spawner's turn, in spawn order.
    std::vector<ServerUnit*> _grenades;
    int32_t _currentTurn = FIRST_TURN;
    int32_t _mainPlayerSpawnerQuestId = 0;
    int32_t _createUnitIndex = UNIT_UNITQ_ID_START;
    std::vector<GameEvents::IGameEventsListener*> _listeners;
    int32_t _creepsLevel = 0;
    korv::Dictionary<int32_t, bool> _teamsHumanity;
    korv::Dictionary<int32_t, bool> _unitTurnFlags;
    int32_t _teamForTurnCounter = INT32_MAX;
    korv::HashSet<int32_t> _aggredUnits;
    korv::HashSet<int32_t> _aggredGroups;
    korv::Dictionary<int32_t, int32_t> _teamsKillsAmount;
    int64_t _currentTurnIndex = 0;
    mutable PathFind::KeptPaths _keptPaths;
    mutable FireLines _fireLines;
    mutable Areas::AreaShapes _useAreas;
};

}  // namespace KorvaneServer::GameData
