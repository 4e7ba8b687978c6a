#pragma once
// What the battle client receives of a battle message: a copy made through the
// message's wire form, as a peer across the network would read it. An event
// travels as its value (its class picked by the class id it carries), an answer
// as its table, read back into the class its operation code names.

#include <memory>

#include "protocol/messages/AbstractEvent.h"
#include "protocol/messages/AbstractResponse.h"

namespace korv::client {

std::unique_ptr<KorvaneServer::Events::AbstractEvent> WireCopy(const KorvaneServer::Events::AbstractEvent& e);
std::unique_ptr<KorvaneServer::Operations::AbstractResponse> WireCopy(
    const KorvaneServer::Operations::AbstractResponse& answer);

}  // namespace korv::client
