// The account record's JSON form: build then dump gives the source back, a dump
// of any record builds back to the same bytes, and sources the record cannot
// hold as they are name the field.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "account/AccountRecordParts.h"
#include "core/Exceptions.h"
#include "tools/data/AccountSource.h"

namespace {

using korv::dataexport::BuildAccount;
using korv::dataexport::DumpAccount;
using korv::dataexport::Json;
using A = KorvaneServer::GameData::AccountData;

// Build passes this name along, and every expected refusal has to carry it directly before its
// message.
const char* const kSourceName = "fake_account_data.json";

// Values at the edges of what the record holds: one-byte squad values above the
// named ones, armours listed out of order with several decks, a current deck for
// an armour without decks, extreme numbers.
Json UnusualSource() {
    // Keys are deliberately unsorted (customDecks 3 before 0, runes 2 before 1, shards 1101, 1005,
    // -4), so a round trip that sorts them changes the text. In currentDecks the position is the
    // armour: 1 and 31 belong to the decks of armours 0 and 3, while 77 is accepted for armour 1
    // because that armour has no decks. The error cases below edit this source by index and key,
    // so a change here can alter their expected messages.
    Json source = Json::parse(R"({
      "id": -7, "name": "Ann \"the\" Tester\n", "selectedArmor": 14, "isVexiteAddonPurchased": true,
      "cash": [1, -2, 0, 4, 2147483647], "matesData": [],
      "completedChallenges": [101, 101], "upgrades": [],
      "cardsOwned": [{"cardId": 9, "count": 1}, {"cardId": 5, "count": 2}],
      "selectedMates": [255, 254, 14, 0], "randomMissions": [3], "prefs": [], "craftGroups": [3, 4],
      "legendaryLadderPlace": 12, "pvpRating": -2147483648,
      "completedChallengesData": [{"challengeId": 101, "buyStatus": 200, "accomplishmentDatetime": 63840909600000}],
      "daysLeftForDelete": 9,
      "customDecks": {
        "3": [{"id": 30, "name": "", "cards": []}, {"id": 31, "name": "b", "cards": [{"cardId": 5, "count": 2}]}],
        "0": [{"id": 1, "name": "a", "cards": [{"cardId": 9, "count": 1}, {"cardId": 9, "count": 1}]}]
      },
      "currentDecks": [1, 77, 0, 31], "armorLevels": [3, 0, 7, 1],
      "maxEnergy": 120, "nextFillEnergyTime": 9223372036854775807, "league": 2, "cachedLeague": 1,
      "rank": 30, "cachedRank": 31, "seasonPvpMatchesAmount": 4, "maxTokens": 90,
      "nextFillTokensTime": -9223372036854775808, "cachedLeagueRank": 8,
      "tempBoosts": [{"BoostType": 2, "Value": 20, "LastDay": 738000}, {"BoostType": 99, "Value": -1, "LastDay": 0}],
      "runes": {"2": 3, "1": 0}, "shards": {"1101": 7, "1005": 25, "-4": -1}
    })");
    // Both lists have a fixed length taken from the record's own constants, which is why the text
    // above leaves them empty. The level and rest time differ from mate to mate, so swapped
    // entries would show.
    for (int i = 0; i < A::MATES_COUNT; ++i)
        source["matesData"].push_back({{"level", i}, {"timeWhenRested", 1000 * i}});
    // The factor 37 is odd, so no value repeats within 256 steps, and the remainder keeps each in
    // one byte: i = 6 gives 222, i = 7 gives 259 - 256 = 3. A lost or moved byte therefore changes
    // the list.
    for (int i = 0; i < A::PREFS_SIZE; ++i) source["prefs"].push_back((i * 37) % 256);
    return source;
}

// BuildAccount gets a pointer and a length into the text, so the text is a named local that lives
// until the call returns. Exceptions pass through to the test.
korv::Bytes Build(const Json& source) {
    const std::string text = source.dump();
    return BuildAccount(nullptr, {reinterpret_cast<const uint8_t*>(text.data()), text.size()}, kSourceName);
}

TEST(AccountSource, BuildThenDumpGivesTheSourceBackInItsOrder) {
    const Json source = UnusualSource();
    const korv::Bytes bytes = Build(source);
    // Stops the test here on a shorter record, since the next line takes an iterator four bytes
    // in.
    ASSERT_GE(bytes.size(), 4u);
    // Read with the low byte first, these four bytes are the integer 14.
    EXPECT_EQ(korv::Bytes(bytes.begin(), bytes.begin() + 4), (korv::Bytes{14, 0, 0, 0}));
    const Json dumped = DumpAccount(nullptr, bytes, "fake_account_data");
    // Comparing the dumped text makes the order of the keys count as well as the values; the
    // indentation puts a difference on its own line.
    EXPECT_EQ(dumped.dump(2), source.dump(2));

    // The squad values the record keeps in one byte come back as those bytes.
    const auto account = accounttest::ReadAccount(bytes);
    // The value 14 is no armour index that customDecks would take (0 to 3), yet the record keeps
    // it unchanged.
    EXPECT_EQ(static_cast<int32_t>(account->selectedArmor), 14);
    EXPECT_EQ(static_cast<int32_t>(account->selectedMates[0]), 255);
    // Armour 3 comes first because the source lists it first, not because of its number.
    EXPECT_EQ(account->customDecks.Keys(),
              (std::vector<A::ArmorType>{A::ArmorType::Skyleader, A::ArmorType::PowerArmor}));
    EXPECT_EQ(account->shards.Keys(), (std::vector<int32_t>{1101, 1005, -4})) << "in the source's order";
    EXPECT_EQ(*account->runes.Find(2), 3);

    // Without runes or shards: none held, and the dump leaves them out.
    Json plain = UnusualSource();
    // These two fields may be absent, unlike tempBoosts, whose removal is refused in the cases
    // further down.
    plain.erase("runes");
    plain.erase("shards");
    const korv::Bytes plainBytes = Build(plain);
    EXPECT_TRUE(accounttest::ReadAccount(plainBytes)->shards.empty());
    // Had the dump written empty objects for the two fields, its text would differ from the source
    // here.
    EXPECT_EQ(DumpAccount(nullptr, plainBytes, "fake_account_data").dump(2), plain.dump(2));
}

TEST(AccountSource, DumpOfARecordBuildsBackToTheSameBytes) {
    // This round trip starts from bytes that BuildAccount did not make. A mistake that build and
    // dump share cancels out when a source is built and dumped, but it shows against a record put
    // together elsewhere. The two records come from different helpers, one composed from parts and
    // one written from a filled account.
    const korv::Bytes record = accounttest::Compose(accounttest::RecordParts{});
    EXPECT_EQ(Build(DumpAccount(nullptr, record, "account")), record);
    const korv::Bytes written = accounttest::WriteAccount(*accounttest::FilledAccount());
    EXPECT_EQ(Build(DumpAccount(nullptr, written, "account")), written);
}

TEST(AccountSource, DumpRefusesWhatTheReaderRefuses) {
    korv::Bytes record = accounttest::Compose(accounttest::RecordParts{});
    // The last five bytes go, so the reader runs out of data; the dump has to pass that exception
    // on instead of returning what it had read so far.
    record.resize(record.size() - 5);
    EXPECT_THROW(DumpAccount(nullptr, record, "account"), korv::EndOfStreamException);
    accounttest::RecordParts parts;
    // A negative count is invalid data rather than a short record, hence the other exception type.
    parts.countOverrides.Set("upgrades", -4);
    EXPECT_THROW(DumpAccount(nullptr, accounttest::Compose(parts), "account"), korv::InvalidDataException);
}

// Each case makes one change to a source that is otherwise accepted, so the refusal can come only
// from that change.
struct SourceErrorCase {
    const char* what;
    // Works on the whole source by reference, so a case may even replace it, as the first one does
    // with an array.
    std::function<void(Json&)> change;
    // The path to the field comes first, as in matesData[3].level; a field missing from or unknown
    // to the top level has no path before it.
    const char* message;
};

TEST(AccountSource, SourcesTheRecordCannotHoldAsTheyAreNameTheField) {
    // Ids are compared as numbers, not text: the rune key "01" reads as 1 and clashes with "1".
    // Deck ids are unique across armours, and the later one in source order is blamed: armour 3 is
    // listed first, so giving deck customDecks.0[0] the id 31 reports that deck. Current deck 1 is
    // refused for armour 3, which has decks 30 and 31. Card 9 may stand twice within a deck, as
    // the unusual source shows, but not in cardsOwned.
    const std::vector<SourceErrorCase> cases = {
        {"not an object", [](Json& s) { s = Json::array(); }, "expected an object, found an array"},
        {"missing field", [](Json& s) { s.erase("tempBoosts"); }, R"(missing field "tempBoosts")"},
        {"field outside the record", [](Json& s) { s["login"] = "ann"; }, R"(unknown field "login")"},
        {"wrong kind", [](Json& s) { s["id"] = "7"; }, "id: expected an integer, found a string"},
        {"int32 out of range", [](Json& s) { s["pvpRating"] = 2147483648LL; },
         "pvpRating: integer 2147483648 is out of the 32-bit range"},
        {"fraction for a time", [](Json& s) { s["nextFillEnergyTime"] = 1.5; },
         "nextFillEnergyTime: expected an integer, found a fractional number"},
        {"number for a flag", [](Json& s) { s["isVexiteAddonPurchased"] = 1; },
         "isVexiteAddonPurchased: expected a boolean, found an integer"},
        {"null name", [](Json& s) { s["name"] = nullptr; }, "name: expected a string, found null"},
        {"four cash values", [](Json& s) { s["cash"].erase(0); },
         "cash: expected 5 values (credits, parts, energy, PvP tokens, gold), found 4"},
        {"thirteen mates", [](Json& s) { s["matesData"].erase(0); }, "matesData: expected 14 mates, found 13"},
        {"mate field of wrong kind", [](Json& s) { s["matesData"][3]["level"] = "2"; },
         "matesData[3].level: expected an integer, found a string"},
        {"mate without rest time", [](Json& s) { s["matesData"][0].erase("timeWhenRested"); },
         R"(matesData[0]: missing field "timeWhenRested")"},
        {"armour past one byte", [](Json& s) { s["selectedArmor"] = 256; },
         "selectedArmor: integer 256 is out of the one-byte range 0 to 255"},
        {"negative squad value", [](Json& s) { s["selectedMates"][1] = -1; },
         "selectedMates[1]: integer -1 is out of the one-byte range 0 to 255"},
        {"47 preference bytes", [](Json& s) { s["prefs"].erase(0); }, "prefs: expected 48 bytes, found 47"},
        {"no craft group", [](Json& s) { s["craftGroups"] = Json::array(); },
         "craftGroups: expected at least one craft group"},
        {"card listed twice", [](Json& s) { s["cardsOwned"].push_back({{"cardId", 9}, {"count", 4}}); },
         "cardsOwned[2]: card 9 is listed twice"},
        {"challenge status past one byte", [](Json& s) { s["completedChallengesData"][0]["buyStatus"] = 256; },
         "completedChallengesData[0].buyStatus: integer 256 is out of the one-byte range 0 to 255"},
        {"decks not an object", [](Json& s) { s["customDecks"] = Json::array(); },
         "customDecks: expected an object of armour index -> decks, found an array"},
        {"armour 4", [](Json& s) { s["customDecks"]["4"] = s["customDecks"]["0"]; },
         R"(customDecks.4: "4" is not an armour index 0 to 3)"},
        {"armour by name", [](Json& s) { s["customDecks"]["Scout"] = Json::array(); },
         R"(customDecks.Scout: "Scout" is not an armour index 0 to 3)"},
        {"armour without decks", [](Json& s) { s["customDecks"]["1"] = Json::array(); },
         "customDecks.1: expected at least one deck"},
        {"deck id repeated across armours", [](Json& s) { s["customDecks"]["0"][0]["id"] = 31; },
         "customDecks.0[0]: deck id 31 repeats customDecks.3[1]"},
        {"deck card without count", [](Json& s) { s["customDecks"]["3"][1]["cards"][0].erase("count"); },
         R"(customDecks.3[1].cards[0]: missing field "count")"},
        {"current deck of another armour", [](Json& s) { s["currentDecks"][3] = 1; },
         "currentDecks[3]: deck 1 is not a deck of armour 3"},
        {"three current decks", [](Json& s) { s["currentDecks"].erase(0); },
         "currentDecks: expected 4 deck ids, one per armour, found 3"},
        {"five armour levels", [](Json& s) { s["armorLevels"].push_back(1); },
         "armorLevels: expected 4 levels, one per armour, found 5"},
        {"shards not an object", [](Json& s) { s["shards"] = Json::array(); },
         "shards: expected an object of id -> count, found an array"},
        {"rune id not a number", [](Json& s) { s["runes"]["fire"] = 1; }, R"(runes.fire: "fire" is not a 32-bit id)"},
        {"shard id past 32 bits", [](Json& s) { s["shards"]["4294967296"] = 1; },
         R"(shards.4294967296: "4294967296" is not a 32-bit id)"},
        {"rune id listed twice", [](Json& s) { s["runes"]["01"] = 1; }, "runes.01: id 1 is listed twice"},
        {"shard count of wrong kind", [](Json& s) { s["shards"]["1005"] = "25"; },
         "shards.1005: expected an integer, found a string"},
        {"boost day of wrong kind", [](Json& s) { s["tempBoosts"][1]["LastDay"] = "0"; },
         "tempBoosts[1].LastDay: expected an integer, found a string"},
    };
    for (const SourceErrorCase& c : cases) {
        // A fresh source for each case keeps one change from leaking into the next.
        Json source = UnusualSource();
        c.change(source);
        try {
            Build(source);
            // Reached only when nothing was thrown. The failure is not fatal, so the remaining
            // cases still run.
            ADD_FAILURE() << c.what << ": accepted";
        } catch (const korv::InvalidDataException& e) {
            // The search allows other text around the message, but the source name, a colon and
            // the field's message must stand together in that order.
            EXPECT_NE(std::string(e.what()).find(std::string(kSourceName) + ": " + c.message), std::string::npos)
                << c.what << ": " << e.what();
        }
    }
}

TEST(AccountSource, TextThatIsNotJsonNamesTheSource) {
    // The text breaks off where the value of id should follow. Build cannot produce this, as it
    // dumps a finished Json, so BuildAccount is called directly.
    const std::string text = "{\"id\": ";
    // The parser's own exception type must not reach the caller: broken text is reported with the
    // same type as a bad field.
    EXPECT_THROW(BuildAccount(nullptr, {reinterpret_cast<const uint8_t*>(text.data()), text.size()}, kSourceName),
                 korv::InvalidDataException);
}

}  // namespace
