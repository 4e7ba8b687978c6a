// The AI participant: its team from the game-ready event, one move for a turn
// of one of its units, nothing for another team's.

#include <gtest/gtest.h>

#include "account/AccountData.h"

#include <filesystem>

#include "core/Files.h"
#include "core/LoadedScene.h"
#include "data/tables/GameDataManager.h"
#include "data/tables/GameParameters.h"
#include "protocol/messages/events/GameReadyEvent.h"
#include "protocol/messages/events/UnitTurnEvent.h"
#include "protocol/session/ServerRequest.h"
#include "rules/engine/AIUser.h"
#include "rules/engine/AbstractGameOperation.h"
#include "rules/engine/ServerGameLogic.h"
#include "rules/units/ServerUnit.h"
#include "support/TempDir.h"

using KorvaneServer::ServerRequest;

namespace {

// The fixture starts a whole local game through the static ServerRequest, on the sample mission
// built under KORVANE_BINARY_DIR. The test then makes an AIUser of its own on that game's engine
// and feeds it events by hand through SendServerEvent. Nothing comes back from those calls: the
// result is read from the queue in ServerRequest::DelayedRequests(). The game, its tables and the
// file paths are static state, so SetUp clears the game before it makes one, and TearDown puts all
// of them back.
class AIUserTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp skips the test body, but TearDown still runs.
        ASSERT_TRUE(std::filesystem::exists(std::string(KORVANE_BINARY_DIR) + "/Export/SampleChapter1_Mission1"))
            << "build the sample content first";
        ServerRequest::ResetForTests();
        korv::Files::SetResourcesRoot(KORVANE_BINARY_DIR);
        korv::Files::SetPersistentDataPath(state.Path().string());
        GameDataManager::CheckDataIsLoaded();
        ServerRequest::CheckLocalGameCreated(KorvaneServer::MissionParams{});
        ServerRequest::SendGameReady();
        ServerRequest::LocalUpdate(0.05f);
        // The test body dereferences the current unit, so SetUp stops here if one update has not
        // produced one.
        ASSERT_NE(Engine().GetCurrentUnit(), nullptr);
    }
    void TearDown() override {
        ServerRequest::ResetForTests();
        // The sample's tables and parameters go, so that later tests find the defaults.
        GameDataManager::Unload();
        GameParameters::ResetForTests();
        KorvaneServer::GameData::AccountData::ResetForTests();
        korv::Files::ResetForTests();
    }
    // Valid only between SetUp and TearDown, since it dereferences the local game.
    static KorvaneServer::ServerGameLogic& Engine() { return *ServerRequest::LocalGame(); }

    static std::shared_ptr<KorvaneServer::Events::UnitTurnEvent> Turn(int32_t unitId) {
        auto turn = std::make_shared<KorvaneServer::Events::UnitTurnEvent>();
        turn->unitId = unitId;
        return turn;
    }
    static std::shared_ptr<KorvaneServer::Events::GameReadyEvent> Ready(int32_t team) {
        auto ready = std::make_shared<KorvaneServer::Events::GameReadyEvent>();
        ready->team = team;
        return ready;
    }

    // These members are built before SetUp and destroyed after TearDown, so the directory outlives
    // the file paths that point into it.
    korv::test::TempDir state;
    FixedLoadedScene scene{"SampleChapter1_Mission1"};
    // Declared after the scene because it is constructed from it.
    ScopedLoadedScene scopedScene{scene};
};

TEST_F(AIUserTest, ATurnOfItsTeamsUnitGivesOneMoveAndTheGameReadyEventItsTeam) {
    KorvaneServer::ServerUnit* current = Engine().GetCurrentUnit();
    KorvaneServer::AIUser user(&Engine());
    // Teams are 0 and 1, so 1 - team names the other one.
    user.SendServerEvent(Ready(1 - current->team));
    EXPECT_EQ(user.Team(), 1 - current->team);
    user.SendServerEvent(Turn(current->id));
    // The empty queue also proves that the start left no request behind, so the single one counted
    // below comes from the second turn event.
    EXPECT_TRUE(ServerRequest::DelayedRequests().empty()) << "another team's unit";
    EXPECT_EQ(user.brain, nullptr);

    user.SendServerEvent(Ready(current->team));
    // Set by hand so that the queued move can be seen to carry this value.
    ServerRequest::unitTurnIndex = 41;
    user.SendServerEvent(Turn(current->id));
    ASSERT_EQ(ServerRequest::DelayedRequests().size(), 1u);
    ASSERT_NE(user.brain, nullptr);
    const auto* move = dynamic_cast<const KorvaneServer::GameOperations::AbstractGameOperation*>(
        ServerRequest::DelayedRequests()[0].request.get());
    ASSERT_NE(move, nullptr);
    EXPECT_EQ(move->unitTurnIndex, 41);
    EXPECT_TRUE(user.IsAi());
    EXPECT_EQ(user.GetAccountData(), nullptr);
}

}  // namespace
