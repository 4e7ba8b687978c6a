// The battle's message action with the scene's HUD: the messages go to the
// HUD's queue at the action's first step, the action queue waits while one
// is on screen and moves on once the player has tapped through them; the
// controller's idle step shows a queued message only while the battle is idle.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/tables/CharactersDB.h"
#include "engine/ui/Text.h"
#include "hud/GameMessageUI.h"
#include "hud/GameMessagesManager.h"
#include "rules/engine/GameEvents.h"
#include "support/TableFiles.h"
#include "tests/battle/HudBattleWorld.h"

namespace game_logic_hud_messages_test {

namespace Events = KorvaneServer::GameEvents;
using hud_battle_test::HudBattleWorld;
using KorvaneServer::GameData::CharactersDB;

struct MessagesBattle : HudBattleWorld {
    MessagesBattle() {
        CharactersDB::Instance().AddItem(korv::testing::Row({{"id", 1}, {"name", std::string("Warden")},
                                                             {"description", std::string("")},
                                                             {"portrait", std::string("")},
                                                             {"default_unit_prefab_id", 0}}));
    }
    ~MessagesBattle() { CharactersDB::Instance().Clear(); }
    std::string ShownLine() const {
        const auto* dialog = hud->GameMessages()->HeroDialog();
        return dialog->IsEnabled() ? dialog->_textLabel->text() : "<closed>";
    }
};

TEST(GameLogicHudMessages, TheActionHandsItsLinesToTheHudAndWaitsUntilTheyAreTappedThrough) {
    MessagesBattle w;
    ASSERT_NE(w.hud, nullptr);
    LogicProcessor& queue = w.c.logic->GetLogicProcessor();
    Events::GameMessageEvent first(1, "one");
    Events::GameMessageEvent second(1, "two");
    queue.OnGameEvent(first);
    queue.OnGameEvent(second);
    w.Frames(3);
    EXPECT_EQ(w.ShownLine(), "one");
    EXPECT_TRUE(w.hud->NeedShowGameMessage()) << "the second line waits in the HUD's queue";
    EXPECT_TRUE(w.hud->IsShowsGameMessage());
    EXPECT_TRUE(queue.IsWorking()) << "the queue waits while a line shows";
    w.hud->OnNextGameMessageClick();  // the reveal
    w.hud->OnNextGameMessageClick();
    w.Frames(3);
    EXPECT_EQ(w.ShownLine(), "two");
    EXPECT_TRUE(queue.IsWorking());
    w.hud->OnNextGameMessageClick();
    w.Frames(3);
    EXPECT_EQ(w.ShownLine(), "<closed>");
    EXPECT_FALSE(queue.IsWorking()) << "the action ends in the first step without a line on screen";
}

TEST(GameLogicHudMessages, TheIdleStepShowsAQueuedMessageOnlyWhileNothingRuns) {
    MessagesBattle w;
    ASSERT_NE(w.hud, nullptr);
    w.hud->AddGameMessage(std::make_shared<Events::GameMessageEvent>(1, "queued"));
    ASSERT_TRUE(w.c.logic->IsWaitingForTurn());
    w.c.logic->UpdateGameMessages();
    EXPECT_EQ(w.ShownLine(), "<closed>") << "waiting for a turn: not idle";
    w.c.logic->SetCurrentUnit(1);
    w.Frames(1);
    ASSERT_FALSE(w.c.logic->IsWaitingForTurn());
    ASSERT_FALSE(w.c.logic->GetLogicProcessor().IsWorking());
    w.c.logic->UpdateGameMessages();
    EXPECT_EQ(w.ShownLine(), "queued") << "the own turn, nothing running";
}

}  // namespace game_logic_hud_messages_test
