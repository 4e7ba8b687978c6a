#pragma once
// The bridge between the protocol tables and the JSON message layer, whose
// messages travel as one byte array under the protocol key FAKE_CODE; and the
// protocol request of an operation.

#include <cstdint>
#include <mutex>
#include <optional>

#include "core/Dictionary.h"
#include "protocol/messages/AbstractOperation.h"
#include "protocol/messages/OperationCodes.h"
#include "protocol/messages/OperationRequest.h"

namespace KorvaneServer {

class ProtocolConverter {
public:
    using OperationCodes = Operations::OperationCodes;

    // The protocol key of a JSON-layer message.
    static constexpr uint8_t FAKE_CODE = 127;

    // The operation code of a JSON-layer request awaiting its answer, by request
    // UID. Put replaces an entry of the same UID; Pop reads and removes it
    // (nothing when the UID has none). Both hold the map's lock.
    static void PutOperationCode(int64_t requestUID, OperationCodes code);
    static std::optional<OperationCodes> PopOperationCode(int64_t requestUID);

    // The operation's protocol request: its code and keyed fields.
    static Operations::OperationRequest BeforeSendRequest(const Operations::AbstractOperation& operation) {
        return operation.ToClientRequest();
    }

    static void ResetForTests();

private:
    static inline std::mutex _requestUIDToOperationCodeLock;
    static inline korv::Dictionary<int64_t, OperationCodes> _requestUIDToOperationCode;
};

}  // namespace KorvaneServer
