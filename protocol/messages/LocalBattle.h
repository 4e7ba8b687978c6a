#pragma once
// What the in-process battle commands and computer players ask of the session
// in a local battle: the engine's start, abort, restart, arena end and hero
// revival, and sending a battle command. The session facade installs its
// implementation; without one a hook throws.

#include <memory>

namespace KorvaneServer::GameOperations {
class AbstractGameOperation;
}

namespace KorvaneServer {

class ILocalBattle {
public:
    virtual ~ILocalBattle() = default;
    virtual void OnGameAborted() = 0;
    virtual void OnGameRestarted() = 0;
    virtual void OnArenaGameEnded() = 0;
    virtual void OnGameReady() = 0;
    virtual void OnMainHeroRevived() = 0;
    // Stamps the session's unit turn index into the command and executes it.
    virtual void ExecuteGameOperation(std::shared_ptr<GameOperations::AbstractGameOperation> request) = 0;
};

class LocalBattle {
public:
    // The installed implementation; InvalidOperationException when none is.
    static ILocalBattle& Get();
    // Installs one (not owned; null: none) and gives the one before.
    static ILocalBattle* Set(ILocalBattle* hooks);

private:
    static inline ILocalBattle* _hooks = nullptr;
};

}  // namespace KorvaneServer
