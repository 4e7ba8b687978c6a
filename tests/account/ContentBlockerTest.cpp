/*
 * Checks which challenge opens each blockable feature, whether the signed-in account has opened
 * it, and the keys and texts shown for it. The challenge ids are static game parameters, so the
 * tests that change them save the old values first and put them back at the end. Availability
 * joins both sides: the feature gives a challenge id, and the session's account must hold a record
 * of it.
 */
#include "account/ContentBlocker.h"

#include <gtest/gtest.h>

#include <vector>

#include "account/AccountData.h"
#include "account/SessionAccount.h"
#include "core/LocalizationStore.h"
#include "data/tables/ChallengesDB.h"
#include "data/tables/GameParameters.h"
#include "support/TableFixtures.h"

namespace {

using Content = ContentBlocker::BlockableContent;
using KorvaneServer::GameData::AccountData;

TEST(ContentBlockerTest, EachFeatureOpensByItsChallenge) {
    // Pointers to the parameters let one loop save them and another restore them by the same
    // index, so the order of this list ties each saved value to its parameter.
    int32_t* parameters[] = {&GameParameters::contentAccessArmorChallengeId,
                             &GameParameters::contentAccessMatesChallengeId,
                             &GameParameters::contentAccessPvpChallengeId,
                             &GameParameters::contentAccessSurvivalModeChallengeId,
                             &GameParameters::contentAccessSmartAIChallengeId,
                             &GameParameters::contentAccessVexitesForNoobsChallengeId};
    std::vector<int32_t> saved;
    for (int32_t* p : parameters) saved.push_back(*p);
    GameParameters::contentAccessArmorChallengeId = 11;
    GameParameters::contentAccessMatesChallengeId = 12;
    GameParameters::contentAccessPvpChallengeId = 13;
    GameParameters::contentAccessSurvivalModeChallengeId = 14;
    GameParameters::contentAccessSmartAIChallengeId = 15;
    GameParameters::contentAccessVexitesForNoobsChallengeId = 16;
    // SkullsMode has no parameter of its own and shares 14 with SurvivalMode. Count and a value
    // outside the enumeration give -1.
    const std::pair<Content, int32_t> cases[] = {
        {Content::Armor, 11},      {Content::Mates, 12},           {Content::PvP, 13},
        {Content::SurvivalMode, 14}, {Content::SmartAI, 15},       {Content::VexitesForNoobs, 16},
        {Content::SkullsMode, 14}, {Content::Count, -1},           {static_cast<Content>(42), -1},
    };
    for (const auto& [content, id] : cases) EXPECT_EQ(ContentBlocker::GetAccessChallengeId(content), id);

    EXPECT_FALSE(ContentBlocker::IsContentAvailable(Content::SmartAI)) << "no account signed in";
    AccountData account;
    FixedSessionAccount provider(&account);
    // Declared after the account and the provider, so it is destroyed before the objects it refers
    // to.
    ScopedSessionAccount signedIn(provider);
    EXPECT_FALSE(ContentBlocker::IsContentAvailable(Content::SmartAI));
    AccountData::ChallengeAccountData done;
    // 15 is SmartAI's challenge, so this record opens SmartAI, while PvP still waits for 13.
    done.challengeId = 15;
    account.completedChallengesData.push_back(done);
    EXPECT_TRUE(ContentBlocker::IsContentAvailable(Content::SmartAI));
    EXPECT_FALSE(ContentBlocker::IsContentAvailable(Content::PvP));
    // The EXPECT checks above carry on after a failure, so a failed comparison still reaches this
    // restore.
    for (size_t n = 0; n < saved.size(); ++n) *parameters[n] = saved[n];
}

}  // namespace

namespace {

TEST(ContentBlockerTest, PreferenceKeysNameTheFeatureInLowerCase) {
    EXPECT_EQ(ContentBlocker::GetMessagePrefsString(Content::PvP), "unlocked_pvp_message");
    EXPECT_EQ(ContentBlocker::GetMarkerPrefsString(Content::PvP), "unlocked_pvp_marker");
    // The whole enumerator name is lowered without a separator between its words: SkullsMode
    // becomes skullsmode.
    EXPECT_EQ(ContentBlocker::GetMessagePrefsString(Content::SkullsMode), "unlocked_skullsmode_message");
    EXPECT_EQ(ContentBlocker::GetMarkerPrefsString(Content::SurvivalMode), "unlocked_survivalmode_marker");
}

TEST(ContentBlockerTest, TheBlockerTextNamesTheOpeningMissionOrIsEmptyWithoutItsChallenge) {
    const int32_t saved = GameParameters::contentAccessMatesChallengeId;
    GameParameters::contentAccessMatesChallengeId = 31;
    // The text is reached in steps: Mates gives challenge 31, its row gives scene 1003, and the
    // scene number completes the key mission_name_1003.
    korv::testing::FillTable<KorvaneServer::GameData::ChallengesDB>({ValuesMap{{"id", 31}, {"scene_id", 1003}, {"name", "dust_road"}}});
    korv::LocalizationStore::SetCurrent("English", {{"content_is_blocked_by_challenge", "Complete this first:"},
                                                    {"mission_name_1003", "Dust Road"}});
    EXPECT_EQ(ContentBlocker::CreateBlockerText(Content::Mates), "Complete this first:\n\nDust Road");
    EXPECT_EQ(ContentBlocker::CreateBlockerText(Content::PvP), "") << "no row for its challenge";
    KorvaneServer::GameData::ChallengesDB::Instance().Clear();
    korv::LocalizationStore::ResetForTests();
    GameParameters::contentAccessMatesChallengeId = saved;
}

}  // namespace
