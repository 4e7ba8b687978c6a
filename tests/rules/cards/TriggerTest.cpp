// Trigger cards reacting to card uses: draws per target, the check-when gate,
// reactions aimed back at the user, modifiers of the main action and power
// from the units near the owner.

#include <gtest/gtest.h>

#include "core/Exceptions.h"
#include "rules/cards/Action.h"
#include "rules/cards/CardUseFixture.h"

namespace {

using namespace korv::testing;

// The fixture holds one board and one card list that its tests build up step by step. Where a test
// plays out a whole card use, the order matters: place the units, hand the cards to CardsDB, give
// the trigger cards to their owner with AddCards, queue the draws, and only then use the card.
// Queued draws are taken from the front, so the order of the Enqueue calls is part of what a test
// expects.
class TriggerTest : public CardUseTest {
protected:
    // Three enemies in a row that one card on all targets hits: cells 33, 43 and 53.
    ServerUnit& ThreeEnemies() {
        // The user stands on cell 30 in team 0 and the enemies are in team 1. Card 1 is only
        // appended to the list here, so the caller must still pass the list to CardsDB, after
        // adding its own trigger card.
        ServerUnit& user = a.Place(1, 0, 3, 0);
        a.Place(1, 1, 3, 3);
        a.Place(1, 1, 4, 3);
        // This enemy is of type 2 while the other two are of type 1, which lets a condition on the
        // unit type single it out.
        a.Place(2, 1, 5, 3);
        CardData allTargets = MakeCard(1, ActionType::Damage, {4, 0, 0});
        allTargets.targetsNum = CardData::TargetsNum::All;
        cards.push_back(allTargets);
        return user;
    }
    // Writes each action's target cell as i * 10 + j, so i = 4 and j = 3 give 43. That stays
    // unambiguous while j is below 10. The order of the actions is kept, and the comparisons
    // depend on it.
    static std::vector<int32_t> ActionCells(const Trigger& trigger) {
        std::vector<int32_t> cells;
        for (const auto& action : trigger.Actions()) cells.push_back(action->GetTarget()->i * 10 + action->GetTarget()->j);
        return cells;
    }

    CardUseBoard a;
    std::vector<CardData> cards;
};

// The chance is 30, so a draw succeeds when it is below 30. With 50, 10, 29 for cells 33, 43, 53
// the first fails and the other two each add an action. Aimed at the owner, 50 fails, 10 succeeds
// and creates the one action on cell 30, and the third target takes no draw.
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
        // ThreeEnemies places its units through the fixture's board, so each case swaps a new one
        // in. Otherwise the second case would place units on cells that are already taken.
        a.board.swap(board.board);
        // ThreeEnemies appends card 1 again on each pass; without clearing, the list would hold
        // ids 1 and 2 twice.
        cards.clear();
        ServerUnit& user = ThreeEnemies();
        cards.push_back(MakeTriggerCard(2, {Condition::Chance, CheckWhen::WhenWeUse, 30}, {}, ActionType::Heal,
                                        {1, 0, 0}, c.aim));
        CardsDB::SetItems(cards);
        user.AddCards({2});
        // The chance draws are queued before those of the hits because the triggers are examined
        // first. Swapped, the zeros would be read as successful chances.
        for (int32_t d : c.chanceDraws) draws.Enqueue(d);
        for (int k = 0; k < 3; ++k) draws.Enqueue(0);  // the three hits

        auto use = a.Use(user, 1, 3, 3);

        ASSERT_EQ(use->GetTriggers().size(), 1u) << c.what;
        EXPECT_EQ(ActionCells(*use->GetTriggers()[0]), c.actionCells) << c.what;
        // An empty queue proves the number of draws: one too few would leave a value behind, which
        // is how the case with two chance draws shows that no third was taken.
        EXPECT_EQ(draws.Remaining(), 0u) << c.what;
    }
}

// A trigger card fires only if both condition slots carry the moment being checked, even a slot
// whose condition is None. In the first case both say WhenUseOnUs, so the enemy strikes back for 3
// and the user drops from 10 to 7. In the other two at least one slot says WhenWeUse and the user
// stays at 10.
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
        // A user still at 10 marks the cases where nothing fires. They stop here, because the
        // checks below index into the first trigger and its first action.
        if (c.userHealth == 10) {
            EXPECT_TRUE(use->GetTriggers().empty()) << c.what;
            continue;
        }
        ASSERT_EQ(use->GetTriggers().size(), 1u) << c.what;
        const auto& action = *use->GetTriggers()[0]->Actions()[0];
        // In the reaction the roles are reversed: the attacked enemy is the action's user and the
        // attacker's cell is its target.
        EXPECT_EQ(action.GetUser(), &enemy) << c.what;
        EXPECT_EQ(action.GetTarget(), user.GetCell()) << c.what;
        // The list comes in groups of four numbers, beginning with the owner's id and the card's
        // id. The owner here is the attacked enemy, not the unit that used card 1.
        EXPECT_EQ(std::vector<int32_t>(use->GetTriggerCards().begin(), use->GetTriggerCards().end()),
                  (std::vector<int32_t>{enemy.id, 2, -1, 1}))
            << c.what;
        // A reaction that fired is spent from its owner's hand, just as a trigger of the user
        // would be.
        EXPECT_TRUE(enemy.GetHand().empty()) << c.what;
    }
}

TEST_F(TriggerTest, AReactionSortsTheUserAndMeasuresTheDistanceFromItsOwner) {
    // The attacked enemy three cells from the user holds a reaction that strikes back for 3.
    struct Case {
        const char* what;
        TriggerCondition first;
        CardData::TargetType team;
        bool fires;
    };
    // The units stand on cells 30 and 33, a distance of 3. The bounds are inclusive: at least 3
    // holds, at least 4 and at most 2 do not. The team is judged from the reaction's owner, so the
    // attacker counts as an enemy although it is the one using the card.
    const std::vector<Case> cases = {
        {"a reaction to enemies strikes at the enemy that attacked", {Condition::AlwaysTrue, CheckWhen::WhenUseOnUs},
         CardData::TargetType::Enemy, true},
        {"a reaction to allies does not", {Condition::AlwaysTrue, CheckWhen::WhenUseOnUs},
         CardData::TargetType::Ally, false},
        {"an attack from three cells is one from at least three",
         {Condition::AttackOnGreaterDistance, CheckWhen::WhenUseOnUs, 3}, CardData::TargetType::Everyone, true},
        {"but not one from at least four", {Condition::AttackOnGreaterDistance, CheckWhen::WhenUseOnUs, 4},
         CardData::TargetType::Everyone, false},
        {"nor one from at most two", {Condition::AttackOnLesserDistance, CheckWhen::WhenUseOnUs, 2},
         CardData::TargetType::Everyone, false},
    };
    for (const Case& c : cases) {
        CardUseBoard board;
        ServerUnit& user = board.Place(1, 0, 3, 0);
        ServerUnit& enemy = board.Place(1, 1, 3, 3);
        // The empty second slot must also say WhenUseOnUs; with another moment no case would fire
        // and the positive ones would fail.
        CardData reaction = MakeTriggerCard(2, c.first, {Condition::None, CheckWhen::WhenUseOnUs}, ActionType::Damage,
                                            {3, 0, 0}, TargetKind::Targets);
        reaction.triggerTargetType = c.team;
        CardsDB::SetItems({MakeCard(1, ActionType::Damage, {4, 0, 0}), reaction});
        enemy.AddCards({2});
        draws.Enqueue(0);

        auto use = board.Use(user, 1, 3, 3);

        EXPECT_EQ(use->GetTriggers().size(), c.fires ? 1u : 0u) << c.what;
        EXPECT_EQ(user.health, c.fires ? 7 : 10) << c.what;
        // The main hit of 4 lands whether or not the reaction fires, so the enemy ends at 6 in
        // each case.
        EXPECT_EQ(enemy.health, 6) << c.what;
    }
}

// The condition is judged for each target cell separately, although the trigger itself is aimed at
// Self. Cells 33 and 43 take the plain 4 and end at 6, while the unit on 53 takes 4 + 2 and ends
// at 4.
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

// Three enemies count, those on 34, 44 and 13, so the power is 3 and the heal of 2 becomes 6.
TEST_F(TriggerTest, PowerFromTheEnemiesNearTheOwner) {
    ServerUnit& user = a.Place(1, 0, 3, 3);
    // Starting at 2 leaves room for the whole heal, 2 + 6 = 8. From a health near the full 10 the
    // result could not tell a power of 3 from a smaller one.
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

TEST_F(TriggerTest, EachConditionAgainstTheCellChecked) {
    ServerUnit& user = a.Place(1, 0, 3, 0);
    // Health 3 of 10 is exactly 30 percent, the bound used in the rows below, so they also show
    // that the bound is inclusive.
    user.health = 3;
    user.IncreaseDefence(2, false);
    ServerUnit& enemy = a.Place(1, 1, 3, 3);
    enemy.IncreaseDefence(1, false);
    a.Place(1, 0, 2, 0);  // one more soldier of the user's team
    // The card keeps only a pointer to this weapon, so the weapon has to live until the last check
    // that reads the card.
    KorvaneServer::GameData::WeaponData weapon;
    weapon.id = 7;
    weapon.ammoType = 9;
    weapon.attackRange = KorvaneServer::GameData::WeaponData::AttackRange::Ranged;
    weapon.tags = 1 | 4;
    CardData gun = MakeCard(1, ActionType::Damage, {4, 0, 0});
    gun.weapon = &weapon;
    gun.handType = CardData::HandType::TwoHanded;
    CardsDB::SetItems({gun, MakeCard(2, ActionType::Heal, {1, 0, 0})});
    const int32_t unitType = static_cast<int32_t>(ServerUnit::UnitType::Unit);

    struct Case {
        Condition type;
        int32_t param1, param2;
        bool onEnemy;  // else the empty cell 55
        bool expected;
        TargetKind aim = TargetKind::Self;
        int32_t userCard = 1;
    };
    // For HasDefence, IsMelee and HasEquipment the first parameter is the answer wanted: 1 asks
    // for yes and 0 for no, so the ranged gun passes IsMelee with 0. The tags are bits, and the
    // gun has 1 and 4. CheckWeaponTag with 2 and 4 passes because one of them matches,
    // ExcludeWeaponTag with the same pair fails for that reason, and CheckAllWeaponTags with 1 | 2
    // fails because 2 is absent.
    const std::vector<Case> cases = {
        {Condition::AttackOnLesserDistance, 3, 0, true, true},
        {Condition::AttackOnLesserDistance, 2, 0, true, false},
        {Condition::AttackOnLesserDistance, 3, 0, true, false, TargetKind::Self, 2},  // not a weapon card
        {Condition::AttackOnGreaterDistance, 4, 0, true, false},
        {Condition::AttackOnRangeDistance, 2, 3, true, true},
        {Condition::WeaponType, 7, 0, true, true},
        {Condition::HealthPercentLessEqual, 30, 0, false, true},  // the owner's own health
        {Condition::HealthPercentLessEqual, 30, 1, true, false},
        {Condition::HealthPercentGreaterEqual, 100, 1, true, true},
        {Condition::HealthPercentGreaterEqual, 0, 1, false, false},  // no unit on the cell
        {Condition::HasDefence, 1, 0, true, true},
        {Condition::HasDefence, 0, 0, true, false},
        {Condition::WeaponHandType, static_cast<int32_t>(CardData::HandType::TwoHanded), 0, true, true},
        {Condition::IsMelee, 0, 0, true, true},
        {Condition::IsMelee, 1, 0, true, false},
        {Condition::IsAttack, 0, 0, false, true},
        {Condition::UnitsNumLessEqual, unitType, 1, true, true},
        {Condition::UnitsNumGreaterEqual, unitType, 2, true, false},
        {Condition::CheckWeaponTag, 2, 4, true, true},
        {Condition::CheckWeaponTag, 2, 0, true, false},
        {Condition::IsRageFull, 0, 0, true, false},
        {Condition::WeaponAmmoType, 9, 0, true, true},
        {Condition::ForEachDefencePoint, 0, 0, true, true},
        {Condition::HasEquipment, 0, 0, true, true},
        {Condition::HasEquipment, 1, 0, true, false},
        {Condition::ExcludeWeaponTag, 2, 8, true, true},
        {Condition::ExcludeWeaponTag, 2, 4, true, false},
        {Condition::CheckUnitType, unitType, 0, true, true},
        {Condition::CheckUnitType, unitType, 1, true, false},
        {Condition::CheckUnitType, unitType, 2, true, false},
        {Condition::CheckUnitType, unitType, 0, false, false},  // an empty cell is false, not an error
        {Condition::CheckAllWeaponTags, 1 | 4, 0, true, true},
        {Condition::CheckAllWeaponTags, 1 | 2, 0, true, false},
        {Condition::AttackHandAndRangeTypes, static_cast<int32_t>(CardData::HandType::TwoHanded), 1, true, true},
        {Condition::AlwaysTrue, 0, 0, false, false, TargetKind::Targets},  // no unit to aim at
    };
    for (const Case& c : cases) {
        CardData card = MakeTriggerCard(3, {c.type, CheckWhen::WhenWeUse, c.param1, c.param2}, {}, ActionType::None,
                                        {0, 0, 0}, c.aim);
        // Each row gets its own trigger, so nothing computed for one condition can carry over into
        // the next.
        Trigger trigger;
        trigger.Setup(&user, &card, &user, CardsDB::Get(c.userCard), 0);
        EXPECT_EQ(trigger.CheckCondition(a.board.get(), c.onEnemy ? enemy.GetCell() : a.Cell(5, 5)), c.expected)
            << korv::EnumToString(c.type) << " " << c.param1 << " " << c.param2;
    }
    // The user has 2 points of defence and the enemy 1, so a power of 2 shows that the owner's
    // points are counted, not those of the unit on the checked cell. The power is read after
    // CheckCondition has succeeded.
    Trigger defence;
    CardData card = MakeTriggerCard(3, {Condition::ForEachDefencePoint}, {}, ActionType::None, {0, 0, 0}, TargetKind::Self);
    defence.Setup(&user, &card, &user, CardsDB::Get(1), 0);
    ASSERT_TRUE(defence.CheckCondition(a.board.get(), enemy.GetCell()));
    EXPECT_EQ(defence.Power(), 2);
}

// The first check creates the action on the owner and returns true. The second returns false
// because that action already exists, and the text below accordingly lists a single action. Once
// ApplyEffect has run, asking again is an error and throws.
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
    // A trigger that never went through Setup answers false instead of failing.
    EXPECT_FALSE(Trigger().CheckCondition(a.board.get(), a.Cell(3, 4)));
}

}  // namespace
