#pragma once
// What the transport and session tests share: a scene listener that records
// what reaches it (and on which thread), and the tables of events.

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "data/serialization/Serializer.h"
#include "protocol/messages/IPhotonListener.h"

namespace korv::test {

class RecordingPhotonListener : public KorvaneServer::IPhotonListener {
public:
    void OnServerEvent(std::shared_ptr<KorvaneServer::Events::AbstractEvent> e) override {
        std::lock_guard lock(mutex);
        events.push_back(std::move(e));
    }
    void OnServerResponse(std::shared_ptr<KorvaneServer::Operations::AbstractResponse> response) override {
        {
            std::lock_guard lock(mutex);
            responses.push_back(response);
        }
        if (onResponse) onResponse(*response);
    }
    void OnPhotonStateChanged(KorvaneServer::PhotonClientState state) override {
        std::lock_guard lock(mutex);
        states.push_back(state);
        stateThreads.push_back(std::this_thread::get_id());
    }
    std::vector<KorvaneServer::PhotonClientState> States() {
        std::lock_guard lock(mutex);
        return states;
    }
    size_t ResponseCount() {
        std::lock_guard lock(mutex);
        return responses.size();
    }

    std::mutex mutex;
    std::vector<std::shared_ptr<KorvaneServer::Events::AbstractEvent>> events;
    std::vector<std::shared_ptr<KorvaneServer::Operations::AbstractResponse>> responses;
    std::vector<KorvaneServer::PhotonClientState> states;
    std::vector<std::thread::id> stateThreads;
    std::function<void(KorvaneServer::Operations::AbstractResponse&)> onResponse;
};

// The protocol table of an object (an event, a response).
inline DataTable TableOf(const Serializable& object) {
    const Value value = KorvaneServer::Utils::Serializer::SerializeValue(object);
    return *value.As<DataTable>();
}

}  // namespace korv::test
