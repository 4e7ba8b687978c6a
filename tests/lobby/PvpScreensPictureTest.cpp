// The sample lobby's PvP screens as the player sees them: the set-up screen on a
// first visit and after it, and the search screen while it looks for an opponent
// and once one is found.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <memory>
#include <string>

#include "account/AccountData.h"
#include "account/SessionAccount.h"
#include "core/Files.h"
#include "core/FrameTime.h"
#include "core/LocalizationStore.h"
#include "core/Preferences.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/input/Screen.h"
#include "engine/render/PictureCompare.h"
#include "engine/render/SoftwareRenderer.h"
#include "battle/scene/UnitBundleWorld.h"
#include "core/Clock.h"
#include "core/GameUtilsCore.h"
#include "data/tables/GameParameters.h"
#include "lobby/Frame.h"
#include "lobby/PvpMissionConfigScreenUI.h"
#include "lobby/PvpSearchScreenUI.h"
#include "protocol/messages/events/GameReadyEvent.h"
#include "protocol/messages/responses/GetAccountRankDataResponse.h"
#include "protocol/session/ServerRequest.h"
#include "shell/BundleWorld.h"
#include "shell/BundlesData.h"
#include "shell/ClientTypes.h"
#include "shell/LobbyControllers.h"
#include "shell/LobbyLogic.h"
#include "shell/LobbyUI.h"
#include "shell/PvpServices.h"
#include "shell/ShellWorld.h"
#include "support/SampleLobbyScene.h"
#include "support/SampleTables.h"
#include "support/SampleTexts.h"

namespace korvane_pvp_pictures_test {

namespace engine = korv::engine;
using KorvaneCommon::UI::PvpSearchScreenUI;
using KorvaneServer::GameData::AccountData;

// The sample lobby scene loaded with the sample's English texts, nothing started.
struct SampleLobbyWorld {
    shell_test::ShellWorld shell;
    engine::World& w = shell.world;
    bool registered = [] {
        RegisterClientTypes();
        return true;
    }();
    AccountData account;
    FixedSessionAccount provider{&account};
    ScopedSessionAccount scoped{provider};
    korv::MemoryPreferences preferences;
    korv::ScopedPreferences scopedPreferences{preferences};
    RecordingLobbyControllers controllers;
    ScopedLobbyControllers scopedControllers{controllers};
    RecordingLobbyUI lobbyUI;
    ScopedLobbyUI scopedLobbyUI{lobbyUI};
    RecordingPvpServices services;
    ScopedPvpServices scopedServices{services};

    SampleLobbyWorld() {
        account.name = "Neo";
        account.cash = {100, 20, 10, 5, 3};
        korv::Files::SetResourceFallbacks({std::string(KORVANE_SOURCE_DIR) + "/content/sample/resources"});
        korv::test::UseSampleEnglishTexts();
        engine::Screen::SetResolution(1280, 720);
        korv::test::LoadSampleLobbyScene(w.sceneManager());
    }
    ~SampleLobbyWorld() {
        korv::Files::SetResourceFallbacks({});
        korv::LocalizationStore::ResetForTests();
        KorvaneServer::ServerRequest::ResetForTests();
    }
    engine::GameObject* Screen(const std::string& name) const {
        engine::Transform* found = korv::test::SampleLobbyScreen(name);
        return found ? found->gameObject() : nullptr;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) w.Step(1.0f / 60);
    }
    ::testing::AssertionResult Matches(const std::string& picture) {
        return engine::test::MatchesPicture(engine::RenderFrame(w), picture,
                                            std::string(KORVANE_SOURCE_DIR) + "/tests/fixtures/lobby/pictures");
    }
};

TEST(PvpScreensPictures, TheSearchScreenLooksForAnOpponentAndShowsTheOneFound) {
    SampleLobbyWorld s;
    engine::GameObject* object = s.Screen("PvpSearchScreen");
    ASSERT_NE(object, nullptr);
    auto* screen = object->GetComponent<PvpSearchScreenUI>();
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(object->activeSelf()) << "waits hidden";
    object->SetActive(true);
    screen->Activate();  // the lobby shows the frame
    ASSERT_NE(screen->GetFrameInstance(), nullptr);
    EXPECT_FALSE(screen->GetFrameInstance()->_shopButton->activeSelf());
    s.Frames(2);
    EXPECT_TRUE(screen->_searchingEffect->activeSelf());
    EXPECT_FALSE(screen->_enemyAvatar->activeSelf());
    EXPECT_TRUE(s.Matches("pvp_search_searching"));

    KorvaneServer::Events::GameReadyEvent e;
    KorvaneServer::Events::GameReadyEvent::OpponentData rival;
    rival.name = "Rival";
    e.opponentData = rival;
    // The screen waits for the game through the lobby's controller.
    ASSERT_TRUE(LobbyLogic::IsExists());
    LobbyLogic::Instance()->OnGameReady(e);
    s.Frames(2);
    EXPECT_TRUE(screen->_enemyAvatar->activeSelf());
    EXPECT_TRUE(screen->_searchingSuccessEffect->activeSelf());
    EXPECT_TRUE(s.Matches("pvp_search_found"));
    // Hidden, it no longer waits: a ready game goes to the controller's own scene load.
    screen->Deactivate();
    s.services.calls.clear();
    LobbyLogic::Instance()->OnGameReady(e);
    EXPECT_TRUE(s.services.calls.empty());
    engine::Screen::SetResolution(1280, 720);
}

}  // namespace korvane_pvp_pictures_test

namespace korvane_pvp_config_picture_test {

namespace engine = korv::engine;
using KorvaneCommon::UI::PvpMissionConfigScreenUI;
using KorvaneServer::GameData::AccountData;
using Armor = AccountData::ArmorType;

// The sample lobby's PvP set-up screen for a player of the lowest league with two mates: the hero in the
// remembered armour, the token cost on play, the league's win reward and the league help of a first visit.
TEST(PvpScreensPictures, TheSetUpScreenShowsTheLeagueTheCostAndTheHelpOfAFirstVisit) {
    const int64_t serverTimeBefore = korv::Clock::ServerTimeMillis();
    view_test::UnitBundleWorld units;
    engine::World& w = units.world;
    RegisterClientTypes();
    BundlesData data = shell_test::SampleBundlesData();
    data.unitBundles = {BundleInfo(view_test::kSampleUnits,
                                   {"Warden_Unit", "Bulwark_Unit", "Pathfinder_Unit", "Skyborne_Unit", "CorporalVask_Unit",
                                    "MedicIren_Unit"})};
    BundlesData::Install(data);
    ASSERT_TRUE(units.LoadUnits());
    korv::testing::SampleTables tables(std::string(KORVANE_EXPORT_DIR) + "/");
    GameUtilsCore::Seed(5);  // the win rewards with a range draw their amounts

    AccountData account;
    account.name = "Sample Commander";
    account.cash = {2500, 400, 20, 10, 50};
    account.matesData.assign(AccountData::MATES_COUNT, AccountData::MateConfig(1, 0));
    account.matesData[0].level = 2;
    account.matesData[1].level = 3;
    account.extraMates = {0, 1};
    AccountData::AccountDeck& deck = account.AddNewDeck(Armor::PowerArmor, 1, "Deck");
    deck.cards.push_back({1001, GameParameters::maxDeckSize});
    account.currentDecks[0] = 1;
    FixedSessionAccount provider{&account};
    ScopedSessionAccount scoped{provider};
    korv::MemoryPreferences preferences;
    korv::ScopedPreferences scopedPreferences{preferences};
    RecordingPvpServices services;
    ScopedPvpServices scopedServices{services};
    korv::test::UseSampleEnglishTexts();
    engine::Screen::SetResolution(1280, 720);
    ASSERT_NO_THROW(korv::test::LoadSampleLobbyScene(w.sceneManager()));
    engine::Transform* place = korv::test::SampleLobbyScreen("PvpConfigScreen");
    ASSERT_NE(place, nullptr);
    auto* screen = place->gameObject()->GetComponent<PvpMissionConfigScreenUI>();
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(place->gameObject()->activeSelf()) << "waits hidden";
    ASSERT_EQ(screen->_helpShields.size(), 7u);

    korv::Clock::SetServerTimeMillis(1'000'000);  // the mates' rests are over
    // The session's frames last what the world's do, so the screen's rank request is answered
    // within the same frames on a fast build and a slow one.
    korv::FixedFrameTimeSource frames(1.0f / 60);
    korv::ScopedFrameTimeSource scopedFrames{frames};
    place->gameObject()->SetActive(true);
    screen->Activate();  // the lobby shows the frame
    EXPECT_EQ(screen->_playLabel->text(), "Play \xE2\x80\xB0" "1");
    EXPECT_EQ(screen->_rewardLabel->text(), "\xC2\xBE\xC2\xA0" "100");
    EXPECT_TRUE(screen->_groupsHelp->activeSelf()) << "the first visit";
    EXPECT_EQ(screen->_roster->SelectedMateIds(), (std::vector<int32_t>{2, 1}));
    for (int i = 0; i < 90; ++i) w.Step(1.0f / 60);
    if (engine::Transform* cover = korv::test::SampleLobbyScreen("LoadingScreen")) cover->gameObject()->SetActive(false);
    w.Step(1.0f / 60);
    EXPECT_TRUE(engine::test::MatchesPicture(engine::RenderFrame(w), "pvp_setup_league_help",
                                             std::string(KORVANE_SOURCE_DIR) + "/tests/fixtures/lobby/pictures"));
    // Closed, the help shows the squad.
    screen->OnCloseGroupsHelp();
    auto rank = std::make_shared<KorvaneServer::Operations::GetAccountRankDataResponse>();
    rank->isQualifiedForLeagues = true;
    screen->OnRankDataResponse(rank);
    w.Step(1.0f / 60);
    EXPECT_TRUE(screen->_ratingAvatar->activeSelf());
    EXPECT_TRUE(engine::test::MatchesPicture(engine::RenderFrame(w), "pvp_setup",
                                             std::string(KORVANE_SOURCE_DIR) + "/tests/fixtures/lobby/pictures"));
    screen->Deactivate();
    korv::LocalizationStore::ResetForTests();
    korv::Clock::SetServerTimeMillis(serverTimeBefore);
    KorvaneServer::ServerRequest::ResetForTests();
}

}  // namespace korvane_pvp_config_picture_test
