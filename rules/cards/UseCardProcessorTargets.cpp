// The cells a card use affects.

#include <algorithm>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "core/Exceptions.h"
#include "core/Numbers.h"
#include "rules/board/AreaShapes.h"
#include "rules/board/BulletTracer.h"
#include "rules/board/CellData.h"
#include "rules/board/LevelData.h"
#include "data/tables/MissionsDB.h"
#include "rules/cards/CellSlotSet.h"
#include "rules/cards/UseCardProcessor.h"
#include "rules/engine/ServerGameLogic.h"
#include "rules/units/ServerUnit.h"

namespace KorvaneServer::Utils {

using GameData::CellData;

namespace {

std::string MissingText(bool missing) { return korv::BoolToString(missing); }

// Room for the splash squares is made at once up to this radius (a larger one grows as it fills).
constexpr int32_t kReservedRadius = 8;

// The id of the mission the battle engine plays, -1 without one.
int32_t MissionIdOf(const GameData::LevelData* level) {
    const ServerGameLogic* engine = level ? level->GetServerLogic() : nullptr;
    return engine && engine->GetMission() ? engine->GetMission()->id : -1;
}

bool IsInRangeFrom(const Areas::Area& area, const CellData* target) {
    if (area.IsInside(target->i, target->j)) return true;
    if (const ServerUnit* occupant = target->occupant())
        for (const CellData* cell : occupant->GetOccupiedCells())
            if (cell && area.IsInside(cell->i, cell->j)) return true;
    return false;
}

// Every reachable cell of the area, for a card that hits all targets.
void AddAllAreaCells(Areas::Area& area, ServerUnit* unit, const GameData::CardData* card,
                     GameData::LevelData* level, CellSlotSet& result) {
    const CellData* from = unit->GetCell();
    const auto isShootable = [level](int32_t i, int32_t j) { return level->map.IsShootable(i, j); };
    area.PrepareForIterate();
    int32_t i = 0, j = 0;
    while (area.GetNextCell(i, j)) {
        CellData* cell = level->map.GetCellData(i, j);
        if (!cell || cell->occupant() == unit) continue;
        if (card->HasDamage() && from && !BulletTracer::TraceWith(from->i, from->j, cell->i, cell->j, isShootable))
            continue;
        result.Add(cell);
    }
}

// A unit that covers several cells counts once, at its main cell.
CellData* CountedCell(CellData* cell) {
    const ServerUnit* occupant = cell->occupant();
    return occupant && occupant->GetOccupiedCells().size() > 1 && occupant->GetCell() ? occupant->GetCell() : cell;
}

// Up to this many cells merge in place, each looked for among those kept before it.
constexpr size_t kMergedInPlace = 16;

// The same for a few cells (up to kMergedInPlace) where they stand: how many are kept in front.
size_t CountOnceInPlace(CellData** cells, size_t count) {
    if (std::all_of(cells, cells + count, [](CellData* cell) { return CountedCell(cell) == cell; }))
        return count;  // nothing to merge: the same list
    size_t kept = 0;
    for (size_t k = 0; k < count; ++k) {
        CellData* counted = CountedCell(cells[k]);
        if (std::find(cells, cells + kept, counted) == cells + kept) cells[kept++] = counted;
    }
    return kept;
}

// Each cell counted at its counted cell, once, in order of first insertion.
void CountOnce(std::vector<CellData*>& cells) {
    if (cells.size() <= kMergedInPlace) {
        cells.resize(CountOnceInPlace(cells.data(), cells.size()));
        return;
    }
    if (std::all_of(cells.begin(), cells.end(), [](CellData* cell) { return CountedCell(cell) == cell; }))
        return;  // nothing to merge: the same list
    CellSlotSet collapsed;
    collapsed.Reserve(cells.size());
    for (CellData* cell : cells) collapsed.Add(CountedCell(cell));
    cells = std::move(collapsed).TakeList();
}

// The targets of a card without splash on the centres, when nothing else was gathered: the
// centres themselves, each once, the valid ones. False when a centre is not the grid's cell at
// its position (the gathering's general way then decides).
bool GatherCentresOnly(std::span<CellData* const> centres, ServerUnit* unit, const GameData::CardData* card,
                       const GameData::LevelData& level, UseCardProcessor::AffectedCells& affected) {
    const auto gather = [&](CellData** cells) -> std::optional<size_t> {
        size_t count = 0;
        for (CellData* centre : centres) {
            if (!centre) continue;
            if (level.map.GetCellData(centre->i, centre->j) != centre) return std::nullopt;
            if (std::find(cells, cells + count, centre) == cells + count) cells[count++] = centre;
        }
        const auto invalid = [&](CellData* cell) { return !card->IsValidTarget<ServerUnit>(unit, cell); };
        return static_cast<size_t>(std::remove_if(cells, cells + count, invalid) - cells);
    };
    // The centres are the target or the few cells of the unit on it: the usual few stand in place.
    if (centres.size() <= UseCardProcessor::AffectedCells::IN_PLACE) {
        const std::span<CellData*, UseCardProcessor::AffectedCells::IN_PLACE> room = affected.Room();
        const std::optional<size_t> count = gather(room.data());
        if (!count) return false;
        affected.Keep(CountOnceInPlace(room.data(), *count));
        return true;
    }
    std::vector<CellData*> cells(centres.size());
    const std::optional<size_t> count = gather(cells.data());
    if (!count) return false;
    cells.resize(*count);
    CountOnce(cells);
    affected.Keep(std::move(cells));
    return true;
}

}  // namespace

std::vector<CellData*> UseCardProcessor::GetTargets(ServerUnit* unit, const CardData* card, CellData* target,
                                                    LevelData* level) {
    AffectedCells affected;
    GetTargets(unit, card, target, level, affected);
    const std::span<CellData* const> cells = affected.Cells();
    return std::vector<CellData*>(cells.begin(), cells.end());
}

void UseCardProcessor::GetTargets(ServerUnit* unit, const CardData* card, CellData* target, LevelData* level,
                                  AffectedCells& affected) {
    if (!unit || !card || !target || !level)
        throw korv::ArgumentException("Wrong parameters !unit: " + MissingText(!unit) + " card: " +
                                      MissingText(!card) + " target: " + MissingText(!target) +
                                      " level: " + MissingText(!level));
    Areas::Area* area = level->UseAreas().Get(card->areaType);
    CellSlotSet result;
    bool inRange = false;
    // A unit of one cell fronts from its cell: its list of front cells is that cell alone.
    CellData* own = unit->GetCell();
    std::span<CellData* const> fronts(&own, 1);
    std::vector<CellData*> largeFront;
    if (area && unit->size != 1 && own) {
        largeFront = unit->GetFrontCells(own);
        fronts = largeFront;
    }
    if (area)
        for (CellData* front : fronts) {
            if (!front) continue;
            area->Init(front->i, front->j, unit->direction, card->MinRange(), card->MaxRange(), false);
            inRange = inRange || IsInRangeFrom(*area, target);
            if (card->AffectAllTargets()) AddAllAreaCells(*area, unit, card, level, result);
        }
    if (!inRange) {
        const CellData* position = unit->GetCell();
        throw korv::InvalidOperationException(
            "Target:" + target->ToString() + " out of card range: " + card->ToString() +
            " unit position: " + (position ? position->ToString() : std::string()) +
            "; unit_direction: " + korv::EnumToString(unit->direction) + "; mission: " + std::to_string(MissionIdOf(level)) + ";");
    }

    // The target, or every cell of the unit on it (empty entries are skipped where used).
    std::span<CellData* const> centres(&target, 1);
    if (card->IsUnitTargeted()) {
        const ServerUnit* occupant = target->occupant();
        if (!occupant)
            throw korv::InvalidOperationException(std::to_string(card->id) +
                                                  "No unit in cell for unit-targeted card.");
        centres = occupant->GetOccupiedCells();
    }
    const int32_t radius = card->radius;
    // Without splash and area cells each centre is its own square's one cell: the set below would
    // gather the centres once each and take out the invalid ones.
    if (radius == 0 && result.Count() == 0 && GatherCentresOnly(centres, unit, card, *level, affected)) return;
    // The centres are a unit's few cells at most: a look through them is the membership test.
    const auto isCentre = [&centres](const CellData* cell) {
        return std::find(centres.begin(), centres.end(), cell) != centres.end();
    };
    // The splash cells in the order first met, each once: one centre's square holds each cell once, the
    // squares of a large unit's cells overlap.
    std::vector<CellData*> splash;
    if (radius >= 0 && radius <= kReservedRadius) {
        const auto square = static_cast<size_t>(2 * radius + 1) * static_cast<size_t>(2 * radius + 1);
        result.Reserve(result.Count() + centres.size() * square);
        if (radius > 0) splash.reserve(centres.size() * square);  // a square of one cell is a centre
    }
    for (const CellData* centre : centres)
        if (centre)
            for (int32_t di = -radius; di <= radius; ++di)
                for (int32_t dj = -radius; dj <= radius; ++dj) {
                    CellData* cell = level->map.GetCellData(centre->i + di, centre->j + dj);
                    if (!cell) continue;
                    result.Add(cell);
                    if (isCentre(cell)) continue;
                    if (centres.size() == 1 || std::find(splash.begin(), splash.end(), cell) == splash.end())
                        splash.push_back(cell);
                }

    // Every splash cell is held here; the valid ones that this test takes out go back below.
    std::vector<CellData*> takenOut;
    result.RemoveIf([&](CellData* cell) {
        if (card->IsValidTarget<ServerUnit>(unit, cell)) return false;
        takenOut.push_back(cell);
        return true;
    });
    std::erase_if(splash, [&](CellData* cell) { return !card->IsValidRadiusTarget<ServerUnit>(unit, cell); });
    // Adding a splash cell still held changes nothing, so only those taken out are added again.
    if (!takenOut.empty())
        for (CellData* cell : splash)
            if (std::find(takenOut.begin(), takenOut.end(), cell) != takenOut.end()) result.Add(cell);

    std::vector<CellData*> cells = std::move(result).TakeList();
    CountOnce(cells);
    affected.Keep(std::move(cells));
}

bool UseCardProcessor::TargetsValidationIsRequired(const CardData* card) {
    return !(card && card->weapon && card->weapon->HasTag(GameData::WeaponData::Tags::PowerJump));
}

void UseCardProcessor::ValidateTargets(std::span<CellData* const> targets) const {
    if (!_card || !_card->IsUnitTargeted()) return;
    for (const CellData* cell : targets)
        if (cell && cell->occupant()) return;
    throw korv::InvalidOperationException("No targets found");
}

}  // namespace KorvaneServer::Utils
