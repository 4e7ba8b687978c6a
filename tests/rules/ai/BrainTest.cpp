// The brain's behaviour selection, Think's choice among decisions, the commands
// built from decisions and the AI's grid helpers.

#include "rules/ai/Brain.h"

#include <algorithm>
#include <typeinfo>

#include "core/Exceptions.h"
#include "rules/ai/AIUtils.h"
#include "rules/ai/AgressiveBehavior.h"
#include "rules/ai/StandingBehavior.h"
#include "rules/ai/TargetCellBehavior.h"
#include "rules/ai/VirelakBehavior.h"
#include "support/AIBoard.h"

namespace korv::testing {
namespace {

using KorvaneServer::AI::AIUtils;
using KorvaneServer::AI::Brain;
using KorvaneServer::GameOperations::DropCardsRequest;
using Kind = Brain::BehaviorType;
using Boss = Brain::AgressiveBehaviorType;

class BrainTest : public AIBoard {};

TEST_F(BrainTest, ChoosesTheBehaviourOfTheUnitsKinds) {
    struct Case {
        Kind kind;
        bool aggroed;
        Boss boss;
        const std::type_info& expected;
        int32_t specialCard;
    };
    // A standing unit that is not aggroed gets the standing behaviour even with a boss kind set.
    // In the other rows the boss kind decides and the unit kind makes no difference. A special
    // card of 0 means the row has no card to check.
    const Case cases[] = {
        {Kind::Standing, false, Boss::Virelak, typeid(KorvaneServer::AI::New::StandingBehavior), 0},
        {Kind::Standing, true, Boss::Normal, typeid(KorvaneServer::AI::New::AgressiveBehavior), 0},
        {Kind::Agressive, false, Boss::Normal, typeid(KorvaneServer::AI::New::AgressiveBehavior), 0},
        {Kind::Defensive, false, Boss::Normal, typeid(KorvaneServer::AI::New::AgressiveBehavior), 0},
        {Kind::Defensive, false, Boss::Virelak, typeid(KorvaneServer::AI::New::VirelakBehavior), 1},
        {Kind::Standing, true, Boss::SorcererWithAOECard, typeid(KorvaneServer::AI::New::VirelakBehavior), 1239},
        {Kind::Agressive, false, Boss::VexiteLordGates, typeid(KorvaneServer::AI::New::VirelakBehavior), 500860},
        {Kind::Agressive, false, Boss::MorrowinBison, typeid(KorvaneServer::AI::New::MorrowinBisonBehavior), 0},
        {Kind::Agressive, false, Boss::ThessarObelisk, typeid(KorvaneServer::AI::New::ThessarObeliskBehavior), 0},
    };
    Brain brain(board.get());
    // Each case gets its own creep group, because aggro added to the board stays there and would
    // otherwise turn a later standing unit aggressive. The same number serves as the column, so
    // the units do not share a cell.
    int32_t group = 1;
    for (const Case& c : cases) {
        ServerUnit& unit = Place(0, group, 1);
        unit.aiBehavior = c.kind;
        unit.aiAgressiveBehavior = c.boss;
        unit.creepGroup = group;
        if (c.aggroed) board->AddAggredGroup(group);
        ++group;
        brain.SetUnit(&unit);
        ASSERT_NE(brain.behavior(), nullptr);
        // Bound to a reference first so that typeid looks at the dynamic type of the object, not
        // at a pointer type.
        const auto& chosen = *brain.behavior();
        EXPECT_EQ(typeid(chosen), c.expected) << EnumToString(c.kind) << " " << EnumToString(c.boss);
        EXPECT_EQ(brain.behavior()->unit(), &unit);
        EXPECT_EQ(brain.behavior()->level(), board.get());
        EXPECT_EQ(brain.unit(), &unit);
        if (c.specialCard) {
            // A cast to a reference throws when the behaviour is of another type, so a wrong
            // choice cannot slip through here.
            EXPECT_EQ(dynamic_cast<const KorvaneServer::AI::New::VirelakBehavior&>(*brain.behavior()).specialCardId(),
                      c.specialCard);
        }
    }
}

TEST_F(BrainTest, UnitsOfOneKindShareTheBehaviourObject) {
    Brain brain(board.get());
    ServerUnit& first = Place(0, 0, 1);
    ServerUnit& second = Place(0, 1, 1);
    first.aiBehavior = second.aiBehavior = Kind::Agressive;
    brain.SetUnit(&first);
    const auto* shared = brain.behavior();
    brain.SetUnit(&second);
    EXPECT_EQ(brain.behavior(), shared);
    // The shared object now points at the second unit only; it holds one unit at a time, so the
    // units must be played one after another.
    EXPECT_EQ(shared->unit(), &second);
}

TEST_F(BrainTest, EachKindKeepsItsOneBehaviourWhicheverIsChosenFirstAndAKindNotListedIsRefused) {
    struct Case {
        Kind kind;
        Boss boss;
    };
    // Kinds and bosses return in a different mix. The sixth row, a standing unit with a boss kind,
    // must find the object of the second, and the last row must find the one a defensive unit got
    // in the fifth.
    const Case cases[] = {{Kind::Agressive, Boss::Virelak}, {Kind::Standing, Boss::Normal},
                          {Kind::Defensive, Boss::Normal}, {Kind::Agressive, Boss::Virelak},
                          {Kind::Defensive, Boss::MorrowinBison}, {Kind::Standing, Boss::Virelak},
                          {Kind::Agressive, Boss::Normal}, {Kind::Agressive, Boss::MorrowinBison}};
    Brain brain(board.get());
    ServerUnit& unit = Place(0, 0, 1);
    // Standing units (not aggroed) share one behaviour; every other unit the one of its boss kind.
    std::vector<std::pair<int32_t, const KorvaneServer::AI::New::AbstractBehavior*>> seen;
    for (const Case& c : cases) {
        unit.aiBehavior = c.kind;
        unit.aiAgressiveBehavior = c.boss;
        brain.SetUnit(&unit);
        // Standing units are keyed by -1 whatever their boss kind, the others by the boss kind
        // alone.
        const int32_t key = c.kind == Kind::Standing ? -1 : static_cast<int32_t>(c.boss);
        const auto known = std::find_if(seen.begin(), seen.end(), [&](const auto& s) { return s.first == key; });
        if (known == seen.end()) {
            // A key met for the first time must bring an object that no earlier key uses.
            for (const auto& s : seen) EXPECT_NE(s.second, brain.behavior());
            seen.emplace_back(key, brain.behavior());
        } else {
            EXPECT_EQ(brain.behavior(), known->second);
        }
    }
    // Casting 7 and then 9 gives values outside the listed kinds. The choice throws for either
    // instead of falling back to some default behaviour.
    unit.aiBehavior = static_cast<Kind>(7);
    EXPECT_THROW(brain.SetUnit(&unit), korv::KeyNotFoundException);
    unit.aiBehavior = Kind::Agressive;
    unit.aiAgressiveBehavior = static_cast<Boss>(9);
    EXPECT_THROW(brain.SetUnit(&unit), korv::KeyNotFoundException);
}

TEST_F(BrainTest, AStandingUnitKeepsItsBehaviourForTheTurn) {
    Brain brain(board.get());
    ServerUnit& unit = Place(0, 0, 1);
    unit.creepGroup = 9;
    brain.SetUnit(&unit);
    const auto* standing = brain.behavior();
    // The aggro arrives after the behaviour was chosen. It has no effect until SetUnit runs again.
    board->AddAggredGroup(9);
    EXPECT_EQ(brain.behavior(), standing);
    EXPECT_EQ(brain.Think(false), nullptr) << "still standing: nothing to do, no draws";
    // The think that returned null also made the brain forget the unit, so it has to be set again
    // before the new choice can be seen.
    brain.SetUnit(&unit);
    const auto& chosen = *brain.behavior();
    EXPECT_EQ(typeid(chosen), typeid(KorvaneServer::AI::New::AgressiveBehavior));
}

TEST_F(BrainTest, NoActionPointsGivesNullTwiceAndForgetsTheUnit) {
    Brain brain(board.get());
    ServerUnit& unit = Place(0, 0, 1, {GUN}, 0);
    Place(0, 3, 0);
    unit.aiBehavior = Kind::Agressive;
    brain.SetUnit(&unit);
    EXPECT_EQ(brain.Think(false), nullptr);
    EXPECT_EQ(brain.unit(), nullptr);
    // The behaviour object stays selected but loses its unit as well, so no pointer to a finished
    // unit is left in either.
    EXPECT_EQ(brain.behavior()->unit(), nullptr);
    // With no unit the brain returns null, unlike a behaviour's own Think, which throws when its
    // unit is missing.
    EXPECT_EQ(brain.Think(false), nullptr);
}

TEST_F(BrainTest, GetEnemiesListsOtherTeamsThatTheAICanMeet) {
    Brain brain(board.get());
    // Before a unit is set there is no team to compare with, and the list is empty rather than an
    // error.
    EXPECT_TRUE(brain.GetEnemies().empty());
    ServerUnit& unit = Place(0, 0, 1);
    ServerUnit& enemy = Place(0, 2, 0);
    Place(0, 3, 1);
    Place(0, 4, 0, {}, 0, 3);  // a barrel: the AI does not interact with it
    ServerUnit& second = Place(0, 5, 2);
    brain.SetUnit(&unit);
    // Enemies are the units of both other teams, not of one opposing side, listed here in the
    // order they were placed. The unit's team mate and the barrel are left out.
    EXPECT_EQ(brain.GetEnemies(), (std::vector<ServerUnit*>{&enemy, &second}));
    EXPECT_EQ(AbstractBehavior::GetEnemies(&unit), brain.GetEnemies());
}

// Gives the listed decisions; a decision's command carries its list position as unit id.
class ListBehavior : public KorvaneServer::AI::New::AbstractBehavior {
public:
    struct Item {
        float weight;
        bool withCommand;
    };
    std::vector<Item> items;
    bool inRoom = false;  // lists into the room of the list the last think was given
    bool roomWasEmpty = true;
    Decisions CalculateDecisions() override {
        // The room is storage kept from the previous think's list. Reusing it is valid only if it
        // comes back empty, or old decisions would compete with the new ones.
        Decisions decisions = inRoom ? DecisionRoom() : Decisions{};
        // Once false it stays false, so a single check after many thinks covers them all.
        roomWasEmpty = roomWasEmpty && decisions.empty();
        for (size_t n = 0; n < items.size(); ++n) {
            std::unique_ptr<DropCardsRequest> command;
            // Without a command the decision is still listed with its weight and a null operation,
            // which lets the cases test how Think treats it.
            if (items[n].withCommand) {
                command = std::make_unique<DropCardsRequest>();
                command->unitId = static_cast<int32_t>(n);
            }
            decisions.emplace_back(items[n].weight, std::move(command));
        }
        return decisions;
    }
};

struct HeaviestCase {
    std::vector<ListBehavior::Item> items;
    int32_t expected;  // -1: no command
};

// The first of the heaviest decisions with a command, by the unit id its command carries.
const std::vector<HeaviestCase>& HeaviestCases() {
    // The expected values fit a scan from left to right that replaces the kept decision when the
    // next is strictly heavier or the kept one has no command. So (1, 10 without, 0.5) ends at
    // index 2: the 10 pushes out the 1, and the 0.5 then replaces the empty 10. With nothing after
    // the 10, the result is no command. Equal weights keep the earlier one.
    static const std::vector<HeaviestCase> cases = {
        {{}, -1},
        {{{5, true}, {5, true}}, 0},
        {{{1, true}, {7, true}, {7, true}, {2, true}}, 1},
        {{{-3, true}, {-1, true}, {-1, true}}, 1},
        {{{10, false}, {1, true}}, 1},
        {{{1, true}, {10, false}, {0.5f, true}}, 2},
        {{{1, true}, {10, false}}, -1},
    };
    return cases;
}

// The command a think took: none for a negative expected, else the drop command of that list position.
void ExpectTaken(const std::unique_ptr<KorvaneServer::GameOperations::AbstractGameOperation>& command,
                 int32_t expected) {
    if (expected < 0) {
        EXPECT_EQ(command, nullptr);
        return;
    }
    // Guards the dereference below; in this helper a fatal failure leaves only the helper, and the
    // calling loop goes on.
    ASSERT_NE(command, nullptr);
    EXPECT_EQ(dynamic_cast<DropCardsRequest&>(*command).unitId, expected);
}

TEST_F(BrainTest, ThinkTakesTheFirstOfTheHeaviestDecisions) {
    ServerUnit& unit = Place(0, 0, 1);
    for (const HeaviestCase& c : HeaviestCases()) {
        ListBehavior behavior;
        behavior.SetUnit(&unit);
        behavior.items = c.items;
        ExpectTaken(behavior.Think(), c.expected);
    }
}

TEST_F(BrainTest, AThinkListingIntoTheRoomOfTheLastThinksListTakesOnlyItsOwnDecisions) {
    ServerUnit& unit = Place(0, 0, 1);
    // A copy, because a case is added below and the shared static list must stay as it is for the
    // other test.
    std::vector<HeaviestCase> cases = HeaviestCases();
    // Long lists before short ones and after: a list's room outlasts its decisions.
    cases.push_back({{{9, true}, {9, true}, {9, true}, {9, true}, {9, true}, {9, true}, {9, true}, {9, true}}, 0});
    std::vector<HeaviestCase> order = cases;
    // Running the list forwards and then backwards puts the eight 9s between shorter lists. Right
    // after them comes (1, 10 without), which expects no command: a stale 9 left in the list would
    // be taken instead.
    order.insert(order.end(), cases.rbegin(), cases.rend());
    // One behaviour for the whole loop, since the room only carries over within the same object.
    ListBehavior behavior;
    behavior.SetUnit(&unit);
    behavior.inRoom = true;
    for (const HeaviestCase& c : order) {
        behavior.items = c.items;
        ExpectTaken(behavior.Think(), c.expected);
    }
    EXPECT_TRUE(behavior.roomWasEmpty);
}

// Gives use orders of the hand's cards (or drop commands, which carry the list position as unit id).
class OrderBehavior : public KorvaneServer::AI::New::AbstractBehavior {
public:
    struct Item {
        float weight;
        int32_t cardIndex;  // -1: a drop command
    };
    std::vector<Item> items;
    Decisions CalculateDecisions() override {
        Decisions decisions;
        for (size_t n = 0; n < items.size(); ++n) {
            // The index also picks the sort of decision: negative gives a drop command, even a
            // move order, odd a use order. The test relies on this parity when it checks the
            // action.
            const int32_t index = items[n].cardIndex;
            if (index < 0) {
                auto command = std::make_unique<DropCardsRequest>();
                command->unitId = static_cast<int32_t>(n);
                decisions.emplace_back(items[n].weight, std::move(command));
            } else if (index % 2 == 0) {
                decisions.push_back(CreateMoveToDecision(items[n].weight, index, unit()->GetCell(), Direction::Left,
                                                         unit()->GetHand()[static_cast<size_t>(index)]));
            } else {
                decisions.push_back(CreateUseDecision(items[n].weight, index,
                                                      unit()->GetHand()[static_cast<size_t>(index)]->id,
                                                      unit()->GetCell()));
            }
        }
        return decisions;
    }
};

TEST_F(BrainTest, ThinkMakesTheCommandOfTheUseOrderItTakesFromTheHandAsItWasWeighed) {
    Store(Base(703, CardData::Type::Use));
    struct Case {
        std::vector<OrderBehavior::Item> items;
        int32_t drop;       // the unit id of the drop command taken, or -1
        int32_t cardIndex;  // the card of the use command taken, or -1
    };
    // Ties go to the first listed across both sorts: (7 drop, 7 use) takes the drop at position 0,
    // while in the last row the use order at -2 beats the equal drop after it and the earlier -4.
    const Case cases[] = {
        {{{2, 1}, {5, 0}, {5, 2}}, -1, 0},
        {{{7, -1}, {7, 1}}, 0, -1},
        {{{1, -1}, {3, 1}, {2, -1}}, -1, 1},
        {{{-4, 2}, {-2, 1}, {-2, -1}}, -1, 1},
    };
    ServerUnit& hero = Place(2, 2, 0, {WALK, GUN, 703}, 2, HERO);
    for (const Case& c : cases) {
        OrderBehavior behavior;
        behavior.SetUnit(&hero);
        behavior.items = c.items;
        const std::unique_ptr<AbstractBehavior::Operation> command = behavior.Think();
        ASSERT_NE(command, nullptr);
        if (c.drop >= 0) {
            EXPECT_EQ(dynamic_cast<const DropCardsRequest&>(*command).unitId, c.drop);
        } else {
            const auto& use = dynamic_cast<const UseCardRequest&>(*command);
            EXPECT_EQ(use.unitId, hero.id);
            EXPECT_EQ(use.cardIndex, c.cardIndex);
            EXPECT_EQ(use.cardId, hero.GetHand()[static_cast<size_t>(c.cardIndex)]->id);
            // The command carries the ids of the whole hand in hand order, not just the played
            // card, so it records the hand the decision was based on.
            EXPECT_EQ(use.cardsInHand, (std::vector<int32_t>{WALK, GUN, 703}));
            EXPECT_EQ(use.action, c.cardIndex % 2 == 0 ? KorvaneServer::Operations::UseCardActionCodes::ACTION_MOVE
                                                       : KorvaneServer::Operations::UseCardActionCodes::ACTION_USE);
        }
    }
}

TEST_F(BrainTest, AUseOrdersCommandIsMadeOnceAndTakenOnce) {
    ServerUnit& hero = Place(2, 2, 0, {WALK, GUN}, 2, HERO);
    BuilderBehavior behavior(hero);
    auto decision = behavior.CreateUseDecision(3, 1, GUN, board->GetCell(2, 5));
    ASSERT_TRUE(decision.HasOperation());
    const AbstractBehavior::Operation* seen = decision.operation();
    ASSERT_NE(seen, nullptr);
    // Asking twice gives the same object, so reading a decision's command does not build a second
    // one.
    EXPECT_EQ(decision.operation(), seen);
    // Ownership moves to the caller. Afterwards the decision reports no operation, and further
    // reads or takes give null instead of building the command anew.
    const std::unique_ptr<AbstractBehavior::Operation> taken = decision.TakeOperation();
    EXPECT_EQ(taken.get(), seen);
    EXPECT_FALSE(decision.HasOperation());
    EXPECT_EQ(decision.operation(), nullptr);
    EXPECT_EQ(decision.TakeOperation(), nullptr);
}

TEST_F(BrainTest, NullChecksNameWhatIsMissing) {
    ListBehavior behavior;
    try {
        // Neither unit nor level is set here, and the message names the unit, so that check comes
        // first. The level's message needs a unit with a null level, as set up below.
        behavior.Think();
        // Reached only if nothing was thrown; without it a missing exception would pass unnoticed.
        FAIL();
    } catch (const korv::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "AbstractBehavior : Unit is null");
    }
    ServerUnit& unit = Place(0, 0, 1);
    behavior.SetUnitAndLevel(&unit, nullptr);
    try {
        behavior.Think();
        FAIL();
    } catch (const korv::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "AbstractBehavior : Level is null");
    }
    EXPECT_THROW(AbstractBehavior::UnitNullCheck(nullptr), korv::InvalidOperationException);
}

TEST_F(BrainTest, CommandsCarryTheUnitTheHandAndTheRagePercent) {
    Store(Base(703, CardData::Type::Use));
    ServerUnit& hero = Place(2, 2, 0, {WALK, GUN, 703}, 2, HERO);
    BuilderBehavior behavior(hero);
    // Below full rage and for a non-weapon: -1, without a draw.
    EXPECT_EQ(AsUse(behavior.CreateUseDecision(3, 1, GUN, board->GetCell(2, 5))).qtePercent, -1);
    hero.AddRage(100.0f);
    ASSERT_TRUE(hero.CanUseRage());
    EXPECT_EQ(AsUse(behavior.CreateUseDecision(3, 2, 703, board->GetCell(2, 5))).qtePercent, -1);
    // Queued only now, since the two decisions above must not draw. With full rage and a weapon, a
    // draw of 2 becomes 75 percent.
    random.Enqueue(2);
    const auto use = behavior.CreateUseDecision(3, 1, GUN, board->GetCell(2, 5));
    const UseCardRequest& request = AsUse(use);
    EXPECT_EQ(use.weight(), 3);
    EXPECT_EQ(request.action, KorvaneServer::Operations::UseCardActionCodes::ACTION_USE);
    EXPECT_EQ(request.qtePercent, 75);
    EXPECT_EQ(request.unitId, hero.id);
    EXPECT_EQ(request.cardIndex, 1);
    EXPECT_EQ(request.cardId, GUN);
    EXPECT_EQ(request.cardsInHand, (std::vector<int32_t>{WALK, GUN, 703}));
    EXPECT_EQ(request.targetCellI, 2);
    EXPECT_EQ(request.targetCellJ, 5);
    // A use order has no direction and says so with -1; only the move order below fills it.
    EXPECT_EQ(request.moveDirection, -1);

    const auto move = behavior.CreateMoveToDecision(4, 0, board->GetCell(3, 2), Direction::Left,
                                                    KorvaneServer::GameData::CardsDB::Get(WALK));
    EXPECT_EQ(AsUse(move).action, KorvaneServer::Operations::UseCardActionCodes::ACTION_MOVE);
    EXPECT_EQ(AsUse(move).moveDirection, static_cast<int32_t>(Direction::Left));
    EXPECT_EQ(AsUse(move).cardId, WALK);
    // Rage is still full at this point, but a move card does not use it and keeps -1.
    EXPECT_EQ(AsUse(move).qtePercent, -1);
    EXPECT_EQ(AsUse(move).targetCellI, 3);
}

TEST_F(BrainTest, NearestFreeCellOfATarget) {
    ServerUnit& unit = Place(0, 0, 1);
    ServerUnit& mine = Place(4, 4, 0, {}, 0, 4);
    // For a mine the answer is its own cell, so a unit is sent onto it rather than next to it.
    EXPECT_EQ(AIUtils::GetNearestFreeCell(&unit, &mine), mine.GetCell());
    ServerUnit& enemy = Place(3, 3, 0);
    // Neighbours in link order; (2, 3) and (3, 2) are equally near, the first listed wins.
    CellData* chosen = AIUtils::GetNearestFreeCell(&unit, &enemy);
    ASSERT_NE(chosen, nullptr);
    // From (0, 0) to (3, 3) is 6 steps, so the nearest neighbours lie at 5.
    EXPECT_EQ(AIUtils::Distance(chosen, unit.GetCell()), 5);
    for (CellData* n : enemy.GetCell()->neighbours)
        if (AIUtils::Distance(n, unit.GetCell()) == 5) {
            EXPECT_EQ(chosen, n);
            break;
        }
    for (CellData* n : enemy.GetCell()->neighbours)
        if (!n->isBusy()) Place(n->i, n->j, 1);
    EXPECT_EQ(AIUtils::GetNearestFreeCell(&unit, &enemy), nullptr);
    EXPECT_EQ(AIUtils::GetNearestFreeCell(nullptr, &enemy), nullptr);
    // The range is inclusive: the enemy is exactly 6 away, so 6 reaches it and 5 does not.
    EXPECT_TRUE(AIUtils::IsEnemyInRange(&unit, &enemy, 6));
    EXPECT_FALSE(AIUtils::IsEnemyInRange(&unit, &enemy, 5));
    EXPECT_EQ(AIUtils::GetCardDamage(nullptr), 0);
    EXPECT_EQ(AIUtils::GetCardDamage(KorvaneServer::GameData::CardsDB::Get(GUN)), 5);
}

}  // namespace
}  // namespace korv::testing
