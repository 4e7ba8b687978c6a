// Ray and capsule queries over box and capsule colliders: what they hit, where, in which order,
// and what the mask, the length and the trigger choice leave out.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace korv::engine {
namespace {

constexpr float kTolerance = 1e-3f;

// Along +z from the origin: a unit box at z 5 and an upright capsule (radius 0.5, height 2) at z 10.
struct QueryScene {
    QueryScene() {
        box = world.CreateGameObject("Box");
        box->transform()->SetPosition({0, 0, 5});
        box->AddComponent<BoxCollider>();
        capsule = world.CreateGameObject("Capsule");
        capsule->transform()->SetPosition({0, 0, 10});
        capsule->AddComponent<CapsuleCollider>();
    }
    GameObject* Add(const std::string& name, Vector3 at, Vector3 size = Vector3::one()) {
        GameObject* o = world.CreateGameObject(name);
        o->transform()->SetPosition(at);
        o->AddComponent<BoxCollider>()->size = size;
        return o;
    }

    World world;
    GameObject* box;
    GameObject* capsule;
};

std::vector<std::string> Names(const std::vector<RaycastHit>& hits) {
    std::vector<std::string> out;
    for (const RaycastHit& h : hits) out.push_back(h.gameObject()->name());
    return out;
}

struct RayCase {
    const char* name;
    Vector3 origin, direction;
    float length;
    int mask;
    const char* hit;  // "" for none
    float distance;
    Vector3 normal;
};

class RaycastCases : public ::testing::TestWithParam<RayCase> {};

TEST_P(RaycastCases, NearestHit) {
    const RayCase& k = GetParam();
    QueryScene s;
    s.capsule->SetLayer(8);
    RaycastHit hit;
    const bool found = Physics::Raycast(Ray(k.origin, k.direction), hit, k.length, k.mask);
    ASSERT_EQ(found, *k.hit != 0);
    if (!found) return;
    EXPECT_EQ(hit.gameObject()->name(), k.hit);
    EXPECT_NEAR(hit.distance, k.distance, kTolerance);
    const Vector3 expected = k.origin + k.direction.normalized() * k.distance;
    EXPECT_NEAR(Vector3::Distance(hit.point, expected), 0, kTolerance);
    EXPECT_NEAR(Vector3::Distance(hit.normal, k.normal), 0, kTolerance)
        << hit.normal.x << " " << hit.normal.y << " " << hit.normal.z;
    EXPECT_EQ(hit.transform(), hit.gameObject()->transform());
}

constexpr float kInf = Physics::Infinity;
const RayCase kRays[] = {
    {"BoxFirst", {0, 0, 0}, {0, 0, 1}, kInf, Physics::DefaultRaycastLayers, "Box", 4.5f, {0, 0, -1}},
    {"ShortOfTheBox", {0, 0, 0}, {0, 0, 1}, 4.4f, Physics::DefaultRaycastLayers, "", 0, {}},
    {"LengthReachesTheFace", {0, 0, 0}, {0, 0, 1}, 4.5f, Physics::DefaultRaycastLayers, "Box", 4.5f, {0, 0, -1}},
    {"MaskSkipsTheBox", {0, 0, 0}, {0, 0, 1}, kInf, 1 << 8, "Capsule", 9.5f, {0, 0, -1}},
    {"MaskSkipsBoth", {0, 0, 0}, {0, 0, 1}, kInf, 1 << 9, "", 0, {}},
    {"StartingInsideTheBox", {0, 0, 5}, {0, 0, 1}, kInf, Physics::AllLayers, "Capsule", 4.5f, {0, 0, -1}},
    {"AwayFromBoth", {0, 0, 0}, {0, 0, -1}, kInf, Physics::AllLayers, "", 0, {}},
    {"PastTheBoxSide", {0.6f, 0, 0}, {0, 0, 1}, kInf, Physics::AllLayers, "", 0, {}},
    {"CapsuleTopFromAbove", {0, 10, 10}, {0, -1, 0}, kInf, Physics::AllLayers, "Capsule", 9, {0, 1, 0}},
    {"CapsuleSideAcross", {-5, 0.4f, 10}, {1, 0, 0}, kInf, Physics::AllLayers, "Capsule", 4.5f, {-1, 0, 0}},
    // Past the cylinder's end the ray meets the rounded cap: the cap's centre is at y 0.5.
    {"CapsuleCapEdge", {-5, 0.8f, 10}, {1, 0, 0}, kInf, Physics::AllLayers, "Capsule", 5 - std::sqrt(0.25f - 0.09f),
     Vector3(-std::sqrt(0.25f - 0.09f), 0.3f, 0) * 2.0f},
    {"BoxFaceFromAbove", {0, 3, 5}, {0, -1, 0}, kInf, Physics::AllLayers, "Box", 2.5f, {0, 1, 0}},
};
INSTANTIATE_TEST_SUITE_P(Physics, RaycastCases, ::testing::ValuesIn(kRays),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Raycast, FollowsTheBoxsRotationAndScale) {
    QueryScene s;
    s.box->transform()->SetEulerAngles({0, 45, 0});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, 1}), hit));
    EXPECT_NEAR(hit.distance, 5 - std::sqrt(0.5f), kTolerance);  // meets the turned box on its edge
    s.box->transform()->SetEulerAngles({0, 0, 0});
    s.box->transform()->SetLocalScale({1, 1, 4});
    ASSERT_TRUE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, 1}), hit));
    EXPECT_NEAR(hit.distance, 3, kTolerance);
    // A capsule lying along x, scaled twice across: radius 1.
    s.capsule->GetComponent<CapsuleCollider>()->direction = CapsuleCollider::Direction::X;
    s.capsule->transform()->SetLocalScale({1, 2, 2});
    ASSERT_TRUE(Physics::Raycast(Ray({0, 5, 10}, {0, -1, 0}), hit));
    EXPECT_NEAR(hit.distance, 4, kTolerance);
}

TEST(RaycastAll, EveryHitNearestFirstLeavingOutWhatTheQueryExcludes) {
    QueryScene s;
    s.Add("Far", {0, 0, 20});
    s.Add("Trigger", {0, 0, 15})->GetComponent<BoxCollider>()->SetIsTrigger(true);
    s.Add("Near", {0, 0, 2});
    s.Add("Off", {0, 0, 3})->GetComponent<BoxCollider>()->SetEnabled(false);
    s.Add("Hidden", {0, 0, 4})->SetActive(false);
    s.Add("Ignored", {0, 0, 6})->SetLayer(Physics::IgnoreRaycastLayer);
    s.Add("Aside", {3, 0, 8});
    const Ray ray({0, 0, 0}, {0, 0, 1});

    const std::vector<RaycastHit> all = Physics::RaycastAll(ray);
    EXPECT_EQ(Names(all), (std::vector<std::string>{"Near", "Box", "Capsule", "Trigger", "Far"}));
    for (size_t i = 1; i < all.size(); ++i) EXPECT_LT(all[i - 1].distance, all[i].distance);
    EXPECT_NEAR(all.back().distance, 19.5f, kTolerance);

    EXPECT_EQ(Names(Physics::RaycastAll(ray, kInf, Physics::DefaultRaycastLayers, QueryTriggers::Ignore)),
              (std::vector<std::string>{"Near", "Box", "Capsule", "Far"}));
    EXPECT_EQ(Names(Physics::RaycastAll(ray, 10)), (std::vector<std::string>{"Near", "Box", "Capsule"}));
    EXPECT_EQ(Names(Physics::RaycastAll(ray, kInf, Physics::AllLayers)),
              (std::vector<std::string>{"Near", "Box", "Ignored", "Capsule", "Trigger", "Far"}));
    EXPECT_TRUE(Physics::RaycastAll(Ray({0, 0, 0}, {0, 1, 0})).empty());
    EXPECT_TRUE(Physics::Raycast(ray, 2));
    EXPECT_FALSE(Physics::Raycast(ray, 1));
}

struct SweepCase {
    const char* name;
    Vector3 boxAt;
    float length;
    float distance;  // negative: no hit
};

class CapsuleCastCases : public ::testing::TestWithParam<SweepCase> {};

// An upright capsule (end spheres at y -0.5 and 0.5, radius 0.5) moved along +z towards a unit box.
TEST_P(CapsuleCastCases, FirstTouch) {
    const SweepCase& k = GetParam();
    World world;
    GameObject* box = world.CreateGameObject("Box");
    box->transform()->SetPosition(k.boxAt);
    box->AddComponent<BoxCollider>();
    const std::vector<RaycastHit> hits = Physics::CapsuleCastAll({0, -0.5f, 0}, {0, 0.5f, 0}, 0.5f, {0, 0, 1}, k.length);
    if (k.distance < 0) {
        EXPECT_TRUE(hits.empty());
        return;
    }
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_NEAR(hits[0].distance, k.distance, kTolerance);
    EXPECT_EQ(hits[0].collider, box->GetComponent<BoxCollider>());
}

const SweepCase kSweeps[] = {
    {"HeadOn", {0, 0, 5}, kInf, 4},
    // The box's near vertical edge is 0.4 aside: the round side touches it 0.3 before the face.
    {"GrazingTheEdge", {0.9f, 0, 5}, kInf, 4.2f},
    {"PassingBeside", {1.1f, 0, 5}, kInf, -1},
    {"TooShort", {0.9f, 0, 5}, 4.1f, -1},
    {"JustLongEnough", {0.9f, 0, 5}, 4.25f, 4.2f},
    // The box's lower near edge is 0.3 above the top sphere's centre (y 0.5): the cap touches it.
    {"UnderTheCap", {0, 1.3f, 5}, kInf, 4.5f - std::sqrt(0.25f - 0.09f)},
    {"Behind", {0, 0, -5}, kInf, -1},
    {"AlreadyOverlapping", {0, 0, 0.5f}, kInf, 0},
};
INSTANTIATE_TEST_SUITE_P(Physics, CapsuleCastCases, ::testing::ValuesIn(kSweeps),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CapsuleCastAll, HitsCapsulesAndBoxesNearestFirstWithinTheMask) {
    QueryScene s;  // box face at 4.5, capsule surface at 9.5
    s.Add("Wall", {0, 0, 15}, {10, 10, 1});
    s.Add("Masked", {0, 0, 7})->SetLayer(8);
    s.Add("Trigger", {0, 0, 12})->GetComponent<BoxCollider>()->SetIsTrigger(true);
    const Vector3 p1(0, -0.5f, 0), p2(0, 0.5f, 0);
    std::vector<RaycastHit> hits = Physics::CapsuleCastAll(p1, p2, 0.5f, {0, 0, 2});
    EXPECT_EQ(Names(hits), (std::vector<std::string>{"Box", "Masked", "Capsule", "Trigger", "Wall"}));
    ASSERT_EQ(hits.size(), 5u);
    EXPECT_NEAR(hits[0].distance, 4, kTolerance);
    EXPECT_NEAR(hits[2].distance, 9, kTolerance);  // capsule against capsule: the radii add up
    EXPECT_NEAR(hits[4].distance, 14, kTolerance);
    // The contact: on the box's face, facing back along the sweep.
    EXPECT_NEAR(hits[0].point.z, 4.5f, kTolerance);
    EXPECT_NEAR(Vector3::Distance(hits[0].normal, {0, 0, -1}), 0, kTolerance);
    EXPECT_NEAR(hits[2].point.z, 9.5f, kTolerance);
    EXPECT_NEAR(hits[2].point.x, 0, kTolerance);

    hits = Physics::CapsuleCastAll(p1, p2, 0.5f, {0, 0, 1}, 10, ~(1 << 8), QueryTriggers::Ignore);
    EXPECT_EQ(Names(hits), (std::vector<std::string>{"Box", "Capsule"}));
    // A thin capsule sideways to a lying capsule: a point sweep meets its cylinder.
    s.capsule->GetComponent<CapsuleCollider>()->direction = CapsuleCollider::Direction::X;
    hits = Physics::CapsuleCastAll({0.7f, 5, 10}, {0.7f, 5, 10}, 0.1f, {0, -1, 0});
    ASSERT_EQ(Names(hits), (std::vector<std::string>{"Capsule"}));
    // The lying capsule's end sphere is centred at x 0.5: 0.2 aside, it is met 0.5 + 0.1 from its centre.
    EXPECT_NEAR(hits[0].distance, 5 - std::sqrt(0.36f - 0.04f), kTolerance);
}

// The queries see the world as it is now: colliders switched, moved, added, copied or destroyed
// since the last query, and objects of templates or of an unloaded scene are never hit.
TEST(Queries, FollowCollidersChangedBetweenQueries) {
    QueryScene s;
    const Ray ray({0, 0, 0}, {0, 0, 1});
    const Vector3 p1(0, -0.5f, 0), p2(0, 0.5f, 0), along(0, 0, 1);
    auto rays = [&] { return Names(Physics::RaycastAll(ray)); };
    auto sweeps = [&] { return Names(Physics::CapsuleCastAll(p1, p2, 0.25f, along, 30)); };
    using Names_ = std::vector<std::string>;
    ASSERT_EQ(rays(), (Names_{"Box", "Capsule"}));

    s.box->GetComponent<BoxCollider>()->SetEnabled(false);
    EXPECT_EQ(rays(), (Names_{"Capsule"}));
    EXPECT_EQ(sweeps(), (Names_{"Capsule"}));
    s.box->GetComponent<BoxCollider>()->SetEnabled(true);
    EXPECT_EQ(rays(), (Names_{"Box", "Capsule"}));

    // Moved behind the capsule, then off the line.
    s.box->transform()->SetPosition({0, 0, 12});
    EXPECT_EQ(rays(), (Names_{"Capsule", "Box"}));
    EXPECT_EQ(sweeps(), (Names_{"Capsule", "Box"}));
    s.box->transform()->SetPosition({4, 0, 5});
    EXPECT_EQ(rays(), (Names_{"Capsule"}));
    // Moved with its parent.
    GameObject* holder = s.world.CreateGameObject("Holder");
    s.box->transform()->SetParent(holder->transform());
    holder->transform()->SetPosition({-4, 0, 2});
    EXPECT_EQ(rays(), (Names_{"Box", "Capsule"}));
    holder->SetActive(false);
    EXPECT_EQ(rays(), (Names_{"Capsule"}));
    holder->SetActive(true);

    // Added, copied, and a template's collider.
    GameObject* added = s.Add("Added", {0, 0, 3});
    EXPECT_EQ(rays(), (Names_{"Added", "Box", "Capsule"}));
    GameObject* model = s.world.CreateTemplate("Model");
    model->AddComponent<BoxCollider>();
    model->transform()->SetPosition({0, 0, 1});
    EXPECT_EQ(rays(), (Names_{"Added", "Box", "Capsule"}));
    GameObject* copy = s.world.Instantiate(model);
    copy->transform()->SetPosition({0, 0, 20});
    EXPECT_EQ(rays(), (Names_{"Added", "Box", "Capsule", "Model(Clone)"}));
    EXPECT_EQ(sweeps(), (Names_{"Added", "Box", "Capsule", "Model(Clone)"}));

    // Destroyed: a collider alone, an object now, an object at the end of the frame.
    s.world.DestroyImmediate(added->GetComponent<BoxCollider>());
    EXPECT_EQ(rays(), (Names_{"Box", "Capsule", "Model(Clone)"}));
    s.world.DestroyImmediate(holder);
    EXPECT_EQ(rays(), (Names_{"Capsule", "Model(Clone)"}));
    s.world.Destroy(copy);
    EXPECT_EQ(rays(), (Names_{"Capsule", "Model(Clone)"}));
    s.world.Step(0.02f);
    EXPECT_EQ(rays(), (Names_{"Capsule"}));
    EXPECT_EQ(sweeps(), (Names_{"Capsule"}));

    // A collider added back to a cleaned-up object is hit again.
    added->AddComponent<BoxCollider>();
    EXPECT_EQ(rays(), (Names_{"Added", "Capsule"}));
    // The objects of an unloaded scene are gone from the queries.
    engine::Scene* other = s.world.sceneManager().CreateScene("Other");
    s.world.CreateGameObject("Elsewhere", other)->AddComponent<BoxCollider>()->center = {0, 0, 7};
    EXPECT_EQ(rays(), (Names_{"Added", "Elsewhere", "Capsule"}));
    s.world.sceneManager().UnloadScene(other);
    EXPECT_EQ(rays(), (Names_{"Added", "Capsule"}));
}

}  // namespace
}  // namespace korv::engine
