// How conditions decide and what effects do on the board.

#include <gtest/gtest.h>

#include "account/EventCountersService.h"
#include "core/Log.h"
#include "rules/board/GameLogic.h"
#include "rules/mission/MissionBoard.h"

namespace korv::testing {
namespace {

using C = KorvaneServer::QuestEvents::QuestCondition;
using E = KorvaneServer::QuestEvents::QuestEffect;

// The event is inactive and the condition is called directly, so the answers come from these four
// calls alone. Deaths one to three each return true, and the fourth returns false because the
// count of 3 is already reached.
TEST_F(MissionBoard, AKillCountOfThreeCountsThreeDeathsThenNoMore) {
    QuestEvent& event = Add("kills", false);
    QuestCondition& kill = Cond(event, CT::KillUnit, {{C::KEY_COUNT, 3}});
    std::vector<bool> results;
    for (int n = 0; n < 4; ++n) {
        ServerUnit& unit = Place(1, n, 1);
        unit.killedByTeam = 0;
        KorvaneServer::GameEvents::GameUnitDiedEvent died(GameEventType::UnitDied, &unit, nullptr);
        results.push_back(kill.OnGameEvent(died));
        // After the second death the count is 2 of 3, so the condition must still be open although
        // both calls returned true.
        if (n == 1) {
            EXPECT_FALSE(kill.IsComplete());
        }
    }
    EXPECT_EQ(results, (std::vector<bool>{true, true, true, false}));
    EXPECT_TRUE(kill.IsComplete());
}

// The same unit is reported twice. Killed by team 0 it is ignored; with killedByTeam at -1 it
// counts. No count is given, and that one death is enough to complete the condition.
TEST_F(MissionBoard, CheckTypeOneCountsOnlyDeathsWithoutAKillingTeam) {
    QuestEvent& event = Add("kills", false);
    QuestCondition& kill = Cond(event, CT::KillUnit, {{C::KEY_CHECK_TYPE, 1}});
    ServerUnit& unit = Place(1, 1, 1);
    unit.killedByTeam = 0;
    KorvaneServer::GameEvents::GameUnitDiedEvent died(GameEventType::UnitDied, &unit, nullptr);
    EXPECT_FALSE(kill.OnGameEvent(died));
    unit.killedByTeam = -1;
    EXPECT_TRUE(kill.OnGameEvent(died));
    EXPECT_TRUE(kill.IsComplete());
}

// Team -1 is no wildcard for this condition. With one team 1 unit on the board the count for team
// -1 is still 0, so "at least 0" holds and "at least 1" does not.
TEST_F(MissionBoard, TeamMinusOneMatchesNoUnitOnTheLevel) {
    Place(1, 1, 1);
    for (auto [count, holds] : {std::pair{0, true}, {1, false}}) {
        QuestEvent& event = Add("count", false);
        QuestCondition& more = Cond(event, CT::UnitsOnLevelMoreOrEqual, {{C::KEY_TEAM, -1}, {C::KEY_COUNT, count}});
        KorvaneServer::GameEvents::GameUnitEvent created(GameEventType::UnitCreated, board->units[0]);
        EXPECT_EQ(more.OnGameEvent(created), holds) << count;
    }
}

// The condition counts team 1 only and wants at most 0. The living enemy keeps it open at 1. Once
// that enemy is dead the count is 0, although the team 2 unit is still on the board.
TEST_F(MissionBoard, ATeamTwoBarrelDoesNotStopTheWinWhenTeamOneHasNoLivingUnit) {
    QuestEvent& event = Add("victory");
    Cond(event, CT::UnitsOnLevelLessOrEqual, {{C::KEY_TEAM, 1}, {C::KEY_COUNT, 0}});
    Eff(event, ET::WinMission);
    ServerUnit& enemy = Place(2, 2, 1);
    Place(3, 3, 2, 3);
    EXPECT_FALSE(event.IsComplete());
    // Died only records the killer and sends the event, so the health must be 0 beforehand or the
    // enemy would still count as living.
    enemy.health = 0;
    Died(enemy, 0);
    EXPECT_TRUE(event.IsComplete());
    EXPECT_TRUE(script->IsWonMission());
}

// A count of -1 asks for all units of the team instead of a number. Both units are placed outside
// the zone first, so when the first one enters it is one of two and the condition stays open; the
// second entry completes it.
TEST_F(MissionBoard, AllUnitsFormHoldsWhenEverySelectedUnitIsInTheZone) {
    QuestEvent& event = Add("all in");
    QuestCondition& zone = Cond(event, CT::UnitsInTriggerZone,
                                {{C::KEY_QUEST_OBJECT_ID, 5}, {C::KEY_TEAM, 0}, {C::KEY_COUNT, -1}});
    ServerUnit& a = Place(2, 0, 0);
    ServerUnit& b = Place(2, 1, 0);
    // The cell is changed before VisitTriggers, so the zone is judged with the unit already
    // standing in it.
    a.SetCell(board->GetCell(0, 0));
    board->VisitTriggers(&a, a.GetCell(), true);
    EXPECT_FALSE(zone.IsComplete());
    b.SetCell(board->GetCell(0, 1));
    board->VisitTriggers(&b, b.GetCell(), true);
    EXPECT_TRUE(zone.IsComplete());
}

// Check type 2 with a count of 2 is not met by two heroes standing on both zone cells: together
// they count as 1, which is below 2.
TEST_F(MissionBoard, TwoMainHeroesInAZoneCountAsOne) {
    QuestEvent& event = Add("heroes");
    QuestCondition& zone = Cond(event, CT::UnitsInTriggerZone,
                                {{C::KEY_QUEST_OBJECT_ID, 5}, {C::KEY_TEAM, 0}, {C::KEY_CHECK_TYPE, 2}, {C::KEY_COUNT, 2}});
    for (int j = 0; j < 2; ++j) {
        ServerUnit& hero = Place(0, j, 0);
        // Set before VisitTriggers, so the entry is judged with the unit already marked as a hero.
        hero.playerUnitType = KorvaneServer::GameData::AccountData::PlayerUnits::Hero;
        board->VisitTriggers(&hero, hero.GetCell(), true);
    }
    EXPECT_FALSE(zone.IsComplete());
}

struct SkullsCase {
    bool hasCounter;
    // The amount expected in the counter. It is not compared when there is no counter, because the
    // test returns before that.
    int32_t multiplier, added;
};

class AddSkulls : public MissionBoard, public ::testing::WithParamInterface<SkullsCase> {};

// The multiplier is added first, so it has index 0 and the counter index 1, which is the one read
// at the end. The recording service must be in place before Apply, since the effect reports to it.
TEST_P(AddSkulls, ScalesByTheMultiplierAndReportsTheCounter) {
    const SkullsCase c = GetParam();
    script->AddGlobalParameter("Skulls_multiplier", c.multiplier);
    if (c.hasCounter) script->AddGlobalParameter("Skulls_counter", 0);
    RecordingEventCountersService counters;
    ScopedEventCountersService scoped(counters);
    QuestEvent& event = Add("skulls", false);
    Eff(event, ET::AddSkulls, {{E::KEY_VALUE, 5}}).Apply(board.get());
    // Without the counter the effect does nothing visible: no game event and no saved count, even
    // with a multiplier of 3.
    if (!c.hasCounter) {
        EXPECT_TRUE(log.ids.empty());
        EXPECT_TRUE(counters.saveDataCalls.empty());
        return;
    }
    // The same scaled amount must show up in three places: the rating event with id 0, the global
    // parameter and the event counter service.
    EXPECT_EQ(log.ratings, (std::vector<std::pair<int32_t, int32_t>>{{0, c.added}}));
    EXPECT_EQ(Param(1), c.added);
    EXPECT_EQ(counters.saveDataCalls,
              (std::vector<RecordingEventCountersService::SaveDataCall>{{PiggyEventTypeEnum::RecievedSkull, c.added}}));
}

// The effect's value is 5. A multiplier of 3 gives 15 and 1 gives 5, while 0 also gives 5: it
// leaves the value as it is instead of wiping it out.
INSTANTIATE_TEST_SUITE_P(Multipliers, AddSkulls,
                         ::testing::Values(SkullsCase{true, 3, 15}, SkullsCase{true, 0, 5}, SkullsCase{true, 1, 5},
                                           SkullsCase{false, 3, 0}));

// The zone covers (0, 0), where a unit stands, and (0, 1), which is empty. Making it passable
// again frees only the empty cell; the occupied one stays busy because of its unit.
TEST_F(MissionBoard, APassableZoneKeepsOccupiedCellsBusy) {
    Place(0, 0, 0);
    QuestEvent& event = Add("zone", false);
    // With the value 0 the blocked cells also stop being shootable, which the passable effect has
    // to undo.
    Eff(event, ET::MakeTriggerZoneImpassable, {{E::KEY_QUEST_OBJECT_ID, 5}, {E::KEY_VALUE, 0}}).Apply(board.get());
    EXPECT_TRUE(board->GetCell(0, 1)->isBusy());
    EXPECT_FALSE(board->GetCell(0, 1)->isShootable());
    Eff(event, ET::MakeTriggerZonePassable, {{E::KEY_QUEST_OBJECT_ID, 5}}).Apply(board.get());
    EXPECT_TRUE(board->GetCell(0, 0)->isBusy());
    EXPECT_FALSE(board->GetCell(0, 1)->isBusy());
    EXPECT_TRUE(board->GetCell(0, 1)->isShootable());
}

// Both effects are given 2.5, and the listener sees two events in the order of the Apply calls.
// The kill event carries 2.5, while the popup message's event reports 0.
TEST_F(MissionBoard, DelayedEffectsGiveTheirEventTheDelay) {
    struct Delays : KorvaneServer::GameEvents::IGameEventsListener {
        std::vector<float> seen;
        void OnGameEvent(KorvaneServer::GameEvents::GameEvent& e) override { seen.push_back(e.delay()); }
    } delays;
    board->AddGameEventsListener(&delays);
    QuestEvent& event = Add("delays", false);
    QuestEffect& kill = Eff(event, ET::KillUnitsWithQuestObjectId, {{E::KEY_QUEST_OBJECT_ID, 4}});
    kill.SetDelay(2.5f);
    QuestEffect& message = Eff(event, ET::PopupMessage, {{E::KEY_STR_TEXT, std::string("hi")}});
    message.SetDelay(2.5f);
    kill.Apply(board.get());
    message.Apply(board.get());
    EXPECT_EQ(delays.seen, (std::vector<float>{2.5f, 0.0f}));
}

TEST(QuestEffectApply, WithoutABoardLogsAndChangesNothing) {
    // Created before Apply, so that it catches the error logged there.
    CapturingLogSink sink;
    KorvaneServer::QuestEvents::QuestEffect effect;
    effect.SetType(KorvaneServer::QuestEvents::QuestEffect::Type::LoseMission);
    effect.Apply(nullptr);
    EXPECT_EQ(sink.Messages(LogLevel::Error), (std::vector<std::string>{"QuestEffect: Level not provided"}));
}

// ---- validation ----

struct ValidationCase {
    const char* name;
    // Chooses the enum that type is cast to: true for a condition type, false for an effect type.
    bool condition;
    int type;
    std::vector<std::pair<int32_t, KorvaneServer::QuestEvents::QuestEffect::Value>> params;
    // Compared as a prefix only, so text that follows it, such as that of a nested exception, may
    // vary.
    std::string message;
};

class Validation : public MissionBoard, public ::testing::WithParamInterface<ValidationCase> {};

// Installs itself as the current GameLogic on construction, so it has to exist before the script
// is checked and stay alive until the check ends.
struct SceneWithoutObjects : GameLogic {
    SceneWithoutObjects() { SetInstance(this); }
    IInitiativeBarService* InitiativeBarService() override { return nullptr; }
};

TEST_P(Validation, ReportsTheFirstProblem) {
    const ValidationCase& c = GetParam();
    SceneWithoutObjects scene;
    // The only parameter, at index 0, which makes index 1 a missing one. In the same way the event
    // V gets id 0, so event id 1 is missing.
    script->AddGlobalParameter("only", 0);
    QuestEvent& event = Add("V");
    if (c.condition) {
        std::vector<std::pair<int32_t, int32_t>> ints;
        // Condition parameters are plain integers. A string in a condition case would make
        // std::get throw here, outside the try block.
        for (const auto& [key, value] : c.params) ints.emplace_back(key, std::get<int32_t>(value));
        Cond(event, static_cast<CT>(c.type), ints);
    } else {
        Eff(event, static_cast<ET>(c.type), c.params);
    }
    try {
        script->CheckForPossibleErrors();
        ADD_FAILURE() << "no error";
    } catch (const std::exception& e) {
        EXPECT_EQ(std::string(e.what()).substr(0, c.message.size()), c.message);
    }
}

// The ids are chosen against the board, which has zone 5 and spawner 2. Spawner 2 exists, yet it
// fails the player spawner check because it is not a player spawner. An object id of 0 gets a
// message of its own, apart from that of an unknown id such as 4.
INSTANTIATE_TEST_SUITE_P(
    Messages, Validation,
    ::testing::Values(
        ValidationCase{"EnterZone", true, 3, {{C::KEY_QUEST_OBJECT_ID, 9}},
                       "QuestEvent name: V: condition: EnterTriggerZone missing triggerZone with questObjectId: 9"},
        ValidationCase{"PlayerSpawner", true, 14, {{C::KEY_QUEST_OBJECT_ID, 2}},
                       "QuestEvent name: V: condition: IsMainPlayerSpawner missing playerSpawner with questObjectId: 2"},
        ValidationCase{"Event", false, 3, {{E::KEY_EVENT_ID, 1}},
                       "QuestEvent name: V effect: ActivateQuestEvent : missing quest event with id: 1"},
        ValidationCase{"ObjectZero", false, 6, {}, "QuestEvent name: V effect: ActivateQuestObject : missing questObjectId: 0"},
        ValidationCase{"Object", false, 11, {{E::KEY_QUEST_OBJECT_ID, 4}},
                       "QuestEvent name: V effect: DeactivateQuestObject : missing questObject with id: 4"},
        ValidationCase{"RewardEmpty", false, 7, {}, "QuestEvent name: V effect: Reward : rewardId is null or empty"},
        ValidationCase{"RewardMissing", false, 7, {{E::KEY_STR_REWARD_ID, std::string("nope")}},
                       "QuestEvent name: V effect: Reward : can't find reward with id: nope exception: "},
        ValidationCase{"Spawner", false, 8, {{E::KEY_QUEST_OBJECT_ID, 3}},
                       "QuestEvent name: V effect: SpawnUnits : missing spawner with id: 3"},
        ValidationCase{"Parameter", false, 32, {{E::KEY_GLOBAL_PARAMETER_INDEX, 1}},
                       "QuestEvent name: V effect: ResetGlobalParameter : missing global parameter id: 1"},
        ValidationCase{"Zone", false, 16, {{E::KEY_QUEST_OBJECT_ID, 8}},
                       "QuestEvent name: V effect: MakeTriggerZonePassable : missing triggerZone with id: 8"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(QuestValidation, WithoutABoardBothReportTheMissingLevel) {
    KorvaneServer::QuestEvents::QuestEvent event("E", 1, nullptr);
    auto condition = std::make_unique<KorvaneServer::QuestEvents::QuestCondition>();
    // The inner catch checks the text and throws again, so that EXPECT_THROW still sees the
    // exception and also fails if nothing is thrown.
    EXPECT_THROW(
        {
            try {
                condition->ChechForPossibleErrors();
            } catch (const std::exception& e) {
                EXPECT_STREQ(e.what(), "Level data is null");
                throw;
            }
        },
        std::exception);
    KorvaneServer::QuestEvents::QuestEffect effect;
    EXPECT_THROW(effect.ChechForPossibleErrors(), std::exception);
}

}  // namespace
}  // namespace korv::testing
