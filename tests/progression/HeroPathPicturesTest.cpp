// The sample lobby's hero path as the player sees it at a fixed server time,
// three days into a run of the sample tournament with 25 points and 2 keys:
// the map (the header, five rows, the empty design slot in the second row,
// the paths from the header lit, the prices), and the rules (the missions
// table and every way to score).

#include <gtest/gtest.h>

#include <string>

#include "account/AccountData.h"
#include "account/SessionAccount.h"
#include "core/Clock.h"
#include "core/Files.h"
#include "core/Preferences.h"
#include "data/economy/PersonalTournamentState.h"
#include "engine/GameObject.h"
#include "engine/input/Screen.h"
#include "engine/render/PictureCompare.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/ui/Text.h"
#include "progression/HeroPathDialog.h"
#include "progression/HeroPathRulesDialog.h"
#include "progression/HeroPathSlot.h"
#include "progression/HeroPathTopology.h"
#include "shell/ClientTypes.h"
#include "shell/ShellWorld.h"
#include "support/SampleLobbyScene.h"
#include "support/SampleTables.h"
#include "support/SampleTexts.h"

namespace {

namespace engine = korv::engine;
using KorvaneServer::GameData::PersonalTournamentState;
using EventCounter = KorvaneServer::GameData::AccountData::EventCountersEnum;

const std::string kHeroPathPictures = std::string(KORVANE_SOURCE_DIR) + "/tests/fixtures/progression/pictures";
// 2026-02-23 06:00 UTC in milliseconds since 0001-01-01.
constexpr int64_t kHeroPathNowMillis = 63907401600000LL + 6 * 3600 * 1000LL;

// Looks up a direct child of the lobby canvas by name and returns its T component. A missing
// canvas or child gives null instead of a crash, so the caller has to check the result before
// using it.
template <class T>
T* HeroPathCanvasDialog(const std::string& name) {
    engine::GameObject* canvas = engine::GameObject::Find("Lobby canvas");
    engine::Transform* child = canvas ? canvas->transform()->Find(name) : nullptr;
    return child ? child->gameObject()->GetComponent<T>() : nullptr;
}

// GoogleTest constructs the members first, then runs SetUp, the test body and TearDown, and
// destroys the members last. SetUp and TearDown can therefore both rely on the world, the tables
// and the account provider being in place.
class HeroPathPictures : public ::testing::Test {
protected:
    void SetUp() override {
        KorvaneServer::GameData::AccountData::ResetForTests();
        RegisterClientTypes();
        // Pins server time before the lobby is loaded, so the load and everything after it see the
        // same instant. The pictures would otherwise change with the time of the run.
        korv::Clock::SetServerTimeMillis(kHeroPathNowMillis);
        ASSERT_NO_THROW(korv::test::LoadSampleLobbyForPictures(w.sceneManager()));
        account.cash = {0, 0, 0, 0, 0};
        PersonalTournamentState state;
        state.Id = 7701;
        state.TournamentDataId = 1;
        // Four days and one hour after the fixed time, 345,600,000 + 3,600,000 = 349,200,000 ms,
        // so the run is still open while the pictures are taken.
        state.EndTime = kHeroPathNowMillis + 4 * 24 * 3600 * 1000LL + 3600 * 1000LL;
        state.Points = 25;
        state.Keys = 2;
        // These three coefficients decide what the rules screen shows: three rows under the other
        // rules, the first worth 5, and the missions table, because two mission counters above 1
        // outvote a single forge counter.
        state.TournamentRules.Add(static_cast<EventCounter>(119), 5);
        state.TournamentRules.Add(static_cast<EventCounter>(120), 3);
        state.TournamentRules.Add(static_cast<EventCounter>(27), 2);
        account.SetPersonalTournaments(korv::List<PersonalTournamentState>{state});
    }
    // Runs while the world still exists. The dialog instance and the server time are process-wide,
    // so without this they would reach the next test, the instance pointing into a destroyed
    // world.
    void TearDown() override {
        korv::client::HeroPathDialog::SetInstance(nullptr);
        korv::Clock::SetServerTimeMillis(serverBefore);
        korv::Files::SetResourceFallbacks({});
        KorvaneServer::GameData::AccountData::ResetForTests();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) w.Step(1.0f / 60);
    }

    // Read when the fixture is constructed, before SetUp overwrites the server time; TearDown puts
    // this value back.
    int64_t serverBefore = korv::Clock::ServerTimeMillis();
    korv::ManualClock clock{kHeroPathNowMillis * 10000};
    // Refers to the clock above it. Members are destroyed in reverse order, so the scope ends
    // before the clock it uses; the preferences, account and provider pairs below depend on the
    // same order.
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

TEST_F(HeroPathPictures, TheMapAndItsRules) {
    auto* dialog = HeroPathCanvasDialog<korv::client::HeroPathDialog>("HeroPath");
    auto* rules = HeroPathCanvasDialog<KorvaneCommon::UI::HeroPathRulesDialog>("HeroPathRules");
    ASSERT_TRUE(dialog && rules);
    EXPECT_FALSE(dialog->gameObject()->activeSelf()) << "waits hidden";

    // Setup fills the dialog from the account's tournament and has to come before Show; the ready
    // check between them stops the test if no run was found.
    dialog->Setup();
    ASSERT_TRUE(dialog->IsTournamentReady());
    dialog->Show();
    ASSERT_TRUE(dialog->gameObject()->activeSelf());
    // Twelve slots drawn (the empty design slot has no view), each row's first reachable from the header.
    ASSERT_EQ(dialog->_topology->Slots().size(), 12u);
    EXPECT_TRUE(dialog->_topology->Slots()[0]->Slot().IsOpenable());
    EXPECT_FALSE(dialog->_topology->Slots()[3]->Slot().IsOpened) << "row 1 waits for a claimed slot";
    // Both labels are checked before any frame is stepped, so their texts must already be set when
    // Show returns.
    EXPECT_EQ(dialog->_pointsLabel->text(), "25");
    EXPECT_EQ(dialog->_keysLabel->text(), "2");
    Frames(2);
    EXPECT_TRUE(engine::test::MatchesPicture(engine::RenderFrame(w), "hero_path_map", kHeroPathPictures));

    dialog->OnRulesClick();
    Frames(3);
    ASSERT_TRUE(rules->gameObject()->activeSelf());
    // Asserted rather than expected, because the next line indexes the first row and an empty list
    // would make that read invalid.
    ASSERT_EQ(rules->OtherRules().size(), 3u);
    EXPECT_EQ(rules->OtherRules()[0]->_pointsText->text(), "5");
    EXPECT_TRUE(rules->_tableObjects[0].Object->activeSelf()) << "the missions table";
    EXPECT_FALSE(rules->_tableObjects[1].Object->activeSelf());
    EXPECT_TRUE(engine::test::MatchesPicture(engine::RenderFrame(w), "hero_path_rules", kHeroPathPictures));
}

}  // namespace
