// The scene's sound manager over a small sound table of silent clips: the
// one-shot ring, loops per owner, the themes with their crossfades and fade,
// the mute rules, the random pick and the terrain volumes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Files.h"
#include "core/GameUtilsCore.h"
#include "core/Preferences.h"
#include "core/RandomSource.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/audio/Audio.h"
#include "engine/physics/Collider.h"
#include "presentation/audio/AudioTypes.h"
#include "presentation/audio/SoundManager.h"
#include "presentation/audio/TerrainStepSoundBox.h"
#include "shell/SmoothValue.h"
#include "support/TempDir.h"

namespace {

using korv::engine::AudioSource;
using korv::engine::GameObject;
using korv::engine::Time;
using korv::engine::Vector3;
using korv::engine::World;
using Location = SoundManager::LocationType;

// Drives a SoundManager inside a World that is stepped in fixed 0.1 s frames, and judges it by its
// source lists, clip names, volumes, pitches and the mixer's call log. The fixture first writes a
// sound table and clip descriptions to a temporary folder and installs its own preferences and
// random source. Make() then wakes a manager that reads them. Tests queue random indices before a
// call that picks from a list, and step the world whenever a fade, loop or clip length has to run
// its course.
constexpr float kFrame = 0.1f;

class SoundManagerTest : public ::testing::Test {
protected:
    SoundManagerTest() {
        RegisterAudioTypes();
        SmoothValue::RegisterType();
        std::string table = "<sound>\n";
        // The lengths matter to the timing tests: a battle theme of 1 s reaches two lengths after
        // 20 frames, and the 2 s hum would end well within a 5 s run if it did not loop.
        for (const auto& [name, length] : std::vector<std::pair<std::string, float>>{
                 {"jungle", 30}, {"wasteland", 30}, {"battle_a", 1}, {"battle_b", 1}, {"boss", 1}, {"victory", 5},
                 {"defeat", 5}, {"shot", 0.5f}, {"step_a", 0.2f}, {"step_b", 0.2f}, {"step_stone", 0.2f}, {"hum", 2}}) {
            table += "  <" + name + " path=\"Sounds/" + name + "\"/>\n";
            korv::test::WriteTextFile(dir.File("res/Sounds/" + name + ".asset.json"),
                                      R"({"type": "AudioClip", "fields": {"length": )" + std::to_string(length) + "}}");
        }
        // No clip description is written for this last path, so the table also holds a name with
        // nothing behind it.
        table += "  <missing path=\"Sounds/none\"/>\n</sound>\n";
        korv::test::WriteTextFile(dir.File("res/Sounds/SoundConfig.xml"), table);
        GameUtilsCore::SetRandomSource(&random);
    }
    // The random source, current preferences and time scale outlive the fixture, so they are put
    // back here; otherwise a test that sets the time scale to 0 would freeze scaled time for the
    // next one. This body runs before the members that those pointers refer to are destroyed.
    ~SoundManagerTest() override {
        GameUtilsCore::SetRandomSource(nullptr);
        korv::Preferences::SetCurrent(previous);
        Time::SetTimeScale(1);
    }

    // The manager on an inactive object, so that its scene values are set before it wakes.
    SoundManager& Make(float crossfade = 0) {
        GameObject* object = world.CreateGameObject("Audio");
        object->SetActive(false);
        manager = object->AddComponent<SoundManager>();
        manager->m_SoundConfig = "Sounds/SoundConfig.xml";
        manager->crossfadeDuration = crossfade;
        manager->ambientMusic = {{Location::Jungle, "jungle"}, {Location::Wasteland, "wasteland"}};
        // Two themes let a queued index choose: 0 gives battle_a and 1 gives battle_b.
        manager->battleThemesId = {"battle_a", "battle_b"};
        manager->bossThemesId = {"boss"};
        manager->victoryThemeId = "victory";
        manager->defeatThemeId = "defeat";
        // This is the terrain for a step outside the terrain volumes while the location is Jungle.
        manager->defaultStepSounds = {{Location::Jungle, SoundManager::TerrainType::GroundWet}};
        manager->stepSounds = {
            {SoundManager::TerrainType::GroundWet, {{SoundManager::UnitType::Brinewarden, {"step_a", "step_b"}}}},
            {SoundManager::TerrainType::Stone, {{SoundManager::UnitType::Brinewarden, {"step_stone"}}}},
        };
        object->SetActive(true);
        Run(1);
        return *manager;
    }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) world.Step(kFrame);
    }
    // Adding 0.5 rounds to the nearest frame. A float quotient such as 0.7 / 0.1 can land just
    // under 7, and plain truncation would then run one frame too few.
    void RunSeconds(float seconds) { Run(static_cast<int>(seconds / kFrame + 0.5f)); }
    // The front music source is the current one. A crossfade brings the other source to the front
    // and leaves the old one at the back, while a start without a crossfade reuses the same
    // source.
    AudioSource* Front() const { return manager->musicSources().front().get(); }
    std::string FrontClip() const { return Front()->clip() ? Front()->clip()->name() : ""; }
    // Counts how often a clip was started since the world was made, not how many sources play it
    // now, so a dropped or repeated start shows up in the number.
    int Plays(const std::string& clip) const {
        int n = 0;
        for (const auto& c : korv::engine::AudioMixer::Of(const_cast<World&>(world)).calls)
            if (c.what == "Play" && c.clip == clip) ++n;
        return n;
    }

    korv::MemoryPreferences preferences;
    // Must stay below preferences, whose address it installs; it keeps the earlier pointer for the
    // destructor.
    korv::Preferences* previous = korv::Preferences::SetCurrent(&preferences);
    korv::test::TempDir dir;
    // Built from dir, so it has to be declared after it. Both exist before the constructor body
    // writes the files.
    korv::Files::ScopedFolders folders{dir.File("res"), dir.File("data")};
    korv::ScriptedRandom random;
    World world;
    SoundManager* manager = nullptr;
};

TEST_F(SoundManagerTest, CreationMakesTwoMusicSourcesSixteenOneShotsAndStartsTheAmbience) {
    SoundManager& m = Make();
    EXPECT_EQ(m.musicSources().size(), 2u);
    ASSERT_EQ(m.oneShotSources().size(), 16u);
    EXPECT_EQ(m.oneShotSources().front()->minDistance, 5.0f);
    EXPECT_EQ(FrontClip(), "jungle");
    EXPECT_TRUE(Front()->isPlaying());
    // Nothing muted: the start call leaves the scene's volumes alone.
    EXPECT_EQ(Front()->volume, 1.0f);
    EXPECT_FALSE(m.soundMuted());
}

TEST_F(SoundManagerTest, TheSeventeenthOneShotReusesTheFirstSource) {
    SoundManager& m = Make();
    AudioSource* first = m.oneShotSources().front().get();
    // Each play takes the source at the front of the ring and moves it to the back. After 16 plays
    // the first source is at the front again, still holding the values of i = 0.
    for (int i = 0; i < 16; ++i) m.PlayFxSoundAtPosition("shot", Vector3(static_cast<float>(i), 0, 0), 0.5f, 1.5f);
    EXPECT_EQ(first->transform()->position().x, 0.0f);
    EXPECT_EQ(first->volume, 0.5f);
    EXPECT_EQ(first->pitch, 1.5f);
    m.PlayOneShotSoundAtPosition("shot", Vector3(99, 0, 0));
    EXPECT_EQ(first->transform()->position().x, 99.0f);
    // The call without volume and pitch sets full volume again, so the 0.5 of the source's earlier
    // use does not carry over.
    EXPECT_EQ(first->volume, 1.0f);
    EXPECT_EQ(m.oneShotSources().back().get(), first);
    EXPECT_EQ(Plays("shot"), 17);
}

TEST_F(SoundManagerTest, ALoopIsStartedOncePerOwnerAndNameAndGoesBackToTheRing) {
    SoundManager& m = Make();
    GameObject* owner = world.CreateGameObject("Owner");
    m.PlayLoopSoundAtPosition(owner, "hum", Vector3());
    // The same owner and name again must neither take a second source nor restart the clip.
    m.PlayLoopSoundAtPosition(owner, "hum", Vector3());
    ASSERT_EQ(m.LoopSourcesOf(owner).size(), 1u);
    EXPECT_TRUE(m.LoopSourcesOf(owner)[0]->loop);
    // A looping source leaves the ring, 16 - 1 = 15, so later one-shots cannot take it over.
    EXPECT_EQ(m.oneShotSources().size(), 15u);
    EXPECT_EQ(Plays("hum"), 1);
    RunSeconds(5);
    EXPECT_TRUE(m.LoopSourcesOf(owner)[0]->isPlaying());
    // Stopping a name that this owner is not looping leaves its other loop alone.
    m.StopLoopSound(owner, "shot");
    EXPECT_EQ(m.LoopSourcesOf(owner).size(), 1u);
    // The pointer is taken before the stop, because the owner's list is empty afterwards. It then
    // shows that the same source returns to the back of the ring, with its loop flag and clip
    // cleared.
    AudioSource* looping = m.LoopSourcesOf(owner)[0];
    m.StopLoopSound(owner, "hum");
    EXPECT_TRUE(m.LoopSourcesOf(owner).empty());
    EXPECT_EQ(m.oneShotSources().size(), 16u);
    EXPECT_EQ(m.oneShotSources().back().get(), looping);
    EXPECT_FALSE(looping->loop);
    EXPECT_EQ(looping->clip(), nullptr);
}

TEST_F(SoundManagerTest, WithSixteenLoopsFurtherSoundsDrop) {
    SoundManager& m = Make();
    std::vector<GameObject*> owners;
    // The first 16 owners empty the ring, so the 17th gets no source and nothing is recorded for
    // it. One-shots are dropped in the same way until a loop is stopped.
    for (int i = 0; i < 17; ++i) {
        owners.push_back(world.CreateGameObject("Owner" + std::to_string(i)));
        m.PlayLoopSoundAtPosition(owners.back(), "hum", Vector3());
    }
    EXPECT_TRUE(m.oneShotSources().empty());
    EXPECT_TRUE(m.LoopSourcesOf(owners.back()).empty());
    m.PlayOneShotSoundAtPosition("shot", Vector3());
    EXPECT_EQ(Plays("shot"), 0);
    m.StopAllLoopSounds(owners[0]);
    EXPECT_EQ(m.oneShotSources().size(), 1u);
}

TEST_F(SoundManagerTest, TheVictoryThemeStartsOnceAtOnceAtTheMusicVolume) {
    SoundManager& m = Make(2);
    // A volume other than the default shows that the theme takes over the current music volume.
    // The 2 s crossfade is there to be ignored: the front source stays the same, and the second
    // call does not restart it.
    Front()->volume = 0.7f;
    AudioSource* front = Front();
    m.PlayVictoryTheme();
    m.PlayVictoryTheme();
    EXPECT_EQ(Front(), front);
    EXPECT_EQ(FrontClip(), "victory");
    EXPECT_FALSE(Front()->loop);
    EXPECT_EQ(Front()->volume, 0.7f);
    EXPECT_EQ(Plays("victory"), 1);
}

TEST_F(SoundManagerTest, ABattleThemeDuringTheDefeatThemeStartsWithoutACrossfade) {
    SoundManager& m = Make(2);
    m.PlayDefeatTheme();
    AudioSource* front = Front();
    // Index 1 picks battle_b. An unchanged front source proves that the configured 2 s crossfade
    // was skipped.
    random.Enqueue(1);
    m.PlayBattleTheme();
    EXPECT_EQ(Front(), front);
    EXPECT_EQ(FrontClip(), "battle_b");
    EXPECT_TRUE(m.IsPlayingBattleTheme());
}

TEST_F(SoundManagerTest, ABattleThemeFadesAfterTwoLengthsButABossThemeDoesNot) {
    for (bool boss : {false, true}) {
        SCOPED_TRACE(boss);
        SoundManager& m = Make();
        m.SetBossThemeActive(boss);
        random.Enqueue(0);
        m.PlayBattleTheme();
        ASSERT_EQ(FrontClip(), boss ? "boss" : "battle_a");
        // Without a crossfade the source keeps its own volume.
        EXPECT_EQ(Front()->volume, 1.0f);
        // At 1.9 s the 1 s theme is just short of two lengths and still at full volume. The next
        // 1.3 s lead to 3.2 s, past the start and end of the fade to 0.3; the boss theme stays at
        // 1.
        RunSeconds(1.9f);
        EXPECT_EQ(Front()->volume, 1.0f);
        RunSeconds(1.3f);
        EXPECT_NEAR(Front()->volume, boss ? 1.0f : 0.3f, 1e-4f);
        // The second pass makes a new manager in the same world, so the first one has to go at
        // once.
        world.DestroyImmediate(manager->gameObject());
    }
}

TEST_F(SoundManagerTest, ACrossfadeRunsOnRealTimeAndCancelsThePendingFade) {
    SoundManager& m = Make(0.5f);
    // With scaled time stopped, the crossfade can finish only if it counts real time.
    Time::SetTimeScale(0);
    random.Enqueue(0);
    m.PlayBattleTheme();
    AudioSource* battle = Front();
    EXPECT_EQ(FrontClip(), "battle_a");
    EXPECT_LT(battle->volume, 0.2f);
    RunSeconds(0.6f);
    // A battle theme that enters through a crossfade ends at 0.6, not at the 1.0 it keeps without
    // one.
    EXPECT_NEAR(battle->volume, 0.6f, 1e-4f);
    EXPECT_FALSE(m.musicSources().back()->isPlaying());
    // Other music with a crossfade before the two lengths are up.
    m.locationType = Location::Wasteland;
    m.PlayAmbient();
    // Four seconds go well past the 2 s mark of the battle theme. If its pending fade still fired,
    // the ambience would not stay at 1.
    RunSeconds(4);
    EXPECT_EQ(FrontClip(), "wasteland");
    EXPECT_NEAR(Front()->volume, 1.0f, 1e-4f);
    EXPECT_FALSE(battle->isPlaying());
}

TEST_F(SoundManagerTest, AMutedCrossfadeLeavesTheNewMusicSilent) {
    SoundManager& m = Make(0.5f);
    preferences.SetInt("mute_music", 1);
    random.Enqueue(0);
    m.PlayBattleTheme();
    // Two frames are 0.2 s, less than the 0.5 s crossfade, yet the old source has already stopped.
    // The new theme does play, at volume 0, so it can be heard once music is unmuted.
    Run(2);
    EXPECT_EQ(FrontClip(), "battle_a");
    EXPECT_TRUE(Front()->isPlaying());
    EXPECT_EQ(Front()->volume, 0.0f);
    EXPECT_FALSE(m.musicSources().back()->isPlaying());
}

TEST_F(SoundManagerTest, UnmutingMusicSetsAThemeToItsLowVolume) {
    // Set before Make(), so the manager finds the mute when it starts.
    preferences.SetInt("mute_music", 1);
    SoundManager& m = Make();
    EXPECT_TRUE(m.musicMuted());
    EXPECT_EQ(Front()->volume, 0.0f);
    random.Enqueue(0);
    m.PlayBattleTheme();
    preferences.SetInt("mute_music", 0);
    m.UpdateSoundAndMusicSettings(false);
    // The front source carries a battle theme and returns to 0.3, while the idle source gets 1.0.
    EXPECT_EQ(Front()->volume, 0.3f);
    EXPECT_EQ(m.musicSources().back()->volume, 1.0f);
}

TEST_F(SoundManagerTest, ATemporaryMuteSilencesAllAndThenRestoresTheSettings) {
    SoundManager& m = Make();
    GameObject* owner = world.CreateGameObject("Owner");
    m.PlayLoopSoundAtPosition(owner, "hum", Vector3());
    // The argument true mutes sound and music whatever the preferences say. A later false reads
    // them again; nothing is muted there, so the volumes return to 1.
    m.UpdateSoundAndMusicSettings(true);
    EXPECT_TRUE(m.soundMuted());
    EXPECT_TRUE(m.musicMuted());
    EXPECT_EQ(Front()->volume, 0.0f);
    EXPECT_EQ(m.oneShotSources().front()->volume, 0.0f);
    EXPECT_EQ(m.LoopSourcesOf(owner)[0]->volume, 0.0f);
    m.PlayOneShotSoundAtPosition("shot", Vector3());
    // A one-shot during the mute is dropped rather than played silently.
    EXPECT_EQ(Plays("shot"), 0);
    m.UpdateSoundAndMusicSettings(false);
    EXPECT_FALSE(m.soundMuted());
    EXPECT_EQ(Front()->volume, 1.0f);
    EXPECT_EQ(m.LoopSourcesOf(owner)[0]->volume, 1.0f);
}

TEST_F(SoundManagerTest, TheRandomPickNeverRepeatsWhileAListOffersAnother) {
    SoundManager& m = Make();
    random.Enqueue(0);
    EXPECT_EQ(m.getRandom({"only"}), "only");
    random.Enqueue(0);
    EXPECT_EQ(m.getRandom({"only"}), "only");
    // The last pick was "only", so index 0 gives "a". The second 0 would give "a" again and moves
    // on to index 1, "b".
    random.Enqueue(0);
    random.Enqueue(0);
    EXPECT_EQ(m.getRandom({"a", "b"}), "a");
    EXPECT_EQ(m.getRandom({"a", "b"}), "b");
    // The last index steps back; the pick is shared with other lists.
    random.Enqueue(1);
    // Index 1 would repeat "b" from the other list, and there is no entry after it, so the pick
    // falls back to index 0.
    EXPECT_EQ(m.getRandom({"x", "b"}), "x");
}

TEST_F(SoundManagerTest, AStepInsideTwoVolumesUsesTheFirstRegistered) {
    SoundManager& m = Make();
    auto box = [&](const char* name, SoundManager::TerrainType terrain) {
        GameObject* object = world.CreateGameObject(name);
        object->AddComponent<korv::engine::BoxCollider>()->size = Vector3(4, 4, 4);
        auto* volume = object->AddComponent<TerrainStepSoundBox>();
        volume->terrainType = terrain;
        return volume;
    };
    box("Stone", SoundManager::TerrainType::Stone);
    box("Puddles", SoundManager::TerrainType::Puddles);
    // The volumes get a frame to register before a step asks for them.
    Run(1);
    random.Enqueue(0);
    // x = 1 lies inside both 4-unit boxes, and Stone was added first. x = 10 below lies outside
    // them, so the default GroundWet applies and index 0 gives step_a.
    m.PlayStepSound(SoundManager::UnitType::Brinewarden, Vector3(1, 0, 0));
    EXPECT_EQ(Plays("step_stone"), 1);
    random.Enqueue(0);
    m.PlayStepSound(SoundManager::UnitType::Brinewarden, Vector3(10, 0, 0));
    EXPECT_EQ(Plays("step_a"), 1);
}

TEST_F(SoundManagerTest, SlowMotionBendsThePitchOnRealTime) {
    SoundManager& m = Make();
    Time::SetTimeScale(0);
    m.SlowMotion(1, true);
    // Slightly longer than the 1 s bend, so the pitch has reached its end value. That value is
    // 0.01 rather than 0, for music and one-shots alike.
    RunSeconds(1.2f);
    EXPECT_NEAR(Front()->pitch, 0.01f, 1e-4f);
    EXPECT_NEAR(m.oneShotSources().front()->pitch, 0.01f, 1e-4f);
    m.SlowMotion(0.5f, false);
    RunSeconds(0.7f);
    EXPECT_NEAR(Front()->pitch, 1.0f, 1e-4f);
}

}  // namespace
