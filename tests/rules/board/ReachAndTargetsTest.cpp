// Whether a unit reaches an enemy with a card, and whether a card may target a
// unit or cell.

#include <gtest/gtest.h>

#include "rules/board/GameUtils.h"
#include "data/tables/CardData.h"
#include "support/BoardFixtures.h"

using korv::testing::BoardUnits;
using korv::testing::LevelBytes;
using korv::testing::LoadBoard;
using KorvaneServer::ServerUnit;
using KorvaneServer::UnitDirection;
using KorvaneServer::GameData::CardData;
using KorvaneServer::GameData::CellData;
using KorvaneServer::GameData::LevelData;
using KorvaneServer::GameData::WeaponData;

namespace {

// Checks reach and targeting rules on an open 8 by 8 board, with cards and weapons filled in by
// hand. Every test gets its own board before it runs, so cells made busy or closed to shots in one
// do not carry over to the next. Within a test one card is changed field by field between
// expectations and its earlier settings stay in force, so the statements depend on their order.
class ReachAndTargetsTest : public ::testing::Test {
protected:
    void SetUp() override { board = LoadBoard(LevelBytes::OpenGrid(8, 8)); }
    // The unit gets its cell before UnitCreated tells the board about it. Tests only borrow the
    // returned reference and never delete the unit.
    ServerUnit& Place(int32_t definition, int32_t team, int32_t i, int32_t j) {
        ServerUnit* unit = board->CreateUnit(0, definition, team, 1);
        unit->SetCell(board->GetCell(i, j));
        board->UnitCreated(unit);
        return *unit;
    }

    // Declared before the board so that it is built first and destroyed last, as members go in
    // reverse order.
    BoardUnits definitions;
    std::unique_ptr<LevelData> board;
};

TEST_F(ReachAndTargetsTest, ABigUnitAttacksFromEachOfItsFrontCells) {
    ServerUnit& big = Place(6, 0, 2, 2);  // size 2: cells (2..3, 2..3), front (2, 3) and (3, 3) facing up
    ServerUnit& enemy = Place(1, 1, 3, 5);
    // Only front cell (3, 3) lines up with the enemy at (3, 5), and 5 - 3 = 2 cells part them:
    // range 2 reaches, range 1 falls short.
    CardData line;
    line.areaType = CardData::AreaType::Line;
    line.range = 2;
    CellData* hit = nullptr;
    EXPECT_TRUE(GameUtils::CanAttack(&big, big.GetCell(), &enemy, &line, UnitDirection::Up, hit));
    EXPECT_EQ(hit, enemy.GetCell());

    line.range = 1;
    // Reset because the successful call above set it; the null check below would otherwise depend
    // on a failed call clearing it.
    hit = nullptr;
    EXPECT_FALSE(GameUtils::CanAttack(&big, big.GetCell(), &enemy, &line, UnitDirection::Up, hit));
    EXPECT_EQ(hit, nullptr);

    // As if it stood one row higher.
    EXPECT_TRUE(GameUtils::CanAttack(&big, board->GetCell(2, 3), &enemy, &line, UnitDirection::Up, hit));

    // This is the one cell between (3, 3) and the enemy. Range returns to 2, which reached before,
    // so the closed cell alone explains the refusal.
    board->GetCell(3, 4)->SetIsShootable(false);
    board->GetCell(3, 4)->SetIsBusy(true);
    line.range = 2;
    EXPECT_FALSE(GameUtils::CanAttack(&big, big.GetCell(), &enemy, &line, UnitDirection::Up, hit));
}

TEST_F(ReachAndTargetsTest, SplashDamageReachesAlliesUnlessThePowerJumpTag) {
    ServerUnit& user = Place(1, 0, 0, 0);
    ServerUnit& ally = Place(1, 0, 2, 2);
    ServerUnit& enemy = Place(1, 1, 4, 4);
    WeaponData plain, powerJump;
    powerJump.tags = static_cast<int32_t>(WeaponData::Tags::PowerJump);
    CardData card;
    card.actionType = CardData::ActionType::Damage;
    card.selectionType = CardData::SelectionType::Unit;
    card.targetType = CardData::TargetType::Enemy;
    card.radius = 1;
    card.weapon = &plain;
    EXPECT_FALSE(card.IsValidTarget(&user, &ally));
    EXPECT_TRUE(card.IsValidTarget(&user, &enemy));
    // The Enemy target type stops the card being aimed at the ally, yet does not spare the ally
    // within the radius.
    EXPECT_TRUE(card.IsValidRadiusTarget(&user, ally.GetCell()));
    EXPECT_FALSE(card.IsValidRadiusTarget(&user, board->GetCell(5, 5)));  // nobody there
    card.weapon = &powerJump;
    EXPECT_FALSE(card.IsValidRadiusTarget(&user, ally.GetCell()));
    // The tag shuts the ally out only while the card has a radius: 1 refuses, 0 accepts.
    card.radius = 0;
    EXPECT_TRUE(card.IsValidRadiusTarget(&user, ally.GetCell()));
    // The cast picks the unit overload, since a bare nullptr would fit the cell one as well.
    EXPECT_FALSE(card.IsValidTarget(&user, static_cast<const ServerUnit*>(nullptr)));
}

TEST_F(ReachAndTargetsTest, TargetTestsBySelectionAndTargetType) {
    ServerUnit& user = Place(1, 0, 0, 0);
    ServerUnit& mine = Place(4, 1, 1, 1);
    CellData* empty = board->GetCell(5, 5);
    CellData* enemyCell = Place(1, 1, 6, 6).GetCell();
    CardData card;
    card.selectionType = CardData::SelectionType::Cell;
    card.targetType = CardData::TargetType::EmptyCell;
    EXPECT_TRUE(card.IsValidTarget(&user, empty));
    EXPECT_FALSE(card.IsValidTarget(&user, enemyCell));
    card.targetType = CardData::TargetType::Everyone;
    EXPECT_TRUE(card.IsValidTarget(&user, enemyCell));
    EXPECT_TRUE(card.IsValidTarget(&user, empty));
    // The same cell passed one line earlier, so even Everyone needs a shootable cell.
    empty->SetIsShootable(false);
    EXPECT_FALSE(card.IsValidTarget(&user, empty));
    card.selectionType = CardData::SelectionType::Self;
    EXPECT_TRUE(card.IsValidTarget(&user, user.GetCell()));
    EXPECT_FALSE(card.IsValidTarget(&user, mine.GetCell()));  // a mine is no target
    card.targetType = CardData::TargetType::Ally;
    EXPECT_FALSE(card.IsValidTarget(&user, enemyCell));
    card.targetType = CardData::TargetType::EmptyCell;
    EXPECT_FALSE(card.IsValidTarget(&user, user.GetCell()));
    EXPECT_FALSE(card.IsValidTarget(static_cast<const ServerUnit*>(nullptr), user.GetCell()));
}

TEST_F(ReachAndTargetsTest, UsefulnessAndMoveRange) {
    ServerUnit& user = Place(1, 0, 0, 0);
    ServerUnit& ally = Place(1, 0, 1, 0);
    CardData card;
    card.actionType = CardData::ActionType::Heal;
    ally.health = 8;  // of 10: 7.5 is not above 8
    EXPECT_FALSE(card.IsUsefulForTarget(user, ally));
    ally.health = 7;
    EXPECT_TRUE(card.IsUsefulForTarget(user, ally));

    card.actionType = CardData::ActionType::Effort;
    card.targetType = CardData::TargetType::Ally;
    card.actionParameters = {-2, 0, 0};
    card.effort = 3;
    EXPECT_FALSE(card.IsUsefulForTarget(user, ally));  // no effort to take
    ally.AddEffort(1);
    EXPECT_TRUE(card.IsUsefulForTarget(user, ally));
    // Used on oneself, the card's own effort counts against what it takes off; a sum of 0, as with
    // effort 2 below, still passes.
    EXPECT_FALSE(card.IsUsefulForTarget(user, user));  // -2 + 3 > 0
    card.effort = 2;
    EXPECT_TRUE(card.IsUsefulForTarget(user, user));

    card.actionType = CardData::ActionType::Defence;
    card.actionParameters = {1, 0, 0};
    ally.defencePoints = 1;
    EXPECT_FALSE(card.IsUsefulForTarget(user, ally));
    ally.defencePoints = 0;
    EXPECT_TRUE(card.IsUsefulForTarget(user, ally));

    card.type = CardData::Type::Move;
    card.movePoints = 2;
    EXPECT_EQ(card.GetMovePointsOrJumpRange(user), 5);
    // The 2 move points are still set, but this type ignores them; a Jump action then yields the
    // card's range under the same type.
    card.type = CardData::Type::UseNoMove;
    EXPECT_EQ(card.GetMovePointsOrJumpRange(user), 0);
    card.actionType = CardData::ActionType::Jump;
    card.range = 4;
    EXPECT_EQ(card.GetMovePointsOrJumpRange(user), 4);
}

}  // namespace
