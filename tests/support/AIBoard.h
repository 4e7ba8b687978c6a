/*
 * Sets up everything an AI decision test reads: the global unit and card tables, the shared random
 * source and a board. SetUp fills the tables and swaps the random source before it loads an 8 x 8
 * grid, and TearDown undoes the global changes. In between, a test stores extra cards, places
 * units with hands and action points, and inspects the decisions that a behaviour returns. The
 * tables and the random source are process-wide, so a test relies on both steps having run.
 */
#pragma once
// Small boards for the AI tests: an open grid without an engine, the fixture
// unit definitions plus a main hero (7), cards of one's own built by helpers,
// and a scripted shared generator that fails on any draw not queued.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/GameUtilsCore.h"
#include "core/RandomSource.h"
#include "data/tables/CardsDB.h"
#include "data/tables/MissionsDB.h"
#include "data/tables/WeaponsDB.h"
#include "rules/ai/AbstractBehavior.h"
#include "rules/board/LevelData.h"
#include "rules/engine/GameOperations.h"
#include "rules/engine/UseCardRequest.h"
#include "support/BoardFixtures.h"

namespace korv::testing {

class AIBoard : public ::testing::Test {
protected:
    using ServerUnit = KorvaneServer::ServerUnit;
    using CardData = KorvaneServer::GameData::CardData;
    using CellData = KorvaneServer::GameData::CellData;
    using LevelData = KorvaneServer::GameData::LevelData;
    using Direction = ServerUnit::Direction;
    using UseCardRequest = KorvaneServer::GameOperations::UseCardRequest;
    using AbstractBehavior = KorvaneServer::AI::New::AbstractBehavior;

    // HERO is a unit definition id, the other three are card ids. SetUp stores cards under 700 to
    // 702, so a test's own cards need different ids.
    static constexpr int32_t HERO = 7;
    static constexpr int32_t WALK = 700;
    static constexpr int32_t JUMP = 701;
    static constexpr int32_t GUN = 702;

    void SetUp() override {
        using T = ServerUnit::UnitType;
        auto hero = MakeUnitData(HERO, T::Unit);
        // MakeUnitData leaves playerUnitType at None, so the mark has to be set before the hero
        // goes into the list below.
        hero.playerUnitType = KorvaneServer::GameData::AccountData::PlayerUnits::Hero;
        // Ids 6 and 7 are a power-up and the hero here, while BoardUnits gives them to soldiers of
        // size 2 and 3. Both fill the same table, so the two can't be used together.
        KorvaneServer::GameData::UnitsDB::SetItems({MakeUnitData(1, T::Unit), MakeUnitData(2, T::UnitWithAI),
                                                    MakeUnitData(3, T::Barrel), MakeUnitData(4, T::Mine),
                                                    MakeUnitData(5, T::StaticUnit), MakeUnitData(6, T::PowerUp),
                                                    hero});
        Store(Walk(WALK, 3));
        Store(Jump(JUMP, 3));
        Store(Weapon(GUN, 5, 5, CardData::AreaType::Line));
        // The old source is kept for TearDown to put back. The swap precedes Load, so a draw made
        // during loading would also come from the script.
        previous = GameUtilsCore::SetRandomSource(&random);
        Load(LevelBytes::OpenGrid(8, 8));
    }
    void TearDown() override {
        // Queued values that nobody drew fail the test too, so a script must match the number of
        // draws exactly.
        EXPECT_EQ(random.Remaining(), 0u) << "queued draws left over";
        GameUtilsCore::SetRandomSource(previous);
        KorvaneServer::GameData::CardsDB::SetItems({});
        KorvaneServer::GameData::UnitsDB::SetItems({});
    }

    // Calling this again destroys the former board, so units must be placed after the last Load.
    void Load(const LevelBytes& level, const KorvaneServer::GameData::MissionData* mission = nullptr) {
        board = std::make_unique<LevelData>(nullptr, mission, nullptr, -1);
        MemoryStream stream(level.Build());
        board->Init(stream, false);
    }
    // A unit of the definition on (i, j) with its action points and hand.
    ServerUnit& Place(int32_t i, int32_t j, int32_t team, std::vector<int32_t> hand = {}, int32_t actions = 2,
                      int32_t definition = 1) {
        ServerUnit* unit = board->CreateUnit(0, definition, team, 1);
        unit->SetCell(board->GetCell(i, j));
        board->UnitCreated(unit);
        // Adds only the difference, so the unit ends with the requested count whatever it had on
        // creation: with 2 asked for and 0 present it adds 2, with 2 present it adds 0.
        unit->AddActionPoints(actions - unit->GetActionsCount());
        unit->SetHand(&hand);
        return *unit;
    }
    // Plays nothing but counts as a card used this turn (one action point spent).
    static void MarkCardUsed(ServerUnit& unit) {
        std::vector<int32_t> hand = unit.GetCardsIdsFromHand();
        // Putting a card in front makes index 0 valid even for an empty hand.
        hand.insert(hand.begin(), WALK);
        unit.SetHand(&hand);
        const int32_t effort = unit.GetEffort();
        unit.CardUsed(0, KorvaneServer::Operations::UseCardActionCodes::ACTION_USE);
        // Takes off just what CardUsed added: if effort went from 2 to 5, it is lowered by 3.
        unit.DecreaseEffort(unit.GetEffort() - effort, false);
        unit.AddActionPoints(1);
    }

    static const CardData* Store(const CardData& card) {
        KorvaneServer::GameData::CardsDB::AddCard(card);
        // Returns the table's entry, not the address of the argument, which is often a temporary,
        // as in SetUp.
        return KorvaneServer::GameData::CardsDB::Get(card.id);
    }
    static CardData Base(int32_t id, CardData::Type type) {
        CardData card;
        card.id = id;
        card.name = "card" + std::to_string(id);
        card.type = type;
        card.actionVisualEffect = -1;
        card.additionalActionVisualEffect = -1;
        card.triggerActionVisualEffect = -1;
        card.armorCompatibility = {true};
        return card;
    }
    static CardData Walk(int32_t id, int32_t effort) {
        CardData card = Base(id, CardData::Type::Move);
        card.effort = effort;
        return card;
    }
    // The second argument is the range, whereas in Walk it is the effort; a jump's effort is fixed
    // at 2.
    static CardData Jump(int32_t id, int32_t range) {
        CardData card = Base(id, CardData::Type::Use);
        card.actionType = CardData::ActionType::Jump;
        card.selectionType = CardData::SelectionType::Cell;
        card.targetType = CardData::TargetType::EmptyCell;
        card.areaType = CardData::AreaType::Round;
        card.range = range;
        card.effort = 2;
        return card;
    }
    static CardData Weapon(int32_t id, int32_t damage, int32_t range, CardData::AreaType area,
                           CardData::TargetsNum targets = CardData::TargetsNum::One) {
        CardData card = Base(id, CardData::Type::Use);
        card.actionType = CardData::ActionType::Damage;
        // Only the first parameter carries the damage. GUN, for instance, deals 5 at range 5 and
        // costs 4 effort.
        card.actionParameters = {damage, 0, 0};
        card.selectionType = CardData::SelectionType::Unit;
        card.targetType = CardData::TargetType::Enemy;
        card.targetsNum = targets;
        card.areaType = area;
        card.accuracy = 100;
        card.range = range;
        card.effort = 4;
        return card;
    }
    // A card played on an ally that lowers the ally's effort by 3, for no effort.
    static CardData Calm(int32_t id) {
        CardData card = Base(id, CardData::Type::Use);
        card.actionType = CardData::ActionType::Effort;
        card.actionParameters = {-3, 0, 0};
        card.targetType = CardData::TargetType::Ally;
        return card;
    }
    static const UseCardRequest& AsUse(const AbstractBehavior::Decision& decision) {
        // The cast is to a reference, so a decision holding another kind of operation throws
        // std::bad_cast and fails the test.
        return dynamic_cast<const UseCardRequest&>(*decision.operation());
    }

    ScriptedRandom random;
    std::unique_ptr<LevelData> board;

private:
    IRandomSource* previous = nullptr;
};

// A behaviour for a test: the builders of the base for the test to call.
class BuilderBehavior : public KorvaneServer::AI::New::AbstractBehavior {
public:
    explicit BuilderBehavior(KorvaneServer::ServerUnit& unit) { SetUnit(&unit); }
    // Yields no decisions of its own, so whatever a test examines comes from the builder it
    // called.
    Decisions CalculateDecisions() override { return {}; }
};

}  // namespace korv::testing
