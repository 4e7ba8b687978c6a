// The clip player on unscaled real time: a clip by its position, played once
// from 0 whatever the time scale, restarted by a new play; bad indices and a
// missing clip player do nothing.

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/animation/Animation.h"
#include "presentation/effects/AnimationPlayer.h"

namespace {

namespace engine = korv::engine;

// Sets up one object with an Animation of two clips and an AnimationPlayer beside it, then drives
// them with hand-made world steps. Tests start a clip by its index and read the result both from
// the player and from the clip's AnimationState.
struct PlayerWorld {
    PlayerWorld() {
        engine::GameObject* o = world.CreateGameObject("Effect");
        clips = o->AddComponent<engine::Animation>();
        clips->playAutomatically = false;
        // Both clips are added as looping, so a wrap mode of Once seen later must have been set by
        // the player.
        clips->AddClip({"Idle", 1.0f, engine::WrapMode::Loop});
        clips->AddClip({"Click", 0.3f, engine::WrapMode::Loop});
        player = o->AddComponent<AnimationPlayer>();
        world.Step(0.02f);
    }
    engine::AnimationState* Click() { return clips->GetState("Click"); }
    engine::World world;
    engine::Animation* clips = nullptr;
    AnimationPlayer* player = nullptr;
};

TEST(AnimationPlayerTest, PlaysTheClipAtTheIndexOnceOnRealTimeWhileTheGameIsStopped) {
    PlayerWorld w;
    // With a time scale of 0 scaled time stands still, so any progress of the clip comes from
    // unscaled time.
    w.world.time().timeScale = 0;
    w.player->PlayAnimation(1);
    ASSERT_TRUE(w.player->isPlaying);
    EXPECT_TRUE(w.Click()->enabled);
    EXPECT_EQ(w.Click()->weight, 1.0f);
    EXPECT_EQ(w.Click()->blendMode, engine::AnimationBlendMode::Blend);
    EXPECT_EQ(w.Click()->wrapMode, engine::WrapMode::Once);
    EXPECT_FALSE(w.clips->GetState("Idle")->enabled);

    w.world.Step(0.1f);
    EXPECT_NEAR(w.Click()->normalizedTime(), 0.1f / 0.3f, 1e-5f);
    w.world.Step(0.1f);
    EXPECT_TRUE(w.player->isPlaying);
    // The third step brings the total to 0.3 s, the whole length of Click.
    w.world.Step(0.1f);
    EXPECT_FALSE(w.player->isPlaying) << "the clip's length has passed";
    EXPECT_FALSE(w.Click()->enabled);
}

TEST(AnimationPlayerTest, ANewPlayRestartsFromTheStart) {
    PlayerWorld w;
    w.world.time().timeScale = 0;
    w.player->PlayAnimation(1);
    w.world.Step(0.2f);
    w.player->PlayAnimation(1);
    EXPECT_EQ(w.player->accumTime(), 0.0f);
    EXPECT_EQ(w.Click()->normalizedTime(), 0.0f);
    // Without the restart the total would be 0.4 s, past the 0.3 s clip, and the player would have
    // stopped.
    w.world.Step(0.2f);
    EXPECT_TRUE(w.player->isPlaying);
}

TEST(AnimationPlayerTest, BadIndicesAndAMissingClipPlayerDoNothing) {
    PlayerWorld w;
    // The clips have indices 0 and 1, so these are the nearest values outside the range.
    for (int index : {-1, 2}) {
        w.player->PlayAnimation(index);
        EXPECT_FALSE(w.player->isPlaying) << index;
    }
    auto* alone = w.world.CreateGameObject("Alone")->AddComponent<AnimationPlayer>();
    alone->PlayAnimation(0);
    EXPECT_FALSE(alone->isPlaying);
}

}  // namespace
