// Floor and body blood: the level that shows it, the cap checked before the
// ray, crowding strictly inside the radius, the stored value and its reading
// (a missing cell and a malformed record are skipped, the others load), the
// save at quit, and the stains of the struck side.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/units/ViewWorld.h"
#include "core/GameUtilsCore.h"
#include "core/Log.h"
#include "engine/maths/Random.h"
#include "engine/oldui/OldTweens.h"
#include "engine/physics/Collider.h"
#include "engine/render/Projector.h"
#include "presentation/effects/DestroyOnFinish.h"
#include "presentation/effects/EffectsTypes.h"
#include "presentation/effects/UnitBlood.h"
#include "presentation/effects/UnitsBloodManager.h"
#include "protocol/session/ServerRequest.h"

namespace {

using korv::engine::BoxCollider;
using korv::engine::CapsuleCollider;
using korv::engine::GameObject;
using korv::engine::Projector;
using korv::engine::Transform;
using korv::engine::Vector3;
using view_test::ViewWorld;

// The level the fixture runs in unless told otherwise. It is one in which CanWork() is true, and
// its name also opens the stored value, so the literal strings below have to match it.
constexpr const char* kBloodLevel = "fall_of_morvash";

// A row of cells along x (each a flat box on the layer "Cell"), a unit with a
// capsule, and a manager with one splatter template (a projector, a position
// tween and a DestroyOnFinish, both off). The scatter of the ray is off.
class BloodTest : public ::testing::Test {
protected:
    explicit BloodTest(const std::string& level = kBloodLevel) : w(level) {
        RegisterEffectsTypes();
        // Two separate generators are seeded, the engine's and that of the game helpers, so that
        // the draws repeat whichever of them the code uses.
        korv::engine::Random::InitState(7);
        GameUtilsCore::Seed(7);
    }

    void MakeBoard(int cells, float cellSize = 1) {
        for (int i = 0; i < cells; ++i) {
            Cell* cell = w.MakeCell(i, 0, cellSize);
            // The name is the key of a stored record: loading finds the cell for a splatter by it,
            // so names have to be unique on the board.
            cell->gameObject()->SetName("Cell_" + std::to_string(i));
            cell->gameObject()->SetLayer(w.world.settings().NameToLayer("Cell"));
            auto* box = cell->gameObject()->AddComponent<BoxCollider>();
            box->size = Vector3(cellSize, 0.1f, 1);
            // The box is 0.1 high and centred 0.05 below the cell, which puts its top face at the
            // cell's own height. The ray therefore meets the floor at y = 0, and a splatter one
            // unit above it lies at y = 1.
            box->center = Vector3(0, -0.05f, 0);
        }
        map = w.MakeMap(cells, 1, cellSize);
        // The cells exist before the map, so they are moved under it afterwards, with their world
        // positions kept.
        for (Cell* cell : w.world.FindObjectsOfType<Cell>()) cell->transform()->SetParent(map->transform(), true);
    }
    GameObject* SplatterTemplate() {
        GameObject* t = w.world.CreateTemplate("Splatter");
        t->AddComponent<Projector>();
        // The tween and the DestroyOnFinish start disabled, so a splatter stays until the manager
        // switches both on to remove it.
        t->AddComponent<korv::engine::TweenPosition>()->SetEnabled(false);
        auto* destroy = t->AddComponent<DestroyOnFinish>();
        destroy->lifeTime = 1;
        destroy->SetEnabled(false);
        return t;
    }
    // The manager is set up on a template and then copied, so the copy has its splatter prefab
    // from the start. A second call leaves the earlier manager in the world and only points the
    // field at the new one, whose list is empty.
    UnitsBloodManager* MakeManager() {
        GameObject* t = w.world.CreateTemplate("Blood");
        auto* m = t->AddComponent<UnitsBloodManager>();
        m->bloodSplatterPrefabs.emplace_back(SplatterTemplate());
        // Without scatter the ray falls straight below its starting point, so a test can tell
        // which cell it will meet.
        m->accuracyRadius = 0;
        manager = w.world.Instantiate(t)->GetComponent<UnitsBloodManager>();
        return manager;
    }
    Unit* MakeUnit(const std::string& name, Vector3 at, bool withCapsule = true) {
        // The capsule is added while the view is being built. Without one a unit gives the manager
        // no point to drop the ray from, and no splatter is made.
        Unit* unit = w.MakeView(name, KorvaneServer::ServerUnit::UnitType::Unit, [&](GameObject& o) {
            if (!withCapsule) return;
            auto* capsule = o.AddComponent<CapsuleCollider>();
            // Centred at 1 with a height of 2, the capsule reaches from the unit's feet to 2 above
            // them, so the ray starts one unit over the floor.
            capsule->center = Vector3(0, 1, 0);
            capsule->height = 2;
        });
        unit->transform()->SetPosition(at);
        return unit;
    }
    // A hit from straight ahead of the capsule's centre: the ray falls from the centre itself.
    void Hit(Unit* unit) { manager->GenerateFloorBloodSplatter(unit->gameObject(), unit->transform()->position() + Vector3(0, 1, 0)); }

    ViewWorld w;
    CellMap* map = nullptr;
    UnitsBloodManager* manager = nullptr;
};

TEST_F(BloodTest, DefaultsOfTheManager) {
    // Made outside any world, so only the field defaults count. The tests below build on three of
    // them: the cap of 100, the crowding radius of 1.5 and the crowding count of 5.
    UnitsBloodManager m;
    EXPECT_EQ(m.maxFloorBloodSplattersCount, 100);
    EXPECT_FLOAT_EQ(m.minOrthoSize, 0.85f);
    EXPECT_FLOAT_EQ(m.maxOrthoSize, 1.8f);
    EXPECT_FLOAT_EQ(m.accuracyRadius, 2);
    EXPECT_FLOAT_EQ(m.densityRadius, 1.5f);
    EXPECT_EQ(m.densityMaxCount, 5);
}

TEST_F(BloodTest, ASplatterLiesOnTheCellUnderTheUnitLookingDown) {
    MakeBoard(3);
    MakeManager();
    Unit* unit = MakeUnit("Soldier", {1.5f, 0, 0.5f});
    Hit(unit);
    ASSERT_EQ(manager->bloodSplatters().size(), 1u);
    Transform* splatter = manager->bloodSplatters()[0].get();
    // Cells are one wide and begin at 0, so x = 1.5 is the middle of the second cell.
    EXPECT_EQ(splatter->parent()->gameObject()->name(), "Cell_1");
    EXPECT_EQ(splatter->position(), Vector3(1.5f, 1, 0.5f)) << "one unit above the floor";
    // A projector throws its image along its forward axis, so it has to point down at the cell.
    EXPECT_EQ(splatter->forward(), Vector3(0, -1, 0));
    const float yaw = splatter->localEulerAngles().y;
    EXPECT_EQ(yaw, static_cast<float>(static_cast<int>(yaw + 0.001f))) << "a whole number of degrees";
    const float size = splatter->GetComponent<Projector>()->orthographicSize;
    EXPECT_GE(size, 0.85f);
    EXPECT_LE(size, 1.8f);
}

TEST_F(BloodTest, TheCapComesBeforeTheRaySoTheListSettlesAt101AndAMissStillRemovesTheOldest) {
    MakeBoard(3);
    // Set far out of reach, because 101 splatters on one spot would otherwise be thinned out by
    // the crowding rule before the cap is met.
    MakeManager()->densityMaxCount = 1000;
    Unit* unit = MakeUnit("Soldier", {1.5f, 0, 0.5f});
    // The cap is checked before the new splatter is added. At the 101st hit the list holds 100,
    // which is not above 100, so it grows to 101; from then on each hit removes one and adds one.
    for (int i = 0; i < 101; ++i) Hit(unit);
    ASSERT_EQ(manager->bloodSplatters().size(), 101u);
    Transform* first = manager->bloodSplatters()[0].get();
    Transform* second = manager->bloodSplatters()[1].get();
    Hit(unit);
    EXPECT_EQ(manager->bloodSplatters().size(), 101u) << "the oldest went, a new one came";
    EXPECT_EQ(manager->bloodSplatters()[0].get(), second);
    // The removed splatter has left the list but can still be read: its DestroyOnFinish has only
    // been switched on, and no frame has run since.
    EXPECT_TRUE(first->GetComponent<DestroyOnFinish>()->enabled());
    // A unit standing off the board: its ray finds no cell, but the cap still removes one.
    Unit* away = MakeUnit("Away", {20, 0, 20});
    Hit(away);
    // The cap took the list from 101 to 100, and the ray that met nothing put no new one in its
    // place.
    EXPECT_EQ(manager->bloodSplatters().size(), 100u);
    // Without a capsule nothing is made either.
    Hit(MakeUnit("NoCapsule", {1.5f, 0, 0.5f}, false));
    EXPECT_EQ(manager->bloodSplatters().size(), 100u) << "100 is not above the cap";
}

// The distance between the two spots, and how many splatters must be left in the list after the
// six hits.
struct CrowdCase {
    float neighbourDistance;
    size_t live;
};

class BloodCrowdTest : public BloodTest, public ::testing::WithParamInterface<CrowdCase> {};

// Four hits on one cell, one on a cell at the distance, then a sixth on the first cell:
// the neighbour crowds it only strictly inside 1.5.
TEST_P(BloodCrowdTest, CrowdingCountsStrictlyInsideTheRadius) {
    const CrowdCase c = GetParam();
    // The distance is also the cell size, so the middles of the two cells, at 0.5 and 1.5 times
    // it, lie exactly that far apart.
    MakeBoard(2, c.neighbourDistance);
    MakeManager();
    Unit* here = MakeUnit("Here", {0.5f * c.neighbourDistance, 0, 0.5f});
    Unit* there = MakeUnit("There", {1.5f * c.neighbourDistance, 0, 0.5f});
    for (int i = 0; i < 4; ++i) Hit(here);
    Hit(there);
    Hit(here);
    EXPECT_EQ(manager->bloodSplatters().size(), c.live);
}

// At the sixth hit four splatters share the spot. At 1.5 the neighbour lies on the edge and does
// not count, so four are below the limit of 5 and all six stay. At 1.4 it is the fifth, so one is
// removed and five are left.
INSTANTIATE_TEST_SUITE_P(Distances, BloodCrowdTest, ::testing::Values(CrowdCase{1.5f, 6}, CrowdCase{1.4f, 5}));

TEST_F(BloodTest, SixHitsTogetherRemoveTheFifthCrowdingSplatterCountedFromTheNewest) {
    MakeBoard(3);
    MakeManager();
    Unit* unit = MakeUnit("Soldier", {1.5f, 0, 0.5f});
    // All five stay, as the fifth hit finds only four others around it. The sixth finds five, and
    // the fifth of these counted from the newest is the oldest, before[0]; the other four move up
    // one place and the new one goes last.
    for (int i = 0; i < 5; ++i) Hit(unit);
    std::vector<Transform*> before;
    for (const auto& ref : manager->bloodSplatters()) before.push_back(ref.get());
    // Read before the removal, so that it can be compared with the point the tween starts from.
    const Vector3 at = before[0]->localPosition();
    Hit(unit);
    ASSERT_EQ(manager->bloodSplatters().size(), 5u);
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(manager->bloodSplatters()[i].get(), before[i + 1]);
    // The removed one rises and is destroyed after its life time.
    auto* tween = before[0]->GetComponent<korv::engine::TweenPosition>();
    EXPECT_TRUE(tween->enabled());
    EXPECT_EQ(tween->from, at);
    EXPECT_EQ(tween->to, at + Vector3(0, 3, 0));
    EXPECT_TRUE(before[0]->GetComponent<DestroyOnFinish>()->enabled());
}

TEST_F(BloodTest, TheStoredValueListsTheCellsPositionsAndAnglesWithTwoDecimals) {
    MakeBoard(3);
    MakeManager();
    EXPECT_EQ(manager->FloorSplattersToString(), "fall_of_morvash=") << "a level without splatters";
    Unit* unit = MakeUnit("Soldier", {1.5f, 0, 0.5f});
    Hit(unit);
    Transform* s = manager->bloodSplatters()[0].get();
    // Three roundings in one: 0.125 is exact in binary, a true tie, and becomes 0.12; -2.254
    // becomes -2.25; -0.001 becomes 0.00 without a minus sign.
    s->SetLocalPosition(Vector3(0.125f, -2.254f, -0.001f));
    // At a pitch of 90 degrees yaw and roll turn about the same axis, so the same pose has many
    // sets of angles. The stored text must give the whole turn as yaw, 45, and none as roll.
    s->SetLocalEulerAngles(Vector3(90, 45, 0));
    // The level's name and an = sign come first. Each splatter follows as its cell, local position
    // and local angles, parted by * and closed by another =.
    EXPECT_EQ(manager->FloorSplattersToString(), "fall_of_morvash=Cell_1*(0.12, -2.25, 0.00)*(90.00, 45.00, 0.00)=");
}

TEST_F(BloodTest, SavingAtQuitOnlyWhenPlayingFromTheLobby) {
    MakeBoard(1);
    MakeManager();
    // The flag is static and shared with the other tests in the process, so it is put back at the
    // end. The checks in between are EXPECTs, which do not leave the test early and skip that
    // line.
    const bool previous = KorvaneServer::ServerRequest::isPlayingFromLobby;
    KorvaneServer::ServerRequest::isPlayingFromLobby = false;
    manager->OnApplicationQuit();
    EXPECT_FALSE(w.preferences.HasKey("blood"));
    KorvaneServer::ServerRequest::isPlayingFromLobby = true;
    manager->OnApplicationQuit();
    // A level without splatters is still saved, as its name alone.
    EXPECT_EQ(w.preferences.GetString("blood"), "fall_of_morvash=");
    KorvaneServer::ServerRequest::isPlayingFromLobby = previous;
}

struct LoadCase {
    // Becomes part of the test's name, so it has to be unique and made of letters, digits or
    // underscores.
    const char* name;
    const char* stored;
    std::vector<std::string> cells;  // of the loaded splatters, in order
};

class BloodLoadTest : public BloodTest, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(BloodLoadTest, LoadingSkipsWhatItCannotPlaceAndKeepsTheRest) {
    const LoadCase c = GetParam();
    MakeBoard(3);
    MakeManager()->maxFloorBloodSplattersCount = 0;  // loading applies no cap
    w.preferences.SetString("blood", c.stored);
    manager->LoadBloodSplatters();
    std::vector<std::string> cells;
    // The parent's name shows both that the record was placed and on which cell; the list order is
    // that of the stored records.
    for (const auto& ref : manager->bloodSplatters()) cells.push_back(ref->parent()->gameObject()->name());
    EXPECT_EQ(cells, c.cells);
}

// The board has Cell_0 to Cell_2, so Cell_9 cannot be found. A record with a missing field or a
// vector of two parts is dropped on its own, and reading goes on at the next =. A part that is no
// number does not drop its record: it reads as 0 and the splatter is still placed.
INSTANTIATE_TEST_SUITE_P(
    Values, BloodLoadTest,
    ::testing::Values(
        LoadCase{"NameOnly", "fall_of_morvash=", {}},
        LoadCase{"Empty", "", {}},
        LoadCase{"AnotherLevel", "other_level=Cell_0*(0.00, 0.00, 0.00)*(0.00, 0.00, 0.00)=", {}},
        LoadCase{"TwoTogether", "fall_of_morvash=Cell_0*(0.00, 1.00, 0.00)*(90.00, 0.00, 0.00)=Cell_0*(0.00, 1.00, 0.00)*(90.00, 0.00, 0.00)=",
                 {"Cell_0", "Cell_0"}},
        LoadCase{"AMissingCell", "fall_of_morvash=Cell_9*(0.00, 1.00, 0.00)*(90.00, 0.00, 0.00)=Cell_2*(0.00, 1.00, 0.00)*(90.00, 0.00, 0.00)=",
                 {"Cell_2"}},
        LoadCase{"TooFewFields", "fall_of_morvash=Cell_0*(0.00, 1.00, 0.00)=Cell_1*(0.00, 1.00, 0.00)*(90.00, 0.00, 0.00)=", {"Cell_1"}},
        // A vector of two parts: that record is skipped and the others load.
        LoadCase{"AMalformedVector", "fall_of_morvash=Cell_0*(0.00, 1.00)*(90.00, 0.00, 0.00)=Cell_1*(0.00, 1.00, 0.00)*(90.00, 0.00, 0.00)=",
                 {"Cell_1"}},
        LoadCase{"NotANumberReadsAsZero", "fall_of_morvash=Cell_0*(x, 1.00, 0.00)*(90.00, 0.00, 0.00)=", {"Cell_0"}}),
    [](const ::testing::TestParamInfo<LoadCase>& info) { return std::string(info.param.name); });

TEST_F(BloodTest, ARoundTripGivesBackPositionsAndAnglesRoundedToTwoDecimals) {
    MakeBoard(3);
    MakeManager();
    Unit* unit = MakeUnit("Soldier", {1.5f, 0, 0.5f});
    Hit(unit);
    Transform* s = manager->bloodSplatters()[0].get();
    // Each coordinate has a third decimal to lose: 0.126 is stored as 0.13, 1.004 as 1.00 and
    // -0.333 as -0.33.
    s->SetLocalPosition(Vector3(0.126f, 1.004f, -0.333f));
    manager->SaveBloodSplatters();
    UnitsBloodManager* saved = manager;
    // A new manager with an empty list, so the one splatter found in it after loading can only
    // come from the preferences.
    MakeManager();
    ASSERT_NE(manager, saved);
    manager->LoadBloodSplatters();
    ASSERT_EQ(manager->bloodSplatters().size(), 1u);
    const Transform* loaded = manager->bloodSplatters()[0].get();
    EXPECT_EQ(loaded->parent()->gameObject()->name(), "Cell_1");
    EXPECT_NEAR(loaded->localPosition().x, 0.13f, 1e-5f);
    EXPECT_NEAR(loaded->localPosition().y, 1.00f, 1e-5f);
    EXPECT_NEAR(loaded->localPosition().z, -0.33f, 1e-5f);
    // The angles are turned into a rotation again on loading, so looking straight down is checked
    // with a small tolerance.
    EXPECT_NEAR(loaded->forward().y, -1, 1e-4f);
}

TEST_F(BloodTest, TheBloodLevelMakesBlood) { EXPECT_TRUE(UnitsBloodManager::CanWork()); }

class OtherLevelBloodTest : public BloodTest {
protected:
    OtherLevelBloodTest() : BloodTest("SampleChapter1_Mission1") {}
};

TEST_F(OtherLevelBloodTest, SavingAndLoadingWorkInAnyLevel) {
    // CanWork() is false in this level, yet the calls below still load and save, so the level
    // check does not guard them.
    EXPECT_FALSE(UnitsBloodManager::CanWork());
    MakeBoard(2);
    MakeManager();
    w.preferences.SetString("blood", "SampleChapter1_Mission1=Cell_1*(0.00, 1.00, 0.00)*(90.00, 0.00, 0.00)=");
    manager->LoadBloodSplatters();
    ASSERT_EQ(manager->bloodSplatters().size(), 1u);
    manager->SaveBloodSplatters();
    // Loading and saving again must give back the same text. The numbers already have two
    // decimals, so no rounding can change them.
    EXPECT_EQ(w.preferences.GetString("blood"), "SampleChapter1_Mission1=Cell_1*(0.00, 1.00, 0.00)*(90.00, 0.00, 0.00)=");
}

// A unit with stains on its front (two) and back (one).
class BodyBloodTest : public BloodTest {
protected:
    Unit* StainedUnit(const std::string& name) {
        return w.MakeView(name, KorvaneServer::ServerUnit::UnitType::Unit, [&](GameObject& o) {
            auto* capsule = o.AddComponent<CapsuleCollider>();
            capsule->center = Vector3(0, 1, 0);
            // The order fixes the places in the projectors list that the tests use: 0 and 1 are
            // the front stains and 2 is the back one.
            for (auto side : {UnitBloodProjector::DamageSide::Front, UnitBloodProjector::DamageSide::Front,
                              UnitBloodProjector::DamageSide::Back}) {
                GameObject* stain = w.world.CreateTemplate("Stain");
                stain->transform()->SetParent(o.transform(), false);
                stain->AddComponent<Projector>();
                stain->AddComponent<UnitBloodProjector>()->damageSide = side;
            }
            o.AddComponent<UnitBlood>();
        });
    }
    static std::vector<bool> Enabled(Unit* unit) {
        std::vector<bool> out;
        for (const auto& p : unit->GetComponent<UnitBlood>()->projectors) out.push_back(p->IsEnabled());
        return out;
    }
};

TEST_F(BodyBloodTest, AHitSwitchesOnOneStainOfTheStruckSideAndAFloorSplatter) {
    MakeBoard(3);
    MakeManager();
    Unit* unit = StainedUnit("Soldier");
    unit->transform()->SetPosition({1.5f, 0, 0.5f});
    UnitBlood* blood = unit->GetComponent<UnitBlood>();
    blood->CollectProjectors();
    ASSERT_EQ(blood->projectors.size(), 3u);
    // Collecting the stains also leaves them all off, so a fresh unit shows no blood.
    EXPECT_EQ(Enabled(unit), (std::vector<bool>{false, false, false}));
    // The last argument is the struck side: 2 matches the back stain, 1 the right, where this unit
    // has none, and 0 the front.
    manager->GenerateBloodSplatters(unit->gameObject(), unit->transform()->position() + Vector3(0, 1, 0), 2);
    EXPECT_EQ(Enabled(unit), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(manager->bloodSplatters().size(), 1u);
    manager->GenerateBloodSplatters(unit->gameObject(), unit->transform()->position() + Vector3(0, 1, 0), 1);
    // The back stain from the first hit is still on: stains add up from hit to hit, and a hit on
    // another side clears nothing.
    EXPECT_EQ(Enabled(unit), (std::vector<bool>{false, false, true})) << "no stain on the right";
    EXPECT_EQ(manager->bloodSplatters().size(), 2u) << "the floor still bleeds";
    manager->GenerateBloodSplatters(unit->gameObject(), unit->transform()->position() + Vector3(0, 1, 0), 0);
    const std::vector<bool> front = Enabled(unit);
    // Which front stain lights up is drawn at random, so the check only asks that exactly one of
    // the two is on.
    EXPECT_TRUE(front[0] != front[1]) << "one of the two front stains";
    // The dissolve switches every stain off.
    unit->OnStartDisappear();
    EXPECT_EQ(Enabled(unit), (std::vector<bool>{false, false, false}));
}

TEST_F(BodyBloodTest, AReceiverWithoutAUnitLogsAndMakesNothing) {
    MakeBoard(1);
    MakeManager();
    CapturingLogSink log;
    GameObject* rock = w.world.CreateGameObject("Rock");
    manager->GenerateBloodSplatters(rock, Vector3(), 0);
    EXPECT_EQ(log.Messages(LogLevel::Error),
              std::vector<std::string>{"Unit not found for blood splatters. Target: Rock"});
    // Without a Unit on the receiver the call stops before the floor too, although there is a
    // board below.
    EXPECT_TRUE(manager->bloodSplatters().empty());
}

TEST_F(BodyBloodTest, CloneCopiesTheStainsUnderTheNamesakesOfTheirParents) {
    Unit* source = StainedUnit("Source");
    UnitBlood* from = source->GetComponent<UnitBlood>();
    // The source's list is filled first, as it is what Clone copies from.
    from->CollectProjectors();
    Unit* target = w.MakeView("Target", KorvaneServer::ServerUnit::UnitType::Unit, [&](GameObject& o) { o.AddComponent<UnitBlood>(); });
    target->gameObject()->SetName("Source");  // the stains' parent is the model root
    UnitBlood* to = target->GetComponent<UnitBlood>();
    to->Clone(*from);
    ASSERT_EQ(to->projectors.size(), 3u);
    for (const auto& p : to->projectors) {
        EXPECT_EQ(p->transform()->parent(), target->transform());
        // The copies keep the plain name of the original, with nothing added to it.
        EXPECT_EQ(p->gameObject()->name(), "Stain");
    }
    to->ClearProjectors();
    // Asking for the projectors after the clearing does not gather the copies again.
    EXPECT_TRUE(to->GetProjectors().empty());
}

}  // namespace
