// What the AI leaves unweighed: a run towards an enemy whose bound cannot beat a run weighed
// already, and (while it thinks) a cell whose attack ceiling cannot beat the best cell so far,
// an area search with no unit it looks for within the shape's reach, a line of fire traced
// twice. Every decision stays the one a full weighing gives.

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/TextFormat.h"
#include "support/AIBoard.h"

namespace korv::testing {
namespace korv_weighing_bounds_test {

using KorvaneServer::GameData::CardsDB;

// A decision as the tests compare it: weight, card, target cell and facing.
using Described = std::tuple<float, int32_t, int32_t, int32_t, int32_t>;

std::vector<Described> Describe(const KorvaneServer::AI::New::AbstractBehavior::Decisions& decisions) {
    std::vector<Described> described;
    for (const auto& decision : decisions) {
        const auto& use = dynamic_cast<const KorvaneServer::GameOperations::UseCardRequest&>(*decision.operation());
        described.emplace_back(decision.weight(), use.cardId, use.targetCellI, use.targetCellJ, use.moveDirection);
    }
    return described;
}

// A behaviour that moves to attack and runs towards enemies, keeping what it listed each time.
class RecordingBehavior : public KorvaneServer::AI::New::AbstractBehavior {
public:
    explicit RecordingBehavior(KorvaneServer::ServerUnit& unit) { SetUnit(&unit); }
    Decisions CalculateDecisions() override {
        BuildDangerousAreas();
        Decisions decisions = RunSomewhereToAttack(1.0f, safetyCoeff, 0.1f, 1.0f);
        Append(decisions, RunToEnemy(0, 1));
        listed = Describe(decisions);
        return decisions;
    }
    std::vector<Described> listed;
    float safetyCoeff = 1.0f;  // a simple play's is zero
};

// A unit a case places: its cell, team, hand and health.
struct Unit {
    int32_t i, j, team;
    std::vector<int32_t> hand;
    int32_t health = 10;
};

class WeighingBoundsTest : public AIBoard {
protected:
    static constexpr int32_t SPLASH = 720;  // round, range 3, one target
    static constexpr int32_t BLAST = 721;   // round, range 2, every target
    static constexpr int32_t BEAM = 722;    // three lines side by side, range 4
    void SetUp() override {
        AIBoard::SetUp();
        Store(Weapon(SPLASH, 6, 3, CardData::AreaType::Round));
        Store(Weapon(BLAST, 4, 2, CardData::AreaType::Round, CardData::TargetsNum::All));
        Store(Weapon(BEAM, 5, 4, CardData::AreaType::RangedLine));
    }
    // A 10 x 10 grid with a wall (taken, not shootable) on each of the cells.
    void LoadWithWalls(const std::vector<std::pair<int32_t, int32_t>>& walls) {
        LevelBytes level = LevelBytes::OpenGrid(10, 10);
        for (LevelBytes::Cell& cell : level.cells)
            for (auto [i, j] : walls)
                if (cell.i == i && cell.j == j) {
                    cell.isBusy = true;
                    cell.isShootable = false;
                }
        Load(level);
    }
    // That grid with the units placed; gives the first, the AI's.
    ServerUnit& LoadWithUnits(const std::vector<std::pair<int32_t, int32_t>>& walls, const std::vector<Unit>& units) {
        LoadWithWalls(walls);
        ServerUnit* first = nullptr;
        for (const Unit& u : units) {
            ServerUnit& unit = Place(u.i, u.j, u.team, u.hand);
            unit.health = u.health;
            if (!first) first = &unit;
        }
        return *first;
    }
};

TEST_F(WeighingBoundsTest, WhileThinkingTheDecisionsAreThoseOfAFullWeighing) {
    struct Case {
        const char* name;
        std::vector<std::pair<int32_t, int32_t>> walls;
        std::vector<Unit> units;  // the first is the AI's
    };
    const std::vector<Case> cases = {
        {"a gun and an enemy out of line", {}, {{0, 0, 1, {WALK, GUN}}, {3, 5, 0, {}}}},
        {"a wall in the only line of fire", {{3, 2}}, {{0, 0, 1, {WALK, GUN}}, {3, 5, 0, {}}}},
        {"a wall hides one of two enemies",
         {{2, 2}, {2, 3}},
         {{0, 2, 1, {WALK, GUN, SPLASH}}, {4, 2, 0, {}}, {2, 6, 0, {}, 4}}},
        {"round cards on several enemies and an ally beside them",
         {{5, 5}},
         {{1, 1, 1, {WALK, JUMP, SPLASH, BLAST, BLAST}},
          {4, 3, 0, {}},
          {5, 3, 0, {}, 3},
          {4, 4, 1, {}},
          {8, 8, 0, {}}}},
        {"enemies armed: cells in their danger areas weigh less",
         {{6, 1}},
         {{0, 0, 1, {WALK, BEAM, GUN}}, {5, 4, 0, {GUN}}, {7, 2, 0, {BEAM}, 6}, {2, 8, 0, {SPLASH}}}},
        {"nothing within any reach", {}, {{0, 0, 1, {WALK, BLAST}}, {9, 9, 0, {}}}},
    };
    for (const Case& c : cases) {
        for (const float safety : {1.0f, 0.0f}) {
            SCOPED_TRACE(korv::Format("{0}, safety coefficient {1}", c.name, safety));
            RecordingBehavior ai(LoadWithUnits(c.walls, c.units));
            ai.safetyCoeff = safety;
            const auto full = Describe(ai.CalculateDecisions());  // outside a think: every search in full
            ASSERT_FALSE(full.empty());
            const auto command = ai.Think();
            EXPECT_EQ(ai.listed, full);
            // The command is the first of the heaviest.
            size_t heaviest = 0;
            for (size_t n = 1; n < full.size(); ++n)
                if (std::get<0>(full[n]) > std::get<0>(full[heaviest])) heaviest = n;
            ASSERT_NE(command, nullptr);
            const auto& use = dynamic_cast<const UseCardRequest&>(*command);
            EXPECT_EQ(std::make_tuple(use.cardId, use.targetCellI, use.targetCellJ, use.moveDirection),
                      std::make_tuple(std::get<1>(full[heaviest]), std::get<2>(full[heaviest]),
                                      std::get<3>(full[heaviest]), std::get<4>(full[heaviest])));
        }
    }
}

// A behaviour that searches every shape in every facing from its cell, keeping what it found
// the last time it thought.
class SearchingBehavior : public KorvaneServer::AI::New::AbstractBehavior {
public:
    explicit SearchingBehavior(KorvaneServer::ServerUnit& unit) { SetUnit(&unit); }
    Decisions CalculateDecisions() override {
        found = SearchAll();
        return {};
    }
    // Who each search finds (enemies, then allies), shape by shape, ranges, facing.
    std::vector<std::vector<KorvaneServer::ServerUnit*>> SearchAll() const {
        std::vector<std::vector<KorvaneServer::ServerUnit*>> all;
        for (int32_t type = 0; type <= static_cast<int32_t>(CardData::AreaType::RangedPlus); ++type)
            for (auto [minRange, maxRange] : {std::pair{0, 2}, std::pair{1, 4}, std::pair{2, 6}})
                for (Direction facing : FACINGS) {
                    std::vector<KorvaneServer::ServerUnit*> enemies, allies;
                    GetUnitsInUseArea(static_cast<CardData::AreaType>(type), minRange, maxRange, unit()->GetCell(),
                                      facing, &enemies, &allies, true);
                    all.push_back(enemies);
                    all.push_back(allies);
                }
        return all;
    }
    std::vector<std::vector<KorvaneServer::ServerUnit*>> found;
};

// The unit's area searches while it thinks find what the same searches find outside a think
// (every area listed in full), in the same order; and some search finds several units.
void ExpectThinkingSearchesFindTheFullSearches(KorvaneServer::ServerUnit& unit) {
    SearchingBehavior ai(unit);
    const auto full = ai.SearchAll();
    ai.Think();
    EXPECT_EQ(ai.found, full);
    size_t most = 0;
    for (const auto& list : full) most = std::max(most, list.size());
    EXPECT_GE(most, 3u);
}

TEST_F(WeighingBoundsTest, WhileThinkingAnAreaSearchFindsWhatAFullSearchFindsInItsOrder) {
    // Units all round the searcher, two behind a wall; every shape lists several of them.
    LoadWithWalls({{4, 6}});
    ServerUnit& unit = Place(4, 4, 1, {WALK});
    const std::vector<std::tuple<int32_t, int32_t, int32_t>> others = {
        {4, 7, 0}, {4, 8, 1}, {2, 4, 0}, {6, 4, 0}, {5, 5, 1}, {3, 3, 0}, {4, 1, 0}, {7, 7, 0}, {1, 7, 1}, {4, 5, 0}};
    for (auto [i, j, team] : others) Place(i, j, team);
    // The searches find several units in some order, and the wall hides some.
    ExpectThinkingSearchesFindTheFullSearches(unit);
}

TEST_F(WeighingBoundsTest, WhileThinkingALargerUnitsAreaSearchFindsWhatAFullSearchFindsInItsOrder) {
    // A two-cell unit searches from each of its front cells (facing each way in turn), each line of
    // fire from its cell; a unit before two fronts is found once.
    LoadWithWalls({{4, 7}, {6, 7}, {2, 5}, {3, 7}, {7, 3}, {6, 4}, {3, 2}});
    ServerUnit& unit = Place(4, 4, 1, {WALK});
    unit.size = 2;
    unit.SetCell(board->GetCell(4, 4));
    const std::vector<std::tuple<int32_t, int32_t, int32_t>> others = {
        {4, 8, 0}, {5, 8, 1}, {2, 4, 0}, {7, 5, 0}, {3, 3, 1}, {6, 6, 0}, {4, 1, 0}, {8, 8, 0}, {1, 7, 1}, {5, 6, 0},
        {7, 7, 0}, {2, 6, 0}, {8, 4, 0}, {1, 3, 0}, {3, 9, 0}, {7, 1, 1}, {2, 2, 0}, {9, 6, 0}};
    for (auto [i, j, team] : others) Place(i, j, team);
    for (Direction facing : AbstractBehavior::FACINGS) {
        SCOPED_TRACE(static_cast<int32_t>(facing));
        unit.direction = facing;
        ExpectThinkingSearchesFindTheFullSearches(unit);
    }
}

TEST_F(WeighingBoundsTest, AShapesOffsetsFoundOnOneBoardServeTheSearchesOfAnotherBoard) {
    // The offsets are found once for every board: a behaviour of a grid of another size and
    // another unit's place, thinking after the first, finds what its full searches find.
    struct Board {
        int32_t rows, columns;
        std::pair<int32_t, int32_t> searcher;
        std::vector<std::tuple<int32_t, int32_t, int32_t>> others;
    };
    const std::vector<Board> boards = {
        {10, 10, {4, 4}, {{4, 7, 0}, {2, 4, 0}, {6, 4, 1}, {5, 5, 0}, {3, 3, 0}, {7, 7, 0}}},
        {6, 14, {1, 9}, {{1, 12, 0}, {0, 9, 0}, {3, 9, 1}, {2, 10, 0}, {4, 6, 0}, {1, 5, 0}, {5, 13, 0}}},
        {15, 5, {12, 2}, {{9, 2, 0}, {12, 0, 0}, {14, 4, 1}, {11, 3, 0}, {13, 1, 0}, {8, 4, 0}}},
    };
    for (const Board& b : boards) {
        SCOPED_TRACE(b.rows * 100 + b.columns);
        Load(LevelBytes::OpenGrid(b.rows, b.columns));
        ServerUnit& unit = Place(b.searcher.first, b.searcher.second, 1, {WALK});
        for (auto [i, j, team] : b.others) Place(i, j, team);
        ExpectThinkingSearchesFindTheFullSearches(unit);
    }
}

// A behaviour that, while it thinks, weighs an attack from every cell of the board with the
// unit's attack cards and sets the attack ceiling against each weight.
class CeilingBehavior : public KorvaneServer::AI::New::AbstractBehavior {
public:
    explicit CeilingBehavior(KorvaneServer::ServerUnit& unit) { SetUnit(&unit); }
    Decisions CalculateDecisions() override {
        BuildDangerousAreas();
        const CardsByIndex cards = GetCardsForImmediateAttack(unit());
        const AttackCeiling ceiling(*this, cards, 1.0f, 1.0f, 0.1f, 1.0f);
        holds = ceiling.Holds();
        const auto& map = level()->map;
        for (int32_t i = 0; i < map.cellNumI; ++i)
            for (int32_t j = 0; j < map.cellNumJ; ++j) {
                const CellData* cell = map.GetCellData(i, j);
                if (!cell) continue;
                float weight = 0.0f;
                Direction facing = Direction::Down;
                CalculateCellWeightForAttack(cell, cards, weight, facing, 1.0f, 1.0f, 0.1f, 1.0f);
                // The ceiling of an attack that weighs something is at least its weight: not at most
                // anything below it (a cell is taken only when heavier than the best so far, at first 0).
                const bool below = weight > 0.0f && ceiling.AtMost(cell, std::nextafter(weight, -1000.0f));
                weighed.push_back({cell->i, cell->j, weight, below, ceiling.AtMost(cell, 0.0f)});
            }
        return {};
    }
    struct Weighed {
        int32_t i, j;
        float weight;
        bool ceilingBelowWeight;
        bool ceilingAtMostNothing;
    };
    bool holds = false;
    std::vector<Weighed> weighed;
};

TEST_F(WeighingBoundsTest, AnAttackCeilingIsNeverBelowTheWeightAndLeavesOutWhatNoAreaOrLineReaches) {
    struct Case {
        const char* name;
        std::vector<std::pair<int32_t, int32_t>> walls;
        std::vector<Unit> units;  // the first is the AI's
        // A cell with an enemy within the card's box of offsets whose attack weighs nothing.
        std::pair<int32_t, int32_t> unreached;
    };
    const std::vector<Case> cases = {
        {"a round card: an enemy in the corner of its box", {}, {{0, 0, 1, {SPLASH}}, {5, 5, 0, {}}}, {3, 3}},
        {"a wall in the only line of fire", {{5, 3}}, {{0, 0, 1, {SPLASH}}, {5, 5, 0, {}}}, {5, 2}},
        {"lines each way: enemies near and far, one behind a wall",
         {{2, 6}},
         {{0, 0, 1, {BEAM, GUN}}, {2, 2, 0, {}}, {2, 7, 0, {}, 4}, {6, 2, 0, {}}, {7, 7, 0, {}, 20}},
         {4, 4}},
        {"more allies than enemies in a round card's area", {}, {{0, 0, 1, {SPLASH}}, {5, 5, 0, {}}, {5, 6, 1, {}}, {6, 5, 1, {}}},
         {5, 4}},
        {"more allies than enemies in a round card's area, one behind a wall",
         {{5, 3}, {7, 5}},
         {{0, 0, 1, {SPLASH}}, {5, 5, 0, {}}, {5, 6, 1, {}}, {6, 5, 1, {}}},
         {5, 2}},
        {"round cards hitting one or all, an ally beside the enemies",
         {{5, 5}},
         {{1, 1, 1, {SPLASH, BLAST, BLAST}}, {4, 3, 0, {}}, {5, 3, 0, {}, 3}, {4, 4, 1, {}}, {8, 8, 0, {}}},
         {6, 6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CeilingBehavior ai(LoadWithUnits(c.walls, c.units));
        ai.Think();
        ASSERT_TRUE(ai.holds);
        ASSERT_FALSE(ai.weighed.empty());
        size_t weighing = 0;
        for (const auto& w : ai.weighed) {
            SCOPED_TRACE(w.i * 10 + w.j);
            EXPECT_FALSE(w.ceilingBelowWeight) << w.weight;
            if (w.weight > 0.0f) ++weighing;
            if (std::make_pair(w.i, w.j) == c.unreached) {
                EXPECT_EQ(w.weight, 0.0f);
                EXPECT_TRUE(w.ceilingAtMostNothing);
            }
        }
        EXPECT_GT(weighing, 0u);
    }
}

// A behaviour that, while it thinks, sets up one ceiling after another, each with the unit's attack
// cards from a given one on, and notes each one's answers for every cell at a few weights.
class CeilingsInTurnBehavior : public KorvaneServer::AI::New::AbstractBehavior {
public:
    CeilingsInTurnBehavior(KorvaneServer::ServerUnit& unit, std::vector<size_t> firstCards)
        : firstCards(std::move(firstCards)) {
        SetUnit(&unit);
    }
    Decisions CalculateDecisions() override {
        BuildDangerousAreas();
        const CardsByIndex all = GetCardsForImmediateAttack(unit());
        answers.clear();
        for (size_t first : firstCards) {
            CardsByIndex cards;
            size_t n = 0;
            for (const auto& [index, card] : all)
                if (n++ >= first) cards.Add(index, card);
            const AttackCeiling ceiling(*this, cards, 1.0f, 1.0f, 0.1f, 1.0f);
            std::vector<bool> atMost;
            const auto& map = level()->map;
            for (int32_t i = 0; i < map.cellNumI; ++i)
                for (int32_t j = 0; j < map.cellNumJ; ++j)
                    for (float weight : {0.0f, 60.0f, 120.0f, 180.0f})
                        atMost.push_back(ceiling.Holds() && ceiling.AtMost(map.GetCellData(i, j), weight));
            answers.push_back(std::move(atMost));
        }
        return {};
    }
    std::vector<size_t> firstCards;
    std::vector<std::vector<bool>> answers;  // by ceiling: by cell, then by weight
};

TEST_F(WeighingBoundsTest, ACeilingSetUpAfterOthersAnswersAsTheFirstOfANewBehaviour) {
    // Ceilings one after another, in one think and in the next after the board changed, each with
    // fewer cards, enemies or allies than the one before: each gives what a new behaviour's gives.
    struct Case {
        const char* name;
        std::vector<Unit> units;  // the first is the AI's, the second moves away between thinks
        std::vector<size_t> firstCards;
    };
    const std::vector<Case> cases = {
        {"every card, then the last ones",
         {{0, 0, 1, {SPLASH, BLAST, BEAM, GUN}}, {5, 5, 0, {}}, {2, 7, 0, {}, 4}, {6, 2, 0, {}}, {4, 4, 1, {}}},
         {0, 2, 3, 1}},
        {"one card, then every card",
         {{3, 3, 1, {BEAM, SPLASH}}, {3, 6, 0, {}}, {6, 3, 0, {}, 30}, {1, 1, 1, {}}, {8, 8, 0, {}}},
         {1, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ServerUnit& unit = LoadWithUnits({}, c.units);
        ServerUnit* moving = board->GetCell(c.units[1].i, c.units[1].j)->occupant();
        ASSERT_NE(moving, nullptr);
        CeilingsInTurnBehavior kept(unit, c.firstCards);
        for (int think = 0; think < 2; ++think) {
            SCOPED_TRACE(think);
            if (think == 1) moving->SetCell(board->GetCell(9, 0));
            kept.Think();
            ASSERT_EQ(kept.answers.size(), c.firstCards.size());
            for (size_t k = 0; k < c.firstCards.size(); ++k) {
                SCOPED_TRACE(k);
                CeilingsInTurnBehavior fresh(unit, {c.firstCards[k]});
                fresh.Think();
                ASSERT_EQ(fresh.answers.size(), 1u);
                // Some cells' attacks may outweigh some of the weights, some none.
                EXPECT_NE(std::count(fresh.answers[0].begin(), fresh.answers[0].end(), false), 0);
                EXPECT_NE(std::count(fresh.answers[0].begin(), fresh.answers[0].end(), true), 0);
                EXPECT_EQ(kept.answers[k], fresh.answers[0]);
            }
        }
    }
}

TEST_F(WeighingBoundsTest, ARunsBoundIsNeverBelowItsWeight) {
    // Enemies at several distances, one behind a wall the path goes round, one sturdier.
    LoadWithWalls({{3, 1}, {3, 2}, {3, 3}});
    ServerUnit& unit = Place(1, 2, 1, {WALK, GUN});
    std::vector<ServerUnit*> enemies = {&Place(5, 2, 0), &Place(8, 8, 0), &Place(1, 9, 0), &Place(6, 0, 0)};
    enemies.back()->health = 30;
    BuilderBehavior ai(unit);
    for (ServerUnit* enemy : enemies) {
        SCOPED_TRACE(enemy->GetCell()->i * 10 + enemy->GetCell()->j);
        for (int32_t maxRange : {0, 1, 5}) {
            float weight = 0.0f;
            Direction direction = Direction::Up;
            bool reached = false;
            const CellData* cell = ai.CalculateWeightForRunToEnemy(enemy, CardsDB::Get(WALK), 0, maxRange, weight,
                                                                   direction, reached, false);
            const auto bound = ai.BoundRunToEnemy(enemy, CardsDB::Get(WALK), maxRange);
            if (cell) {
                EXPECT_GE(bound.weight, weight);
            }
            if (reached) {
                EXPECT_TRUE(bound.mayReachAttackDistance);
            }
        }
    }
    // Without move points no run weighs anything.
    unit.movePoints = 0;
    EXPECT_FALSE(ai.BoundRunToEnemy(enemies.front(), CardsDB::Get(WALK), 5).mayReachAttackDistance);
}

// A run weighed with what its bound found weighs as the run weighed afresh: the same cell,
// weight, facing and reach of attack distance, for enemies near, far, behind a wall and sturdier,
// within several attack distances, with and without move points.
TEST_F(WeighingBoundsTest, ARunWeighedFromItsBoundWeighsAsOneWeighedAfresh) {
    LoadWithWalls({{3, 1}, {3, 2}, {3, 3}});
    ServerUnit& unit = Place(1, 2, 1, {WALK, GUN});
    std::vector<ServerUnit*> enemies = {&Place(5, 2, 0), &Place(8, 8, 0), &Place(1, 9, 0), &Place(6, 0, 0)};
    enemies.back()->health = 30;
    BuilderBehavior ai(unit);
    size_t runs = 0;
    for (int32_t movePoints : {unit.movePoints, 0}) {
        unit.movePoints = movePoints;
        for (ServerUnit* enemy : enemies) {
            for (int32_t maxRange : {0, 1, 5}) {
                SCOPED_TRACE(std::to_string(enemy->GetCell()->i * 10 + enemy->GetCell()->j) + " range " +
                             std::to_string(maxRange) + " move points " + std::to_string(movePoints));
                float weight = -1.0f, boundWeight = -2.0f;
                Direction direction = Direction::Up, boundDirection = Direction::Left;
                bool reached = false, boundReached = true;
                const CellData* cell = ai.CalculateWeightForRunToEnemy(enemy, CardsDB::Get(WALK), 0, maxRange, weight,
                                                                       direction, reached, false);
                const auto bound = ai.BoundRunToEnemy(enemy, CardsDB::Get(WALK), maxRange);
                const CellData* boundCell = ai.CalculateWeightForBoundRun(
                    enemy, bound, CardsDB::Get(WALK), 0, maxRange, boundWeight, boundDirection, boundReached, false);
                EXPECT_EQ(boundCell, cell);
                EXPECT_EQ(boundWeight, weight);
                EXPECT_EQ(boundReached, reached);
                if (cell) {
                    EXPECT_EQ(boundDirection, direction);
                    ++runs;
                }
            }
        }
    }
    EXPECT_NE(runs, 0u);
}

TEST_F(WeighingBoundsTest, RunToEnemyListsOnlyTheRunsThatMayBeTheHeaviestAndKeepsTheFirstOfEqualOnes) {
    struct Case {
        const char* name;
        std::vector<std::pair<int32_t, int32_t>> enemies;
        size_t listed;      // runs listed
        size_t heaviestOf;  // the enemy the heaviest run goes to
    };
    const std::vector<Case> cases = {
        {"the nearer enemy second", {{7, 7}, {0, 5}}, 1, 1},
        {"the nearer enemy first", {{0, 5}, {7, 7}}, 1, 0},
        {"two enemies as far", {{0, 7}, {7, 0}}, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Load(LevelBytes::OpenGrid(8, 8));
        ServerUnit& unit = Place(0, 0, 1, {WALK});
        std::vector<ServerUnit*> enemies;
        for (auto [i, j] : c.enemies) enemies.push_back(&Place(i, j, 0));
        BuilderBehavior ai(unit);
        // The reference: every run weighed, the first of the heaviest.
        float heaviest = 0.0f;
        std::optional<size_t> heaviestOf;
        std::vector<const CellData*> cells;
        for (size_t k = 0; k < enemies.size(); ++k) {
            float weight = 0.0f;
            Direction direction = Direction::Up;
            bool reached = false;
            cells.push_back(ai.CalculateWeightForRunToEnemy(enemies[k], CardsDB::Get(WALK), 0, 0, weight, direction,
                                                            reached, false));
            ASSERT_NE(cells.back(), nullptr);
            if (!heaviestOf || weight > heaviest) {
                heaviest = weight;
                heaviestOf = k;
            }
        }
        ASSERT_EQ(heaviestOf, c.heaviestOf);
        const auto runs = ai.RunToEnemy(0, 0);
        ASSERT_EQ(runs.size(), c.listed);
        const UseCardRequest& run = AsUse(runs.front());
        EXPECT_EQ(runs.front().weight(), heaviest);
        EXPECT_EQ(board->GetCell(run.targetCellI, run.targetCellJ), cells[*heaviestOf]);
    }
}

}  // namespace korv_weighing_bounds_test
}  // namespace korv::testing
