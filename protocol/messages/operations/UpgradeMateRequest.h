#pragma once
// Raises a mate's level.

#include <cstdint>
#include <string>

#include "account/AccountData.h"
#include "protocol/messages/AbstractOperation.h"

namespace KorvaneServer::Operations {

class UpgradeMateRequest : public AbstractOperation {
    KORV_SERIALIZABLE(UpgradeMateRequest)

public:
    GameData::AccountData::Mate mate{};
    // Kept on the client, never sent.
    int32_t upgradeId = 0;
    std::string upgradeStatus;

    UpgradeMateRequest() : AbstractOperation(OperationCodes::UpgradeMate) {}
};

}  // namespace KorvaneServer::Operations
