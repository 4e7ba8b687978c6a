// The preference block, the tutorial bits in it, and the per-account keys.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "account/AccountData.h"
#include "account/AccountReportLog.h"
#include "rules/board/GameUtils.h"
#include "account/SessionAccount.h"
#include "core/Exceptions.h"
#include "core/LoadedScene.h"

namespace {

using KorvaneServer::GameData::AccountData;
using Lines = std::vector<std::string>;

// Each tutorial owns three bytes of the block, one bit per phase: the byte is tutorial x 3 + phase
// / 8 and the bit is phase % 8. Tutorial 2, phase 9 lands in byte 6 + 1 = 7, bit 1, mask 0x02.
// Tutorial 15, phase 23 is the last bit, in byte 47.
TEST(AccountPrefsTest, TutorialPhasesMapToTheirByteAndBit) {
    struct Case {
        int32_t tutorial;
        int32_t phase;
        int32_t byteIndex;
        uint8_t mask;
    };
    const std::vector<Case> cases = {
        {0, 0, 0, 0x01}, {2, 9, 7, 0x02}, {15, 23, 47, 0x80}, {1, 7, 3, 0x80}, {1, 8, 4, 0x01}, {5, 16, 17, 0x01},
    };
    for (const Case& c : cases) {
        AccountData account;
        GameUtils::SetTutorialPhaseCompleted(account, c.tutorial, c.phase, true);
        // The whole block is compared, not just one byte, so a write that strays into another
        // tutorial's bits is caught too.
        std::vector<uint8_t> expected(AccountData::PREFS_SIZE, 0);
        expected[static_cast<size_t>(c.byteIndex)] = c.mask;
        EXPECT_EQ(account.prefs, expected) << c.tutorial << "/" << c.phase;
        EXPECT_TRUE(GameUtils::IsTutorialPhaseCompleted(account, c.tutorial, c.phase));
        GameUtils::SetTutorialPhaseCompleted(account, c.tutorial, c.phase, false);
        EXPECT_EQ(account.prefs, std::vector<uint8_t>(AccountData::PREFS_SIZE, 0));
        EXPECT_FALSE(GameUtils::IsTutorialPhaseCompleted(account, c.tutorial, c.phase));
    }
}

TEST(AccountPrefsTest, ClearingAPhaseKeepsTheOtherBitsOfItsByte) {
    AccountData account;
    // With every bit set, clearing phase 9 may take away only mask 0x02: 0xFF becomes 0xFD.
    account.SetPref(7, 0xFF);
    GameUtils::SetTutorialPhaseCompleted(account, 2, 9, false);
    EXPECT_EQ(account.GetPref(7), 0xFD);
    // Phase 0 is the tutorial's completed flag.
    GameUtils::SetTutorialCompleted(account, 4);
    // Tutorial 4 starts at byte 4 x 3 = 12, and phase 0 is its lowest bit.
    EXPECT_EQ(account.GetPref(12), 0x01);
    EXPECT_TRUE(GameUtils::IsTutorialCompleted(account, 4));
    EXPECT_FALSE(GameUtils::IsTutorialCompleted(account, 3));
}

TEST(AccountPrefsTest, WrongTutorialOrPhaseNamesBoth) {
    struct Case {
        int32_t tutorial;
        int32_t phase;
        const char* message;
    };
    // Valid tutorials are 0 to 15 and valid phases 0 to 23. The rows step just past each end,
    // apart from the valid partner value.
    const std::vector<Case> cases = {
        {16, 0, "Wrong parameters: tutorialIndex=16, phaseIndex=0"},
        {0, 24, "Wrong parameters: tutorialIndex=0, phaseIndex=24"},
        {-1, 3, "Wrong parameters: tutorialIndex=-1, phaseIndex=3"},
        {2, -1, "Wrong parameters: tutorialIndex=2, phaseIndex=-1"},
    };
    for (const Case& c : cases) {
        AccountData account;
        try {
            GameUtils::SetTutorialPhaseCompleted(account, c.tutorial, c.phase, true);
            // Non-fatal, so the remaining rows still run after one fails to throw.
            ADD_FAILURE() << "no error for " << c.message;
        } catch (const korv::ArgumentException& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
        // Reading applies the same limits as writing. The refused write must also leave the block
        // unmarked, or it would be handed out with nothing new in it.
        EXPECT_THROW(GameUtils::IsTutorialPhaseCompleted(account, c.tutorial, c.phase), korv::ArgumentException);
        EXPECT_FALSE(account._isPrefsChanged);
    }
}

// GetPrefsIfChanged returns a pointer to the account's own block, not a copy, and clears the
// changed mark as it does so; a second call gives null until a byte really changes. Setting the
// same phase twice before the first call does not lose the mark.
TEST(AccountPrefsTest, AChangedBlockIsHandedOutOnce) {
    AccountData account;
    EXPECT_EQ(account.GetPrefsIfChanged(), nullptr);
    GameUtils::SetTutorialPhaseCompleted(account, 2, 9, true);
    GameUtils::SetTutorialPhaseCompleted(account, 2, 9, true);
    const std::vector<uint8_t>* block = account.GetPrefsIfChanged();
    ASSERT_EQ(block, &account.prefs);
    EXPECT_EQ((*block)[7], 0x02);
    EXPECT_EQ(account.GetPrefsIfChanged(), nullptr);
    // Storing the byte it already holds changes nothing.
    account.SetPref(7, 0x02);
    EXPECT_EQ(account.GetPrefsIfChanged(), nullptr);
    EXPECT_THROW(account.SetPref(48, 1), korv::IndexOutOfRangeException);
    EXPECT_THROW(account.GetPref(-1), korv::IndexOutOfRangeException);
    // Three bytes cover only tutorial 0. Tutorial 1 needs byte 3, so the range check must go by
    // the block's actual size and not by PREFS_SIZE.
    account.prefs.resize(3);  // a short block from the server
    EXPECT_THROW(GameUtils::SetTutorialCompleted(account, 1), korv::IndexOutOfRangeException);
}

TEST(AccountPrefsTest, TheCompletionPointIsReportedOnlyInItsSceneAndPhase) {
    struct Case {
        const char* scene;
        int32_t tutorial;
        int32_t phase;
        bool complete;
        bool reported;
    };
    // Scene, tutorial 1, phase 1 and completion must all match. Each later row changes one of
    // these and must stay silent; clearing the phase does not report either.
    const std::vector<Case> cases = {
        {"0_01_tutorial_2", 1, 1, true, true},   {"0_01_tutorial_2", 1, 1, false, false},
        {"0_01_tutorial_2", 1, 2, true, false},  {"0_01_tutorial_2", 0, 1, true, false},
        {"0_01_tutorial_1", 1, 1, true, false},
    };
    for (const Case& c : cases) {
        FixedLoadedScene scene(c.scene);
        ScopedLoadedScene scopedScene(scene);
        // Created anew for each row, so the lines compared belong to that row alone.
        korv::test::AccountReportLog log;
        AccountData account;
        GameUtils::SetTutorialPhaseCompleted(account, c.tutorial, c.phase, c.complete);
        EXPECT_EQ(log.lines, c.reported ? Lines{"analytics tutorial complete point"} : Lines{})
            << c.scene << " " << c.tutorial << "/" << c.phase;
    }
}

TEST(AccountPrefsTest, PerAccountPreferenceKeys) {
    // Without a session account the key keeps its trailing underscore and has no id. With one, the
    // id follows it, which keeps the values of different accounts apart.
    EXPECT_EQ(GameUtils::GetAccountPrefString("num_daily"), "num_daily_");
    AccountData account;
    account.id = 42;
    FixedSessionAccount session(&account);
    ScopedSessionAccount scoped(session);
    EXPECT_EQ(GameUtils::GetAccountPrefString("num_daily"), "num_daily_42");
}

}  // namespace
