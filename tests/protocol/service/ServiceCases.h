#pragma once
// The game service's cases, one table per family of requests: the account
// (and state) before, the request, whether the rules refuse it, and what the
// account holds after. The same tables run against GameService directly, through
// the offline session and (a case of each family) over the loopback server;
// every case starts from the sample game's account.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "account/AccountData.h"
#include "protocol/messages/AbstractOperation.h"
#include "protocol/messages/AbstractResponse.h"
#include "protocol/service/ServiceState.h"

namespace korv::service_test {

using KorvaneServer::GameData::AccountData;
using KorvaneServer::Operations::AbstractOperation;
using KorvaneServer::Operations::AbstractResponse;
using KorvaneServer::Service::ServiceState;

struct ServiceCase {
    std::string name;
    // Changes the sample account and its state before the request (may be empty).
    std::function<void(AccountData&, ServiceState&)> before;
    std::function<std::shared_ptr<AbstractOperation>()> request;
    bool refused = false;
    // An answered case's checks: the account before and after, the state after, the answer.
    std::function<void(const AccountData&, const AccountData&, const ServiceState&, const AbstractResponse&)> after;
    // The family's cases that also run over the loopback server.
    bool overTheWire = false;
};

struct ServiceFamily {
    std::string name;
    std::vector<ServiceCase> cases;
};

std::vector<ServiceFamily> Families();

// The server time every case runs at (a fixed day), in milliseconds since 0001-01-01 UTC.
int64_t CaseTime();
// The sample game's account and tables, as the build exports them.
void UseSampleData();
std::unique_ptr<AccountData> SampleAccount();
// The account's record bytes.
Bytes RecordOf(const AccountData& account);
// The folder's "service_account" and "service_state.json": the sample account
// and a fresh state, changed by the case's `before`.
void PrepareFolder(const std::filesystem::path& folder, const ServiceCase& c);
// Asserts that the folder's files hold the account and state (read back as a service reads them).
void ExpectFolderHolds(const std::filesystem::path& folder, const AccountData& account, const ServiceState& state);

}  // namespace korv::service_test
