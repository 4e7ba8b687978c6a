// The quest objects' effects: the obelisk's attack (a second attack restarts
// it; its particles loop again after it only with psLoopPlay), the black hole
// closing after any four corner calls and following the sound setting's mute
// in the next frame, and the chest sphere's "Alpha" falling past 0.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Preferences.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/animation/Animation.h"
#include "engine/audio/Audio.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "presentation/effects/EffectsTypes.h"
#include "presentation/effects/fx1BlackHole.h"
#include "presentation/effects/fxChestVexiteSphereBang.h"
#include "presentation/effects/fxObeliscAtack.h"
#include "presentation/effects/fxObeliscController.h"
#include "ui/SettingsUI.h"

namespace quest_object_effects_test {

namespace engine = korv::engine;
using engine::Color;
using engine::GameObject;
using engine::ParticleSystem;
using engine::Vector3;

// Runs the obelisk, black hole and chest sphere effects in small scenes built in code, with no
// resources loaded. Each test makes an EffectWorld or a world derived from it, fills the effect's
// public fields, steps the world by hand and reads the result from the particles, clips, materials
// and sound source the effect drives. The obelisk and black hole worlds fill their fields while
// the root is inactive and only then switch it on, so the effect starts with everything in place.
// Expected values are worked out from the number of frames stepped.
struct EffectWorld {
    EffectWorld() { RegisterEffectsTypes(); }
    GameObject* Object(const std::string& name, GameObject* parent = nullptr) {
        GameObject* o = world.CreateGameObject(name);
        if (parent) o->transform()->SetParent(parent->transform(), false);
        return o;
    }
    ParticleSystem* Particles(const std::string& name, GameObject* parent) {
        // The rate of 10 differs from the 500 an attack sets and the 40 it leaves behind, so a
        // check on either number proves that the effect wrote it. The duration of 1 s is the
        // length of one cycle for a system that does not loop.
        auto* system = Object(name, parent)->AddComponent<ParticleSystem>();
        system->emissionRate = 10;
        system->duration = 1;
        return system;
    }
    engine::Animation* Clip(GameObject* o) {
        auto* clips = o->AddComponent<engine::Animation>();
        // With automatic play off, isPlaying() turns true only when an effect starts the clip. The
        // clip runs once for 1 s, so it has to be checked within 8 default frames of its start.
        clips->playAutomatically = false;
        clips->AddClip({"Play", 1.0f, engine::WrapMode::Once});
        clips->clip = "Play";
        return clips;
    }
    // The default step of 0.125 s is an exact binary fraction, so 8 frames add up to exactly 1 s
    // and 16 to exactly 2 s. The tests that check what happens right at an end time depend on
    // that; a step such as 0.1 would drift.
    void Frames(int n, float dt = 0.125f) {
        for (int i = 0; i < n; ++i) world.Step(dt);
    }
    // Members are destroyed in reverse order, so the world and its effects go first, then the
    // scope, then the preferences it refers to. Keep this order, as the scope holds on to the
    // preferences declared above it.
    korv::MemoryPreferences preferences;
    korv::ScopedPreferences scoped{preferences};
    engine::World world;
};

// An obelisk whose main particles grow from scale 1 and white towards scale 3 and red over 2 s.
struct ObeliskWorld : EffectWorld {
    explicit ObeliskWorld(bool loopPlay) {
        GameObject* root = Object("Obelisk");
        // The root stays inactive until all fields are set, so that the controller does not start
        // with empty references.
        root->SetActive(false);
        obelisk = root->AddComponent<fxObeliscController>();
        control = Particles("Control", root);
        // Looping is switched on here for both values of psLoopPlay, so a system that no longer
        // loops later shows that the controller cleared the flag.
        control->loop = true;
        glow = Particles("FloorGlow", root);
        circle = Particles("Circle", root);
        idle = Particles("Idle", root);
        line = Clip(Object("EnergyLine", root));
        turned = Object("Crystal", root);
        obelisk->ParticlesForControl = control;
        obelisk->ParticlesForAtackFx = glow;
        obelisk->ParticlesCircle = circle;
        obelisk->ParticlesLoop = {idle};
        obelisk->EnergyLine = line->gameObject();
        obelisk->ObjectForRotation = turned;
        obelisk->sizeAtack = Vector3(3, 3, 3);
        obelisk->targeColor = Color(1, 0, 0, 1);
        obelisk->psLoopPlay = loopPlay;
        root->SetActive(true);
        Frames(1);
    }
    fxObeliscController* obelisk;
    ParticleSystem *control, *glow, *circle, *idle;
    engine::Animation* line;
    GameObject* turned;
};

TEST(ObeliskEffects, StartingTurnsTheCrystalAndHidesTheFloorGlow) {
    ObeliskWorld w(true);
    EXPECT_NEAR(w.turned->transform()->localEulerAngles().y, 90, 1e-3f);
    EXPECT_FALSE(w.glow->gameObject()->activeSelf());
    // Both values are differences from the start, target minus own: colour (1, 0, 0, 1) - (1, 1,
    // 1, 1) = (0, -1, -1, 0), and size 3 - 1 = 2 on each axis. The growth adds a share of them to
    // the starting values.
    EXPECT_EQ(w.obelisk->tColor, Color(0, -1, -1, 0));
    EXPECT_EQ(w.obelisk->tempVector, Vector3(2, 2, 2));
    EXPECT_TRUE(w.control->isEmitting()) << "it loops with psLoopPlay";
}

TEST(ObeliskEffects, ASecondAttackRestartsTheGrowthAndItsEnd) {
    ObeliskWorld w(true);
    w.obelisk->fxAtack();
    // No frame is stepped between the call and these checks: the attack switches state, rate,
    // looping and floor glow within fxAtack() itself.
    EXPECT_EQ(w.obelisk->obeliskState, "Atack");
    EXPECT_EQ(w.control->emissionRate, 500);
    EXPECT_FALSE(w.control->loop);
    EXPECT_TRUE(w.glow->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(w.glow->startLifetime, 4);
    w.Frames(8);  // 1 s of 2: half grown
    EXPECT_NEAR(w.control->transform()->localScale().x, 2, 1e-4f);
    // Green goes from 1 to 0, so half way it is 1 - 1 * 0.5 = 0.5; the scale above is 1 + 2 * 0.5
    // = 2.
    EXPECT_NEAR(w.control->startColor.g, 0.5f, 1e-4f);

    w.obelisk->flag1 = true;  // as if the end had been handled
    // A call during a running attack has to reset both the clock and the flag. Were the flag left
    // set, the end of the second attack would count as handled already.
    w.obelisk->fxAtack();
    EXPECT_EQ(w.obelisk->localTime, 0);
    EXPECT_FALSE(w.obelisk->flag1);
    w.Frames(1);
    // One frame is 0.125 / 2 = 0.0625 of the growth, so the scale is 1 + 2 * 0.0625 = 1.125. Had
    // the growth gone on from the size reached before, it would be above 2.
    EXPECT_NEAR(w.control->transform()->localScale().x, 1.125f, 1e-4f) << "from the own scale again";
    w.Frames(15);  // 2 s: full grown, still attacking
    EXPECT_NEAR(w.control->transform()->localScale().x, 3, 1e-3f);
    EXPECT_EQ(w.obelisk->obeliskState, "Atack");
    w.Frames(1);  // the last step passes the end by one frame's share
    // The share is not clamped at 1: after 17 frames it is 2.125 / 2 = 1.0625, which gives 1 + 2 *
    // 1.0625 = 3.125.
    EXPECT_NEAR(w.control->transform()->localScale().x, 3.125f, 1e-3f);
    EXPECT_EQ(w.obelisk->obeliskState, "Atack");
    w.Frames(1);  // the next frame ends the attack
    // An attack thus ends on its 18th frame, not on the 16th where the 2 s are reached. Tests that
    // wait for the end must step at least that many frames.
    EXPECT_EQ(w.obelisk->obeliskState, "none");
    EXPECT_TRUE(w.obelisk->flag1);
    EXPECT_EQ(w.control->emissionRate, 40);
    // Scale and colour are compared exactly, since the end puts the starting values back instead
    // of subtracting the growth, which could leave a rounding error.
    EXPECT_EQ(w.control->transform()->localScale(), Vector3::one());
    EXPECT_EQ(w.control->startColor, Color::white());
    EXPECT_FALSE(w.glow->isEmitting());
}

struct LoopCase {
    bool psLoopPlay;
    bool emittingAtStart;
    bool emittingAfterAttack;
};

class ObeliskLoops : public testing::TestWithParam<LoopCase> {};

TEST_P(ObeliskLoops, TheMainParticlesLoopOutsideAttacksOnlyWithPsLoopPlay) {
    ObeliskWorld w(GetParam().psLoopPlay);
    EXPECT_EQ(w.control->isEmitting(), GetParam().emittingAtStart);
    w.obelisk->fxAtack();
    // The attack is over after 18 frames; the other 5 leave some room.
    w.Frames(23);
    ASSERT_EQ(w.obelisk->obeliskState, "none");
    // These 12 frames are 1.5 s, longer than the 1 s cycle, so a system that does not loop has run
    // out by now and one that still emits must be looping.
    w.Frames(12);  // past the attack's own cycle of 1 s
    EXPECT_EQ(w.control->isEmitting(), GetParam().emittingAfterAttack);
    EXPECT_EQ(w.control->loop, GetParam().psLoopPlay);
}

INSTANTIATE_TEST_SUITE_P(Cases, ObeliskLoops, testing::Values(LoopCase{false, false, false}, LoopCase{true, true, true}));

TEST(ObeliskEffects, StopActionStopsEveryParticleSystemAndPlaysTheEnergyLineInAnyState) {
    ObeliskWorld w(true);
    w.obelisk->fxAtack();
    w.Frames(1);
    // The stop comes one frame into the attack, while the main particles and the floor glow are
    // running, so the checks below see a real change.
    w.obelisk->fxStopAction();
    for (ParticleSystem* system : {w.control, w.glow, w.circle, w.idle}) EXPECT_FALSE(system->isEmitting()) << system->name();
    EXPECT_TRUE(w.line->isPlaying());
    EXPECT_EQ(w.obelisk->obeliskState, "Atack") << "the state is left as it is";
}

TEST(ObeliskEffects, TheClipEventsCallTheAttackAndTheCornersByName) {
    ObeliskWorld w(true);
    // The event names the method as text, so renaming fxAtack would still compile but break clips
    // that call it.
    engine::AnimationEvent attack{0.5f, "fxAtack", {}};
    auto* clips = w.obelisk->gameObject()->AddComponent<engine::Animation>();
    clips->playAutomatically = false;
    clips->AddClip({"Charge", 1.0f, engine::WrapMode::Once, {attack}});
    clips->Play("Charge");
    // Four frames bring the clip to exactly 0.5 s, the time of the event, which must fire on
    // reaching that time and not a frame later.
    w.Frames(4);
    EXPECT_EQ(w.obelisk->obeliskState, "Atack");
}

TEST(ObeliskEffects, TheVariantAttacksWheneverItIsEnabled) {
    EffectWorld w;
    GameObject* root = w.Object("Obelisk");
    root->SetActive(false);
    auto* attack = root->AddComponent<fxObeliscAtack>();
    ParticleSystem* control = w.Particles("Control", root);
    ParticleSystem* glow = w.Particles("FloorGlow", root);
    attack->ParticlesForControl = control;
    attack->ParticlesForAtackFx = glow;
    attack->sizeAtack = Vector3(3, 3, 3);
    attack->targeColor = Color(1, 0, 0, 1);
    // Activation alone starts the attack: the rate is already 500 before a single frame has run.
    root->SetActive(true);
    EXPECT_EQ(control->emissionRate, 500);
    w.Frames(8);
    EXPECT_NEAR(control->transform()->localScale().x, 2, 1e-4f);
    // With the 8 frames before, this makes 20 frames or 2.5 s, past the 2 s of growth and the
    // reset that follows.
    w.Frames(12);
    EXPECT_EQ(control->emissionRate, 40);
    EXPECT_EQ(control->transform()->localScale(), Vector3::one());
    root->SetActive(false);
    root->SetActive(true);
    EXPECT_EQ(attack->localTime, 0) << "enabled again: a new attack";
    EXPECT_EQ(control->emissionRate, 500);
}

struct BlackHoleWorld : EffectWorld {
    BlackHoleWorld() {
        GameObject* root = Object("BlackHole");
        root->SetActive(false);
        hole = root->AddComponent<fx1BlackHole>();
        source = root->AddComponent<engine::AudioSource>();
        // The order of names fixes the indices used for the four fields below and for the playing
        // lists of the cases: 0 TL, 1 DL, 2 TR, 3 DR.
        for (const char* name : {"TL", "DL", "TR", "DR"}) corners.push_back(Clip(Object(name, root)));
        hole->topLeft = corners[0]->gameObject();
        hole->downLeft = corners[1]->gameObject();
        hole->topRight = corners[2]->gameObject();
        hole->downRight = corners[3]->gameObject();
        particles = Particles("Hole", root);
        particles->loop = true;
        end = Object("EndHole", root);
        hole->particleForUseAsHole = particles;
        hole->particleEndHole = end;
        root->SetActive(true);
        // The first frame runs the hole's start, which hides the end object; the corner test
        // relies on it being hidden before its first call.
        Frames(1);
    }
    fx1BlackHole* hole;
    engine::AudioSource* source;
    std::vector<engine::Animation*> corners;
    ParticleSystem* particles;
    GameObject* end;
};

struct CornerCase {
    std::vector<std::string> calls;
    std::vector<bool> playing;  // TL, DL, TR, DR
    bool closes;
};

class BlackHoleCorners : public testing::TestWithParam<CornerCase> {};

TEST_P(BlackHoleCorners, AnyFourCallsCloseTheHole) {
    BlackHoleWorld w;
    EXPECT_FALSE(w.end->activeSelf());
    // All calls are made within one frame, so closing depends on their number and not on time
    // passing between them.
    for (const auto& call : GetParam().calls) w.hole->startAction(call);
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(w.corners[i]->isPlaying(), GetParam().playing[i]) << i;
    // The count stops at 4. The case with five calls still ends at 4, although its last call, TL,
    // comes after the limit and plays its corner.
    EXPECT_EQ(w.hole->CountOfObject, std::min<int>(4, static_cast<int>(GetParam().calls.size())));
    w.Frames(1);
    EXPECT_EQ(w.particles->isEmitting(), !GetParam().closes);
    // With the frame above this makes 16 frames, exactly 2 s: the end object is already shown, but
    // the effect does not yet report itself as final.
    w.Frames(15);  // 2 s of closing
    EXPECT_EQ(w.end->activeSelf(), GetParam().closes);
    EXPECT_FALSE(w.hole->fxIsFinal);
    w.Frames(4);  // and half a second more
    EXPECT_EQ(w.hole->fxIsFinal, GetParam().closes);
}

// The cases separate counting from playing. Four times TL closes the hole with one corner played,
// and unknown names such as x play nothing but still count, so x, y, DR and z make four. Three
// valid corners do not close it.
INSTANTIATE_TEST_SUITE_P(Cases, BlackHoleCorners,
                         testing::Values(CornerCase{{"TL", "TL", "TL", "TL"}, {true, false, false, false}, true},
                                         CornerCase{{"TL", "DL", "TR", "DR"}, {true, true, true, true}, true},
                                         CornerCase{{"x", "y", "DR", "z", "TL"}, {true, false, false, true}, true},
                                         CornerCase{{"TL", "DL", "TR"}, {true, true, true, false}, false}));

TEST(BlackHoleEffects, TheSoundFollowsTheMuteSettingInTheNextFrame) {
    BlackHoleWorld w;
    EXPECT_FALSE(w.source->mute);
    w.preferences.SetInt(KorvaneCommon::UI::SettingsUI::MUTE_SOUND, 1);
    // Writing the preference does not touch the source; the hole reads the setting when a frame
    // runs, so the old state holds until then.
    EXPECT_FALSE(w.source->mute);
    w.Frames(1);
    EXPECT_TRUE(w.source->mute);
    EXPECT_TRUE(w.hole->soundMute);
    w.preferences.SetInt(KorvaneCommon::UI::SettingsUI::MUTE_SOUND, 0);
    w.Frames(1);
    EXPECT_FALSE(w.source->mute);
}

TEST(BlackHoleEffects, AHoleMadeWhileMutedStartsMuted) {
    EffectWorld w;
    w.preferences.SetInt(KorvaneCommon::UI::SettingsUI::MUTE_SOUND, 1);
    GameObject* root = w.Object("BlackHole");
    root->AddComponent<fx1BlackHole>();
    // The source is added after the hole, so the hole cannot have found it when it was itself
    // added; the mute has to reach it during the first frame.
    auto* source = root->AddComponent<engine::AudioSource>();
    w.Frames(1);
    EXPECT_TRUE(source->mute);
}

TEST(ChestSphereEffects, TheSharedAlphaFallsFromOnePastZero) {
    EffectWorld w;
    GameObject* root = w.Object("Chest");
    GameObject* screen = w.Object("Screen", root);
    auto* sphere = w.Object("Sphere", root)->AddComponent<engine::SkinnedMeshRenderer>();
    engine::Material fade;
    auto* other = w.Object("Other", root)->AddComponent<engine::MeshRenderer>();
    // This renderer is given the same material object and is otherwise unknown to the effect, so
    // it shows whether the fade works on the shared material or on a copy.
    other->SetSharedMaterial(&fade);
    auto* bang = root->AddComponent<fxChestVexiteSphereBang>();
    bang->ChestScreen = screen;
    bang->ChestSphere = sphere;
    bang->newMaterial = &fade;
    w.Frames(1);
    EXPECT_FALSE(screen->activeSelf());
    EXPECT_EQ(sphere->sharedMaterial(), &fade);
    // The clock reads 0.135 after one frame of 0.125, so it is 0.01 ahead, and Alpha is 1 - 0.27 =
    // 0.73.
    EXPECT_NEAR(fade.GetFloat("Alpha"), 1 - 0.135f / 0.5f, 1e-5f);
    w.Frames(9);
    // Ten frames give 1.25 + 0.01 = 1.26, so Alpha is 1 - 2.52 = -1.52. Code that reads Alpha must
    // cope with values below 0.
    EXPECT_NEAR(fade.GetFloat("Alpha"), 1 - 1.26f / 0.5f, 1e-4f) << "not clamped";
    EXPECT_EQ(other->sharedMaterial()->GetFloat("Alpha"), fade.GetFloat("Alpha")) << "the material itself";
}

}  // namespace quest_object_effects_test
