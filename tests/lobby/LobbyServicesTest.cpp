// The feature gate's unlock dialogs, the small lobby services, and the faction
// shop's timers.

#include <gtest/gtest.h>

#include "core/Clock.h"
#include "core/DateTimeUtils.h"
#include "data/tables/ChallengesDB.h"
#include "data/tables/Constants.h"
#include "data/tables/GameParameters.h"
#include "data/tables/MissionsDB.h"
#include "engine/oldui/OldToolkit.h"
#include "lobby/ArmorLockUI.h"
#include "lobby/LobbyServicesUI.h"
#include "lobby/LobbyTestWorld.h"
#include "lobby/ShopTimers.h"
#include "lobby/VexitesShop.h"
#include "protocol/messages/responses/GetPendingRewardsResponse.h"
#include "support/TableFiles.h"
#include "ui/BlockableContentButton.h"
#include "ui/DialogsTestSupport.h"
#include "ui/MessageBox.h"

namespace {

using namespace lobby_test;
using KorvaneServer::GameData::AccountData;
using Content = ContentBlocker::BlockableContent;

// Noon keeps the fixed time twelve hours from either day boundary, so the day number below, a
// whole-day division that drops the half day, is not near a change.
const int64_t kNowMillis = KorvaneServer::DateTimeUtils::MakeUTC(2026, 12, 29, 12, 0, 0).Milliseconds();
const int32_t kToday = static_cast<int32_t>(kNowMillis / KorvaneServer::DateTimeUtils::MILLISECONDS_IN_DAY);

class LobbyServicesTest : public ::testing::Test {
protected:
    LobbyServicesTest() {
        // The unit words carry their own leading space, because the timer texts join number and
        // word directly: "1" and " h" give "1 h".
        korv::LocalizationStore::SetCurrent("English", {{"sale_days_left", " days"}, {"sale_hours_left", " h"},
                                                        {"sale_minutes_left", " min"}, {"sale_seconds_left", " s"}});
    }
    // The tests write to static game parameters and the shared localization store, so both are put
    // back here; otherwise one test's challenge ids and end days would reach the next.
    ~LobbyServicesTest() override {
        GameParameters::ResetForTests();
        korv::LocalizationStore::ResetForTests();
    }
    void Complete(int32_t challenge) { account.completedChallengesData.push_back({challenge, {}, 0}); }

    // The clock counts in ticks of 100 ns, 10000 to a millisecond. Member order matters from here
    // on: each scoped object refers to the one declared before it, so it must be built after that
    // one and destroyed first.
    korv::ManualClock clock{kNowMillis * 10000};
    korv::ScopedClock scopedClock{clock};
    AccountData account;
    FixedSessionAccount provider{&account};
    ScopedSessionAccount scopedAccount{provider};
};

// Completing 901 and 902 opens PvP and survival, while 903 stays open work and keeps mates closed.
// Each lobby start marks just one new message key, so the rows of the expected table gain one 1
// per visit, in key order, and the fourth visit finds nothing left to announce.
TEST_F(LobbyServicesTest, FeaturesOpenedTogetherShowOneUnlockDialogPerLobbyStartInMemberOrder) {
    GameParameters::contentAccessPvpChallengeId = 901;
    GameParameters::contentAccessSurvivalModeChallengeId = 902;
    GameParameters::contentAccessMatesChallengeId = 903;
    Complete(GameParameters::missionLockChallenge);
    Complete(901);
    Complete(902);
    // Every visit builds a new lobby world with its own preferences, so this store carries the
    // keys from one visit to the next.
    korv::MemoryPreferences kept;
    const std::vector<std::string> keys = {"unlocked_pvp_message", "unlocked_survivalmode_message",
                                           "unlocked_skullsmode_message", "unlocked_mates_message"};
    const std::vector<std::vector<int>> expected = {{1, 0, 0, 0}, {1, 1, 0, 0}, {1, 1, 1, 0}, {1, 1, 1, 0}};
    for (size_t visit = 0; visit < expected.size(); ++visit) {
        LobbyWorld w;
        // The keys must be restored before Start, which decides from them which dialog is still
        // owed.
        for (const std::string& key : keys) w.preferences.SetInt(key, kept.GetInt(key));
        w.Start();
        EXPECT_EQ(w.lobby->WantsToShowInfo(), visit < 3) << "visit " << visit;
        for (size_t k = 0; k < keys.size(); ++k) {
            EXPECT_EQ(w.preferences.GetInt(keys[k]), expected[visit][k]) << "visit " << visit << " " << keys[k];
            kept.SetInt(keys[k], w.preferences.GetInt(keys[k]));
        }
    }
    // The last lobby world ended with the loop, and without one there is no callback to name.
    EXPECT_EQ(ContentBlocker::GetMessageCallbackName(Content::PvP), "") << "without a lobby";
}

TEST_F(LobbyServicesTest, TappingTheOpenButtonBeforeItsDialogMarksBothKeysAndTheDialogNeverShows) {
    GameParameters::contentAccessPvpChallengeId = 901;
    Complete(GameParameters::missionLockChallenge);
    Complete(901);
    LobbyWorld w;
    engine::GameObject* o = w.shell.world.CreateGameObject("PvP button");
    auto* button = o->AddComponent<KorvaneCommon::UI::BlockableContentButton>();
    button->content = Content::PvP;
    // The content is set first, so that the access is worked out for PvP, which challenge 901 has
    // opened, before the tap.
    button->UpdateAccess();
    button->OnClick();
    EXPECT_EQ(w.preferences.GetInt("unlocked_pvp_marker"), 1);
    EXPECT_EQ(w.preferences.GetInt("unlocked_pvp_message"), 1);
    // The lobby starts only after the tap, so it already finds the message key at 1 and has no
    // dialog to ask for.
    w.Start();
    EXPECT_FALSE(w.lobby->WantsToShowInfo()) << "no unlock dialog was asked for";
}

TEST_F(LobbyServicesTest, PendingRewardsVeteranEventTypesAndTheArmorUnlockThatNeverUnlocks) {
    shell_test::ShellWorld shell;
    auto* pending = shell.world.CreateGameObject("Pending")->AddComponent<PendingRewardsManager>();
    pending->claimRewardButtonObj = shell.world.CreateGameObject("Claim");
    auto reply = std::make_shared<KorvaneServer::Operations::GetPendingRewardsResponse>();
    reply->hasPendingRewards = true;
    pending->OnCheckPendingRewardsResponse(reply);
    EXPECT_TRUE(pending->IsRewardAvailable());
    // The same reply object is sent again with its flag turned, which must also hide the claim
    // button.
    reply->hasPendingRewards = false;
    pending->OnCheckPendingRewardsResponse(reply);
    EXPECT_FALSE(pending->claimRewardButtonObj->activeSelf());

    using Type = VeteranInfoEventsManager::InfoEventType;
    // The type comes from the part after the dot, where a suffix such as "_1" does no harm; the
    // bare prefix has no type and does not count as an event.
    for (const auto& [id, type] : std::vector<std::pair<std::string, Type>>{{"info_veteran.congrats_1", Type::Congrats},
                                                                             {"info_veteran.reminder", Type::Reminder},
                                                                             {"info_veteran", Type::None}}) {
        EXPECT_EQ(VeteranInfoEventsManager::GetVeteranInfoEventType(id), type) << id;
        EXPECT_EQ(VeteranInfoEventsManager::IsVeteranInfoEvent(id), type != Type::None) << id;
    }

    ui_test::RegisteredDialogs dialogs(shell.world);
    // Both callbacks set this one flag, so a single check shows that neither ran.
    bool called = false;
    // The cast picks the overload taking a game object, since a plain nullptr does not say which
    // pointer type is meant.
    EXPECT_FALSE(UnlockArmorUtil::Open([&] { called = true; }, [&] { called = true; }, 2,
                                       static_cast<engine::GameObject*>(nullptr)));
    EXPECT_TRUE(dialogs.box->gameObject()->activeSelf());
    EXPECT_EQ(dialogs.box->_textLabel->text(), "armor_locked_info");
    EXPECT_FALSE(called);

    // The form that takes the lock itself answers the same.
    dialogs.box->gameObject()->SetActive(false);
    auto* lock = shell.world.CreateGameObject("Lock")->AddComponent<KorvaneCommon::UI::ArmorLockUI>();
    EXPECT_FALSE(UnlockArmorUtil::Open([&] { called = true; }, [&] { called = true; }, 2, lock));
    // The box was closed before this second call, so finding it active shows that this overload
    // opened it too.
    EXPECT_TRUE(dialogs.box->gameObject()->activeSelf());
    EXPECT_EQ(dialogs.box->_textLabel->text(), "armor_locked_info");
    EXPECT_FALSE(called);
    EXPECT_TRUE(lock->gameObject()->activeSelf()) << "the lock is left as it was";
}

TEST_F(LobbyServicesTest, TheOlderTimerWritesDaysWithTheirWordAndCallsBackAtZero) {
    // 90061 s is 86400 + 3600 + 60 + 1, that is one day and 01:01:01. Without a day word the day
    // is dropped, not turned into 25 hours, and below one day the word is left out even when
    // given.
    EXPECT_EQ(::UITimer::TimeText(90061, std::string(" days")), "1 days 01:01:01");
    EXPECT_EQ(::UITimer::TimeText(90061, std::nullopt), "01:01:01") << "whole days are not shown";
    EXPECT_EQ(::UITimer::TimeText(86399, std::string(" days")), "23:59:59");
    shell_test::ShellWorld shell;
    engine::GameObject* o = shell.world.CreateGameObject("Timer");
    auto* timer = o->AddComponent<::UITimer>();
    timer->label = o->AddComponent<engine::UILabel>();
    int ends = 0;
    // The start is in whole seconds, hence the division, and the length is 2 s.
    timer->Show(kNowMillis / 1000, 2, [&ends] { ++ends; }, std::nullopt);
    shell.world.Step(0.02f);
    EXPECT_EQ(timer->label->text, "00:00:02");
    // The clock jumps 5 s, well past the 2 s end: the label must stop at zero instead of going
    // negative, and the second step checks that the callback is not run again.
    clock.AdvanceMillis(5000);
    shell.world.Step(0.02f);
    shell.world.Step(0.02f);
    EXPECT_EQ(timer->label->text, "00:00:00");
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(timer->IsCounting());
}

TEST_F(LobbyServicesTest, TheSaleLabelUsesItsLargestUnit) {
    struct Case {
        int64_t millis;
        const char* text;
    };
    // The value is cut down to whole units, never rounded up: 86399999 ms is one millisecond short
    // of a day and reads "23 h", and 61000 ms reads "1 min" with its last second dropped.
    for (const Case& c : {Case{3600000, "1 h"}, Case{59000, "59 s"}, Case{86400000, "1 days"}, Case{86399999, "23 h"},
                          Case{61000, "1 min"}})
        EXPECT_EQ(ShopSaleLeftTime::_getLeftTimeLabel(c.millis), c.text) << c.millis;
}

TEST_F(LobbyServicesTest, TheBeginnersVariantEndsOnItsDayUnlessTheEndDayIsZero) {
    GameParameters::contentAccessVexitesForNoobsChallengeId = 905;
    Complete(905);
    struct Case {
        int32_t endDay;
        bool open;
    };
    // The end day itself is already closed: an end day of tomorrow leaves the variant open,
    // today's closes it, and 0 means no end at all. Challenge 905 is completed throughout, so only
    // the day decides.
    for (const Case& c : {Case{0, true}, Case{kToday + 1, true}, Case{kToday, false}}) {
        GameParameters::vexitesUnlockNoobOfferEndDay = c.endDay;
        EXPECT_EQ(VexitesShop::IsNoobShopAvailableByTime(), c.open) << c.endDay;
        EXPECT_EQ(VexitesShop::NeedToShowInfoEvent("info_vexites_n.unlock_1"), c.open) << c.endDay;
    }
    EXPECT_FALSE(VexitesShop::NeedToShowInfoEvent("info_vexites_v.unlock_1")) << "the campaign is not completed";
    // This check looks at the id alone, so it holds even though the veteran variant is closed
    // here; the id without a variant part is refused.
    EXPECT_TRUE(VexitesShop::IsVexitesInfoEvent("info_vexites_v.unlock"));
    EXPECT_FALSE(VexitesShop::IsVexitesInfoEvent("info_vexites"));
}

// The player's current mission is the last open one of the campaign chain: a first mission of chapter 1
// and a second one, in the case's chapter, opened by challenge 501.
TEST_F(LobbyServicesTest, TheFactionShopVariantsFollowTheChapterOfTheCurrentMission) {
    using KorvaneServer::GameData::ChallengeData;
    using KorvaneServer::GameData::ChallengesDB;
    using KorvaneServer::GameData::MissionData;
    using KorvaneServer::GameData::MissionsDB;
    korv::testing::ClearedTables cleared{&MissionsDB::Instance(), &ChallengesDB::Instance()};
    GameParameters::contentAccessVexitesForNoobsChallengeId = 905;
    GameParameters::vexitesUnlockNoobOfferEndDay = 0;
    Complete(905);
    // With both variants' challenges completed and no end day set, the chapter is the only thing
    // that differs between the cases.
    Complete(Constants::LAST_CAMPAIGN_CHALLENGE);
    struct Case {
        const char* name;
        bool secondMissionOpen;
        int32_t chapter;
        bool noob;
        bool veteran;
    };
    // The beginners' variant is open in chapter 1 only, the veterans' one up to chapter 4 and
    // closed from 5. In the first case the second mission stays locked, so its chapter 2 has no
    // effect and the current mission is the one of chapter 1.
    const std::vector<Case> cases = {
        {"chapter 1", false, 2, true, true},  {"chapter 2", true, 2, false, true},
        {"chapter 4", true, 4, false, true},  {"chapter 5", true, 5, false, false},
        {"chapter 7", true, 7, false, false},
    };
    const size_t completedBefore = account.completedChallengesData.size();
    for (const Case& c : cases) {
        // The tables are rebuilt for each case, because the second mission keeps id 2 while its
        // chapter changes.
        MissionsDB::Instance().Clear();
        ChallengesDB::Instance().Clear();
        ChallengesDB::Instance().AddItem(korv::testing::RowOf<ChallengeData>({{"id", 501}, {"scene_id", 1}}));
        // This mission requires no challenge, so there is an open mission in every case.
        MissionsDB::Instance().AddItem(
            korv::testing::RowOf<MissionData>({{"id", 1}, {"chapter", 1}, {"mission_type", 1}}));
        MissionsDB::Instance().AddItem(korv::testing::RowOf<MissionData>(
            {{"id", 2}, {"chapter", c.chapter}, {"mission_type", 1}, {"required_challenge", 501}}));
        // Cutting the list back to its length before the loop removes the 501 a previous case
        // added, while 905 and the last campaign challenge stay.
        account.completedChallengesData.resize(completedBefore);
        if (c.secondMissionOpen) Complete(501);
        const VexitesShop::Availability open = VexitesShop::ComputeAvailability();
        EXPECT_EQ(open.noob, c.noob) << c.name;
        EXPECT_EQ(open.veteran, c.veteran) << c.name;
        // The info events must follow the same answer as the availability, so a closed variant is
        // not announced.
        EXPECT_EQ(VexitesShop::NeedToShowInfoEvent("info_vexites_n.unlock_1"), c.noob) << c.name;
        EXPECT_EQ(VexitesShop::NeedToShowInfoEvent("info_vexites_v.unlock_1"), c.veteran) << c.name;
    }
}

}  // namespace
