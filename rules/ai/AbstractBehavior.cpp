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
    if (_unit->GetActionsCount() == 0) return nullptr;
    StartThinking();
    Decisions decisions;
    try {
        decisions = CalculateDecisions();
    } catch (...) {
        _thinking = false;
        if (_dangerousAreasDue) DropDangerousAreas();
        throw;
    }
    _thinking = false;
    // Danger areas asked for and never read are not set up once the board may change.
    if (_dangerousAreasDue) DropDangerousAreas();
    Decision* taken = nullptr;
    for (Decision& decision : decisions)
        if (!taken || !taken->operation() || decision.weight() > taken->weight()) taken = &decision;
    return taken ? taken->TakeOperation() : nullptr;
}

void AbstractBehavior::StartThinking() {
    WhileThinking& board = _whileThinking;
    board.enemies.clear();
    // The enemies are the board's units of another side the AI deals with, listed in the same walk
    // when the unit's board is the AI's.
    const bool ownBoard = _unit->GetLevelData() == _level;
    board.onePlaceEach = FindableUnits(board.findable, ownBoard ? &board.enemies : nullptr);
    if (!ownBoard) AppendEnemies(_unit, board.enemies);
    board.handIdsKnown = false;
    board.moveCardsKnown = false;
    _thinking = true;
}

const std::vector<ServerUnit*>& AbstractBehavior::Enemies() const {
    if (_thinking) return _whileThinking.enemies;
    UnitNullCheck(_unit);
    _enemiesAfresh.clear();
    AppendEnemies(_unit, _enemiesAfresh);
    return _enemiesAfresh;
}

std::vector<int32_t> AbstractBehavior::HandIds() const {
    if (!_thinking) return _unit->GetCardsIdsFromHand();
    std::vector<int32_t>& ids = _whileThinking.handIds;
    if (!_whileThinking.handIdsKnown) {
        // The ids listed in the kept list's room; a hand with a hole is GetCardsIdsFromHand's to refuse.
        ids.clear();
        for (const CardData* card : _unit->GetHand()) {
            if (!card) {
                ids = _unit->GetCardsIdsFromHand();
                break;
            }
            ids.push_back(card->id);
        }
        _whileThinking.handIdsKnown = true;
    }
    return ids;
}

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

const AbstractBehavior::CardsByIndex& AbstractBehavior::AttackCards() const {
    CollectCards(_attackCards, _unit, IsImmediateAttackHandCard, IsImmediateAttackSlotCard);
    return _attackCards;
}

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

void AbstractBehavior::AppendEnemies(const ServerUnit* unit, std::vector<ServerUnit*>& into) {
    for (ServerUnit* other : unit->GetLevelData()->units)
        if (other->CanInteractWithAI() && other->team != unit->team) into.push_back(other);
}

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

std::unique_ptr<UseCardRequest> AbstractBehavior::NewUseCardRequest(int32_t action, int32_t cardIndex,
                                                                   int32_t cardId) const {
    auto request = std::make_unique<UseCardRequest>();
    request->unitId = _unit->id;
    request->cardsInHand = HandIds();
    request->action = static_cast<uint8_t>(action);
    request->cardIndex = cardIndex;
    request->cardId = cardId;
    return request;
}

AbstractBehavior::Decision AbstractBehavior::CreateUseDecision(float weight, int32_t cardIndex, int32_t cardId,
                                                               const CellData* targetCell) const {
    auto request = NewUseCardRequest(UseCardActionCodes::ACTION_USE, cardIndex, cardId);
    request->targetCellI = targetCell->i;
    request->targetCellJ = targetCell->j;
    request->qtePercent = DrawQtePercent(cardIndex);
    return Decision(weight, std::move(request));
}

int32_t AbstractBehavior::DrawQtePercent(int32_t cardIndex) const {
    const CardData* card = _unit->GetCard(cardIndex);
    return card && card->IsWeapon() && _unit->CanUseRage() ? GameUtilsCore::RandomRange(1, 4) * 25 : -1;
}

AbstractBehavior::Decision AbstractBehavior::CreateMoveToDecision(float weight, int32_t cardIndex,
                                                                  const CellData* targetCell, Direction direction,
                                                                  const CardData* card) const {
    auto request = NewUseCardRequest(UseCardActionCodes::ACTION_MOVE, cardIndex, card->id);
    request->targetCellI = targetCell->i;
    request->targetCellJ = targetCell->j;
    request->moveDirection = static_cast<int32_t>(direction);
    return Decision(weight, std::move(request));
}

AbstractBehavior::CardsByIndex AbstractBehavior::CollectCards(const ServerUnit* unit,
                                                              bool (*handTest)(const CardData*),
                                                              bool (*slotTest)(const CardData*)) {
    CardsByIndex cards;
    CollectCards(cards, unit, handTest, slotTest);
    return cards;
}

void AbstractBehavior::CollectCards(CardsByIndex& into, const ServerUnit* unit, bool (*handTest)(const CardData*),
                                    bool (*slotTest)(const CardData*)) {
    // A list emptied is as a new one, its room kept.
    into.Clear();
    into.Reserve(unit->GetHand().size() + unit->GetEquipment().size());
    ForEachCollectedCard(unit, handTest, slotTest,
                         [&into](int32_t index, const CardData* card) { into.Add(index, card); });
}

void AbstractBehavior::Append(Decisions& into, Decisions&& more) {
    if (more.empty()) return;
    // Onto an empty list the decisions move with their list; else all at once.
    if (into.empty()) {
        into.swap(more);
        return;
    }
    into.insert(into.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
}

void AbstractBehavior::Append(Decisions& into, std::unique_ptr<Decision> one) {
    if (one) into.push_back(std::move(*one));
}

}  // namespace KorvaneServer::AI::New
