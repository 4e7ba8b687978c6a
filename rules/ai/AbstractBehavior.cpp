#include "rules/ai/AbstractBehavior.h"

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
    _findableWhileThinking = FindableUnits();
    Decisions decisions;
    try {
        decisions = CalculateDecisions();
    } catch (...) {
        _findableWhileThinking.reset();
        throw;
    }
    _findableWhileThinking.reset();
    Decision* taken = nullptr;
    for (Decision& decision : decisions)
        if (!taken || !taken->operation() || decision.weight() > taken->weight()) taken = &decision;
    return taken ? taken->TakeOperation() : nullptr;
}

void AbstractBehavior::SetUnit(ServerUnit* unit) {
    _unit = unit;
    if (unit) _level = unit->GetLevelData();
}

std::vector<ServerUnit*> AbstractBehavior::GetEnemies(const ServerUnit* unit) {
    UnitNullCheck(unit);
    std::vector<ServerUnit*> enemies;
    for (ServerUnit* other : unit->GetLevelData()->units)
        if (other->CanInteractWithAI() && other->team != unit->team) enemies.push_back(other);
    return enemies;
}

void AbstractBehavior::UnitAndLevelNullCheck() const {
    if (!_unit) throw korv::InvalidOperationException("AbstractBehavior : Unit is null");
    if (!_level) throw korv::InvalidOperationException("AbstractBehavior : Level is null");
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
    request->cardsInHand = _unit->GetCardsIdsFromHand();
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
    const CardData* card = _unit->GetCard(cardIndex);
    request->qtePercent = card && card->IsWeapon() && _unit->CanUseRage() ? GameUtilsCore::RandomRange(1, 4) * 25 : -1;
    return Decision(weight, std::move(request));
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
    const auto& hand = unit->GetHand();
    for (size_t n = 0; n < hand.size(); ++n)
        if (handTest(hand[n])) cards.Set(static_cast<int32_t>(n), hand[n]);
    const auto& equipment = unit->GetEquipment();
    for (size_t k = 0; k < equipment.size(); ++k) {
        const ServerUnit::EquipmentSlot& slot = equipment[k];
        if (slot.HasCard() && slot.HasAmmo() && slot.card->IsActiveEquip() && slotTest(slot.card))
            cards.Set(ServerUnit::ConvertEquipmentSlotToCardIndex(static_cast<int32_t>(k)), slot.card);
    }
    return cards;
}

void AbstractBehavior::Append(Decisions& into, Decisions&& more) {
    for (Decision& decision : more) into.push_back(std::move(decision));
}

void AbstractBehavior::Append(Decisions& into, std::unique_ptr<Decision> one) {
    if (one) into.push_back(std::move(*one));
}

}  // namespace KorvaneServer::AI::New
