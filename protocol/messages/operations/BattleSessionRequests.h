#pragma once
// The battle commands that drive the battle itself rather than a unit: abort,
// client ready, ready for turn, reconnect, restart, hero revival and the end of
// an arena game. Each calls its session hook (the session's local battle
// decides what they do); they run with or without an engine.

#include <cstdint>
#include <optional>

#include "rules/engine/AbstractGameOperation.h"

namespace KorvaneServer::Operations {

class AbortGameRequest : public GameOperations::AbstractGameOperation {
    KORV_SERIALIZABLE(AbortGameRequest)

public:
    AbortGameRequest() : AbstractGameOperation(OperationCodes::AbortGame) {}
    // Runs without a battle engine too (its hook decides what an absent battle means).
    std::unique_ptr<AbstractResponse> Execute() override { return AbstractOperation::Execute(); }
    using AbstractGameOperation::Execute;

protected:
    void ExecuteImpl() override;
    bool IsAbort() const override { return true; }
};

class ClientReadyRequest : public GameOperations::AbstractGameOperation {
    KORV_SERIALIZABLE(ClientReadyRequest)

public:
    ClientReadyRequest() : AbstractGameOperation(OperationCodes::ClientReady) {}
    // Runs without a battle engine too (its hook decides what an absent battle means).
    std::unique_ptr<AbstractResponse> Execute() override { return AbstractOperation::Execute(); }
    using AbstractGameOperation::Execute;

protected:
    void ExecuteImpl() override;
};

class PlayerReadyForTurn : public GameOperations::AbstractGameOperation {
    KORV_SERIALIZABLE(PlayerReadyForTurn)

public:
    // The device's UTC time when sent, in milliseconds since 0001-01-01.
    std::optional<int64_t> clientTime;

    PlayerReadyForTurn() : AbstractGameOperation(OperationCodes::PlayerReadyForTurn) {}
    // Runs without a battle engine too (its hook decides what an absent battle means).
    std::unique_ptr<AbstractResponse> Execute() override { return AbstractOperation::Execute(); }
    using AbstractGameOperation::Execute;
    explicit PlayerReadyForTurn(int64_t clientTime_) : PlayerReadyForTurn() { clientTime = clientTime_; }
};

class ReconnectGameRequest : public GameOperations::AbstractGameOperation {
    KORV_SERIALIZABLE(ReconnectGameRequest)

public:
    std::optional<bool> forceRestart;

    ReconnectGameRequest() : AbstractGameOperation(OperationCodes::ReconnectGame) {}
    // Runs without a battle engine too (its hook decides what an absent battle means).
    std::unique_ptr<AbstractResponse> Execute() override { return AbstractOperation::Execute(); }
    using AbstractGameOperation::Execute;
};

class RestartGameRequest : public GameOperations::AbstractGameOperation {
    KORV_SERIALIZABLE(RestartGameRequest)

public:
    RestartGameRequest() : AbstractGameOperation(OperationCodes::RestartGame) {}
    // Runs without a battle engine too (its hook decides what an absent battle means).
    std::unique_ptr<AbstractResponse> Execute() override { return AbstractOperation::Execute(); }
    using AbstractGameOperation::Execute;

protected:
    void ExecuteImpl() override;
};

class ReviveMainHeroRequest : public GameOperations::AbstractGameOperation {
    KORV_SERIALIZABLE(ReviveMainHeroRequest)

public:
    ReviveMainHeroRequest() : AbstractGameOperation(OperationCodes::ReviveMainHero) {}
    // Runs without a battle engine too (its hook decides what an absent battle means).
    std::unique_ptr<AbstractResponse> Execute() override { return AbstractOperation::Execute(); }
    using AbstractGameOperation::Execute;

protected:
    void ExecuteImpl() override;
};

class EndArenaGameRequest : public GameOperations::AbstractGameOperation {
    KORV_SERIALIZABLE(EndArenaGameRequest)

public:
    EndArenaGameRequest() : AbstractGameOperation(OperationCodes::EndArenaGame) {}
    // Runs without a battle engine too (its hook decides what an absent battle means).
    std::unique_ptr<AbstractResponse> Execute() override { return AbstractOperation::Execute(); }
    using AbstractGameOperation::Execute;

protected:
    void ExecuteImpl() override;
};

}  // namespace KorvaneServer::Operations
