// The claim of the rewards waiting on the server: the button hides at the
// tap, and the answer's rewards go to the account and to the rewards screen
// (an answer without rewards only logs).

#include <gtest/gtest.h>

#include "core/Log.h"
#include "lobby/LobbyServicesUI.h"
#include "data/tables/GameParameters.h"
#include "lobby/LobbyTestWorld.h"
#include "protocol/messages/responses/GetPendingRewardsResponse.h"

namespace korvane_pending_rewards_claim_test {

using namespace lobby_test;
using KorvaneServer::GameData::AccountData;
using KorvaneServer::Operations::GetPendingRewardsResponse;
using Reward = GameUtilsAccount::CashAndCardsReward;

// The amount goes into slot 0 of the five cash slots, the slot the test reads back as
// account.cash[0]; the other four stay 0, so a grant changes one balance.
Reward Credits(int32_t amount) {
    Reward r;
    r.cash = std::vector<int32_t>{amount, 0, 0, 0, 0};
    return r;
}

class PendingRewardsClaimTest : public ::testing::Test {
protected:
    PendingRewardsClaimTest() {
        HardwareButtonController::ResetForTests();
        account.completedChallengesData.push_back({GameParameters::missionLockChallenge, {}, 0});
        // The starting balance of 100 makes the last case's 125 come out as 100 + 20 + 5.
        account.cash = {100, 0, 0, 0, 0};
    }

    // Both screens are wired before w.Start(), so the lobby starts with its rewards screen in
    // place. The frames and the completed switch then let the start settle, so a later screen
    // change comes from the reply under test.
    void Start(LobbyWorld& w) {
        engine::GameObject* rewardsObject = Child(w.shell.world, w.screens, "RewardsScreen", false);
        rewards = rewardsObject->AddComponent<korv::client::RewardScreenContainerUI>();
        w.lobby->_screenRewards = rewards;
        engine::GameObject* managerObject = w.shell.world.CreateGameObject("PendingRewards");
        manager = managerObject->AddComponent<PendingRewardsManager>();
        manager->claimRewardButtonObj = Child(w.shell.world, managerObject, "Claim", false);
        w.Start();
        w.Frames(3);
        w.CompleteSwitch();
    }

    // Declaration order matters: the provider takes the account's address and the scope takes the
    // provider, and destruction runs the other way round.
    AccountData account;
    FixedSessionAccount provider{&account};
    ScopedSessionAccount scopedAccount{provider};
    // Null until Start() runs. The objects belong to the LobbyWorld handed to it, so these
    // pointers are good for as long as that world lives.
    korv::client::RewardScreenContainerUI* rewards = nullptr;
    PendingRewardsManager* manager = nullptr;
};

TEST_F(PendingRewardsClaimTest, TheTapHidesTheButtonAndTheAnswersRewardsAreGrantedAndListed) {
    LobbyWorld w;
    Start(w);
    auto waiting = std::make_shared<GetPendingRewardsResponse>();
    waiting->hasPendingRewards = true;
    manager->OnCheckPendingRewardsResponse(waiting);
    ASSERT_TRUE(manager->claimRewardButtonObj->activeSelf());
    manager->OnClaimRewardClick();
    EXPECT_FALSE(manager->IsRewardAvailable());
    EXPECT_FALSE(manager->claimRewardButtonObj->activeSelf());

    struct Case {
        const char* name;
        std::shared_ptr<KorvaneServer::Operations::AbstractResponse> reply;
        int32_t credits;
        size_t listed;
        bool logged;
    };
    // One reply leaves its rewards unset and the other carries a list with no elements; both must
    // log and grant nothing.
    auto none = std::make_shared<GetPendingRewardsResponse>();
    auto empty = std::make_shared<GetPendingRewardsResponse>();
    empty->rewards = std::vector<Reward>{};
    auto two = std::make_shared<GetPendingRewardsResponse>();
    two->rewards = std::vector<Reward>{Credits(20), Credits(5)};
    const std::vector<Case> cases = {
        {"another reply", std::make_shared<KorvaneServer::Operations::AbstractResponse>(
                              KorvaneServer::Operations::OperationCodes::GetPendingRewards), 100, 0, false},
        {"no rewards", none, 100, 0, true},
        {"an empty list", empty, 100, 0, true},
        {"two rewards", two, 125, 2, false},
    };
    // The cases share one account and one lobby, so order counts: the granting case comes last
    // because the earlier ones expect the untouched 100.
    for (const Case& c : cases) {
        CapturingLogSink log;
        manager->OnClaimRewardResponse(c.reply);
        // Tested before it is dereferenced, so having no list counts as 0 entries.
        const auto& waiting = rewards->WaitingRewards();
        EXPECT_EQ(waiting ? waiting->size() : 0u, c.listed) << c.name;
        w.CompleteSwitch();
        EXPECT_EQ(account.cash[0], c.credits) << c.name;
        EXPECT_EQ(log.Contains("Null pending reward!"), c.logged) << c.name;
        EXPECT_EQ(w.lobby->CurrentScreen() == rewards, c.listed > 0) << c.name;
    }
}

}  // namespace korvane_pending_rewards_claim_test
