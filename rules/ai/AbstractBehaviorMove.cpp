// The moving side of the decision builders: move cards and their groups, the
// cells a card reaches, moves into firing positions, runs towards enemies and
// power-ups, and turning on the spot.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <span>

#include "data/tables/CardData.h"
#include "rules/ai/AIUtils.h"
#include "rules/ai/AbstractBehavior.h"
#include "rules/board/AreaFactory.h"
#include "rules/board/BulletTracer.h"
#include "rules/board/CellOccupancy.h"
#include "rules/board/GameUtils.h"
#include "rules/board/LevelData.h"
#include "rules/board/PathFinder.h"
#include "rules/engine/UseCardRequest.h"

namespace KorvaneServer::AI::New {

namespace {

bool IsMoveCard(const GameData::CardData* card) { return card->CanBeUsedAsMove() || card->IsJump(); }

}  // namespace

bool AbstractBehavior::CanMoveTo(const CardData* card, CellData* cell, std::optional<int32_t> knownCost) const {
    if (card->IsJump() && !JumpLineClear(cell)) return false;
    return GameOperations::UseCardRequest::CanMove(_unit, card, cell, *_level, knownCost);
}

bool AbstractBehavior::JumpLineClear(const CellData* cell) const {
    const CellData* start = _unit->GetCell();
    if (!start || !cell) return false;
    const GameData::CellMapData& map = _level->map;
    return BulletTracer::TraceWith(start->i, start->j, cell->i, cell->j,
                                   [&map](int32_t i, int32_t j) { return map.IsExistAndCanJumpOver(i, j); });
}

bool AbstractBehavior::CanTurnInPlace(const CardData* card) {
    return card && GameOperations::UseCardRequest::TurnsInPlace(*card);
}

const std::vector<int32_t>& AbstractBehavior::LinkedSteps(int32_t reach, bool isJump) const {
    const GameData::CellMapData& map = _level->map;
    std::vector<int32_t>& steps = _linkedSteps;
    steps.assign(static_cast<size_t>(std::max(map.cellNumI, 0)) * std::max(map.cellNumJ, 0), -1);
    auto at = [&](const CellData* cell) -> int32_t& {
        return steps[static_cast<size_t>(cell->i) * map.cellNumJ + cell->j];
    };
    CellData* start = _unit->GetCell();
    if (!start || map.OutOfMap(start)) return steps;
    at(start) = 0;
    std::vector<CellData*>& queue = _walkQueue;
    queue.assign(1, start);
    const GameData::GridLinks& table = map.Links();
    if (table.Usable() && map.GetCellData(start->i, start->j) == start) {
        // The same walk along the grid's table of links: every link leads to a cell of the grid
        // where it stands, with its cost and its place.
        for (size_t head = 0; head < queue.size(); ++head) {
            CellData* cell = queue[head];
            if (head > 0 && !isJump && !GameData::CanOccupy(cell, _unit)) continue;
            const int32_t here = at(cell);
            if (here >= reach) continue;
            for (const GameData::GridLink& link : table.Of(cell->i * map.cellNumJ + cell->j)) {
                int32_t& there = steps[static_cast<size_t>(link.position)];
                if (link.cost != 1 || there >= 0) continue;
                there = here + 1;
                queue.push_back(link.cell);
            }
        }
        return steps;
    }
    for (size_t head = 0; head < queue.size(); ++head) {
        CellData* cell = queue[head];
        // A walk goes on only from cells the unit can stand on (a cell held by another is an end).
        if (head > 0 && !isJump && !GameData::CanOccupy(cell, _unit)) continue;
        if (at(cell) >= reach) continue;
        for (CellData* next : cell->neighbours) {
            if (map.OutOfMap(next) || PathFind::PathFinder::Distance(cell, next) != 1 || at(next) >= 0) continue;
            at(next) = at(cell) + 1;
            queue.push_back(next);
        }
    }
    return steps;
}

std::vector<int32_t> AbstractBehavior::CostsAlong(const std::vector<CellData*>& path) {
    std::vector<int32_t> costs;
    costs.reserve(path.size());
    for (size_t n = 0; n < path.size(); ++n)
        costs.push_back(n == 0 ? 0 : costs.back() + PathFind::PathFinder::Distance(path[n - 1], path[n]));
    return costs;
}

std::vector<AbstractBehavior::PathStep> AbstractBehavior::StepsWithinReach(const std::vector<CellData*>& path,
                                                                           bool cutAtBlocked, int32_t reach) const {
    const std::vector<int32_t> costs = CostsAlong(path);
    std::vector<PathStep> steps;
    steps.reserve(path.size());
    for (size_t n = 1; n < path.size(); ++n) {
        if (cutAtBlocked && !GameData::CanOccupy(path[n], _unit)) break;
        if (costs[n] > reach) break;
        steps.push_back(PathStep{path[n], costs[n]});
    }
    return steps;
}

AbstractBehavior::CardsByIndex AbstractBehavior::GetCardsForMoveDictionary() const {
    CardsByIndex cards;
    CollectMoveCards(cards);
    return cards;
}

void AbstractBehavior::CollectMoveCards(CardsByIndex& into) const {
    CollectCards(into, _unit, IsMoveCard, IsMoveCard);
}

std::vector<AbstractBehavior::CardsToMove> AbstractBehavior::SplitMoveCardsByCat(const CardsByIndex& cards) const {
    const std::span<const CardsToMove> groups = MoveGroups(cards);
    return {groups.begin(), groups.end()};
}

std::span<const AbstractBehavior::CardsToMove> AbstractBehavior::MoveGroups(const CardsByIndex& cards) const {
    UnitAndLevelNullCheck();
    std::vector<CardsToMove>& groups = _moveGroups;
    size_t used = 0;
    for (const auto& entry : cards) {
        const CardData* card = entry.second;
        if (!IsMoveCard(card)) continue;
        const int32_t reach = card->GetMovePointsOrJumpRange(*_unit);
        const auto end = groups.begin() + static_cast<std::ptrdiff_t>(used);
        auto group = std::find_if(groups.begin(), end, [&](const CardsToMove& g) {
            return g.movePoints == reach && g.isJump == card->IsJump();
        });
        if (group == end) {
            if (used == groups.size()) groups.emplace_back();
            CardsToMove& made = groups[used++];
            made.movePoints = reach;
            made.isJump = card->IsJump();
            made.cards.assign(1, card);
            continue;
        }
        const bool present = std::any_of(group->cards.begin(), group->cards.end(),
                                         [&](const CardData* c) { return c->id == card->id; });
        if (!present) group->cards.push_back(card);
    }
    return {groups.data(), used};
}

const GameData::CardData* AbstractBehavior::ChooseBestCardForMove(const std::vector<const CardData*>& cards) const {
    const CardData* taken = nullptr;
    for (const CardData* card : cards) {
        if (!card->IsMove() && !card->IsJump()) continue;
        if (!taken || card->effort < taken->effort || card->IsJump()) taken = card;
    }
    if (taken) return taken;
    for (const CardData* card : cards) {
        if (!card->CanBeUsedAsMove()) continue;
        if (!taken || card->effort < taken->effort) taken = card;
    }
    return taken;
}

const GameData::CardData* AbstractBehavior::ChooseBestCardForMove(const CardsByIndex& cards) const {
    std::vector<const CardData*>& values = _cardValues;
    values.clear();
    for (const auto& [index, card] : cards) values.push_back(card);
    return ChooseBestCardForMove(values);
}

int32_t AbstractBehavior::GetBestMoveCardIndex(const CardData* bestMoveCard, const CardsByIndex& cards) const {
    for (const auto& [index, card] : cards)
        if (card == bestMoveCard && (index < ServerUnit::HAND_SIZE || card->IsActiveEquip())) return index;
    return -1;
}

std::vector<GameData::CellData*> AbstractBehavior::GetReachableCells(const CardData* card) const {
    return ReachableCells(card);
}

const std::vector<GameData::CellData*>& AbstractBehavior::ReachableCells(const CardData* card) const {
    UnitAndLevelNullCheck();
    const int32_t reach = card->GetMovePointsOrJumpRange(*_unit);
    CellData* start = _unit->GetCell();
    std::vector<CellData*>& result = _reachableCells;
    result.clear();
    if (!start) {
        result.push_back(start);
        return result;
    }
    const GameData::CellMapData& map = _level->map;
    // At most the positions within reach (and the start again for a jump).
    const size_t positions = static_cast<size_t>(std::max(map.cellNumI, 0)) * std::max(map.cellNumJ, 0);
    const size_t r = static_cast<size_t>(std::max(reach, 0));
    const size_t withinReach = 2 * r * (r + 1) + 2;
    result.reserve(std::min(positions, withinReach) + 1);
    result.push_back(start);
    // The grid's steps need not be the level's links (a link may join cells farther apart, or
    // two neighbours may have none), so a cell is listed only when the battle takes the move
    // there; the way along links between neighbours, when there is one, spares its path search.
    // When the steps of one between the cells are the grid's own, the walk over the grid below
    // finds each cell at the steps the walk along links would, and the battle takes every walk
    // it finds: the cell is one the unit can stand on (GameUtils::CanUnitOccupyCell, as
    // CanOccupy tests it), a walk needs no line (a card that teleports jumps), and its cost, the
    // grid distance, is within the card's reach. Neither that walk nor the battle is asked.
    const bool gridSteps = !card->IsJump() && map.Links().StepsFollowGrid(map) && !map.OutOfMap(start) &&
                           map.GetCellData(start->i, start->j) == start;
    const std::vector<int32_t>* const linked = gridSteps ? nullptr : &LinkedSteps(reach, card->IsJump());
    auto takes = [&](CellData* cell) {
        if (gridSteps) return true;
        const int32_t steps =
            map.OutOfMap(cell) ? -1 : (*linked)[static_cast<size_t>(cell->i) * map.cellNumJ + cell->j];
        return CanMoveTo(card, cell, steps >= 0 ? std::optional<int32_t>(steps) : std::nullopt);
    };
    if (card->IsJump()) {
        std::unique_ptr<Areas::Area> area = Areas::AreaFactory::Create(card->areaType);
        if (!area) return result;
        area->Init(start->i, start->j, _unit->direction, 0, reach, false);
        area->PrepareForIterate();
        int32_t i = 0, j = 0;
        while (area->GetNextCell(i, j)) {
            CellData* cell = map.GetCellData(i, j);
            // A cell to stand on, a clear jump line and a path within the jump's range.
            if (cell && takes(cell)) result.push_back(cell);
        }
        return result;
    }
    // Breadth-first over the grid: a cell the unit cannot stand on is a dead end.
    std::vector<uint8_t>& visited = _walkVisited;
    visited.assign(positions, 0);
    auto visit = [&](const CellData* cell) -> uint8_t& {
        return visited[static_cast<size_t>(cell->i) * map.cellNumJ + cell->j];
    };
    auto mark = [&](const CellData* cell) { visit(cell) = 1; };
    auto seen = [&](const CellData* cell) { return visit(cell) != 0; };
    std::vector<std::pair<CellData*, int32_t>>& queue = _reachQueue;
    queue.assign(1, {start, 0});
    if (!map.OutOfMap(start)) mark(start);
    for (size_t head = 0; head < queue.size(); ++head) {
        auto [cell, distance] = queue[head];
        if (head > 0) {
            if (!GameData::CanOccupy(cell, _unit)) continue;
            if (takes(cell)) result.push_back(cell);
        }
        if (distance >= reach) continue;
        const int32_t around[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
        for (const auto& d : around) {
            CellData* next = map.GetCellData(cell->i + d[0], cell->j + d[1]);
            if (!next || seen(next)) continue;
            mark(next);
            queue.emplace_back(next, distance + 1);
        }
    }
    return result;
}

AbstractBehavior::Decisions AbstractBehavior::RunSomewhereToAttack(float woundWeightCoeff, float cellSafetyWeightCoeff,
                                                                   float keepDistanceToEnemyWeightCoeff,
                                                                   float enemiesInUseAreaWeightCoeff) const {
    Decisions decisions;
    RunSomewhereToAttack(decisions, woundWeightCoeff, cellSafetyWeightCoeff, keepDistanceToEnemyWeightCoeff,
                         enemiesInUseAreaWeightCoeff);
    return decisions;
}

void AbstractBehavior::RunSomewhereToAttack(Decisions& into, float woundWeightCoeff, float cellSafetyWeightCoeff,
                                            float keepDistanceToEnemyWeightCoeff,
                                            float enemiesInUseAreaWeightCoeff) const {
    const CardsByIndex& moveCards = MoveCards();
    UnitAndLevelNullCheck();
    // Without a card to attack with no group of move cards is weighed: the groups are made
    // only when there is one.
    const CardsByIndex& attackCards = AttackCards();
    if (attackCards.empty()) return;
    const std::span<const CardsToMove> groups = MoveGroups(moveCards);
    if (groups.empty()) return;
    // A cell is taken only when it outweighs the best so far (at first nothing): a cell whose
    // ceiling does not is not weighed.
    const AttackCeiling ceiling(*this, attackCards, woundWeightCoeff, cellSafetyWeightCoeff,
                                keepDistanceToEnemyWeightCoeff, enemiesInUseAreaWeightCoeff);
    for (const CardsToMove& group : groups) {
        const CellData* bestCell = nullptr;
        float bestWeight = 0.0f;
        Direction bestFacing = _unit->direction;
        for (const CellData* cell : ReachableCells(group.cards.front())) {
            if (ceiling.Holds() && ceiling.AtMost(cell, bestWeight)) continue;
            float weight = 0.0f;
            Direction facing = Direction::Down;
            CalculateCellWeightForAttack(cell, attackCards, weight, facing, woundWeightCoeff, cellSafetyWeightCoeff,
                                         keepDistanceToEnemyWeightCoeff, enemiesInUseAreaWeightCoeff);
            if (weight > bestWeight) {
                bestCell = cell;
                bestWeight = weight;
                bestFacing = facing;
            }
        }
        if (!bestCell) continue;
        const CardData* card = ChooseBestCardForMove(group.cards);
        // Staying put is no move, and a turn on the spot needs a card the battle turns the unit with.
        if (bestCell == _unit->GetCell() && (bestFacing == _unit->direction || !CanTurnInPlace(card))) continue;
        const int32_t index = GetBestMoveCardIndex(card, moveCards);
        if (index < 0) continue;
        into.push_back(CreateMoveToDecision(bestWeight, index, bestCell, bestFacing, card));
    }
}

namespace {

// The cell a run towards the unit heads for: the nearest free cell beside it, else its own.
GameData::CellData* RunDestination(const ServerUnit* unit, const ServerUnit* enemy) {
    GameData::CellData* destination = AIUtils::GetNearestFreeCell(unit, enemy);
    return destination ? destination : enemy->GetCell();
}

}  // namespace

GameData::CellData* AbstractBehavior::CalculateWeightForRunToEnemy(const ServerUnit* enemy, const CardData* moveCard,
                                                                   int32_t minAttackRange, int32_t maxAttackRange,
                                                                   float& weight, Direction& direction,
                                                                   bool& reachAttackDistance,
                                                                   bool needToReachInOneTurn) const {
    const RunBound destinationOnly{0.0f, false, RunDestination(_unit, enemy), std::nullopt};
    return CalculateWeightForBoundRun(enemy, destinationOnly, moveCard, minAttackRange, maxAttackRange, weight,
                                      direction, reachAttackDistance, needToReachInOneTurn);
}

GameData::CellData* AbstractBehavior::CalculateWeightForBoundRun(const ServerUnit* enemy, const RunBound& bound,
                                                                 const CardData* moveCard, int32_t minAttackRange,
                                                                 int32_t maxAttackRange, float& weight,
                                                                 Direction& direction, bool& reachAttackDistance,
                                                                 bool needToReachInOneTurn) const {
    weight = 0.0f;
    direction = Direction::Down;
    reachAttackDistance = false;
    CellData* destination = bound.destination;
    // Without move points the turns a run needs have no meaning: no run.
    if (!destination || !_unit->GetCell() || _unit->movePoints == 0) return nullptr;
    PathFind::CellPath::Ptr path =
        PathFind::PathFinder::FindPath(*_level, _unit, _unit->GetCell(), destination, false, -1, false);
    bool fallback = false;
    if (!path) {
        path = PathFind::PathFinder::FindPath(*_level, _unit, _unit->GetCell(), destination, moveCard->IsJump(), -1,
                                              true);
        fallback = true;
    }
    if (!path) return nullptr;
    const int32_t reach = moveCard->GetMovePointsOrJumpRange(*_unit);
    const float turns = TurnsToRun(path->TotalCost(), reach);
    if (needToReachInOneTurn && (turns > static_cast<float>(_unit->GetActionsCount()) || fallback)) {
        weight = 0.0f;
        return nullptr;
    }
    if (path->TotalCost() >= minAttackRange && path->TotalCost() <= maxAttackRange) {
        reachAttackDistance = true;
        return nullptr;
    }
    // The path's cells from its start, each with the path's cost up to it: along the path a
    // step costs the move points the battle counts, the distance of the cells a link joins (one
    // for neighbours), which is what the search counted for the step.
    size_t count = 0;
    for (const PathFind::CellPath* p = path.get(); p; p = p->Previous()) ++count;
    std::vector<PathStep>& all = _runSteps;
    all.resize(count);
    for (const PathFind::CellPath* p = path.get(); p; p = p->Previous())
        all[--count] = PathStep{p->LastStep(), p->TotalCost()};
    // The steps within reach (StepsWithinReach): from the first step on, up to a cell the unit
    // cannot stand on when cutAtBlocked, and up to the reach.
    const bool cutAtBlocked = fallback && !moveCard->IsJump();
    size_t within = 1;
    while (within < all.size() && !(cutAtBlocked && !GameData::CanOccupy(all[within].cell, _unit)) &&
           all[within].cost <= reach)
        ++within;
    const std::span<const PathStep> steps(all.data() + 1, within - 1);
    const bool knownWay = moveCard->IsJump() || !fallback;
    // A walk along a path through free cells: the battle takes the move to any of its cells the
    // unit can stand on (a walk clears no line, and the cost is within reach), which alone is
    // tested, as TestMove tests it first.
    const bool freeWalk = !moveCard->IsJump() && !fallback;

    CellData* best = nullptr;
    int32_t bestCost = 0;
    std::vector<ServerUnit*>& enemies = _unitsInLine;  // in line from a step's cell, one facing at a time
    for (size_t n = 0; n < steps.size(); ++n) {
        CellData* cell = steps[n].cell;
        const int32_t countdown = reach - steps[n].cost;
        // Only a move the battle takes is a run: a cell the unit cannot stand on is no place to
        // run to (the run's destination is the target's own cell when every cell beside it is
        // taken), and a jump needs a clear line. The path up to the cell is a way there, unless
        // a walk found it through cells held by others.
        if (freeWalk ? !GameData::CanOccupy(cell, _unit)
                     : !CanMoveTo(moveCard, cell, knownWay ? std::optional<int32_t>(steps[n].cost) : std::nullopt))
            continue;
        const float safety = CalculateCellSafety(cell);
        if (countdown >= 0 && safety >= weight) {
            best = cell;
            bestCost = steps[n].cost;
            weight = safety;
        }
        size_t inLine = 0;
        Direction lineFacing = Direction::Up;
        if (maxAttackRange >= 1) {
            for (Direction facing : FACINGS) {
                GetUnitsInUseArea(CardData::AreaType::RangedLine, minAttackRange, maxAttackRange, cell, facing,
                                  &enemies, nullptr, true);
                if (enemies.size() > inLine) {
                    inLine = enemies.size();
                    lineFacing = facing;
                }
            }
        }
        if (countdown != 0 && inLine == 0) continue;
        if (!best) break;
        direction = lineFacing;
        if (inLine > 0) break;
        if (_unit->GetActionsCount() >= 2) {
            auto at = std::find_if(steps.begin(), steps.end(), [best](const PathStep& s) { return s.cell == best; });
            const CellData* before = (at == steps.begin() || steps.size() == 1) ? _unit->GetCell() : (at - 1)->cell;
            direction = GameUtils::GetDirection(before, best);
        } else {
            // The rest of the path from the best cell, counted as its cells are (one more than
            // its steps), and the cell the unit would reach next turn.
            const int32_t remaining = path->TotalCost() - bestCost + 1;
            if (remaining <= enemy->movePoints || remaining <= _unit->movePoints) {
                direction = GameUtils::GetDirection(best, destination);
            } else {
                size_t next = 0;
                while (next + 1 < all.size() && all[next + 1].cost <= bestCost + _unit->movePoints) ++next;
                direction = GameUtils::GetDirection(best, all[next].cell);
            }
        }
        break;
    }
    if (!best) return nullptr;
    weight += bound.wound ? *bound.wound : BestWoundFromHand(enemy);
    weight -= turns * CARD_TO_MOVE_PENALTY;
    return best;
}

float AbstractBehavior::BestWoundFromHand(const ServerUnit* target) const {
    float wound = 0.0f;
    for (const CardData* card : _unit->GetHand()) wound = std::max(wound, GetFatalWoundPercent(card, target));
    return wound;
}

float AbstractBehavior::TurnsToRun(int32_t pathCost, int32_t reach) const {
    return (reach > 0 ? 1.0f : 0.0f) +
           std::ceil(static_cast<float>(pathCost - reach) / static_cast<float>(_unit->movePoints));
}

AbstractBehavior::RunBound AbstractBehavior::BoundRunToEnemy(const ServerUnit* enemy, const CardData* moveCard,
                                                             int32_t maxAttackRange) const {
    constexpr float UNBOUNDED = std::numeric_limits<float>::infinity();
    CellData* destination = RunDestination(_unit, enemy);
    // No run at all (the weighing returns before its path search).
    if (!destination || !_unit->GetCell() || _unit->movePoints == 0)
        return RunBound{-UNBOUNDED, false, destination, std::nullopt};
    // The turns fall with the path's cost only for a positive number of move points a turn.
    if (_unit->movePoints < 0) return RunBound{UNBOUNDED, true, destination, std::nullopt};
    // A path's cost sums the grid distances of the cells its steps join: at least the grid
    // distance between its ends. The turns grow with the cost, and a weighed cell is at most
    // fully safe (100); the same float steps as the weighing, each rounding the same way.
    const int32_t shortest = AIUtils::Distance(_unit->GetCell(), destination);
    const float wound = BestWoundFromHand(enemy);
    float weight = 100.0f;
    weight += wound;
    weight -= TurnsToRun(shortest, moveCard->GetMovePointsOrJumpRange(*_unit)) * CARD_TO_MOVE_PENALTY;
    return RunBound{weight, shortest <= maxAttackRange, destination, wound};
}

AbstractBehavior::Decisions AbstractBehavior::RunToEnemy(int32_t minAttackDist, int32_t maxAttackDist) const {
    Decisions decisions;
    RunToEnemy(decisions, minAttackDist, maxAttackDist);
    return decisions;
}

void AbstractBehavior::RunToEnemy(Decisions& into, int32_t minAttackDist, int32_t maxAttackDist) const {
    const CardsByIndex& moveCards = MoveCards();
    const CardData* card = ChooseBestCardForMove(moveCards);
    if (!card) return;
    if (maxAttackDist > 0) {
        std::vector<ServerUnit*>& enemies = _unitsInLine;  // in line, one facing at a time
        for (Direction facing : FACINGS) {
            GetUnitsInUseArea(CardData::AreaType::RangedLine, minAttackDist, maxAttackDist, _unit->GetCell(), facing,
                              &enemies, nullptr, true);
            if (enemies.empty()) continue;
            if (facing == _unit->direction || !CanTurnInPlace(card)) return;
            const int32_t index = GetBestMoveCardIndex(card, moveCards);
            if (index >= 0)
                into.push_back(CreateMoveToDecision(CalculateCellSafety(_unit->GetCell()), index, _unit->GetCell(),
                                                    facing, card));
            return;
        }
    }
    // Think takes the first of the heaviest decisions: a run that weighs at most as much as one
    // weighed already (and comes after it when equal) is never taken, so its path search is
    // spared. The runs are weighed from the greatest bound down, each enemy whose run may end
    // within attack distance always (such a run stops every run), and listed in the enemies' order.
    const std::vector<ServerUnit*>& listed = Enemies();
    std::vector<ServerUnit*>& enemies = _runEnemies;  // the list as it stands now (Enemies' may be read again)
    enemies.assign(listed.begin(), listed.end());
    const int32_t index = GetBestMoveCardIndex(card, moveCards);
    std::vector<RunBound>& bounds = _runBounds;
    std::vector<size_t>& order = _runOrder;
    bounds.clear();
    order.clear();
    // By bound, greatest first, ties in the enemies' order (a stable sort of the few enemies in
    // place; a bound is never NaN: the wound is a maximum from zero and the turns are finite).
    for (size_t k = 0; k < enemies.size(); ++k) {
        bounds.push_back(BoundRunToEnemy(enemies[k], card, maxAttackDist));
        size_t at = order.size();
        order.push_back(k);
        for (; at > 0 && bounds[order[at - 1]].weight < bounds[k].weight; --at) order[at] = order[at - 1];
        order[at] = k;
    }
    std::vector<std::pair<size_t, Decision>>& runs = _runsWeighed;
    runs.clear();
    const std::pair<size_t, Decision>* heaviest = nullptr;
    for (size_t k : order) {
        const RunBound& bound = bounds[k];
        if (!bound.mayReachAttackDistance && (index < 0 || (heaviest && (bound.weight < heaviest->second.weight() ||
                                                                         (bound.weight == heaviest->second.weight() &&
                                                                          k > heaviest->first)))))
            continue;
        float weight = 0.0f;
        Direction direction = Direction::Down;
        bool reached = false;
        CellData* cell = CalculateWeightForBoundRun(enemies[k], bound, card, minAttackDist, maxAttackDist, weight,
                                                    direction, reached, false);
        if (reached) {
            runs.clear();
            return;
        }
        if (!cell || index < 0) continue;
        runs.emplace_back(k, CreateMoveToDecision(weight, index, cell, direction, card));
        heaviest = nullptr;  // the list may have moved
        for (const auto& run : runs)
            if (!heaviest || run.second.weight() > heaviest->second.weight() ||
                (run.second.weight() == heaviest->second.weight() && run.first < heaviest->first))
                heaviest = &run;
    }
    std::sort(runs.begin(), runs.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& run : runs) into.push_back(std::move(run.second));
    runs.clear();
}

AbstractBehavior::Decisions AbstractBehavior::RunToPowerUp(float weightCoeff, bool needToReachInOneTurn) const {
    Decisions decisions;
    RunToPowerUp(decisions, weightCoeff, needToReachInOneTurn);
    return decisions;
}

void AbstractBehavior::RunToPowerUp(Decisions& into, float weightCoeff, bool needToReachInOneTurn) const {
    UnitAndLevelNullCheck();
    // Without a power-up on the board there is no run: no card is chosen for one.
    const std::vector<ServerUnit*>& units = _level->units;
    if (std::none_of(units.begin(), units.end(), [](const ServerUnit* unit) { return unit->IsPowerUp(); }))
        return;
    const CardsByIndex& moveCards = MoveCards();
    const CardData* card = ChooseBestCardForMove(moveCards);
    if (!card) return;
    const std::vector<ServerUnit*>& listed = Enemies();
    std::vector<ServerUnit*>& enemies = _runEnemies;  // the list as it stands now (Enemies' may be read again)
    enemies.assign(listed.begin(), listed.end());
    for (const ServerUnit* powerUp : _level->units) {
        if (!powerUp->IsPowerUp()) continue;
        float weight = 0.0f;
        Direction facing = Direction::Down;
        bool reached = false;
        CellData* cell = CalculateWeightForRunToEnemy(powerUp, card, 0, 0, weight, facing, reached,
                                                      needToReachInOneTurn);
        weight *= weightCoeff;
        if (!cell) continue;
        const ServerUnit* nearest = nullptr;
        int32_t nearestDistance = 0;
        for (const ServerUnit* enemy : enemies) {
            if (!enemy->GetCell()) continue;
            const int32_t distance = AIUtils::Distance(cell, enemy->GetCell());
            if (!nearest || distance <= nearestDistance) {
                nearest = enemy;
                nearestDistance = distance;
            }
        }
        if (nearest) facing = GameUtils::GetDirection(cell, nearest->GetCell());
        const int32_t index = GetBestMoveCardIndex(card, moveCards);
        if (index >= 0) into.push_back(CreateMoveToDecision(weight, index, cell, facing, card));
    }
}

}  // namespace KorvaneServer::AI::New
