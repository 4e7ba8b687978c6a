#pragma once
// The client's view of every unit after a logic finished, sent for the server to
// compare with its own and answer with the units as it has them. It is not a
// battle command: answered in-process it gets the plain answer of its code.

#include <optional>

#include "data/serialization/Serializable.h"
#include "protocol/messages/AbstractOperation.h"
#include "protocol/messages/responses/SyncGameResponse.h"

namespace KorvaneServer::GameOperations {

class SyncGameRequest : public Operations::AbstractOperation {
    KORV_SERIALIZABLE(SyncGameRequest)

public:
    std::optional<korv::List<Operations::SyncGameResponse::UnitInfo>> units;

    SyncGameRequest() : AbstractOperation(Operations::OperationCodes::SyncGame) {}
};

}  // namespace KorvaneServer::GameOperations
