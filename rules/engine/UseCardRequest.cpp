/*
 * Carries out a request to play a card, from the checks on unit, hand and card to the answer and
 * the broadcast event. ExecuteImpl first lets enemies strike a unit that is about to walk off; if
 * one does, the card is not marked as used and a copy of the request goes into the answer. The
 * action then leads to Move, UseItem or EquipItem. Moves are judged by TestMove, which CheckMove
 * and CanMove share, and go on to cell visits, the card's extra effect, triggers and overwatch in
 * that order. Card uses, a move's extra one included, pass through RunUse.
 */
#include "rules/engine/UseCardRequest.h"

#include <array>
#include <span>
#include <vector>

#include "core/Exceptions.h"
#include "core/TextFormat.h"
#include "data/tables/CardsDB.h"
#include "data/tables/MissionsDB.h"
#include "protocol/messages/events/CardUsedEvent.h"
#include "protocol/messages/events/UnitChangedDirectionEvent.h"
#include "protocol/messages/responses/UseCardResponse.h"
#include "rules/board/BulletTracer.h"
#include "rules/board/CellData.h"
#include "rules/board/GameUtils.h"
#include "rules/board/PathFinder.h"
#include "rules/cards/OutOfLineBuild.h"
#include "rules/cards/Status.h"
#include "rules/cards/UseCardProcessor.h"
#include "rules/engine/MessageCopy.h"
#include "rules/engine/ServerGameLogic.h"

namespace KorvaneServer::GameOperations {

using Codes = Operations::UseCardActionCodes;
using GameData::CardData;

namespace {

std::string UnitText(const ServerUnit& unit) {
    return "ServerUnit(id=" + std::to_string(unit.id) + ", dataId=" + std::to_string(unit.dataId) + ")";
}

bool IsMoveKind(const CardData& card) { return card.IsMove() || card.IsJump() || card.IsTeleport(); }

// The cells a move goes over, its start first: the path's cells, or without a path the start
// and the target. A walk's few cells stand in place, a longer one's on the heap.
class WalkedCells {
public:
    WalkedCells(const PathFind::CellPath* path, GameData::CellData* start, GameData::CellData* target) {
        if (!path) {
            _inPlace[0] = start;
            _inPlace[1] = target;
            _cells = std::span<GameData::CellData* const>(_inPlace.data(), 2);
            return;
        }
        // The path is linked from its last step back to its first, so it is counted and then
        // filled from the end. With three steps the target lands in cells[2] and the start in
        // cells[0].
        size_t count = 0;
        for (const PathFind::CellPath* step = path; step; step = step->Previous()) ++count;
        GameData::CellData** cells = _inPlace.data();
        // Up to 16 cells fit in _inPlace. A path of 17 takes the vector, which must not be resized
        // afterwards because _cells points into it.
        if (count > _inPlace.size()) {
            _heap.resize(count);
            cells = _heap.data();
        }
        size_t at = count;
        for (const PathFind::CellPath* step = path; step; step = step->Previous()) cells[--at] = step->LastStep();
        _cells = std::span<GameData::CellData* const>(cells, count);
    }
    // _cells may point into this object's own _inPlace, so a copied span would still refer to the
    // source object.
    WalkedCells(const WalkedCells&) = delete;
    WalkedCells& operator=(const WalkedCells&) = delete;

    std::span<GameData::CellData* const> Cells() const { return _cells; }

private:
    std::array<GameData::CellData*, 16> _inPlace{};
    std::vector<GameData::CellData*> _heap;
    std::span<GameData::CellData* const> _cells;
};

// UseCard's work on a processor made by the caller (the answer's use is made shared at once).
void RunUse(Utils::UseCardProcessor& processor, ServerUnit* unit, const CardData* card, int32_t cardIndex,
            GameData::CellData* target, ServerGameLogic* serverLogic, int32_t qtePercent, bool use,
            bool checkKilledUnits, bool isOverwatch, const std::vector<int32_t>* additionalParamenetrs) {
    processor.Setup(unit, card, cardIndex, target, serverLogic->GetLevel(), qtePercent, true);
    // The custom parameters go in between Setup and Use, so that they are in place when the card
    // runs.
    if (additionalParamenetrs && !additionalParamenetrs->empty())
        processor.AddCustomModifierParameters(additionalParamenetrs);
    // A prepared use ends here: no delayed work runs and no kill is credited.
    if (!use) return;
    processor.Use();
    if (!checkKilledUnits) return;
    // Delayed work comes before the dead are gathered, so that deaths it causes can be credited
    // too.
    serverLogic->RunDelayedWork();  // the events go with the next broadcast or answer
    // A mine's or grenade's kills go to its living owner.
    ServerUnit* credited = unit->owner && !unit->owner->IsDead() ? unit->owner : unit;
    const std::vector<ServerUnit*> died = serverLogic->GetDiedUnits();
    // A percent other than -1 marks a rage attack, 0 included.
    credited->CheckAndApplyKillUnitsBuffs(card, died, qtePercent != -1, isOverwatch);
    if (qtePercent != -1) credited->CheckAndApplyBuffs(ServerUnit::Buff::EventType::RageAttack);
}

}  // namespace

std::unique_ptr<Utils::UseCardProcessor> UseCardRequest::UseCard(ServerUnit* unit, const CardData* card,
                                                                 int32_t cardIndex, CellData* target,
                                                                 ServerGameLogic* serverLogic, int32_t qtePercent,
                                                                 bool use, bool checkKilledUnits, bool isOverwatch,
                                                                 const std::vector<int32_t>* additionalParamenetrs) {
    auto processor = std::make_unique<Utils::UseCardProcessor>();
    RunUse(*processor, unit, card, cardIndex, target, serverLogic, qtePercent, use, checkKilledUnits, isOverwatch,
           additionalParamenetrs);
    return processor;
}

bool UseCardRequest::CheckActionIsInterruptable(const CardData& card) {
    return card.additionalActionType == CardData::ActionType::UseCard;
}

bool UseCardRequest::AdditionalMoveEffectWithoutMovingIsAcceptable(const CardData& card) {
    return !card.IsPowerJump();
}

bool UseCardRequest::TurnsInPlace(const CardData& card) { return IsMoveKind(card) && !card.IsPowerJump(); }

void UseCardRequest::ExecuteImpl() {
    // Move reads this flag too, so a value from an earlier run must not remain.
    _isApplyMeleeOverwatch = false;
    ServerUnit* current = serverLogic->GetCurrentUnit();
    // A negative unitId, the default, finds no unit and is refused. While there is a current unit
    // it must be the one named; without one, any unit found may play.
    ServerUnit* unit = unitId >= 0 ? serverLogic->GetUnitById(unitId) : nullptr;
    if (!unit || (current && unit != current))
        throw korv::InvalidOperationException("UseCardRequest: Unit not found or is not current. unitId = " +
                                              std::to_string(unitId) + ", currentUnitId = " +
                                              std::to_string(current ? current->id : -1));
    if (!unit->CanUseCards()) throw korv::InvalidOperationException("Unit has no actions left!");
    // The hand from the request has to be set before GetCard reads the card at cardIndex. An
    // absent or empty list leaves the unit's hand alone.
    if (cardsInHand && !cardsInHand->empty()) unit->SetHand(&*cardsInHand);
    const CardData* card = unit->GetCard(cardIndex);
    if (!card) throw korv::InvalidOperationException("UseCardRequest: no card at index " + std::to_string(cardIndex));
    if (cardId >= 0 && cardId != card->id)
        throw korv::InvalidOperationException("UseCardRequest: cards don't match! serverCard: " +
                                              std::to_string(card->id) + ", clientCard: " + std::to_string(cardId));
    // Looked up whatever the action is. The result may be null, which Move tests for itself.
    CellData* target = serverLogic->GetLevel()->GetCell(targetCellI, targetCellJ);
    // CheckAndApplyMeleeOverwatch stands last in the condition because it has effects: enemies
    // strike as soon as it is called. A jump, a turn on the unit's own cell and a request marked
    // isAutoRepeat must not set it off.
    if (action == Codes::ACTION_MOVE && !isAutoRepeat && target != unit->GetCell() && !card->IsJump() &&
        serverLogic->CheckAndApplyMeleeOverwatch(unit))
        _isApplyMeleeOverwatch = true;
    // CardUsed is left out for an interrupted move, whose request is copied into the answer below.
    if (!_isApplyMeleeOverwatch) unit->CardUsed(cardIndex, action);
    // The answer and the event hold one record of the use: neither changes it once it is made.
    std::shared_ptr<Utils::UseCardProcessor> processor;
    switch (action) {
        case Codes::ACTION_MOVE:
            Move(unit, card, target);
            break;
        case Codes::ACTION_USE:
            processor = UseItem(unit, card, target);
            break;
        case Codes::ACTION_EQUIP:
            EquipItem(unit, card, false);
            break;
        case Codes::ACTION_RELOAD:
            EquipItem(unit, card, true);
            break;
        default:
            break;
    }
    std::unique_ptr<UseCardRequest> delayed;
    if (!_isApplyMeleeOverwatch) {
        serverLogic->CheckAndApplyStatuses(static_cast<uint8_t>(Statuses::Status::Type::UnitUseCard), unit);
        serverLogic->CheckAndApplyOozes(unit);
        unit->SendUnitUseCard(card->id, action);
    } else {
        delayed = CopyMessage(*this);
    }
    const bool interruptable = action == Codes::ACTION_MOVE && CheckActionIsInterruptable(*card);
    const std::shared_ptr<Utils::UseCardProcessor> recorded = std::move(processor);
    response = std::make_unique<Operations::UseCardResponse>(recorded, action, std::move(delayed), interruptable);
    // The event needs coordinates, so a target off the board falls back to the unit's cell. With
    // neither there is no broadcast, but the answer is already made.
    const CellData* cell = target ? target : unit->GetCell();
    if (!cell) return;
    // An interrupted move is broadcast as EMPTY_ACTION, which keeps it apart from a finished one.
    serverLogic->BroadcastUserEvent(std::make_shared<Events::CardUsedEvent>(
        unit->id, card->id, cell->i, cell->j, recorded, _isApplyMeleeOverwatch ? Codes::EMPTY_ACTION : action,
        cardIndex, qtePercent, equipSlot, false, interruptable));
}

// The first test that fails names the refusal. The target and the unit's cell must not be null.
// path is set only if the search runs: it stays as given for a move onto the unit's own cell, a
// blocked jump line or a known cost within reach.
UseCardRequest::MoveRefusal UseCardRequest::TestMove(ServerUnit* unit, const CardData* card, CellData* target,
                                                     const GameData::LevelData& level, bool ignorePathLength,
                                                     std::optional<int32_t> knownCost,
                                                     PathFind::CellPath::Ptr& path) {
    // Every cell of the unit's block at the target must be free or its own: a larger unit
    // never ends its move over another unit's cells.
    if (!GameUtils::CanUnitOccupyCell(target, unit)) return MoveRefusal::Busy;
    if (target == unit->GetCell()) return MoveRefusal::None;
    const bool isJump = card->IsJump();
    const bool isTeleport = card->IsTeleport();
    const int32_t maxLength = card->GetMovePointsOrJumpRange(*unit);
    CellData* start = unit->GetCell();
    const GameData::CellMapData& map = level.map;
    if (isJump || isTeleport) {
        // The jump line's trace (TraceNullAndJumpOver's) with the test called directly: the AI
        // tests every cell a jump reaches. The tests are the map's IsExist and IsExistAndCanJumpOver.
        const auto exists = [&map](int32_t i, int32_t j) { return map.GetCellData(i, j) || map.OutOfMap(i, j); };
        const auto jumpsOver = [&map](int32_t i, int32_t j) {
            const CellData* cell = map.GetCellData(i, j);
            return cell && cell->canJumpOver();
        };
        // A teleport is stopped only by a gap inside the map, since positions outside it count as
        // existing. A jump needs canJumpOver, and a position without a cell stops it.
        const bool clear = isTeleport ? BulletTracer::TraceWith(start->i, start->j, target->i, target->j, exists)
                                      : BulletTracer::TraceWith(start->i, start->j, target->i, target->j, jumpsOver);
        if (!clear) return MoveRefusal::NoJumpLine;
    }
    // With a reach of 4, a known cost of 3 is accepted at once. A known cost of 5 still goes to
    // the search, which may find a shorter path.
    if (knownCost && *knownCost <= maxLength) return MoveRefusal::None;
    path = PathFind::PathFinder::FindPath(level, unit, start, target, isJump, maxLength, false);
    // With ignorePathLength even a missing path passes, so a caller may get None together with a
    // null path.
    if (!ignorePathLength && (!path || path->TotalCost() > maxLength)) return MoveRefusal::TooFar;
    return MoveRefusal::None;
}

bool UseCardRequest::CanMove(ServerUnit* unit, const CardData* card, CellData* target,
                             const GameData::LevelData& level, std::optional<int32_t> knownCost) {
    PathFind::CellPath::Ptr path;
    // A null target or a unit without a cell gives false here, before TestMove would read them.
    return target && unit->GetCell() &&
           TestMove(unit, card, target, level, false, knownCost, path) == MoveRefusal::None;
}

std::optional<std::string> UseCardRequest::CheckMove(ServerUnit* unit, const CardData* card, CellData* target,
                                                     const GameData::LevelData& level, bool ignorePathLength,
                                                     PathFind::CellPath::Ptr* pathFound) {
    PathFind::CellPath::Ptr path;
    // Unlike CanMove, this does not test the target or the unit's cell for null, so the caller
    // must.
    const MoveRefusal refusal = TestMove(unit, card, target, level, ignorePathLength, std::nullopt, path);
    if (pathFound) *pathFound = path;
    switch (refusal) {
        case MoveRefusal::None:
            return std::nullopt;
        case MoveRefusal::Busy: {
            // The cell of the block that is taken (the target itself for a one-cell unit).
            const CellData* taken = target;
            // For a larger unit the target itself may be free while another cell of its block is
            // taken. If no such cell turns up, the text names the target.
            for (const CellData* cell : unit->GetOccupiedCells(target))
                if (cell && cell->isBusy() && cell->occupant() != unit) {
                    taken = cell;
                    break;
                }
            const ServerUnit* occupant = taken->occupant();
            return korv::Format("Target cell ({0} : {1}) is busy! Occupant = {2}, Card = {3}", taken->i, taken->j,
                                occupant ? UnitText(*occupant) : std::string("null"), card->name);
        }
        case MoveRefusal::NoJumpLine:
            return "Target cell is unreachable for jump! " + target->ToString();
        case MoveRefusal::TooFar:
            break;
    }
    // Only TooFar gets here. The mission comes from the engine if the level has one, else from the
    // level. Without a mission the id is -1 and is_pvp reads False.
    const ServerGameLogic* engine = level.GetServerLogic();
    const GameData::MissionData* mission = engine ? engine->GetMission() : level.missionData();
    const int32_t missionId = mission ? mission->id : -1;
    const bool pvp = missionId >= 1 && engine && engine->IsPvpGame();
    const int32_t maxLength = card->GetMovePointsOrJumpRange(*unit);
    return "target cell is too far! path=" + (path ? std::to_string(path->TotalCost()) : std::string("null")) +
           ";card_id: " + std::to_string(card->id) + "; mission: " + std::to_string(missionId) +
           "; is_pvp: " + (pvp ? "True" : "False") + "; start_cell: " + unit->GetCell()->ToString() +
           "; end_cell: " + target->ToString() + "; isJump: " + (card->IsJump() ? "True" : "False") +
           "; move_points: " + std::to_string(maxLength) + ";";
}

void UseCardRequest::Move(ServerUnit* unit, const CardData* card, CellData* target) {
    // CheckMove reads the target without a null test, so a cell off the board has to be refused
    // first.
    if (!target)
        throw korv::InvalidOperationException("UseCardRequest: target cell (" + std::to_string(targetCellI) + ", " +
                                              std::to_string(targetCellJ) + ") is not on the board");
    PathFind::CellPath::Ptr path;
    // An interrupted move leaves the unit on its cell, so the length of the path is ignored then
    // and path may come back null.
    if (std::optional<std::string> refusal =
            CheckMove(unit, card, target, *serverLogic->GetLevel(), _isApplyMeleeOverwatch, &path))
        throw korv::InvalidOperationException(*refusal);
    if (target == unit->GetCell()) {
        // A power jump onto the unit's own cell passes the test but has no effect here and gives
        // no turn.
        if (TurnsInPlace(*card)) {
            ChechMoveAdditionalEffects(unit, card, target);
            serverLogic->canUnitTurn = true;
        }
    } else {
        const bool isJump = card->IsJump();
        CellData* start = unit->GetCell();
        GameData::LevelData* level = serverLogic->GetLevel();
        // walked has to outlive cells, which points into it.
        const WalkedCells walked(path.get(), start, target);
        const std::span<CellData* const> cells = walked.Cells();
        CellData* endCell = target;
        // The strike may have killed the unit, and a dead one is not placed again. Returning here
        // skips cell visits, the extra effect, triggers and overwatch.
        if (_isApplyMeleeOverwatch) {
            if (!unit->IsDead()) {
                unit->SetCell(start);
                unit->SetDirection(GameUtils::GetDirection(target, start));
            }
            return;
        }
        if (isJump) {
            // True from VisitCell means that the unit was halted, which costs it the free turn. A
            // jump visits just the cell it lands on.
            if (level->VisitCell(unit, target, true, false)) {
                unit->SetCell(target);
                unit->SetDirection(GameUtils::GetDirection(start, target));
            } else {
                unit->SetCell(target);
                serverLogic->canUnitTurn = true;
            }
        } else {
            bool stopped = false;
            // Index 0 is the start and is not visited. With four cells n runs from 1 to 3, and 3
            // is passed as the last. The first cell that halts the unit becomes endCell and ends
            // the walk.
            for (size_t n = 1; n < cells.size() && !stopped; ++n) {
                if (!level->VisitCell(unit, cells[n], n + 1 == cells.size(), false)) continue;
                unit->SetCell(cells[n]);
                // It faces the way it walked: from the cell it came from (its start, on the first step).
                unit->SetDirection(GameUtils::GetDirection(cells[n - 1], cells[n]));
                endCell = cells[n];
                stopped = true;
            }
            if (!stopped) {
                unit->SetCell(target);
                serverLogic->canUnitTurn = true;
            }
        }
        // The death test is needed again because the unit may have died during the cell visits.
        if (!unit->IsDead()) {
            if (IsMoveKind(*card)) ChechMoveAdditionalEffects(unit, card, target);
            // Triggers run up to and including endCell. A unit halted at index 2 of five cells
            // sets off those at 1 and 2, and the cells beyond are left alone.
            for (size_t n = 1; n < cells.size(); ++n) {
                level->VisitTriggers(unit, cells[n], cells[n] == endCell);
                if (cells[n] == endCell) break;
            }
            // Comes last, so that enemies react to the unit where its move ended.
            serverLogic->CheckAndApplyOverwatch(unit);
        }
    }
    // ChangeUnitDirecton throws unless canUnitTurn is set, so the flag is tested first. A
    // moveDirection of -1 asks for no turn and leaves the flag as it is.
    if (serverLogic->canUnitTurn && moveDirection != -1) {
        const auto direction = static_cast<UnitDirection>(moveDirection);
        serverLogic->ChangeUnitDirecton(direction);
        serverLogic->AddTriggeredEvent(std::make_unique<Events::UnitChangedDirectionEvent>(direction));
    }
}

// Plays the second card that a move may carry, whose id is the first additional parameter. Move
// calls it for a turn on the spot as well as after a real move.
void UseCardRequest::ChechMoveAdditionalEffects(ServerUnit* unit, const CardData* card, CellData* target) {
    if (card->additionalActionType != CardData::ActionType::UseCard) return;
    const CardData* effect = GameData::CardsDB::Get(card->additionalActionParameters[0]);
    std::unique_ptr<Utils::UseCardProcessor> processor =
        UseCard(unit, effect, -1, target, serverLogic, -1, true, true, false, nullptr);
    // The event takes over the processor, so it is made after the use has run. It names the extra
    // card, not the one that moved the unit.
    serverLogic->AddTriggeredEvent(std::make_unique<Events::CardUsedEvent>(
        unit->id, effect->id, target->i, target->j, std::move(processor), Codes::ACTION_USE, -1, -1, 0, true, false));
}

std::shared_ptr<Utils::UseCardProcessor> UseCardRequest::UseItem(ServerUnit* unit, const CardData* card,
                                                                 CellData* target) {
    int32_t percent = -1;
    // Rage is reset only after the test has passed. A percent of 40 needs CanUseRage and reaches
    // RunUse as 40, while -1 leaves rage alone.
    if (qtePercent != -1) {
        if (!unit->CanUseRage() && qtePercent > 0)
            throw korv::InvalidOperationException(
                "Can't use qte rage with buff SpecialType.CantUseRageQte or Rage not full");
        unit->ResetRage();
        percent = qtePercent;
    }
    auto processor = std::make_shared<Utils::UseCardProcessor>();
    RunUse(*processor, unit, card, cardIndex, target, serverLogic, percent, true, true, false, nullptr);
    return processor;
}

void UseCardRequest::EquipItem(ServerUnit* unit, const CardData* card, bool reload) {
    if (reload) {
        unit->Reload(card, equipSlot);
        return;
    }
    // A pair-handed card stands for two others: its first action parameter names the card for slot
    // 0 and its first additional parameter the one for slot 1. equipSlot is not read, and an id
    // without a card is passed over.
    if (card->handType == CardData::HandType::PairHanded) {
        if (card->actionType == CardData::ActionType::UseCard)
            if (const CardData* first = GameData::CardsDB::Get(card->actionParameters[0])) unit->Equip(first, 0);
        if (card->additionalActionType == CardData::ActionType::UseCard)
            if (const CardData* second = GameData::CardsDB::Get(card->additionalActionParameters[0]))
                unit->Equip(second, 1);
        return;
    }
    unit->Equip(card, equipSlot);
}

const korv::ClassInfo& UseCardRequest::StaticClassInfo() {
    using O = UseCardRequest;
    static constinit MadeOnce<korv::ClassInfo> table;
    return table.Get([] {
        // The numbers 0 to 10 follow the order of the header's fields, and each is used once.
        // _isApplyMeleeOverwatch is left out, being the state of a single run.
        return korv::ClassBuilder<O, AbstractGameOperation>("UseCardRequest",
                                                            "KorvaneServer.GameOperations.UseCardRequest")
            .Field<&O::action>("action", 0)
            .Field<&O::cardIndex>("cardIndex", 1)
            .Optional<&O::equipSlot>("equipSlot", 2)
            .Optional<&O::targetCellI>("targetCellI", 3)
            .Optional<&O::targetCellJ>("targetCellJ", 4)
            .Optional<&O::qtePercent>("qtePercent", 5)
            .Optional<&O::moveDirection>("moveDirection", 6)
            .Optional<&O::cardId>("cardId", 7)
            .Optional<&O::unitId>("unitId", 8)
            .Optional<&O::cardsInHand>("cardsInHand", 9)
            .Optional<&O::isAutoRepeat>("isAutoRepeat", 10)
            .Build();
    });
}

}  // namespace KorvaneServer::GameOperations
