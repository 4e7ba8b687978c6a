#pragma once
// A participant played by the AI: on each turn of one of its team's units it
// makes one move, a command of the brain or, with none left, the end of the
// turn, sent through the session's battle command path.

#include <cstdint>
#include <memory>

#include "rules/engine/AbstractUser.h"

namespace KorvaneServer::AI {
class Brain;
}

namespace KorvaneServer {

class ServerGameLogic;

class AIUser : public AbstractUser {
public:
    // The brain of the engine's board, made on the first turn it plays.
    std::unique_ptr<AI::Brain> brain;

    explicit AIUser(ServerGameLogic* serverLogic) : _serverLogic(serverLogic) {}
    ~AIUser() override;

    GameData::AccountData* GetAccountData() override { return nullptr; }
    // A unit turn of a unit of its team: one move. A game-ready event: its team.
    void SendServerEvent(std::shared_ptr<Events::AbstractEvent> e) override;
    bool IsAi() override { return true; }
    int32_t Team() const { return _team; }

private:
    void MakeMove();

    ServerGameLogic* _serverLogic;
    int32_t _team = 0;
};

}  // namespace KorvaneServer
