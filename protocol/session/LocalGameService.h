#pragma once
// The offline session's game service, which answers a parked request first, as
// the server would, before the request's own local answer. It keeps its own
// copy of the account in the persistent data folder ("service_account" and
// "service_state.json"), never the session's: it starts from the file
// "account" (else the shipped account) when it has none yet, or none it can
// read; a damaged file of its own it sets aside is told to the player
// (core/PlayerNotices.h).

#include <memory>
#include <optional>

#include "protocol/messages/AbstractOperation.h"
#include "protocol/service/GameService.h"
#include "rules/engine/AbstractUser.h"

namespace KorvaneServer {

struct LocalGameService {
    // The service's answer, or nullopt: the request is one it does not answer (a
    // preference block riding on it is kept when the service exists), or there is
    // no account to start it from (logged).
    static std::optional<Service::ServiceAnswer> Answer(const Operations::AbstractOperation& request);
    // The service of the current persistent folder, made on first use; null when
    // there is no account to start it from.
    static Service::GameService* Get();
    // Forgets the service (tests; a changed persistent folder makes a new one anyway).
    static void Drop();
    // The local battle's player: its events go to the scene as a LocalUser's, and
    // the reward of a battle it completed is the service's account's too (when the
    // session has a service: a battle played alone keeps no account of the
    // server's), as a server's battle grants it to the account the server keeps.
    static std::shared_ptr<AbstractUser> BattlePlayer();
};

}  // namespace KorvaneServer
