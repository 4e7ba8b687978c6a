/*
 * Runs one think of an AI unit and supplies the helpers that behaviours build their decisions
 * with. Think() takes stock of the board, lets CalculateDecisions() propose weighted decisions and
 * returns the operation of the one it picks. While it runs, _thinking makes the enemies and move
 * cards come from lists kept for that think; at other times they are collected afresh. Decisions
 * hold a plain order, and the full request is built only when its operation is asked for.
 */
#include "rules/ai/AbstractBehavior.h"

#include <algorithm>
#include <iterator>

#include "core/Exceptions.h"
#include "core/GameUtilsCore.h"
#include "data/tables/CardData.h"
#include "rules/board/LevelData.h"
#include "rules/engine/UseCardRequest.h"

namespace KorvaneServer::AI::New {

using GameOperations::UseCardRequest;
using Operations::UseCardActionCodes;

std::unique_ptr<AbstractBehavior::Operation> AbstractBehavior::Think() {
    UnitAndLevelNullCheck();
    // A unit without actions left ends here, before the board is walked or any decision is
    // calculated.
    if (_unit->GetActionsCount() == 0) return nullptr;
    StartThinking();
    Decisions decisions;
    try {
        decisions = CalculateDecisions();
    } catch (...) {
        // Left set, the flag would make later calls outside a think answer from this think's
        // lists.
        _thinking = false;
        if (_dangerousAreasDue) DropDangerousAreas();
        throw;
    }
    _thinking = false;
    // Danger areas asked for and never read are not set up once the board may change.
    if (_dangerousAreasDue) DropDangerousAreas();
    Decision* taken = nullptr;
    // A pick without an operation gives way to whatever follows; otherwise only a greater weight
    // replaces it. With weights 2 (no operation), 1, 3 and 3, the first 3 is taken.
    for (Decision& decision : decisions)
        if (!taken || !taken->HasOperation() || decision.weight() > taken->weight()) taken = &decision;
    std::unique_ptr<Operation> operation = taken ? taken->TakeOperation() : nullptr;
    // The list's room is kept for the next think (the larger room when CalculateDecisions took none).
    if (decisions.capacity() > _decisionRoom.capacity()) {
        // Safe for the result only because the operation was moved out above: clear() destroys the
        // decision that taken points to.
        decisions.clear();
        _decisionRoom.swap(decisions);
    }
    return operation;
}

void AbstractBehavior::StartThinking() {
    WhileThinking& board = _whileThinking;
    board.enemies.clear();
    // The enemies are the board's units of another side the AI deals with, listed in the same walk
    // when the unit's board is the AI's.
    const bool ownBoard = _unit->GetLevelData() == _level;
    board.onePlaceEach = FindableUnits(board.findable, ownBoard ? &board.enemies : nullptr);
    // On another board the walk above covers the wrong units, so the enemies are gathered from the
    // unit's own level.
    if (!ownBoard) AppendEnemies(_unit, board.enemies);
    // The hand may have changed since the last think, so neither its check nor the move cards
    // found then may be reused.
    board.handChecked = false;
    board.moveCardsKnown = false;
    _thinking = true;
}

// The reference is to a list owned by the behaviour; outside a think the next call refills that
// list, so callers should not hold on to it.
const std::vector<ServerUnit*>& AbstractBehavior::Enemies() const {
    if (_thinking) return _whileThinking.enemies;
    UnitNullCheck(_unit);
    _enemiesAfresh.clear();
    AppendEnemies(_unit, _enemiesAfresh);
    return _enemiesAfresh;
}

void AbstractBehavior::CheckHandNow() const {
    for (const CardData* card : _unit->GetHand())
        if (!card) _unit->GetCardsIdsFromHand();  // refuses the hand
    // Remembered only within a think. Outside one the flag stays false, as nothing there marks
    // when the hand changes.
    _whileThinking.handChecked = _thinking;
}

// Collected at the first request in a think and served from the same list until the next think
// begins.
const AbstractBehavior::CardsByIndex& AbstractBehavior::MoveCards() const {
    if (!_thinking) {
        CollectMoveCards(_moveCardsAfresh);
        return _moveCardsAfresh;
    }
    if (!_whileThinking.moveCardsKnown) {
        CollectMoveCards(_whileThinking.moveCards);
        _whileThinking.moveCardsKnown = true;
    }
    return _whileThinking.moveCards;
}

// Unlike the move cards these are collected again at each call, even within a think, and into the
// same list.
const AbstractBehavior::CardsByIndex& AbstractBehavior::AttackCards() const {
    CollectCards(_attackCards, _unit, IsImmediateAttackHandCard, IsImmediateAttackSlotCard);
    return _attackCards;
}

// A null unit leaves the former level in place, while a unit without a level sets the level to
// null.
void AbstractBehavior::SetUnit(ServerUnit* unit) {
    _unit = unit;
    if (unit) _level = unit->GetLevelData();
}

std::vector<ServerUnit*> AbstractBehavior::GetEnemies(const ServerUnit* unit) {
    UnitNullCheck(unit);
    std::vector<ServerUnit*> enemies;
    AppendEnemies(unit, enemies);
    return enemies;
}

// Adds to the list without clearing it, and relies on the caller for a unit that has a level.
void AbstractBehavior::AppendEnemies(const ServerUnit* unit, std::vector<ServerUnit*>& into) {
    for (ServerUnit* other : unit->GetLevelData()->units)
        if (other->CanInteractWithAI() && other->team != unit->team) into.push_back(other);
}

// Called once one of the two is known to be null, so a unit that exists means the level is
// missing.
void AbstractBehavior::ThrowUnitOrLevelNull() const {
    if (!_unit) throw korv::InvalidOperationException("AbstractBehavior : Unit is null");
    throw korv::InvalidOperationException("AbstractBehavior : Level is null");
}

void AbstractBehavior::UnitNullCheck(const ServerUnit* unit) {
    if (!unit) throw korv::InvalidOperationException("AbstractBehavior : Unit is null");
    if (!unit->GetLevelData()) throw korv::InvalidOperationException("AbstractBehavior : Level is null");
}

bool AbstractBehavior::IsHuman(const ServerUnit* unit) {
    return unit && unit->GetLevelData() && unit->GetLevelData()->IsHuman(unit->team);
}

const AbstractBehavior::Operation* AbstractBehavior::Decision::operation() const {
    MakeOrdered();
    return _operation.get();
}

// Gives the operation away: afterwards the decision holds none, and asking again returns null.
std::unique_ptr<AbstractBehavior::Operation> AbstractBehavior::Decision::TakeOperation() {
    MakeOrdered();
    return std::move(_operation);
}

// Turns the order into a request at the first need, so decisions that are never picked cost no
// request. The hand's card ids are read at this moment, not when the decision was created.
void AbstractBehavior::Decision::MakeOrdered() const {
    if (!_user) return;
    auto request = std::make_unique<UseCardRequest>();
    request->unitId = _user->id;
    request->cardsInHand = _user->GetCardsIdsFromHand();
    request->action = _order.action;
    request->cardIndex = _order.cardIndex;
    request->cardId = _order.cardId;
    request->equipSlot = _order.equipSlot;
    request->targetCellI = _order.targetCellI;
    request->targetCellJ = _order.targetCellJ;
    request->qtePercent = _order.qtePercent;
    request->moveDirection = _order.moveDirection;
    _operation = std::move(request);
    // A null user marks the order as done. It is cleared last, so if building the request throws,
    // the order is still there.
    _user = nullptr;
}

AbstractBehavior::Decision AbstractBehavior::CreateUseDecision(float weight, int32_t cardIndex, int32_t cardId,
                                                               const CellData* targetCell) const {
    // A hand with a hole is refused first, as the command would be.
    CheckHand();
    UseCardOrder order;
    order.action = static_cast<uint8_t>(UseCardActionCodes::ACTION_USE);
    order.cardIndex = cardIndex;
    order.cardId = cardId;
    order.targetCellI = targetCell->i;
    order.targetCellJ = targetCell->j;
    // Drawn when the decision is created, so a decision that is not picked has used up a random
    // number too.
    order.qtePercent = DrawQtePercent(cardIndex);
    return Decision(weight, _unit, order);
}

int32_t AbstractBehavior::DrawQtePercent(int32_t cardIndex) const {
    const CardData* card = _unit->GetCard(cardIndex);
    // A draw of 3 gives 75. Without a card, for a card that is no weapon or when rage cannot be
    // used, the result is -1 and nothing is drawn.
    return card && card->IsWeapon() && _unit->CanUseRage() ? GameUtilsCore::RandomRange(1, 4) * 25 : -1;
}

AbstractBehavior::Decision AbstractBehavior::CreateMoveToDecision(float weight, int32_t cardIndex,
                                                                  const CellData* targetCell, Direction direction,
                                                                  const CardData* card) const {
    CheckHand();
    UseCardOrder order;
    order.action = static_cast<uint8_t>(UseCardActionCodes::ACTION_MOVE);
    order.cardIndex = cardIndex;
    // The id comes from the card itself, so card must not be null, and neither may the target
    // cell.
    order.cardId = card->id;
    order.targetCellI = targetCell->i;
    order.targetCellJ = targetCell->j;
    order.moveDirection = static_cast<int32_t>(direction);
    return Decision(weight, _unit, order);
}

AbstractBehavior::CardsByIndex AbstractBehavior::CollectCards(const ServerUnit* unit,
                                                              bool (*handTest)(const CardData*),
                                                              bool (*slotTest)(const CardData*)) {
    CardsByIndex cards;
    CollectCards(cards, unit, handTest, slotTest);
    return cards;
}

void AbstractBehavior::CardsByIndex::ThrowAddedTwice() {
    throw korv::ArgumentException("An item with the same key has already been added.");
}

// Moves the decisions over and leaves more with nothing of use. An empty list with room for 8
// takes 3 decisions into that room and keeps it; one with no room takes over the other list whole.
void AbstractBehavior::Append(Decisions& into, Decisions&& more) {
    if (more.empty()) return;
    // Onto an empty list without the room for them the decisions move with their list; else all at once.
    if (into.empty() && into.capacity() < more.size()) {
        into.swap(more);
        return;
    }
    into.insert(into.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
}

}  // namespace KorvaneServer::AI::New
