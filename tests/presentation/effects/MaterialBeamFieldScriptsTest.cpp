// The material, flip-book, beam and energy-field scripts: the flip-book's
// tiles and its stop on the last frame (and the atlas of no tiles left
// alone), the value proxy running back with retr, the colour fade, the
// straight and jittered lightning, the random visibility, the frame-counted
// energy field finishing its cycle before it dies, and the real-time gate.

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <vector>

#include "core/Exceptions.h"
#include "core/Log.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/animation/Animator.h"
#include "engine/maths/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "presentation/effects/DisableAnimatorDelayed.h"
#include "presentation/effects/EffectsTypes.h"
#include "presentation/effects/FXDelayProcessor.h"
#include "presentation/effects/FXEnergyFieldEffect.h"
#include "presentation/effects/FXEnergyFieldEffectBody.h"
#include "presentation/effects/ShowHideObject.h"
#include "presentation/effects/fxAnimationProxy.h"
#include "presentation/effects/fxAnimationProxyMultiple.h"
#include "presentation/effects/fxAtlasAnimationControl.h"
#include "presentation/effects/fxCastSphere02.h"
#include "presentation/effects/fxFloorCrackLightning.h"
#include "presentation/effects/fxLightningResset.h"
#include "presentation/effects/fxPointToPoint.h"
#include "presentation/effects/fxPointToPointLightning.h"
#include "presentation/effects/fxPointToPointRandom.h"
#include "presentation/effects/lazerScript.h"

namespace material_beam_field_scripts_test {

namespace engine = korv::engine;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// One step of this length moves the flip-books on by one tile at their default rate, so after n
// steps index is n. The energy-field tests use it simply as one frame, since those effects count
// frames and not seconds.
constexpr float kFrame = 1.0f / 30.0f;

// One object with a mesh renderer whose shared material the test owns.
struct Drawn {
    explicit Drawn(engine::World& world, const char* name = "Drawn") {
        material = std::make_unique<engine::Material>();
        object = world.CreateGameObject(name);
        renderer = object->AddComponent<engine::MeshRenderer>();
        renderer->SetSharedMaterial(material.get());
    }
    // Asking for material() gives the renderer an instance of its own, so a test that expects
    // OwnedMaterialCount() to be 0 must not call this before the check.
    engine::Material* Own() { return renderer->material(); }
    // The renderer is handed a bare pointer to this, so it has to stay alive for as long as the
    // world is stepped.
    std::unique_ptr<engine::Material> material;
    GameObject* object = nullptr;
    engine::MeshRenderer* renderer = nullptr;
};

// ---- flip-book ----

template <class FlipBook>
class FlipBookTest : public ::testing::Test {};
using FlipBooks = ::testing::Types<fxAtlasAnimationControl, FXLineRendererAnimTex>;
TYPED_TEST_SUITE(FlipBookTest, FlipBooks);

TYPED_TEST(FlipBookTest, AnEightByEightAtlasStopsOnItsLastFrameAfterSixtyThreeChanges) {
    engine::World world;
    Drawn drawn(world);
    // The object is off while the field is set, so the component is enabled with LoopAnimation
    // already false.
    drawn.object->SetActive(false);
    auto* book = drawn.object->template AddComponent<TypeParam>();
    book->LoopAnimation = false;
    drawn.object->SetActive(true);
    // A step of zero seconds lets the script start and draw its first tile without moving the
    // animation clock.
    world.Step(0);  // starts: frame 0 shown
    ASSERT_EQ(book->index, 0);
    // One tile is 1/8 = 0.125 of the texture. Texture v runs upwards from the bottom, so the top
    // row starts at 1 - 0.125 = 0.875.
    EXPECT_EQ(drawn.Own()->GetTextureOffset("_MainTex"), Vector2(0, 0.875f)) << "frame 0 is the top-left tile";
    EXPECT_EQ(drawn.Own()->GetTextureScale("_MainTex"), Vector2(0.125f, 0.125f));
    std::vector<int> shown;
    // The limit of 80 is above the 63 changes expected. A book that failed to stop would end the
    // loop there and fail the size check instead of hanging the test.
    for (int i = 0; i < 80 && !book->StopAnimation; ++i) {
        world.Step(kFrame);
        shown.push_back(book->index);
    }
    // This has to be an ASSERT, because the loop below reads shown[0] to shown[62] and would run
    // off the end of a shorter list.
    ASSERT_EQ(shown.size(), 63u) << "63 changes, 2.1 seconds at 30 frames a second";
    for (int i = 0; i < 63; ++i) EXPECT_EQ(shown[i], i + 1);
    // Frame 63 is column 63 % 8 = 7, so u = 7 * 0.125 = 0.875, and row 63 / 8 = 7, so v = 1 - 8 *
    // 0.125 = 0.
    EXPECT_EQ(drawn.Own()->GetTextureOffset("_MainTex"), Vector2(0.875f, 0)) << "the last is the bottom-right tile";
    // One more step after the stop has to leave the last tile showing, neither wrapping nor
    // counting past the atlas.
    world.Step(kFrame);
    EXPECT_EQ(book->index, 63);

    // Frame 9: column 1 of row 1.
    drawn.object->SetActive(false);
    // Enabling alone rewinds the book: the two checks below come before any further step.
    drawn.object->SetActive(true);
    EXPECT_FALSE(book->StopAnimation);
    EXPECT_EQ(book->index, 0);
    for (int i = 0; i < 9; ++i) world.Step(kFrame);
    EXPECT_EQ(book->index, 9);
    // Column 9 % 8 = 1 gives u = 0.125, and row 9 / 8 = 1 gives v = 1 - 2 * 0.125 = 0.75.
    EXPECT_EQ(drawn.Own()->GetTextureOffset("_MainTex"), Vector2(0.125f, 0.75f));
}

TYPED_TEST(FlipBookTest, WithRandomFramesItStopsAsSoonAsTheLastFrameComesUp) {
    // The seed is set before anything can draw, so the sequence is the same on each run. The last
    // expectation of this test holds for this seed and may need another one if the number or order
    // of draws changes.
    engine::Random::InitState(11);
    engine::World world;
    Drawn drawn(world);
    auto* book = drawn.object->template AddComponent<TypeParam>();
    // Two by two tiles make index 3 the last frame, which is the value that has to end the run.
    book->uvAnimationTileX = 2;
    book->uvAnimationTileY = 2;
    book->useRandomFrame = true;
    book->LoopAnimation = false;
    world.Step(0);
    std::vector<int> shown;
    for (int i = 0; i < 200 && !book->StopAnimation; ++i) {
        world.Step(kFrame);
        shown.push_back(book->index);
    }
    ASSERT_TRUE(book->StopAnimation);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back(), 3);
    // Writing i + 1 < size() leaves out the final entry without the unsigned wrap that size() - 1
    // would give on an empty list.
    for (size_t i = 0; i + 1 < shown.size(); ++i) EXPECT_NE(shown[i], 3) << "it stops on the first last frame";
    EXPECT_GT(shown.size(), 1u) << "seed 11 draws other frames first";
}

TYPED_TEST(FlipBookTest, LoopingWrapsToTheFirstFrame) {
    engine::World world;
    Drawn drawn(world);
    auto* book = drawn.object->template AddComponent<TypeParam>();
    // LoopAnimation is left at its default here, so this test also pins that a book loops unless
    // told otherwise. With two tiles the index goes 0, 1, 0.
    book->uvAnimationTileX = 2;
    book->uvAnimationTileY = 1;
    world.Step(0);
    world.Step(kFrame);
    EXPECT_EQ(book->index, 1);
    world.Step(kFrame);
    EXPECT_EQ(book->index, 0);
    EXPECT_FALSE(book->StopAnimation);
}

TYPED_TEST(FlipBookTest, AnAtlasWithoutTilesOrWithMoreThanAnIntCountsLeavesTheTextureAloneAndStopsWithAnError) {
    // 65536 x 65536 tiles wrap to 0 in an int, 46341 x 46341 to a negative count.
    for (auto [x, y] : {std::pair{0, 8}, std::pair{8, 0}, std::pair{-1, 2}, std::pair{65536, 65536},
                        std::pair{46341, 46341}, std::pair{INT32_MAX, 2}}) {
        // A fresh sink for each atlas size keeps the count of errors below to that one case.
        CapturingLogSink log;
        engine::World world;
        Drawn drawn(world, "Blast");
        auto* book = drawn.object->template AddComponent<TypeParam>();
        book->uvAnimationTileX = x;
        book->uvAnimationTileY = y;
        // Three steps but one expected error: a book that has stopped must not check the atlas and
        // log again on each frame.
        for (int i = 0; i < 3; ++i) world.Step(kFrame);
        EXPECT_TRUE(book->StopAnimation);
        // The count is read before anything calls Own(), which would itself make an instance and
        // spoil the check.
        EXPECT_EQ(drawn.renderer->OwnedMaterialCount(), 0u) << "no material instance made: the texture is untouched";
        EXPECT_EQ(log.Messages(LogLevel::Error).size(), 1u);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "'Blast'"));
    }
}

TYPED_TEST(FlipBookTest, AnAtlasOfAsManyTilesAsAnIntCountsSteps) {
    for (bool random : {false, true}) {
        CapturingLogSink log;
        engine::World world;
        Drawn drawn(world);
        auto* book = drawn.object->template AddComponent<TypeParam>();
        // INT32_MAX tiles in one row is the largest count that still fits an int, the accepted
        // neighbour of the overflowing sizes in the test above.
        book->uvAnimationTileX = INT32_MAX;
        book->uvAnimationTileY = 1;
        book->useRandomFrame = random;
        world.Step(0);
        for (int i = 0; i < 3; ++i) world.Step(kFrame);
        EXPECT_FALSE(book->StopAnimation);
        // An index that wrapped during the arithmetic would show up as negative. With random
        // frames the exact value isn't predicted, so this range is what gets checked.
        EXPECT_GE(book->index, 0);
        if (!random) {
            EXPECT_EQ(book->index, 3);
        }
        EXPECT_TRUE(log.Messages(LogLevel::Error).empty());
    }
}

// ---- value proxies ----

TEST(fxAnimationProxyMultipleTest, WithRetrTheValueRisesToOneInASecondAndFallsBackToZero) {
    engine::World world;
    Drawn drawn(world);
    GameObject* child = world.CreateGameObject("Child");
    child->transform()->SetParent(drawn.object->transform());
    auto* childRenderer = child->AddComponent<engine::MeshRenderer>();
    // Parent and child share one material, yet each renderer is expected to get the value on its
    // own instance, so both are read separately below.
    childRenderer->SetSharedMaterial(drawn.material.get());
    auto* proxy = drawn.object->AddComponent<fxAnimationProxyMultiple>();
    proxy->paramName = "_Cut";
    proxy->time = 1;
    proxy->retr = true;
    world.Step(0);
    std::vector<float> values;  // after 0.125 s, 0.25 s, ...
    // Steps of 0.125 add up exactly in binary, which is why the values can be compared with
    // EXPECT_EQ. values[i] is the state after (i + 1) * 0.125 seconds.
    for (int i = 0; i < 24; ++i) {
        world.Step(0.125f);
        values.push_back(drawn.Own()->GetFloat("_Cut"));
    }
    EXPECT_EQ(values[3], 0.5f);
    EXPECT_EQ(values[7], 1.0f) << "one after a second";
    // The delta overshoots to 1.125 at values[8] before it turns, so values[9] is back at exactly
    // 1. From there each step takes off 0.125: 0.875 at values[10], 0.5 at values[13] and 0 at
    // values[17].
    EXPECT_EQ(values[9], 1.0f) << "clamped while the delta passes the time";
    EXPECT_EQ(values[10], 0.875f) << "then running back";
    EXPECT_EQ(values[13], 0.5f);
    EXPECT_EQ(values[17], 0.0f) << "back at 0 after about two seconds";
    EXPECT_EQ(values[23], 0.0f) << "and it stays there";
    EXPECT_EQ(childRenderer->material()->GetFloat("_Cut"), 0.0f);
    // The list holds the renderer of the object itself and that of its child.
    EXPECT_EQ(proxy->ListOfRenderer.size(), 2u);

    // Switching off must clear both the progress and the direction. Otherwise the next use would
    // begin part-way, or running backwards.
    drawn.object->SetActive(false);
    EXPECT_EQ(proxy->delta, 0.0f);
    EXPECT_FALSE(proxy->reverse);
}

TEST(fxAnimationProxyTest, InitWritesTheDefaultAndEachFrameForwardsTheValue) {
    // The object has no children, so both settings of Recursive have to give the same result on
    // its own renderer.
    for (bool recursive : {false, true}) {
        engine::World world;
        Drawn drawn(world);
        auto* proxy = drawn.object->AddComponent<fxAnimationProxy>();
        proxy->paramName = "_Glow";
        proxy->paramDefault = 0.3f;
        proxy->Recursive = recursive;
        world.Step(0);
        // Exact comparison is fine for 0.3f, since the value is handed over as it is and not
        // computed.
        EXPECT_EQ(drawn.Own()->GetFloat("_Glow"), 0.3f) << recursive;
        proxy->param = 0.8f;
        world.Step(0.1f);
        EXPECT_EQ(drawn.Own()->GetFloat("_Glow"), 0.8f) << recursive;
        // Init() puts param back to paramDefault and writes it to the material at once; no step
        // follows before the checks.
        proxy->Init();
        EXPECT_EQ(proxy->param, 0.3f);
        EXPECT_EQ(drawn.Own()->GetFloat("_Glow"), 0.3f) << recursive;
    }
}

// ---- colour fade ----

TEST(ShowHideObjectTest, FadesTheAlphaInOrOutOverTheShowTime) {
    for (bool show : {true, false}) {
        engine::World world;
        Drawn drawn(world);
        drawn.object->SetActive(false);
        auto* fade = drawn.object->AddComponent<ShowHideObject>();
        fade->renderer = drawn.renderer;
        fade->show = show;
        fade->showTime = 1;
        // The fade starts from this colour. Green is given an odd value so that the check on c.g
        // can tell whether the other channels survive.
        fade->cachedColor = {0.5f, 0.25f, 1, 1};
        drawn.object->SetActive(true);
        world.Step(0.25f);
        const engine::Color c = drawn.Own()->color();
        // After 0.25 s of a 1 s show time a quarter is done: alpha is 0.25 when showing and 1 -
        // 0.25 = 0.75 when hiding.
        EXPECT_FLOAT_EQ(c.a, show ? 0.25f : 0.75f);
        EXPECT_EQ(c.g, 0.25f);
        // This takes the total to 1.25 s, past the show time, so alpha has to be held at exactly 1
        // or 0 instead of overshooting.
        world.Step(1);
        EXPECT_EQ(drawn.Own()->color().a, show ? 1.0f : 0.0f);
    }
}

TEST(ShowHideObjectTest, AShowTimeOfZeroNeverChangesTheMaterial) {
    engine::World world;
    Drawn drawn(world);
    drawn.object->SetActive(false);
    auto* fade = drawn.object->AddComponent<ShowHideObject>();
    fade->renderer = drawn.renderer;
    fade->showTime = 0;
    drawn.object->SetActive(true);
    for (int i = 0; i < 5; ++i) world.Step(0.1f);
    // The count would rise at the first request for the renderer's own material, so 0 after five
    // steps means the fade never touched it.
    EXPECT_EQ(drawn.renderer->OwnedMaterialCount(), 0u);
}

TEST(DisableAnimatorDelayedTest, StopsTheAnimatorAfterItsDelayOfScaledTime) {
    engine::World world;
    GameObject* model = world.CreateGameObject("Model");
    auto* animator = model->AddComponent<engine::Animator>();
    auto* stop = model->AddComponent<DisableAnimatorDelayed>();
    EXPECT_EQ(stop->delayInSecs, 5.0f);
    stop->delayInSecs = 0.5f;
    // Four steps make 0.4 s, short of the delay. The next three reach 0.7 s, well beyond it, so
    // rounding in the sum of 0.1 steps can't decide the result.
    for (int i = 0; i < 4; ++i) world.Step(0.1f);
    EXPECT_TRUE(animator->enabled());
    for (int i = 0; i < 3; ++i) world.Step(0.1f);
    EXPECT_FALSE(animator->enabled());
    // The script switches itself off too once its work is done.
    EXPECT_FALSE(stop->enabled());
}

// ---- beams ----

struct BeamWorld {
    // The beam object is created off, so each test can add its script and set the end points
    // before anything is enabled. The seed makes jittered beams repeat from run to run.
    BeamWorld() {
        engine::Random::InitState(3);
        start = world.CreateGameObject("Start");
        start->transform()->SetPosition({0, 1, 0});
        end = world.CreateGameObject("End");
        end->transform()->SetPosition({0, 1, 10});
        beam = world.CreateGameObject("Beam");
        beam->SetActive(false);
        line = beam->AddComponent<engine::LineRenderer>();
    }
    engine::World world;
    GameObject* start = nullptr;
    GameObject* end = nullptr;
    GameObject* beam = nullptr;
    engine::LineRenderer* line = nullptr;
};

TEST(fxPointToPointLightningTest, WithoutRandomPointsItDrawsAStraightTwoPointLineAndKeepsItsWidth) {
    BeamWorld w;
    auto* bolt = w.beam->AddComponent<fxPointToPointLightning>();
    bolt->StartPointObject = w.start;
    bolt->EndPointObject = w.end;
    w.line->startWidth = w.line->endWidth = 0.3f;
    w.beam->SetActive(true);
    for (int i = 0; i < 5; ++i) {
        // The end moves before each step, so the line must be rewritten each frame and not just
        // once at the start.
        w.end->transform()->SetPosition({0, 1, 10.0f + i});
        w.world.Step(0.1f);
        ASSERT_EQ(w.line->positionCount(), 2);
        EXPECT_EQ(w.line->GetPosition(0), Vector3(0, 1, 0));
        EXPECT_EQ(w.line->GetPosition(1), Vector3(0, 1, 10.0f + i));
    }
    EXPECT_EQ(w.line->startWidth, 0.3f);
    EXPECT_EQ(w.line->endWidth, 0.3f);
    EXPECT_EQ(w.end->transform()->position(), Vector3(0, 1, 14)) << "the end is never moved";
}

TEST(fxPointToPointLightningTest, TheJitteredBoltKeepsItsPointsOnTheLineSidewaysAndRedrawsOnItsInterval) {
    BeamWorld w;
    GameObject* frame = w.world.CreateGameObject("Tmp");
    GameObject* eye = w.world.CreateGameObject("Camera");
    eye->transform()->SetPosition({0, 20, 5});
    auto* camera = eye->AddComponent<engine::Camera>();
    auto* bolt = w.beam->AddComponent<fxPointToPointLightning>();
    bolt->StartPointObject = w.start;
    bolt->EndPointObject = w.end;
    bolt->UseRandomPoint = true;
    // Equal minimum and maximum fix the number of points at 5, although the random draw otherwise
    // leaves the minimum out.
    bolt->PointToLineMin = 5;
    bolt->PointToLineMax = 5;
    bolt->PointMove = 0.5f;
    bolt->EndPoinMoveX = 1;
    bolt->WidthLighning = 0.4f;
    bolt->Tmp = frame;
    bolt->CameraToLock = camera;
    // With steps of 0.1 s the interval of 0.25 s is first passed on the third step, at 0.3 s, so
    // the line has no points after the first.
    bolt->DelayCounter = 0.25f;
    w.beam->SetActive(true);
    w.world.Step(0.1f);
    EXPECT_EQ(w.line->positionCount(), 0) << "the first draw waits for its interval";
    w.world.Step(0.1f);
    w.world.Step(0.1f);
    ASSERT_EQ(w.line->positionCount(), 5);
    // The bolt moves the end object itself, by up to EndPoinMoveX along x, so its place is read
    // back after the draw rather than taken from the setup.
    const Vector3 endAt = w.end->transform()->position();
    EXPECT_LE(std::abs(endAt.x), 1.0f);
    EXPECT_EQ(endAt.z, 10.0f);
    EXPECT_EQ(w.line->GetPosition(4), endAt);
    EXPECT_EQ(w.line->startWidth, bolt->localLigningWidth);
    EXPECT_LE(bolt->localLigningWidth, 0.4f);
    const Vector3 dir = (endAt - Vector3(0, 1, 0)).normalized();
    const float length = Vector3::Distance(endAt, Vector3(0, 1, 0));
    for (int i = 1; i < 4; ++i) {
        // The length is divided by the point count, 5, and not by the 4 gaps. On a line of length
        // 10 the inner points sit near 2, 4 and 6, and the last point goes straight to the end at
        // 10.
        const Vector3 onLine = Vector3(0, 1, 0) + dir * length / 5.0f * static_cast<float>(i);
        const Vector3 off = w.line->GetPosition(i) - onLine;
        EXPECT_LE(off.magnitude(), 0.5f + 1e-4f) << i;
        // A dot product of zero with the line's direction means the offset is perpendicular to it.
        // The small tolerance covers float rounding.
        EXPECT_NEAR(Vector3::Dot(off, dir), 0.0f, 1e-4f) << "thrown sideways only, " << i;
    }
}

TEST(fxPointToPointLightningTest, ThePointCountIncludesItsMaximumAndExcludesItsMinimum) {
    engine::Random::InitState(9);
    engine::World world;
    auto* bolt = world.CreateGameObject("Bolt")->AddComponent<fxPointToPointLightning>();
    EXPECT_EQ(bolt->DrawPointCount(), 4) << "the defaults";
    bolt->PointToLineMin = 3;
    bolt->PointToLineMax = 6;
    // Indexing with at() makes a count outside 0 to 7 throw, so a stray draw fails the test
    // instead of writing outside the vector.
    std::vector<int> seen(8, 0);
    for (int i = 0; i < 400; ++i) ++seen.at(bolt->DrawPointCount());
    EXPECT_EQ(seen[3], 0);
    EXPECT_GT(seen[4], 0);
    EXPECT_GT(seen[5], 0);
    EXPECT_GT(seen[6], 0);
    EXPECT_EQ(seen[7], 0);
}

TEST(BeamTest, StraightBeamsJoinTheirEnds) {
    BeamWorld w;
    auto* joined = w.beam->AddComponent<fxPointToPoint>();
    joined->StartPointObject = w.start;
    joined->EndPointObject = w.end;
    GameObject* laser = w.world.CreateGameObject("Laser");
    auto* laserLine = laser->AddComponent<engine::LineRenderer>();
    laserLine->SetPositionCount(2);
    auto* lazer = laser->AddComponent<lazerScript>();
    // The laser runs the other way, from End to Start, so a script that mixed up its two points
    // would fail the position checks below.
    lazer->startPoint = w.end->transform();
    lazer->endPoint = w.start->transform();
    // The test gives both lines their two positions beforehand; it doesn't show that the scripts
    // would size a line themselves.
    w.line->SetPositionCount(2);
    w.beam->SetActive(true);
    w.world.Step(0.1f);
    EXPECT_EQ(w.line->GetPosition(1), Vector3(0, 1, 10));
    EXPECT_EQ(laserLine->startWidth, 0.2f);
    EXPECT_EQ(laserLine->endWidth, 0.2f);
    EXPECT_EQ(laserLine->GetPosition(0), Vector3(0, 1, 10));
    EXPECT_EQ(laserLine->GetPosition(1), Vector3(0, 1, 0));
}

TEST(fxPointToPointRandomTest, TheEndLandsBesideTheStartOnTheFloorAndTheInnerPointsJitter) {
    BeamWorld w;
    auto* beam = w.beam->AddComponent<fxPointToPointRandom>();
    beam->StartPointObject = w.start;
    w.beam->SetActive(true);
    w.world.Step(0.1f);
    // EndPointObject is a position in this script, not an object as in the other beams. Both x and
    // z may fall on either side of the start, hence the absolute values.
    const Vector3 end = beam->EndPointObject;
    EXPECT_GE(std::abs(end.x), 1.0f);
    EXPECT_LE(std::abs(end.x), 5.0f);
    EXPECT_GE(std::abs(end.z), 1.0f);
    EXPECT_LE(std::abs(end.z), 5.0f);
    EXPECT_EQ(end.y, 0.0f) << "without a unit the start's own height is taken off";
    ASSERT_EQ(w.line->positionCount(), 4);
    EXPECT_EQ(w.line->GetPosition(3), end);
    // The spacing is again the whole distance divided by the point count: of 4 points, the inner
    // ones sit at 1/4 and 2/4 of the way, and the last is on the end.
    const Vector3 step = (end - Vector3(0, 1, 0)) / 4.0f;
    for (int i = 1; i < 3; ++i) {
        const Vector3 off = w.line->GetPosition(i) - (Vector3(0, 1, 0) + step * static_cast<float>(i));
        // The limit holds for each axis by itself, so a point may be further than 0.5 away in a
        // straight line.
        EXPECT_LE(std::max({std::abs(off.x), std::abs(off.y), std::abs(off.z)}), 0.5f);
    }
}

// ---- random visibility ----

TEST(RandomVisibilityTest, TheCastSphereAndTheFloorCrackShowTheirShareOfLights) {
    engine::World world;
    GameObject* sphere = world.CreateGameObject("Sphere");
    sphere->SetActive(false);
    std::vector<GameObject*> lines;
    for (int i = 0; i < 200; ++i) {
        GameObject* o = world.CreateGameObject("Line");
        o->transform()->SetParent(sphere->transform());
        o->AddComponent<engine::LineRenderer>();
        o->SetActive(i % 2 == 0);  // inactive ones are drawn for too
        lines.push_back(o);
    }
    auto* cast = sphere->AddComponent<fxCastSphere02>();
    // A chance of 1.01 lies above any draw from 0 to 1, so all lights must show. For 0.6 about 120
    // of 200 are expected; the wide band of 90 to 150 is there because this test sets no seed.
    for (auto [chance, low, high] : {std::tuple{0.0f, 0, 0}, std::tuple{1.01f, 200, 200}, std::tuple{0.6f, 90, 150}}) {
        cast->ligningRandom = chance;
        // Enabling the sphere makes the draw, with no step needed. It is switched off again at the
        // end of each round so that the next chance gets a draw of its own.
        sphere->SetActive(true);
        int shown = 0;
        // activeSelf() reads the object's own flag, so the result doesn't depend on the state of
        // the parent.
        for (GameObject* o : lines) shown += o->activeSelf() ? 1 : 0;
        EXPECT_GE(shown, low) << chance;
        EXPECT_LE(shown, high) << chance;
        sphere->SetActive(false);
    }

    GameObject* crack = world.CreateGameObject("Crack");
    crack->SetActive(false);
    auto* floor = crack->AddComponent<fxFloorCrackLightning>();
    EXPECT_EQ(floor->Edge, 0.5f);
    for (GameObject* o : lines) floor->LightObjects.emplace_back(o);
    // With an edge of 0 no light may be lit. The lines still carry the flags from the 0.6 round,
    // so the crack has to switch off those that were left on.
    floor->Edge = 0;
    crack->SetActive(true);
    for (GameObject* o : lines) EXPECT_FALSE(o->activeSelf());
    EXPECT_GE(floor->RandomNumber, 0.0f);
}

// ---- energy fields ----

struct FieldCase {
    // This becomes the suffix of the test's name, so GoogleTest needs it to be unique and made of
    // letters, digits and underscores.
    const char* name;
    int show;
    int enable;
    // The life is counted in frames, like the other times of the field.
    float life;
};

struct FieldWorld {
    FieldWorld() : drawn(world, "Field") {
        engine::Random::InitState(1);
        drawn.object->SetActive(false);
    }
    // Setting each minimum equal to its maximum removes the randomness, so the length of each
    // state is known to the frame. The object stays off, and the caller enables it once the
    // remaining fields are set.
    template <class F>
    F* Add(int delay, int show, int enable) {
        F* f = drawn.object->AddComponent<F>();
        f->delay_min = f->delay_max = delay;
        f->show_time_min = f->show_time_max = show;
        f->enable_time_min = f->enable_time_max = enable;
        f->target_alpha_min = f->target_alpha_max = 0.6f;
        f->alphaParamName = "_Alpha";
        return f;
    }
    float Alpha() { return drawn.Own()->GetFloat("_Alpha"); }
    // The world must be declared before drawn: members are built in this order, and the
    // constructor of drawn already creates its object in the world.
    engine::World world;
    Drawn drawn;
};

TEST(FXEnergyFieldEffectTest, RunsItsCycleOneStateAFrame) {
    FieldWorld w;
    auto* field = w.Add<FXEnergyFieldEffect>(2, 3, 2);
    // Without this the life would be counted down as well, and the field could die instead of
    // going round again.
    field->NotUseLifeTime = true;
    w.drawn.object->SetActive(true);
    using S = FXEnergyFieldEffect::AnimationState;
    std::vector<S> states;
    std::vector<float> alphas;
    for (int i = 0; i < 14; ++i) {
        w.world.Step(kFrame);
        states.push_back(field->state);
        alphas.push_back(w.Alpha());
    }
    // A state that is entered takes one frame for the change plus its count: showing 1 + 3,
    // playing 1 + 2, hiding 1 + 3. The first delay has no change before it, so it lasts just its 2
    // frames.
    const std::vector<S> expected = {S::delay,   S::delay,   S::showing, S::showing, S::showing, S::showing, S::playing,
                                     S::playing, S::playing, S::hiding,  S::hiding,  S::hiding,  S::hiding,  S::delay};
    EXPECT_EQ(states, expected);
    EXPECT_EQ(alphas[2], 0.0f) << "the frame that changes the state does not also count";
    EXPECT_NEAR(alphas[5], 0.6f, 1e-5f) << "half-way is two thirds";
    // Each counted frame of showing adds a third of the target alpha, 0.6 / 3 = 0.2, so the target
    // itself is reached on the third one.
    EXPECT_NEAR(alphas[3], 0.2f, 1e-5f);
    EXPECT_NEAR(alphas[12], 0.0f, 1e-5f);
}

TEST(FXEnergyFieldEffectTest, AShowTimeOfZeroGoesStraightThroughShowingWithoutChangingTheAlpha) {
    FieldWorld w;
    auto* field = w.Add<FXEnergyFieldEffect>(0, 0, 5);
    field->NotUseLifeTime = true;
    w.drawn.object->SetActive(true);
    // A delay of 0 is over on the first step. Showing still takes the one frame in which it is
    // entered, even with nothing to count.
    w.world.Step(kFrame);
    EXPECT_EQ(field->state, FXEnergyFieldEffect::AnimationState::showing);
    w.world.Step(kFrame);
    EXPECT_EQ(field->state, FXEnergyFieldEffect::AnimationState::playing);
    // The exact comparison would also fail on NaN, which is what dividing zero by a show time of
    // zero would give.
    EXPECT_EQ(w.Alpha(), 0.0f);
}

class FieldLifeTest : public ::testing::TestWithParam<FieldCase> {};

// Delay 2, showing 3, playing 2, hiding 3 frames: the states hold frames
// 1-2, 3-6, 7-9, 10-13, and the next delay starts at frame 14.
TEST_P(FieldLifeTest, ALifeRunningOutMidCycleFinishesTheCycleAndDiesOnReachingDelay) {
    const FieldCase& c = GetParam();
    FieldWorld w;
    auto* field = w.Add<FXEnergyFieldEffect>(2, 3, 2);
    field->LifeTime = c.life;
    w.drawn.object->SetActive(true);
    using S = FXEnergyFieldEffect::AnimationState;
    // The life runs out somewhere within these 13 frames, yet the state must not become death
    // before hiding has ended.
    for (int frame = 1; frame <= 13; ++frame) {
        w.world.Step(kFrame);
        ASSERT_NE(field->state, S::death) << c.name << ", frame " << frame;
    }
    w.world.Step(kFrame);
    EXPECT_EQ(field->state, S::death) << c.name;
    // The count stops at 0 and doesn't go on below it while the cycle is being finished.
    EXPECT_EQ(field->LifeTimeCount, 0.0f);
    EXPECT_NEAR(w.Alpha(), 0.0f, 1e-5f);
    // Twenty frames are longer than one whole cycle, so a field that started again by itself would
    // be caught.
    for (int i = 0; i < 20; ++i) w.world.Step(kFrame);
    EXPECT_EQ(field->state, S::death) << "death is left only through a restart";

    // The restart works within the call: state, life and the 2 frames of delay are all set again
    // before another step.
    field->RessetFXligth();
    EXPECT_EQ(field->state, S::delay);
    EXPECT_EQ(field->LifeTimeCount, c.life);
    EXPECT_EQ(field->animationValue, 2.0f);
}

// The lives are chosen from the frame table above: 4 falls within showing (3-6), 8 within playing
// (7-9) and 11 within hiding (10-13).
INSTANTIATE_TEST_SUITE_P(States, FieldLifeTest,
                         ::testing::Values(FieldCase{"showing", 3, 2, 4}, FieldCase{"playing", 3, 2, 8},
                                           FieldCase{"hiding", 3, 2, 11}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FXEnergyFieldEffectTest, TheRestartScriptRevivesEveryFieldBelowIt) {
    FieldWorld w;
    auto* field = w.Add<FXEnergyFieldEffect>(0, 0, 0);
    field->LifeTime = 1;
    auto* restart = w.drawn.object->AddComponent<fxLightningResset>();
    (void)restart;
    w.drawn.object->SetActive(true);
    // With all times at 0 and a life of 1, six frames are enough to pass through the cycle and
    // reach death.
    for (int i = 0; i < 6; ++i) w.world.Step(kFrame);
    ASSERT_EQ(field->state, FXEnergyFieldEffect::AnimationState::death);
    w.drawn.object->SetActive(false);
    // Switching the object off and on is what triggers the restart, and the field is already alive
    // again before the next step.
    w.drawn.object->SetActive(true);
    EXPECT_EQ(field->state, FXEnergyFieldEffect::AnimationState::delay);
    EXPECT_EQ(field->LifeTimeCount, 1.0f);
}

TEST(FXEnergyFieldEffectBodyTest, PulsesTheSkinnedMeshMaterialWithoutDying) {
    engine::World world;
    engine::Random::InitState(1);
    auto material = std::make_unique<engine::Material>();
    GameObject* body = world.CreateGameObject("Body");
    auto* skin = body->AddComponent<engine::SkinnedMeshRenderer>();
    skin->SetSharedMaterial(material.get());
    auto* field = body->AddComponent<FXEnergyFieldEffectBody>();
    field->delay_min = field->delay_max = 1;
    field->show_time_min = field->show_time_max = 2;
    field->enable_time_min = field->enable_time_max = 1;
    field->target_alpha_min = field->target_alpha_max = 0.5f;
    field->alphaParamName = "_Alpha";
    // Frame 1 is the delay, frame 2 enters showing, and frames 3 and 4 count its two steps. The
    // alpha is therefore at its full 0.5 while the state is still showing.
    for (int i = 0; i < 4; ++i) world.Step(kFrame);
    EXPECT_EQ(field->state, FXEnergyFieldEffectBody::AnimationState::showing);
    EXPECT_NEAR(skin->material()->GetFloat("_Alpha"), 0.5f, 1e-5f);
    world.Step(kFrame);
    EXPECT_EQ(field->state, FXEnergyFieldEffectBody::AnimationState::playing);
    for (int i = 0; i < 300; ++i) world.Step(kFrame);
    EXPECT_LE(static_cast<int>(field->state), 3);
}

// ---- the delay gate ----

TEST(FXDelayProcessorTest, CheckBeforeResetIsAnError) {
    FXDelayProcessor gate(1);
    EXPECT_EQ(gate.LastSuccessTime(), -1.0f);
    try {
        gate.Check(false);
        // FAIL() records the failure and returns from the test; it throws nothing that the handler
        // below could catch.
        FAIL() << "no error";
    } catch (const korv::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "Reset was not called after object creation");
    }
}

TEST(FXDelayProcessorTest, OpensOnceTheDelayOfRealTimeHasPassedAndRestartsWithAutoReset) {
    engine::World world;
    world.time().timeScale = 0;  // real time runs on
    FXDelayProcessor gate(0.5f);
    gate.Reset();
    // Two steps of 0.25 add up to exactly 0.5 in binary, so the gate can be tested right at its
    // delay.
    world.Step(0.25f);
    EXPECT_FALSE(gate.Check(true));
    world.Step(0.25f);
    // Check(false) reports without starting the wait again, so the Check(true) after it still
    // finds the gate open. That second call is the one that restarts the wait.
    EXPECT_TRUE(gate.Check(false)) << "due at the delay";
    EXPECT_TRUE(gate.Check(true));
    EXPECT_FALSE(gate.Check(true)) << "the wait started again";
    // With a delay of 0 the gate is open at once, although the wait was restarted a moment before
    // and no time has passed.
    gate.SetDelay(0);
    EXPECT_TRUE(gate.Check(true));
}

}  // namespace material_beam_field_scripts_test
