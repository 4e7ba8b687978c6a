#pragma once
// Several services of one test server, asked in order: the first that takes a
// request answers it, and the others see that answer as they see a scripted
// one (OnAnswer) before it goes out. Everything else reaches them all, in order.

#include <memory>
#include <vector>

#include "tools/testserver/TestServer.h"

namespace korv::testserver {

class ServiceChain : public ConnectionService {
public:
    explicit ServiceChain(std::vector<std::shared_ptr<ConnectionService>> services) : services_(std::move(services)) {}

    bool OnRequest(const RecordedRequest& request, const Answer& answer) override;
    void OnAnswer(const RecordedRequest& request, ServerAnswer& answer) override;
    void OnConnectionClosed(uint64_t connection) override;
    void OnTick() override;
    void OnServerStopped() override;

private:
    std::vector<std::shared_ptr<ConnectionService>> services_;
};

}  // namespace korv::testserver
