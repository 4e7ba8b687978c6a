// Spawning: the squads and the spawners at battle start, one spawn of a
// spawner, free cells near a busy one, and the client's rebuilding of spawns.

#include <algorithm>
#include <climits>

#include "account/AccountData.h"
#include "core/EnumNames.h"
#include "core/Exceptions.h"
#include "core/Log.h"
#include "core/TextFormat.h"
#include "data/tables/ArmorTraitsDB.h"
#include "data/tables/MissionsDB.h"
#include "data/tables/UnitsDB.h"
#include "rules/board/GameLogic.h"
#include "rules/board/GameUtils.h"
#include "rules/board/LevelData.h"
#include "rules/engine/AbstractUser.h"
#include "rules/engine/ServerGameLogic.h"
#include "rules/mission/QuestEventManager.h"

namespace KorvaneServer::GameData {

using Events::SpawnEvent;

namespace {

// In PvP, a spawner that lists one of these ids may draw the same unit more than once in a spawn.
constexpr int32_t PVP_REPEATED_UNITS[] = {1061, 1062, 1064};

// Gives the first position when the value is listed twice, and -1 when it is absent.
int32_t IndexOf(const std::vector<int32_t>& values, int32_t value) {
    auto it = std::find(values.begin(), values.end(), value);
    return it == values.end() ? -1 : static_cast<int32_t>(it - values.begin());
}

// Compares with Equals and not by pointer, so two cell objects that are equal count as one place.
// A null first cell matches nothing.
bool SamePlace(const CellData* a, const CellData* b) { return a && a->Equals(b); }

}  // namespace

// Gives each different weight once, in the order of first appearance: weights 5, 5, 10 give the
// classes 5, 10. A weight is thus the chance of a whole class, however many units share it.
std::vector<int32_t> SpawnerData::WeightClasses() const {
    std::vector<int32_t> classes;
    for (int32_t weight : unitsWeight)
        if (std::find(classes.begin(), classes.end(), weight) == classes.end()) classes.push_back(weight);
    return classes;
}

// Summed in 64 bits so that large weights cannot wrap round. Callers test the result against the
// int range before they draw with it.
int64_t SpawnerData::WeightSum(const std::vector<int32_t>& classes) {
    int64_t sum = 0;
    for (int32_t weight : classes) sum += weight;
    return sum;
}

// Spawners marked for the start spawn at once, in list order, while player spawners are only
// gathered by team. The squads come after that loop, so their events follow those of the other
// spawners.
LevelData::SpawnEvents LevelData::SpawnUnits(const korv::Dictionary<int32_t, std::shared_ptr<AbstractUser>>& users,
                                             const MissionData* missionData) {
    SpawnEvents events;
    korv::Dictionary<int32_t, std::vector<SpawnerData*>> playerSpawners;
    for (SpawnerData& spawner : spawners) {
        if (spawner.isPlayerSpawn) {
            if (!playerSpawners.ContainsKey(spawner.team)) playerSpawners.Add(spawner.team, {});
            playerSpawners.At(spawner.team).push_back(&spawner);
        } else if (spawner.spawnOnStart) {
            for (auto& e : SpawnUnits(&spawner)) events.push_back(std::move(e));
        }
    }
    for (const auto& [team, candidates] : playerSpawners) {
        // One of the team's player spawners is drawn at random. The list is never empty, as it is
        // made together with its first entry. The draw is made for teams without a human too,
        // since team 0 records the result below.
        SpawnerData* chosen = candidates[static_cast<size_t>(GameUtils::Random(static_cast<int32_t>(candidates.size())))];
        if (IsHuman(team)) {
            // A human team missing from users gives a null account, for which SpawnPlayer logs an
            // error and spawns nobody.
            AccountData* account = users.ContainsKey(team) ? users.At(team)->GetAccountData() : nullptr;
            for (auto& e : SpawnPlayer(account, *chosen, missionData)) events.push_back(std::move(e));
        }
        if (team == 0) _mainPlayerSpawnerQuestId = chosen->questObjectId;
    }
    return events;
}

// Only plans the squad (cell, unit index and level of each member) and creates no unit. The hero
// has cell 0, a forced mate cell 1, and the selected mates the cells after. With 3 cells, a forced
// mate and two selected mates that the spawner lists, the first selected mate gets cell 2 and the
// second is left out.
LevelData::SquadPlacement LevelData::PlaceSquad(const AccountData& account, const SpawnerData& spawner,
                                                const MissionData* missionData, int32_t forcedMateLevel) {
    using PlayerUnits = AccountData::PlayerUnits;
    SquadPlacement squad;
    const size_t armor = static_cast<size_t>(account.selectedArmor);
    // As an unsigned number a negative armor value would be huge, so this one test covers both
    // ends of the range.
    if (armor >= account.armorLevels.size())
        throw korv::InvalidDataException("The account's selected armor " + korv::EnumToString(account.selectedArmor) +
                                         " has no armor level (" + std::to_string(account.armorLevels.size()) +
                                         " armors)");
    // A hero the spawner does not list is replaced by its unit 0 at level 1, not at the armor's
    // level.
    const int32_t heroIndex = IndexOf(spawner.units, account.GetPlayerUnitDataId(PlayerUnits::Hero));
    if (heroIndex >= 0)
        squad.members.push_back({0, heroIndex, account.armorLevels[armor]});
    else
        squad.members.push_back({0, 0, 1});
    int32_t nextCell = 1;
    if (missionData && missionData->forcedMateId >= 1) {
        const int32_t mateIndex = IndexOf(spawner.units, missionData->forcedMateId);
        // A missing forced mate stops the spawn with an error, whereas a selected mate that is
        // missing is only noted in unlisted.
        if (mateIndex < 0)
            throw korv::InvalidOperationException("Forced mate prefab not found in spawner! UnitDataId=" +
                                                  std::to_string(missionData->forcedMateId));
        if (spawner.cells.size() < 2)
            throw korv::InvalidOperationException("Forced mate has no spawn cell in spawner " +
                                                  std::to_string(spawner.id) + " (questObjectId=" +
                                                  std::to_string(spawner.questObjectId) + ")! UnitDataId=" +
                                                  std::to_string(missionData->forcedMateId));
        squad.members.push_back({1, mateIndex, forcedMateLevel});
        nextCell = 2;
    }
    for (PlayerUnits mate : account.selectedMates) {
        // Tested before the unit is looked up, so a mate left out for want of a cell is not
        // reported as unlisted.
        if (nextCell >= static_cast<int32_t>(spawner.cells.size())) break;
        const int32_t mateIndex = IndexOf(spawner.units, account.GetPlayerUnitDataId(mate));
        // The mate takes no cell here, so the next selected mate gets the one it would have had.
        if (mateIndex < 0) {
            squad.unlisted.push_back(mate);
            continue;
        }
        // PlayerUnits values are one above those of Mate: the mate with value 2 reads its level
        // from slot 1.
        const auto slot = static_cast<AccountData::Mate>(static_cast<int32_t>(mate) - 1);
        squad.members.push_back({nextCell++, mateIndex, account.GetMateData(slot).level});
    }
    return squad;
}

LevelData::SpawnEvents LevelData::SpawnPlayer(const AccountData* account, SpawnerData& spawner,
                                              const MissionData* missionData) {
    SpawnEvents events;
    if (!account) {
        Log::Error("User account is null, team=" + std::to_string(spawner.team));
        return events;
    }
    // The whole squad is planned before the first unit is made, so an error thrown by PlaceSquad
    // leaves no half-placed squad on the board.
    const SquadPlacement squad = PlaceSquad(*account, spawner, missionData, _creepsLevel);
    for (AccountData::PlayerUnits mate : squad.unlisted)
        Log::Warning("Selected mate " + korv::EnumToString(mate) + " (UnitDataId=" +
                     std::to_string(account->GetPlayerUnitDataId(mate)) + ") not found in spawner " +
                     std::to_string(spawner.id) + " (questObjectId=" + std::to_string(spawner.questObjectId) +
                     "), not spawned");
    // The -1, -1 keeps each member on its own spawn cell. Unlike the other spawners, a squad is
    // not moved aside when that cell is busy.
    for (const SquadPlacement::Member& member : squad.members)
        events.push_back(SpawnUnit(spawner, member.cellIndex, member.unitIndex, member.level, account, -1, -1));
    return events;
}

// When several spawners share the quest object id, the first in the list is used. An unknown id is
// an error, not an empty spawn.
LevelData::SpawnEvents LevelData::SpawnUnits(int32_t spawnerQuestObjectId) {
    for (SpawnerData& spawner : spawners)
        if (spawner.questObjectId == spawnerQuestObjectId) return SpawnUnits(&spawner);
    throw korv::InvalidOperationException("Can't spawn units from questObjectId: " +
                                          std::to_string(spawnerQuestObjectId) + ". Spawner is null");
}

// Draws a weight class, then places units of that class on the spawn cells, free ones first. It
// may place fewer units than asked when cells run out, and the events tell which were placed.
LevelData::SpawnEvents LevelData::SpawnUnits(SpawnerData* spawner) {
    SpawnEvents events;
    if (!spawner) return events;
    if (spawner->isPlayerSpawn) throw korv::InvalidOperationException("Spawn player should be on level start!");
    std::vector<int32_t> freeCells, busyCells;
    // A null cell goes with the free ones here. IsBlockFree refuses it later, and another spawn
    // cell is tried.
    for (size_t n = 0; n < spawner->cells.size(); ++n)
        (spawner->cells[n] && spawner->cells[n]->isBusy() ? busyCells : freeCells).push_back(static_cast<int32_t>(n));
    const std::vector<int32_t> classes = spawner->WeightClasses();
    const int64_t sum = SpawnerData::WeightSum(classes);
    // The level reader refuses a spawner whose sum cannot be drawn; one made otherwise fails here.
    if (sum < 0 || sum > INT32_MAX)
        throw korv::InvalidOperationException("Spawner " + std::to_string(spawner->id) + " (questObjectId " +
                                              std::to_string(spawner->questObjectId) + ") has unit weights summing to " +
                                              std::to_string(sum) + ", which cannot be drawn");
    // For classes 5 and 10 the sum is 15: a draw of 0 to 4 picks class 5 (running total 5), and 5
    // to 14 picks class 10 (running total 15). The comparison has to be strict, or a draw of 5
    // would fall to the first class.
    const int32_t draw = GameUtils::Random(static_cast<int32_t>(sum));
    // Stays 0 when no running total passes the draw, as with weights that are all 0. The units of
    // weight 0 are then the candidates.
    int32_t chosenClass = 0;
    for (int64_t running = 0; int32_t weight : classes) {
        running += weight;
        if (running > draw) {
            chosenClass = weight;
            break;
        }
    }
    std::vector<int32_t> candidates;
    for (size_t n = 0; n < spawner->unitsWeight.size(); ++n)
        if (spawner->unitsWeight[n] == chosenClass) candidates.push_back(static_cast<int32_t>(n));
    // With a single class the spawner's own count applies. With several, the drawn class decides:
    // for weights 5, 5, 10 and class 5 the count is 2, whatever spawnUnitsCount says.
    const int32_t count =
        classes.size() == 1 ? spawner->spawnUnitsCount : static_cast<int32_t>(candidates.size());
    // Used for units whose own level is absent or below 1. The lower bound keeps a negative delta
    // from giving a level under 1.
    const int32_t defaultLevel = std::max(_questEventManager->GetCreepsLevelDelta() + _creepsLevel, 1);
    bool pvpRepeats = false;
    if (IsPvp())
        for (int32_t id : PVP_REPEATED_UNITS) pvpRepeats = pvpRepeats || IndexOf(spawner->units, id) >= 0;
    // Units are drawn without repeats only if there are enough of them. Two candidates for a count
    // of 3 must repeat, so neither is struck off the list.
    const bool withoutRepetition = static_cast<int32_t>(candidates.size()) >= count && !pvpRepeats;
    std::vector<CellData*> tried;
    // The counter moves only when a unit is placed. The loop still ends, because each pass takes
    // one spawn cell out of its pool.
    for (int32_t spawned = 0; spawned < count;) {
        if ((freeCells.empty() && busyCells.empty()) || candidates.empty()) break;
        // A busy spawn cell is used only once the free ones have run out.
        std::vector<int32_t>& pool = freeCells.empty() ? busyCells : freeCells;
        const size_t pick = static_cast<size_t>(GameUtils::Random(static_cast<int32_t>(pool.size())));
        const int32_t cellIndex = pool[pick];
        const bool wasFree = &pool == &freeCells;
        // A spawn cell is removed even if no unit ends up there, so one call never places more
        // units than the spawner has cells.
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(pick));
        CellData* cell = spawner->cells[static_cast<size_t>(cellIndex)];
        if (!wasFree) {
            tried.push_back(cell);
            // Looks up to two links away from the busy cell. The tried list holds the cells this
            // call has already searched from or settled on, so they are not offered again.
            cell = FindEmptyCell(cell, cell, 0, 1, tried);
            if (!cell) continue;
            tried.push_back(cell);
        }
        const size_t candidatePick = static_cast<size_t>(GameUtils::Random(static_cast<int32_t>(candidates.size())));
        const int32_t unitIndex = candidates[candidatePick];
        // The unit's whole block must be free where it stands: a larger unit on its spawn cell
        // could cover a unit already there (or one this spawn placed), and a free spawn cell may
        // have been covered since. Such a cell is replaced as a busy one is; with no cell
        // around, another spawn cell is tried for the same unit.
        const UnitData* definition = UnitsDB::Get(spawner->units[static_cast<size_t>(unitIndex)]);
        const int32_t unitSize = definition ? std::max(definition->size, 1) : 1;
        if (!IsBlockFree(cell, unitSize)) {
            tried.push_back(cell);
            // The cell may already be a replacement for a busy one, in which case this search
            // starts from the replacement.
            cell = FindEmptyCell(cell, cell, 0, 1, tried, unitSize);
            if (!cell) continue;
            tried.push_back(cell);
        }
        // Struck off only now that a place is found. Doing it at the draw would lose the unit
        // whenever its cell failed.
        if (withoutRepetition) candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(candidatePick));
        const int32_t entryLevel = static_cast<size_t>(unitIndex) < spawner->unitsLevel.size()
                                       ? spawner->unitsLevel[static_cast<size_t>(unitIndex)]
                                       : 0;
        // The index still names the spawn cell, which gives the direction, while the coordinates
        // tell where the unit really stands.
        events.push_back(SpawnUnit(*spawner, cellIndex, unitIndex, entryLevel < 1 ? defaultLevel : entryLevel, nullptr,
                                   cell->i, cell->j));
        ++spawned;
    }
    return events;
}

// Follows the links between cells, not grid distance. All direct neighbours are tested before any
// of them is searched further, and a maxDepth of 1 reaches cells two links away. Gives null when
// nothing suits.
CellData* LevelData::FindEmptyCell(CellData* startCell, CellData* cell, int32_t depth, int32_t maxDepth,
                                   const std::vector<CellData*>& occupiedCells, int32_t unitSize) const {
    if (!startCell || !cell) return nullptr;
    auto isTried = [&](const CellData* c) {
        return std::any_of(occupiedCells.begin(), occupiedCells.end(), [&](const CellData* o) { return SamePlace(o, c); });
    };
    for (CellData* neighbour : cell->neighbours)
        if (neighbour && neighbour != startCell && IsBlockFree(neighbour, unitSize) && !isTried(neighbour))
            return neighbour;
    if (depth == maxDepth) return nullptr;
    // The current cell is passed on as the new startCell, so the next level cannot offer the cell
    // it has just come from.
    for (CellData* neighbour : cell->neighbours)
        if (neighbour && neighbour != startCell)
            if (CellData* found = FindEmptyCell(cell, neighbour, depth + 1, maxDepth, occupiedCells, unitSize))
                return found;
    return nullptr;
}

// The block runs from the cell towards higher i and j: size 2 at (3, 4) tests (3, 4), (3, 5), (4,
// 4) and (4, 5). A position without a cell makes the block not free, so a large unit cannot hang
// over an edge or a hole. A size below 1 would test nothing, which is why SpawnUnits raises it to
// 1.
bool LevelData::IsBlockFree(const CellData* cell, int32_t unitSize) const {
    if (!cell) return false;
    for (int32_t di = 0; di < unitSize; ++di)
        for (int32_t dj = 0; dj < unitSize; ++dj) {
            const CellData* part = di == 0 && dj == 0 ? cell : map.GetCellData(cell->i + di, cell->j + dj);
            if (!part || part->isBusy()) return false;
        }
    return true;
}

// Makes one unit of the spawner, sets it up and announces it, then returns the event from which a
// client can rebuild it. The account is null for units that belong to no squad.
std::unique_ptr<SpawnEvent> LevelData::SpawnUnit(SpawnerData& s, int32_t cellIndex, int32_t unitIndex,
                                                 int32_t unitLevel, const AccountData* account, int32_t cellI,
                                                 int32_t cellJ) {
    ServerUnit* unit = CreateUnit(s.unitsQuestObjectId, s.units[static_cast<size_t>(unitIndex)], s.team, unitLevel);
    unit->spawnerUnitIndex = unitIndex;
    unit->creepGroup = GameUtils::GetCreepGroup(s.id);
    unit->aiBehavior = s.aiBehavior;
    CellData* cell = s.cells[static_cast<size_t>(cellIndex)];
    // The grid is asked only when the coordinates differ from the spawn cell's. A cellI of -1
    // means the spawn cell itself.
    if (cellI != -1 && !(cell && cell->i == cellI && cell->j == cellJ)) cell = GetCell(cellI, cellJ);
    unit->SetCell(cell);
    // A unit moved to a nearby cell still faces the way its spawn cell says.
    unit->SetDirection(s.directions[static_cast<size_t>(cellIndex)]);
    // Only the main hero gets the account's deck. Without an active deck the error is logged and
    // the hero spawns without a custom one.
    if (account && unit->IsMainHero()) {
        if (const AccountData::AccountDeck* deck = account->GetActiveDeck())
            unit->SetCustomDeck(deck->ToCardsList());
        else
            Log::Error(korv::Format("Current account has no active deck for {0} armor!",
                                    korv::EnumToString(account->selectedArmor)));
    }
    // Upgrades go to every member of the squad, mates included, and come before UnitCreated so
    // that the unit is announced with them in place.
    if (account)
        GameUtils::ApplyUpgrades(account->selectedArmor, account->upgrades,
                                 ArmorTraitsDB::GetTraitUpgradesByArmor(account->selectedArmor), unit);
    UnitCreated(unit);
    // The spawner's id is its position in the level's list, as the level reader numbers them, and
    // OnSpawnUnit uses it as an index. A unit without a cell is reported at -1, -1.
    return std::make_unique<SpawnEvent>(unit->id, unit->deckId, unitLevel, s.id, cellIndex, unitIndex,
                                        unit->TurnIndex(), cell ? cell->i : -1, cell ? cell->j : -1);
}

}  // namespace KorvaneServer::GameData

namespace KorvaneServer::GameData {

// The board takes ownership and the returned pointer is only borrowed. Callers finish setting up
// the unit first, since UnitCreated announces it here.
ServerUnit* LevelData::AddRebuiltSpawn(std::unique_ptr<ServerUnit> built) {
    ServerUnit* unit = AdoptUnit(std::move(built));
    UnitCreated(unit);
    return unit;
}

namespace {

// The client's initiative bar shows the units that will take turns.
void AddToInitiativeBar(const LevelData& level, ServerUnit* unit) {
    // A movable, sighted unit is shown if it is aggroed, if its behaviour is not Standing, or if a
    // human plays its team. A standing creep nobody has roused is left out.
    const bool acts = unit->IsMovable() && !unit->IsBlind() &&
                      (level.IsUnitAggred(unit) || unit->aiBehavior != AI::Brain::BehaviorType::Standing ||
                       level.IsHuman(unit->team));
    if (!acts) return;
    GameLogic* controller = GameLogic::Instance();
    GameLogic::IInitiativeBarService* bar = controller ? controller->InitiativeBarService() : nullptr;
    if (bar) bar->AddUnitToBar(unit);
}

}  // namespace

// Repeats the setup of SpawnUnit from values sent in, drawing nothing at random, so that id,
// level, deck and turn index match the original. The at() lookups throw on an index outside the
// spawner's lists, and until AddRebuiltSpawn the unit is held here and freed if something throws.
ServerUnit* LevelData::OnSpawnUnit(int32_t unitId, int32_t spawnerId, int32_t cellIndex, int32_t unitIndex,
                                   int32_t deckId, int32_t unitLevel, ServerUnit::IUnitEventsListener* listener,
                                   AccountDataEnums::ArmorType heroArmor, const std::vector<int32_t>& upgrades,
                                   const std::vector<int32_t>* traits, int64_t turnIndex, int32_t unitPrefabId,
                                   int32_t cellI, int32_t cellJ) {
    SpawnerData& spawner = spawners.at(static_cast<size_t>(spawnerId));
    const int32_t dataId = spawner.units.at(static_cast<size_t>(unitIndex));
    const UnitData* definition = UnitsDB::Get(dataId);
    if (!definition) throw korv::KeyNotFoundException("Unknown unit definition id: " + std::to_string(dataId));
    auto built = std::make_unique<ServerUnit>(spawner.unitsQuestObjectId, unitId, *definition, unitLevel, this,
                                              spawner.team, deckId);
    built->UnitPrefabId = unitPrefabId;
    built->SetTurnIndex(turnIndex);
    built->creepGroup = GameUtils::GetCreepGroup(spawnerId);
    built->aiBehavior = spawner.aiBehavior;
    built->SetListener(listener);
    // As in SpawnUnit, -1 stands for the spawn cell. Other coordinates are looked up on the grid.
    built->SetCell(cellI == -1 ? spawner.cells.at(static_cast<size_t>(cellIndex)) : GetCell(cellI, cellJ));
    built->SetDirection(spawner.directions.at(static_cast<size_t>(cellIndex)));
    GameUtils::ApplyUpgrades(heroArmor, upgrades, traits, built.get());
    ServerUnit* unit = AddRebuiltSpawn(std::move(built));
    // Keeps the same id that SpawnUnits records when it chooses the spawner of team 0.
    if (spawner.isPlayerSpawn && spawner.team == 0) _mainPlayerSpawnerQuestId = spawner.questObjectId;
    AddToInitiativeBar(*this, unit);
    return unit;
}

// For a unit brought in by another unit. There is no spawner behind it, so its quest object id is
// 0, and the creep group and behaviour stay as the constructor left them.
ServerUnit* LevelData::OnSpawnUnit(ServerUnit* user, int32_t unitId, int32_t unitDataId, int32_t cellI, int32_t cellJ,
                                   int32_t deckId, int32_t unitLevel, int32_t team, ServerUnit::Direction direction,
                                   int64_t turnIndex, int32_t unitPrefabId, ServerUnit::IUnitEventsListener* listener) {
    const UnitData* definition = UnitsDB::Get(unitDataId);
    if (!definition) throw korv::KeyNotFoundException("Unknown unit definition id: " + std::to_string(unitDataId));
    auto built = std::make_unique<ServerUnit>(0, unitId, *definition, unitLevel, this, team, deckId);
    built->UnitPrefabId = unitPrefabId;
    built->SetTurnIndex(turnIndex);
    built->SetListener(listener);
    built->SetCell(GetCell(cellI, cellJ));
    built->SetDirection(direction);
    ServerUnit* unit = AddRebuiltSpawn(std::move(built));
    // Told only after the unit is on the board, and before the bar decides whether to show it.
    UnitSpawnedSomeone(user, unit);
    AddToInitiativeBar(*this, unit);
    return unit;
}

// Adds up what the enemy's spawners can bring: those started by quest effects, then those that
// spawn at the start. The enemy of team 0 is team 1, and that of any other team is team 0.
int32_t LevelData::GetEnemySpawnsAmount(int32_t allyTeam) const {
    const int32_t enemyTeam = allyTeam == 0 ? 1 : 0;
    // A spawn uses each cell at most once, so 3 cells with a count of 5 give 3.
    const auto amount = [](const SpawnerData& s) {
        return std::min(static_cast<int32_t>(s.cells.size()), s.spawnUnitsCount);
    };
    int32_t total = 0;
    using Effect = QuestEvents::QuestEffect;
    for (const auto& event : _questEventManager->GetEvents())
        for (const auto& effect : event->GetEffects()) {
            const Effect::Value* id = effect->parameters.Find(Effect::KEY_QUEST_OBJECT_ID);
            // An effect counts only if it spawns units and its quest object id is present and held
            // as an int. The type is tested before the value is read, as get would throw on
            // another type.
            if (effect->type() != Effect::Type::SpawnUnits || !id || !std::holds_alternative<int32_t>(*id)) continue;
            for (const SpawnerData& s : spawners)
                if (s.questObjectId == std::get<int32_t>(*id)) {
                    // Spawners that also spawn at the start are skipped here because the last loop
                    // counts them. A spawner named by two effects is counted twice, once for each.
                    if (s.team == enemyTeam && !s.spawnOnStart) total += amount(s);
                    break;
                }
        }
    for (const SpawnerData& s : spawners)
        if (s.team == enemyTeam && s.spawnOnStart) total += amount(s);
    return total;
}

}  // namespace KorvaneServer::GameData
