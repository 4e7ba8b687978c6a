#pragma once
// What the tests of the analytics facade and its callers read back: the server
// log events the offline session parked (in order, "NAME" without a map, else
// "NAME {name=value, ...}"), and the wrappers' lines of the event log, which
// goes to a persistent folder of the recorder's own (or of a folder the test
// sets after it).

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/Files.h"
#include "data/serialization/Serializer.h"
#include "protocol/messages/operations/LogEventRequest.h"
#include "protocol/session/ServerRequest.h"
#include "services/analytics/AnalyticsEventLog.h"
#include "services/analytics/AnalyticsHelper.h"
#include "services/analytics/AnalyticsProviders.h"
#include "services/analytics/AttributionHelper.h"
#include "services/analytics/ProductAnalyticsHelper.h"
#include "services/analytics/ProgressAnalyticsHelper.h"
#include "support/FakePeer.h"
#include "support/TempDir.h"

namespace analytics_test {

// One parked log event as text.
inline std::string EventText(const KorvaneServer::Operations::LogEventRequest& event) {
    if (!event.parameters) return event.eventName;
    std::string text = event.eventName + " {";
    bool first = true;
    for (const auto& [name, value] : *event.parameters) {
        text += (first ? "" : ", ") + name + "=" + value;
        first = false;
    }
    return text + "}";
}

// The server log events parked since the session was last reset, in order.
inline std::vector<std::string> ServerEvents() {
    std::vector<std::string> events;
    for (const auto& parked : KorvaneServer::ServerRequest::DelayedRequests())
        if (const auto* event = dynamic_cast<const KorvaneServer::Operations::LogEventRequest*>(parked.request.get()))
            events.push_back(EventText(*event));
    return events;
}

// The same events' names.
inline std::vector<std::string> ServerEventNames() {
    std::vector<std::string> names;
    for (const auto& parked : KorvaneServer::ServerRequest::DelayedRequests())
        if (const auto* event = dynamic_cast<const KorvaneServer::Operations::LogEventRequest*>(parked.request.get()))
            names.push_back(event->eventName);
    return names;
}

// The log events sent online over a scripted peer, in order, as ServerEvents writes them.
inline std::vector<std::string> SentServerEvents(korv::test::FakePeer& peer) {
    std::vector<std::string> events;
    for (const korv::test::FakePeer::Sent& sent : peer.Sends()) {
        if (sent.code != static_cast<uint8_t>(KorvaneServer::Operations::OperationCodes::LogEvent)) continue;
        KorvaneServer::Operations::LogEventRequest event;
        KorvaneServer::Utils::Serializer::FromData(sent.table, event);
        events.push_back(EventText(event));
    }
    return events;
}

// The wrappers and the facade as a new process has them, while it lives, and an event log of its own.
class FacadeRecorder {
public:
    using Json = nlohmann::ordered_json;

    FacadeRecorder() { Reset(); }
    ~FacadeRecorder() { Reset(); }
    FacadeRecorder(const FacadeRecorder&) = delete;
    FacadeRecorder& operator=(const FacadeRecorder&) = delete;

    // The event log's lines (the progress service's kept lines written out first).
    std::vector<Json> Lines() const {
        korv::analytics::AnalyticsProviders::OnApplicationQuit();
        return korv::analytics::AnalyticsEventLog::Read(korv::analytics::AnalyticsEventLog::Path());
    }
    // The arguments of one service's calls of one kind, in order.
    std::vector<Json> Calls(const std::string& service, const std::string& call) const {
        std::vector<Json> out;
        for (Json& line : Lines())
            if (line["service"] == service && line["call"] == call) out.push_back(std::move(line["args"]));
        return out;
    }
    // The names of one service's events, in order.
    std::vector<std::string> Events(const std::string& service) const {
        std::vector<std::string> names;
        for (const Json& args : Calls(service, "event")) names.push_back(args["name"]);
        return names;
    }
    // One service's events as text, "name" or "name {key=value, ...}" (texts unquoted).
    std::vector<std::string> EventTexts(const std::string& service) const {
        std::vector<std::string> texts;
        for (const Json& args : Calls(service, "event")) {
            std::string text = args["name"];
            for (const char* key : {"properties", "parameters", "values"}) {
                if (!args.contains(key)) continue;
                text += " {";
                bool first = true;
                for (const auto& [name, value] : args[key].items()) {
                    text += (first ? "" : ", ") + name + "=" + (value.is_string() ? value.get<std::string>() : value.dump());
                    first = false;
                }
                text += "}";
            }
            texts.push_back(text);
        }
        return texts;
    }
    // Every line written so far is forgotten.
    void Clear() const {
        korv::analytics::AnalyticsProviders::OnApplicationQuit();
        std::filesystem::remove(korv::analytics::AnalyticsEventLog::Path());
    }

private:
    static void Reset() {
        korv::analytics::AnalyticsProviders::ResetForTests();
        ProductAnalyticsHelper::ResetForTests();
        ProgressAnalyticsHelper::ResetForTests();
        AttributionHelper::ResetForTests();
        AnalyticsHelper::ResetForTests();
    }

    korv::test::TempDir folder_;
    korv::Files::ScopedFolders scopedFolders_{korv::Files::ResourcesRoot(), folder_.Path().string()};
};

}  // namespace analytics_test
