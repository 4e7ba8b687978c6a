#pragma once
// Asks for the deck ids of an armour; the armour travels as a plain number.

#include <cstdint>

#include "protocol/messages/AbstractOperation.h"

namespace KorvaneServer::Operations {

class GetArmorDeckIdsRequest : public AbstractOperation {
    KORV_SERIALIZABLE(GetArmorDeckIdsRequest)

public:
    int32_t armorType = 0;

    GetArmorDeckIdsRequest() : AbstractOperation(OperationCodes::GetArmorDeckIds) {}

protected:
    void ExecuteImpl() override;
};

}  // namespace KorvaneServer::Operations
