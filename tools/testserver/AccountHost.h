#pragma once
// The accounts the loopback server keeps: one game service (protocol/service/)
// per signed-in device, which answers the device's meta-game requests as
// offline play does. Authorize starts a device's account from the seed record
// (its registration date filled in when empty) the first time the device signs
// in, and answers with it; an Authorize a test scripts keeps its answer, whose
// account then becomes the device's. Scripted answers always win: a request
// of a code that has one is left to the script. Requests the service does not
// answer are left to the script too (the unscripted answer).
//
// Accounts live in memory, or with an accounts folder in a folder per device
// there ("service_account", "service_state.json"), saved after every change.
//
// Printed lines (Lines()): "account A request NAME: ok" or
// "account A request NAME: refused CODE" per answered request.
//
// Everything runs on the server's thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "core/Dictionary.h"
#include "protocol/service/GameService.h"
#include "tools/testserver/TestServer.h"

namespace korv::testserver {

struct AccountHostSettings {
    // An account record as the account file holds it: every new device's start.
    Bytes seedRecord;
    // Written into a new account when its registration date is empty ("yyyy-MM-dd HH:mm:ss").
    std::string registrationDate;
    // A folder per device's account; empty: in memory.
    std::string accountsDir;
    // Reward groups each account gets to claim, added when its service starts in this run.
    std::vector<int32_t> pendingRewards = {};
    // Each account gets the subscription offers and two of lootbox 1 when its service starts in this run.
    bool offers = false;
    // The server's clock, in milliseconds since 0001-01-01 UTC.
    std::function<int64_t()> clock = ServerTimeMillis;
};

class AccountHost : public ConnectionService {
public:
    // At most this many accounts are kept; a new device beyond them is refused.
    static constexpr size_t kMaxAccounts = 256;
    // A login longer than this signs in no account.
    static constexpr size_t kMaxLoginBytes = 256;

    // Throws std::runtime_error when the seed record cannot be read.
    explicit AccountHost(AccountHostSettings settings);

    // ---- records (any thread) ----
    std::vector<std::string> Lines() const;
    // The folder of a device's account under the accounts folder.
    static std::string FolderName(const std::string& login);

    // ---- ConnectionService (the server's thread) ----
    bool OnRequest(const RecordedRequest& request, const Answer& answer) override;
    void OnAnswer(const RecordedRequest& request, ServerAnswer& answer) override;
    void OnConnectionClosed(uint64_t connection) override { devices_.Remove(connection); }
    void OnTick() override {}
    void OnServerStopped() override {}

private:
    bool Authorize(const RecordedRequest& request, const Answer& answer);
    // The device's service, made on its first sign-in from the seed; null when there is no room.
    KorvaneServer::Service::GameService* ServiceOf(const std::string& login,
                                                   const KorvaneServer::Service::GameService::Seed& seed);
    std::unique_ptr<KorvaneServer::GameData::AccountData> NewAccount() const;
    int32_t NextAccountId() const;
    void Print(const std::string& line);

    AccountHostSettings settings_;
    int32_t seedId_ = 0;
    Dictionary<uint64_t, std::string> devices_;  // connection -> login
    Dictionary<std::string, std::unique_ptr<KorvaneServer::Service::GameService>> services_;  // by login
    std::vector<int32_t> storedIds_;  // of the accounts in the folder at the start

    mutable std::mutex recordsMutex_;
    std::vector<std::string> lines_;
};

}  // namespace korv::testserver
