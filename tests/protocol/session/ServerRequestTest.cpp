// The request facade shows the battle's session state under its own names.

#include <gtest/gtest.h>

#include "protocol/messages/BattleSession.h"
#include "protocol/session/ServerRequest.h"
#include "support/BoardFixtures.h"

using KorvaneServer::BattleSession;
using KorvaneServer::GameType;
using KorvaneServer::ServerRequest;

namespace {

TEST(ServerRequestTest, PvpStateIsTheBattlesSessionState) {
    EXPECT_FALSE(ServerRequest::IsPvp());
    EXPECT_EQ(ServerRequest::GameType(), GameType::UNDEFINED);
    ServerRequest::SetPVP(true, GameType::PVP_DUEL);
    EXPECT_TRUE(BattleSession::IsPvp());
    EXPECT_EQ(BattleSession::GameType(), GameType::PVP_DUEL);
    // The board asks the same state.
    KorvaneServer::GameData::LevelData board(nullptr, nullptr, nullptr, -1);
    EXPECT_TRUE(board.IsPvp());
    BattleSession::ResetForTests();
    EXPECT_FALSE(ServerRequest::IsPvp());
}

}  // namespace
