// The rage screen: the reached sector and the reported percent over a bar of
// four sectors, the sector fills and full markers, the draw of rage values
// (by minRage, the first row when none is open, an empty pool), a drawn 0 or
// the maximum ending the tapping, the value opened at the start, the time
// label, and the screen's life from Prepare to switched off.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/logic/QuickTimeEventManager.h"
#include "battle/logic/UIQuickTimeEvent.h"
#include "core/Log.h"
#include "data/tables/RageDB.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/maths/Random.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "shell/ClientProjectSettings.h"
#include "support/TableFiles.h"

namespace {

namespace engine = korv::engine;
using KorvaneServer::GameData::RageData;
using KorvaneServer::GameData::RageDB;
using State = UIQuickTimeEvent::State;

// At 0.05 s a frame, 20 frames make one second and the 3 second event lasts 60.
constexpr float kFrame = 0.05f;
// The bar runs from 100 to 200 percent in these tests, so each of the four sectors spans 25.
constexpr size_t kSectors = 4;
constexpr size_t kButtons = 6;

struct RageRow {
    // The value is added to the current percent when the row is drawn; minRage is the percent from
    // which the row is open, so 0 means open from the start.
    int32_t value, minRage;
};

class PercentListener : public QuickTimeEventManager::IListener {
public:
    void OnQuickTimeEventEnd(float finalPercent) override { percents.push_back(finalPercent); }
    // A list rather than the last value, so that comparing it with a single element also proves
    // the end was reported exactly once.
    std::vector<float> percents;
};

// The screen as the template lays it out: labels, four sectors with their full
// markers, six rage buttons, the time left and the hint; and the scene's
// manager, which hears the reported percent.
class RageScreen : public ::testing::Test {
protected:
    RageScreen() {
        // Draws from the pool are random; the fixed seed makes every run draw alike.
        engine::Random::InitState(7);
        manager = world.CreateGameObject("QuickTimeEventManager")->AddComponent<QuickTimeEventManager>();
        manager->SetListener(&listener);
        root = world.CreateGameObject("QuickTimeEvent");
        screen = root->AddComponent<UIQuickTimeEvent>();
        screen->percentLabel = Child("Percent")->AddComponent<engine::Text>();
        screen->percentSectorReachedLabel = Child("Sector")->AddComponent<engine::Text>();
        screen->attackTimer = Child("Timer")->AddComponent<engine::Text>();
        screen->attackHint = Child("Hint");
        for (size_t k = 0; k < kSectors; ++k) {
            auto* image = Child("Sector_" + std::to_string(k))->AddComponent<engine::Image>();
            // Starting half filled, a sector shows 0 or 1 only if the screen has written it, so an
            // untouched image fails the fill checks.
            image->fillAmount = 0.5f;
            screen->percentSectors.emplace_back(image);
            engine::GameObject* full = Child("Full_" + std::to_string(k));
            full->SetActive(false);
            screen->percentSectorsFull.emplace_back(full);
        }
        engine::GameObject* buttons = Child("Buttons");
        screen->rageButtonsRoot = buttons->transform();
        for (size_t k = 0; k < kButtons; ++k) {
            engine::GameObject* button = world.CreateGameObject("Rage_" + std::to_string(k));
            // The buttons hang under their own root, which is all the screen is given; it finds
            // the RageButtonUI components from there.
            button->transform()->SetParent(buttons->transform(), false);
            button->AddComponent<RageButtonUI>();
        }
        // The screen starts switched off, so the tests can see Prepare switch it on.
        root->SetActive(false);
    }
    // RageDB is a singleton that outlives the fixture; rows left in it would reach later tests.
    ~RageScreen() override { RageDB::Instance().Clear(); }

    engine::GameObject* Child(const std::string& name) {
        engine::GameObject* child = world.CreateGameObject(name);
        child->transform()->SetParent(root->transform(), false);
        return child;
    }
    static void Pool(const std::vector<RageRow>& rows) {
        // Ids are given in the order of the rows, so the first row of a test's list is also the
        // first row of the table. Call this before Prepare, which refills the screen's pool.
        RageDB::Instance().Clear();
        int32_t id = 1;
        for (const RageRow& row : rows)
            RageDB::Instance().AddItem(korv::testing::Row({{"id", id++}, {"value", row.value}, {"min_rage", row.minRage}}));
    }
    RageButtonUI* Button(size_t k) const { return screen->rageButtons()[k].get(); }
    // Taps the first button still taking taps.
    void Tap() {
        for (const auto& button : screen->rageButtons())
            if (button->IsActive()) {
                button->OnRageButtonClick();
                return;
            }
        // FAIL leaves only this helper: the failure is recorded, but the calling test runs on.
        FAIL() << "no button takes taps";
    }
    size_t OpenedButtons() const {
        size_t opened = 0;
        // A button that takes no taps counts as opened, and so does one hidden when the tapping
        // ends. The count therefore tells the opened buttons only while tapping is still on.
        for (const auto& button : screen->rageButtons()) opened += button->IsActive() ? 0 : 1;
        return opened;
    }
    void Frames(int n) {
        for (int k = 0; k < n; ++k) world.Step(kFrame);
    }
    std::vector<float> Fills() const {
        std::vector<float> fills;
        for (const auto& image : screen->percentSectors) fills.push_back(image->fillAmount);
        return fills;
    }
    std::vector<bool> FullMarkers() const {
        std::vector<bool> full;
        for (const auto& marker : screen->percentSectorsFull) full.push_back(marker->activeSelf());
        return full;
    }

    engine::World world{ClientProjectSettings()};
    QuickTimeEventManager* manager = nullptr;
    PercentListener listener;
    engine::GameObject* root = nullptr;
    UIQuickTimeEvent* screen = nullptr;
};

struct SectorCase {
    int32_t tapValue;  // one tap of this value (0: no tap)
    const char* percentText;
    const char* sectorText;
    float reported;
    // The expected fill of each sector, from the lowest up: the share of its 25 percent that is
    // reached.
    std::vector<float> fills;
    std::vector<bool> full;
};

class ReachedSector : public RageScreen, public ::testing::WithParamInterface<SectorCase> {};

TEST_P(ReachedSector, TheSectorReachedGivesTheLabelAndTheReportedPercent) {
    const SectorCase& c = GetParam();
    // The pool holds one row, so the tap's value is certain. The case without a tap still gets a
    // row, of value 5, that is left undrawn.
    Pool({{c.tapValue == 0 ? 5 : c.tapValue, 0}});
    // The arguments are the maximum percent, the seconds for tapping and a value opened at the
    // start, where 0 opens none.
    screen->Prepare(200, 3, 0);
    if (c.tapValue != 0) Tap();
    EXPECT_EQ(screen->percentLabel->text(), c.percentText);
    EXPECT_EQ(screen->percentSectorReachedLabel->text(), c.sectorText);
    for (size_t k = 0; k < kSectors; ++k) EXPECT_NEAR(Fills()[k], c.fills[k], 1e-4f) << "sector " << k;
    EXPECT_EQ(FullMarkers(), c.full);
    // 60 frames make up the 3 seconds; one more keeps the check clear of rounding in the summed
    // frame times.
    Frames(61);
    EXPECT_EQ(screen->state(), State::Pause);
    EXPECT_EQ(listener.percents, std::vector<float>{c.reported});
}

// The cases sit on both sides of a sector's edge. A tap of 49 gives 149: the first sector is full,
// the second holds 24 / 25 = 0.96, the label stays at the last full sector, 125%, and 25 is
// reported. A tap of 130 would give 230 and is held at 200.
INSTANTIATE_TEST_SUITE_P(
    FourSectors, ReachedSector,
    ::testing::Values(SectorCase{0, "100", "100%", 0, {0, 0, 0, 0}, {false, false, false, false}},
                      SectorCase{24, "124", "100%", 0, {0.96f, 0, 0, 0}, {false, false, false, false}},
                      SectorCase{25, "125", "125%", 25, {1, 0, 0, 0}, {true, false, false, false}},
                      SectorCase{49, "149", "125%", 25, {1, 0.96f, 0, 0}, {true, false, false, false}},
                      SectorCase{99, "199", "175%", 75, {1, 1, 1, 0.96f}, {true, true, true, false}},
                      SectorCase{130, "200", "200%", 100, {1, 1, 1, 1}, {true, true, true, true}}));

TEST_F(RageScreen, ReachingTheMaximumEndsTheTappingAtTheNextFrame) {
    // The first tap gives 160, short of the end; the second would give 220, past the maximum of
    // 200.
    Pool({{60, 0}, {60, 0}});
    screen->Prepare(200, 3, 0);
    Tap();
    Frames(1);
    EXPECT_EQ(screen->state(), State::QuickTimeEvent);
    Tap();
    EXPECT_EQ(screen->currentPercent(), 200) << "clamped to the bar's end";
    Frames(1);
    EXPECT_EQ(screen->state(), State::Pause);
    // Only two frames have run, so the 0.00 comes from the early end and not from the time running
    // out.
    EXPECT_EQ(screen->attackTimer->text(), "0.00");
}

TEST_F(RageScreen, ADrawnZeroShowsTheAttackIconAndEndsTheTappingAtTheNextFrame) {
    Pool({{0, 0}});
    screen->Prepare(200, 3, 0);
    Tap();
    // Counted before the next frame, since ending the tapping makes all six buttons inactive.
    EXPECT_EQ(OpenedButtons(), 1u);
    EXPECT_EQ(screen->currentPercent(), 100);
    Frames(1);
    EXPECT_EQ(screen->state(), State::Pause);
    EXPECT_EQ(listener.percents, std::vector<float>{0});
    for (size_t k = 0; k < kButtons; ++k) EXPECT_FALSE(Button(k)->IsActive()) << "every other button is hidden";
    EXPECT_FALSE(screen->attackHint->activeSelf());
}

TEST_F(RageScreen, AnEmptyPoolLogsAndYieldsZero) {
    Pool({{10, 0}});
    screen->Prepare(200, 3, 0);
    Tap();
    // The sink is set up after the first tap has taken the only row, so the message it catches
    // belongs to the second.
    CapturingLogSink log;
    Tap();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "RAGE: No available values!"));
    EXPECT_EQ(screen->currentPercent(), 110);
    Frames(1);
    EXPECT_EQ(screen->state(), State::Pause) << "the 0 ends the tapping";
}

TEST_F(RageScreen, OnlyRowsWhoseMinRageIsReachedAreDrawnElseTheFirstRowLeft) {
    // The open row stands last on purpose: taking simply the first row would give 130 at the first
    // tap instead of 105.
    Pool({{30, 150}, {20, 160}, {5, 0}});
    screen->Prepare(200, 3, 0);
    Tap();  // only the 5 is open at 100
    EXPECT_EQ(screen->currentPercent(), 105);
    Tap();  // none open at 105: the first row left
    EXPECT_EQ(screen->currentPercent(), 135);
    Tap();  // still none open at 135: the first row left
    EXPECT_EQ(screen->currentPercent(), 155);
    EXPECT_EQ(screen->rageValuesLeft(), 0u);
}

TEST_F(RageScreen, TheOpenedValueShowsOnOneButtonAndLeavesThePool) {
    // Two rows share the value 25, yet opening it takes just one of them out, leaving the 40 and
    // the other 25.
    Pool({{25, 0}, {40, 0}, {25, 0}});
    screen->Prepare(200, 3, 25);
    EXPECT_EQ(OpenedButtons(), 1u);
    EXPECT_EQ(screen->currentPercent(), 125);
    EXPECT_EQ(screen->rageValuesLeft(), 2u);
    EXPECT_EQ(screen->percentSectorReachedLabel->text(), "125%");
}

TEST_F(RageScreen, TheButtonsTapOpensItsRageButton) {
    Pool({{15, 0}});
    // The engine button sits on the same object as the RageButtonUI. The test does not connect the
    // two, so the click arriving shows that the component listens to it.
    auto* tap = root->transform()->Find("Buttons/Rage_2")->gameObject()->AddComponent<engine::Button>();
    screen->Prepare(200, 3, 0);
    tap->onClick.Invoke();
    EXPECT_FALSE(Button(2)->IsActive());
    EXPECT_EQ(OpenedButtons(), 1u);
    EXPECT_EQ(screen->currentPercent(), 115);
    tap->onClick.Invoke();
    EXPECT_EQ(screen->currentPercent(), 115) << "an opened button takes no more taps";
}

TEST_F(RageScreen, APrepareStartsAFreshEventWithEveryButtonResetAndTheFullPool) {
    Pool({{10, 0}, {10, 0}, {10, 0}});
    screen->Prepare(200, 3, 0);
    Tap();
    Tap();
    // The second Prepare comes in the middle of an event, at 120 percent with two buttons opened
    // and one row left; nothing of that may carry over.
    screen->Prepare(200, 3, 0);
    EXPECT_EQ(OpenedButtons(), 0u);
    EXPECT_EQ(screen->rageValuesLeft(), 3u);
    EXPECT_EQ(screen->currentPercent(), 100);
    // Searching for the buttons again must not append them a second time, which would make twelve.
    EXPECT_EQ(screen->rageButtons().size(), kButtons) << "found once";
}

TEST_F(RageScreen, TheScreenLivesFromPrepareThroughThePauseAndDisappearsAfterItsDuration) {
    Pool({{10, 0}});
    screen->Prepare(200, 3, 0);
    EXPECT_TRUE(root->activeSelf());
    EXPECT_TRUE(screen->attackHint->activeSelf());
    // Prepare writes the full time itself, before any frame has run.
    EXPECT_EQ(screen->attackTimer->text(), "3.00");
    Frames(20);
    EXPECT_EQ(screen->attackTimer->text(), "2.00");
    Frames(41);
    EXPECT_EQ(screen->state(), State::Pause);
    // Two more seconds pass without a change, because Pause has no time limit and ends only
    // through Unpause.
    Frames(40);
    EXPECT_EQ(screen->state(), State::Pause) << "until the manager lets it go";
    screen->Unpause();
    EXPECT_EQ(screen->state(), State::Disappear);
    // Disappearing takes about 2 seconds, 40 frames: after 39 it still runs, after 41 it is over.
    Frames(39);
    EXPECT_EQ(screen->state(), State::Disappear);
    Frames(2);
    EXPECT_EQ(screen->state(), State::None);
    // The object is switched off one frame after the state has become None.
    Frames(1);
    EXPECT_FALSE(root->activeSelf());
    screen->Prepare(200, 3, 0);
    EXPECT_TRUE(root->activeSelf());
    Frames(1);
    // One frame of the new event has run, 3 - 0.05 = 2.95, so switching the object off and on
    // again did not stop its updates.
    EXPECT_EQ(screen->attackTimer->text(), "2.95") << "a second event runs its step again";
}

}  // namespace
