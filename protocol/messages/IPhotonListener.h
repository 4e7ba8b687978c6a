#pragma once
// The receiver of server events, answers and connection states: the request
// facade towards the transport, and the scene listener (the connection
// controller, or the battle controller) that the facade tells in turn.
//
// An event or answer is shared: the facade hands the same answer to the
// request's callback and to the scene listener, and either may keep it (the
// battle controller holds events back while it plays).

#include <memory>

#include "protocol/messages/AbstractEvent.h"
#include "protocol/messages/AbstractResponse.h"
#include "protocol/messages/PhotonClientState.h"

namespace KorvaneServer {

class IPhotonListener {
public:
    virtual ~IPhotonListener() = default;
    virtual void OnServerEvent(std::shared_ptr<Events::AbstractEvent> e) = 0;
    virtual void OnServerResponse(std::shared_ptr<Operations::AbstractResponse> response) = 0;
    virtual void OnPhotonStateChanged(PhotonClientState state) = 0;
};

}  // namespace KorvaneServer
