#include <gtest/gtest.h>

#include "engine/animation/Animation.h"

namespace korv::engine::test {
namespace {

struct ClipWorld {
    ClipWorld() {
        GameObject* box = world.CreateGameObject("Box");
        animation = box->AddComponent<Animation>();
        animation->playAutomatically = false;
        animation->AddClip({"Open", 1.0f, WrapMode::Once});
        animation->AddClip({"Spin", 0.5f, WrapMode::Loop});
    }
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
    w.Run(2);
    EXPECT_FALSE(w.animation->isPlaying());
    EXPECT_EQ(w.animation->GetState("Open")->time, 0.0f);
}

TEST(LegacyClips, SpeedLoopsRewindAndStop) {
    ClipWorld w;
    (*w.animation)["Open"]->speed = 0.5f;
    w.animation->Play("Open");
    w.Run(15);
    EXPECT_TRUE(w.animation->IsPlaying("Open"));
    w.animation->Rewind();
    EXPECT_EQ(w.animation->GetState("Open")->time, 0.0f);
    EXPECT_TRUE(w.animation->IsPlaying("Open"));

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
    EXPECT_EQ(w.animation->GetStateAt(2), nullptr);
    EXPECT_EQ(w.animation->GetStateAt(-1), nullptr);

    AnimationState* spin = w.animation->GetStateAt(1);
    EXPECT_EQ(spin->blendMode, AnimationBlendMode::Blend);
    spin->weight = 0.25f;
    spin->blendMode = AnimationBlendMode::Additive;
    // A clip added later keeps the others' states and goes to the end of the order.
    w.animation->AddClip({"Close", 0.3f, WrapMode::Once});
    EXPECT_EQ(w.animation->GetStateAt(2)->name, "Close");
    EXPECT_EQ(w.animation->GetStateAt(1)->weight, 0.25f);
    EXPECT_EQ(w.animation->GetStateAt(1)->blendMode, AnimationBlendMode::Additive);
    EXPECT_EQ(w.animation->GetStateAt(1), w.animation->GetState("Spin"));
}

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

}  // namespace
}  // namespace korv::engine::test
