// The behaviour-tree kit: composite, variable and battle nodes, and a traversal's result.

#include "rules/ai/BehaviourTree.h"

#include "core/Log.h"
#include "support/AIBoard.h"

namespace korv::testing {
namespace {

using namespace KorvaneServer::AI::BehaviourTrees;

// Gives a fixed result and counts its updates; with `order`, notes its name there.
class Probe : public AbstractNode {
public:
    // The order list is borrowed, not owned, and must outlive the probe's updates; null means no
    // names are noted.
    Probe(bool result, std::string name = "", std::vector<std::string>* order = nullptr)
        : result(result), name(std::move(name)), order(order) {}
    bool update(BehaviourTree::TraverseContext&) override {
        ++updates;
        if (order) order->push_back(name);
        return result;
    }
    // Public and not const, so a test can change the outcome of a probe that nodes already share.
    bool result;
    std::string name;
    std::vector<std::string>* order;
    int updates = 0;
};

// Fixture for running single nodes or whole trees against units on the AI board.
class BehaviourTreeTest : public AIBoard {
protected:
    // Updates one node directly, without a tree, in a context made for this call. Variables and
    // cards stored by one run are therefore gone in the next; nodes that need no unit can be run
    // with null.
    bool Run(AbstractNode& node, ServerUnit* unit = nullptr) {
        BehaviourTree::TraverseContext context(unit);
        return node.update(context);
    }
};

TEST_F(BehaviourTreeTest, SelectorStopsAtTheFirstSuccessSequenceAtTheFirstFailure) {
    auto yes = std::make_shared<Probe>(true);
    auto no = std::make_shared<Probe>(false);
    SelectorNode selector({yes, no});
    EXPECT_TRUE(Run(selector));
    EXPECT_EQ(no->updates, 0);
    SequenceNode sequence({no, yes});
    EXPECT_FALSE(Run(sequence));
    // The probes are shared between the composites, so the counts add up: this one update came
    // from the selector, and the sequence stopped at its failing child before reaching it.
    EXPECT_EQ(yes->updates, 1);
    // Without children a selector has no success to find and fails, while a sequence has no
    // failure to find and succeeds.
    EXPECT_FALSE(Run(*std::make_shared<SelectorNode>(AbstractNode::Children{})));
    EXPECT_TRUE(Run(*std::make_shared<SequenceNode>(AbstractNode::Children{})));
    InverterNode inverter({no, yes});
    EXPECT_TRUE(Run(inverter));
    EXPECT_EQ(yes->updates, 1) << "an inverter updates its first child only";
    InverterNode empty({});
    EXPECT_THROW(Run(empty), korv::IndexOutOfRangeException);
}

TEST_F(BehaviourTreeTest, ASequenceComparesTheEffortWithAStoredLimit) {
    auto limit = std::make_shared<StoreVarialbe>();
    limit->varName = "limit";
    limit->varValue = 5;
    auto compare = std::make_shared<ComporatorNode>();
    compare->leftVar = "effort";
    compare->rightVar = "limit";
    // The order matters: both store nodes must fill their variables before the comparison reads
    // them. The comparison is strict, so effort 4 passes against 5 and effort 5 does not.
    SequenceNode below5({std::make_shared<StoreEffortVariable>(), limit, compare});
    ServerUnit& unit = Place(0, 0, 1);
    unit.AddEffort(4);
    EXPECT_TRUE(Run(below5, &unit));
    unit.AddEffort(1);
    EXPECT_FALSE(Run(below5, &unit));
    EXPECT_FALSE(Run(*compare, &unit)) << "unset variables";
}

TEST_F(BehaviourTreeTest, RandomSelectorTriesChildrenByWeight) {
    std::vector<std::string> order;
    auto first = std::make_shared<Probe>(false, "first", &order);
    auto second = std::make_shared<Probe>(false, "second", &order);
    // A weight of 0 keeps a child out of the list altogether. Here the list is just [1], so one
    // draw is enough and the first probe is never tried, even though the second fails.
    RandomSelectorNode onlySecond({first, second}, {0, 1});
    random.Enqueue(0);
    EXPECT_FALSE(Run(onlySecond));
    EXPECT_EQ(order, std::vector<std::string>{"second"});

    // Weights (1, 1): the list [0, 1] shuffled by draws of 0..k; each child once.
    RandomSelectorNode even({first, second}, {1, 1});
    order.clear();
    // This draw is for entry 0, which can only stay where it is.
    random.Enqueue(0);
    random.Enqueue(0);  // swap entries 1 and 0
    EXPECT_FALSE(Run(even));
    EXPECT_EQ(order, (std::vector<std::string>{"second", "first"}));
    SeededRandom seeded(5);
    // Replaces the scripted queue for the rest of the test, so the runs below need no queued
    // draws; the fixed seed keeps the count repeatable.
    ScopedRandomSource scope(seeded);
    int firstFirst = 0;
    for (int n = 0; n < 1000; ++n) {
        order.clear();
        Run(even);
        firstFirst += order.front() == "first";
    }
    // For an even shuffle 500 is expected with a standard deviation of about 16, so the limits lie
    // more than four deviations out yet still catch a biased shuffle.
    EXPECT_GT(firstFirst, 430);
    EXPECT_LT(firstFirst, 570);
    first->result = true;
    order.clear();
    RandomSelectorNode firstOnly({first, second}, {1, 0});
    EXPECT_TRUE(Run(firstOnly));
    EXPECT_EQ(order, std::vector<std::string>{"first"});
}

TEST_F(BehaviourTreeTest, TheAttackNodeNeedsTheAttackCardsNode) {
    ServerUnit& unit = Place(0, 0, 1, {WALK, GUN});
    unit.SetDirection(Direction::Up);
    ServerUnit& enemy = Place(0, 3, 0);
    // Alone, the attack node finds no cards in the context and yields no command, although an
    // enemy stands in front of the armed unit.
    EXPECT_EQ(BehaviourTree(std::make_shared<AttackRandomUnitNode>()).Traverse(&unit), nullptr);
    BehaviourTree tree(std::make_shared<SequenceNode>(
        AbstractNode::Children{std::make_shared<GetAttackCardsNode>(), std::make_shared<AttackRandomUnitNode>()}));
    auto command = tree.Traverse(&unit);
    ASSERT_NE(command, nullptr);
    const auto& use = dynamic_cast<const UseCardRequest&>(*command);
    EXPECT_EQ(use.cardIndex, 1);
    EXPECT_EQ(use.cardId, GUN);
    EXPECT_EQ(use.targetCellI, enemy.GetCell()->i);
    EXPECT_EQ(use.targetCellJ, enemy.GetCell()->j);
    // The tree's command leaves the rage percent and unit id at -1 and carries no hand.
    EXPECT_EQ(use.qtePercent, -1);
    EXPECT_EQ(use.unitId, -1);
    EXPECT_FALSE(use.cardsInHand.has_value());
    // Facing away, nobody is in the area: no command.
    unit.SetDirection(Direction::Down);
    EXPECT_EQ(tree.Traverse(&unit), nullptr);
    ServerUnit& unarmed = Place(5, 5, 1, {WALK});
    EXPECT_FALSE(Run(*std::make_shared<GetAttackCardsNode>(), &unarmed));
}

TEST_F(BehaviourTreeTest, ASecondResultIsLoggedAndKept) {
    CapturingLogSink log;
    ServerUnit& unit = Place(0, 0, 1, {GUN});
    Place(0, 3, 0);
    auto attack = std::make_shared<SequenceNode>(
        AbstractNode::Children{std::make_shared<GetAttackCardsNode>(), std::make_shared<AttackRandomUnitNode>()});
    // The attack sets a command first, then the skip node sets a null one. The later result wins,
    // so the traversal returns null, and the overwrite is logged as an error.
    EXPECT_EQ(BehaviourTree(std::make_shared<SequenceNode>(AbstractNode::Children{attack, std::make_shared<SkipTurnNode>()}))
                  .Traverse(&unit),
              nullptr);
    EXPECT_EQ(log.Messages(LogLevel::Error), std::vector<std::string>{"You trying set result second time!"});
    EXPECT_EQ(BehaviourTree(std::make_shared<Probe>(false)).Traverse(&unit), nullptr);
}

}  // namespace
}  // namespace korv::testing
