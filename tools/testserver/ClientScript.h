#pragma once
// The answers a client's connection flow gets from the loopback server that
// are no account's: Login names the server itself as the game server, and the
// lobby's news and special messages hold one item each. The accounts' answers
// are the game service's (AccountHost). For tests that sign in without one,
// InstallClientScript adds Authorize with a given account record (its
// registration date filled in when empty; the country left as it is, "__")
// and GetPersonalTournaments with an empty list, which the connection flow
// asks for; every other request gets return code 0 (the server's unscripted
// answer) unless a service answers it.
//
// The answer tables are built once, when the script is installed; on the
// server's thread each answer only takes its request's UID and the server time.

#include <string>

#include "core/Stream.h"
#include "tools/testserver/TestServer.h"

namespace korv::testserver {

struct ClientScript {
    // The address the Login answer names, e.g. TestServer::Address().
    std::string gameServerAddress;
    // An account record as the account file holds it.
    Bytes accountRecord;
    // Written into the account when its registration date is empty ("yyyy-MM-dd HH:mm:ss").
    std::string registrationDate;
};

void InstallLoginScript(TestServer& server, const std::string& gameServerAddress);
// Throws std::runtime_error naming the fault when the account record cannot be read.
void InstallClientScript(TestServer& server, const ClientScript& script);

// The current UTC time as "yyyy-MM-dd HH:mm:ss".
std::string CurrentRegistrationDate();

}  // namespace korv::testserver
