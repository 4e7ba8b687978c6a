/*
 * Carries a deck name and an armour type, and overrides how its answer is made.
 */
#pragma once
// Adds a named deck for an armour.

#include <string>

#include "account/AccountDataEnums.h"
#include "protocol/messages/AbstractOperation.h"

namespace KorvaneServer::Operations {

class AddDeckRequest : public AbstractOperation {
    KORV_SERIALIZABLE(AddDeckRequest)

public:
    std::string deckName;
    // The empty braces value-initialise the enum, so it starts at 0 rather than undetermined.
    GameData::AccountDataEnums::ArmorType armorType{};

    AddDeckRequest() : AbstractOperation(OperationCodes::AddDeck) {}

protected:
    void ExecuteImpl() override;
};

}  // namespace KorvaneServer::Operations
