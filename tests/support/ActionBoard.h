#pragma once
// A 4 x 4 open board with the fixture units and cards of one's own for the
// card action tests, with a scripted shared generator that fails on any draw
// not queued, and a log of the units' callbacks and the board's events.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/GameUtilsCore.h"
#include "core/RandomSource.h"
#include "data/tables/CardsDB.h"
#include "rules/board/LevelData.h"
#include "rules/cards/ActionFactory.h"
#include "support/BoardFixtures.h"
#include "support/UnitViews.h"

namespace korv::testing {

class ActionBoard : public ::testing::Test {
protected:
    using ServerUnit = KorvaneServer::ServerUnit;
    using CardData = KorvaneServer::GameData::CardData;
    using Action = KorvaneServer::Actions::Action;
    using ActionType = CardData::ActionType;
    using DataType = Action::DataType;

    void SetUp() override {
        board = LoadBoard(LevelBytes::OpenGrid(4, 4));
        board->AddGameEventsListener(&events);
    }
    void TearDown() override { KorvaneServer::GameData::CardsDB::SetItems({}); }

    // A unit of the fixture definition (1: soldier of health 10) on cell (i, j).
    ServerUnit& Place(int32_t i, int32_t j, int32_t team = 1, int32_t definition = 1) {
        ServerUnit* unit = board->CreateUnit(0, definition, team, 1);
        unit->SetCell(board->GetCell(i, j));
        board->UnitCreated(unit);
        views.push_back(std::make_unique<RecordingView>("U" + std::to_string(unit->id), &log));
        unit->SetListener(views.back().get());
        return *unit;
    }
    // A card of the action with its main parameters, accuracy 100, stored in the cards table.
    static CardData MakeCard(int32_t id, ActionType type, std::array<int32_t, 3> parameters) {
        CardData card;
        card.id = id;
        card.actionType = type;
        card.actionParameters = parameters;
        card.accuracy = 100;
        card.actionVisualEffect = -1;
        card.additionalActionVisualEffect = -1;
        card.triggerActionVisualEffect = -1;
        return card;
    }
    static const CardData* Store(const CardData& card) {
        KorvaneServer::GameData::CardsDB::AddCard(card);
        return KorvaneServer::GameData::CardsDB::Get(card.id);
    }
    // The card's main action from the user on the cell, bound.
    std::unique_ptr<Action> Bind(const CardData* card, ServerUnit* user, int32_t i, int32_t j,
                                 DataType dataType = DataType::Normal, int32_t qte = -1) {
        auto action = KorvaneServer::Actions::ActionFactory::Create(
            dataType == DataType::Normal ? card->actionType : dataType == DataType::Additional
                                                                  ? card->additionalActionType
                                                                  : card->triggerAction,
            board.get());
        action->SetData(user, card, dataType, board->GetCell(i, j), qte);
        return action;
    }
    // Uses the action with the draws queued; every queued draw must be made.
    void UseWith(Action& action, const std::vector<int32_t>& draws) {
        ScriptedRandom random;
        for (int32_t draw : draws) random.Enqueue(draw);
        ScopedRandomSource scoped(random);
        action.Use(board.get());
        EXPECT_EQ(random.Remaining(), 0u);
    }
    std::vector<int32_t> Own(const Action& action) const {
        const auto& p = action.GetParameters();
        return std::vector<int32_t>(p.begin() + 4, p.end());
    }

    BoardUnits definitions;
    std::unique_ptr<KorvaneServer::GameData::LevelData> board;
    std::vector<std::string> log;
    RecordingBoardListener events{"board", &log};
    std::vector<std::unique_ptr<RecordingView>> views;
};

}  // namespace korv::testing
