/*
 * Each command is a small serializable message: its constructor hands the base class its own
 * operation code, its public fields carry the arguments, and its protected ExecuteImpl override
 * does the work. EndTurnRequest and ReserveQteTimeRequest have no fields of their own, so their
 * operation code alone says what is asked.
 */
#pragma once
// The in-battle commands other than playing a card: turning, dropping cards,
// ending the turn and reserving rage time.

#include <cstdint>
#include <vector>

#include "rules/engine/AbstractGameOperation.h"
#include "rules/units/UnitDirection.h"

namespace KorvaneServer::GameOperations {

class ChangeUnitDirectionRequest : public AbstractGameOperation {
    KORV_SERIALIZABLE(ChangeUnitDirectionRequest)

public:
    // Up stands until a direction is set, so a default-built request still holds a valid
    // direction.
    UnitDirection direction = UnitDirection::Up;

    ChangeUnitDirectionRequest() : AbstractGameOperation(Operations::OperationCodes::ChangeUnitDirection) {}

protected:
    void ExecuteImpl() override;
};

class DropCardsRequest : public AbstractGameOperation {
    KORV_SERIALIZABLE(DropCardsRequest)

public:
    int32_t unitId = 0;
    // Empty by default, which names no card.
    std::vector<int32_t> cardsToDrop;

    DropCardsRequest() : AbstractGameOperation(Operations::OperationCodes::DropCards) {}

protected:
    void ExecuteImpl() override;
};

class EndTurnRequest : public AbstractGameOperation {
    KORV_SERIALIZABLE(EndTurnRequest)

public:
    EndTurnRequest() : AbstractGameOperation(Operations::OperationCodes::EndTurn) {}

protected:
    void ExecuteImpl() override;
};

class ReserveQteTimeRequest : public AbstractGameOperation {
    KORV_SERIALIZABLE(ReserveQteTimeRequest)

public:
    ReserveQteTimeRequest() : AbstractGameOperation(Operations::OperationCodes::ReserveQteTime) {}

protected:
    void ExecuteImpl() override;
};

}  // namespace KorvaneServer::GameOperations
