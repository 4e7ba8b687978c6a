// The survival screen: its wave list (order, locks, labels, reward previews,
// reused buttons), the chance panel's wave, a wave's press on the way to the
// mission set-up screen, and a showing that only scrolls to the top.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <memory>

#include <string>
#include <vector>

#include "account/AccountData.h"
#include "account/SessionAccount.h"
#include "core/LocalizationStore.h"
#include "core/Preferences.h"
#include "data/tables/MissionsDB.h"
#include "data/tables/RewardType.h"
#include "data/tables/RewardsDB.h"
#include "data/tables/SurvivalWavesInfoDB.h"
#include "core/Files.h"
#include "core/Log.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/input/Screen.h"
#include "engine/render/PictureCompare.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "lobby/LobbyTestWorld.h"
#include "lobby/MissionConfigScreenUI.h"
#include "lobby/SurvivalInfoWindow.h"
#include "lobby/SurvivalMissionInfoScreenUI.h"
#include "lobby/SurvivalWaveSelectButton.h"
#include "progression/RewardContainerUI.h"
#include "shell/ClientTypes.h"
#include "shell/ShellWorld.h"
#include "shell/SkullsSurvivalServices.h"
#include "support/SampleLobbyScene.h"
#include "support/TableFiles.h"
#include "support/SampleTexts.h"
#include "ui/DialogsTestSupport.h"
#include "progression/RewardsScreenUI.h"

namespace korvane_survival_screen_test {

namespace engine = korv::engine;
using KorvaneCommon::UI::MissionConfigScreenUI;
using KorvaneCommon::UI::SurvivalInfoWindowController;
using KorvaneCommon::UI::SurvivalInfoWindowView;
using KorvaneCommon::UI::SurvivalMissionInfoScreenUI;
using KorvaneCommon::UI::SurvivalWaveSelectButton;
using KorvaneServer::GameData::AccountData;
using KorvaneServer::GameData::MissionData;
using KorvaneServer::GameData::MissionsDB;
using KorvaneServer::GameData::RewardItemData;
using KorvaneServer::GameData::RewardsDB;
using KorvaneServer::GameData::RewardType;
using KorvaneCommon::UI::RewardsScreenUI;
using KorvaneServer::GameData::SurvivalWaveInfoData;
using KorvaneServer::GameData::SurvivalWavesInfoDB;
using Strings = std::vector<std::string>;

engine::GameObject* Child(engine::World& w, engine::GameObject* parent, const std::string& name, bool active = true) {
    return lobby_test::Child(w, parent, name, active);
}

// Records the missions it is set up for instead of setting itself up.
// Records the missions it is set up for and does nothing when the lobby shows it.
class RecordingMissionConfig : public MissionConfigScreenUI {
public:
    void Setup(int32_t missionId) override { setups.push_back(missionId); }
    void Prepare() override {}
    void OnActivated() override {}
    void OnDeactivated() override {}
    std::vector<int32_t> setups;
};

// A scroll view of 100 x 100 whose content, 100 x 400, is its child (returned through content).
engine::ScrollRect* MakeScroll(engine::World& w, engine::GameObject* parent, const std::string& name,
                               engine::GameObject*& content) {
    engine::GameObject* o = Child(w, parent, name);
    o->AddComponent<engine::RectTransform>()->SetSizeDelta({100, 100});
    auto* scroll = o->AddComponent<engine::ScrollRect>();
    content = Child(w, o, "Content");
    auto* rect = content->AddComponent<engine::RectTransform>();
    rect->SetSizeDelta({100, 400});
    scroll->content = rect;
    return scroll;
}

struct Wave {
    int32_t id, challenge, reward, chance;
};

// The survival mission (cost 8), the waves given (added in reverse order), an account with
// 10 energy, and the screen: a wave-button template, both scroll views and the chance panel.
struct SurvivalWorld {
    korv::testing::ClearedTables cleared{&MissionsDB::Instance(), &SurvivalWavesInfoDB::Instance()};
    korv::MemoryPreferences preferences;
    korv::ScopedPreferences scopedPreferences{preferences};
    shell_test::ShellWorld shell;
    engine::World& w = shell.world;
    ui_test::RegisteredDialogs dialogs{w};
    AccountData account;
    FixedSessionAccount provider{&account};
    ScopedSessionAccount scopedAccount{provider};
    RecordingSkullsSurvivalServices services;
    ScopedSkullsSurvivalServices scopedServices{services};
    SurvivalMissionInfoScreenUI* screen = nullptr;
    SurvivalInfoWindowController* controller = nullptr;
    SurvivalInfoWindowView* view = nullptr;
    RecordingMissionConfig* setup = nullptr;

    explicit SurvivalWorld(const std::vector<Wave>& waves, int32_t cost = 8) {
        RegisterClientTypes();
        korv::LocalizationStore::SetCurrent("English", {{"label_arena_wave_number", "Wave {0}"}, {"button_play", "Play"}});
        MissionsDB::Instance().AddItem(korv::testing::RowOf<MissionData>(
            {{"id", 3127}, {"scene_name", std::string("SampleSurvival")}, {"mission_type", 3}, {"energy_cost", cost}}));
        for (auto it = waves.rbegin(); it != waves.rend(); ++it)
            SurvivalWavesInfoDB::Instance().AddItem(korv::testing::RowOf<SurvivalWaveInfoData>(
                {{"id", it->id}, {"challenge_id", it->challenge}, {"reward_id", it->reward}, {"chance_reward", it->chance}}));
        account.cash = {0, 0, 10, 0, 0};

        Build(w, nullptr);
    }
    ~SurvivalWorld() { korv::LocalizationStore::ResetForTests(); }

    // The screen (under the parent, or at the scene's root), its window, template and a set-up screen beside it.
    void Build(engine::World& w, engine::GameObject* parent) {
        engine::GameObject* root = parent ? Child(w, parent, "SurvivalScreen", false) : w.CreateGameObject("SurvivalScreen");
        root->SetActive(false);
        screen = root->AddComponent<SurvivalMissionInfoScreenUI>();
        engine::GameObject* window = Child(w, root, "Window");
        controller = window->AddComponent<SurvivalInfoWindowController>();
        view = window->AddComponent<SurvivalInfoWindowView>();
        controller->_view = view;
        screen->_windowController = controller;
        engine::GameObject* listContent = nullptr;
        view->_selectionButtonsScroll = MakeScroll(w, window, "Waves", listContent);
        view->_selectionButtonsContainer = listContent;
        engine::GameObject* chanceContent = nullptr;
        view->_chanceRewardScroll = MakeScroll(w, window, "Chance", chanceContent);
        view->_chanceRewardPanel = Child(w, chanceContent, "ChancePanel");

        engine::GameObject* t = Child(w, root, "WaveTemplate", false);
        auto* button = t->AddComponent<SurvivalWaveSelectButton>();
        button->_waveLabel = Child(w, t, "Wave")->AddComponent<engine::Text>();
        button->_rewardPanel = Child(w, t, "Rewards");
        engine::GameObject* start = Child(w, t, "Start");
        button->_startButton = start->AddComponent<engine::Button>();
        button->_playLabel = Child(w, start, "Caption")->AddComponent<engine::Text>();
        button->_objectsToHideWhenLocked.emplace_back(start);
        button->_objectsToShowWhenLocked.emplace_back(Child(w, t, "Locked", false));
        view->_selectButtonPrefab = button;

        engine::GameObject* setupObject = Child(w, parent ? parent : root, "MissionConfig", false);
        setup = setupObject->AddComponent<RecordingMissionConfig>();
        controller->_missionConfigScreen = setup;
    }

    void Complete(int32_t challenge) { account.completedChallengesData.push_back({challenge, {}, 0}); }
    void Show() { screen->gameObject()->SetActive(true); }
    SurvivalWaveSelectButton* Button(size_t k) const { return view->WaveButtons().at(k).get(); }
};

const std::vector<Wave> kFiveWaves = {{1, 0, 11, 21}, {2, 0, 0, 22}, {3, 301, 13, 23}, {4, 302, 14, 24}, {5, 303, 15, 25}};

// Waves 1 to 5 (challenges on 3 to 5, wave 3's done): listed by number with their numerals and
// costs, 1 to 3 playable and 4, 5 locked; wave 2 has no reward preview; the chance panel shows
// wave 3's chance rewards.
TEST(SurvivalMissionInfoScreenUI, WavesAreListedInOrderWithTheirLocksAndTheLastOpenWavesChance) {
    SurvivalWorld s(kFiveWaves);
    s.Complete(301);
    s.Show();
    EXPECT_EQ(s.screen->ScreenType(), KorvaneCommon::SwitchableScreenTypes::SURVIVAL_MISSION);
    EXPECT_EQ(s.controller->EnergyCost(), 8);
    ASSERT_EQ(s.view->WaveButtons().size(), 5u);
    const std::vector<std::string> numerals = {"I", "II", "III", "IV", "V"};
    for (size_t k = 0; k < 5; ++k) {
        SCOPED_TRACE(k);
        SurvivalWaveSelectButton* b = s.Button(k);
        EXPECT_TRUE(b->gameObject()->activeSelf());
        EXPECT_EQ(b->WaveIndex(), static_cast<int32_t>(k) + 1);
        EXPECT_EQ(b->_waveLabel->text(), "Wave " + numerals[k]);
        EXPECT_EQ(b->_playLabel->text(), "Play \xC2\xAC" "8");
        const bool locked = k >= 3;
        EXPECT_EQ(b->IsLocked(), locked);
        EXPECT_EQ(b->_objectsToHideWhenLocked[0]->activeSelf(), !locked);
        EXPECT_EQ(b->_objectsToShowWhenLocked[0]->activeSelf(), locked);
    }
    EXPECT_EQ(s.view->ChanceWave(), 3);
    EXPECT_EQ(s.services.calls, (Strings{"SetupOrderedReward Rewards 11", "SetupOrderedReward Rewards 13",
                                         "SetupOrderedReward Rewards 14", "SetupOrderedReward Rewards 15",
                                         "SetupOrderedReward ChancePanel 23"}));
}

// No wave open but the first: the chance panel shows the first wave's chance rewards, also when
// the first wave itself is locked; a mission cost of 0 leaves the play label alone.
TEST(SurvivalMissionInfoScreenUI, WithNoWaveOpenTheChancePanelShowsTheFirstWave) {
    struct Case {
        std::vector<Wave> waves;
        int32_t cost;
        std::string play;
    };
    for (const Case& c : std::vector<Case>{{kFiveWaves, 8, "Play \xC2\xAC" "8"},
                                           {{{1, 300, 0, 31}, {2, 301, 0, 32}, {3, 302, 0, 33}}, 0, "Play"}}) {
        SurvivalWorld s(c.waves, c.cost);
        s.Show();
        EXPECT_EQ(s.view->ChanceWave(), c.waves.front().id == 1 && c.waves.front().challenge == 0 ? 2 : 1);
        EXPECT_EQ(s.Button(0)->_playLabel->text(), c.play);
        EXPECT_EQ(s.services.calls.back(), "SetupOrderedReward ChancePanel " +
                                               std::to_string(c.waves.front().challenge == 0 ? 22 : 31));
    }
}

// A locked wave's press does nothing; too little energy says so; energy equal to the cost hands
// the wave to the set-up screen.
TEST(SurvivalMissionInfoScreenUI, AnOpenWavesPressHandsItsWaveToTheSetUpScreen) {
    SurvivalWorld s(kFiveWaves);
    s.Complete(301);
    s.Show();
    const int32_t before = s.setup->SelectedWave();
    s.Button(4)->_startButton->onClick.Invoke();
    EXPECT_EQ(s.setup->SelectedWave(), before) << "locked";
    EXPECT_FALSE(s.dialogs.box->gameObject()->activeSelf());

    s.account.cash[2] = 7;
    s.Button(1)->_startButton->onClick.Invoke();
    ASSERT_TRUE(s.dialogs.box->gameObject()->activeSelf());
    EXPECT_EQ(s.dialogs.box->_textLabel->text(), "error_not_enough_energy");
    EXPECT_EQ(s.setup->SelectedWave(), before);

    s.account.cash[2] = 8;
    s.Button(2)->_startButton->onClick.Invoke();
    EXPECT_EQ(s.setup->SelectedWave(), 3);
    EXPECT_EQ(s.setup->setups, std::vector<int32_t>{3127});
}

// Showing scrolls both lists to the top and nothing else; a second listing with fewer waves
// reuses the buttons and hides the extra ones.
TEST(SurvivalMissionInfoScreenUI, ShowingScrollsToTheTopAndButtonsAreReused) {
    SurvivalWorld s(kFiveWaves);
    s.Show();
    s.view->_selectionButtonsScroll->SetVerticalNormalizedPosition(0);
    s.view->_chanceRewardScroll->SetVerticalNormalizedPosition(0.5f);
    ASSERT_FLOAT_EQ(s.view->_selectionButtonsScroll->verticalNormalizedPosition(), 0);
    s.screen->OnActivated();
    EXPECT_FLOAT_EQ(s.view->_selectionButtonsScroll->verticalNormalizedPosition(), 1);
    EXPECT_FLOAT_EQ(s.view->_chanceRewardScroll->verticalNormalizedPosition(), 1);

    const SurvivalWaveSelectButton* first = s.Button(0);
    SurvivalInfoWindowView::Waves two = {SurvivalWavesInfoDB::TryGet(2), SurvivalWavesInfoDB::TryGet(1)};
    s.view->SetupWaves(two, [](int32_t) {});
    ASSERT_EQ(s.view->WaveButtons().size(), 5u);
    EXPECT_EQ(s.Button(0), first);
    EXPECT_EQ(s.Button(0)->WaveIndex(), 1);
    EXPECT_EQ(s.Button(1)->WaveIndex(), 2);
    for (size_t k = 0; k < 5; ++k) EXPECT_EQ(s.Button(k)->gameObject()->activeSelf(), k < 2) << k;
}

// The information button shows the wave's rewards for the player on the rewards screen; a wave
// naming a reward group the rewards table lacks logs the row instead of throwing.
TEST(SurvivalMissionInfoScreenUI, TheInformationButtonShowsTheWavesRewards) {
    SurvivalWorld s(kFiveWaves);
    korv::testing::ClearedTables rewardsTable{&RewardsDB::Instance()};
    RewardsDB::Instance().AddItem(korv::testing::RowOf<RewardItemData>(
        {{"id", 1}, {"reward_id", 11}, {"type", static_cast<int32_t>(RewardType::Credits)}, {"value", 50}}));
    korv::LocalizationStore::SetCurrent("English", {{"reward_localization", "Rewards"}});
    engine::GameObject* rewardsObject = s.w.CreateGameObject("RewardsScreen");
    auto* rewards = rewardsObject->AddComponent<RewardsScreenUI>();
    engine::GameObject* title = s.w.CreateGameObject("Title");
    title->transform()->SetParent(rewardsObject->transform(), false);
    rewards->_title = title->AddComponent<engine::Text>();
    rewards->containers.emplace_back(s.w.CreateGameObject("Cell")->AddComponent<KorvaneCommon::UI::RewardContainerUI>());
    RewardsScreenUI::SetInstance(rewards);
    s.Show();
    s.Button(0)->OnInfoCallback();
    EXPECT_EQ(rewards->_title->text(), "Rewards");
    ASSERT_EQ(rewards->ShownCells().size(), 1u);
    EXPECT_EQ(rewards->ShownCells()[0]->DebugString(), "val = 50; valMax = 50; reward type = Credits");

    ::CapturingLogSink log;
    s.Button(2)->OnInfoCallback();
    EXPECT_EQ(rewards->ShownCells().size(), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "SurvivalWavesInfoDB wave 3: reward_id 13"));
    RewardsScreenUI::SetInstance(nullptr);
}

// In the lobby: the survival entry opens the screen, and an open wave's press switches the lobby
// to the set-up screen with the wave selected.
TEST(SurvivalMissionInfoScreenUI, TheLobbyOpensItAndAWavePressSwitchesToTheSetUpScreen) {
    SurvivalWorld s(kFiveWaves);
    lobby_test::LobbyWorld lw;
    s.Build(lw.shell.world, lw.screens);
    lw.lobby->_survivalScreen = s.screen;
    lw.Start();
    lw.Frames(3);
    lw.CompleteSwitch();
    lw.lobby->OnSurvivalScreenClick();
    lw.CompleteSwitch();
    ASSERT_EQ(lw.lobby->CurrentScreen(), s.screen);
    ASSERT_EQ(s.view->WaveButtons().size(), 5u);
    s.Button(1)->_startButton->onClick.Invoke();
    EXPECT_EQ(s.setup->SelectedWave(), 2);
    EXPECT_EQ(s.setup->setups, std::vector<int32_t>{3127});
    lw.CompleteSwitch();
    EXPECT_EQ(lw.lobby->CurrentScreen(), s.setup);
}

// The sample lobby's survival screen as the player sees it: the sample's three waves, the second
// opened by its challenge, the third locked, each play button with the mission's cost.
TEST(SurvivalMissionInfoScreenUI, TheSampleLobbysSurvivalScreenListsTheWaves) {
    SurvivalWorld s({{1, 0, 0, 0}, {2, 301, 0, 0}, {3, 302, 0, 0}});
    s.Complete(301);
    korv::Files::SetResourceFallbacks({std::string(KORVANE_SOURCE_DIR) + "/content/sample/resources"});
    korv::test::UseSampleEnglishTexts();
    engine::Screen::SetResolution(1280, 720);
    ASSERT_NO_THROW(korv::test::LoadSampleLobbyScene(s.w.sceneManager()));
    engine::Transform* placed = korv::test::SampleLobbyScreen("SurvivalScreen");
    ASSERT_NE(placed, nullptr);
    auto* screen = placed->gameObject()->GetComponent<SurvivalMissionInfoScreenUI>();
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(screen->_windowController.get(), nullptr);
    engine::Transform* config = korv::test::SampleLobbyScreen("MissionConfigScreen");
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(screen->_windowController->_missionConfigScreen.get(), config->gameObject()->GetComponent<MissionConfigScreenUI>());
    EXPECT_FALSE(placed->gameObject()->activeSelf()) << "waits hidden";
    // Only this screen is shown: the lobby's controllers do not start their own showing.
    for (const char* controller : {"LobbyLogic", "LobbyUI"})
        if (engine::GameObject* o = engine::GameObject::Find(controller)) o->SetActive(false);

    placed->gameObject()->SetActive(true);
    screen->Activate();
    SurvivalInfoWindowView* view = screen->_windowController->_view.get();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->WaveButtons().size(), 3u);
    EXPECT_FALSE(view->WaveButtons()[1]->IsLocked());
    EXPECT_TRUE(view->WaveButtons()[2]->IsLocked());
    EXPECT_EQ(view->WaveButtons()[0]->_waveLabel->text(), "Wave I");
    EXPECT_EQ(view->WaveButtons()[0]->_playLabel->text(), "Play \xC2\xAC" "8");
    EXPECT_EQ(view->ChanceWave(), 2);
    // The first frame lays the canvas out.
    s.w.Step(1.0f / 60);
    s.w.Step(1.0f / 60);
    EXPECT_TRUE(korv::engine::test::MatchesPicture(engine::RenderFrame(s.w), "survival_screen",
                                                   std::string(KORVANE_SOURCE_DIR) + "/tests/fixtures/lobby/pictures"));
    korv::Files::SetResourceFallbacks({});
}

}  // namespace korvane_survival_screen_test
