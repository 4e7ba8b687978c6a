// Trigger cards reacting to card uses: draws per target, the check-when gate,
// reactions aimed back at the user, modifiers of the main action and power
// from the units near the owner.

#include <gtest/gtest.h>

#include "core/Exceptions.h"
#include "rules/cards/Action.h"
#include "rules/cards/CardUseFixture.h"

namespace {

using namespace korv::testing;

class TriggerTest : public CardUseTest {
protected:
    // Three enemies in a row that one card on all targets hits: cells 33, 43 and 53.
    ServerUnit& ThreeEnemies() {
        ServerUnit& user = a.Place(1, 0, 3, 0);
        a.Place(1, 1, 3, 3);
        a.Place(1, 1, 4, 3);
        a.Place(2, 1, 5, 3);
        CardData allTargets = MakeCard(1, ActionType::Damage, {4, 0, 0});
        allTargets.targetsNum = CardData::TargetsNum::All;
        cards.push_back(allTargets);
        return user;
    }
    static std::vector<int32_t> ActionCells(const Trigger& trigger) {
        std::vector<int32_t> cells;
        for (const auto& action : trigger.Actions()) cells.push_back(action->GetTarget()->i * 10 + action->GetTarget()->j);
        return cells;
    }

    CardUseBoard a;
    std::vector<CardData> cards;
};

TEST_F(TriggerTest, AChanceIsDrawnPerTargetUntilASelfActionExists) {
    struct Case {
        const char* what;
        TargetKind aim;
        std::vector<int32_t> chanceDraws;
        std::vector<int32_t> actionCells;
    };
    const std::vector<Case> cases = {
        {"on the targets: one draw per target, an action where the draw was below 30", TargetKind::Targets,
         {50, 10, 29}, {43, 53}},
        {"on the owner: no draw after the first success", TargetKind::Self, {50, 10}, {30}},
    };
    for (const Case& c : cases) {
        CardUseBoard board;
        a.board.swap(board.board);
        cards.clear();
        ServerUnit& user = ThreeEnemies();
        cards.push_back(MakeTriggerCard(2, {Condition::Chance, CheckWhen::WhenWeUse, 30}, {}, ActionType::Heal,
                                        {1, 0, 0}, c.aim));
        CardsDB::SetItems(cards);
        user.AddCards({2});
        for (int32_t d : c.chanceDraws) draws.Enqueue(d);
        for (int k = 0; k < 3; ++k) draws.Enqueue(0);  // the three hits

        auto use = a.Use(user, 1, 3, 3);

        ASSERT_EQ(use->GetTriggers().size(), 1u) << c.what;
        EXPECT_EQ(ActionCells(*use->GetTriggers()[0]), c.actionCells) << c.what;
        EXPECT_EQ(draws.Remaining(), 0u) << c.what;
    }
}

TEST_F(TriggerTest, AReactionStrikesBackAtTheUserAndTheEmptySlotIsGatedToo) {
    struct Case {
        const char* what;
        TriggerCondition first, second;
        int32_t userHealth;
    };
    const std::vector<Case> cases = {
        {"both slots checked when used on us", {Condition::AlwaysTrue, CheckWhen::WhenUseOnUs},
         {Condition::None, CheckWhen::WhenUseOnUs}, 7},
        {"the empty second slot keeps WhenWeUse", {Condition::AlwaysTrue, CheckWhen::WhenUseOnUs},
         {Condition::None, CheckWhen::WhenWeUse}, 10},
        {"a WhenWeUse card never fires for its attacked owner", {Condition::AlwaysTrue, CheckWhen::WhenWeUse},
         {Condition::None, CheckWhen::WhenWeUse}, 10},
    };
    for (const Case& c : cases) {
        CardUseBoard board;
        ServerUnit& user = board.Place(1, 0, 3, 0);
        ServerUnit& enemy = board.Place(1, 1, 3, 3);
        CardsDB::SetItems({MakeCard(1, ActionType::Damage, {4, 0, 0}),
                           MakeTriggerCard(2, c.first, c.second, ActionType::Damage, {3, 0, 0}, TargetKind::Targets)});
        enemy.AddCards({2});
        draws.Enqueue(0);

        auto use = board.Use(user, 1, 3, 3);

        EXPECT_EQ(user.health, c.userHealth) << c.what;
        EXPECT_EQ(enemy.health, 6) << c.what;
        if (c.userHealth == 10) {
            EXPECT_TRUE(use->GetTriggers().empty()) << c.what;
            continue;
        }
        ASSERT_EQ(use->GetTriggers().size(), 1u) << c.what;
        const auto& action = *use->GetTriggers()[0]->Actions()[0];
        EXPECT_EQ(action.GetUser(), &enemy) << c.what;
        EXPECT_EQ(action.GetTarget(), user.GetCell()) << c.what;
        EXPECT_EQ(std::vector<int32_t>(use->GetTriggerCards().begin(), use->GetTriggerCards().end()),
                  (std::vector<int32_t>{enemy.id, 2, -1, 1}))
            << c.what;
        EXPECT_TRUE(enemy.GetHand().empty()) << c.what;
    }
}

TEST_F(TriggerTest, AModifyParamTriggerRaisesOnlyTheQualifyingTargets) {
    ServerUnit& user = ThreeEnemies();
    // +2 damage against units with AI (type UnitWithAI): only the third enemy.
    cards.push_back(MakeTriggerCard(
        2, {Condition::CheckUnitType, CheckWhen::WhenWeUse, static_cast<int32_t>(ServerUnit::UnitType::UnitWithAI), 0},
        {}, ActionType::ModifyParam, {1, 0, 2}, TargetKind::Self));
    CardsDB::SetItems(cards);
    user.AddCards({2});
    for (int k = 0; k < 3; ++k) draws.Enqueue(0);

    a.Use(user, 1, 3, 3);

    EXPECT_EQ(a.Cell(3, 3)->occupant()->health, 6);
    EXPECT_EQ(a.Cell(4, 3)->occupant()->health, 6);
    EXPECT_EQ(a.Cell(5, 3)->occupant()->health, 4);
}

TEST_F(TriggerTest, PowerFromTheEnemiesNearTheOwner) {
    ServerUnit& user = a.Place(1, 0, 3, 3);
    user.health = 2;
    a.Place(1, 1, 3, 4);
    a.Place(1, 1, 4, 4);
    a.Place(1, 1, 1, 3);
    a.Place(1, 1, 6, 6);  // beyond 2 cells
    a.Place(3, 1, 2, 3);  // a barrel does not move
    CardsDB::SetItems({MakeCard(1, ActionType::Damage, {1, 0, 0}),
                       MakeTriggerCard(2,
                                       {Condition::ForEachUnitNear, CheckWhen::WhenWeUse,
                                        static_cast<int32_t>(Trigger::Condition::UnitsKind::Enemies), 2},
                                       {}, ActionType::Heal, {2, 0, 0}, TargetKind::Self)});
    user.AddCards({2});
    draws.Enqueue(0);

    auto use = a.Use(user, 1, 3, 4);

    ASSERT_EQ(use->GetTriggers().size(), 1u);
    EXPECT_EQ(use->GetTriggers()[0]->Power(), 3);
    EXPECT_EQ(user.health, 8);
}

TEST_F(TriggerTest, AnAppliedTriggerIsNotAskedAgain) {
    ServerUnit& user = a.Place(1, 0, 3, 3);
    CardsDB::SetItems({MakeTriggerCard(2, {Condition::AlwaysTrue}, {}, ActionType::None, {0, 0, 0}, TargetKind::Self),
                       MakeCard(1, ActionType::None, {0, 0, 0})});
    Trigger trigger;
    trigger.Setup(&user, CardsDB::Get(2), &user, CardsDB::Get(1), 0);
    EXPECT_TRUE(trigger.CheckConditionAndCreateAction(a.board.get(), nullptr, a.Cell(3, 4)));
    EXPECT_FALSE(trigger.CheckConditionAndCreateAction(a.board.get(), nullptr, a.Cell(3, 5)));
    trigger.ApplyEffect(a.board.get());
    EXPECT_EQ(trigger.ToString(), "Trigger(Actions[" + trigger.Actions()[0]->ToString() + ";]; calculated: True;)");
    EXPECT_THROW(trigger.CheckConditionAndCreateAction(a.board.get(), nullptr, a.Cell(3, 4)),
                 korv::InvalidOperationException);
    EXPECT_FALSE(Trigger().CheckCondition(a.board.get(), a.Cell(3, 4)));
}

}  // namespace
