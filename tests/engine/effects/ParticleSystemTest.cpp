// Particle systems: the burst and the rate of a cycle, the start delay, the
// loop, stopping (with children, with clearing), lifetimes, the same picture
// on every play, and the squares and world texts the renderer draws (unless
// the system's renderer is switched off).

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/TextMesh.h"
#include "engine/render/Camera.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/input/Screen.h"

namespace korv::engine {
namespace {

struct ParticleWorld {
    World world;
    GameObject* object = world.CreateGameObject("Sparks");
    ParticleSystem* system = nullptr;

    explicit ParticleWorld(bool playOnAwake = false) {
        // Kept inactive while the component is added and set up, so that playOnAwake and the zero
        // rate already hold when the activation below can start the system.
        object->SetActive(false);
        system = object->AddComponent<ParticleSystem>();
        system->playOnAwake = playOnAwake;
        system->emissionRate = 0;
        object->SetActive(true);
    }
    void Frames(int n, float dt) {
        for (int i = 0; i < n; ++i) world.Step(dt);
    }
};

TEST(ParticleSystems, ABurstLivesItsLifetimeAndThenTheSystemIsStopped) {
    ParticleWorld w;
    w.system->burstCount = 5;
    w.system->startLifetime = 0.5f;
    w.system->duration = 0.2f;
    EXPECT_TRUE(w.system->isStopped());
    w.system->Play();
    EXPECT_TRUE(w.system->isPlaying());
    // The first step emits the burst without ageing it, so after n steps the particles are (n - 1)
    // * 0.1 s old: five steps give 0.4 s, six give 0.5 s.
    w.Frames(1, 0.1f);
    EXPECT_EQ(w.system->particleCount(), 5);
    EXPECT_TRUE(w.system->isEmitting());
    w.Frames(2, 0.1f);  // the cycle of 0.2 s is over: no more emission
    EXPECT_FALSE(w.system->isEmitting());
    EXPECT_FALSE(w.system->isStopped()) << "its particles still live";
    w.Frames(2, 0.1f);
    EXPECT_EQ(w.system->particleCount(), 5) << "0.4 s old";
    w.Frames(1, 0.1f);  // 0.5 s old
    EXPECT_EQ(w.system->particleCount(), 0);
    // Stopped needs both an ended cycle and no living particle; until this step the second
    // condition was missing.
    EXPECT_TRUE(w.system->isStopped());
    EXPECT_FALSE(w.system->isPlaying());
}

struct RateCase {
    bool loop;
    float delay;
    int frames;  // of 0.1 s
    // Particles alive after the last frame, give or take one.
    int expected;
};

class ParticleRates : public ::testing::TestWithParam<RateCase> {};

// 10 a second over cycles of 1 s, particles living 10 s.
TEST_P(ParticleRates, TheRateEmitsAfterTheDelayAndOnlyWithinACycleUnlessLooping) {
    const RateCase c = GetParam();
    ParticleWorld w;
    w.system->emissionRate = 10;
    w.system->duration = 1;
    // Longer than the longest case of 2.5 s, so no particle dies and the count equals everything
    // emitted.
    w.system->startLifetime = 10;
    w.system->loop = c.loop;
    w.system->startDelay = c.delay;
    w.system->Play();
    w.Frames(c.frames, 0.1f);
    EXPECT_NEAR(w.system->particleCount(), c.expected, 1);
}

// Without looping, 20 frames (2 s) emit only during the first second and give 10; with looping
// both cycles emit and give 20. A delay of 0.5 s costs 5 frames: 10 frames leave 0.5 s, so 5
// particles. The looping case with 25 frames leaves 2 s and gives 20, which holds only if the
// delay is not repeated before the second cycle; repeated, it would give 15.
INSTANTIATE_TEST_SUITE_P(Cases, ParticleRates,
                         ::testing::Values(RateCase{false, 0, 5, 5}, RateCase{false, 0, 20, 10}, RateCase{true, 0, 20, 20},
                                           RateCase{false, 0.5f, 5, 0}, RateCase{false, 0.5f, 10, 5},
                                           RateCase{true, 0.5f, 25, 20}));

TEST(ParticleSystems, StopWithChildrenAndClearEmptiesTheWholeTree) {
    ParticleWorld w;
    GameObject* child = w.world.CreateGameObject("Smoke");
    child->transform()->SetParent(w.object->transform(), false);
    auto* smoke = child->AddComponent<ParticleSystem>();
    smoke->playOnAwake = false;
    for (ParticleSystem* s : {w.system, smoke}) {
        s->loop = true;
        s->burstCount = 3;
        s->emissionRate = 0;
        s->startLifetime = 5;
    }
    w.system->Play();  // with its children
    w.Frames(1, 0.1f);
    EXPECT_EQ(smoke->particleCount(), 3);
    w.system->Stop(false);
    EXPECT_FALSE(w.system->isEmitting());
    EXPECT_TRUE(smoke->isEmitting()) << "without children only itself";
    // Clearing removes the living particles as well, so both systems count as stopped at once
    // instead of after the 5 s lifetime.
    w.system->Stop(true, ParticleSystem::StopBehavior::StopEmittingAndClear);
    EXPECT_TRUE(w.system->isStopped());
    EXPECT_TRUE(smoke->isStopped());
    w.Frames(3, 0.1f);
    EXPECT_EQ(smoke->particleCount(), 0) << "stopped systems emit no more";
}

TEST(ParticleSystems, EveryPlayFliesTheSameWayAndAnInactiveSystemHolds) {
    ParticleWorld w;
    w.system->burstCount = 4;
    w.system->startLifetime = 5;
    w.system->startSpeed = 2;
    w.system->Play();
    w.Frames(3, 0.1f);
    // A copy, because the steps and the Clear further down change the system's own list.
    const std::vector<ParticleSystem::Particle> first = w.system->particles();
    ASSERT_EQ(first.size(), 4u);
    // The directions within one burst differ, so the comparison of the two plays at the end is not
    // met merely by all particles flying alike.
    EXPECT_NE(first[0].position, first[1].position);
    EXPECT_NEAR(first[0].position.magnitude(), 2 * 0.2f, 1e-4f) << "flown for two steps after the burst";
    w.object->SetActive(false);
    w.Frames(3, 0.1f);
    EXPECT_EQ(w.system->particles()[0].position, first[0].position) << "held while inactive";
    w.object->SetActive(true);
    // Starts again from an empty system. After the same three steps each particle must be where
    // its counterpart was, so whatever varies the directions has to repeat on every play.
    w.system->Clear();
    w.system->Play();
    w.Frames(3, 0.1f);
    for (size_t i = 0; i < first.size(); ++i) EXPECT_EQ(w.system->particles()[i].position, first[i].position);
}

TEST(ParticleSystems, ActivatingAnObjectPlaysItsSystemWhenItPlaysOnAwake) {
    ParticleWorld w(true);
    // Set after the constructor has already activated the object; the burst still has 2 particles
    // because emission waits for the first step.
    w.system->burstCount = 2;
    w.Frames(1, 0.1f);
    EXPECT_EQ(w.system->particleCount(), 2);
}

// A camera at the origin looking along +z: a red particle and a world text in front of it.
TEST(ParticleSystems, TheRendererDrawsParticlesAsSquaresAndTextsAtTheirPoint) {
    World world;
    Screen::SetResolution(100, 100);
    GameObject* eye = world.CreateGameObject("Camera");
    auto* camera = eye->AddComponent<Camera>();
    camera->clearFlags = CameraClearFlags::SolidColor;
    camera->backgroundColor = Color::black();
    GameObject* sparks = world.CreateGameObject("Sparks");
    sparks->transform()->SetPosition({0, 0, 5});
    auto* system = sparks->AddComponent<ParticleSystem>();
    system->emissionRate = 0;
    system->burstCount = 1;
    // Without speed the particle stays at (0, 0, 5), straight ahead of the camera, and so in the
    // middle of the 100 x 100 picture.
    system->startSpeed = 0;
    system->startSize = 0.5f;
    system->startColor = Color(1, 0, 0, 1);
    system->startLifetime = 10;
    system->Play();
    GameObject* label = world.CreateGameObject("Label");
    label->transform()->SetPosition({-1.5f, 1.5f, 5});
    auto* text = label->AddComponent<TextMesh>();
    text->text = "<color=#00FF00>WWW</color>";
    text->characterSize = 0.5f;
    world.Step(0.1f);
    const PixelFrame& frame = RenderFrame(world);
    EXPECT_EQ(frame.GetPixel(50, 50), Color32(255, 0, 0, 255)) << "the square at the centre";
    // About 9 pixels across is less than 5 to either side of the centre, so a pixel 10 away must
    // show the background.
    EXPECT_EQ(frame.GetPixel(50, 60), Color32(0, 0, 0, 255)) << "a square of 0.5 units is about 9 pixels wide at 5 units";
    // At roughly 18 pixels per unit the label's offset of 1.5 units is about 27 pixels, which puts
    // it near (23, 77), inside the scanned area; y counts upwards. Green pixels are counted rather
    // than compared one by one, so the test does not depend on the exact shape of the letters.
    int green = 0;
    for (int y = 55; y < 95; ++y)
        for (int x = 5; x < 45; ++x)
            if (frame.GetPixel(x, y).g > 128) ++green;
    EXPECT_GT(green, 10) << "the text's own colour, up left";

    // A switched-off particle renderer hides the particles; they live on.
    auto* renderer = sparks->AddComponent<ParticleSystemRenderer>();
    // The particle was drawn before this component was added too, so it takes a renderer that is
    // switched off, not a missing one, to hide it.
    EXPECT_EQ(RenderFrame(world).GetPixel(50, 50), Color32(255, 0, 0, 255)) << "drawn while it is on";
    renderer->SetEnabled(false);
    EXPECT_EQ(RenderFrame(world).GetPixel(50, 50), Color32(0, 0, 0, 255));
    EXPECT_EQ(system->particleCount(), 1);
}

// Writes while a system plays: a new rate holds from the next step (nothing
// owed back, nothing made up); start colour, size and lifetime reach only the
// particles emitted after them; looping switched on before the cycle ends
// starts the next one.
TEST(ParticleSystems, WritesWhilePlayingReachWhatIsEmittedAfterThem) {
    ParticleWorld w;
    w.system->emissionRate = 100;
    w.system->duration = 10;
    w.system->startLifetime = 100;
    w.system->Play();
    w.Frames(5, 0.1f);
    EXPECT_NEAR(w.system->particleCount(), 50, 1);
    // The first 0.5 s gave 100 * 0.5 = 50 particles and the next 0.5 s add 10 * 0.5 = 5. Were the
    // count taken as rate times total time, the lower rate would emit nothing here (10 * 1 s is
    // below 50), and the 200 set below would jump to 220 instead of adding 200 * 0.1 = 20.
    w.system->emissionRate = 10;
    w.Frames(5, 0.1f);
    EXPECT_NEAR(w.system->particleCount(), 55, 1) << "the lower rate counts from the write";
    w.system->emissionRate = 200;
    w.Frames(1, 0.1f);
    EXPECT_NEAR(w.system->particleCount(), 75, 1) << "the higher rate makes nothing up";

    const int before = w.system->particleCount();
    w.system->startColor = Color(1, 0, 0, 1);
    w.system->startSize = 2;
    w.Frames(1, 0.1f);
    const auto& particles = w.system->particles();
    // The list is in order of emission: the front particle predates the writes and the back one
    // follows them. Without a new particle the back would be an old one, hence the assertion.
    ASSERT_GT(w.system->particleCount(), before);
    EXPECT_EQ(w.system->ParticleColor(particles.front()), Color::white());
    EXPECT_FLOAT_EQ(w.system->ParticleSize(particles.front()), 0.1f);
    EXPECT_EQ(w.system->ParticleColor(particles.back()), Color(1, 0, 0, 1));
    EXPECT_FLOAT_EQ(w.system->ParticleSize(particles.back()), 2.0f);
}

TEST(ParticleSystems, LoopingSwitchedOnDuringACycleStartsTheNextOne) {
    ParticleWorld w;
    w.system->emissionRate = 10;
    w.system->duration = 1;
    w.system->startLifetime = 100;
    w.system->Play();
    w.Frames(5, 0.1f);
    // Set at 0.5 s, inside the first cycle, so at 1 s the next cycle begins and 15 steps give 15
    // particles.
    w.system->loop = true;
    w.Frames(10, 0.1f);
    EXPECT_TRUE(w.system->isEmitting());
    EXPECT_NEAR(w.system->particleCount(), 15, 1);
    // The play is now at 1.5 s, halfway through the second cycle. That cycle still runs to its end
    // at 2 s and adds 5, so the total is 20 and not 25.
    w.system->loop = false;
    w.Frames(10, 0.1f);
    EXPECT_FALSE(w.system->isEmitting());
    EXPECT_NEAR(w.system->particleCount(), 20, 1);
}

}  // namespace
}  // namespace korv::engine
