/*
 * Offers a request to its services in order until one takes it, and hands the other callbacks to
 * all of them.
 */
#include "tools/testserver/ServiceChain.h"

namespace korv::testserver {

bool ServiceChain::OnRequest(const RecordedRequest& request, const Answer& answer) {
    for (const std::shared_ptr<ConnectionService>& taker : services_) {
        // Holds the request and the outer callback by reference, so a service has to call it
        // before its OnRequest returns.
        const Answer shown = [&](const ServerAnswer& given) {
            // A copy, because OnAnswer may change it; each further service sees the changes of
            // those before it, and the last state goes out.
            ServerAnswer seen = given;
            for (const std::shared_ptr<ConnectionService>& other : services_)
                if (other != taker) other->OnAnswer(request, seen);
            answer(seen);
        };
        if (taker->OnRequest(request, shown)) return true;
    }
    return false;
}

void ServiceChain::OnAnswer(const RecordedRequest& request, ServerAnswer& answer) {
    for (const std::shared_ptr<ConnectionService>& service : services_) service->OnAnswer(request, answer);
}

void ServiceChain::OnConnectionClosed(uint64_t connection) {
    for (const std::shared_ptr<ConnectionService>& service : services_) service->OnConnectionClosed(connection);
}

void ServiceChain::OnTick() {
    for (const std::shared_ptr<ConnectionService>& service : services_) service->OnTick();
}

void ServiceChain::OnServerStopped() {
    for (const std::shared_ptr<ConnectionService>& service : services_) service->OnServerStopped();
}

}  // namespace korv::testserver
