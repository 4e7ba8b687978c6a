// The end of a battle as the controller applies it: the counters of each kind
// of battle, the PvP and PvE bookkeeping of the mission-completed event, the
// end check with its reports, the revive and a restored battle that had ended.

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "account/AccountData.h"
#include "account/EventCountersService.h"
#include "battle/end/BattleEnd.h"
#include "battle/units/Unit.h"
#include "battle/units/ViewWorld.h"
#include "core/Exceptions.h"
#include "core/Log.h"
#include "data/tables/CardsDB.h"
#include "data/tables/GameParameters.h"
#include "data/tables/MissionTables.h"
#include "data/tables/MissionsDB.h"
#include "protocol/messages/BattleSession.h"
#include "protocol/messages/events/GameEndedEvent.h"
#include "protocol/messages/events/MissionCompletedEvent.h"
#include "protocol/messages/operations/IncrementRatingCounterRequest.h"
#include "protocol/session/ServerRequest.h"
#include "rules/mission/QuestEventManager.h"
#include "services/FacadeEvents.h"
#include "shell/ApplicationWrapper.h"
#include "shell/LobbyUI.h"

namespace {

using KorvaneServer::BattleSession;
using KorvaneServer::ServerRequest;
using KorvaneServer::ServerUnit;
using KorvaneServer::Events::GameEndedEvent;
using KorvaneServer::Events::MissionCompletedEvent;
using KorvaneServer::GameData::AccountData;
using KorvaneServer::GameData::CardData;
using KorvaneServer::GameData::CardsDB;
using KorvaneServer::GameData::MissionData;
using KorvaneServer::Operations::IncrementRatingCounterRequest;
using Armor = AccountData::ArmorType;
using Counter = PiggyEventTypeEnum;
using Rating = AccountData::PlayerRating;
using Reward = MissionCompletedEvent::Reward;
using Source = KorvaneCommon::RewardRecievingType;
using Calls = std::vector<RecordingEventCountersService::SaveDataCall>;
using Ids = std::vector<int32_t>;

constexpr int32_t TEAM = 0;
constexpr int32_t ENEMY_TEAM = 1;

// Skulls and Story share the mission type PveStories in Play; what sets them apart is the script
// parameter "Skulls_counter", which Play adds for Skulls alone.
enum class Kind { Survival, Skulls, Campaign, Pvp, Story };

// One battle's session, account, board and end, with recording services.
struct Battle : IBattleEndHost {
    // The session, lobby, parameters and card table are static, so they are reset before each
    // battle. The body runs after the members below were built, the board and the recorders
    // included. The ratings get their full count of zeros so that a test can index them by any
    // rating below that count, and cash slot 2 starts at 5, the slot a revive charges.
    Battle() {
        ServerRequest::ResetForTests();
        LobbyUI::ResetForTests();
        GameParameters::ResetForTests();
        CardData card;
        card.id = 7;
        CardsDB::SetItems({card});
        auto account = std::make_unique<AccountData>();
        account->cash = {0, 0, 5, 0, 0};
        account->ratings = std::vector<int32_t>(AccountData::RATINGS_COUNT, 0);
        ServerRequest::SetAccount(std::move(account));
    }
    // The statics are cleared here, before the members are destroyed, so the next test starts
    // without this battle's account and cards.
    ~Battle() override {
        CardsDB::SetItems({});
        GameParameters::ResetForTests();
        LobbyUI::ResetForTests();
        ServerRequest::ResetForTests();
    }

    // ---- host ----
    KorvaneServer::GameData::LevelData* GetLevel() override { return w.board.get(); }
    int32_t Team() const override { return TEAM; }
    // The list is handed out by value, the units as plain pointers; it holds the views MakeHero
    // added, in that order.
    std::vector<Unit*> GetUnits() override { return units; }
    Unit* DiedHero() override { return diedHero; }
    void ForgetDiedHero() override { diedHero = nullptr; }
    // The three HUD calls are recorded and have no other effect. A test can therefore check how
    // often each came as well as its argument.
    void ShowLevelEnd(bool victory) override { levelEnds.push_back(victory); }
    void SetMainHeroCanRevive(bool canRevive) override { reviveButtons.push_back(canRevive); }
    void OnEndArenaGame() override { ++arenaEnds; }
    std::vector<bool> levelEnds;
    std::vector<bool> reviveButtons;
    int arenaEnds = 0;

    AccountData& Account() { return *ServerRequest::account(); }
    KorvaneServer::QuestEvents::QuestEventManager& Script() { return *w.board->GetQuestEventManager(); }

    // Sets the session up for a battle of the kind in the chapter.
    void Play(Kind kind, int32_t chapter = 1, int32_t missionId = 12, bool mainMission = true) {
        // Calling Play again on the same battle replaces the mission and the PvP flag, but script
        // parameters added by an earlier call are not removed here. A test that plays two kinds in
        // a row therefore goes from Campaign, which adds none, to Survival.
        auto mission = std::make_shared<MissionData>();
        mission->id = missionId;
        mission->sceneName = "Scene_" + std::to_string(missionId);
        mission->chapter = chapter;
        mission->isMainMission = mainMission;
        mission->missionType = kind == Kind::Campaign ? MissionData::MissionType::PveCampaign
                               : kind == Kind::Survival ? MissionData::MissionType::PveSurvival
                               : kind == Kind::Pvp      ? MissionData::MissionType::Pvp
                                                        : MissionData::MissionType::PveStories;
        ServerRequest::missionData = mission;
        // Set for every kind, so a PvP flag left by an earlier battle is overwritten with false.
        BattleSession::SetPVP(kind == Kind::Pvp, KorvaneServer::GameType::UNDEFINED);
        // These parameters sit on the board's script and not on the mission, and have to be there
        // before End is called, since the battle end is expected to tell the arenas from other
        // missions.
        if (kind == Kind::Survival) Script().AddGlobalParameter("ArenaWave", 0);
        if (kind == Kind::Skulls) Script().AddGlobalParameter("Skulls_counter", 0);
    }
    // GameEnded then MissionCompleted with the reward, as a local battle sends them.
    void End(bool won, std::optional<Reward> reward = std::nullopt) {
        // The script learns of a victory before the events arrive; a defeat leaves it untouched
        // and shows only in the winner team.
        if (won) Script().WonMission(TEAM);
        const int32_t winner = won ? TEAM : ENEMY_TEAM;
        end.OnGameEnded(GameEndedEvent(winner));
        MissionCompletedEvent e;
        e.reward = std::move(reward);
        e.winnerTeam = winner;
        // Two different places, so that a mix-up shows: 40 is expected as the old place kept by
        // the battle end, 35 as the account's new place.
        e.originalLadderPlace = 40;
        e.legendaryLadderPlace = 35;
        end.OnMissionComplete(e);
    }
    // Picks the rating requests out of the session's delayed ones. The pointers are borrowed from
    // that list, so they hold only while the requests stay parked there.
    static std::vector<IncrementRatingCounterRequest*> RatingRequests() {
        std::vector<IncrementRatingCounterRequest*> requests;
        for (const auto& parked : ServerRequest::DelayedRequests())
            if (auto* r = dynamic_cast<IncrementRatingCounterRequest*>(parked.request.get())) requests.push_back(r);
        return requests;
    }
    // Gives the board's side a hero: a rules unit of the player's team behind a view, listed in
    // `units`. It does not touch `diedHero`; a test that needs a dead hero sets that itself.
    Unit* MakeHero(int32_t id) {
        Unit* view = w.MakeView("Hero");
        view->SetUnit(w.MakeRulesUnit(1, id, TEAM, 0, AccountData::PlayerUnits::Hero), false);
        units.push_back(view);
        return view;
    }

    // The member order matters. `scopedCounters` takes a reference to `counters` and so follows
    // it, and `end` comes last because it is given this host, whose other members should exist by
    // then. Destruction runs the other way round, the battle end going first.
    view_test::ViewWorld w;
    RecordingEventCountersService counters;
    ScopedEventCountersService scopedCounters{counters};
    analytics_test::FacadeRecorder analytics;
    std::vector<Unit*> units;
    Unit* diedHero = nullptr;
    BattleEnd end{*this};

    using Json = nlohmann::ordered_json;
    // The level ends logged ("Mission_End" events).
    static long LevelEnds() {
        // Only the exact name counts. A victory also logs "Victory" and "Mission_End_" with the
        // scene's name, so its three events still make one level end.
        const std::vector<std::string> names = analytics_test::ServerEventNames();
        return std::count(names.begin(), names.end(), "Mission_End");
    }
};

// The fixture is itself the host, so tests use the battle's members directly and can pass `*this`
// to a second BattleEnd. Tests that loop over cases create a local Battle per case instead, to
// start each from a fresh account and fresh recorders.
class BattleEndTest : public ::testing::Test, protected Battle {};

struct CounterCase {
    const char* what;
    Kind kind;
    bool won;
    Armor armor;
    int32_t chapter;
    // The complete list of calls in their order; an additional or repeated counter fails the case,
    // and an empty list means that none may be saved.
    Calls expected;
};

class BattleEndCounterTest : public ::testing::TestWithParam<CounterCase> {};

TEST_P(BattleEndCounterTest, OneBattleCounterByKindResultAndArmourAndTheChapterOfAWonMission) {
    const CounterCase& c = GetParam();
    Battle b;
    b.Account().selectedArmor = c.armor;
    b.Play(c.kind, c.chapter);
    // No reward is passed, so the card and cash recorders have to stay empty whatever the kind.
    b.End(c.won);
    EXPECT_EQ(b.counters.saveDataCalls, c.expected);
    EXPECT_TRUE(b.counters.receivingCardsCalls.empty());
    EXPECT_TRUE(b.counters.receivingCashCalls.empty());
}

// An armour value for the rows that expect the general counter, the one without an armour in its
// name.
const Armor kOtherArmor = static_cast<Armor>(4);

// Survival counts by armour for both results, while campaign and PvP do so for a victory alone. A
// lost PvP match has one counter for all armours, a lost campaign mission none. Skulls ignore the
// armour. A won campaign mission adds a second counter for chapters 1 to 5; the rows with chapters
// 0 and 6 check that a chapter outside that range adds nothing and does not fail.
INSTANTIATE_TEST_SUITE_P(
    Counters, BattleEndCounterTest,
    ::testing::Values(
        CounterCase{"survival won PowerArmor", Kind::Survival, true, Armor::PowerArmor, 1, {{Counter::CompleteSurvivalModeAsPowerArmor, 1}}},
        CounterCase{"survival won Juggernaut", Kind::Survival, true, Armor::Juggernaut, 1, {{Counter::CompleteSurvivalModeAsJuggernaut, 1}}},
        CounterCase{"survival won Scout", Kind::Survival, true, Armor::Scout, 1, {{Counter::CompleteSurvivalModeAsScout, 1}}},
        CounterCase{"survival won Skyleader", Kind::Survival, true, Armor::Skyleader, 1, {{Counter::CompleteSurvivalModeAsSkyleader, 1}}},
        CounterCase{"survival won other", Kind::Survival, true, kOtherArmor, 1, {{Counter::CompleteSurvivalMode, 1}}},
        CounterCase{"survival lost PowerArmor", Kind::Survival, false, Armor::PowerArmor, 1, {{Counter::IncompleteSurvivalModeAsPowerArmor, 1}}},
        CounterCase{"survival lost Juggernaut", Kind::Survival, false, Armor::Juggernaut, 1, {{Counter::IncompleteSurvivalModeAsJuggernaut, 1}}},
        CounterCase{"survival lost Scout", Kind::Survival, false, Armor::Scout, 1, {{Counter::IncompleteSurvivalModeAsScout, 1}}},
        CounterCase{"survival lost Skyleader", Kind::Survival, false, Armor::Skyleader, 1, {{Counter::IncompleteSurvivalModeAsSkyleader, 1}}},
        CounterCase{"survival lost other", Kind::Survival, false, kOtherArmor, 1, {{Counter::IncompleteSurvivalMode, 1}}},
        CounterCase{"skulls won", Kind::Skulls, true, Armor::Scout, 1, {{Counter::CompleteSkullsMode, 1}}},
        CounterCase{"skulls lost", Kind::Skulls, false, Armor::Juggernaut, 1, {{Counter::IncompleteSkullsMode, 1}}},
        CounterCase{"campaign won PowerArmor ch1", Kind::Campaign, true, Armor::PowerArmor, 1,
                    {{Counter::CompleteMissionAsPowerArmor, 1}, {Counter::CompletedMissionsChapterOne, 1}}},
        CounterCase{"campaign won Juggernaut ch2", Kind::Campaign, true, Armor::Juggernaut, 2,
                    {{Counter::CompleteMissionAsJuggernaut, 1}, {Counter::CompletedMissionsChapterTwo, 1}}},
        CounterCase{"campaign won Scout ch3", Kind::Campaign, true, Armor::Scout, 3,
                    {{Counter::CompleteMissionAsScout, 1}, {Counter::CompletedMissionsChapterThree, 1}}},
        CounterCase{"campaign won Skyleader ch4", Kind::Campaign, true, Armor::Skyleader, 4,
                    {{Counter::CompleteMissionAsSkyleader, 1}, {Counter::CompletedMissionsChapterFour, 1}}},
        CounterCase{"campaign won other ch5", Kind::Campaign, true, kOtherArmor, 5,
                    {{Counter::CompleteMission, 1}, {Counter::CompletedMissionsChapterFive, 1}}},
        CounterCase{"campaign won ch6", Kind::Campaign, true, Armor::PowerArmor, 6, {{Counter::CompleteMissionAsPowerArmor, 1}}},
        CounterCase{"campaign won ch0", Kind::Campaign, true, Armor::PowerArmor, 0, {{Counter::CompleteMissionAsPowerArmor, 1}}},
        CounterCase{"campaign lost", Kind::Campaign, false, Armor::PowerArmor, 1, {}},
        CounterCase{"pvp won PowerArmor", Kind::Pvp, true, Armor::PowerArmor, 1, {{Counter::WonPvPMatchAsPowerArmor, 1}}},
        CounterCase{"pvp won Juggernaut", Kind::Pvp, true, Armor::Juggernaut, 1, {{Counter::WonPvPMatchAsJuggernaut, 1}}},
        CounterCase{"pvp won Scout", Kind::Pvp, true, Armor::Scout, 1, {{Counter::WonPvPMatchAsScout, 1}}},
        CounterCase{"pvp won Skyleader", Kind::Pvp, true, Armor::Skyleader, 1, {{Counter::WonPvPMatchAsSkyleader, 1}}},
        CounterCase{"pvp won other", Kind::Pvp, true, kOtherArmor, 1, {{Counter::WonPvPMatch, 1}}},
        CounterCase{"pvp lost", Kind::Pvp, false, Armor::Skyleader, 1, {{Counter::LostPvPMatch, 1}}},
        CounterCase{"story won", Kind::Story, true, Armor::PowerArmor, 1, {}}),
    [](const ::testing::TestParamInfo<CounterCase>& info) {
        // GoogleTest accepts only letters, digits and underscores in these names, and they must be
        // unique in the suite. "campaign won ch6" becomes "campaign_won_ch6". The cast is needed
        // because isalnum is undefined for a negative char.
        std::string name = info.param.what;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

TEST(BattleEndTableTest, TheRewardsCardsAndCashAreCountedByTheSourceOfTheBattleKind) {
    struct Case {
        const char* what;
        Kind kind;
        bool won;
        std::optional<Source> source;  // none: no reward counters
    };
    // The source follows from the kind and not from the result: the lost campaign mission reports
    // its reward under Mission just as the won one does.
    for (const Case& c : std::vector<Case>{{"survival", Kind::Survival, false, Source::SurvivalMode},
                                           {"skulls", Kind::Skulls, true, Source::SkullMode},
                                           {"campaign", Kind::Campaign, true, Source::Mission},
                                           {"campaign lost", Kind::Campaign, false, Source::Mission},
                                           {"pvp", Kind::Pvp, true, std::nullopt},
                                           {"story", Kind::Story, true, std::nullopt}}) {
        SCOPED_TRACE(c.what);
        Battle b;
        b.Play(c.kind);
        Reward reward;
        // The same card twice, as a reward may hold duplicates: both have to be reported. Its id
        // is the one the constructor put in the card table.
        reward.cards = Ids{7, 7};
        reward.cash = Ids{30, 0, 0, 0, 0};
        b.End(c.won, reward);
        // For these kinds only the card calls are checked. The cash recorder is left out, since
        // the grant of a reward reports cash by itself.
        if (!c.source) {
            EXPECT_TRUE(b.counters.receivingCardsCalls.empty());
            continue;
        }
        EXPECT_EQ(b.counters.receivingCardsCalls,
                  (std::vector<RecordingEventCountersService::ReceivingCardsCall>{{*c.source, {7, 7}}}));
        // The reward's grant reports its cash first (as a mission's); the end adds it by its source.
        ASSERT_FALSE(b.counters.receivingCashCalls.empty());
        // The last call is compared, not the whole list, so that the grant's own report before it
        // does not matter.
        EXPECT_EQ(b.counters.receivingCashCalls.back(),
                  (RecordingEventCountersService::ReceivingCashCall{{30, 0, 0, 0, 0}, *c.source}));
    }
}

TEST(BattleEndTableTest, APvpVictoryCountsOnTheDeviceAndRaisesSkullsPvpWinsUpToTheCap) {
    // The two sides of the cap. One below it, the rating rises by 1 to the cap and one request is
    // parked; at the cap the rating stays and no request is made.
    for (int32_t stored : {GameParameters::skullsPvpWinsCountPerMatch - 1, GameParameters::skullsPvpWinsCountPerMatch}) {
        SCOPED_TRACE(stored);
        Battle b;
        // The device's own count has no such cap: it goes from 4 to 5 in both cases.
        b.w.preferences.SetInt(BattleEnd::PLAYER_PVP_WINS_KEY, 4);
        b.Account().ratings[static_cast<size_t>(Rating::SkullsPvpWins)] = stored;
        b.Play(Kind::Pvp);
        b.End(true);
        EXPECT_EQ(b.w.preferences.GetInt(BattleEnd::PLAYER_PVP_WINS_KEY), 5);
        const bool belowCap = stored < GameParameters::skullsPvpWinsCountPerMatch;
        EXPECT_EQ(b.Account().ratings[static_cast<size_t>(Rating::SkullsPvpWins)], stored + (belowCap ? 1 : 0));
        const auto requests = b.RatingRequests();
        // Stops the case on a wrong count, as the lines below index the first request.
        ASSERT_EQ(requests.size(), belowCap ? 1u : 0u);
        if (belowCap) {
            ASSERT_EQ(requests[0]->increments.size(), 1u);
            EXPECT_EQ(requests[0]->increments[0].counterId, static_cast<int32_t>(Rating::SkullsPvpWins));
            EXPECT_EQ(requests[0]->increments[0].delta, 1);
        }
        EXPECT_TRUE(LobbyUI::IsAfterPVP);
        EXPECT_FALSE(LobbyUI::IsReturnFromMission);
        // PvP counts nothing of the PvE side.
        EXPECT_FALSE(b.w.preferences.HasKey(BattleEnd::TOTAL_MISSIONS_COMPLETED_KEY));
    }
}

// The device's counters of won battles stay at the int's limit once there.
TEST(BattleEndTableTest, ADeviceCounterAtItsLimitStaysThere) {
    // One key for each side of the bookkeeping: PvP wins and completed PvE missions. Adding 1 to
    // INT32_MAX would overflow a signed int, which is undefined, so the count has to be held
    // before the addition.
    for (const auto& [kind, key] : {std::pair{Kind::Pvp, BattleEnd::PLAYER_PVP_WINS_KEY},
                                    std::pair{Kind::Campaign, BattleEnd::TOTAL_MISSIONS_COMPLETED_KEY}}) {
        SCOPED_TRACE(key);
        Battle b;
        b.w.preferences.SetInt(key, INT32_MAX);
        b.Play(kind);
        b.End(true);
        EXPECT_EQ(b.w.preferences.GetInt(key), INT32_MAX);
    }
}

// Only the completed event is sent, without the game-ended event before it. In PvP it stores the
// winner team but leaves the mission running, so the end check that follows has nothing to finish.
TEST_F(BattleEndTest, APvpDefeatCountsNoWinAndInPvpTheCompletedEventDoesNotEndTheMission) {
    Play(Kind::Pvp);
    MissionCompletedEvent e;
    e.winnerTeam = ENEMY_TEAM;
    end.OnMissionComplete(e);
    EXPECT_EQ(end.WinnerTeam(), ENEMY_TEAM);
    EXPECT_FALSE(end.MissionEnded());
    end.CheckGameEnded(false);
    EXPECT_FALSE(end.GameFinished());
    // Asks for the key and not its value: a defeat must not even write a zero.
    EXPECT_FALSE(w.preferences.HasKey(BattleEnd::PLAYER_PVP_WINS_KEY));
    EXPECT_TRUE(RatingRequests().empty());
}

TEST(BattleEndTableTest, ASurvivalArenaRaisesTheMaxWaveOnlyPastTheStoredOne) {
    // Below, at and above the three waves of this battle. A stored 2 becomes 3 with a request of
    // delta 1; 3 and 5 stay as they are and park no request.
    for (int32_t stored : {2, 3, 5}) {
        SCOPED_TRACE(stored);
        Battle b;
        b.Account().ratings[static_cast<size_t>(Rating::SurvivalMaxWave)] = stored;
        b.Play(Kind::Survival);
        Reward reward;
        // The wave reached is the number of completed challenges, here 3; the ids themselves do
        // not enter the expected result.
        reward.completedChallenges = Ids{101, 102, 103};
        b.End(true, reward);
        const int32_t expected = std::max(stored, 3);
        EXPECT_EQ(b.Account().ratings[static_cast<size_t>(Rating::SurvivalMaxWave)], expected);
        const auto requests = b.RatingRequests();
        ASSERT_EQ(requests.size(), stored < 3 ? 1u : 0u);
        if (stored < 3) {
            EXPECT_EQ(requests[0]->increments[0].counterId, static_cast<int32_t>(Rating::SurvivalMaxWave));
            // The request carries the difference to the stored wave, not the new wave.
            EXPECT_EQ(requests[0]->increments[0].delta, 3 - stored);
        }
    }
}

TEST(BattleEndTableTest, ACompletedRandomMissionLeavesTheListAndIsRefilledAtItsPlace) {
    struct Case {
        const char* what;
        Ids listed;
        Ids left;
        std::string places;  // the refill's stored places after it
    };
    // Mission 12 stands at position 1 of the first list, so it leaves the list and the stored
    // places lose their middle one, "5:6:7" becoming "5:7". In the second case it is not listed,
    // and both the list and the places stay whole.
    for (const Case& c : std::vector<Case>{{"listed second", {30, 12, 31}, {30, 31}, "5:7"},
                                           {"not listed", {30, 31}, {30, 31}, "5:6:7"}}) {
        SCOPED_TRACE(c.what);
        Battle b;
        b.Account().randomMissions = c.listed;
        b.w.preferences.SetString("random_missions_list", "5:6:7");
        // The last argument makes it a mission outside the main line, which is what the random
        // list is about.
        b.Play(Kind::Story, 1, 12, false);
        b.End(true);
        EXPECT_EQ(b.Account().randomMissions, c.left);
        // Position 1 drops the middle place; -1 (not listed) keeps the stored three.
        EXPECT_EQ(b.w.preferences.GetString("random_missions_list"), c.places);
        EXPECT_TRUE(LobbyUI::IsReturnFromMission);
        EXPECT_EQ(LobbyUI::_lastMissionId, 12);
        // The won story also counts as a completed mission on the device, though it has no event
        // counter of its own.
        EXPECT_EQ(b.w.preferences.GetInt(BattleEnd::TOTAL_MISSIONS_COMPLETED_KEY), 1);
    }
}

TEST_F(BattleEndTest, TheCompletedEventStoresTheLadderTheRewardAndTheTutorialPass) {
    Play(Kind::Campaign);
    Reward reward;
    reward.completedChallenges = Ids{101};
    reward.cash = Ids{30, 0, 0, 0, 0};
    End(true, reward);
    // The old place comes from the event's original place, and the account takes the new one. Both
    // are needed to tell how far the player moved.
    EXPECT_EQ(end.PvpOldLegendaryLadderPlace(), 40);
    EXPECT_EQ(Account().legendaryLadderPlace, 35);
    ASSERT_TRUE(Script().GetReward().has_value());
    EXPECT_EQ(Script().GetReward()->completedChallenges, Ids{101});
    EXPECT_EQ(w.preferences.GetInt("tutorial_finished_"), 1);
    // The mission's scene, the result and the reward reach both product-analytics wrappers.
    const std::vector<Json> finished = analytics.Calls("progress", "progressionFinish");
    ASSERT_EQ(finished.size(), 1u);
    // The whole text is compared, so the order of the keys matters as well. Of the five cash slots
    // only the first, with 30, appears in "earned"; the empty ones are left out.
    EXPECT_EQ(finished[0].dump(), R"({"name":"Scene_12","success":true,"earned":{"credits":30}})");
    const std::vector<Json> product = analytics.Calls("product", "event");
    ASSERT_EQ(product.size(), 1u);
    EXPECT_EQ(product[0]["name"], "PVE_Complete");
    EXPECT_EQ(product[0]["properties"]["level_name"], "Scene_12");
    EXPECT_EQ(product[0]["properties"]["result"], true);
}

TEST_F(BattleEndTest, AVictoryFinishesTheBattleAndReportsTheLevelEndAndTheMarketingMission) {
    // Mission 12 is the second of the campaign's chain.
    korv::testing::FillChallenges({{101, 11, "m11_Victory"}});
    // The tables have to be filled before the battle ends: mission 12 depends on challenge 101,
    // which belongs to mission 11. That link gives it its place in the chain and so the last
    // number of the marketing event.
    korv::testing::FillMissions({{11}, {12, 101}});
    MakeHero(5);
    Play(Kind::Campaign);
    End(true);
    EXPECT_TRUE(end.MissionEnded());
    EXPECT_FALSE(end.GameFinished());  // the end check shows the ending, not the event
    // Events logged up to here, by the two end events among others, are skipped, so the comparison
    // below covers what the end check alone adds.
    const size_t logged = analytics_test::ServerEvents().size();
    end.CheckGameEnded(false);
    EXPECT_TRUE(end.GameFinished());
    // The level-end events name the loaded level, not the mission's scene "Scene_12" that the
    // product analytics receive, so the expected text is built from the wrapper.
    const std::string scene = ApplicationWrapper::loadedLevelName();
    const std::string map = " {Level=" + scene + ", Victory=True}";
    const std::vector<std::string> events = analytics_test::ServerEvents();
    EXPECT_EQ(std::vector<std::string>(events.begin() + static_cast<long>(logged), events.end()),
              (std::vector<std::string>{"Mission_End" + map, "Victory" + map, "Mission_End_" + scene + map}));
    EXPECT_EQ(analytics.Events("attribution"), std::vector<std::string>{"af_mission_complete_1_2"});
    // The expectations above do not stop the test when they fail, so the tables are cleared for
    // later tests in that case too.
    korv::testing::ClearMissionTables();
}

TEST_F(BattleEndTest, ADefeatWithADeadHeroOutsideArenasKeepsTheReviveAndASecondDefeatEndsAgain) {
    Unit* hero = MakeHero(5);
    Play(Kind::Campaign);
    // Killing the rules unit does not tell the host anything here; `diedHero` is set by hand to
    // play that part. The revive needs both, a unit that is dead and a host that names it.
    hero->GetServerUnit()->Kill(nullptr);
    diedHero = hero;
    end.OnGameEnded(GameEndedEvent(ENEMY_TEAM));
    end.CheckGameEnded(false);
    EXPECT_TRUE(end.GameFinished());
    // A lost campaign mission is reported unsuccessful, with no reward, and no marketing mission.
    const std::vector<Json> finished = analytics.Calls("progress", "progressionFinish");
    ASSERT_EQ(finished.size(), 1u);
    // No completed event was sent, so there is no reward to report and the "earned" key is absent,
    // not empty.
    EXPECT_EQ(finished[0].dump(), R"({"name":"Scene_12","success":false})");
    EXPECT_TRUE(analytics.Events("attribution").empty());

    // The revive undoes the end: both flags fall back to false, the hero lives again, the host
    // forgets it and one unit of cash slot 2 is spent, 5 becoming 4.
    end.OnHeroRevived();
    EXPECT_FALSE(end.MissionEnded());
    EXPECT_FALSE(end.GameFinished());
    EXPECT_FALSE(hero->IsDead());
    EXPECT_EQ(diedHero, nullptr);
    EXPECT_EQ(Account().cash, (Ids{0, 0, 4, 0, 0}));

    // With the flags cleared by the revive, the same two calls must run the ending once more,
    // giving a second level end in the log.
    end.OnGameEnded(GameEndedEvent(ENEMY_TEAM));
    end.CheckGameEnded(false);
    EXPECT_TRUE(end.GameFinished());
    EXPECT_EQ(LevelEnds(), 2);
}

TEST_F(BattleEndTest, AReviveWithoutADeadHeroFailsAndChargesNothing) {
    Play(Kind::Campaign);
    end.OnGameEnded(GameEndedEvent(ENEMY_TEAM));
    end.CheckGameEnded(false);
    try {
        // The check for a dead hero has to come before the charge and before the flags are
        // cleared: after the exception the cash is still 5 and the battle still finished.
        end.OnHeroRevived();
        FAIL() << "no exception";
    } catch (const korv::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "No hero has died!");
    }
    EXPECT_EQ(Account().cash, (Ids{0, 0, 5, 0, 0}));
    EXPECT_TRUE(end.GameFinished());
}

TEST_F(BattleEndTest, AReviveTheAccountCannotPayIsLoggedAndGoesOn) {
    Unit* hero = MakeHero(5);
    Play(Kind::Campaign);
    // With slot 2 at zero the charge goes below zero. That is reported as an error in the log and
    // does not stop the revive: the hero lives and the battle goes on.
    Account().cash = {0, 0, 0, 0, 0};
    hero->GetServerUnit()->Kill(nullptr);
    diedHero = hero;
    end.OnGameEnded(GameEndedEvent(ENEMY_TEAM));
    end.CheckGameEnded(false);
    // Created just before the revive, so the message looked for cannot stem from the defeat above.
    CapturingLogSink log;
    end.OnHeroRevived();
    EXPECT_FALSE(hero->IsDead());
    EXPECT_FALSE(end.GameFinished());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Revive: Cash 2 became negative"));
}

TEST_F(BattleEndTest, ARestoredBattleThatHadEndedFinishesAgainWithoutAnyReport) {
    MakeHero(5);
    for (bool won : {true, false}) {
        SCOPED_TRACE(won);
        Play(Kind::Campaign);
        // A second battle end on the same host stands for the one built after a restore. It gets
        // the winner team directly, without either event, and has to reach both flags at once, for
        // a victory and a defeat alike.
        BattleEnd restored(*this);
        restored.RestoreEnded(won ? TEAM : ENEMY_TEAM);
        EXPECT_TRUE(restored.MissionEnded());
        EXPECT_TRUE(restored.GameFinished());
    }
    // The end was reported when it first happened; restoring it must not count it again in the log
    // or in the wrappers.
    EXPECT_EQ(LevelEnds(), 0);
    EXPECT_TRUE(analytics.Lines().empty()) << "no wrapper heard of it";
}

TEST_F(BattleEndTest, NothingEndsBeforeTheResultAndAnAbortOnlyStopsTheUpdate) {
    Play(Kind::Campaign);
    // No winner is known yet, so the check is without effect.
    end.CheckGameEnded(false);
    EXPECT_FALSE(end.GameFinished());
    // An abort sets the finished flag but not the mission's end, which keeps the two states apart:
    // the battle stops, yet there is no result and no level end is logged.
    end.AbortGame();
    EXPECT_TRUE(end.GameFinished());
    EXPECT_FALSE(end.MissionEnded());
    EXPECT_EQ(LevelEnds(), 0);
}

struct EndCallCase {
    const char* what;
    Kind kind;
    bool won;
    bool heroDied;
    // True expects exactly one call, with false; otherwise the button must not be touched at all,
    // not even to allow the revive.
    bool hidesRevive;
};

class BattleEndHudCallsTest : public ::testing::TestWithParam<EndCallCase> {};

TEST_P(BattleEndHudCallsTest, TheEndCheckShowsTheResultAndHidesTheReviveWhenNoneIsPossible) {
    const EndCallCase& c = GetParam();
    Battle b;
    Unit* hero = b.MakeHero(5);
    b.Play(c.kind);
    // The unit itself is not killed; what the host names as its died hero is enough for this
    // check.
    if (c.heroDied) b.diedHero = hero;
    b.end.OnGameEnded(GameEndedEvent(c.won ? TEAM : ENEMY_TEAM));
    EXPECT_TRUE(b.levelEnds.empty());  // the event alone shows nothing
    b.end.CheckGameEnded(false);
    EXPECT_EQ(b.levelEnds, std::vector<bool>{c.won});
    EXPECT_EQ(b.reviveButtons, c.hidesRevive ? std::vector<bool>{false} : std::vector<bool>{});
    // A restored battle that had ended shows its end screen again.
    BattleEnd restored(b);
    // The end screen comes from the restore itself, without an end check, hence the second entry.
    restored.RestoreEnded(c.won ? TEAM : ENEMY_TEAM);
    EXPECT_EQ(b.levelEnds.size(), 2u);
    EXPECT_EQ(b.levelEnds.back(), c.won);
}

// A revive is possible only after a defeat outside the arenas with a hero that died. The survival
// row has such a hero and still hides the button. The victory row makes no call on the button.
INSTANTIATE_TEST_SUITE_P(Cases, BattleEndHudCallsTest,
                         ::testing::Values(EndCallCase{"victory", Kind::Campaign, true, false, false},
                                           EndCallCase{"defeat with a dead hero", Kind::Campaign, false, true, false},
                                           EndCallCase{"defeat without one", Kind::Campaign, false, false, true},
                                           EndCallCase{"defeat in a survival arena", Kind::Survival, false, true, true}),
                         [](const auto& info) {
                             // Only spaces are replaced here, so the descriptions above have to
                             // keep to letters, digits and spaces.
                             std::string name = info.param.what;
                             for (char& ch : name)
                                 if (ch == ' ') ch = '_';
                             return name;
                         });

// Both battles are lost: "completed" means that the completed event arrived, not that the player
// won. The kind alone decides whether the HUD's arena game ends.
TEST_F(BattleEndTest, OnlyACompletedSurvivalMissionEndsTheHudsArenaGame) {
    Play(Kind::Campaign);
    End(false);
    EXPECT_EQ(arenaEnds, 0);
    Play(Kind::Survival);
    End(false);
    EXPECT_EQ(arenaEnds, 1);
}

TEST(LobbyUIReturnTest, ACompletedMissionIsRememberedAndTheLastOneAsksForTheTitles) {
    korv::MemoryPreferences preferences;
    // This test has no Battle to provide preferences, so it installs its own and keeps the
    // previous ones. They have to be put back at the end, because the static pointer would
    // otherwise outlive the local object.
    korv::Preferences* previous = korv::Preferences::SetCurrent(&preferences);
    LobbyUI::ResetForTests();
    LobbyUI::OnMissionComplete(12);
    EXPECT_TRUE(LobbyUI::IsReturnFromMission);
    EXPECT_EQ(LobbyUI::_lastMissionId, 12);
    EXPECT_FALSE(preferences.HasKey("show_end_titles"));
    // The remembered mission is set for any id, the request for the titles only for this one; the
    // check before it shows that mission 12 writes no such key.
    LobbyUI::OnMissionComplete(LobbyUI::END_TITLES_MISSION_ID);
    EXPECT_EQ(preferences.GetInt("show_end_titles"), 1);
    LobbyUI::ResetForTests();
    korv::Preferences::SetCurrent(previous);
}

}  // namespace
