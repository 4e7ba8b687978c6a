#pragma once
// What the game service keeps of one account beyond its account record: the
// account's fields the record does not hold (rating and event counters, runes,
// shards, boxes, the crafted and broken cards, ...), the rewards waiting to be
// claimed, the battle-pass progress, the day's tasks, the rewarded videos
// left to watch and the personal tournament runs. It lives in
// "service_state.json" beside the record: a versioned JSON object, each section
// optional (a missing one is empty).

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "account/AccountData.h"
#include "core/Dictionary.h"

namespace KorvaneServer::Service {

struct ServiceState {
    static constexpr int32_t VERSION = 1;
    static inline const std::string FILE_NAME = "service_state.json";
    static constexpr int32_t REWARDED_VIDEOS_AT_START = 3;

    // The account's fields that its record leaves out; maps keep their non-zero entries.
    struct AccountExtras {
        // An active piggybank: its row, its counter's value when it opened, its life's end (0: none yet).
        struct Piggybank {
            int32_t id = 0;
            int32_t counterOnActivation = 0;
            int64_t endTime = 0;
            bool operator==(const Piggybank&) const = default;
        };
        std::string registrationDate;
        int32_t daysInGame = 0;
        korv::Dictionary<int32_t, int32_t> ratings;        // rating index -> value
        korv::Dictionary<int32_t, int64_t> eventCounters;  // event counter index -> value
        korv::Dictionary<int32_t, int32_t> runes;
        korv::Dictionary<int32_t, int32_t> shards;
        korv::Dictionary<int32_t, int32_t> lootboxes;
        std::vector<int32_t> saveCard = std::vector<int32_t>(2, 0);
        std::vector<int32_t> lastCraftedCard = std::vector<int32_t>(2, 0);
        std::vector<int32_t> extraMates;
        std::vector<Piggybank> piggybanks;
        korv::Dictionary<int32_t, bool> boughtOrShownPiggybanks;  // piggybank id -> bought (false: shown and gone)
        bool operator==(const AccountExtras&) const = default;

        static AccountExtras Of(const GameData::AccountData& account);
        void ApplyTo(GameData::AccountData& account) const;
    };
    struct BattlePass {
        int32_t points = 0;
        int64_t premiumLastDay = 0;  // 0: no premium pass
        std::vector<int32_t> commonClaimed;   // levels whose ordinary reward was taken
        std::vector<int32_t> premiumClaimed;  // levels whose premium reward was taken
        // The season number the progress is of; 0: kept from before seasons were numbered, taken as the running one.
        int32_t season = 0;
        bool operator==(const BattlePass&) const = default;
    };
    struct DailyTask {
        int32_t id = 0;  // the row of the daily-tasks table
        int64_t points = 0;
        bool rewardTaken = false;
        bool operator==(const DailyTask&) const = default;
    };
    // One run of a personal tournament (the hero path): its points, keys and the slots taken.
    struct PersonalTournament {
        int64_t id = 0;
        int32_t tournamentDataId = 0;
        int64_t endTime = 0;  // server milliseconds
        int32_t points = 0;
        int32_t keys = 0;
        std::vector<int32_t> claimedSlots;
        bool operator==(const PersonalTournament&) const = default;
    };
    // One run of a tournament: the row it runs, the account's group, its first day and the rewards paid.
    struct Tournament {
        int32_t id = 0;
        int32_t tournamentDataId = 0;
        int32_t groupId = 0;
        int64_t dateShow = 0;  // ticks
        std::vector<int32_t> earnedRewards;
        bool operator==(const Tournament&) const = default;
    };
    // The subscription offers: shown to the account (offers it may buy, by first show in
    // server milliseconds), bought ones with their last claimed step, and the finished ones
    // that are not offered again. Nothing is offered unless enabled.
    struct SubsOffers {
        struct Bought {
            int32_t id = 0;
            int32_t lastStep = 0;
            int64_t lastStepDate = 0;  // server milliseconds; 0 before the first claim
            bool operator==(const Bought&) const = default;
        };
        bool enabled = false;
        korv::Dictionary<int32_t, int64_t> shown;
        std::vector<Bought> bought;
        std::vector<int32_t> finished;
        bool operator==(const SubsOffers&) const = default;
    };
    struct DailyTasks {
        int32_t day = -1;  // the server day they were given for; -1: none given yet
        std::vector<DailyTask> tasks;
        bool operator==(const DailyTasks&) const = default;
    };

    AccountExtras account;
    // Reward groups granted to the account and not claimed yet, in order.
    std::vector<int32_t> pendingRewards;
    // The last battle's alternative reward groups the player has not chosen from yet.
    std::vector<int32_t> altRewardGroups;
    BattlePass battlePass;
    DailyTasks dailyTasks;
    // Rewarded videos the account may still watch (each watched one pays).
    int32_t rewardedVideosLeft = REWARDED_VIDEOS_AT_START;
    // The account's personal tournament runs, the running one first.
    std::vector<PersonalTournament> personalTournaments;
    // Lootbox id -> held boxes opened whose reward is not rolled yet (each pays one roll at price zero).
    korv::Dictionary<int32_t, int32_t> openedLootboxes;
    // The account's tournament runs, one a tournament row.
    std::vector<Tournament> tournaments;
    SubsOffers subscriptionOffers;

    bool operator==(const ServiceState&) const = default;

    // The state as the file holds it (ends with a new line).
    std::string ToJson() const;
    // The state of the file's text. Damage (not JSON, another version, a section
    // or value of the wrong kind or out of range) throws InvalidDataException
    // naming `where` and the field.
    static ServiceState FromJson(std::string_view text, const std::string& where);
};

// Another account the same server keeps, as its service holds it.
struct ServicePeer {
    const GameData::AccountData* account = nullptr;
    const ServiceState* state = nullptr;
};
// The server's other accounts (none offline).
using ServicePeers = std::function<std::vector<ServicePeer>()>;

}  // namespace KorvaneServer::Service
