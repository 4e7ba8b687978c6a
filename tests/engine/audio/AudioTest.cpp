/*
 * Checks playback state and timing without any sound data: clips are made from just a name and a
 * length, and world steps move them along. Results are read from the source itself and from the
 * mixer's record of calls, which Take returns as "call:clip" strings.
 */
#include <gtest/gtest.h>

#include "engine/audio/Audio.h"

namespace korv::engine::test {
namespace {

struct AudioWorld {
    AudioWorld() { source = world.CreateGameObject("Speaker")->AddComponent<AudioSource>(); }
    void Run(float seconds, float dt = 0.1f) {
        // Rounds to the nearest step count, since a float quotient a hair under 50 would otherwise
        // lose a step.
        const int frames = static_cast<int>(seconds / dt + 0.5f);
        for (int i = 0; i < frames; ++i) world.Step(dt);
    }
    World world;
    AudioSource* source;
    std::unique_ptr<AudioClip> music = AudioClip::Create("music", 2);
    std::unique_ptr<AudioClip> click = AudioClip::Create("click", 0.5f);
};

TEST(Audio, AClipPlaysForItsLengthOverThePitch) {
    struct Row {
        float pitch;
        float plays;
    };
    for (const Row& row : {Row{1, 2}, Row{2, 1}, Row{0.5f, 4}}) {
        SCOPED_TRACE(row.pitch);
        AudioWorld w;
        w.source->SetClip(w.music.get());
        w.source->pitch = row.pitch;
        w.source->Play();
        // A step of 0.25 is exact in binary, so the end falls right on a step. At pitch 2 the 2 s
        // clip lasts 1 s: still playing after three steps, over after the fourth.
        w.Run(row.plays - 0.25f, 0.25f);
        EXPECT_TRUE(w.source->isPlaying());
        w.Run(0.25f, 0.25f);
        EXPECT_FALSE(w.source->isPlaying());
    }
}

TEST(Audio, AOneShotOnALoopingSource) {
    AudioWorld w;
    w.source->SetClip(w.music.get());
    w.source->loop = true;
    w.source->Play();
    w.source->PlayOneShot(w.click.get(), 0.5f);
    w.Run(5);
    EXPECT_TRUE(w.source->isPlaying());
    // 5 s into a 2 s loop is two full rounds and 1 s.
    EXPECT_NEAR(w.source->time(), 1.0f, 1e-3f);
    w.source->Stop();
    EXPECT_FALSE(w.source->isPlaying());
    AudioMixer& mixer = AudioMixer::Of(w.world);
    ASSERT_EQ(mixer.calls.size(), 3u);
    EXPECT_EQ(mixer.calls[1].volume, 0.5f);
    EXPECT_EQ(mixer.calls[1].source, "Speaker");
    // The one-shot ran out by itself long before Stop, and that leaves no entry.
    EXPECT_EQ(mixer.Take(), (std::vector<std::string>{"Play:music", "PlayOneShot:click", "Stop:music"}));
}

TEST(Audio, TheListenersPauseHoldsSourcesAndTimeScaleDoesNot) {
    AudioWorld w;
    w.source->SetClip(w.music.get());
    w.source->Play();
    Time::SetTimeScale(0);
    w.Run(1);
    EXPECT_NEAR(w.source->time(), 1.0f, 1e-3f);
    AudioListener::SetPause(true);
    EXPECT_TRUE(AudioListener::pause());
    // Far longer than the 1 s left in the clip, so still playing means it was held.
    w.Run(5);
    EXPECT_TRUE(w.source->isPlaying());
    AudioListener::SetPause(false);
    w.Run(1);
    EXPECT_FALSE(w.source->isPlaying());
    EXPECT_EQ(AudioMixer::Of(w.world).Take(), (std::vector<std::string>{"Play:music", "Pause:", "UnPause:"}));
}

}  // namespace
}  // namespace korv::engine::test
