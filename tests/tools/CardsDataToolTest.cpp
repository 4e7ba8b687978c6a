// The data tool on the cards and decks files: build, dump and check.

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "core/Stream.h"
#include "data/tables/CardsDB.h"
#include "data/tables/DataFolderFixture.h"
#include "support/TempDir.h"
#include "tools/data/DataBuild.h"
#include "tools/data/DataCheck.h"
#include "tools/data/DataDump.h"

namespace fs = std::filesystem;
using korv::dataexport::BuildDataFolder;
using korv::dataexport::CheckDataFolder;
using korv::dataexport::DumpDataFile;
using korv::dataexport::Json;
using KorvaneServer::GameData::CardData;
using KorvaneServer::GameData::CardsDB;

namespace {

// A card of the source format with every key; `extra` replaces or adds keys.
Json CardSource(int id, Json extra = Json::object()) {
    // The defaults form a card that builds without errors, so a test that changes one key gets an
    // error about that key alone. Ids of 0 in the weapon and card links mean none. A key can't be
    // removed through `extra`; erase it from the result instead.
    Json card = {{"id", id},
                 {"name", "Card " + std::to_string(id)},
                 {"second_name_id", id},
                 {"description_template_id", id},
                 {"backside_text_id", id},
                 {"image_name", "card"},
                 {"effort", 2},
                 {"type", "ActiveEquip"},
                 {"selection_type", "Unit"},
                 {"targets_type", "Enemy"},
                 {"targets_num", "One"},
                 {"area_type", "Round"},
                 {"action_type", "Damage"},
                 {"action_parameters", {3, 50, 0}},
                 {"action_visual_effect", 0},
                 {"additional_action_type", "None"},
                 {"additional_action_parameters", {0, 0, 0}},
                 {"additional_action_visual_effect", 0},
                 {"additional_action_target", "Self"},
                 {"hand_type", "TwoHanded"},
                 {"accuracy", 80},
                 {"range", 6},
                 {"radius", 0},
                 {"move_points_bonus", 0},
                 {"ammo_capacity", 6},
                 {"weapon", 0},
                 {"lesser_card_id", 0},
                 {"greater_card_id", 0},
                 {"rarity", "Common"},
                 {"craft_group", 0},
                 {"amount_restriction", 3},
                 {"armor_compatible", {true, true, false, true}},
                 {"indestructible", false},
                 {"is_after_main_action_trigger", false},
                 {"weight", 10},
                 {"custom_tags", 0}};
    for (const auto& [key, value] : extra.items()) card[key] = value;
    return card;
}

// The parameters run from 1 to 4 and the two conditions differ in check_when, so a round trip that
// swaps conditions or parameters is noticed. One condition may be "None", but the build refuses a
// trigger where both are.
Json Trigger(const std::string& first, const std::string& second) {
    return {{"condition1", {{"type", first}, {"check_when", "WhenUseOnUs"}, {"param1", 1}, {"param2", 2}}},
            {"condition2", {{"type", second}, {"check_when", "WhenWeUse"}, {"param1", 3}, {"param2", 4}}},
            {"target_type", "Enemy"},
            {"action_type", "Damage"},
            {"action_parameters", {2, 0, 0}},
            {"action_visual_effect", 5},
            {"action_target", "Targets"},
            {"card_remains", true}};
}

// Calls the build, check and dump functions directly in the test process, unlike the tests that
// start the executable. The check therefore leaves the tables it loaded in this process.
class CardsDataToolTest : public korv::testing::DataFolderTest {
protected:
    void SetUp() override {
        // The base set-up comes first, since the paths below are made from its root_.
        DataFolderTest::SetUp();
        source_ = root_.Path() / "source";
        // The path is only named here and the folder is not created, so tests can tell from its
        // existence whether a build wrote anything.
        out_ = root_.Path() / "out";
        fs::create_directories(source_);
    }
    void WriteSource(const std::string& name, const Json& json) {
        korv::test::WriteTextFile((source_ / name).string(), json.dump(2));
    }
    std::vector<std::string> Build() { return BuildDataFolder(source_.string(), out_.string()); }
    // The first build error, or "" when the build succeeded.
    std::string BuildError() {
        std::vector<std::string> errors = Build();
        return errors.empty() ? "" : errors.front();
    }
    // Returns the report and passes the verdict through `ok`. Callers set `ok` to the opposite of
    // what they expect, so a verdict that is never written shows up as a failure.
    std::string Check(bool& ok) {
        std::ostringstream out;
        ok = CheckDataFolder(out_.string(), out);
        return out.str();
    }
    // Finds the first line with the name between two spaces, so " Cards " does not match a longer
    // name such as CardsDB. Gives "" when there is none. An error that spans several lines is
    // returned only up to its first line break.
    static std::string LineOf(const std::string& report, const std::string& fileName) {
        std::istringstream lines(report);
        for (std::string line; std::getline(lines, line);)
            if (line.find(" " + fileName + " ") != std::string::npos) return line;
        return "";
    }

    fs::path source_;
    fs::path out_;
};

// Covers the forms a dump must restore: cards 1 and 2 linked in both directions, a trigger, a
// hand_type given as the number 7 rather than a name, and a deck that repeats card 1 and keeps its
// order.
TEST_F(CardsDataToolTest, BuiltCardsAndDecksDumpAsTheirSourcesAndPassTheCheck) {
    // Json::array is spelled out because nlohmann's braces alone can be taken for an object, or
    // for the single element itself, instead of a list.
    Json cards = Json::array({CardSource(1, {{"greater_card_id", 2}}), CardSource(2, {{"lesser_card_id", 1}}),
                              CardSource(3, {{"trigger", Trigger("IsAttack", "None")}, {"hand_type", 7}})});
    Json decks = Json::array({{{"id", 10}, {"shuffle", true}, {"cards", {1, 1, 3}}},
                              {{"id", 11}, {"shuffle", false}, {"cards", {2}}}});
    WriteSource("Cards.json", cards);
    WriteSource("Decks.json", decks);
    ASSERT_EQ(Build(), std::vector<std::string>{});

    EXPECT_EQ(DumpDataFile((out_ / "Cards").string()), cards);
    EXPECT_EQ(DumpDataFile((out_ / "Decks").string()), decks);

    bool ok = false;
    std::string report = Check(ok);
    EXPECT_TRUE(ok) << report;
    // The space after the number matters: "rows 3 " does not match a count such as 30.
    EXPECT_NE(LineOf(report, "Cards").find("rows 3 "), std::string::npos) << report;
    EXPECT_NE(LineOf(report, "Decks").find("rows 2 "), std::string::npos) << report;
}

// Each case breaks one rule and compares the whole first error. Rows, decks and elements are
// numbered from 1 by position, not by id: two cards with id 4 give "card 2: id 4 repeats card 1",
// and deck cards {1, 9} fail at element 2.
TEST_F(CardsDataToolTest, SourceErrorsNameTheFileCardAndKey) {
    struct Case {
        const char* what;
        Json cards;
        Json decks;
        std::string error;
    };
    // Built apart from the table because `extra` can add or replace keys but not drop one.
    Json noWeight = CardSource(1);
    noWeight.erase("weight");
    // A null `decks` means that no Decks.json is written. The fourth entry is only a placeholder,
    // completed below by its index.
    std::vector<Case> cases = {
        {"unknown enumeration name", Json::array({CardSource(1, {{"type", "Throw"}})}), nullptr,
         "Cards.json: card 1, key \"type\": unknown name \"Throw\""},
        {"missing key", Json::array({noWeight}), nullptr, "Cards.json: card 1: missing key \"weight\""},
        {"unknown key", Json::array({CardSource(1, {{"colour", 3}})}), nullptr,
         "Cards.json: card 1: unknown key \"colour\""},
        {"wrong kind in the trigger", Json::array({CardSource(1, {{"trigger", Trigger("IsAttack", "None")}})}),
         nullptr, ""},
        {"parameters of the wrong length", Json::array({CardSource(1, {{"action_parameters", {1, 2}}})}), nullptr,
         "Cards.json: card 1, key \"action_parameters\": expected 3 integers, found 2"},
        {"trigger without condition", Json::array({CardSource(1, {{"trigger", Trigger("None", "None")}})}), nullptr,
         "Cards.json: card 1, key \"trigger\": both condition types are None (a card without trigger has no "
         "\"trigger\" key)"},
        {"repeated id", Json::array({CardSource(4), CardSource(4)}), nullptr, "Cards.json: card 2: id 4 repeats card 1"},
        {"failed card check", Json::array({CardSource(1, {{"amount_restriction", 0}})}), nullptr,
         "Cards.json: card 1: Card CardData(card_id: 1; name: 'Card 1'; rarity: Common;) amountRestriction wrong "
         "params: 0"},
        {"level chain cycle", Json::array({CardSource(5, {{"lesser_card_id", 5}})}), nullptr,
         "Cards.json: Bad card config #5: detected cycle in lesser_card_id. Check table kv_data.cards for whole card "
         "#5 chain"},
        {"deck of an absent card", Json::array({CardSource(1)}),
         Json::array({{{"id", 10}, {"shuffle", false}, {"cards", {1, 9}}}}),
         "Decks.json: deck 1, key \"cards\", element 2: Requested card does not exits: 9"},
        {"empty deck", Json::array({CardSource(1)}), Json::array({{{"id", 10}, {"shuffle", false}, {"cards", Json::array()}}}),
         "Decks.json: deck 1, key \"cards\": a deck needs at least one card (the design table has one row per card)"},
    };
    Json wrongKind = Trigger("IsAttack", "None");
    wrongKind["condition1"]["param1"] = "one";
    // Index 3 is the "wrong kind in the trigger" entry. A case inserted before it shifts that
    // index, and these two lines must follow.
    cases[3].cards = Json::array({CardSource(1, {{"trigger", wrongKind}})});
    cases[3].error = "Cards.json: card 1, key \"trigger.condition1.param1\": expected an integer, found a string";

    for (const Case& c : cases) {
        // Emptying the folder keeps a Decks.json from one case out of the next, where it would be
        // built against other cards.
        fs::remove_all(source_);
        fs::create_directories(source_);
        WriteSource("Cards.json", c.cards);
        if (!c.decks.is_null()) WriteSource("Decks.json", c.decks);
        EXPECT_EQ(BuildError(), c.error) << c.what;
        // Nothing removes out_ between cases, so one build that wrote output would make the later
        // cases fail here as well.
        EXPECT_FALSE(fs::exists(out_)) << c.what;
    }
}

// A wrong version of the cards file is logged and not thrown during loading, so the check has to
// turn the logged error into a failure. The dump is stricter and throws.
TEST_F(CardsDataToolTest, CheckReportsAWrongVersionTheClientOnlyLogs) {
    WriteSource("Cards.json", Json::array({CardSource(1)}));
    ASSERT_EQ(Build(), std::vector<std::string>{});
    // Replaces the built file after a good build. The reader takes version 2 from these bytes,
    // where it expects 3.
    korv::WriteAllBytes((out_ / "Cards").string(), korv::Bytes{2, 0, 0, 0, 0});

    bool ok = true;
    std::string report = Check(ok);
    EXPECT_FALSE(ok);
    // The logged error is the Cards line's, and spans two lines.
    EXPECT_NE(LineOf(report, "Cards").find("  error: Reimport cards!"), std::string::npos) << report;
    EXPECT_NE(report.find("error: Reimport cards!\nCards data has wrong version: 2, expected: 3\n"), std::string::npos)
        << report;
    EXPECT_THROW(DumpDataFile((out_ / "Cards").string()), korv::InvalidDataException);
}

// Card 7 plays card 8 through its first action parameter, and card 8 plays card 7, so the chain
// never ends. The build accepts such cards; it is the check that finds the loop, and it names card
// 8, whose link closes it.
TEST_F(CardsDataToolTest, CheckShowsACyclicTriggerCardChainOnTheCardsLine) {
    WriteSource("Cards.json",
                Json::array({CardSource(7, {{"action_type", "UseTriggerCard"}, {"action_parameters", {8, 1, 0}}}),
                             CardSource(8, {{"action_type", "UseTriggerCard"}, {"action_parameters", {7, 1, 0}}})}));
    ASSERT_EQ(Build(), std::vector<std::string>{});

    bool ok = true;
    std::string report = Check(ok);
    EXPECT_FALSE(ok);
    EXPECT_NE(LineOf(report, "Cards").find("  error: InvalidDataException: Card 8: its UseTriggerCard chain comes back to card 7 "
                                           "(action_parameter1)"),
              std::string::npos)
        << report;
}

// Uses the Export folder of the build tree rather than a temporary one, so the sample content has
// to be built before this test runs.
TEST_F(CardsDataToolTest, BuiltSampleFolderPassesTheCheckWithTheCardTablesCounted) {
    const fs::path exported = fs::path(KORVANE_BINARY_DIR) / "Export";
    ASSERT_TRUE(fs::exists(exported / "Cards")) << "build the sample content first";
    std::ostringstream out;
    bool ok = CheckDataFolder(exported.string(), out);
    EXPECT_TRUE(ok) << out.str();
    for (const char* table : {"Cards", "Decks", "CardTypesGroupedDB", "DeckSlotsDB", "DoubleCardDB"}) {
        // A fresh stream for each table, because reading to the end has used up the previous one.
        std::istringstream lines(out.str());
        // Set only when one line holds both the table's name and a row count other than 0. "rows 0
        // " does not match inside "rows 10 ", so round counts still pass.
        bool counted = false;
        for (std::string line; std::getline(lines, line);)
            if (line.find(std::string(" ") + table + " ") != std::string::npos && line.find("rows ") != std::string::npos &&
                line.find("rows 0 ") == std::string::npos)
                counted = true;
        EXPECT_TRUE(counted) << table << "\n" << out.str();
    }
    // The check loaded the sample as the client does: every card's weapon and
    // ammunition resolve, and every spawn card names a unit.
    for (const CardData* card : CardsDB::Iterator()) {
        // A weaponId of 0 means the card has no weapon, so there is nothing to resolve.
        if (card->weaponId != 0) {
            EXPECT_NE(card->weapon, nullptr) << card->ToString();
            EXPECT_NO_THROW(card->GetMissDamagePercent()) << card->ToString();
        }
        if (card->IsSpawnUnit()) {
            EXPECT_NO_THROW(card->GetSpawnUnitType()) << card->ToString();
        }
    }
}

}  // namespace
