// The lobby's start-up chain over a scripted peer: each request of the chain
// goes out once the answer before has arrived, in the chain's order.

#include <gtest/gtest.h>

#include "data/serialization/Serializer.h"
#include "data/tables/GameParameters.h"
#include "lobby/LobbyTestWorld.h"
#include "protocol/messages/OperationCodes.h"
#include "protocol/messages/ResponseFactory.h"
#include "support/OnlineSession.h"

namespace {

using namespace lobby_test;
using KorvaneServer::Operations::OperationCodes;

class LobbyChainNetTest : public korv::test::OnlineSessionTest {
protected:
    void TearDown() override { KorvaneServer::ServerRequest::ResetForTests(); }
    // Answers the send with an empty answer of its code's class.
    void AnswerEmpty(const korv::test::FakePeer::Sent& sent) {
        auto answer = KorvaneServer::Operations::ResponseFactory::CreateEmpty(static_cast<OperationCodes>(sent.code));
        answer->requestUID = SentUid(sent);
        answer->serverTimestampUTC = 5'000'000;
        Peer().Respond(sent.code, 0, *KorvaneServer::Utils::Serializer::ToData(*answer));
        host.Frame();
    }
};

TEST_F(LobbyChainNetTest, EachRequestOfTheStartUpChainFollowsTheAnswerBeforeIt) {
    GoOnline();
    KorvaneServer::GameData::AccountData account;
    account.completedChallengesData.push_back({GameParameters::missionLockChallenge, {}, 0});
    FixedSessionAccount provider(&account);
    ScopedSessionAccount scopedAccount(provider);
    LobbyWorld w;
    const size_t before = Peer().Sends().size();
    w.Start();
    host.Frame();
    std::vector<uint8_t> codes;
    for (size_t at = before; at < Peer().Sends().size() && codes.size() < 20; ++at) {
        const korv::test::FakePeer::Sent sent = Peer().Sends()[at];
        codes.push_back(sent.code);
        AnswerEmpty(sent);
    }
    const auto code = [](OperationCodes c) { return static_cast<uint8_t>(c); };
    const std::vector<uint8_t> chain = {
        code(OperationCodes::RewardedVideo),     code(OperationCodes::GetPendingRewards),
        code(OperationCodes::GetCoolDown),       code(OperationCodes::CheckAlterReward),
        code(OperationCodes::UpdateDiscounts),   code(OperationCodes::GetAlterReward),
        code(OperationCodes::ReceiveSuggestion), code(OperationCodes::InfoEvents),
        code(OperationCodes::LobbySpecialMessages)};
    // (The legendary place that follows the news is asked for by the facade only for a legendary rating.)
    std::vector<uint8_t> seen;
    for (uint8_t c : codes)
        if (std::find(chain.begin(), chain.end(), c) != chain.end()) seen.push_back(c);
    EXPECT_EQ(seen, chain);
    EXPECT_GE(w.lobby->QueuedReplies(), 6u) << "the chain's replies wait for the main screen";
}

}  // namespace
