#pragma once
// Prints the requests a test server records, one line each, in arrival order:
// "request ROLE connection N code C NAME" and " uid U" when the request has one.
// Only the role, connection, code and UID are printed, never a request's fields,
// but for a StartGame, whose fields follow on a line of their own:
// "  StartGame missionId M selectedMates [A,B] selectedArmor ARMOR isPvp P
// isWaitForRealPlayer W currentWave V"; and for a LogEvent, whose event's
// name (never its parameters) follows on a line of its own: "  LogEvent NAME".
// The lines of the services (the battle host's, the account host's) follow
// the requests they answer.

#include <chrono>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "tools/testserver/TestServer.h"

namespace korv::testserver {

std::string RequestLine(const RecordedRequest& request);
// The fields line of a StartGame request; empty for any other request.
std::string StartGameFieldsLine(const RecordedRequest& request);
// The event line of a LogEvent request; empty for any other request.
std::string LogEventLine(const RecordedRequest& request);

class RequestPrinter {
public:
    // A service's printed lines so far (any thread).
    using LineSource = std::function<std::vector<std::string>()>;

    RequestPrinter(TestServer& server, std::ostream& out, std::vector<LineSource> sources = {})
        : server_(server), out_(out), sources_(std::move(sources)), printedLines_(sources_.size(), 0) {}
    // Waits up to `timeout` for requests not printed yet and prints them (flushed).
    void PrintNew(std::chrono::milliseconds timeout);

private:
    TestServer& server_;
    std::ostream& out_;
    std::vector<LineSource> sources_;
    size_t printed_ = 0;
    std::vector<size_t> printedLines_;  // per source
};

}  // namespace korv::testserver
