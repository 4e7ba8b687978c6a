#pragma once
// A scripted connection object for the transport's tests: it records what the
// transport asks of it (connects, encryption, sends, disconnects) and delivers
// the callbacks a test gives it, either at once on the test's thread (as the
// network thread would) or queued for the next Service().

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "protocol/session/TransportPeer.h"

namespace korv::test {

class FakePeer : public KorvaneServer::ITransportPeer {
public:
    struct Sent {
        uint8_t code = 0;
        DataTable table;
        bool reliable = false;
        uint8_t channel = 0;
        bool encrypt = false;
    };
    struct Connected {
        std::string address, application;
        bool tcp = false;
        int disconnectTimeoutMs = 0;
        int channelCount = 0;
    };

    explicit FakePeer(net::IPeerListener& listener) : listener(listener) {}

    void Connect(const std::string& address, const std::string& application, bool tcp, int disconnectTimeoutMs,
                 int channelCount) override {
        std::lock_guard lock(mutex_);
        connects.push_back({address, application, tcp, disconnectTimeoutMs, channelCount});
    }
    void EstablishEncryption() override { ++encryptionRequests; }
    bool Send(uint8_t code, const DataTable* table, bool reliable, uint8_t channel, bool encrypt) override {
        std::lock_guard lock(mutex_);
        sent.push_back({code, table ? *table : DataTable{}, reliable, channel, encrypt});
        return sendSucceeds;
    }
    void Service() override {
        std::vector<std::function<void()>> due;
        {
            std::lock_guard lock(mutex_);
            due.swap(queued_);
        }
        for (auto& callback : due) callback();
        ++services;
    }
    void Disconnect() override { ++disconnects; }
    int PingInterval() const override { return 1000; }

    // ---- what the server side does ----
    void Respond(uint8_t code, int16_t returnCode = 0, DataTable table = {}) {
        listener.OnOperationResponse(code, returnCode, "", std::move(table));
    }
    void Status(net::StatusCode status) { listener.OnStatusChanged(status); }
    void Event(const DataTable& table) { listener.OnEvent(table); }
    // The same, at the next Service().
    void QueueResponse(uint8_t code, int16_t returnCode, DataTable table) {
        std::lock_guard lock(mutex_);
        queued_.push_back([this, code, returnCode, table] { Respond(code, returnCode, table); });
    }

    std::vector<Sent> Sends() const {
        std::lock_guard lock(mutex_);
        return sent;
    }
    std::vector<Connected> Connects() const {
        std::lock_guard lock(mutex_);
        return connects;
    }

    net::IPeerListener& listener;
    std::atomic<bool> sendSucceeds{true};
    std::atomic<int> encryptionRequests{0};
    std::atomic<int> disconnects{0};
    std::atomic<int> services{0};

private:
    mutable std::mutex mutex_;
    std::vector<Sent> sent;
    std::vector<Connected> connects;
    std::vector<std::function<void()>> queued_;
};

// Makes fake peers and keeps them (the transport owns each; they live while it does).
class FakePeerFactory {
public:
    KorvaneServer::TransportPeerFactory Factory() {
        return [this](net::IPeerListener& listener) -> std::unique_ptr<KorvaneServer::ITransportPeer> {
            auto peer = std::make_unique<FakePeer>(listener);
            std::lock_guard lock(mutex_);
            peers_.push_back(peer.get());
            return peer;
        };
    }
    // The latest peer made (the current connection), or null.
    FakePeer* Current() const {
        std::lock_guard lock(mutex_);
        return peers_.empty() ? nullptr : peers_.back();
    }
    size_t Count() const {
        std::lock_guard lock(mutex_);
        return peers_.size();
    }

private:
    mutable std::mutex mutex_;
    std::vector<FakePeer*> peers_;
};

}  // namespace korv::test
