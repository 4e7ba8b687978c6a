// The account rules' requests through the request facade, answered by a
// scripted peer: the deck ids that unlock a won armour, the battle-pass
// progress that sets the premium status, and the season end the boosts take.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "account/AccountBalanceManagers.h"
#include "account/AccountSessionRequests.h"
#include "account/BattlePassAccountData.h"
#include "account/CashAndCardsReward.h"
#include "core/Log.h"
#include "core/SceneLoading.h"
#include "data/serialization/Serializer.h"
#include "protocol/messages/responses/GetAccountBattlePassProgressResponse.h"
#include "protocol/messages/responses/GetArmorDeckIdsResponse.h"
#include "protocol/session/AccountUtilsSession.h"
#include "protocol/session/PhotonClient.h"
#include "protocol/session/ServerRequest.h"
#include "protocol/session/SessionTestSupport.h"
#include "support/FakePeer.h"
#include "support/OnlineSession.h"

namespace KorvaneServer {
namespace {

using GameData::AccountData;
using GameData::AccountUtils;
using korv::net::StatusCode;
using korv::test::FakePeer;
using Operations::AbstractOperation;
using Operations::OperationCodes;
using Armor = AccountData::ArmorType;

// The operation codes as the uint8_t that OnlyUid and Answer take, so that one constant names a
// request when it is looked up and when it is answered.
constexpr uint8_t kDeckIds = static_cast<uint8_t>(OperationCodes::GetArmorDeckIds);
constexpr uint8_t kProgress = static_cast<uint8_t>(OperationCodes::GetAccountBattlePassProgress);

// Puts a client online against the scripted peer and routes the account rules' requests to the
// session through the facade. A test grants a reward, which sends a request, then plays the
// server's part with Answer and checks what the answer changed.
class AccountRequestsOnlineTest : public korv::test::OnlineSessionTest {
protected:
    // The reset comes first so that no session state of an earlier test reaches GoOnline. The
    // account is set last, and the tests rely on it when they dereference
    // ServerRequest::account().
    void SetUp() override {
        ServerRequest::ResetForTests();
        GoOnline();
        ServerRequest::SetAccount(std::make_unique<AccountData>());
    }
    void TearDown() override { ServerRequest::ResetForTests(); }

    // The UID of the one request sent with the code.
    int64_t OnlyUid(uint8_t code) {
        // With no request sent, the check fails and 0 is returned, so front() is not called on an
        // empty vector. With two or more, the check fails as well and the first UID is used.
        const std::vector<int64_t> uids = SentUids(code);
        EXPECT_EQ(uids.size(), 1u);
        return uids.empty() ? 0 : uids.front();
    }
    // The request must have been sent before this call, because the answer takes over its UID. The
    // two frames let the client process the answer before the caller checks the result.
    void Answer(uint8_t code, Operations::AbstractResponse& answer) {
        answer.requestUID = OnlyUid(code);
        Peer().Respond(code, 0, *Utils::Serializer::ToData(answer));
        host.Frames(2);
    }

    CapturingLogSink log;
    korv::RecordingSceneLoader scenes;
    // Keeps a pointer to scenes and so is declared after it: members are destroyed in reverse
    // order, which ends the scope before the loader goes.
    korv::ScopedSceneLoader scopedScenes{&scenes};
    ScopedAccountSessionRequests facade{GameData::AccountUtilsSession::FacadeRequests()};
};

TEST_F(AccountRequestsOnlineTest, AWonArmourUnlocksWithTheDeckIdsOfTheAnswer) {
    AccountData& account = *ServerRequest::account();
    AccountUtils::CashAndCardsReward reward;
    // Armour number 2 is Armor::Scout, as the hook below confirms.
    reward.armor = std::vector<int32_t>{2};
    int unlocks = 0;
    AccountUtils::GrantReward(account, &reward, {}, {}, {}, {}, {}, {}, {},
                              [&](const AccountData::AccountDeck& deck, Armor armor) {
                                  EXPECT_EQ(deck.id, 17);
                                  EXPECT_EQ(armor, Armor::Scout);
                                  ++unlocks;
                              },
                              {}, {}, {}, {}, {}, AccountUtils::CashOperationType::CompleteMission);
    // The grant has sent its request but unlocks nothing yet; the armour needs the deck id that
    // comes with the answer.
    EXPECT_FALSE(account.IsArmorUnlocked(Armor::Scout));
    Operations::GetArmorDeckIdsResponse answer;
    // Of the ids 0 and 17, the unlock takes 17, both for the deck passed to the hook and for the
    // armour's current deck.
    answer.deckIds = {0, 17};
    Answer(kDeckIds, answer);
    EXPECT_EQ(unlocks, 1);
    ASSERT_TRUE(account.IsArmorUnlocked(Armor::Scout));
    EXPECT_EQ(account.GetCurrentDeck(Armor::Scout)->id, 17);
}

TEST_F(AccountRequestsOnlineTest, APremiumRewardReadsThePremiumBackFromTheProgressAnswer) {
    AccountData& account = *ServerRequest::account();
    AccountUtils::CashAndCardsReward reward;
    reward.battlePassIsPremiun = true;
    account.battlePass.reset();  // as an account received without its battle-pass record
    AccountUtils::GrantReward(account, &reward);
    // The grant does not create the missing record itself. It appears with the answer, which also
    // brings the last premium day.
    EXPECT_FALSE(account.battlePass);
    Operations::GetAccountBattlePassProgressResponse answer;
    answer.premiumBattlePassLastDay = 740100;
    Answer(kProgress, answer);
    ASSERT_TRUE(account.battlePass);
    EXPECT_EQ(account.battlePass->premiumBattlePassLastDay, 740100);
}

TEST_F(AccountRequestsOnlineTest, BoostsLastToTheEndOfTheSessionsSeason) {
    RecordingAccountEnergyManager energy;
    RecordingAccountPvpTokensManager tokens;
    ScopedAccountBalanceManagers managers(energy, tokens);
    ServerRequest::BattlePassData.emplace();
    // Must be set before the grant, which copies this day into the boost.
    ServerRequest::BattlePassData->lastDay = 740200;
    AccountUtils::CashAndCardsReward reward;
    reward.battlePassBoosts = AccountUtils::TempBoosts{{GameData::BoostTypes::ENERGY_MAX, 5, 0}};
    AccountUtils::GrantReward(*ServerRequest::account(), &reward);
    // The grant writes the day into the caller's reward, so the check reads reward and not the
    // account.
    EXPECT_EQ((*reward.battlePassBoosts)[0].LastDay, 740200);
    EXPECT_EQ(energy.checkEnergyRequests, 1);
}

}  // namespace
}  // namespace KorvaneServer
