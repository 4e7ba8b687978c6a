// The client check's comparison of two boards' units: the ids, each unit's
// synchronised state and its statuses; the client's died hero counts only
// while the battle still holds it.

#include <gtest/gtest.h>

#include <memory>

#include "battle/UnitsDifference.h"
#include "support/BoardFixtures.h"

namespace {

using KorvaneServer::ServerUnit;

struct TwoBoards {
    korv::testing::BoardUnits definitions;
    std::unique_ptr<KorvaneServer::GameData::LevelData> client =
        korv::testing::LoadBoard(korv::testing::LevelBytes::OpenGrid(4, 4));
    std::unique_ptr<KorvaneServer::GameData::LevelData> battle =
        korv::testing::LoadBoard(korv::testing::LevelBytes::OpenGrid(4, 4));

    static ServerUnit* Add(KorvaneServer::GameData::LevelData& board, int32_t id) {
        using KorvaneServer::GameData::UnitsDB;
        ServerUnit* unit = board.AdoptUnit(std::make_unique<ServerUnit>(id, id, *UnitsDB::Get(1), 1, &board, 0, 0));
        board.UnitCreated(unit);
        return unit;
    }
    // Each unit on both boards.
    std::vector<ServerUnit*> Both(std::initializer_list<int32_t> ids) {
        std::vector<ServerUnit*> ours;
        for (int32_t id : ids) {
            ours.push_back(Add(*client, id));
            Add(*battle, id);
        }
        return ours;
    }
};

TEST(UnitsDifferenceTest, EqualBoardsHaveNoDifferenceAndTheFirstOneFoundIsNamed) {
    TwoBoards b;
    std::vector<ServerUnit*> ours = b.Both({3, 1});
    EXPECT_EQ(UnitsDifference(ours, nullptr, *b.battle), std::nullopt);

    ours[1]->health = 4;
    const auto health = UnitsDifference(ours, nullptr, *b.battle);
    ASSERT_TRUE(health.has_value());
    EXPECT_EQ(health->rfind("unit 1: client ", 0), 0u) << *health;
    ours[1]->health = b.battle->GetUnitById(1)->health;

    ours.push_back(TwoBoards::Add(*b.client, 9));
    EXPECT_EQ(UnitsDifference(ours, nullptr, *b.battle), "units: client (1, 3, 9), battle (1, 3)");
}

TEST(UnitsDifferenceTest, TheDiedHeroCountsOnlyWhileTheBattleHoldsIt) {
    TwoBoards b;
    std::vector<ServerUnit*> ours = b.Both({1, 2});
    ServerUnit* hero = TwoBoards::Add(*b.client, 5);
    ours.push_back(hero);
    // The battle removed the hero: the client's kept view is no difference.
    EXPECT_EQ(UnitsDifference(ours, hero, *b.battle), std::nullopt);
    // Any other unit of the client alone is one.
    EXPECT_EQ(UnitsDifference(ours, nullptr, *b.battle), "units: client (1, 2, 5), battle (1, 2)");
    // While the battle still holds it, it is compared like the others.
    ServerUnit* theirs = TwoBoards::Add(*b.battle, 5);
    theirs->health = 1;
    const auto difference = UnitsDifference(ours, hero, *b.battle);
    ASSERT_TRUE(difference.has_value());
    EXPECT_EQ(difference->rfind("unit 5: client ", 0), 0u) << *difference;
}

}  // namespace
