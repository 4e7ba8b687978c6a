/*
 * Carries the id, armour type and name of a deck in a single answer.
 */
#pragma once
// The answer to the add deck request.

#include <cstdint>
#include <string>

#include "account/AccountDataEnums.h"
#include "protocol/messages/AbstractResponse.h"

namespace KorvaneServer::Operations {

class AddDeckResponse : public AbstractResponse {
    KORV_SERIALIZABLE(AddDeckResponse)

public:
    int32_t deckId = 0;
    // The braces give the enum's zero value; without them a new response would hold an
    // indeterminate one.
    GameData::AccountDataEnums::ArmorType armorType{};
    std::string deckName;

    AddDeckResponse() : AbstractResponse(OperationCodes::AddDeck) {}
};

}  // namespace KorvaneServer::Operations
