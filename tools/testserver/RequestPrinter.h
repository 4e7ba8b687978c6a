#pragma once
// Prints the requests a test server records, one line each, in arrival order:
// "request ROLE connection N code C NAME" and " uid U" when the request has one.
// Only the role, connection, code and UID are printed, never a request's fields.

#include <chrono>
#include <ostream>
#include <string>

#include "tools/testserver/TestServer.h"

namespace korv::testserver {

std::string RequestLine(const RecordedRequest& request);

class RequestPrinter {
public:
    RequestPrinter(TestServer& server, std::ostream& out) : server_(server), out_(out) {}
    // Waits up to `timeout` for requests not printed yet and prints them (flushed).
    void PrintNew(std::chrono::milliseconds timeout);

private:
    TestServer& server_;
    std::ostream& out_;
    size_t printed_ = 0;
};

}  // namespace korv::testserver
