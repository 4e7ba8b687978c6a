#pragma once
// What the operation wrappers share: a request of a class, filled and sent
// with its listener (or none).

#include <memory>
#include <utility>

#include "protocol/session/ServerRequest.h"

namespace KorvaneServer::Wrappers {

template <class Request, class Fill>
void Send(ServerRequest::ResponseListener listener, Fill&& fill) {
    auto request = std::make_shared<Request>();
    fill(*request);
    ServerRequest::Execute(std::move(request), std::move(listener));
}

// A request whose fields all keep their constructor values.
template <class Request>
void Send(ServerRequest::ResponseListener listener) {
    Send<Request>(std::move(listener), [](Request&) {});
}

}  // namespace KorvaneServer::Wrappers
