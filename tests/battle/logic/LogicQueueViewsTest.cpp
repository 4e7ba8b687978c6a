// The logic queue with unit views: a logic is its unit's current logic from
// its preparation to its clean-up, a completed use counts the card on the
// unit, and the delayed request is given up for a unit that died.

#include <gtest/gtest.h>

#include "battle/logic/LogicTestSupport.h"
#include "battle/units/ViewWorld.h"
#include "data/tables/CardsDB.h"
#include "protocol/messages/responses/UseCardResponse.h"
#include "rules/engine/UseCardRequest.h"

namespace {

using KorvaneServer::GameData::CardData;
using logic_test::CallLog;
using logic_test::Joined;
using logic_test::MakeCard;
using logic_test::ScriptedLogic;
using logic_test::ScriptedLogicFactory;

// Members are destroyed in reverse order, so the processor goes before the factory it points to,
// the factory before the log it writes to, and the view world last. Keep this order when adding
// members.
class LogicQueueViewsTest : public ::testing::Test {
protected:
    LogicQueueViewsTest() {
        // The cards are put in the shared table because these tests look them up by id and hand
        // the resulting pointers to the processor.
        KorvaneServer::GameData::CardsDB::SetItems(
            {MakeCard(logic_test::MOVE_CARD, CardData::Type::Move), MakeCard(logic_test::USE_CARD, CardData::Type::Use)});
        processor.SetLogicFactory(&factory);
        view = w.MakeView("Soldier");
        unit = w.MakeRulesUnit(1, 3);
        // Joins the view to its rules unit; the death test kills the rules unit and expects the
        // view to report it.
        view->SetUnit(unit, false);
    }
    // The table is static and outlasts the fixture, so it is emptied here to keep these cards out
    // of later tests.
    ~LogicQueueViewsTest() override { KorvaneServer::GameData::CardsDB::SetItems({}); }
    const CardData* Card(int32_t id) { return KorvaneServer::GameData::CardsDB::Get(id); }

    view_test::ViewWorld w;
    CallLog log;
    ScriptedLogicFactory factory{&log};
    LogicProcessor processor;
    Unit* view = nullptr;
    KorvaneServer::ServerUnit* unit = nullptr;
};

TEST_F(LogicQueueViewsTest, ALogicIsItsUnitsCurrentLogicUntilItsCleanUp) {
    processor.Add(view, Card(logic_test::USE_CARD), 0, -1, 2);
    // A shared handle, needed because the logic is still used after it has been prepared for
    // another unit and removed by the processor.
    auto logic = std::static_pointer_cast<ScriptedLogic>(processor.GetLogic());
    EXPECT_FALSE(logic->endedAtPreparation) << "a unit and a card";
    EXPECT_EQ(view->CurrentLogic(), logic.get());
    EXPECT_TRUE(view->HasCurrentsLogic());

    Unit* other = w.MakeView("Other");
    // Preparing again must release the first unit before taking the second, or two units would
    // claim the same logic.
    logic->Prepare(other, Card(logic_test::USE_CARD), 1, true);  // prepared again for another unit
    EXPECT_FALSE(view->HasCurrentsLogic());
    EXPECT_EQ(other->CurrentLogic(), logic.get());

    logic->endAtStep = 1;
    processor.Update();
    EXPECT_FALSE(processor.HasLogic());
    EXPECT_FALSE(other->HasCurrentsLogic()) << "cleared with the logic";
}

TEST_F(LogicQueueViewsTest, ACompletedUseCountsTheCardOfTheCommand) {
    // The move card is at index 1, the index given to the command below. Removing by any other
    // position would leave the wrong card in the hand.
    view->AddCards({logic_test::USE_CARD, logic_test::MOVE_CARD});
    processor.Add(view, Card(logic_test::MOVE_CARD), 1, -1, 1);
    auto answer = std::make_shared<KorvaneServer::Operations::UseCardResponse>();
    // No delayedRequest is set, so this answer completes the use and the card is counted.
    answer->actions = 1;
    processor.OnServerResponse(answer);
    EXPECT_TRUE(view->HasUsedCards());
    ASSERT_EQ(view->GetHand().size(), 1u);
    EXPECT_EQ(view->GetHand()[0]->id, logic_test::USE_CARD) << "the card at index 1 was used";
}

TEST_F(LogicQueueViewsTest, TheDelayedRequestIsGivenUpForAUnitThatDied) {
    processor.Add(view, Card(logic_test::MOVE_CARD), 0, -1, 1);  // the move a melee overwatch interrupted
    auto answer = std::make_shared<KorvaneServer::Operations::UseCardResponse>();
    answer->delayedRequest = std::make_unique<KorvaneServer::GameOperations::UseCardRequest>();
    processor.OnServerResponse(answer);
    ASSERT_TRUE(processor.IsWaitingDelayedCardResponse());
    processor.Update();  // one logic left: the re-send goes to the front
    ASSERT_FALSE(processor.IsWaitingDelayedCardResponse());
    // The unit dies after the re-send was queued but before it runs, so the check has to be made
    // when the call runs, not when it is queued.
    unit->Kill(nullptr);
    ASSERT_TRUE(view->IsDead());
    log.clear();
    processor.Update();
    EXPECT_EQ(Joined(log), "move1:stop move1:clear") << "the saved move is dropped, not re-sent";
}

}  // namespace
