#pragma once
// The base of every answer to an operation: the request it answers, the battle
// events the operation caused, the server's clock and packet counter. A plain
// AbstractResponse is also the answer of every code without a class of its own.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "data/serialization/Serializable.h"
#include "protocol/messages/AbstractGameEvent.h"
#include "protocol/messages/OperationCodes.h"

namespace KorvaneServer::Operations {

// Its keys are AbstractOperation's KEY_ constants.
class AbstractResponse : public korv::Serializable {
    KORV_SERIALIZABLE(AbstractResponse)

public:
    using TriggeredEvents = std::optional<std::vector<std::unique_ptr<Events::AbstractGameEvent>>>;

    int64_t globalPacketCounter = 0;
    // In the order they happened; null when there are none.
    TriggeredEvents triggeredEvents;
    int64_t requestUID = 0;
    // Milliseconds since 0001-01-01 UTC.
    int64_t serverTimestampUTC = 0;

    // Both stamp serverTimestampUTC with the device's current UTC time; a received
    // answer has the server's value written over it.
    explicit AbstractResponse(OperationCodes code);
    AbstractResponse(OperationCodes code, int64_t requestUID);

    // The operation code: set by the constructor, for a received answer the code
    // the transport received it under.
    OperationCodes code() const { return _code; }

private:
    OperationCodes _code;
};

}  // namespace KorvaneServer::Operations
