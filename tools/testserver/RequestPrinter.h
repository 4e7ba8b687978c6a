#pragma once
// Prints the requests a test server records, one line each, in arrival order:
// "request ROLE connection N code C NAME" and " uid U" when the request has one.
// Only the role, connection, code and UID are printed, never a request's fields,
// but for a StartGame, whose fields follow on a line of their own:
// "  StartGame missionId M selectedMates [A,B] selectedArmor ARMOR isPvp P
// isWaitForRealPlayer W currentWave V". With a battle host, its lines follow
// the requests they answer.

#include <chrono>
#include <ostream>
#include <string>

#include "tools/testserver/TestServer.h"

namespace korv::testserver {

class BattleHost;

std::string RequestLine(const RecordedRequest& request);
// The fields line of a StartGame request; empty for any other request.
std::string StartGameFieldsLine(const RecordedRequest& request);

class RequestPrinter {
public:
    RequestPrinter(TestServer& server, std::ostream& out, const BattleHost* host = nullptr)
        : server_(server), out_(out), host_(host) {}
    // Waits up to `timeout` for requests not printed yet and prints them (flushed).
    void PrintNew(std::chrono::milliseconds timeout);

private:
    TestServer& server_;
    std::ostream& out_;
    const BattleHost* host_;
    size_t printed_ = 0;
    size_t printedLines_ = 0;
};

}  // namespace korv::testserver
