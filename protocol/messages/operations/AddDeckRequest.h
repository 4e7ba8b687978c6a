#pragma once
// The add deck request.

#include <string>

#include "account/AccountDataEnums.h"
#include "protocol/messages/AbstractOperation.h"

namespace KorvaneServer::Operations {

class AddDeckRequest : public AbstractOperation {
    KORV_SERIALIZABLE(AddDeckRequest)

public:
    std::string deckName;
    GameData::AccountDataEnums::ArmorType armorType{};

    AddDeckRequest() : AbstractOperation(OperationCodes::AddDeck) {}

protected:
    void ExecuteImpl() override;
};

}  // namespace KorvaneServer::Operations
