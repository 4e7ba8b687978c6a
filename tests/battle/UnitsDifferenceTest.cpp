// The client check's comparison of two boards' units: the ids, each unit's
// synchronised state and its statuses; the client's died hero counts only
// while the battle still holds it.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/UnitsDifference.h"
#include "data/tables/CardsDB.h"
#include "rules/board/CellData.h"
#include "support/BoardFixtures.h"

namespace korvane_units_difference_test {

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

// The id sets are compared whatever order each board keeps; an id the client
// holds twice is a difference even where the counts match.
TEST(UnitsDifferenceTest, TheIdSetsAreEqualInAnyOrderAndARepeatedIdIsADifference) {
    TwoBoards b;
    std::vector<ServerUnit*> ours = {TwoBoards::Add(*b.client, 1), TwoBoards::Add(*b.client, 2),
                                     TwoBoards::Add(*b.client, 3)};
    for (int32_t id : {3, 1, 2}) TwoBoards::Add(*b.battle, id)->SetTurnIndex(b.client->GetUnitById(id)->TurnIndex());
    EXPECT_EQ(UnitsDifference(ours, nullptr, *b.battle), std::nullopt);
    ours[0]->health = 2;
    const auto moved = UnitsDifference(ours, nullptr, *b.battle);
    ASSERT_TRUE(moved.has_value());
    EXPECT_EQ(moved->rfind("unit 1: client ", 0), 0u) << *moved;

    TwoBoards twice;
    std::vector<ServerUnit*> repeated = {TwoBoards::Add(*twice.client, 1), TwoBoards::Add(*twice.client, 1)};
    for (int32_t id : {1, 2}) TwoBoards::Add(*twice.battle, id);
    EXPECT_EQ(UnitsDifference(repeated, nullptr, *twice.battle), "units: client (1, 1), battle (1, 2)");
}

// The units are paired whatever the battle's order (it turns its list round as
// turns pass) and whatever their ids' size; the id sets are named before a unit's
// state, also when that unit comes first.
TEST(UnitsDifferenceTest, PairsAreFoundInAnyOrderAndTheIdSetsComeFirst) {
    struct Case {
        std::vector<int32_t> client, battle;
        int32_t hurt;  // the client's unit of this id is hurt (0: none)
        std::optional<std::string> expected;  // a whole text, or the start of a unit's
    };
    const std::vector<Case> cases = {
        {{1, 2, 3, 4}, {3, 4, 1, 2}, 0, std::nullopt},
        {{1, 2, 3, 4}, {3, 4, 1, 2}, 4, "unit 4: client "},
        {{1, 2, 3, 4}, {2, 4, 3, 1}, 3, "unit 3: client "},
        {{1, 65, 129}, {65, 129, 1}, 0, std::nullopt},
        {{1, 65, 129}, {65, 129, 1}, 129, "unit 129: client "},
        {{1, 65, 65}, {1, 65, 129}, 0, "units: client (1, 65, 65), battle (1, 65, 129)"},
        {{1, 2, 3}, {1, 2}, 1, "units: client (1, 2, 3), battle (1, 2)"},
        {{1, 2}, {2, 1, 3}, 2, "units: client (1, 2), battle (1, 2, 3)"},
        {{1, 2, 7}, {2, 1, 3}, 1, "units: client (1, 2, 7), battle (1, 2, 3)"},
    };
    for (const Case& c : cases) {
        TwoBoards b;
        std::vector<ServerUnit*> ours;
        for (int32_t id : c.client) ours.push_back(TwoBoards::Add(*b.client, id));
        for (int32_t id : c.battle) {
            ServerUnit* theirs = TwoBoards::Add(*b.battle, id);
            if (const ServerUnit* mine = b.client->GetUnitById(id)) theirs->SetTurnIndex(mine->TurnIndex());
        }
        for (ServerUnit* unit : ours)
            if (unit->id == c.hurt) unit->health -= 1;
        const std::optional<std::string> difference = UnitsDifference(ours, nullptr, *b.battle);
        const std::string name = ::testing::PrintToString(c.client) + " / " + ::testing::PrintToString(c.battle);
        ASSERT_EQ(difference.has_value(), c.expected.has_value()) << name << ": " << difference.value_or("none");
        if (!difference) continue;
        if (c.expected->rfind("units:", 0) == 0) EXPECT_EQ(*difference, *c.expected) << name;
        else EXPECT_EQ(difference->rfind(*c.expected, 0), 0u) << name << ": " << *difference;
    }
}

// One comparison after another on boards whose lists change between them (the
// battle turns its list round, units leave and come): each unit is still paired
// with the battle's unit of its id, wherever it was found before.
TEST(UnitsDifferenceTest, UnitsAreStillPairedByIdAfterTheListsChanged) {
    TwoBoards b;
    std::vector<ServerUnit*> ours = b.Both({1, 2, 3, 4, 5});
    std::vector<ServerUnit*>& theirs = b.battle->units;
    auto hurtOnly = [&](int32_t id) -> std::optional<std::string> {
        ServerUnit* mine = b.client->GetUnitById(id);
        mine->health -= 1;
        std::optional<std::string> difference = UnitsDifference(ours, nullptr, *b.battle);
        mine->health += 1;
        return difference;
    };
    auto named = [](const std::optional<std::string>& difference, int32_t id) {
        return difference && difference->rfind("unit " + std::to_string(id) + ": client ", 0) == 0;
    };
    for (int32_t id : {1, 2, 3, 4, 5}) EXPECT_TRUE(named(hurtOnly(id), id)) << id;
    // The battle's first unit goes to the end of its list.
    std::rotate(theirs.begin(), theirs.begin() + 1, theirs.end());
    EXPECT_EQ(UnitsDifference(ours, nullptr, *b.battle), std::nullopt);
    for (int32_t id : {1, 3, 5}) EXPECT_TRUE(named(hurtOnly(id), id)) << "turned round, " << id;
    // A unit in the middle leaves both boards.
    std::erase(ours, b.client->GetUnitById(3));
    b.client->RemoveUnit(3);
    b.battle->RemoveUnit(3);
    EXPECT_EQ(UnitsDifference(ours, nullptr, *b.battle), std::nullopt);
    for (int32_t id : {1, 2, 4, 5}) EXPECT_TRUE(named(hurtOnly(id), id)) << "without 3, " << id;
    // A unit comes: last of ours, first of the battle's; then the battle's list is reversed.
    ours.push_back(TwoBoards::Add(*b.client, 6));
    ServerUnit* sixth = TwoBoards::Add(*b.battle, 6);
    sixth->SetTurnIndex(ours.back()->TurnIndex());
    std::rotate(theirs.begin(), theirs.end() - 1, theirs.end());
    EXPECT_EQ(UnitsDifference(ours, nullptr, *b.battle), std::nullopt);
    for (int32_t id : {6, 1, 5}) EXPECT_TRUE(named(hurtOnly(id), id)) << "with 6, " << id;
    std::reverse(theirs.begin(), theirs.end());
    EXPECT_EQ(UnitsDifference(ours, nullptr, *b.battle), std::nullopt);
    for (int32_t id : {1, 2, 4, 5, 6}) EXPECT_TRUE(named(hurtOnly(id), id)) << "reversed, " << id;
    // A unit from the middle of the battle's list goes to its end, as a unit whose turn
    // came; then the one now first does; then the new last one leaves the battle's list.
    for (size_t from : {size_t{2}, size_t{0}}) {
        std::rotate(theirs.begin() + static_cast<std::ptrdiff_t>(from),
                    theirs.begin() + static_cast<std::ptrdiff_t>(from) + 1, theirs.end());
        EXPECT_EQ(UnitsDifference(ours, nullptr, *b.battle), std::nullopt) << "moved from " << from;
        for (int32_t id : {1, 2, 4, 5, 6}) EXPECT_TRUE(named(hurtOnly(id), id)) << "moved from " << from << ", " << id;
    }
    // A unit the battle lost while the client kept it is named in the id sets.
    b.battle->RemoveUnit(4);
    EXPECT_EQ(UnitsDifference(ours, nullptr, *b.battle), "units: client (1, 2, 4, 5, 6), battle (1, 2, 5, 6)");
}

// Every field a synchronisation compares, changed on the client's unit alone, is a
// difference named by its unit; the team and a rage within the tolerance are none.
TEST(UnitsDifferenceTest, EveryComparedFieldChangedAloneIsADifference) {
    using KorvaneServer::GameData::CardData;
    using KorvaneServer::GameData::CardsDB;
    std::vector<CardData> cards(2);
    cards[0].id = 7;
    cards[1].id = 8;
    CardsDB::SetItems(cards);
    struct Case {
        std::string field;
        std::function<void(ServerUnit&, KorvaneServer::GameData::LevelData&)> change;
        bool differs;
    };
    const std::vector<Case> cases = {
        {"health", [](ServerUnit& u, auto&) { u.health += 1; }, true},
        {"effort", [](ServerUnit& u, auto&) { u.AddEffort(2); }, true},
        {"defence", [](ServerUnit& u, auto&) { u.defencePoints += 1; }, true},
        {"cell", [](ServerUnit& u, auto& board) { u.SetCell(board.GetCell(2, 3)); }, true},
        {"off the board", [](ServerUnit& u, auto&) { u.SetCell(nullptr); }, true},
        {"direction", [](ServerUnit& u, auto&) { u.SetDirection(ServerUnit::Direction::Left); }, true},
        {"turn index", [](ServerUnit& u, auto&) { u.SetTurnIndex(u.TurnIndex() + 1); }, true},
        {"rage", [](ServerUnit& u, auto&) { u.SetStats(-1, -1, -1, static_cast<int32_t>(u.rage()) + 1, -1, -1, -1, -1); },
         true},
        {"hand", [](ServerUnit& u, auto&) { u.AddCards({7}); }, true},
        {"first slot", [](ServerUnit& u, auto&) { u.GetEquipment()[0].card = CardsDB::Get(8); }, true},
        {"second slot", [](ServerUnit& u, auto&) { u.GetEquipment()[1].card = CardsDB::Get(8); }, true},
        {"team", [](ServerUnit& u, auto&) { u.team += 1; }, false},
        {"ammo of an empty slot", [](ServerUnit& u, auto&) { u.GetEquipment()[1].ammoCapacity = 3; }, false},
    };
    for (const Case& c : cases) {
        TwoBoards b;
        std::vector<ServerUnit*> ours = b.Both({1, 2});
        for (ServerUnit* unit : ours) unit->SetCell(b.client->GetCell(unit->id, 1));
        for (ServerUnit* unit : b.battle->units) unit->SetCell(b.battle->GetCell(unit->id, 1));
        ASSERT_NE(ours[1]->GetCell(), nullptr);
        ASSERT_EQ(UnitsDifference(ours, nullptr, *b.battle), std::nullopt) << c.field;
        c.change(*ours[1], *b.client);
        const auto difference = UnitsDifference(ours, nullptr, *b.battle);
        EXPECT_EQ(difference.has_value(), c.differs) << c.field;
        if (difference) {
            EXPECT_EQ(difference->rfind("unit 2: client ", 0), 0u) << c.field << ": " << *difference;
        }
    }
    // The same hand card ids, and ammunition in a filled slot.
    TwoBoards b;
    std::vector<ServerUnit*> ours = b.Both({1});
    ServerUnit& theirs = *b.battle->GetUnitById(1);
    ours[0]->AddCards({7, 8});
    theirs.AddCards({7, 8});
    ours[0]->GetEquipment()[0].card = theirs.GetEquipment()[0].card = CardsDB::Get(7);
    EXPECT_EQ(UnitsDifference(ours, nullptr, *b.battle), std::nullopt);
    ours[0]->GetEquipment()[0].ammoCapacity = 2;
    EXPECT_TRUE(UnitsDifference(ours, nullptr, *b.battle).has_value()) << "ammo";
    ours[0]->GetEquipment()[0].ammoCapacity = 0;
    // The same card in both slots: its ammunition counts in each.
    ours[0]->GetEquipment()[1].card = theirs.GetEquipment()[1].card = CardsDB::Get(8);
    EXPECT_EQ(UnitsDifference(ours, nullptr, *b.battle), std::nullopt) << "second slot";
    theirs.GetEquipment()[1].ammoCapacity = 1;
    EXPECT_TRUE(UnitsDifference(ours, nullptr, *b.battle).has_value()) << "ammo of the second slot";
    theirs.GetEquipment()[1].ammoCapacity = 0;
    // Longer hands, the same and then one card apart.
    ours[0]->AddCards({7, 8, 8});
    theirs.AddCards({7, 8, 8});
    EXPECT_EQ(UnitsDifference(ours, nullptr, *b.battle), std::nullopt) << "five cards";
    ours[0]->AddCards({8});
    theirs.AddCards({7});
    EXPECT_TRUE(UnitsDifference(ours, nullptr, *b.battle).has_value()) << "hand order";
    CardsDB::SetItems({});
}

}  // namespace korvane_units_difference_test
