// The attack side of the decision builders: the cards a unit can shoot with,
// who stands in a card's area, danger areas and cell safety, the expected
// wound and the weight of an attack from a cell.

#include <algorithm>
#include <iterator>
#include <limits>
#include <mutex>

#include "core/Exceptions.h"
#include "core/GameUtilsCore.h"
#include "data/tables/CardData.h"
#include "rules/ai/AIUtils.h"
#include "rules/ai/AbstractBehavior.h"
#include "rules/board/AreaFactory.h"
#include "rules/board/BulletTracer.h"
#include "rules/board/GameUtils.h"
#include "rules/board/LevelData.h"

namespace KorvaneServer::AI::New {

namespace {

// A null list means the caller does not want that side, so the unit is dropped without a check by
// the caller. The search is linear and keeps the order in which units were first found.
void AddOnce(std::vector<ServerUnit*>* list, ServerUnit* unit) {
    if (list && std::find(list->begin(), list->end(), unit) == list->end()) list->push_back(unit);
}

}  // namespace

// A card in the hand has to be both usable and a weapon, while the slot rule below asks only for a
// weapon. A caller that needs IsUse for slot cards too has to ask it itself, as
// GetCardWithLargestAttackArea does.
bool AbstractBehavior::IsImmediateAttackHandCard(const CardData* card) { return card->IsUse() && card->IsWeapon(); }

bool AbstractBehavior::IsImmediateAttackSlotCard(const CardData* card) { return card->IsWeapon(); }

AbstractBehavior::CardsByIndex AbstractBehavior::GetCardsForImmediateAttack(const ServerUnit* unit) {
    return CollectCards(unit, IsImmediateAttackHandCard, IsImmediateAttackSlotCard);
}

// The board's units hold the cells they stand on; a cell's occupant is one of them. Walking
// the units (a few) instead of every cell of the grid finds the same places (in the units'
// order: a search puts what it finds in its area's order).
bool AbstractBehavior::FindableUnits(std::vector<Findable>& into, std::vector<ServerUnit*>* enemies) const {
    // The list is refilled from nothing, so pointers to its entries taken earlier no longer hold.
    // The searches keep such pointers only while they run.
    into.clear();
    // Stays true while no unit adds more than one place. FindInArea can then skip its check for
    // duplicates, since a unit with a single place cannot be met twice in one search.
    bool onePlaceEach = true;
    const GameData::CellMapData& map = _level->map;
    for (ServerUnit* unit : _level->units) {
        const bool interacts = unit->CanInteractWithAI();
        // Enemies are taken before the filter below, so this list may hold dead or untargetable
        // units that never become findable. Callers of the list must not treat its units as
        // possible targets without a further check.
        if (enemies && interacts && unit->team != _unit->team) enemies->push_back(unit);
        // These are the conditions the search over the whole area asks of an occupant. If one of
        // the two is changed alone, a search while thinking finds other units than a search
        // outside of it.
        if (unit == _unit || !interacts || unit->IsDead() || !unit->IsTargetable()) continue;
        const size_t before = into.size();
        // A cell counts only if it names this unit as its occupant and is the very cell the grid
        // holds at those coordinates. This gives the result a lookup through the grid would give,
        // even where the unit's list of cells disagrees with the board.
        for (const CellData* cell : unit->GetOccupiedCells())
            if (cell && cell->occupant() == unit && map.GetCellData(cell->i, cell->j) == cell)
                into.push_back({cell->i, cell->j, unit});
        // Exactly one new entry gives before + 1, and a unit with no valid cell gives before. Only
        // a second place of the same unit clears the flag.
        if (into.size() > before + 1) onePlaceEach = false;
    }
    return onePlaceEach;
}

bool AbstractBehavior::LineReaches(const CellData* from, const Findable& to) const {
    return _level->LineOfFirePasses(from->i, from->j, to.i, to.j);
}

// Fills the two lists with the units in the area seen from a cell, each unit once, in the order
// the area lists its positions. Both lists are emptied before the cell is looked at, so a null
// cell or a type without an area gives empty lists and not those of an earlier search. Either list
// may be null when that side is not wanted.
void AbstractBehavior::GetUnitsInUseArea(CardData::AreaType areaType, int32_t minRange, int32_t maxRange,
                                         const CellData* cell, Direction direction, std::vector<ServerUnit*>* enemies,
                                         std::vector<ServerUnit*>* allies, bool checkShootable) const {
    UnitAndLevelNullCheck();
    if (enemies) enemies->clear();
    if (allies) allies->clear();
    if (!cell) return;
    // A search while thinking finds the units by their offsets from its front cells (the shape's
    // places), each line of fire from the cell; a one-cell unit's search of a shape too large for
    // places is not set up without a unit it looks for within its offsets.
    const int32_t facing = static_cast<int32_t>(direction);
    // The facing is used as an index into tables of four, so a direction outside 0 to 3 has to
    // take the general search further down.
    const bool byPlaces = _thinking && 0 <= facing && facing < 4;
    // The offsets of the shape met last are known without its area: a search by their places
    // sets up none (the area is read only when a shape is met for the first time).
    const ShapeReach* known =
        byPlaces && _lastReach && _lastShape == ShapeKey{areaType, minRange, maxRange} ? _lastReach : nullptr;
    Areas::Area* area = nullptr;
    // A remembered shape may have no table of places for this facing, and the general search then
    // needs the area itself. After this block either the known places can be used or area is not
    // null, which the dereferences below rely on.
    if (!known || known->places[static_cast<size_t>(facing)].empty()) {
        area = _areaShapes.Get(areaType);
        if (!area) return;
    }
    if (byPlaces) {
        const ShapeReach& reach = known ? *known : ReachOf(*area, areaType, minRange, maxRange);
        if (!reach.places[static_cast<size_t>(facing)].empty()) {
            if (_unit->size == 1) {
                // The front of a one-cell unit is its own cell, so the offsets and the line of
                // fire start from the same place. Duplicates are looked for only if some findable
                // unit holds several places.
                FindInArea(reach, static_cast<size_t>(facing), cell, cell, enemies, allies, checkShootable,
                           !_whileThinking.onePlaceEach);
                return;
            }
            // A unit found from one front may be found again from the next.
            _unit->GetFrontCells(cell, _frontCells);
            for (const CellData* front : _frontCells)
                if (front) FindInArea(reach, static_cast<size_t>(facing), front, cell, enemies, allies, checkShootable, true);
            return;
        }
    }
    // Comes here only when the facing has no table of places, because its listing is empty or its
    // box is too large. The box alone can then show that no wanted unit is near, which saves
    // setting up and listing the area.
    if (_thinking && _unit->size == 1 && 0 <= facing && facing < 4) {
        const ShapeReach& reach = ReachOf(*area, areaType, minRange, maxRange);
        const OffsetBox& box = reach.byFacing[static_cast<size_t>(facing)];
        const std::vector<Findable>& findable = _whileThinking.findable;
        if (std::none_of(findable.begin(), findable.end(), [&](const Findable& f) {
                // A unit on a side whose list is null does not count, so a search for enemies
                // alone is also skipped when only allies stand in the box.
                return (f.occupant->team != _unit->team ? enemies : allies) && box.Holds(f.i - cell->i, f.j - cell->j);
            }))
            return;
    }
    const GameData::CellMapData& map = _level->map;
    const auto shootable = [&map](int32_t i, int32_t j) { return map.IsShootable(i, j); };
    // Each findable unit at the area's positions, in the order the area lists them.
    const auto found = [&](int32_t i, int32_t j, ServerUnit* occupant) {
        // The trace starts at the searching unit's cell and not at the front the area was set up
        // from, as LineReaches does in the search while thinking.
        if (checkShootable && !BulletTracer::TraceWith(cell->i, cell->j, i, j, shootable)) return;
        AddOnce(occupant->team != _unit->team ? enemies : allies, occupant);
    };
    const auto searchFrom = [&](const CellData* front) {
        // The area object is shared by all searches of its type, and ReachOf may just have set it
        // up at the origin to list its offsets. It therefore has to be set up anew for each front
        // before it is asked anything.
        area->Init(front->i, front->j, direction, minRange, maxRange, false);
        if (_thinking) {
            std::vector<std::pair<Areas::Area::Place, const Findable*>>& inside = _placesInArea;
            inside.clear();
            for (const Findable& f : _whileThinking.findable)
                if (const auto place = area->PlaceInListing(f.i, f.j)) inside.emplace_back(*place, &f);
            // The units come in board order and are put in the order of the area's listing. Units
            // at places 7 and 2 come out as 2, 7, as a walk over all positions would meet them, so
            // a tie between equal wounds is settled the same way in both searches.
            std::sort(inside.begin(), inside.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
            for (const auto& [place, f] : inside)
                if (!checkShootable || LineReaches(cell, *f))
                    AddOnce(f->occupant->team != _unit->team ? enemies : allies, f->occupant);
            return;
        }
        area->ForEachPosition([&](int32_t i, int32_t j) {
            const CellData* position = map.GetCellData(i, j);
            ServerUnit* occupant = position ? position->occupant() : nullptr;
            // A position outside the grid gives a null cell and is passed over together with the
            // empty ones.
            if (!occupant || occupant == _unit || !occupant->IsTargetable() || occupant->IsDead() ||
                !occupant->CanInteractWithAI())
                return;
            found(i, j, occupant);
        });
    };
    // A one-cell unit's front is its cell.
    if (_unit->size == 1) {
        searchFrom(cell);
        return;
    }
    // The areas of neighbouring fronts overlap, so one unit can be met from several of them.
    // AddOnce keeps it in the list a single time, at the place of the first front that found it.
    for (const CellData* front : _unit->GetFrontCells(cell))
        if (front) searchFrom(front);
}

void AbstractBehavior::GetUnitsInUseArea(CardData::AreaType areaType, int32_t minRange, int32_t maxRange,
                                         std::vector<ServerUnit*>* enemies, std::vector<ServerUnit*>* allies,
                                         bool checkShootable) {
    UnitAndLevelNullCheck();
    // A unit without a cell is asked to restore it before the search, which is why this overload
    // is not const. The const overload for cards below does not do this, and a null cell gives it
    // empty lists.
    if (!_unit->GetCell()) _unit->RestoreCell();
    GetUnitsInUseArea(areaType, minRange, maxRange, _unit->GetCell(), _unit->direction, enemies, allies,
                      checkShootable);
}

// Only a card that deals damage needs a clear line of fire to its targets. A card without damage
// finds every unit in its area, whatever stands between.
void AbstractBehavior::GetUnitsInCardUseArea(const CardData* card, const CellData* cell, Direction direction,
                                             std::vector<ServerUnit*>* enemies,
                                             std::vector<ServerUnit*>* allies) const {
    GetUnitsInUseArea(card->areaType, card->MinRange(), card->MaxRange(), cell, direction, enemies, allies,
                      card->HasDamage());
}

void AbstractBehavior::GetUnitsInCardUseArea(const CardData* card, std::vector<ServerUnit*>* enemies,
                                             std::vector<ServerUnit*>* allies) const {
    UnitAndLevelNullCheck();
    GetUnitsInCardUseArea(card, _unit->GetCell(), _unit->direction, enemies, allies);
}

void AbstractBehavior::AddDangerousArea(CardData::AreaType type, const CellData* cell, Direction direction,
                                        int32_t minRange, int32_t maxRange) const {
    // An area set up again is as a new one of its shape set up so.
    std::unique_ptr<Areas::Area> area;
    // The search for a spare runs from the back and ends at the first area of the type. Its old
    // listing is reset before Init, since it still holds the positions of the earlier place.
    for (size_t n = _spareAreas.size(); n-- > 0 && !area;)
        if (_spareAreas[n].first == type) {
            area = std::move(_spareAreas[n].second);
            _spareAreas.erase(_spareAreas.begin() + static_cast<std::ptrdiff_t>(n));
            area->ResetListing();
        }
    if (!area) area = Areas::AreaFactory::Create(type);
    // A type the factory makes no area for adds no danger, and so does not enter the count that
    // CalculateCellSafety divides by.
    if (!area) return;
    area->Init(cell->i, cell->j, direction, minRange, maxRange, false);
    // The two lists run in parallel: the type at an index belongs to the area at the same index.
    // DropDangerousAreas needs that pairing to store each area as a spare under its own type, so
    // the two have to grow and be cleared together.
    _dangerousAreas.push_back(std::move(area));
    _dangerousShapes.push_back(type);
}

void AbstractBehavior::BuildDangerousAreas() {
    UnitAndLevelNullCheck();
    // A think may weigh no cell's safety.
    _dangerousAreasDue = _thinking;
    if (!_thinking) SetUpDangerousAreas();
}

// Moves the areas to the spares so that the next setup can use them again without new allocations.
// It also clears the due mark, which keeps SetUpDangerousAreas from being run again for each cell
// weighed.
void AbstractBehavior::DropDangerousAreas() const {
    _dangerousAreasDue = false;
    for (size_t n = 0; n < _dangerousAreas.size() && n < _dangerousShapes.size(); ++n)
        _spareAreas.emplace_back(_dangerousShapes[n], std::move(_dangerousAreas[n]));
    _dangerousAreas.clear();
    _dangerousShapes.clear();
}

void AbstractBehavior::SetUpDangerousAreas() const {
    DropDangerousAreas();
    const auto addOfCard = [this](const CardData* card, const ServerUnit* at) {
        AddDangerousArea(card->areaType, at->GetCell(), at->direction, card->MinRange(), card->MaxRange());
    };
    // Each enemy adds at most one area, that of a single card at its present cell and facing. An
    // enemy with no usable weapon or no cell adds none.
    for (const ServerUnit* enemy : Enemies()) {
        const CardData* card = GetCardWithLargestAttackArea(enemy);
        if (card && enemy->GetCell()) addOfCard(card, enemy);
    }
    const std::vector<ServerUnit*>& units = _level->units;
    for (const ServerUnit* grenade : units)
        if (grenade->IsGrenade() && grenade->team != _unit->team && grenade->deathCard &&
            grenade->deathCard->IsWeapon() && grenade->GetCell())
            addOfCard(grenade->deathCard, grenade);
    for (const ServerUnit* mine : units)
        if (mine->IsMine() && mine->team == _unit->team && mine->deathCard && mine->deathCard->IsWeapon() &&
            mine->GetCell())
            addOfCard(mine->deathCard, mine);
    // An ooze counts whatever its team, and no card is read for it: its area is a line with ranges
    // 0 to 1 in the direction it faces.
    for (const ServerUnit* ooze : units)
        if (ooze->IsOoze() && ooze->GetCell())
            AddDangerousArea(CardData::AreaType::Line, ooze->GetCell(), ooze->direction, 0, 1);
}

// Goes over the cards in collected order and keeps one, comparing the spans of their ranges and
// not the number of cells covered. The result can depend on the order, since cards of different
// types are mostly not compared. Returns null when the unit has no usable weapon.
const GameData::CardData* AbstractBehavior::GetCardWithLargestAttackArea(const ServerUnit* unit) {
    const CardData* taken = nullptr;
    ForEachCollectedCard(unit, IsImmediateAttackHandCard, IsImmediateAttackSlotCard,
                         [&taken](int32_t, const CardData* card) {
                             // The slot filter lets through weapons that are not for use, so the
                             // condition is asked again here.
                             if (!card->IsUse() || !card->IsWeapon()) return;
                             if (!taken) {
                                 taken = card;
                                 return;
                             }
                             // The span is the largest range less the smallest: a card of 1 to 4
                             // has 3 and replaces one of 1 to 3 with 2, if both are of one type or
                             // the new one is a RangedLine. With equal spans the earlier card
                             // stays.
                             const bool wider =
                                 card->MaxRange() - card->MinRange() > taken->MaxRange() - taken->MinRange() &&
                                 (card->areaType == taken->areaType ||
                                  card->areaType == CardData::AreaType::RangedLine);
                             // A RangedLine replaces a Flamer even when its span is smaller.
                             const bool lineOverFlamer = taken->areaType == CardData::AreaType::Flamer &&
                                                         card->areaType == CardData::AreaType::RangedLine;
                             if (wider || lineOverFlamer) taken = card;
                         });
    return taken;
}

// Every danger area takes an equal share of 100 from a cell inside it. With four areas the share
// is 25, so a cell in one of them gets 75 and a cell in all four gets 0. How strong the card
// behind an area is makes no difference.
float AbstractBehavior::CalculateCellSafety(const CellData* cell) const {
    // The areas put off by BuildDangerousAreas are set up here, before the list is tested for
    // being empty. In the other order the first cell of a think would be weighed against no areas
    // or old ones.
    if (_dangerousAreasDue) SetUpDangerousAreas();
    if (_dangerousAreas.empty()) return 100.0f;
    const float share = 100.0f / static_cast<float>(_dangerousAreas.size());
    float safety = 100.0f;
    for (const auto& area : _dangerousAreas)
        if (area->IsInside(cell->i, cell->j)) safety -= share;
    // The share is rounded, so the repeated subtraction can end slightly off zero. The clamp keeps
    // the result within the range the weights expect.
    return GameUtilsCore::Clamp(safety, 0.0f, 100.0f);
}

// Gives the expected damage as a percentage of the target's present health. With accuracy 80,
// damage 50 and health 200 the expected damage is 40 and the result 20. There is no upper cap: the
// same card against health 20 gives 200.
float AbstractBehavior::GetFatalWoundPercent(const CardData* card, const ServerUnit* target) const {
    UnitAndLevelNullCheck();
    if (!card->HasDamage() || !card->IsValidTarget<ServerUnit>(_unit, target) || target->IsDead()) return 0.0f;
    float x = static_cast<float>(card->accuracy) / 100.0f * static_cast<float>(card->GetDamage());
    // The defence factor is applied to the expected damage, before the division by health, and is
    // left out for cards that ignore defence.
    if (target->HasDefence() && !card->IsIgnoreDefence()) x *= DEFENCE_DECREASE_COEFF;
    return x / static_cast<float>(target->health) * 100.0f;
}

// Joins the stored parts with the coefficients, except that the wound part already holds its own.
// With wound 20, safety 75 at 0.1, distance 50 at 0.1, two enemies at 1 and an equipped card the
// weight is 20 + 7.5 + 5 + 2 + 1 = 35.5. AttackCeiling::AtMost adds its terms in this same order
// and has to be changed together with it.
float AbstractBehavior::AttackWeighing::Weight(float cellSafetyWeightCoeff, float keepDistanceToEnemyWeightCoeff,
                                               float enemiesInUseAreaWeightCoeff) const {
    if (!bestEnemy) return 0.0f;
    return woundWeight + safety * cellSafetyWeightCoeff + keepDistance * keepDistanceToEnemyWeightCoeff +
           enemies * enemiesInUseAreaWeightCoeff + equipped;
}

// Searches the area once and keeps the parts of the weight apart, so that a caller can apply
// several sets of coefficients without a new search. Every early return gives a weighing without
// an enemy, for which Weight returns 0.
AbstractBehavior::AttackWeighing AbstractBehavior::WeighAttack(const CardData* card, const CellData* cell,
                                                               Direction direction, float woundWeightCoeff,
                                                               bool weighSafety) const {
    AttackWeighing weighing;
    if (!card->IsWeapon()) throw korv::InvalidOperationException("Card " + card->ToString() + " not for attack!");
    // The two lists are members used again by each weighing, so their contents last only until the
    // next call. Only the pointer to the chosen enemy leaves this method.
    std::vector<ServerUnit*>& enemies = _enemiesInArea;
    std::vector<ServerUnit*>& allies = _alliesInArea;
    GetUnitsInCardUseArea(card, cell, direction, &enemies, &allies);
    // An attack is dropped only when allies outnumber enemies. One ally beside one enemy still
    // passes, and with nobody found the method ends at the test for an enemy below.
    if (allies.size() > enemies.size()) return weighing;
    const bool pvp = _level->IsPvp();
    const bool all = card->AffectAllTargets();
    float wound = 0.0f;
    ServerUnit* bestEnemy = nullptr;
    for (ServerUnit* enemy : enemies) {
        float w = GetFatalWoundPercent(card, enemy);
        if (pvp && enemy->IsMainHero()) w *= MAIN_HERO_PVP_WEIGHT_INCREASE_COEFF;
        // With wounds of 20, 35 and 35, a card that affects all targets gets 90 and names the
        // third enemy, the last one found. A card for one target gets 35 and names the second,
        // since an equal wound does not replace the earlier one.
        if (all) {
            wound += w;
            bestEnemy = enemy;
        } else if (w > wound) {
            wound = w;
            bestEnemy = enemy;
        }
    }
    const float woundWeight = wound * woundWeightCoeff;
    // A wound weighing nothing is no attack (and an enemy found is none).
    if (woundWeight == 0.0f || !bestEnemy) return weighing;
    weighing.bestEnemy = bestEnemy;
    weighing.woundWeight = woundWeight;
    // The danger areas are set up only for a weight with a safety term.
    if (weighSafety) weighing.safety = CalculateCellSafety(cell);
    weighing.keepDistance = 100.0f;
    // The distance part grows with the gap to the nearest enemy: 2 cells at a largest range of 5
    // give 40. A largest range of zero keeps the full 100 and avoids a division by zero. The list
    // is not empty here, because an enemy was chosen above.
    if (const int32_t maxRange = card->MaxRange(); maxRange != 0) {
        int32_t nearest = std::numeric_limits<int32_t>::max();
        for (const ServerUnit* enemy : enemies) nearest = std::min(nearest, AIUtils::Distance(cell, enemy->GetCell()));
        weighing.keepDistance = GameUtilsCore::Clamp(
            static_cast<float>(nearest) / static_cast<float>(maxRange) * 100.0f, 0.0f, 100.0f);
    }
    // Counts every enemy found in the area, also for a card that wounds only one of them.
    weighing.enemies = static_cast<float>(enemies.size());
    weighing.equipped = card->IsActiveEquip() ? 1.0f : 0.0f;
    return weighing;
}

float AbstractBehavior::CalculateCellWeightForAttack(const CardData* card, const CellData* cell, Direction direction,
                                                     ServerUnit*& bestEnemy, float woundWeightCoeff,
                                                     float cellSafetyWeightCoeff, float keepDistanceToEnemyWeightCoeff,
                                                     float enemiesInUseAreaWeightCoeff) const {
    bestEnemy = nullptr;
    const AttackWeighing weighing =
        WeighAttack(card, cell, direction, woundWeightCoeff, cellSafetyWeightCoeff != 0.0f);
    bestEnemy = weighing.bestEnemy;
    return weighing.Weight(cellSafetyWeightCoeff, keepDistanceToEnemyWeightCoeff, enemiesInUseAreaWeightCoeff);
}

float AbstractBehavior::CalculateCellWeightForAttack(const CardData* card, ServerUnit*& bestEnemy,
                                                     float woundWeightCoeff, float cellSafetyWeightCoeff,
                                                     float keepDistanceToEnemyWeightCoeff,
                                                     float enemiesInUseAreaWeightCoeff) const {
    return CalculateCellWeightForAttack(card, _unit->GetCell(), _unit->direction, bestEnemy, woundWeightCoeff,
                                        cellSafetyWeightCoeff, keepDistanceToEnemyWeightCoeff,
                                        enemiesInUseAreaWeightCoeff);
}

void AbstractBehavior::CalculateCellWeightForAttack(const CellData* cell, const CardsByIndex& cards, float& weight,
                                                    Direction& direction, float woundWeightCoeff,
                                                    float cellSafetyWeightCoeff, float keepDistanceToEnemyWeightCoeff,
                                                    float enemiesInUseAreaWeightCoeff) const {
    // These are also the results when no card weighs above zero from the cell: weight 0 and facing
    // Down. A caller can tell that there is no attack by the weight and not by the direction.
    weight = 0.0f;
    direction = Direction::Down;
    const ServerUnit* target = nullptr;
    bool taken = false;
    const CardData* weighed[ServerUnit::HAND_SIZE + ServerUnit::EQUIPMENT_SIZE];
    size_t weighedCount = 0;
    for (const auto& [index, card] : cards) {
        // The same card again weighs the same: it cannot outweigh itself.
        if (std::find(weighed, weighed + weighedCount, card) != weighed + weighedCount) continue;
        // The array has room for a full hand and all equipment. A card past that number would
        // still be weighed but not remembered, so a repeat of it would only cost time.
        if (weighedCount < std::size(weighed)) weighed[weighedCount++] = card;
        // A shape the same for every facing weighs the same for each: only the first can win.
        const bool sameForEveryFacing = Areas::AreaFactory::IgnoresDirection(card->areaType);
        for (Direction facing : FACINGS) {
            ServerUnit* enemy = nullptr;
            const float w = CalculateCellWeightForAttack(card, cell, facing, enemy, woundWeightCoeff,
                                                         cellSafetyWeightCoeff, keepDistanceToEnemyWeightCoeff,
                                                         enemiesInUseAreaWeightCoeff);
            // The comparison is strict, so among equal weights the first card and its first facing
            // win. A change in the order of the cards or of FACINGS can therefore change the
            // choice.
            if (w > weight) {
                weight = w;
                direction = facing;
                target = enemy;
                taken = true;
            }
            if (sameForEveryFacing) break;
        }
    }
    // The direction returned is the one from the cell towards the chosen enemy, and it replaces
    // the facing that won the weighing. The winning facing remains only when the target has no
    // cell.
    if (taken && target && target->GetCell()) direction = GameUtils::GetDirection(cell, target->GetCell());
}

// Looks first at the shape asked last, then in the list shared with other behaviours, and only
// then in the store of the whole process behind a lock. The area passed in is touched only when
// the shape is met for the first time in the process, and is then left set up at the origin.
const AbstractBehavior::ShapeReach& AbstractBehavior::ReachOf(Areas::Area& area, CardData::AreaType type,
                                                              int32_t minRange, int32_t maxRange) const {
    const ShapeKey key{type, minRange, maxRange};
    if (_lastReach && _lastShape == key) return *_lastReach;
    _lastShape = key;
    for (const auto& [known, reach] : *_shapeReaches)
        if (known == key) return *(_lastReach = reach);
    return ReachMetFirst(area, key);
}

const AbstractBehavior::ShapeReach& AbstractBehavior::ReachMetFirst(Areas::Area& area, const ShapeKey& key) const {
    // The offsets hang on the shape and its ranges alone, nothing of a board: each shape is found
    // once in the process and kept as found for every behaviour after.
    static std::mutex foundLock;
    static std::vector<std::pair<ShapeKey, std::unique_ptr<const ShapeReach>>> found;
    // The lock is held while a new shape is being found, so two threads that meet it together do
    // not both list it. It also covers the search, since the vector may move its entries as it
    // grows.
    const std::lock_guard<std::mutex> hold(foundLock);
    const auto known = std::find_if(found.begin(), found.end(), [&key](const auto& entry) { return entry.first == key; });
    if (known != found.end()) {
        _lastReach = known->second.get();
    } else {
        // Each reach is held by its own pointer, so it stays at its address when the vector grows.
        // The plain pointers kept in _lastReach and in the shared lists depend on that.
        found.emplace_back(key, FindReach(area, key));
        _lastReach = found.back().second.get();
    }
    _shapeReaches->emplace_back(key, _lastReach);
    return *_lastReach;
}

// Sets the area up at the origin, so the positions it lists are the offsets themselves. For each
// facing it keeps their bounding box and, if that is small enough, a table from an offset to its
// place in the listing.
std::unique_ptr<AbstractBehavior::ShapeReach> AbstractBehavior::FindReach(Areas::Area& area, const ShapeKey& key) const {
    const auto [type, minRange, maxRange] = key;
    // The limits are the wrong way round on purpose: the first offset replaces both ends by min
    // and max. A facing without positions keeps this box, and it changes nothing when joined into
    // the box of any facing.
    constexpr OffsetBox NONE{std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::min(),
                             std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::min()};
    auto reach = std::make_unique<ShapeReach>();
    reach->byFacing = {NONE, NONE, NONE, NONE};
    reach->anyFacing = NONE;
    // A shape the same for every facing lists the same positions in the same order in each.
    const bool sameForEveryFacing = Areas::AreaFactory::IgnoresDirection(type);
    const int32_t facingsListed = sameForEveryFacing ? 1 : 4;
    for (int32_t facing = 0; facing < 4; ++facing) {
        // The later facings copy the first one's box and table, so a search can index by facing
        // without asking whether the shape depends on it.
        if (facing >= facingsListed) {
            reach->byFacing[static_cast<size_t>(facing)] = reach->byFacing[0];
            reach->places[static_cast<size_t>(facing)] = reach->places[0];
            continue;
        }
        // The listings are kept in a member because the pass over all facings at the end reads
        // them again.
        std::vector<std::pair<int32_t, int32_t>>& listing = _shapeListings[static_cast<size_t>(facing)];
        listing.clear();
        area.Init(0, 0, static_cast<Direction>(facing), minRange, maxRange, false);
        area.ForEachPosition([&listing](int32_t i, int32_t j) { listing.emplace_back(i, j); });
        OffsetBox& box = reach->byFacing[static_cast<size_t>(facing)];
        for (const auto& [i, j] : listing) {
            box.minI = std::min(box.minI, i);
            box.maxI = std::max(box.maxI, i);
            box.minJ = std::min(box.minJ, j);
            box.maxJ = std::max(box.maxJ, j);
        }
        const OffsetBox& any = reach->anyFacing;
        // The new box is built in full from the old values before it is assigned, so reading
        // through the reference to the same field gives no half-changed box.
        reach->anyFacing = {std::min(any.minI, box.minI), std::max(any.maxI, box.maxI), std::min(any.minJ, box.minJ),
                            std::max(any.maxJ, box.maxJ)};
        if (listing.empty()) continue;
        // The counts are 64-bit so that the product of two long sides cannot overflow before it is
        // compared. A box of -2 to 2 by 0 to 3 has 5 rows and 4 columns, and the offset (-1, 2)
        // lies at 1 * 4 + 2 = 6.
        const int64_t rows = int64_t{box.maxI} - box.minI + 1, columns = int64_t{box.maxJ} - box.minJ + 1;
        // The table stays empty for a box that is too large, which GetUnitsInUseArea reads as a
        // sign to search through the area itself.
        if (rows * columns > MAX_LISTED_OFFSETS) continue;
        std::vector<int32_t>& places = reach->places[static_cast<size_t>(facing)];
        // The value -1 marks offsets inside the box that the shape does not cover, for example the
        // corners of a round area.
        places.assign(static_cast<size_t>(rows * columns), -1);
        // Filling runs from the end so that the earliest entry is written last. An offset listed
        // at 0 and again at 2 first gets 2 and then 0.
        for (size_t n = listing.size(); n-- > 0;)  // each offset keeps its first place
            places[static_cast<size_t>((listing[n].first - box.minI) * columns + (listing[n].second - box.minJ))] =
                static_cast<int32_t>(n);
    }
    // Whether some facing holds an offset, over the box of any facing (as the facings' places, at
    // most four times as many offsets).
    const OffsetBox& any = reach->anyFacing;
    // If one facing has no table, none is made for all of them together, and AttackCeiling falls
    // back on the bounding box. That box may let in more enemies, so the ceiling gets looser but
    // not too low.
    const bool everyFacingPlaced = std::all_of(reach->places.begin(), reach->places.end(),
                                               [](const std::vector<int32_t>& places) { return !places.empty(); });
    if (everyFacingPlaced &&
        (int64_t{any.maxI} - any.minI + 1) * (int64_t{any.maxJ} - any.minJ + 1) <= 4 * MAX_LISTED_OFFSETS) {
        const int32_t columns = any.maxJ - any.minJ + 1;
        reach->heldInAnyFacing.assign(static_cast<size_t>((any.maxI - any.minI + 1) * columns), 0);
        // Only the listings filled in this call are read. For a shape the same in every facing,
        // the other three may still hold the offsets of an earlier shape.
        for (int32_t facing = 0; facing < facingsListed; ++facing)
            for (const auto& [i, j] : _shapeListings[static_cast<size_t>(facing)])
                reach->heldInAnyFacing[static_cast<size_t>((i - any.minI) * columns + (j - any.minJ))] = 1;
    }
    return reach;
}

// Both behaviours then add to and read one list. ReachOf reads it without a lock, so behaviours
// that share it must not search at the same time. The other's last reach is forgotten, and its
// next search looks the shape up in the new list.
void AbstractBehavior::ShareShapesWith(AbstractBehavior& other) const {
    other._shapeReaches = _shapeReaches;
    other._lastReach = nullptr;
}

// Looks up each findable unit's offset in the table of one facing, so the cost depends on the
// number of units and not on the size of the area. The table for the facing must not be empty,
// which the caller has to check, as it is indexed directly. Units are added to lists the caller
// has already cleared.
void AbstractBehavior::FindInArea(const ShapeReach& reach, size_t facing, const CellData* cell,
                                  const CellData* lineFrom, std::vector<ServerUnit*>* enemies,
                                  std::vector<ServerUnit*>* allies, bool checkShootable, bool addOnce) const {
    const OffsetBox& box = reach.byFacing[facing];
    const std::vector<int32_t>& places = reach.places[facing];
    // An offset's row and column in the box (unsigned: one below the box wraps past its end).
    const uint32_t lastRow = static_cast<uint32_t>(box.maxI) - static_cast<uint32_t>(box.minI);
    const uint32_t lastColumn = static_cast<uint32_t>(box.maxJ) - static_cast<uint32_t>(box.minJ);
    const uint32_t firstI = static_cast<uint32_t>(cell->i) + static_cast<uint32_t>(box.minI);
    const uint32_t firstJ = static_cast<uint32_t>(cell->j) + static_cast<uint32_t>(box.minJ);
    std::vector<std::pair<int32_t, const Findable*>>& listed = _listedInArea;
    listed.clear();
    // Read once: the lists' stores below are not the unit's team or the findable units.
    const int32_t team = _unit->team;
    const size_t columns = size_t{lastColumn} + 1;
    const int32_t* const placeAt = places.data();
    for (const Findable& f : _whileThinking.findable) {
        // With the cell at row 10 and a box from -2 to 2, firstI is 8 and lastRow 4. A unit at row
        // 11 gives 3 and is inside; one at row 7 wraps to 4294967295 and fails the same single
        // comparison that catches rows too far down.
        const uint32_t row = static_cast<uint32_t>(f.i) - firstI, column = static_cast<uint32_t>(f.j) - firstJ;
        if (row > lastRow || column > lastColumn) continue;
        const int32_t place = placeAt[static_cast<size_t>(row) * columns + column];
        // Units on a side with a null list are dropped here, so the list chosen in the second loop
        // is not null.
        if (place < 0 || !(f.occupant->team != team ? enemies : allies)) continue;
        // Kept in the order of their places as they come (a few: each put in at its place).
        listed.emplace_back(place, &f);
        // With places 2 and 7 in the list, a new 5 is swapped once with 7 and stops behind 2. The
        // order decides which of several equal targets is taken later.
        for (size_t n = listed.size() - 1; n > 0 && listed[n - 1].first > place; --n)
            std::swap(listed[n - 1], listed[n]);
    }
    std::optional<GameData::FireLines::From> lines;  // from lineFrom, found at the first line asked
    for (const auto& [place, f] : listed) {
        if (checkShootable) {
            // The lines are asked for only once a unit in the area needs one, and then serve all
            // units of this search. A search that finds nobody does not ask for them.
            if (!lines) lines.emplace(_level->LinesOfFireFrom(lineFrom->i, lineFrom->j));
            if (!lines->Passes(f->i, f->j)) continue;
        }
        std::vector<ServerUnit*>* list = f->occupant->team != team ? enemies : allies;
        if (!addOnce || std::find(list->begin(), list->end(), f->occupant) == list->end())
            list->push_back(f->occupant);
    }
}

// Null means the card's type has no area, and AttackCeiling then treats the card as reaching
// everywhere.
const AbstractBehavior::ShapeReach* AbstractBehavior::CardShape(const CardData* card) const {
    Areas::Area* area = _areaShapes.Get(card->areaType);
    return area ? &ReachOf(*area, card->areaType, card->MinRange(), card->MaxRange()) : nullptr;
}

// Prepares the wounds and places that do not change from cell to cell, so that AtMost can judge
// many cells without full searches. Every early return comes before _holds is set, and the ceiling
// must not be relied on then. The lists are taken out of the behaviour here and given back by the
// destructor.
AbstractBehavior::AttackCeiling::AttackCeiling(const AbstractBehavior& ai, const CardsByIndex& cards,
                                               float woundWeightCoeff, float cellSafetyWeightCoeff,
                                               float keepDistanceToEnemyWeightCoeff, float enemiesInUseAreaWeightCoeff)
    : _ai(ai),
      _woundCoeff(woundWeightCoeff),
      _safetyCoeff(cellSafetyWeightCoeff),
      _distanceCoeff(keepDistanceToEnemyWeightCoeff),
      _enemiesCoeff(enemiesInUseAreaWeightCoeff),
      _room(std::move(ai._ceilingRoom)) {
    // The room's lists as the last ceiling left them: emptied, their room kept.
    _room.cards.clear();
    _room.wounds.clear();
    _room.enemyPlaces.clear();
    _room.allyPlaces.clear();
    _room.enemyCells.clear();
    _room.enemies.clear();
    _room.allies.clear();
    // Each term of the weight grows with its part only for coefficients of no sign; a larger
    // unit searches from its front cells, beside the cell.
    if (!(woundWeightCoeff >= 0.0f && cellSafetyWeightCoeff >= 0.0f && keepDistanceToEnemyWeightCoeff >= 0.0f &&
          enemiesInUseAreaWeightCoeff >= 0.0f) ||
        !ai._thinking || ai._unit->size != 1)
        return;
    // The entries point into the board and the findable units of the present think, so the ceiling
    // should not outlive that think.
    std::vector<const ServerUnit*>& enemies = _room.enemies;
    std::vector<const ServerUnit*>& allies = _room.allies;
    for (const Findable& f : ai._whileThinking.findable) {
        const bool enemy = f.occupant->team != ai._unit->team;
        std::vector<const ServerUnit*>& side = enemy ? enemies : allies;
        // A unit's number is its position in its side's list. For one not yet known, the search
        // ends at the end of the list: with two enemies stored it gets number 2, and the push
        // below puts it exactly there. The number has to be taken before that push.
        const auto known = std::find(side.begin(), side.end(), f.occupant);
        (enemy ? _room.enemyPlaces : _room.allyPlaces)
            .push_back({f.i, f.j, static_cast<uint32_t>(known - side.begin())});
        if (known == side.end()) side.push_back(f.occupant);
    }
    if (enemies.size() > 64) return;  // one bit each in AtMost
    // Without ally places AlliesFound returns 0, so no card is ruled out for hitting too many
    // allies. The ceiling stays valid and only rules out fewer cells.
    if (allies.size() > 64) _room.allyPlaces.clear();
    // A cell may be null here, and the list keeps the entry so that its index still matches the
    // enemy's number.
    for (const ServerUnit* enemy : enemies) _room.enemyCells.push_back(enemy->GetCell());
    const bool pvp = ai._level->IsPvp();
    // The span of this box, taken without sign, is 4294967295, the largest value a row or column
    // can have. No enemy is therefore outside it.
    constexpr static OffsetBox EVERYWHERE{std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max(),
                                          std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()};
    for (const auto& [index, card] : cards) {
        const ShapeReach* shape = ai.CardShape(card);
        const OffsetBox& reach = shape ? shape->anyFacing : EVERYWHERE;
        // The wounds of all cards lie in one list, and each card keeps the index where its own
        // begin. With three enemies the second card starts at 3, and its wound on enemy 1 is at 4.
        // The exact mark is set only when a table of offsets exists, which AlliesFound relies on.
        const Card weighed{reach,
                           static_cast<uint32_t>(reach.maxI) - static_cast<uint32_t>(reach.minI),
                           static_cast<uint32_t>(reach.maxJ) - static_cast<uint32_t>(reach.minJ),
                           shape && !shape->heldInAnyFacing.empty() ? shape->heldInAnyFacing.data() : nullptr,
                           shape && !shape->heldInAnyFacing.empty() &&
                               Areas::AreaFactory::IgnoresDirection(card->areaType),
                           _room.wounds.size(),
                           card->AffectAllTargets(),
                           card->HasDamage(),
                           card->MaxRange(),
                           card->IsActiveEquip() ? 1.0f : 0.0f};
        for (const ServerUnit* enemy : enemies) {
            // The wound is worked out as in WeighAttack, with the same factor for main heroes. A
            // factor added there and not here could put the real weight above the ceiling.
            float w = ai.GetFatalWoundPercent(card, enemy);
            if (pvp && enemy->IsMainHero()) w *= MAIN_HERO_PVP_WEIGHT_INCREASE_COEFF;
            // A sum with a negative part may round past the sum of the others by more than the margin.
            if (weighed.all && w < 0.0f) return;
            _room.wounds.push_back(w);
        }
        _room.cards.push_back(weighed);
    }
    // Set only after every card has been taken in, as a ceiling over some of the cards would say
    // nothing about the others.
    _holds = true;
}

// Gives the lists back with their storage, so the next ceiling of this behaviour need not allocate
// them again.
AbstractBehavior::AttackCeiling::~AttackCeiling() { _ai._ceilingRoom = std::move(_room); }

// True means that no card can weigh more than the given weight from this cell, in any facing, so
// the full weighing can be left out. False only means that it might, since each part is estimated
// upwards. The answer depends on the constructor having set _holds.
bool AbstractBehavior::AttackCeiling::AtMost(const CellData* cell, float weight) const {
    std::optional<float> safety;
    std::optional<GameData::FireLines::From> lines;  // from the cell, found at the first line asked
    const int32_t cellI = cell->i, cellJ = cell->j;
    for (const Card& card : _room.cards) {
        // The enemies the card's search may find from the cell in some facing: within the
        // facing's area and, for a search that asks it, in a line of fire.
        uint64_t inReach = 0;
        int32_t inReachCount = 0;
        float most = 0.0f, all = 0.0f;
        int32_t farthest = 0;
        bool everyCellKnown = true;
        // The reach box's first row and column on the grid (unsigned: below the box wraps past it).
        const uint32_t firstI = static_cast<uint32_t>(cellI) + static_cast<uint32_t>(card.reach.minI);
        const uint32_t firstJ = static_cast<uint32_t>(cellJ) + static_cast<uint32_t>(card.reach.minJ);
        for (const Place& place : _room.enemyPlaces) {
            // The position's row and column in the reach box.
            const uint32_t row = static_cast<uint32_t>(place.i) - firstI;
            const uint32_t column = static_cast<uint32_t>(place.j) - firstJ;
            if (row > card.rowSpan || column > card.columnSpan) continue;
            const uint64_t bit = uint64_t{1} << place.unit;
            // A unit over several cells is counted once, as in the search. The places after the
            // one that counted it need no further test.
            if (inReach & bit) continue;
            // Without a table the box alone decides, and enemies in its uncovered corners count
            // too. That can only raise the ceiling.
            if (card.held && !card.held[static_cast<size_t>(row) * (size_t{card.columnSpan} + 1) + column]) continue;
            if (card.shootable) {
                if (!lines) lines.emplace(_ai._level->LinesOfFireFrom(cellI, cellJ));
                if (!lines->Passes(place.i, place.j)) continue;
            }
            // The bit is set only after the offset and the line of fire have passed. If one cell
            // of a large enemy is blocked, its other cells are still tried.
            inReach |= bit;
            ++inReachCount;
            const float w = _room.wounds[card.wounds + place.unit];
            most = std::max(most, w);
            all += std::max(w, 0.0f);
            // The farthest enemy is taken because the real distance part uses the nearest one
            // found in some facing, which cannot be farther. An enemy without a cell gives no
            // distance, and the part is then set to its largest value of 100.
            if (const CellData* at = _room.enemyCells[place.unit])
                farthest = std::max(farthest, AIUtils::Distance(cell, at));
            else
                everyCellKnown = false;
        }
        // No enemy within reach: the card weighs nothing from there.
        if (!inReach) continue;
        // No safety term for a coefficient of zero (its term is a zero whatever the safety).
        if (!safety) safety = _safetyCoeff != 0.0f ? _ai.CalculateCellSafety(cell) : 0.0f;
        // A sum of fewer of the parts in another order may round up past this one: a margin. The
        // terms add in AttackWeighing::Weight's order, each no smaller, so each rounding keeps the
        // order: the distance term is that of the nearest enemy found, at most that of the farthest.
        const float wound = card.all ? all * 1.001f : most;
        // With the farthest enemy at 3 and a largest range of 4 the part is at most 75. A largest
        // range of zero gives 100, as it does in WeighAttack.
        const float keepDistance =
            card.maxRange > 0 && everyCellKnown
                ? GameUtilsCore::Clamp(static_cast<float>(farthest) / static_cast<float>(card.maxRange) * 100.0f,
                                       0.0f, 100.0f)
                : 100.0f;
        const float ceiling = wound * _woundCoeff + *safety * _safetyCoeff + keepDistance * _distanceCoeff +
                              static_cast<float>(inReachCount) * _enemiesCoeff + card.equipped;
        // An equal ceiling is enough to rule the card out, because CalculateCellWeightForAttack
        // takes a new weight only when it is strictly larger.
        if (ceiling <= weight) continue;
        // An area the same in every facing finds exactly these enemies, and more allies than
        // enemies make an attack that weighs nothing.
        if (!card.exact || AlliesFound(card, cell, lines) <= inReachCount) return false;
    }
    // Each card either reaches no enemy, stays at or below the weight, or finds more allies than
    // enemies.
    return true;
}

// Counts the different allies the card would find from the cell. It reads the table of offsets
// without a null check, so it may be called only for cards marked exact. The lines of fire are
// shared with AtMost and are asked for at most once for a cell.
int32_t AbstractBehavior::AttackCeiling::AlliesFound(const Card& card, const CellData* cell,
                                                     std::optional<GameData::FireLines::From>& lines) const {
    uint64_t found = 0;
    int32_t count = 0;
    const uint32_t firstI = static_cast<uint32_t>(cell->i) + static_cast<uint32_t>(card.reach.minI);
    const uint32_t firstJ = static_cast<uint32_t>(cell->j) + static_cast<uint32_t>(card.reach.minJ);
    for (const Place& place : _room.allyPlaces) {
        const uint32_t row = static_cast<uint32_t>(place.i) - firstI;
        const uint32_t column = static_cast<uint32_t>(place.j) - firstJ;
        if (row > card.rowSpan || column > card.columnSpan) continue;
        // The number stays below 64, since the constructor empties the ally places when there are
        // more allies than bits.
        const uint64_t bit = uint64_t{1} << place.unit;
        if (found & bit) continue;
        if (!card.held[static_cast<size_t>(row) * (size_t{card.columnSpan} + 1) + column]) continue;
        if (card.shootable) {
            if (!lines) lines.emplace(_ai._level->LinesOfFireFrom(cell->i, cell->j));
            if (!lines->Passes(place.i, place.j)) continue;
        }
        found |= bit;
        ++count;
    }
    return count;
}

// Weighs the unit's cards from its present cell and facing only. The result is a member list that
// the next call overwrites, so it has to be used or copied before then.
const std::vector<AbstractBehavior::ImmediateAttack>& AbstractBehavior::WeighImmediateAttacks(
    float woundWeightCoeff, bool weighSafety) const {
    std::vector<ImmediateAttack>& attacks = _immediateAttacks;
    attacks.clear();
    ForEachCollectedCard(_unit, IsImmediateAttackHandCard, IsImmediateAttackSlotCard,
                         [&](int32_t index, const CardData* card) {
                             // The same card again weighs the same.
                             const auto same =
                                 std::find_if(attacks.begin(), attacks.end(),
                                              [card](const ImmediateAttack& a) { return a.card == card; });
                             // A second copy of a card gets its own entry with its own index and
                             // takes over the weighing of the first. The new entry is complete
                             // before push_back runs, so the iterator is no longer needed if the
                             // list then moves its storage.
                             attacks.push_back({index, card,
                                                same != attacks.end()
                                                    ? same->weighing
                                                    : WeighAttack(card, _unit->GetCell(), _unit->direction,
                                                                  woundWeightCoeff, weighSafety)});
                         });
    return attacks;
}

// The wound coefficient enters while the attacks are weighed and the other three when the
// decisions are made. A caller with several sets of those three can weigh once and use the
// overload that takes the attacks.
AbstractBehavior::Decisions AbstractBehavior::AttackSomeone(float woundWeightCoeff, float cellSafetyWeightCoeff,
                                                            float keepDistanceToEnemyWeightCoeff,
                                                            float enemiesInUseAreaWeightCoeff) const {
    return AttackSomeone(WeighImmediateAttacks(woundWeightCoeff), cellSafetyWeightCoeff,
                         keepDistanceToEnemyWeightCoeff, enemiesInUseAreaWeightCoeff);
}

AbstractBehavior::Decisions AbstractBehavior::AttackSomeone(const std::vector<ImmediateAttack>& attacks,
                                                            float cellSafetyWeightCoeff,
                                                            float keepDistanceToEnemyWeightCoeff,
                                                            float enemiesInUseAreaWeightCoeff) const {
    Decisions decisions;
    AttackSomeone(decisions, attacks, cellSafetyWeightCoeff, keepDistanceToEnemyWeightCoeff,
                  enemiesInUseAreaWeightCoeff);
    return decisions;
}

// Adds to the decisions already in the list and does not clear it. Attacks without an enemy give
// no decision, so the list may stay as it was.
void AbstractBehavior::AttackSomeone(Decisions& into, const std::vector<ImmediateAttack>& attacks,
                                     float cellSafetyWeightCoeff, float keepDistanceToEnemyWeightCoeff,
                                     float enemiesInUseAreaWeightCoeff) const {
    // One decision for each attack on an enemy: the list sized once.
    into.reserve(into.size() + static_cast<size_t>(std::count_if(attacks.begin(), attacks.end(),
                                                                 [](const ImmediateAttack& attack) {
                                                                     return attack.weighing.bestEnemy;
                                                                 })));
    for (const ImmediateAttack& attack : attacks) {
        const ServerUnit* enemy = attack.weighing.bestEnemy;
        if (!enemy) continue;
        const float weight = attack.weighing.Weight(cellSafetyWeightCoeff, keepDistanceToEnemyWeightCoeff,
                                                    enemiesInUseAreaWeightCoeff);
        // The decision aims at the cell of the chosen enemy. For a card that affects all targets
        // this is the last enemy found, while the weight covers all of them.
        into.push_back(CreateUseDecision(weight, attack.index, attack.card->id, enemy->GetCell()));
    }
}

// Joins the ranges of all the cards: 1 to 3 and 2 to 6 give 1 to 6, though no single card need
// cover that whole range. Both values are 0 when there is no such card, which looks the same as a
// card with ranges 0 to 0.
void AbstractBehavior::GetCurrentAttackRage(const ServerUnit* unit, int32_t& minAttackRange,
                                            int32_t& maxAttackRange) {
    minAttackRange = 0;
    maxAttackRange = 0;
    bool any = false;
    ForEachCollectedCard(unit, IsImmediateAttackHandCard, IsImmediateAttackSlotCard,
                         [&](int32_t, const CardData* card) {
                             // The first card sets both values directly. Compared with the
                             // starting 0 instead, a smallest range of 1 or more could never be
                             // recorded.
                             minAttackRange = any ? std::min(minAttackRange, card->MinRange()) : card->MinRange();
                             maxAttackRange = any ? std::max(maxAttackRange, card->MaxRange()) : card->MaxRange();
                             any = true;
                         });
}

}  // namespace KorvaneServer::AI::New
