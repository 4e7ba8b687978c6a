// The reveal of spawned units: hidden until it starts, shown with their spawn
// animation, the camera's show track around one unit or around the centre of
// several (a heading within 30 degrees of one of them), done once camera and
// spawn animations are; without a camera rig it is over at once.

#include <gtest/gtest.h>

#include <cmath>

#include "battle/logic/ILogicQueueController.h"
#include "battle/logic/ShowUnitsController.h"
#include "battle/logic/SpawnerSpawnUnitsGameAction.h"
#include "battle/scene/Spawner.h"
#include "rules/board/LevelData.h"
#include "battle/logic/UseCardWorld.h"
#include "engine/render/Renderer.h"

namespace {

using use_test::UseCardWorld;
using State = ShowUnitsController::State;


// Steps the reveal (a frame of the world before each step) until it is over; the frames taken.
int RunToEnd(UseCardWorld& w, ShowUnitsController& reveal, std::vector<State>* states = nullptr) {
    // Frames counts the steps whose Update still returned true, so a reveal that is over at its
    // first step gives 0. One that does not end gives 200, the cap that keeps a stuck reveal from
    // hanging the run.
    int frames = 0;
    for (; frames < 200; ++frames) {
        w.c.world.Step(0.05f);
        const bool running = reveal.Update();
        // The state is read after Update and noted only when it differs from the last one noted,
        // so a state held for many frames appears once. This comes before the break so that the
        // closing None is recorded too.
        if (states && (states->empty() || states->back() != reveal.GetState())) states->push_back(reveal.GetState());
        if (!running) break;
    }
    return frames;
}

struct RevealCase {
    const char* name;
    // Unit ids start at 1 while views are indexed from 0, so id 1 is the soldier in View(0) and id
    // 2 the first added unit in View(1).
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
    // No world step lies between Init and this call: the first Update by itself shows the bodies
    // and starts each spawn animation once.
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
    // A marker is made only for several units; a single one is followed directly, so there must be
    // none to clean up.
    if (ids.size() == 1) {
        EXPECT_EQ(reveal.focusMarker(), nullptr) << "one unit is its own focus";
    } else {
        korv::engine::GameObject* marker = reveal.focusMarker();
        ASSERT_NE(marker, nullptr);
        const korv::engine::Vector3 at = marker->transform()->position();
        // The soldier and the two added units stand at cell centres (2.5, 2.5), (2.5, 4.5) and
        // (4.5, 4.5). The focus is the middle of their extent, (2.5 + 4.5) / 2 = 3.5 on both axes;
        // the mean of the positions would give about 3.17 and 3.83 instead.
        EXPECT_NEAR(at.x, 3.5f, 1e-4f);
        EXPECT_NEAR(at.z, 3.5f, 1e-4f);
        const float heading = marker->transform()->rotation().eulerAngles().y;
        const float unitHeading = w.View(1)->transform()->rotation().eulerAngles().y;
        float apart = std::fabs(heading - unitHeading);
        // Headings wrap at 360, so the shorter way round counts: 350 and 10 differ by 340 as plain
        // numbers, but by min(340, 20) = 20 degrees.
        apart = std::fmin(apart, 360.0f - apart);
        EXPECT_LE(apart, 30.0f + 1e-3f);
    }
    // The spawning flags do not drop by themselves here. Without this the reveal would stay in
    // RestoreCamera until the cap of RunToEnd.
    for (int32_t id : ids) UseCardWorld::Animation(w.View(static_cast<size_t>(id - 1)))->spawning = false;
    std::vector<State> states;
    RunToEnd(w, reveal, &states);
    // ShowTrack comes first because the track is still running at the first step of RunToEnd. The
    // exact list also shows that no state is skipped or entered twice.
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
    // 200 is the cap of RunToEnd, not a duration: the reveal has already got as far as
    // RestoreCamera and is held there by the unit's spawning flag alone.
    EXPECT_EQ(frames, 200) << "still spawning";
    EXPECT_EQ(reveal.GetState(), State::RestoreCamera);
    UseCardWorld::Animation(w.View(1))->spawning = false;
    // Once the flag drops, the same reveal goes on from where it waited and needs only a few
    // frames.
    EXPECT_LT(RunToEnd(w, reveal), 5);
    EXPECT_EQ(reveal.GetState(), State::None);
}

TEST(ShowUnitsController, WithoutACameraRigTheRevealIsOverAtOnceAndHidesNothing) {
    UseCardWorld w({{2, 1, 2, 4}});
    ShowUnitsController reveal;
    reveal.Init({2}, true, true);
    // Init itself settles on None. Had it hidden the unit first, no later step would show it
    // again, which is why the body is checked below.
    EXPECT_EQ(reveal.GetState(), State::None);
    EXPECT_FALSE(reveal.Update());
    EXPECT_TRUE(UseCardWorld::BodyShown(w.View(1)));
    // An empty id list has nothing to reveal, so its first Update already reports the end.
    ShowUnitsController empty;
    empty.Init({}, true, true);
    EXPECT_FALSE(empty.Update());
}

// The scene's side of a spawn: the level (with one spawner) and the scene's spawner of that
// quest object id; the spawn events are only recorded (the units are there already).
struct SpawnScene : ILogicQueueController {
    KorvaneServer::GameData::LevelData* level = nullptr;
    Spawner* spawner = nullptr;
    // The unit ids of the events handed over, in the order they arrive.
    std::vector<int32_t> handed;
    void OnServerEvent(std::shared_ptr<KorvaneServer::Events::AbstractEvent> e, bool) override {
        // The cast is unchecked, so an action run against this scene may hand over only
        // SpawnEvents.
        handed.push_back(static_cast<KorvaneServer::Events::SpawnEvent&>(*e).unitId);
    }
    void RemoveUnit(Unit*) override {}
    Unit* GetUnitById(int32_t) const override { return nullptr; }
    Spawner* FindSpawner(int32_t questObjectId) const override {
        // The match is by quest object id; with no spawner set, or with another id, the answer is
        // null.
        return spawner && spawner->questObjectId == questObjectId ? spawner : nullptr;
    }
    KorvaneServer::GameData::LevelData* GetLevel() const override { return level; }
    bool IsMissionStarting() const override { return false; }
    void SetMainHeroCanRevive(bool) override {}
};

struct SpawnCase {
    const char* name;
    bool track, animation;
};

class SpawnActionReveal : public ::testing::TestWithParam<SpawnCase> {};

// A spawner that plays a track or a spawn animation reveals its units before the action
// finishes; one that plays neither finishes at the next step.
TEST_P(SpawnActionReveal, RevealsTheSpawnedUnitsWhenTheSpawnerAsks) {
    const SpawnCase& c = GetParam();
    UseCardWorld w({{2, 1, 2, 4}}, true);
    KorvaneServer::GameData::LevelData* level = w.c.logic->GetLevel();
    // Two different keys lead to the spawner: the event's spawnerId is an index into
    // level->spawners, and the record found there carries the quest object id, 700, by which
    // FindSpawner picks the scene's component. Both sides must hold the same 700.
    level->spawners.emplace_back();
    level->spawners.back().questObjectId = 700;
    SpawnScene scene;
    scene.level = level;
    scene.spawner = w.c.world.CreateGameObject("Spawner")->AddComponent<Spawner>();
    scene.spawner->questObjectId = 700;
    scene.spawner->playTrackOnSpawn = c.track;
    scene.spawner->playSpawnAnimation = c.animation;
    auto e = std::make_shared<KorvaneServer::Events::SpawnEvent>();
    e->unitId = 2;
    e->spawnerId = static_cast<int32_t>(level->spawners.size() - 1);
    SpawnerSpawnUnitsGameAction action({e}, &scene);
    EXPECT_TRUE(action.Update());
    EXPECT_EQ(scene.handed, std::vector<int32_t>{2});
    const bool reveals = c.track || c.animation;
    // With neither flag set the state is None already after the first step, although that Update
    // returned true; the end is reported by the following one.
    EXPECT_EQ(action.GetState(), reveals ? SpawnerSpawnUnitsGameAction::State::UpdateSpawnCamera
                                         : SpawnerSpawnUnitsGameAction::State::None);
    EXPECT_EQ(UseCardWorld::BodyShown(w.View(1)), !reveals) << "hidden until the reveal starts";
    int steps = 1;
    // Steps is the number of the Update in this loop that returned false. Neither flag gives 1; a
    // reveal has to return true at least twice first, so it ends at 3 or more.
    for (; steps < 100; ++steps) {
        w.c.world.Step(0.05f);
        if (!action.Update()) break;
        UseCardWorld::Animation(w.View(1))->spawning = false;  // the spawn clip lasts a frame
    }
    EXPECT_EQ(action.GetState(), SpawnerSpawnUnitsGameAction::State::None);
    EXPECT_TRUE(UseCardWorld::BodyShown(w.View(1)));
    if (!reveals) EXPECT_EQ(steps, 1);
    else EXPECT_GT(steps, 2);
    // A track alone still hides and shows the unit but plays no spawn animation, so the count
    // stays 0.
    EXPECT_EQ(UseCardWorld::Animation(w.View(1))->spawns, c.animation ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, SpawnActionReveal,
                         ::testing::Values(SpawnCase{"TrackAndAnimation", true, true}, SpawnCase{"TrackOnly", true, false},
                                           SpawnCase{"Neither", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
