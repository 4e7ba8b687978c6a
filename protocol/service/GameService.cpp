/*
 * Runs one account's requests as transactions over two files, the account record and the service
 * state. A request is matched to a handler by its operation code, the handler changes the live
 * account and state directly, and Save writes whichever differs from the copies last written. When
 * a handler or the saving of its changes throws, Restore rebuilds the live pair from those copies,
 * so the copies have to match the store's files. Loading sets up both pairs before the first
 * request is taken.
 */
#include "protocol/service/GameService.h"

#include "account/UtilitesAccount.h"
#include "core/Clock.h"
#include "core/EnumNames.h"
#include "core/Exceptions.h"
#include "core/Log.h"
#include "data/serialization/Serializer.h"
#include "data/tables/RewardsDB.h"
#include "protocol/service/ServiceContext.h"
#include "protocol/service/ServiceScope.h"
#include "protocol/session/AccountUtilsSession.h"

namespace KorvaneServer::Service {

using GameData::AccountData;
using Operations::AbstractOperation;
using Operations::OperationCodes;
using Operations::OperationError;

namespace {

// Built on the first call and constant afterwards. A new family of answers has to be added here,
// since Answers and both Answer overloads look only in this table.
const ServiceHandlers& Handlers() {
    static const ServiceHandlers handlers = [] {
        ServiceHandlers table;
        AddDeckAnswers(table);
        AddCardAnswers(table);
        AddPurchaseAnswers(table);
        AddRewardAnswers(table);
        AddAdsAnswers(table);
        AddProgressionAnswers(table);
        AddLobbyDataAnswers(table);
        AddHeroPathAnswers(table);
        AddLootboxAnswers(table);
        AddTournamentAnswers(table);
        AddPiggybankAnswers(table);
        AddSubscriptionAnswers(table);
        AddPvpRatingAnswers(table);
        return table;
    }();
    return handlers;
}

korv::Bytes RecordOf(const AccountData& account) {
    korv::MemoryStream stream;
    account.Write(stream);
    return stream.ToArray();
}

// The record does not carry the fields kept in AccountExtras, so callers apply those to the new
// account themselves.
std::unique_ptr<AccountData> AccountOf(const korv::Bytes& record) {
    korv::MemoryStream stream(record);
    return std::make_unique<AccountData>(stream);
}

ServiceAnswer Refusal(std::string message) { return {OperationError::Failed, std::move(message), nullptr}; }

}  // namespace

GameService::GameService(ServiceStore store, const Seed& seed, Clock clock, SeedOf seedOf)
    : store_(std::move(store)), clock_(std::move(clock)) {
    Load(seed, seedOf);
}

GameService::~GameService() = default;

bool GameService::Answers(OperationCodes code) { return Handlers().Find(code) != nullptr; }

int64_t GameService::Now() const {
    // A tick is 100 ns, so 10000 make a millisecond: 25000 ticks give 2.
    return clock_ ? clock_() : korv::Clock::Device().UtcNowTicks() / 10000;
}

void GameService::Load(const Seed& seed, SeedOf seedOf) {
    std::unique_ptr<AccountData> record = ReadAccount();
    std::optional<ServiceState> state = ReadState();
    // A record without its state lacks the fields the state keeps: a seed of the player's own
    // account holds them, so the service starts from it then too; else from the record alone.
    if (!record || (!state && seedOf == SeedOf::PlayersAccount)) account_ = seed ? seed() : nullptr;
    const bool seeded = account_ != nullptr;
    if (!seeded) account_ = std::move(record);
    if (!account_) throw korv::InvalidOperationException("The game service has no account to start from");
    state_ = state ? std::move(*state) : ServiceState();
    // The extras flow from whichever side is the source: a seed overwrites those in the state,
    // while a loaded record receives them from it.
    if (seeded) state_.account = ServiceState::AccountExtras::Of(*account_);
    else state_.account.ApplyTo(*account_);
    // Set before WriteBoth, which writes these copies and not the live objects.
    savedAccount_ = RecordOf(*account_);
    savedState_ = state_;
    // The service's own copy from now on.
    if (seeded || !state) WriteBoth();
}

void GameService::SetAside(const std::string& name, const std::string& problem) {
    // A file too large or one that cannot be read goes aside as a damaged one does: the fresh
    // file written in its place never replaces it.
    const std::string aside = store_.SetAside(name);
    Log::Error(problem + "; the game service starts without it" +
               (aside.empty() ? std::string() : ", the damaged file kept as " + aside));
    damage_.push_back({name, problem});
}

std::unique_ptr<AccountData> GameService::ReadAccount() {
    try {
        const std::optional<korv::Bytes> record = store_.Read(ACCOUNT_FILE_NAME);
        if (!record) return nullptr;
        return UtilitesAccount::ReadAccountFile(*record, store_.PathOf(ACCOUNT_FILE_NAME));
    } catch (const std::exception& e) {
        SetAside(ACCOUNT_FILE_NAME, e.what());
        return nullptr;
    }
}

// No file and a damaged file differ here: the first gives an empty state, the second nullopt, on
// which Load may turn to the seed and writes both files anew.
std::optional<ServiceState> GameService::ReadState() {
    try {
        const std::optional<korv::Bytes> text = store_.Read(ServiceState::FILE_NAME);
        if (!text) return ServiceState();
        return ServiceState::FromJson(std::string_view(reinterpret_cast<const char*>(text->data()), text->size()),
                                      store_.PathOf(ServiceState::FILE_NAME));
    } catch (const std::exception& e) {
        SetAside(ServiceState::FILE_NAME, e.what());
        return std::nullopt;
    }
}

// A block of the wrong size is ignored without refusing the request, and an unchanged one returns
// false so that no save follows.
bool GameService::KeepPrefs(const AbstractOperation& request) {
    if (!request.accountPrefs || request.accountPrefs->size() != static_cast<size_t>(AccountData::PREFS_SIZE))
        return false;
    if (*request.accountPrefs == account_->prefs) return false;
    account_->prefs = *request.accountPrefs;
    return true;
}

void GameService::WriteState(const ServiceState& state) {
    const std::string text = state.ToJson();
    store_.Write(ServiceState::FILE_NAME, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

void GameService::WriteBoth() {
    store_.Write(ACCOUNT_FILE_NAME, savedAccount_);
    WriteState(savedState_);
}

void GameService::Save() {
    korv::Bytes record = RecordOf(*account_);
    // These fields live on the account while it is in use, so they are copied into the state
    // before the comparison; otherwise a change to them alone would go unsaved.
    state_.account = ServiceState::AccountExtras::Of(*account_);
    const bool accountChanged = record != savedAccount_;
    const bool stateChanged = !(state_ == savedState_);
    if (accountChanged) store_.Write(ACCOUNT_FILE_NAME, record);
    if (stateChanged) {
        try {
            WriteState(state_);
        } catch (...) {
            // The two files stay a pair: the record goes back to what it was.
            if (accountChanged) store_.Write(ACCOUNT_FILE_NAME, savedAccount_);
            throw;
        }
    }
    // The saved copies move on only after the writes succeed, so after a failure Restore still
    // finds the pair from before.
    if (accountChanged) savedAccount_ = std::move(record);
    if (stateChanged) savedState_ = state_;
}

std::unique_ptr<AccountData> GameService::CopyOfAccount() const {
    std::unique_ptr<AccountData> copy = AccountOf(RecordOf(*account_));
    ServiceState::AccountExtras::Of(*account_).ApplyTo(*copy);
    return copy;
}

// Replaces the account object, so a reference to the old one, such as from Account(), is no longer
// valid afterwards.
void GameService::Restore() {
    account_ = AccountOf(savedAccount_);
    savedState_.account.ApplyTo(*account_);
    state_ = savedState_;
}

std::optional<ServiceAnswer> GameService::Answer(const AbstractOperation& request) {
    const OperationCodes code = request.operationCode();
    const ServiceHandlers::Entry* entry = Handlers().Find(code);
    const int64_t now = Now();
    try {
        // Saved apart from the operation: the preferences are then in the saved copies already and
        // stay when a refused handler's changes are undone below.
        if (KeepPrefs(request)) Save();
    } catch (const std::exception& e) {
        Restore();
        if (entry) return Refusal(std::string("The account could not be saved: ") + e.what());
        Log::Error(std::string("The game service could not save the account's preferences: ") + e.what());
    }
    if (!entry) return std::nullopt;

    ServiceAnswer answer;
    try {
        // Scope and context live inside the try, so they are gone before Restore replaces the
        // account that context refers to.
        ServiceScope scope(now);
        ServiceContext context{*account_, state_, now, peers_};
        answer.response = entry->answer(context, request);
        answer.response->requestUID = request.requestUID;
        answer.response->serverTimestampUTC = now;
        // Comes before the answer is returned: if writing fails, the caller gets a refusal and not
        // a response to a change that was undone.
        Save();
    } catch (const std::exception& e) {
        Restore();
        return Refusal(e.what());
    }
    return answer;
}

bool GameService::GrantMissionReward(const Events::MissionCompletedEvent::Reward& reward) {
    try {
        ServiceScope scope(Now());
        GameData::AccountUtilsSession::GrantReward(*account_, &reward);
        // Replaced even when the reward has no alternates, so groups from an earlier battle do not
        // linger.
        state_.altRewardGroups = reward.alternateRewards.value_or(std::vector<int32_t>{});
        Save();
        return true;
    } catch (const std::exception& e) {
        Restore();
        Log::Error(std::string("The game service could not grant the battle's reward: ") + e.what());
        return false;
    }
}

bool GameService::AddPendingReward(int32_t rewardId) {
    // An unknown group is turned away before the state changes. A known one added twice is kept
    // twice.
    if (GameData::RewardsDB::TryGetRewards(rewardId).empty()) {
        Log::Error("The game service has no reward group " + std::to_string(rewardId) + " to keep for the account");
        return false;
    }
    state_.pendingRewards.push_back(rewardId);
    Save();
    return true;
}

bool GameService::EnableOffers() {
    try {
        state_.subscriptionOffers.enabled = true;
        // Adds to the boxes already held: an account with 3 ends at 5. If saving fails, Restore
        // undoes this and the flag together.
        account_->lootboxes[OFFERED_LOOTBOX] += OFFERED_LOOTBOXES;
        Save();
        return true;
    } catch (const std::exception& e) {
        Restore();
        Log::Error(std::string("The game service could not enable the account's offers: ") + e.what());
        return false;
    }
}

std::optional<ServiceAnswer> GameService::Answer(OperationCodes code, const korv::DataTable& table) {
    const ServiceHandlers::Entry* entry = Handlers().Find(code);
    if (!entry) return std::nullopt;
    std::unique_ptr<korv::Serializable> made = entry->requestClass->create();
    // made keeps ownership; request only borrows the object and is valid until this method
    // returns.
    auto* request = dynamic_cast<AbstractOperation*>(made.get());
    if (!request) return Refusal("No request class for " + korv::EnumToString(code));
    try {
        Utils::Serializer::FromData(table, *request);
    } catch (const std::exception& e) {
        // Reading the table has not touched the account, so there is nothing to restore.
        return Refusal(std::string("The request cannot be read: ") + e.what());
    }
    return Answer(*request);
}

}  // namespace KorvaneServer::Service
