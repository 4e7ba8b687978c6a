#pragma once
// The base of every request: its code, its request UID (which pairs the answer
// with it), and the account's preference block when that changed since it last
// rode on a request. An operation can also answer itself in-process (an offline
// session, a local battle).

#include <cstdint>
#include <memory>
#include <atomic>
#include <optional>
#include <vector>

#include "data/serialization/Serializable.h"
#include "protocol/messages/AbstractResponse.h"
#include "protocol/messages/OperationCodes.h"
#include "protocol/messages/OperationRequest.h"

namespace KorvaneServer::GameData {
class AccountData;
}

namespace KorvaneServer::Operations {

class AbstractOperation : public korv::Serializable {
    KORV_SERIALIZABLE(AbstractOperation)

public:
    // The keys the message bases take; a message class numbers its own fields from 0.
    static constexpr uint8_t KEY_GLOBAL_PACKET_NUMBER = 248;
    static constexpr uint8_t KEY_SERVER_TIMESTAMP_UTC = 249;
    static constexpr uint8_t KEY_REQUEST_UID = 250;
    static constexpr uint8_t KEY_TRIGGERED_EVENTS = 251;
    static constexpr uint8_t KEY_ACCOUNT_PREFS = 252;
    static constexpr uint8_t KEY_UNIT_TURN_INDEX = 253;

    // A copy of the account's preference block, taken when the operation was built;
    // null when the block had not changed.
    std::optional<std::vector<uint8_t>> accountPrefs;
    int64_t requestUID = 0;

    // Takes the next request UID and, for any code but Authorize, the account's
    // preference block if it changed (which clears the account's changed flag).
    explicit AbstractOperation(OperationCodes operationCode);
    ~AbstractOperation() override;
    AbstractOperation(const AbstractOperation&) = delete;
    AbstractOperation& operator=(const AbstractOperation&) = delete;

    OperationCodes operationCode() const { return _operationCode; }

    // The next UID of the process: 1 first, one more for every operation built,
    // whatever its class and whether it is sent; safe from any thread.
    static int64_t GetNextUniqueRequestUID();
    // Gives the operation a new UID, so that it can be sent again as a new request.
    void ReGenerateUID();
    // The signed-in account the session holds, or null.
    static GameData::AccountData* account();

    // The transport's request: the low byte of the code and the table of every
    // keyed field that holds a value.
    OperationRequest ToClientRequest() const;

    // Local execution: runs ExecuteImpl, which may set an answer of its own; one
    // that sets none answers with a plain answer of the operation's code. Stamps
    // the UID on the answer and hands it over.
    virtual std::unique_ptr<AbstractResponse> Execute();
    std::unique_ptr<AbstractResponse> ExecuteLocal() { return Execute(); }

protected:
    // The answer of a class with a local meaning; nothing here.
    virtual void ExecuteImpl() {}

    // The answer ExecuteImpl sets, if any: empty while it runs.
    std::unique_ptr<AbstractResponse> response;

private:
    OperationCodes _operationCode;

    // Request numbers are unique across threads; only their uniqueness matters, not an order with other memory.
    static inline std::atomic<int64_t> _gRequestCounter{0};
};

}  // namespace KorvaneServer::Operations
