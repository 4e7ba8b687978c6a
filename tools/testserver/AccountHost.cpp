/*
 * Keeps a GameService for each signed-in login and answers game-role requests from it. Authorize
 * ties the connection to its login in devices_, and later requests go from connection to login to
 * service, so a connection that has not signed in is left to the script. A scripted Authorize runs
 * the other way: OnAnswer reads the account out of the finished answer and builds the login's
 * service from it. recordsMutex_ guards the printed lines alone, so the maps must stay on one
 * thread.
 */
#include "tools/testserver/AccountHost.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "core/EnumNames.h"
#include "core/GameUtilsCore.h"
#include "core/Stream.h"
#include "data/serialization/Serializer.h"
#include "protocol/messages/OperationError.h"
#include "protocol/messages/responses/AuthorizationResponse.h"

namespace korv::testserver {

namespace fs = std::filesystem;
namespace ops = KorvaneServer::Operations;
using KorvaneServer::GameData::AccountData;
using KorvaneServer::Service::GameService;
using KorvaneServer::Service::ServiceAnswer;
using KorvaneServer::Service::ServiceStore;
using KorvaneServer::Utils::Serializer;

namespace {

// Parses the record anew at each call, so a caller may change the account it gets without touching
// the seed record.
std::unique_ptr<AccountData> AccountOf(const Bytes& record) {
    MemoryStream stream(record);
    return std::make_unique<AccountData>(stream);
}

// A refusal carries no data but is still stamped, so that the client can match it to its request.
ServerAnswer AnswerOf(const ServiceAnswer& service, const RecordedRequest& request) {
    if (service.Refused()) {
        ServerAnswer refused = Stamped({}, request);
        refused.returnCode = static_cast<int16_t>(service.returnCode);
        refused.debugMessage = service.message;
        return refused;
    }
    std::optional<DataTable> table = Serializer::ToData(*service.response);
    return Stamped(table ? std::move(*table) : DataTable(), request);
}

// The device's login (key 0; none signs in the device of the empty login); nullopt for one too long.
std::optional<std::string> LoginOf(const RecordedRequest& request) {
    // A missing key 0 and a value that is not a string both end up as the empty login.
    const Value* value = request.table.Find(0);
    const std::string* login = value ? value->As<std::string>() : nullptr;
    if (login && login->size() > AccountHost::kMaxLoginBytes) return std::nullopt;
    return login ? *login : std::string();
}

std::string NameOf(uint8_t code) { return EnumToString(static_cast<ops::OperationCodes>(code)); }

}  // namespace

AccountHost::AccountHost(AccountHostSettings settings) : settings_(std::move(settings)) {
    try {
        // Reading the seed here makes a bad record fail at construction instead of at the first
        // sign-in. Its id is the first choice of NextAccountId.
        seedId_ = AccountOf(settings_.seedRecord)->id;
    } catch (const std::exception& e) {
        throw std::runtime_error(std::string("the account record cannot be read: ") + e.what());
    }
    // New devices take ids no stored account has.
    std::error_code ec;
    // Without a folder there are no stored ids to avoid, and storedIds_ stays empty.
    if (settings_.accountsDir.empty() || !fs::is_directory(settings_.accountsDir, ec)) return;
    for (const fs::directory_entry& folder : fs::directory_iterator(settings_.accountsDir, ec)) {
        try {
            if (std::optional<Bytes> record = ReadFileIfExists((folder.path() / GameService::ACCOUNT_FILE_NAME).string()))
                storedIds_.push_back(AccountOf(*record)->id);
        } catch (const std::exception&) {
            // Its service names the damage when the device signs in.
        }
    }
}

// Returns a copy taken under the lock, so the caller can read it while the server goes on
// printing.
std::vector<std::string> AccountHost::Lines() const {
    std::lock_guard lock(recordsMutex_);
    return lines_;
}

void AccountHost::Print(const std::string& line) {
    std::lock_guard lock(recordsMutex_);
    lines_.push_back(line);
}

// The login is whatever bytes the client sent. Its hash gives a folder name of fixed length that
// those bytes cannot turn into another path.
std::string AccountHost::FolderName(const std::string& login) {
    const std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(login.data()), login.size());
    return "device-" + GameUtilsCore::CalculateMD5HashString(bytes);
}

// The seed's own id is used while it is free, otherwise one above the highest in use. With seed id
// 7: nothing used gives 7, {12} gives 7, {7, 12} gives 13. storedIds_ counts too, since those
// devices may not have signed in during this run.
int32_t AccountHost::NextAccountId() const {
    std::vector<int32_t> used = storedIds_;
    for (const auto& [login, service] : services_) used.push_back(service->Account().id);
    if (std::find(used.begin(), used.end(), seedId_) == used.end()) return seedId_;
    return *std::max_element(used.begin(), used.end()) + 1;
}

std::unique_ptr<AccountData> AccountHost::NewAccount() const {
    std::unique_ptr<AccountData> account = AccountOf(settings_.seedRecord);
    account->id = NextAccountId();
    if (account->registrationDate.empty()) account->registrationDate = settings_.registrationDate;
    return account;
}

GameService* AccountHost::ServiceOf(const std::string& login, const GameService::Seed& seed) {
    // A known login keeps its service and the seed is ignored. To start an account over, the old
    // service has to be removed first, as OnAnswer does.
    if (std::unique_ptr<GameService>* found = services_.Find(login)) return found->get();
    if (services_.Count() >= kMaxAccounts) return nullptr;
    ServiceStore store = settings_.accountsDir.empty()
                             ? ServiceStore()
                             : ServiceStore((fs::path(settings_.accountsDir) / FolderName(login)).string());
    std::unique_ptr<GameService> service;
    try {
        service = std::make_unique<GameService>(std::move(store), seed, settings_.clock);
    } catch (const std::exception&) {
        // Nothing has been added to services_ yet, so the device can try again later.
        return nullptr;  // no account to start from
    }
    GameService* made = service.get();
    // The tournaments' ratings hold every other account the server keeps.
    made->SetPeers([this, made] {
        // The list is built at each call, so accounts that signed in later are in it. It points
        // into the other services and holds good only while they stay in services_.
        std::vector<KorvaneServer::Service::ServicePeer> peers;
        for (const auto& [other, kept] : services_)
            if (kept.get() != made) peers.push_back({&kept->Account(), &kept->State()});
        return peers;
    });
    services_.Add(login, std::move(service));
    // Reached only when a service was just made, so signing in again in the same run does not add
    // the rewards a second time.
    for (int32_t rewardId : settings_.pendingRewards)
        if (made->AddPendingReward(rewardId))
            Print("account " + std::to_string(made->Account().id) + " pending reward " + std::to_string(rewardId));
    if (settings_.offers && made->EnableOffers()) Print("account " + std::to_string(made->Account().id) + " offers");
    return made;
}

bool AccountHost::Authorize(const RecordedRequest& request, const Answer& answer) {
    const std::optional<std::string> login = LoginOf(request);
    if (!login) return false;
    GameService* service = ServiceOf(*login, [this] { return NewAccount(); });
    if (!service) {
        // Covers both null results of ServiceOf: the account limit and a service that could not be
        // built. The device gets a refusal here and not the script's answer.
        ServiceAnswer full{ops::OperationError::Failed, "no room for another account", nullptr};
        Print("account - request Authorize: refused " + std::to_string(static_cast<int32_t>(full.returnCode)));
        answer(AnswerOf(full, request));
        return true;
    }
    // Signing in again on the same connection under another login replaces the old link.
    devices_.Set(request.connection, *login);
    ops::AuthorizationResponse response;
    // The response owns its account, so it gets a copy and the service keeps the original.
    response.account = service->CopyOfAccount();
    response.country = "__";
    std::optional<DataTable> table = Serializer::ToData(response);
    Print("account " + std::to_string(service->Account().id) + " request Authorize: ok");
    answer(Stamped(table ? std::move(*table) : DataTable(), request));
    return true;
}

bool AccountHost::OnRequest(const RecordedRequest& request, const Answer& answer) {
    if (request.role != kGameRole || request.scripted) return false;
    const auto code = static_cast<ops::OperationCodes>(request.code);
    if (code == ops::OperationCodes::Authorize) return Authorize(request, answer);
    const std::string* login = devices_.Find(request.connection);
    std::unique_ptr<GameService>* service = login ? services_.Find(*login) : nullptr;
    // Returning false hands the request to the script, here because the connection has no
    // signed-in device.
    if (!service) return false;
    std::optional<ServiceAnswer> answered = (*service)->Answer(code, request.table);
    if (!answered) return false;
    Print("account " + std::to_string((*service)->Account().id) + " request " + NameOf(request.code) + ": " +
          (answered->Refused() ? "refused " + std::to_string(static_cast<int32_t>(answered->returnCode)) : "ok"));
    answer(AnswerOf(*answered, request));
    return true;
}

// A scripted Authorize: its account becomes the device's.
void AccountHost::OnAnswer(const RecordedRequest& request, ServerAnswer& answer) {
    // Only a successful scripted Authorize goes on. An unscripted one was already handled by
    // Authorize, and a refused one must not replace an account.
    if (request.role != kGameRole || !request.scripted || answer.returnCode != 0 ||
        request.code != static_cast<uint8_t>(ops::OperationCodes::Authorize))
        return;
    const std::optional<std::string> login = LoginOf(request);
    if (!login) return;
    std::unique_ptr<AccountData> account;
    try {
        ops::AuthorizationResponse response;
        Serializer::FromData(answer.table, response);
        account = std::move(response.account);
    } catch (const std::exception&) {
        return;
    }
    if (!account) return;
    // Must come before ServiceOf, which would otherwise return the existing service and ignore the
    // scripted account.
    services_.Remove(*login);
    // The seed moves the account out, so only its first call yields it.
    ServiceOf(*login, [&account] { return std::move(account); });
    devices_.Set(request.connection, *login);
}

}  // namespace korv::testserver
