#pragma once
// A participant of a battle as the engine sees it: its account and the way
// server events reach it.

#include <memory>

#include "protocol/messages/AbstractEvent.h"

namespace KorvaneServer::GameData {
class AccountData;
}

namespace KorvaneServer {

class AbstractUser {
public:
    // The player is away; copied into every unit-turn event.
    bool isAFK = false;
    // Kept for the server's bookkeeping; the engine neither reads nor writes it.
    int turnsSkipped = 0;

    virtual ~AbstractUser() = default;
    // The user's account, or null.
    virtual GameData::AccountData* GetAccountData() = 0;
    virtual void SendServerEvent(std::shared_ptr<Events::AbstractEvent> e) = 0;
    virtual bool IsAi() = 0;
};

// A participant in this process: the signed-in account; events go at once, on
// the calling thread, to the scene listener when one is set.
class LocalUser : public AbstractUser {
public:
    GameData::AccountData* GetAccountData() override;
    void SendServerEvent(std::shared_ptr<Events::AbstractEvent> e) override;
    bool IsAi() override { return false; }
};

}  // namespace KorvaneServer
