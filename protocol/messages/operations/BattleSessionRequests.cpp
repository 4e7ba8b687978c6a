/*
 * Connects the battle commands to the local battle and describes their classes. Five of them
 * forward their execution to one hook each on the object LocalBattle::Get gives, and share a
 * template for their field-less descriptions. The ready-for-turn and reconnect commands have an
 * optional value each, so they build their own tables, and they override no ExecuteImpl.
 */
#include "protocol/messages/operations/BattleSessionRequests.h"

#include "protocol/messages/LocalBattle.h"

namespace KorvaneServer::Operations {

// These five bodies set no response themselves; they only call the hook.
void AbortGameRequest::ExecuteImpl() { LocalBattle::Get().OnGameAborted(); }
void ClientReadyRequest::ExecuteImpl() { LocalBattle::Get().OnGameReady(); }
void RestartGameRequest::ExecuteImpl() { LocalBattle::Get().OnGameRestarted(); }
void ReviveMainHeroRequest::ExecuteImpl() { LocalBattle::Get().OnMainHeroRevived(); }
void EndArenaGameRequest::ExecuteImpl() { LocalBattle::Get().OnArenaGameEnded(); }

namespace {

// Each class O gets its own instantiation and so its own static info. With a shared static, the
// five classes would all get the description of whichever asked first. The names are read only on
// the first call for a given O.
template <class O>
const korv::ClassInfo& PlainCommandInfo(const char* name, const char* fullName) {
    static const korv::ClassInfo info = korv::ClassBuilder<O, GameOperations::AbstractGameOperation>(name, fullName).Build();
    return info;
}

}  // namespace

const korv::ClassInfo& AbortGameRequest::StaticClassInfo() {
    return PlainCommandInfo<AbortGameRequest>("AbortGameRequest", "KorvaneServer.Operations.AbortGameRequest");
}
const korv::ClassInfo& ClientReadyRequest::StaticClassInfo() {
    return PlainCommandInfo<ClientReadyRequest>("ClientReadyRequest", "KorvaneServer.Operations.ClientReadyRequest");
}
const korv::ClassInfo& RestartGameRequest::StaticClassInfo() {
    return PlainCommandInfo<RestartGameRequest>("RestartGameRequest", "KorvaneServer.Operations.RestartGameRequest");
}
const korv::ClassInfo& ReviveMainHeroRequest::StaticClassInfo() {
    return PlainCommandInfo<ReviveMainHeroRequest>("ReviveMainHeroRequest",
                                                   "KorvaneServer.Operations.ReviveMainHeroRequest");
}
const korv::ClassInfo& EndArenaGameRequest::StaticClassInfo() {
    return PlainCommandInfo<EndArenaGameRequest>("EndArenaGameRequest",
                                                 "KorvaneServer.Operations.EndArenaGameRequest");
}

// clientTime is empty after default construction and filled by the constructor that takes a time.
const korv::ClassInfo& PlayerReadyForTurn::StaticClassInfo() {
    using O = PlayerReadyForTurn;
    static const korv::ClassInfo info =
        korv::ClassBuilder<O, GameOperations::AbstractGameOperation>("PlayerReadyForTurn", "KorvaneServer.Operations.PlayerReadyForTurn")
            .Optional<&O::clientTime>("clientTime", 0)
            .Build();
    return info;
}

// forceRestart has three states, unset, false and true, and starts unset.
const korv::ClassInfo& ReconnectGameRequest::StaticClassInfo() {
    using O = ReconnectGameRequest;
    static const korv::ClassInfo info =
        korv::ClassBuilder<O, GameOperations::AbstractGameOperation>("ReconnectGameRequest",
                                                     "KorvaneServer.Operations.ReconnectGameRequest")
            .Optional<&O::forceRestart>("forceRestart", 0)
            .Build();
    return info;
}

}  // namespace KorvaneServer::Operations
