// The behaviours: simple play, the aggressive turn's step order and its draws
// from the shared generator, the bosses and standing units.

#include <gtest/gtest.h>

#include "account/AccountData.h"
#include "account/SessionAccount.h"
#include "core/Exceptions.h"
#include "data/tables/GameParameters.h"
#include "rules/ai/AgressiveBehavior.h"
#include "rules/ai/Brain.h"
#include "rules/ai/StandingBehavior.h"
#include "rules/ai/TargetCellBehavior.h"
#include "rules/ai/VirelakBehavior.h"
#include "support/AIBoard.h"

namespace korv::testing {
namespace {

using KorvaneServer::AI::New::AgressiveBehavior;
using KorvaneServer::GameData::AccountData;
using KorvaneServer::GameData::CardsDB;
using KorvaneServer::GameData::MissionData;
using KorvaneServer::GameOperations::DropCardsRequest;
using Codes = KorvaneServer::Operations::UseCardActionCodes;

// Runs behaviours on a board with scripted random draws and checks the decisions that come back.
// SetUp stores the cards before units are dealt hands of them, Decide queues the draws, hands the
// unit to the behaviour and runs it, and the tests then read weights and commands. The random
// queue is shared state: values are used in the order queued, so a draw added, dropped or moved
// inside a behaviour shifts what its later steps see. The signed-in account is shared too, through
// SessionAccount.
class BehaviorsTest : public AIBoard {
protected:
    static constexpr int32_t ITEM = 730;
    static constexpr int32_t NO_MOVE = 731;
    static constexpr int32_t CALM = 732;
    static constexpr int32_t PISTOL = 733;  // a weak gun: 2 of 10, never a likely kill
    static constexpr int32_t CANNON = 734;  // 10 of 10

    void SetUp() override {
        AIBoard::SetUp();
        Store(Base(ITEM, CardData::Type::Use));
        Store(Base(NO_MOVE, CardData::Type::UseNoMove));
        Store(Calm(CALM));
        Store(Weapon(PISTOL, 2, 5, CardData::AreaType::Line));
        Store(Weapon(CANNON, 10, 5, CardData::AreaType::Line));
    }
    void TearDown() override {
        // SessionAccount was handed a raw pointer to the fixture's provider, so it is cleared
        // before the members are destroyed; otherwise a later test could reach a dead object.
        SessionAccount::SetProvider(nullptr);
        AIBoard::TearDown();
    }
    // Builds a fresh account per call, so an unlock from an earlier call does not carry over. With
    // false the player is signed in but has not completed the challenge that opens the smart AI.
    void SignInWithSmartAI(bool unlocked) {
        account = std::make_unique<AccountData>();
        if (unlocked) {
            AccountData::ChallengeAccountData done;
            done.challengeId = ::GameParameters::contentAccessSmartAIChallengeId;
            account->completedChallengesData.push_back(done);
        }
        provider = std::make_unique<FixedSessionAccount>(account.get());
        SessionAccount::SetProvider(provider.get());
    }
    // The aggressive behaviour's decisions for the unit; every queued draw must be made.
    AbstractBehavior::Decisions Decide(AbstractBehavior& behavior, ServerUnit& unit, std::vector<int32_t> draws) {
        for (int32_t d : draws) random.Enqueue(d);
        behavior.SetUnit(&unit);
        auto decisions = behavior.CalculateDecisions();
        EXPECT_EQ(random.Remaining(), 0u);
        return decisions;
    }

    // Declared before the provider, which is given a raw pointer to it: members are destroyed in
    // reverse order, so the account outlives the provider.
    std::unique_ptr<AccountData> account;
    std::unique_ptr<FixedSessionAccount> provider;
    AgressiveBehavior agressive;
};

TEST_F(BehaviorsTest, SimplePlayByChanceNeedsTheSmartAI) {
    ServerUnit& unit = Place(0, 0, 1);
    agressive.SetUnit(&unit);
    struct Case {
        bool signedIn, unlocked;
        int32_t difficulty, draw;
        bool simple;
    };
    // With the smart AI unlocked, play is simple when the draw is at or above the difficulty: at
    // 50, a draw of 49 is not simple and 50 is; at 100, even 99 is not.
    const Case cases[] = {
        {false, false, 0, 0, false},  {true, false, 0, 0, false},  {true, true, 0, 0, true},
        {true, true, 0, 99, true},    {true, true, 100, 99, false}, {true, true, 50, 49, false},
        {true, true, 50, 50, true},
    };
    for (const Case& c : cases) {
        if (c.signedIn) SignInWithSmartAI(c.unlocked);
        else SessionAccount::SetProvider(nullptr);
        unit.aiDifficulty = c.difficulty;
        // The draw is made even without the smart AI. Values left in the queue by the first cases
        // would shift the later ones and break the 49 and 50 pair.
        random.Enqueue(c.draw);
        EXPECT_EQ(agressive.DrawSimplePlay(), c.simple) << c.difficulty << " " << c.draw;
    }
}

TEST_F(BehaviorsTest, SimplePlayByChapterOutsideTheTutorials) {
    struct Case {
        int32_t id, chapter;
        bool main;
        bool simple;
    };
    // Nobody signs in here, so simple play comes from the mission alone: it must be a main mission
    // of chapter 0 or 1 and neither of the two tutorials.
    const Case cases[] = {
        {5, 1, true, true},   {5, 0, true, true},
        {5, 2, true, false},  {5, 1, false, false},
        {::GameParameters::newTutorialMissionId, 1, true, false},
        {::GameParameters::newSecondTutorialMissionId, 0, true, false},
    };
    for (const Case& c : cases) {
        MissionData mission;
        mission.id = c.id;
        mission.chapter = c.chapter;
        mission.isMainMission = c.main;
        Load(LevelBytes::OpenGrid(4, 4), &mission);
        ServerUnit& unit = Place(0, 0, 1);
        agressive.SetUnit(&unit);
        random.Enqueue(0);
        EXPECT_EQ(agressive.DrawSimplePlay(), c.simple) << c.id << " chapter " << c.chapter;
    }
}

TEST_F(BehaviorsTest, EndingTheTurnBySkipTestDrawsOnce) {
    ServerUnit& unit = Place(0, 0, 1, {CANNON});
    MarkCardUsed(unit);
    Place(0, 5, 0).AddEffort(8);
    // The single draw is the one for simple play. The turn then ends before the effort card's
    // draw, although a cannon is in hand.
    EXPECT_TRUE(Decide(agressive, unit, {0}).empty());
}

TEST_F(BehaviorsTest, TheEffortCardDrawsTwiceAndAHumanTeamAlwaysPlaysIt) {
    ServerUnit& unit = Place(0, 0, 1, {CANNON, CALM});
    MarkCardUsed(unit);
    unit.AddEffort(5);
    Place(0, 5, 0).AddEffort(4);
    // The first value is the simple play draw, the second the effort card's: 10 just misses the
    // limit and 9 below just meets it.
    auto computer = Decide(agressive, unit, {0, 10});
    ASSERT_FALSE(computer.empty());
    EXPECT_NE(AsUse(computer[0]).cardId, CALM) << "a computer team plays it on a draw below 10 only";
    computer = Decide(agressive, unit, {0, 9});
    ASSERT_EQ(computer.size(), 1u);
    EXPECT_EQ(AsUse(computer[0]).cardId, CALM);
    // Team 1 is the unit's own. The draw is still made for a human team, so 99 must be queued
    // although it cannot stop the card.
    board->SetTeamsHumanity({{0, false}, {1, true}});
    auto human = Decide(agressive, unit, {0, 99});
    ASSERT_EQ(human.size(), 1u);
    EXPECT_EQ(AsUse(human[0]).cardId, CALM);
}

TEST_F(BehaviorsTest, ALikelyKillReturnsBeforeTheKeepDistanceDraw) {
    ServerUnit& unit = Place(0, 0, 1, {PISTOL, CANNON});
    Place(0, 3, 0);
    // These are the simple play and effort card draws; a third would be for keep distance. The
    // pistol's 2 of 10 gives 20, times 1.5 is 30, and the cannon's 10 of 10 gives 150.
    auto decisions = Decide(agressive, unit, {0, 50});
    ASSERT_EQ(decisions.size(), 2u) << "every attack of the kill check";
    EXPECT_FLOAT_EQ(decisions[0].weight(), 30.0f);
    EXPECT_FLOAT_EQ(decisions[1].weight(), 150.0f);
}

TEST_F(BehaviorsTest, AComputerTeamDrawsForKeepDistanceAtStepFive) {
    ServerUnit& unit = Place(0, 0, 1, {WALK, PISTOL});
    unit.movePoints = 5;
    ServerUnit& enemy = Place(0, 3, 0, {PISTOL});
    enemy.SetDirection(Direction::Down);  // its line covers the unit's cell: safety 0 there
    // Keep-distance draw 50: 0.1; the pistol's 30 (2 of 10, x 1.5), keep distance 3 of 5, one enemy.
    auto decisions = Decide(agressive, unit, {0, 50, 50});
    ASSERT_FALSE(decisions.empty());
    EXPECT_EQ(AsUse(decisions[0]).cardId, PISTOL);
    EXPECT_FLOAT_EQ(decisions[0].weight(), 30 + 0 + 60 * 0.1f + 1);
    bool moves = false;
    for (const auto& d : decisions) moves |= AsUse(d).action == Codes::ACTION_MOVE;
    EXPECT_TRUE(moves) << "two action points: moves into safe firing spots are weighed too";
    // One action point left: a unit that can shoot only shoots.
    unit.AddActionPoints(-1);
    decisions = Decide(agressive, unit, {0, 50, 49});
    ASSERT_EQ(decisions.size(), 1u);
    // The total is 21 instead of 37: with one action point the pistol counts 20 rather than 30,
    // and a keep-distance draw of 49 gives that term no weight where 50 gave it 0.1.
    EXPECT_FLOAT_EQ(decisions[0].weight(), 20 + 0 + 0 + 1);
}

TEST_F(BehaviorsTest, WithNothingElseToDoTheUnitDiscards) {
    ServerUnit& unit = Place(0, 0, 1, {ITEM, NO_MOVE, ITEM});
    // Decide queues integers only, and the discard also needs doubles, so this test fills the
    // queue and runs the behaviour itself.
    for (int32_t d : {0, 50, 50}) random.Enqueue(d);
    random.EnqueueDouble(0.9);
    random.EnqueueDouble(0.2);
    agressive.SetUnit(&unit);
    auto decisions = agressive.CalculateDecisions();
    ASSERT_EQ(decisions.size(), 1u);
    // The list holds hand positions, not card ids: NO_MOVE at 1, then the ITEM at 0. The ITEM at 2
    // stays in hand.
    EXPECT_EQ(dynamic_cast<const DropCardsRequest&>(*decisions[0].operation()).cardsToDrop,
              (std::vector<int32_t>{1, 0}));
}

TEST_F(BehaviorsTest, InSimplePlayTheUnitShootsFromWhereItStands) {
    SignInWithSmartAI(true);
    ServerUnit& unit = Place(0, 0, 1, {WALK, PISTOL});
    unit.aiDifficulty = 0;
    MarkCardUsed(unit);
    Place(0, 3, 0).AddEffort(9);  // the skip test would end the turn outside simple play
    // The draw of 0 meets difficulty 0 and turns simple play on; the 50 is already the
    // keep-distance draw, as no effort card draw comes between them.
    auto decisions = Decide(agressive, unit, {0, 50});
    ASSERT_EQ(decisions.size(), 1u);
    EXPECT_FLOAT_EQ(decisions[0].weight(), 30 + 60 * 0.1f + 1);  // no safety term in simple play
}

TEST_F(BehaviorsTest, TheVirelakSpecialCardComesFirst) {
    KorvaneServer::AI::New::VirelakBehavior boss(CANNON);
    ServerUnit& unit = Place(0, 0, 1, {PISTOL, CANNON});
    Place(0, 3, 0);
    // No draws are queued: the special card is returned as the only decision before even the
    // simple play draw.
    auto decisions = Decide(boss, unit, {});
    ASSERT_EQ(decisions.size(), 1u);
    EXPECT_EQ(AsUse(decisions[0]).cardIndex, 1);
    EXPECT_EQ(decisions[0].weight(), 100.0f);
    // Without it and not aggroed: only card housekeeping, no draws but the discard's.
    KorvaneServer::AI::New::VirelakBehavior other(9999);
    EXPECT_TRUE(Decide(other, Place(5, 5, 1, {PISTOL}), {}).empty());
}

TEST_F(BehaviorsTest, TheTargetCellBossWalksToItsPostThenPlaysItsCard) {
    // The post is cell (30, 8) and indexes start at 0, so 31 by 9 is the smallest grid that
    // contains it.
    Load(LevelBytes::OpenGrid(31, 9));
    Store(Base(356806, CardData::Type::Use));
    KorvaneServer::AI::New::ThessarObeliskBehavior boss;
    ServerUnit& unit = Place(27, 8, 1, {WALK, 356806});
    auto decisions = Decide(boss, unit, {});
    ASSERT_EQ(decisions.size(), 1u);
    EXPECT_EQ(AsUse(decisions[0]).targetCellI, 30);
    EXPECT_EQ(AsUse(decisions[0]).targetCellJ, 8);
    EXPECT_EQ(AsUse(decisions[0]).moveDirection, static_cast<int32_t>(Direction::Right));
    // Arrived by a move this turn: nothing more.
    unit.SetCell(board->GetCell(30, 8));
    // The used-card mark tells a unit that has just arrived from one that starts its turn at the
    // post. PrepareForTurn below ends that state, and the special card is then played.
    MarkCardUsed(unit);
    EXPECT_TRUE(Decide(boss, unit, {}).empty());
    // Next turn: the special card first.
    unit.PrepareForTurn();
    decisions = Decide(boss, unit, {});
    ASSERT_EQ(decisions.size(), 1u);
    EXPECT_EQ(AsUse(decisions[0]).cardId, 356806);
    // A board without the post.
    Load(LevelBytes::OpenGrid(8, 8));
    ServerUnit& lost = Place(1, 1, 1, {WALK});
    boss.SetUnit(&lost);
    try {
        boss.RunToTargetCell();
        FAIL();
    } catch (const korv::Exception& e) {
        EXPECT_STREQ(e.what(), "Target cell 30 8 is null!");
    }
}

TEST_F(BehaviorsTest, AStandingUnitWithNothingToDoEndsItsTurn) {
    KorvaneServer::AI::Brain brain(board.get());
    ServerUnit& unit = Place(0, 0, 1, {PISTOL});
    Place(0, 7, 0);  // out of sight: not aggroed
    brain.SetUnit(&unit);
    EXPECT_EQ(brain.Think(false), nullptr);
    EXPECT_EQ(brain.unit(), nullptr);
}

}  // namespace
}  // namespace korv::testing
