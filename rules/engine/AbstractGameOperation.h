#pragma once
// The base of the in-battle commands: the engine's turn counter when the
// command was issued, and its execution against an engine, whose answer
// carries every event the command caused.

#include <cstdint>
#include <memory>
#include <optional>

#include "protocol/messages/AbstractOperation.h"

namespace KorvaneServer {
class ServerGameLogic;
}

namespace KorvaneServer::GameOperations {

class AbstractGameOperation : public Operations::AbstractOperation {
    KORV_SERIALIZABLE(AbstractGameOperation)

public:
    std::optional<int32_t> unitTurnIndex;

    explicit AbstractGameOperation(Operations::OperationCodes code) : AbstractOperation(code) {}

    // Runs the command; the answer's triggered events are what the delayed
    // processing gives afterwards, and the engine's queue is cleared.
    std::unique_ptr<Operations::AbstractResponse> Execute(ServerGameLogic& engine);
    // A battle command runs only against an engine: without one this throws.
    std::unique_ptr<Operations::AbstractResponse> Execute() override;

protected:
    // The abort command answers without the engine's queued events (it drops the engine).
    virtual bool IsAbort() const { return false; }

    ServerGameLogic* serverLogic = nullptr;
};

}  // namespace KorvaneServer::GameOperations
