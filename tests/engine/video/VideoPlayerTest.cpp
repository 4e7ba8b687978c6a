/*
 * Plays a small clip from a temporary resources folder and checks what the player reports: frame,
 * play state, linked sound, events and the picture on a camera. Every test builds a VideoWorld,
 * which writes the assets, points the resources root at them and wires player and audio source
 * together. Run then moves time in steps of one second, so at 30 frames a second the 1200 frames
 * last 40 steps.
 */
#include <gtest/gtest.h>

#include "core/Files.h"
#include "engine/audio/Audio.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/video/VideoPlayer.h"
#include "support/TempDir.h"

namespace korv::engine::test {
namespace {

// The event handlers capture this, so a world must stay where it was built. Since dir is declared
// before world, the world is destroyed first, while its folder still exists.
struct VideoWorld {
    VideoWorld() {
        std::filesystem::create_directories(dir.Path() / "Videos");
        std::filesystem::create_directories(dir.Path() / "Sounds");
        korv::test::WriteTextFile(dir.File("Videos/intro.asset.json"),
                                  R"({"type": "VideoClip", "fields": {"frameCount": 1200, "frameRate": 30, "audioTrack": "Sounds/intro"}})");
        korv::test::WriteTextFile(dir.File("Sounds/intro.asset.json"), R"({"type": "AudioClip", "fields": {"length": 40}})");
        Files::SetResourcesRoot(dir.Path().string());
        GameObject* camera = world.CreateGameObject("Camera");
        sound = camera->AddComponent<AudioSource>();
        player = camera->AddComponent<VideoPlayer>();
        player->playOnAwake = false;
        player->source = VideoSource::Url;
        player->SetUrl("https://content.example/res/games/video/intro.mp4");
        player->audioOutputMode = VideoAudioOutputMode::AudioSource;
        player->SetTargetAudioSource(0, sound);
        player->EnableAudioTrack(0, true);
        player->loopPointReached.Add([this](VideoPlayer&) { ++ends; });
        player->errorReceived.Add([this](VideoPlayer&, const std::string& message) { errors.push_back(message); });
    }
    ~VideoWorld() { Files::ResetForTests(); }
    void Run(int seconds) {
        for (int i = 0; i < seconds; ++i) world.Step(1.0f);
    }
    korv::test::TempDir dir;
    World world;
    AudioSource* sound;
    VideoPlayer* player;
    int ends = 0;
    std::vector<std::string> errors;
};

TEST(VideoPlayer, FramesFollowTheFrameTimeToTheEnd) {
    VideoWorld w;
    EXPECT_EQ(w.player->frameCount(), 0u);
    w.player->Prepare();
    ASSERT_TRUE(w.player->isPrepared());
    EXPECT_EQ(w.player->frameCount(), 1200u);
    w.player->Play();
    EXPECT_TRUE(w.sound->isPlaying());
    EXPECT_EQ(w.sound->clip()->name(), "intro");
    // The clip runs on while the game is paused: ten seconds at time scale 0 still give 10 * 30 =
    // frame 300.
    Time::SetTimeScale(0);
    w.Run(10);
    EXPECT_EQ(w.player->frame(), 300);
    EXPECT_FLOAT_EQ(static_cast<float>(w.player->frame()) / static_cast<float>(w.player->frameCount()), 0.25f);
    // After 39 seconds the clip is at 39 * 30 = 1170, short of its end. The 40th second reaches
    // 1200, which raises the end notice once and leaves the last index, 1199.
    w.Run(29);
    EXPECT_TRUE(w.player->isPlaying());
    EXPECT_EQ(w.ends, 0);
    w.Run(1);
    EXPECT_FALSE(w.player->isPlaying());
    EXPECT_EQ(w.ends, 1);
    EXPECT_EQ(w.player->frame(), 1199);
    EXPECT_TRUE(w.errors.empty());
}

TEST(VideoPlayer, StopResetsTheFrameAndTheSound) {
    VideoWorld w;
    w.player->Play();
    w.Run(3);
    EXPECT_EQ(w.player->frame(), 90);
    w.player->Stop();
    EXPECT_EQ(w.player->frame(), -1);
    EXPECT_EQ(w.player->frameCount(), 0u);
    EXPECT_FALSE(w.player->isPlaying());
    EXPECT_FALSE(w.sound->isPlaying());
    w.Run(2);
    EXPECT_EQ(w.player->frame(), -1);
}

TEST(VideoPlayer, WithoutSkippingFramesItShowsOneAFrameAtMost) {
    VideoWorld w;
    // Each step moves on by one frame however long it lasts, so three seconds give 3 instead of 3
    // * 30 = 90.
    w.player->skipOnDrop = false;
    w.player->Play();
    w.Run(3);
    EXPECT_EQ(w.player->frame(), 3);
}

TEST(VideoPlayer, AnUnknownUrlRaisesTheErrorNotice) {
    for (const char* url : {"https://content.example/video/outro.mp4", "https://content.example/video/..%2F.mp4", ""}) {
        SCOPED_TRACE(url);
        // A new world for each URL starts with no errors, so a size of 1 means exactly one notice
        // for that URL.
        VideoWorld w;
        w.player->SetUrl(url);
        w.player->Play();
        EXPECT_FALSE(w.player->isPlaying());
        EXPECT_EQ(w.player->frameCount(), 0u);
        ASSERT_EQ(w.errors.size(), 1u);
    }
}

TEST(VideoPlayer, PlayOnAwakeStartsWhenEnabled) {
    VideoWorld w;
    auto* other = w.world.CreateGameObject("Screen");
    // The object is off while its fields are set, so the source and url are in place when
    // SetActive(true) starts the player. The bare file name finds the same clip as the full URL.
    other->SetActive(false);
    auto* player = other->AddComponent<VideoPlayer>();
    player->source = VideoSource::Url;
    player->url = "intro.mp4";
    other->SetActive(true);
    EXPECT_TRUE(player->isPlaying());
}

TEST(VideoPlayer, OnTheCamerasNearPlaneItDrawsACardWithTheClipAndFrame) {
    VideoWorld w;
    auto* camera = w.player->gameObject()->AddComponent<Camera>();
    RenderTexture target(96, 54);
    camera->targetTexture = &target;
    camera->clearFlags = CameraClearFlags::SolidColor;
    camera->backgroundColor = Color(1, 0, 0, 1);
    w.player->renderMode = VideoRenderMode::CameraNearPlane;
    w.player->Play();
    w.Run(10);
    EXPECT_EQ(w.player->CardText(), "intro frame 300");
    camera->Render();
    EXPECT_EQ(target.frame.GetPixel(1, 1), Color32(25, 25, 30, 255));
    // Green is 25 on the card and 0 on the red background, so neither counts as bright.
    int bright = 0;
    for (int y = 0; y < 54; ++y)
        for (int x = 0; x < 96; ++x) bright += target.frame.GetPixel(x, y).g > 128 ? 1 : 0;
    EXPECT_GT(bright, 10);  // the text

    w.player->Stop();
    camera->Render();
    EXPECT_EQ(target.frame.GetPixel(1, 1), Color32(255, 0, 0, 255));
}

}  // namespace
}  // namespace korv::engine::test
