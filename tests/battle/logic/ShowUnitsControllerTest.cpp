// The reveal of spawned units: hidden until it starts, shown with their spawn
// animation, the camera's show track around one unit or around the centre of
// several (a heading within 30 degrees of one of them), done once camera and
// spawn animations are; without a camera rig it is over at once.

#include <gtest/gtest.h>

#include <cmath>

#include "battle/logic/ShowUnitsController.h"
#include "battle/logic/UseCardWorld.h"
#include "engine/render/Renderer.h"

namespace {

using use_test::UseCardWorld;
using State = ShowUnitsController::State;


// Steps the reveal (a frame of the world before each step) until it is over; the frames taken.
int RunToEnd(UseCardWorld& w, ShowUnitsController& reveal, std::vector<State>* states = nullptr) {
    int frames = 0;
    for (; frames < 200; ++frames) {
        w.c.world.Step(0.05f);
        const bool running = reveal.Update();
        if (states && (states->empty() || states->back() != reveal.GetState())) states->push_back(reveal.GetState());
        if (!running) break;
    }
    return frames;
}

struct RevealCase {
    const char* name;
    std::vector<int32_t> ids;
};

class ShowUnitsReveal : public ::testing::TestWithParam<RevealCase> {};

TEST_P(ShowUnitsReveal, HidesThenShowsTheUnitsAndFliesTheTrackAroundTheFocus) {
    UseCardWorld w({{2, 1, 2, 4}, {2, 1, 4, 4}}, true);
    const std::vector<int32_t>& ids = GetParam().ids;
    ShowUnitsController reveal;
    reveal.Init(ids, true, true);
    ASSERT_EQ(reveal.GetState(), State::PrepareTrack);
    for (int32_t id : ids) EXPECT_FALSE(UseCardWorld::BodyShown(w.View(static_cast<size_t>(id - 1)))) << "hidden until it starts";
    EXPECT_TRUE(reveal.Update());
    EXPECT_EQ(reveal.GetState(), State::StartTrack);
    for (int32_t id : ids) {
        Unit* unit = w.View(static_cast<size_t>(id - 1));
        EXPECT_TRUE(UseCardWorld::BodyShown(unit));
        EXPECT_EQ(UseCardWorld::Animation(unit)->spawns, 1);
    }
    w.c.world.Step(0.05f);
    EXPECT_TRUE(reveal.Update());
    EXPECT_EQ(reveal.GetState(), State::ShowTrack);
    EXPECT_FALSE(w.mecanim->IsEnd()) << "the show track runs";
    if (ids.size() == 1) {
        EXPECT_EQ(reveal.focusMarker(), nullptr) << "one unit is its own focus";
    } else {
        korv::engine::GameObject* marker = reveal.focusMarker();
        ASSERT_NE(marker, nullptr);
        const korv::engine::Vector3 at = marker->transform()->position();
        EXPECT_NEAR(at.x, 3.5f, 1e-4f);
        EXPECT_NEAR(at.z, 3.5f, 1e-4f);
        const float heading = marker->transform()->rotation().eulerAngles().y;
        const float unitHeading = w.View(1)->transform()->rotation().eulerAngles().y;
        float apart = std::fabs(heading - unitHeading);
        apart = std::fmin(apart, 360.0f - apart);
        EXPECT_LE(apart, 30.0f + 1e-3f);
    }
    for (int32_t id : ids) UseCardWorld::Animation(w.View(static_cast<size_t>(id - 1)))->spawning = false;
    std::vector<State> states;
    RunToEnd(w, reveal, &states);
    EXPECT_EQ(states, (std::vector<State>{State::ShowTrack, State::RestoreCamera, State::None}));
    EXPECT_EQ(reveal.focusMarker(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Cases, ShowUnitsReveal,
                         ::testing::Values(RevealCase{"One", {2}}, RevealCase{"Three", {1, 2, 3}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ShowUnitsController, WaitsForTheSpawnAnimations) {
    UseCardWorld w({{2, 1, 2, 4}}, true);
    ShowUnitsController reveal;
    reveal.Init({2}, false, true);
    const int frames = RunToEnd(w, reveal);
    EXPECT_EQ(frames, 200) << "still spawning";
    EXPECT_EQ(reveal.GetState(), State::RestoreCamera);
    UseCardWorld::Animation(w.View(1))->spawning = false;
    EXPECT_LT(RunToEnd(w, reveal), 5);
    EXPECT_EQ(reveal.GetState(), State::None);
}

TEST(ShowUnitsController, WithoutACameraRigTheRevealIsOverAtOnceAndHidesNothing) {
    UseCardWorld w({{2, 1, 2, 4}});
    ShowUnitsController reveal;
    reveal.Init({2}, true, true);
    EXPECT_EQ(reveal.GetState(), State::None);
    EXPECT_FALSE(reveal.Update());
    EXPECT_TRUE(UseCardWorld::BodyShown(w.View(1)));
    ShowUnitsController empty;
    empty.Init({}, true, true);
    EXPECT_FALSE(empty.Update());
}

}  // namespace
