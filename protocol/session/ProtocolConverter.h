#pragma once
// The bridge between the protocol tables and the JSON message layer, whose
// messages travel as one byte array under the protocol key FAKE_CODE; and the
// protocol request of an operation.

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "core/Dictionary.h"
#include "protocol/messages/AbstractOperation.h"
#include "protocol/messages/OperationCodes.h"
#include "protocol/messages/OperationRequest.h"
#include "protocol/session/json/MessageInterfaces.h"
#include "protocol/session/json/MessageSerializer.h"

namespace KorvaneServer {

class ProtocolConverter {
public:
    using OperationCodes = Operations::OperationCodes;

    // The protocol key of a JSON-layer message.
    static constexpr uint8_t FAKE_CODE = 127;

    // An operation response made from a JSON-layer response.
    struct OperationResponse {
        uint8_t operationCode = 0;
        int16_t returnCode = 0;
        std::string debugMessage;
        korv::DataTable parameters;
    };

    // Whether the table carries a JSON-layer message.
    static bool HasMessage(const korv::DataTable& table) { return table.ContainsKey(FAKE_CODE); }
    // The JSON-layer message under FAKE_CODE: null without the key or when the
    // reader gives nothing; a value that is no byte array, or bytes that do not
    // read, throw FormatException.
    static std::unique_ptr<KorvaneCommon::Protocol::IMessage> GetMessage(const korv::DataTable& table);
    // An error or success answer takes the operation code its request UID was
    // put under (none when the table lacks the UID: nothing, logged); a login
    // answer becomes a protocol Login answer; any other message an empty
    // response. The result carries no request UID.
    static std::optional<OperationResponse> ConvertResponse(const KorvaneCommon::Protocol::Responses::IResponse& message);
    // A maintenance notice becomes a MessageFromServer event table of type
    // ServerMaintenance with the minutes as its data; any other event an empty
    // table (which the transport drops: it names no event).
    static korv::DataTable ConvertEvent(const KorvaneCommon::Protocol::IEvent& message);
    // A protocol request whose only parameter is the serialised message under FAKE_CODE.
    static Operations::OperationRequest CreateOperationRequest(const KorvaneCommon::Protocol::Requests::IRequest& request);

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
    // Made at first use, after MessageSerializer::Init has built the registry.
    static const KorvaneCommon::Protocol::MessageSerializer& Serializer();

    static inline std::mutex _requestUIDToOperationCodeLock;
    static inline korv::Dictionary<int64_t, OperationCodes> _requestUIDToOperationCode;
};

}  // namespace KorvaneServer
