/*
 * Plays named clips on an Animation component and checks their times, events and loading.
 * ClipWorld serves the tests that start clips by hand; the others build a world from scene data or
 * add a Probe to catch event calls. Clip time moves only when the world is stepped, so a test
 * calls Play, steps, and then reads the clip's state. The last test works on the "clips" field
 * directly, through the type's field table, without loading a scene.
 */
#include <gtest/gtest.h>

#include "engine/Probe.h"
#include "engine/animation/Animation.h"
#include "engine/ComponentType.h"

namespace korv::engine::test {
namespace {

// A box with a clip that ends after 1 s and one that loops every 0.5 s. Automatic play is switched
// off, so nothing runs until a test calls Play.
struct ClipWorld {
    ClipWorld() {
        GameObject* box = world.CreateGameObject("Box");
        animation = box->AddComponent<Animation>();
        animation->playAutomatically = false;
        animation->AddClip({"Open", 1.0f, WrapMode::Once});
        animation->AddClip({"Spin", 0.5f, WrapMode::Loop});
    }
    // Steps by frames of 0.1 s, so nine frames are 0.9 s.
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) world.Step(0.1f);
    }
    World world;
    Animation* animation;
};

TEST(LegacyClips, AClipPlaysUntilItsLengthPasses) {
    ClipWorld w;
    EXPECT_FALSE(w.animation->isPlaying());
    EXPECT_TRUE(w.animation->Play("Open"));
    w.Run(9);
    EXPECT_TRUE(w.animation->IsPlaying("Open"));
    EXPECT_NEAR(w.animation->GetState("Open")->time, 0.9f, 1e-4f);
    // Two more frames lead to 1.1 s, clearly past the end whatever the rounding at 1.0. A clip
    // that ends by itself is also put back to time 0.
    w.Run(2);
    EXPECT_FALSE(w.animation->isPlaying());
    EXPECT_EQ(w.animation->GetState("Open")->time, 0.0f);
}

TEST(LegacyClips, SpeedLoopsRewindAndStop) {
    ClipWorld w;
    (*w.animation)["Open"]->speed = 0.5f;
    w.animation->Play("Open");
    // At half speed 1.5 s of frames are 0.75 s of the clip, which is still short of its end.
    // Rewind then sets the time to 0 without stopping it.
    w.Run(15);
    EXPECT_TRUE(w.animation->IsPlaying("Open"));
    w.animation->Rewind();
    EXPECT_EQ(w.animation->GetState("Open")->time, 0.0f);
    EXPECT_TRUE(w.animation->IsPlaying("Open"));

    // Starting one clip stops the one that was playing. The 20 frames take Spin through four
    // loops, and it goes on until Stop, which also resets its time.
    w.animation->Play("Spin");
    EXPECT_FALSE(w.animation->IsPlaying("Open"));
    w.Run(20);
    EXPECT_TRUE(w.animation->IsPlaying("Spin"));
    w.animation->Stop();
    EXPECT_FALSE(w.animation->isPlaying());
    EXPECT_EQ(w.animation->GetState("Spin")->time, 0.0f);
    EXPECT_FALSE(w.animation->Play("Missing"));
}

TEST(LegacyClips, StatesByIndexFollowTheClipOrderAndKeepWeightAndBlendMode) {
    ClipWorld w;
    ASSERT_NE(w.animation->GetStateAt(0), nullptr);
    EXPECT_EQ(w.animation->GetStateAt(0)->name, "Open");
    EXPECT_EQ(w.animation->GetStateAt(1)->name, "Spin");
    // Indexes outside the clips, including negative ones, give null.
    EXPECT_EQ(w.animation->GetStateAt(2), nullptr);
    EXPECT_EQ(w.animation->GetStateAt(-1), nullptr);

    AnimationState* spin = w.animation->GetStateAt(1);
    EXPECT_EQ(spin->blendMode, AnimationBlendMode::Blend);
    spin->weight = 0.25f;
    spin->blendMode = AnimationBlendMode::Additive;
    // A clip added later keeps the others' states and goes to the end of the order.
    w.animation->AddClip({"Close", 0.3f, WrapMode::Once});
    // The states are fetched again by index after the clip was added, instead of being read
    // through the older pointer.
    EXPECT_EQ(w.animation->GetStateAt(2)->name, "Close");
    EXPECT_EQ(w.animation->GetStateAt(1)->weight, 0.25f);
    EXPECT_EQ(w.animation->GetStateAt(1)->blendMode, AnimationBlendMode::Additive);
    EXPECT_EQ(w.animation->GetStateAt(1), w.animation->GetState("Spin"));
}

// The scene names its clip and does not mention automatic play, so the default must start it. The
// first step already shows it playing; five more bring the total to 0.6 s, past its 0.5 s.
TEST(LegacyClips, TheDefaultClipPlaysAutomaticallyFromSceneData) {
    World world;
    auto source = std::make_unique<MemorySceneSource>();
    source->Add("Box", nlohmann::json::parse(R"({"objects": [{"name": "Box", "components": [
        {"type": "Animation", "fields": {"clip": "Open", "clips": [{"name": "Open", "length": 0.5, "wrapMode": "Once"}]}}]}]})"));
    world.sceneManager().AddSource(std::move(source));
    world.sceneManager().LoadSceneNow("Box", LoadSceneMode::Single);
    Animation* animation = GameObject::Find("Box")->GetComponent<Animation>();
    world.Step(0.1f);
    EXPECT_TRUE(animation->IsPlaying("Open"));
    for (int i = 0; i < 5; ++i) world.Step(0.1f);
    EXPECT_FALSE(animation->isPlaying());
}

// Clip events call their message on the player's object once per pass: a
// clip that plays once meets each event once, even in one long step; a
// looping clip meets them again on every loop; an event at 0 fires at the start.
struct ClipEventCase {
    WrapMode mode;
    // The length in seconds of each step, in order.
    std::vector<float> steps;
    // The expected log lines, joined by single spaces.
    std::string calls;
};

class LegacyClipEvents : public testing::TestWithParam<ClipEventCase> {};

TEST_P(LegacyClipEvents, FireOncePerPassOverTheirTime) {
    World world;
    Probe* probe = AddProbe(world, "Holder");
    Animation* animation = probe->gameObject()->AddComponent<Animation>();
    animation->playAutomatically = false;
    AnimationEvent start{0.0f, "Ping", {}};
    AnimationEvent mid{0.5f, "Say", std::string("TL")};
    animation->AddClip({"Beat", 1.0f, GetParam().mode, {start, mid}});
    animation->Play("Beat");
    // The log is emptied after Play and before the first step, so the expected Ping of the event
    // at 0 has to come from stepping.
    CallLog::Take();
    for (float dt : GetParam().steps) world.Step(dt);
    std::string calls;
    // Only the two event calls are kept, because a probe may log other calls too. Reading the
    // lines leaves them in the log, so it is emptied afterwards for the next case.
    for (const auto& line : CallLog::Lines())
        if (line.find("Ping") != std::string::npos || line.find("Say") != std::string::npos)
            calls += (calls.empty() ? "" : " ") + line;
    CallLog::Take();
    EXPECT_EQ(calls, GetParam().calls);
}

// The looping case covers 1.6 s of a 1 s clip: Ping at 0, Say at 0.5, Ping again at 1 and Say at
// 1.5. The first case runs to 1.25 s and the second takes 5 s in one step, and both meet each
// event once.
INSTANTIATE_TEST_SUITE_P(Cases, LegacyClipEvents,
                         testing::Values(ClipEventCase{WrapMode::Once, {0.25f, 0.25f, 0.25f, 0.25f, 0.25f},
                                                       "Holder.Ping Holder.Say(TL)"},
                                         ClipEventCase{WrapMode::Once, {5.0f}, "Holder.Ping Holder.Say(TL)"},
                                         ClipEventCase{WrapMode::Loop, {0.4f, 0.4f, 0.4f, 0.4f},
                                                       "Holder.Ping Holder.Say(TL) Holder.Ping Holder.Say(TL)"}));

TEST(LegacyClips, EventsAreReadFromSceneDataAndBadOnesNameTheClip) {
    World world;
    GameObject* object = world.CreateGameObject("Line");
    Animation* animation = object->AddComponent<Animation>();
    const FieldInfo* clips = nullptr;
    // The field is found by name in the type's table, so its load and dump functions can be called
    // without a scene.
    for (const FieldInfo* f : TypeOf<Animation>().AllFields())
        if (f->name == "clips") clips = f;
    ASSERT_NE(clips, nullptr);
    FieldContext context;
    clips->load(*animation, nlohmann::json::parse(R"([{"name": "Open", "length": 1,
        "events": [{"time": 0.5, "function": "startAction", "argument": "DR"}]}])"), context);
    ASSERT_EQ(animation->clips.size(), 1u);
    ASSERT_EQ(animation->clips[0].events.size(), 1u);
    EXPECT_EQ(animation->clips[0].events[0].functionName, "startAction");
    EXPECT_EQ(std::get<std::string>(animation->clips[0].events[0].argument), "DR");
    // The argument must also survive the way back to JSON.
    EXPECT_EQ(clips->dump(*animation)[0]["events"][0]["argument"], "DR");
    // In turn: an event later than the clip's length, one without a function, and one whose
    // argument is a list.
    for (const char* bad : {R"([{"name": "Open", "length": 1, "events": [{"time": 2, "function": "F"}]}])",
                            R"([{"name": "Open", "length": 1, "events": [{"time": 0.5}]}])",
                            R"([{"name": "Open", "length": 1, "events": [{"time": 0.5, "function": "F", "argument": [1]}]}])"}) {
        try {
            clips->load(*animation, nlohmann::json::parse(bad), context);
            ADD_FAILURE() << bad;
        } catch (const FieldError& e) {
            // The message has to name the clip and the event's index, so that the data can be
            // found.
            EXPECT_NE(std::string(e.what()).find("clip 'Open' event 0"), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace korv::engine::test
