// korvane-data on account records: the sample game's fallback account built
// from its source, dumped back, checked, and read as the client reads it.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "account/AccountData.h"
#include "account/AccountRecordParts.h"
#include "core/Files.h"
#include "core/Stream.h"
#include "data/tables/Constants.h"
#include "data/tables/Utilites.h"
#include "support/TempDir.h"
#include "tools/DataToolRunner.h"

using korv::Bytes;
using korv::test::ReadTextFile;
using korv::test::WriteTextFile;
using korv::testing::Quoted;
using korv::testing::RunDataTool;
using korv::testing::ToolRun;
using A = KorvaneServer::GameData::AccountData;
using OrderedJson = nlohmann::ordered_json;

namespace {

namespace fs = std::filesystem;

const std::string kSampleSources = std::string(KORVANE_SOURCE_DIR) + "/content/sample/data";
const std::string kSampleAccountSource = kSampleSources + "/fake_account_data.json";

// Runs the tool as a separate process on records kept in temporary folders. The one test that
// reads the account in this process does so through korv::Files, whose state is shared by the
// whole test program.
class AccountToolTest : public ::testing::Test {
protected:
    // Undoes SetResourcesRoot, so that a later test does not look for resources under a root_
    // folder that is about to be deleted.
    void TearDown() override { korv::Files::ResetForTests(); }

    ToolRun Run(const std::string& arguments) { return RunDataTool(arguments, scratch_.Path().string()); }
    // Builds the whole sample game into <root>/Export, as the build does.
    ToolRun BuildSample() { return Run("build " + Quoted(kSampleSources) + " " + Quoted(Export())); }
    ToolRun CheckAccount(const std::string& path) { return Run("check --kind account " + Quoted(path)); }
    std::string Export() const { return root_.File("Export"); }
    std::string SampleAccount() const { return Export() + "/" + Constants::FAKE_ACCOUNT_FILE; }

    // root_ holds the built Export folder and can itself serve as a resources root. scratch_ takes
    // the tool's captured output and the records that tests copy or damage, which keeps them out
    // of Export.
    korv::test::TempDir root_, scratch_;
};

// A round trip: source to binary record to dump must give the same JSON. OrderedJson keeps the
// order of keys and compares it too, so the dump must also print the fields in the order of the
// source.
TEST_F(AccountToolTest, BuildOfTheSampleThenDumpReproducesTheAccountSource) {
    ToolRun build = BuildSample();
    ASSERT_EQ(build.exitCode, 0) << build.err;
    const OrderedJson source = OrderedJson::parse(ReadTextFile(kSampleAccountSource));

    // The file is told by its name; a record under any other name by --kind.
    ToolRun byName = Run("dump " + Quoted(SampleAccount()));
    ASSERT_EQ(byName.exitCode, 0) << byName.err;
    EXPECT_EQ(OrderedJson::parse(byName.out), source);

    // The copy has the same bytes under a name that says nothing of its kind. The first dump must
    // therefore fail, and the second shows that --kind alone is enough.
    fs::copy_file(SampleAccount(), scratch_.File("account"));
    EXPECT_EQ(Run("dump " + Quoted(scratch_.File("account"))).exitCode, 1);
    ToolRun byKind = Run("dump --kind account " + Quoted(scratch_.File("account")));
    ASSERT_EQ(byKind.exitCode, 0) << byKind.err;
    EXPECT_EQ(OrderedJson::parse(byKind.out), source);
}

TEST_F(AccountToolTest, CheckOfTheSampleAccountSummarisesIt) {
    ASSERT_EQ(BuildSample().exitCode, 0);
    ToolRun check = CheckAccount(SampleAccount());
    EXPECT_EQ(check.exitCode, 0) << check.err;
    // The whole output is compared, so these values follow the sample source and must change with
    // it. Here 22 owned cards add up to 28 copies, and each of the four armours has one deck.
    EXPECT_EQ(check.out,
              "version 14\n"
              "name \"Sample Commander\"\n"
              "id 1001\n"
              "cards 22 (28 copies)\n"
              "decks PowerArmor 1, Juggernaut 1, Scout 1, Skyleader 1\n"
              "OK\n");
}

// Damages a record in several ways and expects the check to fail with the reader's own message.
// Some cases cut or extend the sample's real bytes, others compose a record with a false count.
TEST_F(AccountToolTest, CheckOfABrokenRecordPrintsTheReadersError) {
    ASSERT_EQ(BuildSample().exitCode, 0);
    const Bytes good = korv::ReadAllBytes(SampleAccount());
    accounttest::RecordParts negative;
    // The override changes the count that is written, so the record announces a number of items
    // that does not match its contents.
    negative.countOverrides.Set("cardsOwned", -1);
    accounttest::RecordParts oversized;
    oversized.countOverrides.Set("randomMissions", 1000000);
    Bytes junk = good;
    junk.insert(junk.end(), {'J', 'U', 'N', 'K'});
    struct Case {
        const char* what;
        Bytes bytes;
        std::string error;
    };
    // Each error starts with "broken", the name of the file written below. In the first case the
    // full record has 8 bytes after the rune count; cutting 3 leaves 5, too few for the one rune
    // announced. The oversized count's text stops before the number of bytes left, which depends
    // on the composed record.
    const std::vector<Case> cases = {
        {"truncated inside the last rune", Bytes(good.begin(), good.end() - 3),
         "broken: EndOfStreamException: Count 1 for account record item runes exceeds the 5 bytes left"},
        {"cut inside the name", Bytes(good.begin(), good.begin() + 12),
         "broken: EndOfStreamException: Unable to read beyond the end of the stream."},
        {"negative count", accounttest::Compose(negative),
         "broken: InvalidDataException: Negative count -1 for account record item cardsOwned"},
        {"count beyond the bytes left", accounttest::Compose(oversized),
         "broken: EndOfStreamException: Count 1000000 for account record item randomMissions exceeds the "},
        {"empty", Bytes{}, "broken: empty: no account record"},
        {"bytes after the last record", junk, "broken: 4 bytes after the last record"},
    };
    for (const Case& c : cases) {
        korv::WriteAllBytes(scratch_.File("broken"), c.bytes);
        ToolRun check = CheckAccount(scratch_.File("broken"));
        EXPECT_EQ(check.exitCode, 1) << c.what;
        // rfind with position 0 matches at the start only, so the error must open the output,
        // while the text may go on after the expected part.
        EXPECT_EQ(check.out.rfind("error: " + c.error, 0), 0u) << c.what << ": " << check.out;
        // The summary begins with the version. Its absence shows that nothing of a broken record
        // is summarised before the error.
        EXPECT_EQ(check.out.find("version"), std::string::npos) << c.what;
        EXPECT_TRUE(check.out.ends_with("\nFAILED\n")) << c.what << ": " << check.out;
    }
}

// The source folder holds the account file alone, so the reported error can come from no other
// table.
TEST_F(AccountToolTest, BuildErrorInTheAccountSourceNamesTheFieldAndWritesNothing) {
    korv::test::TempDir src;
    OrderedJson source = OrderedJson::parse(ReadTextFile(kSampleAccountSource));
    // The index in currentDecks is the armour's number, counted from 0: entry 2 is the current
    // deck of armour 2, and the message repeats both.
    source["currentDecks"][2] = 99;
    WriteTextFile(src.File("fake_account_data.json"), source.dump(2));
    ToolRun build = Run("build " + Quoted(src.Path().string()) + " " + Quoted(Export()));
    EXPECT_EQ(build.exitCode, 1);
    EXPECT_NE(build.err.find("error: fake_account_data.json: currentDecks[2]: deck 99 is not a deck of armour 2"),
              std::string::npos)
        << build.err;
    // This test never builds the sample, so the folder could exist only if the failed build had
    // created it.
    EXPECT_FALSE(fs::exists(Export()));
}

// Tells two exit codes apart: 1 when the command is understood but cannot be done, as with a kind
// without a check or an absent file, and 2 when the path argument is left out.
TEST_F(AccountToolTest, CheckOfOneFileTakesOnlyAKindWithItsOwnCheck) {
    ASSERT_EQ(BuildSample().exitCode, 0);
    ToolRun table = Run("check --kind table " + Quoted(Export() + "/MissionsDB"));
    EXPECT_EQ(table.exitCode, 1);
    EXPECT_NE(table.err.find(R"(Kind "table" has no check of one file: give "account")"), std::string::npos)
        << table.err;
    EXPECT_EQ(Run("check --kind account").exitCode, 2);
    EXPECT_EQ(CheckAccount(scratch_.File("missing")).exitCode, 1);
}

// The shipped fallback as the offline client opens it: the shipped resource
// "/Export/fake_account_data" read by the account's reader.
TEST_F(AccountToolTest, SampleAccountFitsTheSampleGame) {
    ASSERT_EQ(BuildSample().exitCode, 0);
    // Must come before LoadBinary: the resource path begins with /Export, so the root has to be
    // the parent of the built folder, not Export itself.
    korv::Files::SetResourcesRoot(root_.Path().string());
    const auto stream = Utilites::LoadBinary(std::string("/Export/") + Constants::FAKE_ACCOUNT_FILE);
    ASSERT_NE(stream, nullptr);
    const A account(*stream);

    EXPECT_FALSE(account.name.empty());
    ASSERT_EQ(account.cash.size(), 5u);
    EXPECT_GT(account.cash[0], 0);
    ASSERT_EQ(account.selectedMates.size(), 2u);
    for (A::PlayerUnits mate : account.selectedMates) EXPECT_TRUE(A::IsMateType(mate));

    // Every deck card is a card of the sample game.
    const OrderedJson cards = OrderedJson::parse(ReadTextFile(kSampleSources + "/Cards.json"));
    // Compares with the ids in the JSON source rather than with a loaded card table, so this test
    // needs no CardsDB.
    const auto isSampleCard = [&](int32_t cardId) {
        return std::any_of(cards.begin(), cards.end(), [&](const OrderedJson& row) { return row["id"] == cardId; });
    };
    // Goes through the armour types by number, from 0 to ARMORS_COUNT - 1. Each must be unlocked
    // and have exactly one deck, which is also its current one.
    for (int32_t armor = 0; armor < A::ARMORS_COUNT; ++armor) {
        SCOPED_TRACE(armor);
        const auto type = static_cast<A::ArmorType>(armor);
        ASSERT_TRUE(account.IsArmorUnlocked(type));
        EXPECT_EQ(account.customDecks.At(type).size(), 1u);
        const A::AccountDeck* deck = account.GetCurrentDeck(type);
        ASSERT_NE(deck, nullptr);
        EXPECT_FALSE(deck->cards.empty());
        for (const A::DeckCard& card : deck->cards) {
            EXPECT_TRUE(isSampleCard(card.cardId)) << "card " << card.cardId;
            // Being in the card table is not enough: the account must own the card, in at least as
            // many copies as the deck uses. A deck with 2 copies of a card owned once fails here.
            const A::AccountCard* owned = account.cardsOwned.Find(card.cardId);
            ASSERT_NE(owned, nullptr) << "card " << card.cardId;
            EXPECT_LE(card.count, owned->count) << "card " << card.cardId;
        }
    }
    ASSERT_NE(account.GetActiveDeck(), nullptr);

    const OrderedJson challenges = OrderedJson::parse(ReadTextFile(kSampleSources + "/ChallengesDB.json"));
    // Without this, an empty list would skip the loop and the challenge checks would pass without
    // testing anything.
    ASSERT_FALSE(account.completedChallengesData.empty());
    for (const A::ChallengeAccountData& done : account.completedChallengesData) {
        const bool known = std::any_of(challenges.begin(), challenges.end(), [&](const OrderedJson& row) {
            return row["id"] == done.challengeId;
        });
        EXPECT_TRUE(known) << "challenge " << done.challengeId;
        EXPECT_TRUE(account.IsChallengeCompleted(done.challengeId));
    }
}

}  // namespace
