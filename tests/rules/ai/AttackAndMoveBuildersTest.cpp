// The decision builders that aim, move and turn: attack weights, danger areas
// and safety, reach, move cards and the runs towards enemies.

#include <algorithm>
#include <cmath>
#include <tuple>

#include "core/Exceptions.h"
#include "core/TextFormat.h"
#include "protocol/messages/BattleSession.h"
#include "rules/ai/AIUtils.h"
#include "rules/board/PathFinder.h"
#include "support/AIBoard.h"

namespace korv::testing {
namespace {

using KorvaneServer::AI::AIUtils;
using KorvaneServer::GameData::CardsDB;

class AttackAndMoveBuildersTest : public AIBoard {
protected:
    static constexpr int32_t SPLASH = 710;  // a round card of range 3 hitting one target
    static constexpr int32_t BLAST = 711;   // the same, hitting every target
    void SetUp() override {
        AIBoard::SetUp();
        Store(Weapon(SPLASH, 6, 3, CardData::AreaType::Round));
        Store(Weapon(BLAST, 6, 3, CardData::AreaType::Round, CardData::TargetsNum::All));
    }
    void TearDown() override {
        KorvaneServer::BattleSession::ResetForTests();
        AIBoard::TearDown();
    }
    static bool Holds(const std::vector<CellData*>& cells, const CellData* cell) {
        return std::find(cells.begin(), cells.end(), cell) != cells.end();
    }
};

TEST_F(AttackAndMoveBuildersTest, MoreAlliesThanEnemiesInTheAreaWeighNothing) {
    ServerUnit& unit = Place(2, 2, 1, {SPLASH});
    Place(2, 3, 1);
    Place(3, 2, 1);
    Place(1, 2, 0);
    BuilderBehavior ai(unit);
    ServerUnit* best = nullptr;
    EXPECT_EQ(ai.CalculateCellWeightForAttack(CardsDB::Get(SPLASH), best, 1, 1, 1, 1), 0.0f);
    EXPECT_EQ(best, nullptr);
    EXPECT_TRUE(ai.AttackSomeone(1, 1, 1, 1).empty());
}

TEST_F(AttackAndMoveBuildersTest, SingleTargetKeepsTheGreatestWoundAllTargetsSumThem) {
    ServerUnit& unit = Place(2, 2, 1, {SPLASH, BLAST});
    ServerUnit& sturdy = Place(1, 2, 0);
    sturdy.health = 15;  // 6 of 15: 40
    ServerUnit& weak = Place(3, 2, 0);  // 6 of 10: 60
    BuilderBehavior ai(unit);
    ServerUnit* best = nullptr;
    EXPECT_FLOAT_EQ(ai.CalculateCellWeightForAttack(CardsDB::Get(SPLASH), best, 1, 0, 0, 0), 60.0f);
    EXPECT_EQ(best, &weak);
    EXPECT_FLOAT_EQ(ai.CalculateCellWeightForAttack(CardsDB::Get(BLAST), best, 1, 0, 0, 0), 100.0f);
    std::vector<ServerUnit*> enemies;
    ai.GetUnitsInCardUseArea(CardsDB::Get(BLAST), &enemies, nullptr);
    ASSERT_EQ(enemies.size(), 2u);
    EXPECT_EQ(best, enemies.back());
    // The area term and the keep-distance term: both at distance 1 of range 3.
    EXPECT_FLOAT_EQ(ai.CalculateCellWeightForAttack(CardsDB::Get(SPLASH), best, 1, 0, 1, 10), 60 + 100.0f / 3 + 20);
    // Defence lowers the expected wound.
    weak.defencePoints = 2;
    EXPECT_FLOAT_EQ(ai.GetFatalWoundPercent(CardsDB::Get(SPLASH), &weak), 6 * 0.7f / 10 * 100);
    EXPECT_EQ(ai.GetFatalWoundPercent(CardsDB::Get(WALK), &weak), 0.0f);
    EXPECT_THROW(ai.CalculateCellWeightForAttack(CardsDB::Get(WALK), best, 1, 0, 0, 0), korv::Exception);
}

// Attacks weighed once give, for each set of the other coefficients, the decisions a fresh
// look with those coefficients gives.
TEST_F(AttackAndMoveBuildersTest, AttacksWeighedOnceWeighAsFreshLooksForEveryCoefficientSet) {
    ServerUnit& unit = Place(2, 2, 1, {SPLASH, BLAST, GUN});
    Place(1, 2, 0).health = 15;
    Place(3, 2, 0);
    Place(2, 5, 0);
    BuilderBehavior ai(unit);
    ai.BuildDangerousAreas();
    const auto attacks = ai.WeighImmediateAttacks(1.5f);
    ASSERT_EQ(attacks.size(), 3u);
    for (auto [safety, distance, area] : {std::tuple{0.0f, 0.0f, 0.0f}, {1.0f, 0.1f, 1.0f}, {0.0f, 0.1f, 1.0f}}) {
        SCOPED_TRACE(korv::Format("{0} {1} {2}", safety, distance, area));
        const auto reused = ai.AttackSomeone(attacks, safety, distance, area);
        const auto fresh = ai.AttackSomeone(1.5f, safety, distance, area);
        ASSERT_EQ(reused.size(), fresh.size());
        ASSERT_FALSE(fresh.empty());
        for (size_t n = 0; n < fresh.size(); ++n) {
            EXPECT_EQ(reused[n].weight(), fresh[n].weight());
            EXPECT_EQ(AsUse(reused[n]).cardId, AsUse(fresh[n]).cardId);
            EXPECT_EQ(std::pair(AsUse(reused[n]).targetCellI, AsUse(reused[n]).targetCellJ),
                      std::pair(AsUse(fresh[n]).targetCellI, AsUse(fresh[n]).targetCellJ));
        }
    }
}

// Attacks weighed without the cell's safety weigh, for a safety coefficient of zero (of either
// sign), exactly as attacks weighed with it, where enemies' danger areas cover the cell.
TEST_F(AttackAndMoveBuildersTest, AttacksWeighedWithoutTheSafetyWeighAsWithItForNoSafetyTerm) {
    ServerUnit& unit = Place(2, 2, 1, {SPLASH, BLAST, GUN});
    Place(1, 2, 0, {GUN}).health = 15;
    Place(3, 2, 0, {SPLASH});
    Place(2, 5, 0, {GUN});
    BuilderBehavior ai(unit);
    ai.BuildDangerousAreas();
    ASSERT_LT(ai.CalculateCellSafety(unit.GetCell()), 100.0f);
    const auto with = ai.WeighImmediateAttacks(1.5f, true);
    const auto without = ai.WeighImmediateAttacks(1.5f, false);
    ASSERT_EQ(with.size(), 3u);
    ASSERT_EQ(without.size(), with.size());
    for (size_t n = 0; n < with.size(); ++n) {
        ASSERT_NE(with[n].weighing.bestEnemy, nullptr);
        EXPECT_EQ(with[n].weighing.safety, ai.CalculateCellSafety(unit.GetCell()));
        EXPECT_EQ(without[n].weighing.safety, 0.0f);
        EXPECT_EQ(without[n].weighing.bestEnemy, with[n].weighing.bestEnemy);
    }
    for (auto [safety, distance, area] :
         {std::tuple{0.0f, 0.0f, 0.0f}, {0.0f, 0.1f, 1.0f}, {-0.0f, 0.1f, 1.0f}, {-0.0f, 0.0f, 2.5f}}) {
        SCOPED_TRACE(korv::Format("{0} {1} {2} {3}", std::signbit(safety) ? "-" : "+", safety, distance, area));
        for (size_t n = 0; n < with.size(); ++n) {
            const float expected = with[n].weighing.Weight(safety, distance, area);
            const float weighed = without[n].weighing.Weight(safety, distance, area);
            EXPECT_EQ(weighed, expected) << n;
            EXPECT_EQ(std::signbit(weighed), std::signbit(expected)) << n;
        }
        const auto fresh = ai.AttackSomeone(1.5f, safety, distance, area);
        const auto reused = ai.AttackSomeone(without, safety, distance, area);
        ASSERT_EQ(reused.size(), fresh.size());
        for (size_t n = 0; n < fresh.size(); ++n) {
            EXPECT_EQ(reused[n].weight(), fresh[n].weight());
            EXPECT_EQ(AsUse(reused[n]).cardId, AsUse(fresh[n]).cardId);
        }
    }
    // A cell's weighing for a card and facing weighs as the weighing with the safety, leaving it
    // out for a zero coefficient only: for a positive one a safety above zero counts.
    const CellData* cell = board->GetCell(2, 3);
    size_t safetyCounted = 0;
    for (auto [safety, distance, area] : {std::tuple{0.0f, 0.1f, 1.0f}, {-0.0f, 0.0f, 1.0f}, {1.0f, 0.1f, 1.0f},
                                          {0.5f, 0.0f, 0.0f}}) {
        SCOPED_TRACE(korv::Format("{0} {1} {2}", safety, distance, area));
        for (const auto& attack : with)
            for (auto facing : KorvaneServer::AI::New::AbstractBehavior::FACINGS) {
                ServerUnit* best = nullptr;
                const float weight =
                    ai.CalculateCellWeightForAttack(attack.card, cell, facing, best, 1.0f, safety, distance, area);
                const auto full = ai.WeighAttack(attack.card, cell, facing, 1.0f, true);
                EXPECT_EQ(weight, full.Weight(safety, distance, area));
                EXPECT_EQ(best, full.bestEnemy);
                if (full.bestEnemy && full.safety > 0.0f && safety > 0.0f &&
                    weight > ai.WeighAttack(attack.card, cell, facing, 1.0f, false).Weight(safety, distance, area))
                    ++safetyCounted;
            }
    }
    EXPECT_GT(safetyCounted, 0u);
}

TEST_F(AttackAndMoveBuildersTest, AMainHeroCountsOneAndAHalfTimesInPvp) {
    ServerUnit& unit = Place(2, 2, 1, {SPLASH});
    Place(1, 2, 0, {}, 2, HERO);
    BuilderBehavior ai(unit);
    ServerUnit* best = nullptr;
    EXPECT_FLOAT_EQ(ai.CalculateCellWeightForAttack(CardsDB::Get(SPLASH), best, 1, 0, 0, 0), 60.0f);
    KorvaneServer::BattleSession::SetPVP(true, KorvaneServer::GameType::PVP_STANDARD);
    EXPECT_FLOAT_EQ(ai.CalculateCellWeightForAttack(CardsDB::Get(SPLASH), best, 1, 0, 0, 0), 90.0f);
}

TEST_F(AttackAndMoveBuildersTest, CellSafetyFallsByAShareForEachDangerArea) {
    Store(Weapon(712, 1, 1, CardData::AreaType::Round));
    ServerUnit& unit = Place(4, 4, 1);
    BuilderBehavior ai(unit);
    ai.BuildDangerousAreas();
    EXPECT_EQ(ai.CalculateCellSafety(board->GetCell(0, 1)), 100.0f);
    for (auto [i, j] : {std::pair{0, 0}, {0, 7}, {7, 0}, {7, 7}}) Place(i, j, 0, {712});
    ai.BuildDangerousAreas();
    ASSERT_EQ(ai.DangerousAreas().size(), 4u);
    EXPECT_EQ(ai.CalculateCellSafety(board->GetCell(0, 1)), 75.0f);
    EXPECT_EQ(ai.CalculateCellSafety(board->GetCell(4, 4)), 100.0f);
}

TEST_F(AttackAndMoveBuildersTest, DangerAreasBuiltAgainAreThoseANewBehaviourBuilds) {
    // The areas a build leaves are set up again by the next: after the enemies move, turn and
    // are joined by others, every area holds the positions a new behaviour's area holds.
    ServerUnit& unit = Place(4, 4, 1);
    ServerUnit& splash = Place(1, 1, 0, {SPLASH});
    ServerUnit& gun = Place(6, 2, 0, {GUN});
    BuilderBehavior ai(unit);
    const auto expectAsNew = [&] {
        BuilderBehavior fresh(unit);
        fresh.BuildDangerousAreas();
        ai.BuildDangerousAreas();
        ASSERT_EQ(ai.DangerousAreas().size(), fresh.DangerousAreas().size());
        size_t inside = 0;
        for (size_t n = 0; n < ai.DangerousAreas().size(); ++n)
            for (int32_t i = -1; i <= 8; ++i)
                for (int32_t j = -1; j <= 8; ++j) {
                    const bool held = fresh.DangerousAreas()[n]->IsInside(i, j);
                    EXPECT_EQ(ai.DangerousAreas()[n]->IsInside(i, j), held) << n << " " << i << " " << j;
                    inside += held ? 1 : 0;
                }
        EXPECT_GT(inside, 0u);
    };
    expectAsNew();
    splash.SetCell(board->GetCell(2, 6));
    gun.direction = ServerUnit::Direction::Left;
    Place(7, 7, 0, {GUN});
    expectAsNew();
    Place(0, 4, 0, {SPLASH});
    gun.SetCell(board->GetCell(5, 0));
    gun.direction = ServerUnit::Direction::Up;
    expectAsNew();
}

// A behaviour that asks for the danger areas as it thinks and, when told to, weighs the safety of
// every cell of the board.
class SafetyBehavior : public KorvaneServer::AI::New::AbstractBehavior {
public:
    explicit SafetyBehavior(KorvaneServer::ServerUnit& unit) { SetUnit(&unit); }
    Decisions CalculateDecisions() override {
        BuildDangerousAreas();
        safeties.clear();
        if (weigh) safeties = SafetyOfEveryCell();
        return {};
    }
    std::vector<float> SafetyOfEveryCell() const {
        std::vector<float> all;
        const auto& map = level()->map;
        for (int32_t i = 0; i < map.cellNumI; ++i)
            for (int32_t j = 0; j < map.cellNumJ; ++j)
                if (const CellData* cell = map.GetCellData(i, j)) all.push_back(CalculateCellSafety(cell));
        return all;
    }
    bool weigh = true;
    std::vector<float> safeties;
};

TEST_F(AttackAndMoveBuildersTest, WhileThinkingTheDangerAreasAreThoseOfTheBoardTheThinkStandsOn) {
    ServerUnit& unit = Place(4, 4, 1);
    Place(1, 1, 0, {SPLASH});
    Place(6, 2, 0, {GUN});
    SafetyBehavior ai(unit);
    ai.BuildDangerousAreas();  // outside a think: set up at once
    const std::vector<float> full = ai.SafetyOfEveryCell();
    ASSERT_EQ(ai.DangerousAreas().size(), 2u);
    EXPECT_NE(std::count(full.begin(), full.end(), 100.0f), static_cast<std::ptrdiff_t>(full.size()));
    ai.Think();
    EXPECT_EQ(ai.safeties, full);
    // The board changes between thinks: the next think's areas are those of the board it stands on.
    Place(7, 7, 0, {SPLASH});
    SafetyBehavior fresh(unit);
    fresh.BuildDangerousAreas();
    const std::vector<float> joined = fresh.SafetyOfEveryCell();
    EXPECT_NE(joined, full);
    ai.Think();
    EXPECT_EQ(ai.safeties, joined);
    // A think that never reads them leaves none.
    ai.weigh = false;
    ai.Think();
    EXPECT_TRUE(ai.DangerousAreas().empty());
    ai.BuildDangerousAreas();
    EXPECT_EQ(ai.DangerousAreas().size(), 3u);
    EXPECT_EQ(ai.SafetyOfEveryCell(), joined);
}

TEST_F(AttackAndMoveBuildersTest, ABlockedNeighbourCutsTheWalk) {
    ServerUnit& unit = Place(2, 2, 1, {WALK});
    unit.movePoints = 2;
    BuilderBehavior ai(unit);
    auto cells = ai.GetReachableCells(CardsDB::Get(WALK));
    EXPECT_EQ(cells.front(), unit.GetCell());
    EXPECT_EQ(cells.size(), 13u);
    EXPECT_TRUE(Holds(cells, board->GetCell(4, 2)));
    Place(3, 2, 0, {}, 0, 3);  // a barrel
    cells = ai.GetReachableCells(CardsDB::Get(WALK));
    EXPECT_FALSE(Holds(cells, board->GetCell(3, 2)));
    EXPECT_FALSE(Holds(cells, board->GetCell(4, 2)));
    EXPECT_TRUE(Holds(cells, board->GetCell(3, 3)));
    for (const CellData* cell : cells) EXPECT_LE(AIUtils::Distance(cell, unit.GetCell()), 2);
}

// On the grid's own steps a walk lists exactly the cells whose move the battle takes, for a
// one-cell and a two-cell unit among units and a barrel.
TEST_F(AttackAndMoveBuildersTest, AWalkListsTheCellsTheBattleTakesTheMoveTo) {
    ServerUnit& unit = Place(3, 3, 1, {WALK});
    for (auto [i, j, team] : {std::tuple{3, 4, 0}, {2, 2, 1}, {5, 3, 0}, {1, 4, 0}, {4, 1, 1}})
        Place(i, j, team);
    Place(4, 4, 0, {}, 0, 3);  // a barrel
    const CardData* walk = CardsDB::Get(WALK);
    for (int32_t size : {1, 2}) {
        SCOPED_TRACE(size);
        unit.size = size;
        unit.SetCell(board->GetCell(3, 3));
        BuilderBehavior ai(unit);
        const auto cells = ai.GetReachableCells(walk);
        ASSERT_FALSE(cells.empty());
        EXPECT_EQ(cells.front(), unit.GetCell());
        size_t taken = 0;
        for (int32_t i = 0; i < 8; ++i)
            for (int32_t j = 0; j < 8; ++j) {
                CellData* cell = board->GetCell(i, j);
                if (cell == unit.GetCell()) continue;
                const bool takes = !UseCardRequest::CheckMove(&unit, walk, cell, *board, false).has_value();
                EXPECT_EQ(Holds(cells, cell), takes) << i << " " << j;
                taken += takes;
            }
        EXPECT_EQ(cells.size(), taken + 1);
        EXPECT_GE(taken, 8u);
    }
}

TEST_F(AttackAndMoveBuildersTest, AJumpReachesTheFreeCellsOfItsArea) {
    Store(Jump(713, 2));
    ServerUnit& unit = Place(2, 2, 1, {713});
    Place(2, 3, 0);
    BuilderBehavior ai(unit);
    const auto cells = ai.GetReachableCells(CardsDB::Get(713));
    EXPECT_EQ(cells.front(), unit.GetCell());
    EXPECT_FALSE(Holds(cells, board->GetCell(2, 3)));
    EXPECT_TRUE(Holds(cells, board->GetCell(2, 4)));
    for (const CellData* cell : cells) EXPECT_LE(AIUtils::Distance(cell, unit.GetCell()), 2);
    // The diamond of radius 2 holds 13 positions; one is taken, the unit's own is listed first and in the area.
    EXPECT_EQ(cells.size(), 13u);
}

// A row of five cells, the unit on the first: with the second marked as one that cannot be
// jumped over, neither a jump nor a teleport (a jump of the scouts' armour, which the battle
// lets past such cells) reaches, or runs to, a cell behind it; unmarked, both do.
TEST_F(AttackAndMoveBuildersTest, NoJumpTeleportsIncludedReachesPastACellThatCannotBeJumpedOver) {
    CardData teleport = Jump(713, 4);
    teleport.armorCompatibility = {false, false, true};
    ASSERT_TRUE(Store(teleport)->IsTeleport());
    ASSERT_FALSE(CardsDB::Get(JUMP)->IsTeleport());
    auto where = [](const std::vector<CellData*>& cells) {
        std::vector<int32_t> columns;
        for (const CellData* cell : cells) columns.push_back(cell->i);
        return columns;
    };
    for (const bool marked : {true, false}) {
        SCOPED_TRACE(marked ? "marked" : "unmarked");
        LevelBytes row = LevelBytes::OpenGrid(5, 1);
        row.cells[1].canJumpOver = !marked;
        Load(row);
        ServerUnit& unit = Place(0, 0, 1, {713});
        Place(4, 0, 0);
        BuilderBehavior ai(unit);
        // The unit's own cell first, then the area's positions (its own among them).
        const std::vector<int32_t> reached = marked ? std::vector<int32_t>{0, 0} : std::vector<int32_t>{0, 0, 1, 2, 3};
        EXPECT_EQ(where(ai.GetReachableCells(CardsDB::Get(JUMP))), reached);
        EXPECT_EQ(where(ai.GetReachableCells(CardsDB::Get(713))), reached);
        // The run towards the enemy with the teleport: none past the mark, else onto the cell beside it.
        const auto runs = ai.RunToEnemy(0, 1);
        ASSERT_EQ(runs.size(), marked ? 0u : 1u);
        if (!marked) {
            EXPECT_EQ(AsUse(runs[0]).targetCellI, 3);
        }
        // The battle's own check stays: it takes the teleport there all the same.
        EXPECT_EQ(UseCardRequest::CheckMove(&unit, CardsDB::Get(713), board->GetCell(2, 0), *board, false),
                  std::nullopt);
    }
}

TEST_F(AttackAndMoveBuildersTest, ChoosingAMoveCard) {
    Store(Walk(714, 3));
    Store(Walk(715, 1));
    CardData gunAsMove = Weapon(716, 1, 1, CardData::AreaType::Line);
    gunAsMove.effort = 1;
    Store(gunAsMove);
    ServerUnit& unit = Place(2, 2, 1);
    BuilderBehavior ai(unit);
    auto choose = [&](std::vector<int32_t> ids) {
        std::vector<const CardData*> cards;
        for (int32_t id : ids) cards.push_back(CardsDB::Get(id));
        const CardData* card = ai.ChooseBestCardForMove(cards);
        return card ? card->id : 0;
    };
    EXPECT_EQ(choose({WALK, 714}), WALK);
    EXPECT_EQ(choose({WALK, 715}), 715);
    EXPECT_EQ(choose({715, JUMP, WALK}), JUMP);
    EXPECT_EQ(choose({GUN, 716}), 716);
    EXPECT_EQ(choose({}), 0);
    // Groups by reach and kind, one card of an id per group.
    const std::vector<int32_t> hand{WALK, WALK, JUMP, 714, GUN};
    unit.SetHand(&hand);
    const auto groups = ai.SplitMoveCardsByCat(ai.GetCardsForMoveDictionary());
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].movePoints, 3);
    EXPECT_FALSE(groups[0].isJump);
    EXPECT_EQ(groups[0].cards.size(), 3u);  // WALK, 714, GUN
    EXPECT_TRUE(groups[1].isJump);
    // The groups of another hand are that hand's alone, whatever groups the hand before made;
    // the first hand again groups as it did.
    const std::vector<int32_t> jumpOnly{JUMP};
    unit.SetHand(&jumpOnly);
    const auto fewer = ai.SplitMoveCardsByCat(ai.GetCardsForMoveDictionary());
    ASSERT_EQ(fewer.size(), 1u);
    EXPECT_TRUE(fewer[0].isJump);
    ASSERT_EQ(fewer[0].cards.size(), 1u);
    EXPECT_EQ(fewer[0].cards[0]->id, JUMP);
    unit.SetHand(&hand);
    const auto again = ai.SplitMoveCardsByCat(ai.GetCardsForMoveDictionary());
    ASSERT_EQ(again.size(), groups.size());
    for (size_t k = 0; k < groups.size(); ++k) {
        EXPECT_EQ(again[k].movePoints, groups[k].movePoints) << "group " << k;
        EXPECT_EQ(again[k].isJump, groups[k].isJump) << "group " << k;
        EXPECT_EQ(again[k].cards, groups[k].cards) << "group " << k;
    }
}

TEST_F(AttackAndMoveBuildersTest, RunToEnemyTurnsOnTheSpotOrGivesWay) {
    ServerUnit& unit = Place(2, 2, 1, {WALK, GUN});
    unit.SetDirection(Direction::Up);
    ServerUnit& enemy = Place(0, 2, 0);  // to the left
    BuilderBehavior ai(unit);
    auto turn = ai.RunToEnemy(0, 5);
    ASSERT_EQ(turn.size(), 1u);
    EXPECT_EQ(AsUse(turn[0]).moveDirection, static_cast<int32_t>(Direction::Left));
    EXPECT_EQ(AsUse(turn[0]).targetCellI, 2);
    EXPECT_EQ(AsUse(turn[0]).targetCellJ, 2);
    EXPECT_EQ(turn[0].weight(), 100.0f);
    unit.SetDirection(Direction::Left);
    EXPECT_TRUE(ai.RunToEnemy(0, 5).empty());
    (void)enemy;
}

TEST_F(AttackAndMoveBuildersTest, RunToEnemyStopsWithinAttackDistanceAndTakesTheFarthestSafeCell) {
    ServerUnit& unit = Place(0, 0, 1, {WALK, GUN});
    ServerUnit& enemy = Place(5, 5, 0);
    BuilderBehavior ai(unit);
    // The nearest free cell beside the enemy lies 9 steps away: within 0..9 nothing runs.
    EXPECT_TRUE(ai.RunToEnemy(0, 9).empty());
    auto runs = ai.RunToEnemy(0, 1);
    ASSERT_EQ(runs.size(), 1u);
    const UseCardRequest& run = AsUse(runs[0]);
    EXPECT_EQ(run.action, KorvaneServer::Operations::UseCardActionCodes::ACTION_MOVE);
    EXPECT_EQ(AIUtils::Distance(board->GetCell(run.targetCellI, run.targetCellJ), unit.GetCell()), 3);
    // Safety 100, the gun's expected wound 50, and 2 per turn of the 9-step run with reach 3 and 3 per turn.
    EXPECT_FLOAT_EQ(runs[0].weight(), 100 + 50 - 2 * (1 + std::ceil(6.0f / 3)));
    unit.movePoints = 0;
    EXPECT_TRUE(ai.RunToEnemy(0, 1).empty());
    (void)enemy;
}

// Cells (0, 0) to (9, 0) in a row, joined only by links three cells long: each step of a
// path costs three move points, and grid neighbours without a link are not a way.
LevelBytes LongLinksRow() {
    LevelBytes level;
    level.cellNumI = 10;
    level.cellNumJ = 1;
    for (uint8_t i = 0; i < 10; ++i) level.cells.push_back({i, 0});
    for (int32_t i = 0; i + 3 < 10; i += 3) level.Link(i, 0, i + 3, 0);
    return level;
}

TEST_F(AttackAndMoveBuildersTest, OnLongLinksEveryMoveChosenIsOneTheBattleTakes) {
    Load(LongLinksRow());
    ServerUnit& unit = Place(0, 0, 1, {WALK, JUMP});  // reach 3 walking and jumping
    Place(9, 0, 0);
    BuilderBehavior ai(unit);
    auto where = [&](const std::vector<CellData*>& cells) {
        std::vector<int32_t> columns;
        for (const CellData* cell : cells) columns.push_back(cell->i);
        return columns;
    };
    // (1, 0) and (2, 0) are grid steps away but no link leads there. (A jump's area holds the
    // unit's own cell too, after the cell the list starts with.)
    EXPECT_EQ(where(ai.GetReachableCells(CardsDB::Get(WALK))), (std::vector<int32_t>{0, 3}));
    EXPECT_EQ(where(ai.GetReachableCells(CardsDB::Get(JUMP))), (std::vector<int32_t>{0, 0, 3}));
    // The run towards the enemy beside (6, 0) costs 6: two cells of the path, but a walk of
    // reach 3 ends on the first, and an attack distance of 2 is not yet reached.
    auto runs = ai.RunToEnemy(0, 2);
    ASSERT_EQ(runs.size(), 1u);
    const UseCardRequest& run = AsUse(runs[0]);
    EXPECT_EQ(run.targetCellI, 3);
    EXPECT_EQ(UseCardRequest::CheckMove(&unit, CardsDB::Get(run.cardId), board->GetCell(3, 0), *board, false),
              std::nullopt);
    // Within an attack distance of 6 along the path nothing runs.
    EXPECT_TRUE(ai.RunToEnemy(0, 6).empty());
}

TEST_F(AttackAndMoveBuildersTest, ARunNeverEndsOnTheCellOfASurroundedEnemy) {
    ServerUnit& unit = Place(1, 2, 1, {WALK});
    ServerUnit& enemy = Place(2, 2, 0);
    Place(3, 2, 1);
    Place(2, 1, 1);
    Place(2, 3, 1);
    BuilderBehavior ai(unit);
    // Every cell beside the enemy is taken: the run's destination is the enemy's own cell.
    float weight = 0;
    Direction direction = Direction::Up;
    bool reached = true;
    EXPECT_EQ(ai.CalculateWeightForRunToEnemy(&enemy, CardsDB::Get(WALK), 0, 0, weight, direction, reached, false),
              nullptr);
    EXPECT_FALSE(reached);
    EXPECT_TRUE(ai.RunToEnemy(0, 0).empty());
}

TEST_F(AttackAndMoveBuildersTest, ARunToAPowerUpFacesTheLastOfTheNearestEnemies) {
    ServerUnit& unit = Place(0, 0, 1, {WALK});
    Place(0, 2, 0, {}, 0, 6);  // the power-up
    Place(2, 2, 0);  // 2 from it, to the right
    Place(0, 4, 0);  // 2 from it, ahead
    BuilderBehavior ai(unit);
    auto runs = ai.RunToPowerUp(2.0f, true);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(AsUse(runs[0]).targetCellI, 0);
    EXPECT_EQ(AsUse(runs[0]).targetCellJ, 2);
    EXPECT_EQ(AsUse(runs[0]).moveDirection, static_cast<int32_t>(Direction::Up));
    // Safety 100, nothing to wound, one turn: (100 - 2) x 2.
    EXPECT_FLOAT_EQ(runs[0].weight(), 196.0f);
}

// A behaviour keeps the runs' and the reach's lists from one weighing to the next: weighed
// again after each move of a table, on the board as it then stands, its runs and moves are
// those a new behaviour weighs.
TEST_F(AttackAndMoveBuildersTest, RunsWeighedAgainAreThoseANewBehaviourWeighs) {
    ServerUnit& unit = Place(0, 0, 1, {WALK, GUN});
    ServerUnit& near = Place(4, 4, 0);
    ServerUnit& far = Place(6, 1, 0);
    Place(0, 3, 0, {}, 0, 6);  // a power-up
    BuilderBehavior kept(unit);
    using Weighed = std::vector<std::tuple<int32_t, int32_t, int32_t, int32_t, float>>;
    auto weighed = [](const AbstractBehavior::Decisions& decisions) {
        Weighed list;
        for (const auto& decision : decisions) {
            const UseCardRequest& use = AsUse(decision);
            list.emplace_back(use.cardId, use.targetCellI, use.targetCellJ, use.moveDirection, decision.weight());
        }
        return list;
    };
    struct Move {
        ServerUnit* mover;
        int32_t i, j;
    };
    const std::vector<Move> moves = {{&unit, 0, 0}, {&unit, 2, 1}, {&near, 3, 2}, {&far, 5, 5}, {&unit, 1, 4}};
    size_t runsSeen = 0;
    for (const Move& move : moves) {
        move.mover->SetCell(board->GetCell(move.i, move.j));
        BuilderBehavior fresh(unit);
        const Weighed runs = weighed(kept.RunToEnemy(0, 1));
        EXPECT_EQ(runs, weighed(fresh.RunToEnemy(0, 1))) << "after a move to " << move.i << ", " << move.j;
        EXPECT_EQ(weighed(kept.RunToPowerUp(2.0f, false)), weighed(fresh.RunToPowerUp(2.0f, false)))
            << "after a move to " << move.i << ", " << move.j;
        EXPECT_EQ(weighed(kept.RunSomewhereToAttack(1, 0, 0, 0)), weighed(fresh.RunSomewhereToAttack(1, 0, 0, 0)))
            << "after a move to " << move.i << ", " << move.j;
        EXPECT_EQ(kept.GetReachableCells(CardsDB::Get(WALK)), fresh.GetReachableCells(CardsDB::Get(WALK)));
        runsSeen += runs.size();
    }
    EXPECT_GT(runsSeen, 0u);  // the table weighs runs, not only empty lists
}

TEST_F(AttackAndMoveBuildersTest, BeyondSixHandCardsAnEquippedWeaponTakesTheSharedIndex) {
    CardData rifle = Weapon(717, 4, 5, CardData::AreaType::Line);
    rifle.type = CardData::Type::ActiveEquip;
    rifle.ammoCapacity = 2;
    Store(rifle);
    ServerUnit& unit = Place(0, 0, 1, {WALK, WALK, WALK, WALK, WALK, WALK, GUN, GUN});
    unit.Equip(CardsDB::Get(717), 0);
    const auto cards = AbstractBehavior::GetCardsForImmediateAttack(&unit);
    std::vector<std::pair<int32_t, int32_t>> entries;
    for (const auto& [index, card] : cards) entries.emplace_back(index, card->id);
    EXPECT_EQ(entries, (std::vector<std::pair<int32_t, int32_t>>{{6, 717}, {7, GUN}}));
}

TEST_F(AttackAndMoveBuildersTest, CardsByIndexKeepTheOrderAddedAndRefuseAnIndexTwice) {
    // The builders break ties between cards by this order, whatever the indexes are.
    const std::vector<std::vector<int32_t>> orders = {{3, 0, 7}, {0, 1, 2, 6}, {7, 6, 5, 4, 3, 2, 1, 0}, {}};
    for (const auto& order : orders) {
        AbstractBehavior::CardsByIndex cards;
        for (int32_t index : order) cards.Add(index, CardsDB::Get(index % 2 ? WALK : GUN));
        std::vector<int32_t> listed;
        for (const auto& [index, card] : cards) {
            listed.push_back(index);
            EXPECT_EQ(card, CardsDB::Get(index % 2 ? WALK : GUN));
        }
        EXPECT_EQ(listed, order);
        EXPECT_EQ(cards.size(), order.size());
        EXPECT_EQ(cards.empty(), order.empty());
        for (int32_t index : order) EXPECT_THROW(cards.Add(index, CardsDB::Get(WALK)), korv::ArgumentException);
        EXPECT_EQ(cards.size(), order.size());  // a refused entry is not added
        cards.Clear();
        EXPECT_TRUE(cards.empty());
        cards.Add(order.empty() ? 0 : order.front(), CardsDB::Get(GUN));
        EXPECT_EQ(cards.size(), 1u);  // a cleared list takes its indexes again
    }
}

TEST_F(AttackAndMoveBuildersTest, RunSomewhereToAttackMovesIntoAFiringSpot) {
    ServerUnit& unit = Place(0, 0, 1, {WALK, GUN});
    unit.SetDirection(Direction::Up);
    Place(3, 5, 0);
    BuilderBehavior ai(unit);
    EXPECT_TRUE(ai.AttackSomeone(1, 0, 0, 0).empty());
    auto moves = ai.RunSomewhereToAttack(1, 0, 0, 0);
    ASSERT_EQ(moves.size(), 1u);
    const UseCardRequest& move = AsUse(moves[0]);
    EXPECT_EQ(move.cardId, WALK);
    EXPECT_EQ(moves[0].weight(), 50.0f);
    // From there the gun's line covers the enemy along the chosen facing.
    unit.SetCell(board->GetCell(move.targetCellI, move.targetCellJ));
    unit.SetDirection(static_cast<Direction>(move.moveDirection));
    EXPECT_EQ(ai.AttackSomeone(1, 0, 0, 0).size(), 1u);
}

// A move onto the unit's own cell turns it only with a move card or a jump: with any other
// card the battle spends the card and the unit keeps its facing (and a client waits for a
// turn that never comes). Hemmed in, with the enemy beside it to its left, the unit turns
// only when its hand holds such a card.
TEST_F(AttackAndMoveBuildersTest, ATurnOnTheSpotComesOnlyWithACardTheBattleTurnsTheUnitWith) {
    struct Case {
        const char* name;
        std::vector<int32_t> hand;
        int32_t turnCard;  // 0: no turn on the spot
    };
    const std::vector<Case> cases = {
        {"a gun only", {GUN}, 0},
        {"a walk and a gun", {WALK, GUN}, WALK},
        {"a jump and a gun", {JUMP, GUN}, JUMP},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Load(LevelBytes::OpenGrid(8, 8));
        ServerUnit& unit = Place(2, 2, 1, c.hand);
        unit.SetDirection(Direction::Up);
        Place(1, 2, 0);  // the enemy, to the left
        for (auto [i, j] : {std::pair{3, 2}, {2, 3}, {2, 1}}) Place(i, j, 1);
        BuilderBehavior ai(unit);
        EXPECT_TRUE(UseCardRequest::TurnsInPlace(*CardsDB::Get(c.turnCard ? c.turnCard : GUN)) == (c.turnCard != 0));
        auto runs = ai.RunToEnemy(0, 5);
        auto attacks = ai.RunSomewhereToAttack(1, 0, 0, 0);
        if (!c.turnCard) {
            EXPECT_TRUE(runs.empty());
            EXPECT_TRUE(attacks.empty());
            continue;
        }
        ASSERT_EQ(runs.size(), 1u);
        EXPECT_EQ(AsUse(runs[0]).cardId, c.turnCard);
        EXPECT_EQ(AsUse(runs[0]).moveDirection, static_cast<int32_t>(Direction::Left));
        EXPECT_EQ(std::pair(AsUse(runs[0]).targetCellI, AsUse(runs[0]).targetCellJ), std::pair(2, 2));
        ASSERT_FALSE(attacks.empty());
        for (const auto& attack : attacks) {
            if (AsUse(attack).targetCellI != 2 || AsUse(attack).targetCellJ != 2) continue;
            EXPECT_TRUE(UseCardRequest::TurnsInPlace(*CardsDB::Get(AsUse(attack).cardId)));
            EXPECT_EQ(AsUse(attack).moveDirection, static_cast<int32_t>(Direction::Left));
        }
    }
}

// While the behaviour thinks, its searches look at the units it listed as findable when the
// thought began: they find what a search of the board's cells finds, in the same order.
TEST_F(AttackAndMoveBuildersTest, ASearchWhileThinkingFindsWhatASearchOfTheCellsFinds) {
    struct SearchingBehavior : BuilderBehavior {
        using BuilderBehavior::BuilderBehavior;
        Decisions CalculateDecisions() override {
            GetUnitsInUseArea(CardData::AreaType::Round, 0, 9, _unit->GetCell(), _unit->direction, &enemies, &allies,
                              false);
            return {};
        }
        std::vector<ServerUnit*> enemies, allies;
    };
    // Made out of grid order, so the board's list of units is not the cells' order.
    ServerUnit& unit = Place(4, 4, 1, {WALK});
    Place(7, 1, 0);
    Place(0, 6, 1);
    Place(3, 3, 0);
    ServerUnit& dead = Place(1, 1, 0);
    dead.health = 0;
    Place(6, 6, 0, {}, 0, 4);  // a mine: it holds no cell
    Place(2, 5, 0, {}, 0, 3);  // a barrel
    Place(0, 0, 1);
    SearchingBehavior ai(unit);
    EXPECT_EQ(ai.Think(), nullptr);
    std::vector<ServerUnit*> enemies, allies;
    ai.GetUnitsInUseArea(CardData::AreaType::Round, 0, 9, unit.GetCell(), unit.direction, &enemies, &allies, false);
    EXPECT_FALSE(enemies.empty());
    EXPECT_FALSE(allies.empty());
    EXPECT_EQ(ai.enemies, enemies);
    EXPECT_EQ(ai.allies, allies);
}

// One behaviour's area searches one after another, wider and narrower, of one shape and
// of others, each find what a new behaviour's first search finds.
TEST_F(AttackAndMoveBuildersTest, AreaSearchesInARowFindWhatEachFindsAlone) {
    using T = CardData::AreaType;
    ServerUnit& unit = Place(3, 3, 1);
    ServerUnit& ahead = Place(3, 6, 0);
    ServerUnit& right = Place(5, 3, 0);
    Place(1, 1, 0);
    ServerUnit& ally = Place(3, 4, 1);
    struct Search {
        T shape;
        int32_t minRange, maxRange;
        Direction facing;
    };
    const Search searches[] = {{T::RangedLine, 1, 4, Direction::Up}, {T::RangedLine, 1, 2, Direction::Right},
                               {T::Round, 0, 1, Direction::Up},      {T::Line, 1, 2, Direction::Up},
                               {T::Round, 0, 4, Direction::Down},    {T::Sector, 0, 3, Direction::Right},
                               {T::RangedLine, 1, 4, Direction::Up}};
    BuilderBehavior ai(unit);
    std::vector<std::vector<ServerUnit*>> enemiesFound, alliesFound;
    for (const Search& s : searches) {
        SCOPED_TRACE(static_cast<int>(s.shape));
        std::vector<ServerUnit*> enemies, allies, aloneEnemies, aloneAllies;
        ai.GetUnitsInUseArea(s.shape, s.minRange, s.maxRange, unit.GetCell(), s.facing, &enemies, &allies, false);
        BuilderBehavior alone(unit);
        alone.GetUnitsInUseArea(s.shape, s.minRange, s.maxRange, unit.GetCell(), s.facing, &aloneEnemies,
                                &aloneAllies, false);
        EXPECT_EQ(enemies, aloneEnemies);
        EXPECT_EQ(allies, aloneAllies);
        enemiesFound.push_back(enemies);
        alliesFound.push_back(allies);
    }
    EXPECT_EQ(enemiesFound[0], (std::vector<ServerUnit*>{&ahead}));
    EXPECT_EQ(enemiesFound[1], (std::vector<ServerUnit*>{&right}));
    EXPECT_TRUE(enemiesFound[3].empty());
    EXPECT_EQ(alliesFound[3], (std::vector<ServerUnit*>{&ally}));
    EXPECT_EQ(enemiesFound[4].size(), 3u);
    EXPECT_EQ(enemiesFound[6], enemiesFound[0]);
}

// While thinking, area searches one after another (a shape again with another facing, a shape
// met before, a shape too large for its offsets to be listed, again) each find what a search of
// the board's cells finds, in the same order.
TEST_F(AttackAndMoveBuildersTest, AreaSearchesInARowWhileThinkingFindWhatSearchesOfTheCellsFind) {
    using T = CardData::AreaType;
    struct Search {
        T shape;
        int32_t minRange, maxRange;
        Direction facing;
    };
    static constexpr Search SEARCHES[] = {
        {T::RangedLine, 1, 4, Direction::Up}, {T::RangedLine, 1, 4, Direction::Right},
        {T::Round, 0, 1, Direction::Up},      {T::Round, 0, 1, Direction::Up},
        {T::Round, 0, 60, Direction::Down},   {T::Round, 0, 60, Direction::Left},
        {T::Sector, 0, 3, Direction::Right},  {T::RangedLine, 1, 4, Direction::Up},
        {T::Round, 0, 4, Direction::Down}};
    struct SearchingBehavior : BuilderBehavior {
        using BuilderBehavior::BuilderBehavior;
        Decisions CalculateDecisions() override {
            for (const Search& s : SEARCHES) {
                std::vector<ServerUnit*> enemies, allies;
                GetUnitsInUseArea(s.shape, s.minRange, s.maxRange, _unit->GetCell(), s.facing, &enemies, &allies,
                                  false);
                found.emplace_back(enemies, allies);
            }
            return {};
        }
        std::vector<std::pair<std::vector<ServerUnit*>, std::vector<ServerUnit*>>> found;
    };
    ServerUnit& unit = Place(3, 3, 1, {WALK});
    Place(3, 6, 0);
    Place(5, 3, 0);
    Place(1, 1, 0);
    Place(7, 0, 0);
    Place(3, 4, 1);
    Place(0, 3, 1);
    SearchingBehavior ai(unit);
    EXPECT_EQ(ai.Think(), nullptr);
    ASSERT_EQ(ai.found.size(), std::size(SEARCHES));
    size_t anyFound = 0;
    for (size_t n = 0; n < std::size(SEARCHES); ++n) {
        SCOPED_TRACE(n);
        const Search& s = SEARCHES[n];
        std::vector<ServerUnit*> enemies, allies;
        BuilderBehavior cells(unit);
        cells.GetUnitsInUseArea(s.shape, s.minRange, s.maxRange, unit.GetCell(), s.facing, &enemies, &allies, false);
        EXPECT_EQ(ai.found[n].first, enemies);
        EXPECT_EQ(ai.found[n].second, allies);
        anyFound += enemies.size() + allies.size();
    }
    EXPECT_GT(anyFound, 0u);
}

}  // namespace
}  // namespace korv::testing
