#pragma once
// Card uses on a small open board for the rules tests: cards built field by
// field into CardsDB, units placed by hand, the shared generator scripted and
// the log captured for each test.

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/GameUtilsCore.h"
#include "core/Log.h"
#include "core/RandomSource.h"
#include "data/tables/CardsDB.h"
#include "rules/board/CellData.h"
#include "rules/board/LevelData.h"
#include "rules/cards/Action.h"
#include "rules/cards/UseCardProcessor.h"
#include "support/BoardFixtures.h"

namespace korv::testing {

using KorvaneServer::ServerUnit;
using KorvaneServer::GameData::CardData;
using KorvaneServer::GameData::CardsDB;
using KorvaneServer::GameData::CellData;
using KorvaneServer::GameData::LevelData;
using KorvaneServer::Triggers::Trigger;
using KorvaneServer::Utils::UseCardProcessor;
using ActionType = CardData::ActionType;
using Condition = Trigger::Condition::Type;
using CheckWhen = Trigger::Condition::CheckWhenType;
using TargetKind = CardData::AdditionActionTargetType;

// A one-target card on an enemy unit within 6 cells that never misses.
inline CardData MakeCard(int32_t id, ActionType action, std::array<int32_t, 3> parameters) {
    CardData card;
    card.id = id;
    card.name = "Card " + std::to_string(id);
    card.type = CardData::Type::Use;
    card.selectionType = CardData::SelectionType::Unit;
    card.targetType = CardData::TargetType::Enemy;
    card.targetsNum = CardData::TargetsNum::One;
    card.areaType = CardData::AreaType::Round;
    card.actionType = action;
    card.actionParameters = parameters;
    card.additionalActionType = ActionType::None;
    card.accuracy = 100;
    card.range = 6;
    card.amountRestriction = 1;
    card.armorCompatibility = {true};
    return card;
}

// One condition of a trigger card.
struct TriggerCondition {
    Condition type = Condition::None;
    CheckWhen when = CheckWhen::WhenWeUse;
    int32_t param1 = 0;
    int32_t param2 = 0;
};

// A trigger card held in a hand: its two conditions and its action.
inline CardData MakeTriggerCard(int32_t id, TriggerCondition first, TriggerCondition second, ActionType action,
                                std::array<int32_t, 3> parameters, TargetKind aim) {
    CardData card = MakeCard(id, ActionType::None, {0, 0, 0});
    card.isTrigger = first.type != Condition::None || second.type != Condition::None;
    card.firstTriggerCondition = first.type;
    card.firstTriggerCheckType = first.when;
    card.secondTriggerCondition = second.type;
    card.secondTriggerCheckType = second.when;
    card.triggerParameters = std::array<int32_t, 4>{first.param1, first.param2, second.param1, second.param2};
    card.triggerAction = action;
    card.triggerActionParameters = parameters;
    card.triggerActionTargetType = aim;
    return card;
}

// One board of the tests: an 8 x 8 open grid.
class CardUseBoard {
public:
    CardUseBoard() : board(LoadBoard(LevelBytes::OpenGrid(8, 8))) {}

    ServerUnit& Place(int32_t definition, int32_t team, int32_t i, int32_t j) {
        ServerUnit* unit = board->CreateUnit(0, definition, team, 1);
        unit->SetCell(board->GetCell(i, j));
        board->UnitCreated(unit);
        return *unit;
    }
    CellData* Cell(int32_t i, int32_t j) const { return board->GetCell(i, j); }
    // A use calculated on this board; cardIndex 6 or 7 plays from an equipment slot.
    std::unique_ptr<UseCardProcessor> Use(ServerUnit& user, int32_t cardId, int32_t i, int32_t j,
                                          int32_t cardIndex = -1) {
        auto use = std::make_unique<UseCardProcessor>();
        use->Setup(&user, CardsDB::Get(cardId), cardIndex, Cell(i, j), board.get(), -1, true);
        use->Use();
        return use;
    }

    std::unique_ptr<LevelData> board;
};

// Fixture: unit definitions, an empty card table, a scripted generator and a captured log.
class CardUseTest : public ::testing::Test {
protected:
    void SetUp() override {
        previousRandom_ = GameUtilsCore::SetRandomSource(&draws);
        log = std::make_unique<CapturingLogSink>();
    }
    void TearDown() override {
        GameUtilsCore::SetRandomSource(previousRandom_);
        CardsDB::SetItems({});
    }
    static std::vector<int32_t> TargetsOf(const UseCardProcessor& use) {
        std::vector<int32_t> cells;
        for (const auto& action : use.GetActions())
            cells.push_back(action->GetTarget() ? action->GetTarget()->i * 10 + action->GetTarget()->j : -1);
        return cells;
    }
    static std::vector<int32_t> CellsOf(const std::vector<CellData*>& cells) {
        std::vector<int32_t> out;
        for (const CellData* cell : cells) out.push_back(cell->i * 10 + cell->j);
        return out;
    }

    BoardUnits definitions;
    ScriptedRandom draws;
    std::unique_ptr<CapturingLogSink> log;

private:
    IRandomSource* previousRandom_ = nullptr;
};

}  // namespace korv::testing
