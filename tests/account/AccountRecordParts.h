#pragma once
// Account records composed item by item, the way the reader takes them, so that
// tests can write any version and put malformed counts in; and a filled account.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "account/AccountData.h"
#include "core/Dictionary.h"
#include "core/Stream.h"

namespace accounttest {

struct LegacyDeck {
    std::string name;
    // Below version 7 card indexes, from version 7 {card id, count} pairs flattened.
    std::vector<int32_t> entries;
};

struct RecordChallenge {
    int32_t id;
    int32_t status;
    int64_t time;
};

struct RecordDeck {
    int32_t armor;
    int32_t id;
    std::string name;
    std::vector<std::pair<int32_t, int32_t>> cards;
};

struct RecordBoost {
    int32_t type;
    int32_t value;
    int64_t lastDay;
};

// Every item of the record; the defaults make a valid version-14 record that the
// writer reproduces byte for byte.
struct RecordParts {
    int32_t version = 14;
    int32_t id = 42;
    std::string name = "Tester";
    uint8_t armor = 2;
    bool addon = true;
    std::vector<int32_t> cash = {100, 50, 10, 3, 7};
    std::vector<std::pair<int32_t, int64_t>> mates = DefaultMates(14);
    std::vector<int32_t> challenges = {1, 2};
    std::vector<int32_t> upgrades = {300};
    std::vector<std::pair<int32_t, int32_t>> cards = {{5, 2}, {9, 1}};  // from version 7
    std::vector<int32_t> cardIds;                                       // below version 7
    std::vector<std::optional<LegacyDeck>> legacyDecks = {std::nullopt, std::nullopt, std::nullopt, std::nullopt};
    std::vector<uint8_t> selectedMates = {1, 4};
    std::vector<int32_t> randomMissions = {77, 78};
    std::vector<uint8_t> prefs = DefaultPrefs();
    std::vector<int32_t> craftGroups = {3, 4};
    int32_t ladderPlace = 12;
    int32_t pvpRating = 1500;
    std::vector<RecordChallenge> challengeData = {{38, 0, 111}, {1059, 1, 222}};
    int32_t daysLeftForDelete = 9;
    std::vector<RecordDeck> decks = {{0, 10, "A", {{5, 2}}}, {2, 20, "B", {}}, {2, 21, "C", {{9, 1}, {5, 1}}}};
    std::vector<std::pair<int32_t, int32_t>> currentDecks = {{0, 10}, {1, 0}, {2, 21}, {3, 0}};
    std::vector<int32_t> armorLevels = {3, 0, 7, 1};
    int32_t maxEnergy = 120;
    int64_t nextFillEnergyTime = 5000;
    int32_t league = 2;
    int32_t cachedLeague = 1;
    int32_t rank = 30;
    int32_t cachedRank = 31;
    int32_t seasonPvpMatches = 4;
    int32_t maxTokens = 90;
    int64_t nextFillTokensTime = 6000;
    int32_t cachedLeagueRank = 8;
    std::vector<RecordBoost> boosts = {{2, 20, 738000}, {3, 60, 738001}};
    std::vector<std::pair<int32_t, int32_t>> shards = {{1005, 25}};  // from version 14
    std::vector<std::pair<int32_t, int32_t>> runes = {{1, 2}};

    // Counts written in place of the real ones, by item name ("cash", "matesData", ...).
    korv::Dictionary<std::string, int32_t> countOverrides;

    static std::vector<std::pair<int32_t, int64_t>> DefaultMates(int count);
    static std::vector<uint8_t> DefaultPrefs();
};

korv::Bytes Compose(const RecordParts& parts);

// Reads an account from bytes.
std::unique_ptr<KorvaneServer::GameData::AccountData> ReadAccount(const korv::Bytes& bytes);
korv::Bytes WriteAccount(const KorvaneServer::GameData::AccountData& account);

// An account with every field set to something other than its default.
std::unique_ptr<KorvaneServer::GameData::AccountData> FilledAccount();

}  // namespace accounttest
