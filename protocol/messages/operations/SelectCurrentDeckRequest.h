#pragma once
// Makes a deck its armour's current deck.

#include <cstdint>

#include "account/AccountDataEnums.h"
#include "protocol/messages/AbstractOperation.h"

namespace KorvaneServer::Operations {

class SelectCurrentDeckRequest : public AbstractOperation {
    KORV_SERIALIZABLE(SelectCurrentDeckRequest)

public:
    int32_t deckId = 0;
    // Kept on the client, never sent.
    GameData::AccountDataEnums::ArmorType armorType = GameData::AccountDataEnums::ArmorType::PowerArmor;

    SelectCurrentDeckRequest() : AbstractOperation(OperationCodes::SelectCurrentDeck) {}

protected:
    void ExecuteImpl() override;
};

}  // namespace KorvaneServer::Operations
