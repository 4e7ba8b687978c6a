// The sample lobby's tournament dialogs as the player sees them at a fixed
// server time, six hours into a day: the list of the weekly arena (shown, not
// begun) and the forge tournament (running), the forge tournament's
// information (the button to the forge, its group rewards, the subgroup's
// rating with the player's own row), its rules and the rating of all players;
// and the list and the rating of all players again with their banners out of
// the sample's exported bundles, as a run loads them.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "account/AccountData.h"
#include "account/SessionAccount.h"
#include "core/Clock.h"
#include "core/Files.h"
#include "core/Preferences.h"
#include "data/economy/TournamentsDB.h"
#include "engine/GameObject.h"
#include "engine/input/Screen.h"
#include "engine/render/PictureCompare.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "lobby/MainLobbyScreen.h"
#include "progression/TournamentGlobalRatingDialog.h"
#include "progression/TournamentInfoDialog.h"
#include "progression/TournamentListElement.h"
#include "progression/TournamentRewardRows.h"
#include "progression/TournamentRulesDialog.h"
#include "progression/TournamentsListDialog.h"
#include "shell/ClientTypes.h"
#include "shell/ShellWorld.h"
#include "support/SampleBundles.h"
#include "support/SampleLobbyScene.h"
#include "support/SampleTables.h"
#include "support/SampleTexts.h"
#include "ui/UIUtils.h"

namespace {

namespace engine = korv::engine;
using KorvaneCommon::UI::TournamentGlobalRatingDialog;
using KorvaneCommon::UI::TournamentInfoDialog;
using KorvaneCommon::UI::TournamentRulesDialog;
using KorvaneCommon::UI::TournamentsListDialog;
using KorvaneServer::TournamentRatingData;
using KorvaneServer::GameData::AccountTournamentData;
using KorvaneServer::GameData::CurrentTournamentData;
using KorvaneServer::GameData::TournamentStatus;

const std::string kTournamentPictures = std::string(KORVANE_SOURCE_DIR) + "/tests/fixtures/progression/pictures";
// 2026-02-23 00:00 UTC in milliseconds since 0001-01-01, and six hours later.
constexpr int64_t kPicturesDayStartMillis = 63907401600000LL;
constexpr int64_t kPicturesNowMillis = kPicturesDayStartMillis + 6 * 3600 * 1000LL;
constexpr int64_t kPicturesTicksPerHour = 3600LL * 1000 * 10000;

engine::GameObject* TournamentCanvasChild(const std::string& name) {
    engine::GameObject* canvas = engine::GameObject::Find("Lobby canvas");
    engine::Transform* child = canvas ? canvas->transform()->Find(name) : nullptr;
    return child ? child->gameObject() : nullptr;
}

template <class T>
T* TournamentDialogOf(const std::string& name) {
    engine::GameObject* o = TournamentCanvasChild(name);
    return o ? o->GetComponent<T>() : nullptr;
}

// A run of a sample tournament row begun at the day's start, as the game service gives it.
CurrentTournamentData TournamentRunOf(int32_t row, int32_t runId) {
    const auto* data = KorvaneServer::GameData::TournamentsDB::TryGet(row);
    CurrentTournamentData t;
    t.Id = runId;
    if (data) t.Data = *data;
    const int64_t show = kPicturesDayStartMillis * 10000;
    t.DateShow = show;
    t.DateBegin = show + (data ? data->prestartTimeInHours : 0) * kPicturesTicksPerHour;
    t.DateEnd = t.DateBegin + (data ? data->tournamentTimeInHours : 0) * kPicturesTicksPerHour;
    t.DateClose = t.DateEnd + (data ? data->postTimeInHours : 0) * kPicturesTicksPerHour;
    // Shown until it begins (the list's own refresh knows only the later statuses).
    const TournamentStatus later = KorvaneCommon::UI::TournamentListElement::StatusAt(t, kPicturesNowMillis * 10000);
    t.Status = later == TournamentStatus::NOT_ACTIVE ? TournamentStatus::VISIBLE : later;
    return t;
}

TournamentRatingData TournamentPlayer(int32_t id, const std::string& name, int64_t points) {
    TournamentRatingData entry;
    entry.accountId = id;
    entry.accountName = name;
    entry.points = points;
    return entry;
}

class TournamentPictures : public ::testing::Test {
protected:
    void SetUp() override {
        KorvaneServer::GameData::AccountData::ResetForTests();
        RegisterClientTypes();
        korv::Clock::SetServerTimeMillis(kPicturesNowMillis);
        ASSERT_NO_THROW(korv::test::LoadSampleLobbyForPictures(w.sceneManager()));
        account.id = 77;
        account.name = "Player";
        // 3 cards crafted, 7 of them rare: 3 * 10 + 7 * 2 = 44 points by the forge tournament's rules.
        account.eventsCounters[26] = 3;
        account.eventsCounters[29] = 7;
        account.cash = {0, 0, 0, 0, 0};
    }
    void TearDown() override {
        MainLobbyScreen::CurrentTournaments.clear();
        MainLobbyScreen::AccountTournamentsData.clear();
        korv::Clock::SetServerTimeMillis(serverBefore);
        korv::Files::SetResourceFallbacks({});
        KorvaneServer::GameData::AccountData::ResetForTests();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) w.Step(1.0f / 60);
    }
    // The list of the weekly arena (shown) and the forge tournament (running, the player in its group 2).
    static void ShowArenaAndForge(TournamentsListDialog& list) {
        const CurrentTournamentData arena = TournamentRunOf(1, 7390001);
        const CurrentTournamentData forge = TournamentRunOf(2, 7390002);
        ASSERT_EQ(arena.Status, TournamentStatus::VISIBLE);
        ASSERT_EQ(forge.Status, TournamentStatus::ACTIVE);
        MainLobbyScreen::CurrentTournaments = {arena, forge};
        AccountTournamentData place;
        place.tournamentId = forge.Id;
        place.groupId = 2;
        MainLobbyScreen::AccountTournamentsData = {place};
        list.Show(MainLobbyScreen::CurrentTournaments);
        ASSERT_EQ(list.Rows().size(), 2u);
    }

    int64_t serverBefore = korv::Clock::ServerTimeMillis();
    korv::ManualClock clock{kPicturesNowMillis * 10000};
    korv::ScopedClock scopedClock{clock};
    korv::MemoryPreferences preferences;
    korv::ScopedPreferences scopedPreferences{preferences};
    shell_test::ShellWorld shell;
    engine::World& w = shell.world;
    korv::testing::SampleTables tables{std::string(KORVANE_EXPORT_DIR) + "/"};
    KorvaneServer::GameData::AccountData account;
    FixedSessionAccount provider{&account};
    ScopedSessionAccount scoped{provider};
};

TEST_F(TournamentPictures, TheListTheForgeTournamentsInformationItsRulesAndTheRatingOfAllPlayers) {
    auto* list = TournamentDialogOf<TournamentsListDialog>("TournamentsList");
    auto* info = TournamentDialogOf<TournamentInfoDialog>("TournamentInfo");
    auto* global = TournamentDialogOf<TournamentGlobalRatingDialog>("TournamentGlobalRating");
    auto* rules = TournamentDialogOf<TournamentRulesDialog>("TournamentRules");
    ASSERT_TRUE(list && info && global && rules);
    EXPECT_FALSE(list->gameObject()->activeSelf()) << "waits hidden";

    ASSERT_NO_FATAL_FAILURE(ShowArenaAndForge(*list));
    EXPECT_EQ(list->Rows()[1]->_tournamentName->text(), "FORGE TOURNAMENT");
    Frames(2);
    EXPECT_TRUE(engine::test::MatchesPicture(engine::RenderFrame(w), "tournaments_list", kTournamentPictures));

    // The running forge tournament's row opens its information; the answers are given here.
    list->OnTournamentClick(*list->Rows()[1]->Tournament());
    EXPECT_FALSE(list->gameObject()->activeSelf());
    ASSERT_TRUE(info->gameObject()->activeSelf());
    EXPECT_EQ(info->_targetButtonText->text(), "To the forge");
    EXPECT_EQ(info->CurrentPoints(), 44);
    info->FillRatingTable({TournamentPlayer(5, "Ann", 120), TournamentPlayer(77, "Player", 44), TournamentPlayer(9, "Bo", 12)},
                          false);
    info->FillRewardsTable();
    ASSERT_EQ(info->RewardItems().size(), 2u);
    EXPECT_TRUE(info->RewardItems()[1]->_availibleObject->activeSelf()) << "10 points reached";
    EXPECT_FALSE(info->RewardItems()[0]->_availibleObject->activeSelf()) << "50 points not yet";
    Frames(2);
    EXPECT_TRUE(engine::test::MatchesPicture(engine::RenderFrame(w), "tournament_info", kTournamentPictures));

    info->OnRulesClick();
    ASSERT_TRUE(rules->gameObject()->activeSelf());
    EXPECT_EQ(rules->_header->text(), "Forge tournament rules");
    Frames(2);
    EXPECT_TRUE(engine::test::MatchesPicture(engine::RenderFrame(w), "tournament_rules", kTournamentPictures));
    UIUtils::SetActive(rules->gameObject(), false);

    info->OnGlobalRatingClick();
    ASSERT_TRUE(global->gameObject()->activeSelf());
    global->FillRatingTable({TournamentPlayer(3, "Cy", 300), TournamentPlayer(5, "Ann", 120), TournamentPlayer(77, "Player", 44)},
                            false);
    EXPECT_EQ(global->_intervalText->text(), "Runs 23.02.2026 - 02.03.2026");
    Frames(2);
    EXPECT_TRUE(engine::test::MatchesPicture(engine::RenderFrame(w), "tournament_global_rating", kTournamentPictures));
}

// With the asset loader over the sample's exported bundles, as in a run, the rows show their banners (the
// weekly arena its own, the forge tournament, which names none, the default one) and so does the global rating.
TEST_F(TournamentPictures, TheRowsAndTheGlobalRatingShowTheirBannersFromTheBundles) {
    korv::test::ScopedSampleBundles bundles;
    auto* list = TournamentDialogOf<TournamentsListDialog>("TournamentsList");
    auto* info = TournamentDialogOf<TournamentInfoDialog>("TournamentInfo");
    auto* global = TournamentDialogOf<TournamentGlobalRatingDialog>("TournamentGlobalRating");
    ASSERT_TRUE(list && info && global);
    const auto banner = [](const engine::Image* image) -> std::string {
        return image && image->overrideSprite && image->overrideSprite->texture ? image->overrideSprite->texture->name
                                                                                : std::string();
    };
    ASSERT_NO_FATAL_FAILURE(ShowArenaAndForge(*list));
    const engine::Image* arena = list->Rows()[0]->_bannerImage.get();
    const engine::Image* forge = list->Rows()[1]->_bannerImage.get();
    ASSERT_TRUE(bundles.StepUntil(w, [&] { return !banner(arena).empty() && !banner(forge).empty(); }));
    EXPECT_EQ(banner(arena), "tournament_weekly_arena_banner");
    EXPECT_EQ(banner(forge), "tournament_forge_banner_banner");
    Frames(2);
    EXPECT_TRUE(engine::test::MatchesPicture(engine::RenderFrame(w), "tournaments_list_banners", kTournamentPictures));

    list->OnTournamentClick(*list->Rows()[1]->Tournament());
    info->OnGlobalRatingClick();
    ASSERT_TRUE(global->gameObject()->activeSelf());
    global->FillRatingTable({TournamentPlayer(3, "Cy", 300), TournamentPlayer(5, "Ann", 120), TournamentPlayer(77, "Player", 44)},
                            false);
    ASSERT_TRUE(bundles.StepUntil(w, [&] { return !banner(global->_bannerImage.get()).empty(); }));
    EXPECT_EQ(banner(global->_bannerImage.get()), "tournament_forge_banner_banner");
    Frames(2);
    EXPECT_TRUE(engine::test::MatchesPicture(engine::RenderFrame(w), "tournament_global_rating_banner", kTournamentPictures));
}

}  // namespace
