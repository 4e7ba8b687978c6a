// The account a session starts with: the stored one or the shipped one in the
// offline build (a damaged stored one set aside and named), a new one with the
// starting cash otherwise.

#include <gtest/gtest.h>

#include <filesystem>

#include "account/AccountData.h"
#include "account/UtilitesAccount.h"
#include "core/Files.h"
#include "core/UtilitesFiles.h"
#include "core/Stream.h"
#include "data/tables/Constants.h"
#include "data/tables/GameParameters.h"
#include "data/tables/RewardsDB.h"
#include "support/TableFixtures.h"
#include "support/TempDir.h"

using KorvaneServer::GameData::AccountData;

namespace {

// Checks which account a session starts with by laying out files in two temporary directories and
// calling UtilitesAccount on them. SetUp points the persistent and resource roots at those
// directories, and WriteAccount serialises a named account to the stored or shipped place, so the
// name that comes back tells which source was used. Damaged cases go through ReadLocalAccount,
// which also returns the damage text and the name the bad file was kept under. The offline flag,
// the file roots, the game parameters and the rewards table are global state, so whatever a test
// changes has to be put back before the next one.
class UtilitesAccountTest : public ::testing::Test {
protected:
    void SetUp() override {
        korv::Files::SetPersistentDataPath(persistent.Path().string());
        korv::Files::SetResourcesRoot(resources.Path().string());
        // The shipped account is looked for under this subdirectory of the resources root, so it
        // is created before a test writes there.
        std::filesystem::create_directories(resources.Path() / "Export");
    }
    void TearDown() override {
        // The flag is static and outlives the test. The online test never sets it and relies on
        // finding it false.
        Constants::IS_OFFLINE_BUILD = false;
        korv::Files::ResetForTests();
        KorvaneServer::GameData::RewardsDB::Instance().Clear();
    }

    static void WriteAccount(const std::string& path, const std::string& name) {
        AccountData account;
        account.name = name;
        korv::MemoryStream stream;
        account.Write(stream);
        korv::WriteAllBytes(path, stream.ToArray());
    }

    korv::test::TempDir persistent, resources;
};

// Files are added and none removed, so the last step has both accounts present and shows that the
// stored one wins.
TEST_F(UtilitesAccountTest, TheOfflineBuildReadsTheStoredAccountThenTheShippedOneThenNone) {
    Constants::IS_OFFLINE_BUILD = true;
    // With neither file there the offline build gives null; it does not fall back to a new
    // account.
    EXPECT_EQ(UtilitesAccount::LoadAccount(), nullptr);
    WriteAccount(resources.File("Export/fake_account_data"), "shipped");
    ASSERT_NE(UtilitesAccount::LoadAccount(), nullptr);
    EXPECT_EQ(UtilitesAccount::LoadAccount()->name, "shipped");
    WriteAccount(persistent.File("account"), "stored");
    EXPECT_EQ(UtilitesAccount::LoadAccount()->name, "stored");
}

// Damage is named as `korvane-data check --kind account` names it; the file is
// moved aside whole and the shipped account taken in its place.
TEST_F(UtilitesAccountTest, ADamagedStoredAccountIsSetAsideAndTheShippedOneTaken) {
    Constants::IS_OFFLINE_BUILD = true;
    WriteAccount(resources.File("Export/fake_account_data"), "shipped");
    WriteAccount(persistent.File("account"), "stored");
    // The intact bytes are the base of the damaged variants below and are written back for the
    // size check at the end.
    const korv::Bytes good = korv::ReadAllBytes(persistent.File("account"));
    // The offset adds up to 4+4+1+6+1+1 = 17 for the start of the four-byte count, and +3 gives
    // byte 20. Flipping its top bit sets the sign. The 6 is the length of "stored", so another
    // name would move the offset.
    korv::Bytes flippedCount = good;
    // The high byte of the cash count (after the version, id, name "stored", armour and add-on flag): negative.
    flippedCount[4 + 4 + 1 + 6 + 1 + 1 + 3] ^= 0x80;
    // The record itself still reads completely here; only the check for leftover bytes can notice
    // the damage.
    korv::Bytes longer = good;
    longer.push_back(0);
    struct Case {
        const char* damage;
        korv::Bytes bytes;
        const char* problem;
    };
    // The problem is the start of the expected damage text. Twelve bytes cover the version, the
    // id, the name length and three of the six letters, so reading stops inside the name. For
    // garbage only the "account: " prefix is fixed, not which failure the bytes cause.
    const Case cases[] = {
        {"truncated", korv::Bytes(good.begin(), good.begin() + 12),
         "account: EndOfStreamException: Unable to read beyond the end of the stream."},
        {"garbage", korv::Bytes(40, 0xEE), "account: "},
        {"empty", {}, "account: empty: no account record"},
        {"bit flip", flippedCount, "account: InvalidDataException: Negative count"},
        {"a byte more", longer, "account: 1 bytes after the last record"},
    };
    for (const Case& c : cases) {
        // The file set aside by the previous case must go, or the checks on account.corrupt would
        // not speak of this case alone. On the first pass there is nothing to remove, which is no
        // error.
        std::filesystem::remove(persistent.File("account.corrupt"));
        korv::WriteAllBytes(persistent.File("account"), c.bytes);
        UtilitesAccount::LocalAccount local = UtilitesAccount::ReadLocalAccount();
        ASSERT_NE(local.account, nullptr) << c.damage;
        EXPECT_EQ(local.account->name, "shipped") << c.damage;
        ASSERT_TRUE(local.damage) << c.damage;
        // Searching backwards from position 0 can match only at 0, so this is a starts-with test.
        EXPECT_EQ(local.damage->rfind(c.problem, 0), 0u) << c.damage << ": " << *local.damage;
        EXPECT_TRUE(local.damage->ends_with("; moved aside to account.corrupt")) << *local.damage;
        EXPECT_EQ(local.keptAs, "account.corrupt");
        // Moved, not copied: the stored name is free again and the kept bytes are exactly those
        // that were written.
        EXPECT_FALSE(std::filesystem::exists(persistent.File("account"))) << c.damage;
        EXPECT_EQ(korv::ReadAllBytes(persistent.File("account.corrupt")), c.bytes) << c.damage;
    }
    // A file too large for an account is refused unread.
    korv::WriteAllBytes(persistent.File("account"), good);
    // Growing the intact file to one byte past the limit gives 67108864 + 1 = 67108865, the size
    // the message must name. account.corrupt from the last case still exists here, and the name
    // the file is kept under is not checked.
    std::filesystem::resize_file(persistent.File("account"), UtilitesFiles::MAX_PERSISTENT_FILE_BYTES + 1);
    const UtilitesAccount::LocalAccount huge = UtilitesAccount::ReadLocalAccount();
    ASSERT_TRUE(huge.damage);
    EXPECT_NE(huge.damage->find("account: 67108865 bytes, more than the 67108864"), std::string::npos) << *huge.damage;
}

TEST_F(UtilitesAccountTest, TheOnlineBuildStartsANewAccountWithTheStartingCashLessTheTutorialReward) {
    // This stored account must be ignored online; the empty name expected below proves that it
    // was.
    WriteAccount(persistent.File("account"), "stored");
    // The fixture's TearDown does not restore these parameters, so the test saves them itself and
    // puts them back right after loading. Doing so before ASSERT_NE matters, since a failed ASSERT
    // leaves the function at once.
    const int32_t saved[] = {GameParameters::accountCash0, GameParameters::accountCash1, GameParameters::accountCash4};
    GameParameters::accountCash0 = 1000;
    GameParameters::accountCash1 = 50;
    GameParameters::accountCash4 = 10;
    const int32_t credits = static_cast<int32_t>(KorvaneServer::GameData::RewardType::Credits);
    const int32_t boosters = static_cast<int32_t>(KorvaneServer::GameData::RewardType::Boosters);
    auto row = [](int32_t id, int32_t rewardId, int32_t type, int32_t value) {
        return ValuesMap{{"id", id},       {"reward_name", std::string("tutorial")}, {"reward_id", rewardId}, {"type", type},
                               {"value", value}, {"value_max", -1},  {"probability", -1}};
    };
    // The third row belongs to another reward and must not be subtracted.
    korv::testing::FillTable<KorvaneServer::GameData::RewardsDB>(
        {row(1, Constants::TUTORIAL_REWARD_ID, credits, 300), row(2, Constants::TUTORIAL_REWARD_ID, boosters, 4),
         row(3, 13, credits, 999)});
    std::unique_ptr<AccountData> account = UtilitesAccount::LoadAccount();
    GameParameters::accountCash0 = saved[0];
    GameParameters::accountCash1 = saved[1];
    GameParameters::accountCash4 = saved[2];
    ASSERT_NE(account, nullptr);
    EXPECT_EQ(account->name, "");
    // Credits are 1000 - 300 = 700 at index 0 and boosters 10 - 4 = 6 at index 4. Index 1 keeps
    // its 50, and the two counts between stay 0.
    EXPECT_EQ(account->cash, (std::vector<int32_t>{700, 50, 0, 0, 6}));
}

}  // namespace
