#pragma once
// The battle scene's controller as the rules see it: found through
// SingletonOneScene<GameLogic>, absent when no battle scene is loaded. The
// battle client derives its controller from it.

#include "core/SingletonOneScene.h"

namespace KorvaneServer {
class ServerUnit;
}

class GameLogic : public korv::SingletonOneScene<GameLogic> {
public:
    static constexpr const char* SINGLETON_NAME = "GameLogic";

    // The client's initiative bar.
    class IInitiativeBarService {
    public:
        virtual ~IInitiativeBarService() = default;
        virtual void AddUnitToBar(KorvaneServer::ServerUnit* unit) = 0;
    };

    virtual ~GameLogic() = default;
    // The scene's initiative-bar service; may be null.
    virtual IInitiativeBarService* InitiativeBarService() = 0;
};
