// The scene helpers: the object tree, the timed routines and the small geometry.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/Log.h"
#include "engine/input/Screen.h"
#include "engine/oldui/OldToolkit.h"
#include "engine/render/Camera.h"
#include "engine/video/VideoPlayer.h"
#include "shell/UtilitesScene.h"

namespace {

namespace engine = korv::engine;
using engine::Vector3;
using Direction = KorvaneServer::UnitDirection;

// A component of the tests' own, whose id tells which object a search found and in what order.
class Marker : public engine::Behaviour {
public:
    int id = 0;
};

// A markerId of 0 leaves the object without a Marker, so it can be found by name but not by
// component.
engine::GameObject* Child(engine::World& world, engine::GameObject* parent, const std::string& name, int markerId = 0) {
    engine::GameObject* object = world.CreateGameObject(name);
    object->transform()->SetParent(parent->transform());
    if (markerId) object->AddComponent<Marker>()->id = markerId;
    return object;
}

// Turning the pointers into ids keeps their order, so comparing with a list of numbers checks the
// visiting order as well.
std::vector<int> Ids(const std::vector<Marker*>& markers) {
    std::vector<int> ids;
    for (auto* m : markers) ids.push_back(m->id);
    return ids;
}

TEST(UtilitesSceneTree, DepthFirstPreOrderSearches) {
    engine::World world;
    engine::GameObject* root = world.CreateGameObject("Root");
    root->AddComponent<Marker>()->id = 1;
    // The ids follow the expected visiting order: root 1, A 2, X 3, the deep Target 4, then the
    // root's direct child Target 5.
    engine::GameObject* a = Child(world, root, "A", 2);
    engine::GameObject* deep = Child(world, Child(world, a, "X", 3), "Target", 4);
    Child(world, root, "Target", 5);

    EXPECT_EQ(UtilitesScene::FindChildRecursively(root->transform(), "Target"), deep->transform())
        << "a match inside the first child's subtree comes before a later direct child";
    // The search by name tests the starting transform itself before its children; a null start
    // gives null.
    EXPECT_EQ(UtilitesScene::FindChildRecursively(root->transform(), "Root"), root->transform());
    EXPECT_EQ(UtilitesScene::FindChildRecursively(root->transform(), "None"), nullptr);
    EXPECT_EQ(UtilitesScene::FindChildRecursively(nullptr, "Root"), nullptr);

    // The two component searches treat the start differently: the plural form leaves the root's
    // own Marker 1 out, while the singular one begins with it.
    EXPECT_EQ(Ids(UtilitesScene::GetComponentsInChildren<Marker>(root->transform())), (std::vector<int>{2, 3, 4, 5}));
    EXPECT_EQ(UtilitesScene::GetComponentInChildren<Marker>(root->transform())->id, 1);
    engine::GameObject* lone = world.CreateGameObject("Lone");
    lone->AddComponent<Marker>()->id = 9;
    EXPECT_TRUE(UtilitesScene::GetComponentsInChildren<Marker>(lone->transform()).empty()) << "the root is left out";
    EXPECT_EQ(UtilitesScene::GetComponentInChildren<Marker>(lone->transform())->id, 9);
}

TEST(UtilitesSceneTree, ParentLayersAndDestroyingChildren) {
    engine::World world;
    engine::GameObject* parent = world.CreateGameObject("Parent");
    parent->transform()->SetPosition({5, 0, 0});
    engine::GameObject* object = world.CreateGameObject("Object");
    // Position and scale both differ from the defaults, so the zero and unit values checked below
    // must come from ParentTo. Merely keeping the world position would give the local position
    // (-4, 2, 3).
    object->transform()->SetPosition({1, 2, 3});
    object->transform()->SetLocalScale({2, 2, 2});
    UtilitesScene::ParentTo(object, parent->transform());
    EXPECT_EQ(object->transform()->parent(), parent->transform());
    EXPECT_EQ(object->transform()->localPosition(), Vector3{});
    EXPECT_EQ(object->transform()->localScale(), Vector3::one());
    UtilitesScene::ParentTo(object, nullptr);
    EXPECT_EQ(object->transform()->parent(), parent->transform()) << "a null parent does nothing";

    // Inner is a grandchild of the parent, so its layer shows that the change goes deeper than the
    // direct children.
    Child(world, object, "Inner");
    UtilitesScene::SetLayerRecursively(parent, 8);
    EXPECT_EQ(object->transform()->GetChild(0)->gameObject()->layer(), 8);

    Child(world, parent, "Second");
    Child(world, parent, "Third");
    ASSERT_EQ(parent->transform()->childCount(), 3);
    // The count is read without stepping a frame, so the children must be gone from the parent as
    // soon as the call returns.
    UtilitesScene::DestroyChildren(parent->transform());
    EXPECT_EQ(parent->transform()->childCount(), 0);
}

TEST(UtilitesSceneTree, CopiesPlacedUnderAParentAndScrollingToAChild) {
    // The field is registered before the prefab is copied; the check for id 7 relies on the copy
    // carrying that field over.
    engine::ComponentTypes::Register<Marker>("TestMarker").Field("id", &Marker::id);
    engine::World world;
    engine::GameObject* parent = world.CreateGameObject("List");
    engine::GameObject* prefab = world.CreateTemplate("Row");
    prefab->AddComponent<Marker>()->id = 7;
    prefab->transform()->SetLocalPosition({4, 4, 4});
    // The copy drops the prefab's local position (4, 4, 4) for zero, and the last argument becomes
    // its active state.
    Marker* row = UtilitesScene::InstatiateAndParent(prefab->GetComponent<Marker>(), parent->transform(), false);
    EXPECT_EQ(row->id, 7);
    EXPECT_EQ(row->transform()->parent(), parent->transform());
    EXPECT_EQ(row->transform()->localPosition(), Vector3{});
    EXPECT_FALSE(row->gameObject()->activeSelf());
    engine::GameObject* copy = UtilitesScene::InstatiateAndParentGO(prefab, parent->transform(), true);
    EXPECT_TRUE(copy->activeSelf());
    EXPECT_EQ(parent->transform()->childCount(), 2);

    engine::GameObject* viewObject = world.CreateGameObject("Scroll");
    auto* view = viewObject->AddComponent<engine::UIScrollView>();
    view->movement = engine::UIScrollView::Movement::Vertical;
    viewObject->transform()->SetLocalPosition({10, 20, 0});
    engine::GameObject* item = world.CreateGameObject("Item");
    item->transform()->SetParent(viewObject->transform(), false);
    item->transform()->SetLocalPosition({3, -50, 0});
    // The list is not a descendant of the view, so the view must stay where it is.
    UtilitesScene::ScrollToChild(view, parent->transform());
    EXPECT_EQ(viewObject->transform()->localPosition(), (Vector3{10, 20, 0})) << "not inside the view";
    // A vertical view takes the negated height of the child, -(-50) = 50, and keeps its own x of
    // 10; the child's x of 3 plays no part.
    UtilitesScene::ScrollToChild(view, item->transform());
    EXPECT_EQ(viewObject->transform()->localPosition(), (Vector3{10, 50, 0}));
}

TEST(UtilitesSceneTree, ArraysDiffCancelsTheSameObjectsOnly) {
    const std::string a1 = "BundleA", a2 = "BundleB", sameText = "BundleA";
    // Objects are compared by address, and each one removed cancels one occurrence: taking a1 from
    // (a1, a2, a1) drops the first and leaves (a2, a1).
    const std::vector<const std::string*> stored = {&a1, &a2, &a1};
    EXPECT_EQ(UtilitesScene::ArraysDiff(stored, {&a1}), (std::vector<const std::string*>{&a2, &a1}));
    EXPECT_EQ(UtilitesScene::ArraysDiff(stored, {&sameText}), stored) << "an equal text that is another object stays";
}

TEST(UtilitesSceneGeometry, AngleTables) {
    // ClampAngle corrects by a single turn at most: 730 becomes 370, not 10, and exactly 360 stays
    // as it is.
    struct Row {
        float (*f)(float);
        float in, out;
    } rows[] = {
        {UtilitesScene::ClampAngle, 370, 10},
        {UtilitesScene::ClampAngle, -10, 350},
        {UtilitesScene::ClampAngle, 730, 370},
        {UtilitesScene::ClampAngle, 360, 360},
        {UtilitesScene::NormalizeAttackAngleForAnimation, -50, -1},
        {UtilitesScene::NormalizeAttackAngleForAnimation, 30, 30.0f / 45.0f},
        {UtilitesScene::NormalizeAttackAngleForAnimation, 60, 1},
        {UtilitesScene::ConverAttackAngleForCamera, -40, 15},
        {UtilitesScene::ConverAttackAngleForCamera, 20, -10},
        {UtilitesScene::ConverAttackAngleForCamera, 40, -15},
    };
    // The attack angle for animation is divided by 45 and limited to -1..1, so 30 gives about
    // 0.67. For the camera it is halved with the sign reversed and limited to 15 degrees either
    // way: 20 gives -10, while 40 would give -20 and stops at -15.
    for (const Row& row : rows) EXPECT_FLOAT_EQ(row.f(row.in), row.out) << row.in;

    // Sides 1 to 3 follow 360 - 90 * side, so side 1 gives 270; the other values tried, -1, 0 and
    // 4, fall back to 0.
    const float sides[][2] = {{1, 270}, {2, 180}, {3, 90}, {0, 0}, {4, 0}, {-1, 0}};
    for (const auto& side : sides)
        EXPECT_EQ(UtilitesScene::ConvertDamageSideToAngle(static_cast<int>(side[0])), side[1]) << side[0];

    // The result counts quarter turns clockwise from Up.
    EXPECT_EQ(UtilitesScene::ConvertDirectionToClockwise(Direction::Up), 0);
    EXPECT_EQ(UtilitesScene::ConvertDirectionToClockwise(Direction::Right), 1);
    EXPECT_EQ(UtilitesScene::ConvertDirectionToClockwise(Direction::Down), 2);
    EXPECT_EQ(UtilitesScene::ConvertDirectionToClockwise(Direction::Left), 3);
}

TEST(UtilitesSceneGeometry, SetDirectionKeepsPitchAndRefusesNoFacing) {
    engine::Quaternion rotation = engine::Quaternion::Euler(10, 30, 0);
    // Down is two quarter turns, so the yaw goes from 30 to 180 degrees while the pitch of 10 is
    // kept.
    UtilitesScene::SetDirection(rotation, Direction::Down);
    EXPECT_NEAR(rotation.eulerAngles().x, 10, 1e-3);
    EXPECT_NEAR(rotation.eulerAngles().y, 180, 1e-3);
    // The value 7 names no facing, so the rotation keeps the 180 degrees set before.
    UtilitesScene::SetDirection(rotation, static_cast<Direction>(7));
    EXPECT_NEAR(rotation.eulerAngles().y, 180, 1e-3);
}

TEST(UtilitesSceneGeometry, RotationTowardsAPointAtOwnHeight) {
    engine::World world;
    engine::GameObject* object = world.CreateGameObject("Unit");
    object->transform()->SetPosition({0, 1, 0});
    const engine::Quaternion before = object->transform()->rotation();
    // At the unit's own height the target (5, 9, 0) becomes (5, 1, 0), straight along x: yaw 90
    // and no pitch. Using the height of 9 would tilt the unit upwards.
    const engine::Quaternion towards = UtilitesScene::GetRotation(object->transform(), {5, 9, 0});
    EXPECT_NEAR(towards.eulerAngles().y, 90, 1e-3);
    EXPECT_NEAR(towards.eulerAngles().x, 0, 1e-3) << "the point is taken at the transform's height";
    // The helper just returns the rotation; turning the object is left to the caller.
    EXPECT_EQ(object->transform()->rotation(), before);
    // The sink has to exist before the call with null, which returns the identity rotation and
    // logs one error.
    CapturingLogSink log;
    EXPECT_EQ(UtilitesScene::GetRotation(nullptr, {1, 0, 0}), engine::Quaternion::identity());
    EXPECT_EQ(log.Messages(LogLevel::Error).size(), 1u);
}

TEST(UtilitesSceneGeometry, GroundPointUnderAParentedCamera) {
    engine::World world;
    engine::GameObject* rig = world.CreateGameObject("Rig");
    rig->transform()->SetPosition({3, 2, 0});
    engine::GameObject* cameraObject = world.CreateGameObject("Camera");
    cameraObject->transform()->SetParent(rig->transform(), false);
    // The camera stands at world (3, 12, 0) and looks straight down, so the ray through the screen
    // centre meets the plane at height 2 in (3, 2, 0).
    cameraObject->transform()->SetLocalPosition({0, 10, 0});
    cameraObject->transform()->SetEulerAngles({90, 0, 0});
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    const Vector3 centre{engine::Screen::width() / 2.0f, engine::Screen::height() / 2.0f, 0};
    const Vector3 ground = UtilitesScene::ScreenPointToWorld(centre, camera);
    EXPECT_NEAR(ground.x, 3, 1e-3);
    EXPECT_NEAR(ground.y, 2, 1e-3) << "the plane lies at the parent's height";
    EXPECT_NEAR(ground.z, 0, 1e-3);
    EXPECT_EQ(UtilitesScene::ScreenPointToWorld(centre, nullptr), Vector3{});
    // Turned upwards, the camera's ray never reaches the plane, and the result is the same zero
    // vector as for a missing camera. Callers cannot tell it from a real hit at the origin.
    cameraObject->transform()->SetEulerAngles({-90, 0, 0});
    EXPECT_EQ(UtilitesScene::ScreenPointToWorld(centre, camera), Vector3{}) << "a ray away from the plane";
}

// Frames stepped at a steady rate until the callback, counted from the frame after the start.
int FramesUntilNoGlitches(float frameSeconds) {
    engine::World world;
    engine::GameObject* object = world.CreateGameObject("Loader");
    // One frame runs before the start so that the last frame time already has the tested rate when
    // the wait begins.
    world.Step(frameSeconds);
    bool called = false;
    UtilitesScene::RunWhenNoGlitches(object, [&] { called = true; });
    int frames = 0;
    // The limit ends the loop if the callback never comes; the returned 100 then fails the checks
    // below.
    while (!called && frames < 100) {
        world.Step(frameSeconds);
        ++frames;
    }
    return frames;
}

TEST(UtilitesSceneTiming, WaitWhileGlitchesAtSteadyRates) {
    // A frame of 1/30 s still counts as smooth, so the callback comes with the very next frame.
    EXPECT_EQ(FramesUntilNoGlitches(1.0f / 30), 1);
    const int slow = FramesUntilNoGlitches(0.1f);
    EXPECT_GE(slow * 0.1f, 1.0f) << "waits out about one second of slow frames";
    // At 0.1 s a frame, one second takes ten frames; an eleventh is allowed for rounding in the
    // summed time.
    EXPECT_LE(slow, 11);
}

TEST(UtilitesSceneTiming, IntroVideoOnTheNearPlaneCallsBackTwoFramesLater) {
    engine::World world;
    // The base address is shared static state, reached by reference, and is cleared again at the
    // end of the test.
    IntroVideoSettings::baseAddress() = "https://content.test";
    engine::GameObject* cameraObject = world.CreateGameObject("Camera");
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    // A coroutine needs a behaviour to run on, and Marker serves as a plain one. The player itself
    // ends up on the camera's object.
    auto* holder = world.CreateGameObject("Intro")->AddComponent<Marker>();
    int called = 0;
    holder->StartCoroutine(UtilitesScene::PlayMovieStreamed(camera, [&] { ++called; }));
    // No frame has been stepped yet, so the coroutine must add and set up the player in its first
    // part, which runs directly inside StartCoroutine.
    auto* player = cameraObject->GetComponent<engine::VideoPlayer>();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->url, "https://content.test/res/games/korvane/video/intro.mp4");
    EXPECT_EQ(player->renderMode, engine::VideoRenderMode::CameraNearPlane);
    // The callback is held back for one frame and comes with the second; the count also shows that
    // it is called just once.
    world.Step(0.02f);
    EXPECT_EQ(called, 0);
    world.Step(0.02f);
    EXPECT_EQ(called, 1);
    IntroVideoSettings::baseAddress().clear();
}

}  // namespace
