#pragma once
// The answers a client's connection flow gets from the loopback server: Login
// names the server itself as the game server, Authorize returns a given
// account record (its registration date filled in when empty; the country left
// as it is, "__"), GetPersonalTournaments an empty list, DailyTasks no tasks,
// GetCurrentBattlePassData an ended season with a fresh account record; every other
// request gets return code 0 (the server's unscripted answer).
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

// Throws std::runtime_error naming the fault when the account record cannot be read.
void InstallClientScript(TestServer& server, const ClientScript& script);

// The current UTC time as "yyyy-MM-dd HH:mm:ss".
std::string CurrentRegistrationDate();

}  // namespace korv::testserver
