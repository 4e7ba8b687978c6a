// The season start poster: queued once per season number on this device, by the
// device day's running season; the battle-pass screen's call marks the season
// seen without queueing it.

#include <gtest/gtest.h>

#include "core/Clock.h"
#include "core/Preferences.h"
#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "progression/BattlePassLobbyPieces.h"
#include "protocol/messages/responses/BattlePassData.h"
#include "shell/ClientTypes.h"
#include "shell/ShellWorld.h"
#include "ui/DialogsManager.h"

namespace {

namespace engine = korv::engine;
using KorvaneCommon::BattlePassData;
using KorvaneCommon::DialogsManager;
using KorvaneCommon::UI::BattlePassStartPosterController;
using KorvaneCommon::UI::BattlePassStartPosterView;

// Gives the season start poster a season and checks whether it joins the dialog queue and which
// season number is stored as seen. PosterWorld supplies a hand-set device clock, in-memory
// preferences and a dialogs manager, and SetData is the single call under test. The stored number
// links one call to the next, which is why the second call for a season queues nothing.
constexpr int64_t kDeviceDay = 740'000;

struct PosterWorld {
    shell_test::ShellWorld shell;
    korv::ManualClock clock;
    korv::ScopedClock scopedClock{clock};
    korv::MemoryPreferences preferences;
    // Installs the test's preferences and keeps the ones it replaces. It has to follow the
    // preferences member, whose address it hands out.
    korv::Preferences* previous = korv::Preferences::SetCurrent(&preferences);
    DialogsManager* dialogs = nullptr;
    BattlePassStartPosterController* poster = nullptr;

    PosterWorld() {
        RegisterClientTypes();
        clock.SetUtcMillis(kDeviceDay * 86'400'000 + 1000);
        dialogs = shell.world.CreateGameObject("Dialogs")->AddComponent<DialogsManager>();
        engine::GameObject* object = shell.world.CreateGameObject("Poster");
        object->AddComponent<engine::RectTransform>();
        poster = object->AddComponent<BattlePassStartPosterController>();
        poster->_view = object->AddComponent<BattlePassStartPosterView>();
        poster->Init();
    }
    // The earlier preferences are put back before the member in use is destroyed, so the global
    // pointer does not dangle.
    ~PosterWorld() { korv::Preferences::SetCurrent(previous); }
    // The manager may already have taken the poster out of the queue to show it, so the dialog on
    // display is counted with those waiting.
    size_t Queued() const { return dialogs->PendingCount() + (dialogs->HasCurrentDialog() ? 1 : 0); }
    // 0 stands for no season seen yet.
    int32_t Seen() const { return preferences.GetInt(BattlePassStartPosterController::LAST_SEEN_SEASON_KEY, 0); }
};

BattlePassData Season(int32_t number, int64_t lastDay) {
    BattlePassData season;
    season.seasonNumber = number;
    season.lastDay = lastDay;
    return season;
}

TEST(BattlePassStartPosterTest, ANewSeasonIsQueuedOnceAndMarkedSeen) {
    PosterWorld w;
    // The season's last day is the device's current day, and the season still counts as running:
    // the last day is inclusive.
    w.poster->SetData(Season(5, kDeviceDay), true);
    EXPECT_EQ(w.Seen(), 5);
    EXPECT_EQ(w.Queued(), 1u);
    // The stored number is now 5, equal to the season's, so the same call adds nothing.
    w.poster->SetData(Season(5, kDeviceDay), true);
    EXPECT_EQ(w.Queued(), 1u);
}

TEST(BattlePassStartPosterTest, ASeenEndedOrScreensSeasonIsNotQueued) {
    struct Case {
        const char* name;
        int32_t seenBefore;
        int64_t lastDay;
        bool showPoster;
        int32_t seenAfter;
    };
    const Case cases[] = {
        {"seen before", 5, kDeviceDay + 3, true, 5},
        // The device day decides, whatever the server's day is.
        {"ended yesterday by the device's day", 4, kDeviceDay - 1, true, 4},
        {"the battle-pass screen's call", 4, kDeviceDay + 3, false, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PosterWorld w;
        // The server is put one day behind the device. In the second case the season would still
        // be running by the server's day, and a check against that clock would mark 5 instead of
        // leaving 4.
        korv::Clock::SetServerTimeMillis((kDeviceDay - 1) * 86'400'000);
        w.preferences.SetInt(BattlePassStartPosterController::LAST_SEEN_SEASON_KEY, c.seenBefore);
        w.poster->SetData(Season(5, c.lastDay), c.showPoster);
        // An ended season is not even marked, while the screen's call marks one without queueing
        // it, so the queue alone would not tell these cases apart.
        EXPECT_EQ(w.Seen(), c.seenAfter);
        EXPECT_EQ(w.Queued(), 0u);
    }
}

}  // namespace
