#pragma once
// The game service: answers the meta-game operations of one signed-in account
// the way the game's server does, from the design tables and the account
// rules, and applies each change to the account record it holds: cash charged
// and granted, cards, decks, levels and upgrades changed, counters moved. A
// request the rules refuse gets an error answer (return code Failed and the
// reason) and changes nothing. An operation it does not answer is left to the
// caller (offline: the request's local answer); a preference block riding on
// any request is kept all the same.
//
// The service keeps its own copy of the account, never the session's, in its
// store: the record "service_account" and "service_state.json" (what it keeps
// beyond the record), each written whole after every change. A store holding no
// readable account (or, for a seed of the player's own account, no readable
// state beside it) starts from the seed; a damaged file is named in the log ("<path>: <what>") and set aside
// ("<file>.corrupt").
//
// The answers are one small file per family of requests, each filling the table
// of answers by operation code (ServiceContext.h).

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "account/AccountData.h"
#include "data/serialization/Value.h"
#include "protocol/messages/AbstractOperation.h"
#include "protocol/messages/AbstractResponse.h"
#include "protocol/messages/OperationCodes.h"
#include "protocol/messages/OperationError.h"
#include "protocol/messages/events/MissionCompletedEvent.h"
#include "protocol/service/ServiceState.h"
#include "protocol/service/ServiceStore.h"

namespace KorvaneServer::Service {

struct ServiceAnswer {
    Operations::OperationError returnCode = Operations::OperationError::None;
    std::string message;  // why it was refused
    std::unique_ptr<Operations::AbstractResponse> response;  // null when refused

    bool Refused() const { return returnCode != Operations::OperationError::None; }
};

class GameService {
public:
    static inline const std::string ACCOUNT_FILE_NAME = "service_account";
    // What EnableOffers gives: this many of this lootbox.
    static constexpr int32_t OFFERED_LOOTBOX = 1;
    static constexpr int32_t OFFERED_LOOTBOXES = 2;
    // The server's clock, in milliseconds since 0001-01-01 UTC.
    using Clock = std::function<int64_t()>;
    // The account a store without one starts from (null: none).
    using Seed = std::function<std::unique_ptr<GameData::AccountData>()>;

    // What the seed gives: a new account (a server's), or a copy of the player's
    // own that the store's files were made from (the offline session's local account).
    enum class SeedOf { NewAccount, PlayersAccount };

    // Throws InvalidOperationException when the store holds no account and the seed gives none.
    // A damaged state beside a readable record starts from the seed only when it is the player's
    // own account; a new account's seed never replaces the record.
    GameService(ServiceStore store, const Seed& seed, Clock clock = {}, SeedOf seedOf = SeedOf::NewAccount);
    ~GameService();
    GameService(const GameService&) = delete;
    GameService& operator=(const GameService&) = delete;

    // Whether the service answers the code.
    static bool Answers(Operations::OperationCodes code);

    // The answer, stamped with the request's UID and the server's time; nullopt
    // for an operation the service does not answer.
    std::optional<ServiceAnswer> Answer(const Operations::AbstractOperation& request);
    // The same for a request as it arrived: its table read into the code's request
    // class (one that does not fit is refused), with the UID the table holds.
    std::optional<ServiceAnswer> Answer(Operations::OperationCodes code, const korv::DataTable& table);

    // The reward of a battle the account played (the server's own battle grants it
    // as the battle ends), granted and saved; false when it could not be (logged).
    bool GrantMissionReward(const Events::MissionCompletedEvent::Reward& reward);

    // Makes a reward group of the rewards table wait for the account's next claim, saved;
    // false for a group the table does not have (logged).
    bool AddPendingReward(int32_t rewardId);
    // Offers the account the subscription offers and gives it two of lootbox 1, saved;
    // false when the account could not be saved (logged).
    bool EnableOffers();

    // The other accounts of the server this service answers for (their tournament
    // ratings); offline there are none.
    void SetPeers(ServicePeers peers) { peers_ = std::move(peers); }

    const GameData::AccountData& Account() const { return *account_; }
    // A copy of the account as the service keeps it (its record and the fields beyond it).
    std::unique_ptr<GameData::AccountData> CopyOfAccount() const;
    const ServiceState& State() const { return state_; }
    const ServiceStore& Store() const { return store_; }
    // The store's files found damaged at the start, set aside.
    struct DamagedFile {
        std::string name;     // in the store ("service_state.json")
        std::string problem;  // "<path>: <what>"
    };
    const std::vector<DamagedFile>& Damage() const { return damage_; }

private:
    void Load(const Seed& seed, SeedOf seedOf);
    // The record through the account file's checked reader; null when there is none or it is damaged.
    std::unique_ptr<GameData::AccountData> ReadAccount();
    // The state; an empty one when there is no file, nullopt when it is damaged.
    std::optional<ServiceState> ReadState();
    // Sets a damaged file aside, logs and keeps its problem.
    void SetAside(const std::string& name, const std::string& problem);
    // Takes the request's preference block; true when it changed the account.
    bool KeepPrefs(const Operations::AbstractOperation& request);
    // Writes the record and the state where they changed since last written.
    void Save();
    void WriteState(const ServiceState& state);
    // Both files as last saved.
    void WriteBoth();
    // The account and state as last written.
    void Restore();
    int64_t Now() const;

    ServiceStore store_;
    Clock clock_;
    std::unique_ptr<GameData::AccountData> account_;
    ServiceState state_;
    korv::Bytes savedAccount_;
    ServiceState savedState_;
    std::vector<DamagedFile> damage_;
    ServicePeers peers_;
};

}  // namespace KorvaneServer::Service
