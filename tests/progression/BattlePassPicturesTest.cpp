// The sample lobby's battle-pass screen as the player sees it, on the sample
// tables and English texts at a fixed server time: the track of a season of the
// sample's five levels at 0 points, the premium purchase dialog over it, and the
// daily tasks tab with the sample's three tasks; the season's start poster,
// its picture out of the sample's exported bundles as a run
// loads it; and the season's main reward, which without a reward of its own is
// the highest premium level's.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "account/AccountData.h"
#include "account/BattlePassAccountData.h"
#include "account/SessionAccount.h"
#include "core/Clock.h"
#include "core/Files.h"
#include "core/LocalizationUtils.h"
#include "core/Preferences.h"
#include "data/economy/DailyTasksDB.h"
#include "engine/GameObject.h"
#include "engine/input/Screen.h"
#include "engine/render/PictureCompare.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "progression/BattlePassLobbyPieces.h"
#include "progression/BattlePassProgression.h"
#include "progression/BattlePassPurchaseDialogs.h"
#include "progression/BattlePassScreen.h"
#include "progression/DailyTasksPanel.h"
#include "progression/RewardContainerUI.h"
#include "progression/RewardDetailsUI.h"
#include "protocol/messages/responses/BattlePassData.h"
#include "protocol/session/ServerRequest.h"
#include "shell/ClientTypes.h"
#include "shell/ShellWorld.h"
#include "support/SampleBundles.h"
#include "support/SampleLobbyScene.h"
#include "support/SampleTables.h"
#include "support/SampleTexts.h"
#include "ui/GameButtonUI.h"

namespace {

namespace engine = korv::engine;
using KorvaneCommon::UI::BattlePassProgressionView;
using KorvaneCommon::UI::BattlePassScreen;
using KorvaneCommon::UI::BattlePassStartPosterController;
using KorvaneCommon::UI::BattlePassStartPosterView;
using KorvaneCommon::UI::DailyTasksPanelView;
using KorvaneServer::ServerRequest;
using KorvaneServer::GameData::DailyTaskModel;
using KorvaneServer::GameData::DailyTasksDB;

const std::string kBattlePassPictures = std::string(KORVANE_SOURCE_DIR) + "/tests/fixtures/progression/pictures";
// Ten in the morning of a server day, three days and fourteen hours before the season's end.
constexpr int64_t kPictureDay = 740'000;
constexpr int64_t kPictureTime = kPictureDay * 86'400'000 + 10 * 3'600'000;

// The season the game service makes of the sample tables: the first group of each level on both tracks.
KorvaneCommon::BattlePassData BattlePassPictureSeason(int32_t mainReward, int32_t topPremium = 215) {
    KorvaneCommon::BattlePassData season;
    season.seasonNumber = 3;
    season.lastDay = kPictureDay + 3;
    season.commonRewardsByLevel.emplace();
    season.premiumRewardsByLevel.emplace();
    const int32_t common[] = {201, 202, 203, 7611, 7613}, premium[] = {211, 7610, 213, 7612, topPremium};
    for (int32_t level = 1; level <= 5; ++level) {
        season.commonRewardsByLevel->Set(level, common[level - 1]);
        season.premiumRewardsByLevel->Set(level, premium[level - 1]);
    }
    season.startSeasonPosterRewardId = mainReward;
    season.startSeasonPosterBgKey = "BP_sample_season";
    season.startSeasonPosterTextKey = "battle_pass_poster_text_sample";
    return season;
}

DailyTaskModel BattlePassPictureTask(int32_t id, int64_t points) {
    DailyTaskModel task;
    const auto* row = DailyTasksDB::TryGet(id);
    if (row) task.TasksData = std::make_unique<KorvaneServer::GameData::DailyTasksData>(*row);
    task.CurrentPoints = points;
    return task;
}

class BattlePassPictures : public ::testing::Test {
protected:
    void SetUp() override {
        KorvaneServer::GameData::AccountData::ResetForTests();
        RegisterClientTypes();
        ServerRequest::ResetForTests();
        korv::Clock::SetServerTimeMillis(kPictureTime);
        ASSERT_NO_THROW(korv::test::LoadSampleLobbyForPictures(w.sceneManager()));
        account.battlePass = std::make_unique<KorvaneCommon::BattlePassAccountData>();
        account.SetDailyTasksReceivedDay(static_cast<int32_t>(kPictureDay));
        account.DailyTasks().emplace();
        // The purchase task done, the premium one under way, the campaign one not begun.
        account.DailyTasks()->push_back(BattlePassPictureTask(7600, 1));
        account.DailyTasks()->push_back(BattlePassPictureTask(7601, 800));
        account.DailyTasks()->push_back(BattlePassPictureTask(1, 0));
    }
    void TearDown() override {
        ServerRequest::ResetForTests();
        korv::Files::SetResourceFallbacks({});
        KorvaneServer::GameData::AccountData::ResetForTests();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) w.Step(1.0f / 60);
    }
    // The screen shown on fresh data of the season.
    BattlePassScreen* Show(int32_t mainReward, int32_t topPremium = 215) {
        ServerRequest::BattlePassData = BattlePassPictureSeason(mainReward, topPremium);
        engine::Transform* placed = korv::test::SampleLobbyScreen("BattlePassScreen");
        if (!placed) return nullptr;
        EXPECT_FALSE(placed->gameObject()->activeSelf()) << "waits hidden";
        placed->gameObject()->SetActive(true);
        auto* screen = placed->gameObject()->GetComponent<BattlePassScreen>();
        if (screen) {
            EXPECT_FALSE(screen->IsWaitingForData());
        }
        return screen;
    }

    // The device's clock stands at the server's time, for the countdowns.
    korv::ManualClock deviceClock{kPictureTime * 10'000};
    korv::ScopedClock scopedClock{deviceClock};
    korv::MemoryPreferences preferences;
    korv::ScopedPreferences scopedPreferences{preferences};
    shell_test::ShellWorld shell;
    engine::World& w = shell.world;
    korv::testing::SampleTables tables{std::string(KORVANE_EXPORT_DIR) + "/"};
    KorvaneServer::GameData::AccountData account;
    FixedSessionAccount provider{&account};
    ScopedSessionAccount scoped{provider};
};

TEST_F(BattlePassPictures, TheTrackAtLevelZeroThePremiumDialogAndTheTasksTab) {
    BattlePassScreen* screen = Show(215);
    ASSERT_NE(screen, nullptr);
    auto* track = screen->_battlePassProgression->gameObject()->GetComponent<BattlePassProgressionView>();
    ASSERT_NE(track, nullptr);
    EXPECT_EQ(track->Items().size(), 5u);
    EXPECT_EQ(track->_currentLevelLabel->text(), "Level 0");
    EXPECT_EQ(track->_currentLevelProgressionLabel->text(), "0/100");
    EXPECT_TRUE(screen->_buyBattlePassButton->gameObject()->activeSelf());
    EXPECT_FALSE(screen->_buyLevelsPassButton->gameObject()->activeSelf());
    Frames(2);
    EXPECT_TRUE(engine::test::MatchesPicture(engine::RenderFrame(w), "battle_pass_track", kBattlePassPictures));

    screen->ShowPremiumPurchaseDialog();
    Frames(40);  // past its half-second fade
    EXPECT_TRUE(engine::test::MatchesPicture(engine::RenderFrame(w), "battle_pass_premium_dialog", kBattlePassPictures));

    screen->_premiumPurchaseDialog->_view->ToggleVisibility(false, false);
    screen->OnDailyTasksClick();
    auto* tasks = screen->_dailyTasksPanel->gameObject()->GetComponent<DailyTasksPanelView>();
    ASSERT_NE(tasks, nullptr);
    ASSERT_EQ(tasks->Items().size(), 3u);
    EXPECT_EQ(tasks->Items()[0]->_progressionText->text(), "1/1");
    EXPECT_TRUE(tasks->Items()[0]->_claimButton->gameObject()->activeSelf());
    EXPECT_TRUE(tasks->Items()[1]->_getPremiumButton->gameObject()->activeSelf()) << "premium under way without premium";
    EXPECT_TRUE(tasks->Items()[2]->_goButton->gameObject()->activeSelf());
    Frames(2);
    EXPECT_TRUE(engine::test::MatchesPicture(engine::RenderFrame(w), "battle_pass_tasks", kBattlePassPictures));
}

TEST_F(BattlePassPictures, TheStartPosterWithItsPictureFromTheBundles) {
    korv::test::ScopedSampleBundles bundles;
    ServerRequest::BattlePassData = BattlePassPictureSeason(215);
    engine::GameObject* canvas = engine::GameObject::Find("Lobby canvas");
    ASSERT_NE(canvas, nullptr);
    engine::Transform* placed = canvas->transform()->Find("BattlePassPoster");
    ASSERT_NE(placed, nullptr);
    auto* poster = placed->gameObject()->GetComponent<BattlePassStartPosterController>();
    ASSERT_NE(poster, nullptr);
    auto* view = placed->gameObject()->GetComponent<BattlePassStartPosterView>();
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->_poster.get(), nullptr);
    int errors = 0;
    view->OnShowError.Add([&errors] { ++errors; });
    poster->ShowDialog(*ServerRequest::BattlePassData);
    ASSERT_TRUE(bundles.StepUntil(w, [&] { return view->_poster->overrideSprite != nullptr || errors > 0; }));
    ASSERT_EQ(errors, 0) << "the poster's picture did not load";
    EXPECT_TRUE(placed->gameObject()->activeSelf());
    ASSERT_NE(view->_poster->overrideSprite->texture, nullptr);
    EXPECT_EQ(view->_poster->overrideSprite->texture->width(), 868);
    EXPECT_EQ(view->_battlePassDescrition->text(), LocalizationUtils::LocalizeText("battle_pass_poster_text_sample"));
    Frames(40);  // past its half-second fade
    EXPECT_TRUE(engine::test::MatchesPicture(engine::RenderFrame(w), "battle_pass_poster", kBattlePassPictures));
}

// A season without a main reward of its own shows its highest premium level's: with level 5's
// premium group 7612 (parts) in place of 215 (gold, as level 1's), the parts.
TEST_F(BattlePassPictures, WithoutItsOwnMainRewardTheSeasonShowsTheHighestPremiumLevels) {
    struct Case {
        int32_t mainReward, topPremium;
        const char* shown;
    };
    for (const Case& c : {Case{215, 215, "Gold "}, Case{0, 7612, "Parts "}, Case{211, 7612, "Gold "}}) {
        SCOPED_TRACE(c.mainReward);
        BattlePassScreen* screen = Show(c.mainReward, c.topPremium);
        ASSERT_NE(screen, nullptr);
        KorvaneCommon::UI::RewardDetailsView* details = screen->_rewardDetails.get();
        ASSERT_NE(details, nullptr);
        EXPECT_TRUE(details->gameObject()->activeSelf());
        ASSERT_NE(details->_rewardContainer.get(), nullptr);
        ASSERT_NE(details->_rewardContainer->_rewardText.get(), nullptr);
        EXPECT_EQ(details->_rewardContainer->_rewardText->text(), c.shown);
        screen->gameObject()->SetActive(false);
    }
}

}  // namespace
