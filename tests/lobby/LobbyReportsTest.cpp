// What the lobby tells the analytics and the ads: the screen each switch
// opens, the shop's source, the incomplete deck, the shop screen the ads
// open after a video (and its end with the scene), the server's rewarded-video
// answer and the video the rewarded-video screen starts.

#include <gtest/gtest.h>

#include <algorithm>

#include "data/tables/GameParameters.h"
#include "lobby/LobbyTestWorld.h"
#include "protocol/messages/responses/RewardedVideoResponse.h"
#include "services/FacadeEvents.h"
#include "shell/AdsHelper.h"
#include "ui/MessageBox.h"

namespace korvane_lobby_reports_test {

using namespace lobby_test;
using KorvaneServer::GameData::AccountData;
using Strings = std::vector<std::string>;

class LobbyReportsTest : public ::testing::Test {
protected:
    LobbyReportsTest() {
        HardwareButtonController::ResetForTests();
        account.completedChallengesData.push_back({GameParameters::missionLockChallenge, {}, 0});
    }

    // The lobby's reports in order, as the progress service heard them ("screen NAME", "shop SOURCE"),
    // each screen also a server event "Open_" + NAME; the reports are forgotten then.
    Strings Reports() {
        Strings reports;
        Strings opened;
        for (const auto& event : analytics.Calls("progress", "event")) {
            if (event["name"] == "Lobby_Open") {
                reports.push_back("screen " + event["parameters"]["screen"].get<std::string>());
                opened.push_back("Open_" + event["parameters"]["screen"].get<std::string>());
            }
            if (event["name"] == "shop_source") reports.push_back("shop " + event["parameters"]["source"].get<std::string>());
        }
        Strings logged = analytics_test::ServerEventNames();
        std::erase_if(logged, [](const std::string& name) { return name.rfind("Open_", 0) != 0; });
        EXPECT_EQ(Strings(logged.end() - std::min(logged.size(), opened.size()), logged.end()), opened);
        analytics.Clear();
        return reports;
    }

    // The lobby with a shop screen and a rewarded-video screen, started and resting on the main screen.
    void StartWithShop(LobbyWorld& w) {
        engine::GameObject* shopObject = Child(w.shell.world, w.screens, "ShopScreen", false);
        shop = shopObject->AddComponent<korv::client::NewShopScreen>();
        w.lobby->_newShopScreen = shop;
        engine::GameObject* adsObject = Child(w.shell.world, w.screens, "AdsScreen", false);
        adsScreen = adsObject->AddComponent<korv::client::AdsScreenUI>();
        w.lobby->_screenAds = adsScreen;
        w.Start();
        w.Frames(3);
        w.CompleteSwitch();
    }

    AccountData account;
    FixedSessionAccount provider{&account};
    ScopedSessionAccount scopedAccount{provider};
    analytics_test::FacadeRecorder analytics;
    RecordingClientAds ads;
    ScopedClientAds scopedAds{ads};
    korv::client::NewShopScreen* shop = nullptr;
    korv::client::AdsScreenUI* adsScreen = nullptr;
};

TEST_F(LobbyReportsTest, EachSwitchReportsTheScreenItOpensAndTheShopItsSourceWhenGiven) {
    LobbyWorld w;
    StartWithShop(w);
    EXPECT_EQ(Reports(), Strings{"screen _MainLobbyScreen"});
    struct Case {
        const char* name;
        std::function<void()> entry;
        Strings reports;
    };
    const std::vector<Case> cases = {
        {"a screen", [&] { w.lobby->OnCraftScreenClick(); }, {"screen Craft"}},
        {"the shop from a source", [&] { w.lobby->OnShopScreenClick(std::string("Main_Lobby_Screen")); },
         {"shop Main_Lobby_Screen", "screen ShopScreen"}},
        {"the shop without a source", [&] { w.lobby->OnShopScreenClick(); }, {"screen ShopScreen"}},
        {"the shop from an empty source", [&] { w.lobby->OpenCreditsStore(std::string()); }, {"screen ShopScreen"}},
        {"the screen already shown", [&] { w.lobby->ActivateScreen(w.main); }, {}},
    };
    for (const Case& c : cases) {
        c.entry();
        w.CompleteSwitch();
        EXPECT_EQ(Reports(), c.reports) << c.name;
        w.lobby->GoToLobby();
        w.CompleteSwitch();
        Reports();
    }
}

TEST_F(LobbyReportsTest, TheIncompleteDeckDialogReportsItsArmor) {
    LobbyWorld w;
    StartWithShop(w);
    analytics.Clear();
    w.lobby->ShowNotEnoughCardsDialog(3);
    EXPECT_EQ(analytics_test::ServerEvents().back(), "Not_Enough_Cards {armor=Skyleader}");
    EXPECT_EQ(analytics.Events("progress"), Strings{"Not_Enough_Cards"});
}

TEST_F(LobbyReportsTest, TheAdsKnowTheShopWhileTheLobbyLivesAndHearTheRewardedVideoAnswer) {
    {
        LobbyWorld w;
        StartWithShop(w);
        ASSERT_EQ(ads.shopScreens.size(), 1u);
        EXPECT_EQ(ads.shopScreens[0], shop);
        w.lobby->OnAbstractResponse(std::make_shared<KorvaneServer::Operations::RewardedVideoResponse>(2, 0, std::nullopt));
        w.lobby->ServeDeferredReplies(0.02f);
        EXPECT_EQ(ads.rewardedVideoReplies, 1);
        EXPECT_TRUE(ads.videos.empty());
        w.lobby->ShowAdsScreen();
        w.CompleteSwitch();
        EXPECT_EQ(ads.videos, std::vector<AdsType>{AdsType::REWARD}) << "the rewarded-video screen starts a video";
    }
    ASSERT_EQ(ads.shopScreens.size(), 2u);
    EXPECT_EQ(ads.shopScreens[1], nullptr) << "the lobby's end takes its shop back";
}

}  // namespace korvane_lobby_reports_test
