// The battle managers: the object pool, unit models by data id, the game
// speed switch and the haste-AI option.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <vector>

#include "battle/scene/AIHasteManager.h"
#include "battle/scene/GameSpeed.h"
#include "battle/scene/SpawnObjectManager.h"
#include "battle/scene/UnitBundleWorld.h"
#include "battle/scene/UnitsManager.h"
#include "battle/units/UnitColliders.h"
#include "battle/units/UnitSounds.h"
#include "battle/units/ViewWorld.h"
#include "core/Log.h"
#include "engine/Time.h"

namespace {

using korv::engine::GameObject;
using korv::engine::Quaternion;
using korv::engine::Time;
using korv::engine::Vector3;
using view_test::ViewWorld;

// Builds a fresh world with one pool manager and a two-level template, Spark with Glow beneath it.
// No pool exists until a test asks for one, so the same setup serves both routes: pooled instances
// are switched off, parked under the manager and reused, while copies made without a pool are
// destroyed when handed back.
class BattleManagersTest : public ::testing::Test {
protected:
    BattleManagersTest() {
        manager = w.world.CreateGameObject("Pool")->AddComponent<SpawnObjectManager>();
        effect = w.world.CreateTemplate("Spark");
        GameObject* glow = w.world.CreateTemplate("Glow");
        // Glow joins the template before a copy is made, so a spawned Spark has it as child 0.
        glow->transform()->SetParent(effect->transform(), false);
    }

    ViewWorld w;
    SpawnObjectManager* manager = nullptr;
    GameObject* effect = nullptr;
};

TEST_F(BattleManagersTest, ThePoolGrowsByOneWhenEveryInstanceIsOut) {
    manager->CreateObjectsPool(effect, 4);
    manager->CreateObjectsPool(effect, 9);  // the first pool stays
    // Still 4, not 9 or 13: a second request for the same template neither replaces nor extends
    // its pool.
    ASSERT_EQ(manager->PoolOf(effect).size(), 4u);
    // Names carry a zero-based index, so the third instance is Spark2 and the one added later as
    // the fifth is Spark4.
    EXPECT_EQ(manager->PoolOf(effect)[2]->name(), "Spark2");
    EXPECT_FALSE(manager->PoolOf(effect)[0]->activeSelf());
    EXPECT_EQ(manager->PoolOf(effect)[0]->transform()->parent(), manager->transform());
    std::vector<GameObject*> out;
    for (int i = 0; i < 4; ++i) out.push_back(manager->Spawn(effect, {1, 2, 3}, Quaternion::Euler(0, 90, 0)));
    // An instance stays in the pool's list while it is out, which is why the two lists can be
    // compared after four spawns.
    EXPECT_EQ(out, manager->PoolOf(effect)) << "taken in list order";
    EXPECT_TRUE(out[0]->activeSelf());
    EXPECT_EQ(out[0]->transform()->parent(), nullptr);
    EXPECT_EQ(out[0]->transform()->position(), Vector3(1, 2, 3));
    // Set up after the four spawns that fit, so the warning found below belongs to the fifth.
    CapturingLogSink log;
    GameObject* fifth = manager->Spawn(effect);
    EXPECT_EQ(fifth->name(), "Spark4");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "SpawnManager: pool size for : Spark increased. New size = 5"));
    EXPECT_EQ(manager->PoolOf(effect).size(), 5u);

    manager->DestroyObject(out[1]);
    EXPECT_FALSE(out[1]->activeSelf());
    EXPECT_EQ(out[1]->transform()->parent(), manager->transform());
    // The other four are still out, so the search through the list stops at index 1 and the pool
    // need not grow to 6.
    EXPECT_EQ(manager->Spawn(effect), out[1]) << "the first free one again";
    korv::engine::Ref<GameObject> kept = out[1];
    // A destruction asked for by DestroyObject would have taken effect by the end of this frame
    // and emptied the handle.
    w.Frame();
    EXPECT_TRUE(kept) << "putting away never destroys";
}

TEST_F(BattleManagersTest, AChildPutAwayComesBackWithItsPooledParent) {
    manager->CreateObjectsPool(effect, 1);
    GameObject* spark = manager->Spawn(effect);
    GameObject* glow = spark->transform()->GetChild(0)->gameObject();
    // Glow is not an entry of the pool, but it sits under one, so it is switched off and its
    // parent stays in use.
    manager->DestroyObject(glow);
    EXPECT_FALSE(glow->activeSelf());
    EXPECT_TRUE(spark->activeSelf());
    manager->DestroyObject(spark);
    // With a pool of one, the same Spark has to come back, and spawning it also switches its child
    // on again.
    EXPECT_EQ(manager->Spawn(effect), spark);
    EXPECT_TRUE(glow->activeSelf());
}

TEST_F(BattleManagersTest, ObjectsThePoolDidNotMakeAreDestroyed) {
    EXPECT_EQ(manager->Spawn(nullptr), nullptr);
    manager->DestroyObject(nullptr);
    GameObject* plain = manager->Spawn(effect, {4, 0, 0}, Quaternion::identity());  // no pool: a plain copy
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->transform()->position(), Vector3(4, 0, 0));
    // Spawning without a pool does not create one on the side; asking for the missing pool gives
    // an empty list.
    EXPECT_TRUE(manager->PoolOf(effect).empty());
    korv::engine::Ref<GameObject> plainHandle = plain;
    manager->DestroyObject(plain);
    korv::engine::Ref<GameObject> stranger = w.world.CreateGameObject("Stranger");
    manager->DestroyObject(stranger.get());
    // The handles are tested after a frame because destruction is complete by then.
    w.Frame();
    EXPECT_FALSE(plainHandle);
    EXPECT_FALSE(stranger);
}

class BattleManagersSpeedTest : public ::testing::Test {
protected:
    void SetUp() override { speed = w.world.CreateGameObject("Speed")->AddComponent<GameSpeed>(); }
    // The time scale is static state shared by the whole process, so a speed left at 2 or 0.5
    // would leak into the next test.
    void TearDown() override { Time::SetTimeScale(1); }

    ViewWorld w;
    GameSpeed* speed = nullptr;
};

TEST_F(BattleManagersSpeedTest, TheSwitchEasesTheTimeScaleAndStopsWithin001) {
    EXPECT_FALSE(speed->enabled()) << "no easing until a switch";
    EXPECT_TRUE(speed->IsSpeedNormal());
    speed->IncreaseSpeed();
    EXPECT_EQ(speed->GetTargetSpeed(), 2);
    w.Frame(0.05f);
    const float eased = Time::timeScale();
    EXPECT_GT(eased, 1);
    EXPECT_LT(eased, 2);
    // The time scale is still between 1 and 2 and would truncate to 1, so during easing the answer
    // must come from the speed being eased to.
    EXPECT_EQ(speed->GetTargetSpeed(), 2) << "while easing";
    speed->IncreaseSpeed();  // already increased: nothing changes
    EXPECT_TRUE(speed->enabled());
    int frames = 0;
    // The limit of 600 frames, 30 s of game time, keeps a speed that never settles from hanging
    // the run; the check after the loop then fails.
    while (speed->enabled() && frames < 600) {
        w.Frame(0.05f);
        ++frames;
    }
    EXPECT_FALSE(speed->enabled());
    EXPECT_EQ(Time::timeScale(), 2.0f) << "set exactly at the end";
    speed->DecreaseSpeed();
    EXPECT_TRUE(speed->IsSpeedNormal());
    // No frame has passed since the switch back, so the time scale is still 2 while the target
    // already reads 1.
    EXPECT_EQ(speed->GetTargetSpeed(), 1);
}

TEST_F(BattleManagersSpeedTest, AResetIsImmediate) {
    speed->IncreaseSpeed();
    w.Frame(0.05f);
    speed->ResetSpeed(true);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FALSE(speed->enabled());
    EXPECT_TRUE(speed->IsSpeedNormal());
    // The component is disabled here, so no easing overrides the 1.7 set by hand.
    Time::SetTimeScale(1.7f);
    EXPECT_EQ(speed->GetTargetSpeed(), 1) << "the current time scale, truncated";
    speed->normalSpeed = 0.5f;
    speed->ResetSpeed(false);
    // A reset goes to normalSpeed rather than to a fixed 1, and it needs no frame with either
    // argument.
    EXPECT_EQ(Time::timeScale(), 0.5f);
}

TEST(BattleManagersHaste, TheOptionIsReadAtStartAndAgainWhenMarked) {
    ViewWorld w;
    auto* haste = w.world.CreateGameObject("Haste")->AddComponent<AIHasteManager>();
    haste->hastedAI.rotateTime = 0.1f;
    // Set before the first frame, because that is when the component reads the option.
    w.preferences.SetInt("haste_ai", 1);
    w.Frame();
    EXPECT_TRUE(haste->IsAIHaste());
    w.preferences.SetInt("haste_ai", 0);
    w.Frame();
    EXPECT_TRUE(haste->IsAIHaste()) << "not marked";
    haste->SetDirty();
    w.Frame();
    EXPECT_FALSE(haste->IsAIHaste());
    // The configured values can be read even while haste is off.
    EXPECT_FLOAT_EQ(haste->GetHastedAIDefaults().rotateTime, 0.1f);
    EXPECT_TRUE(AIHasteManager::IsExists());
}

TEST(BattleManagersUnits, AUnitModelComesFromItsDataIdsRecord) {
    view_test::UnitBundleWorld w;
    ASSERT_TRUE(w.LoadUnits());
    auto* units = w.world.CreateGameObject("Units")->AddComponent<UnitsManager>();
    // Two records share data id 24; the first in the list wins, so HiveSentinel is made and Warden
    // is not.
    units->units = {Spawner::SpawnUnit(UnitsTypes::DataType::None, "Nobody"),
                    Spawner::SpawnUnit(static_cast<UnitsTypes::DataType>(24), "HiveSentinel"),
                    Spawner::SpawnUnit(static_cast<UnitsTypes::DataType>(24), "Warden")};
    Unit* sentinel = units->GetUnit(static_cast<UnitsTypes::DataType>(24));
    ASSERT_NE(sentinel, nullptr);
    EXPECT_EQ(sentinel->gameObject()->name(), "HiveSentinel_Unit(Clone)");
    EXPECT_EQ(sentinel->prefabId, 24);
    EXPECT_NE(sentinel->GetHealth(), nullptr);
    EXPECT_NE(sentinel->shadowPlane(), nullptr);
    EXPECT_EQ(units->GetUnit(UnitsTypes::DataType::None), nullptr) << "a model not in the bundle";
    EXPECT_EQ(units->GetUnit(UnitsTypes::DataType::Mine), nullptr) << "no record";
}

// Every unit row of the sample data has its model in the sample bundle: a unit
// view with health, a ring, accessories on its body, colliders, sounds and a shadow.
TEST(BattleManagersUnits, EverySampleUnitRowHasItsModel) {
    view_test::UnitBundleWorld w;
    const auto asset = korv::engine::ResourceStore::ReadJson("BundlesData.asset.json");
    ASSERT_TRUE(asset);
    // Replaces the bundle data installed by the world's constructor, so it must come after the
    // world is built and before LoadUnits.
    BundlesData::Install(BundlesData::FromJson(*asset, "BundlesData.asset.json"));
    ASSERT_TRUE(w.LoadUnits());
    std::ifstream rowsFile(std::string(KORVANE_SOURCE_DIR) + "/content/sample/data/Units.json");
    const nlohmann::json rows = nlohmann::json::parse(rowsFile);
    // With no rows the loop below would pass without checking a model.
    ASSERT_FALSE(rows.empty());
    for (const auto& row : rows) {
        std::string model = row["name"].get<std::string>();
        // Model names have no spaces, so a row called "Hive Sentinel" would look up
        // "HiveSentinel".
        std::erase(model, ' ');
        SCOPED_TRACE(model);
        GameObject* made = AssetsLoader::Instance()->InstantiateUnitSync(model);
        ASSERT_NE(made, nullptr);
        Unit* unit = made->GetComponent<Unit>();
        ASSERT_NE(unit, nullptr);
        EXPECT_EQ(unit->prefabId, row["default_prefab_id"].get<int32_t>());
        EXPECT_EQ(static_cast<int32_t>(unit->type), row["unit_type"].get<int32_t>());
        EXPECT_NE(unit->GetHealth(), nullptr);
        ASSERT_NE(unit->GetHUD(), nullptr);
        EXPECT_NE(unit->GetHUD()->highlight.get(), nullptr);
        ASSERT_NE(unit->GetAccessories(), nullptr);
        EXPECT_NE(unit->GetAccessories()->mesh.get(), nullptr);
        ASSERT_NE(unit->GetColliders(), nullptr);
        EXPECT_EQ(unit->GetColliders()->colliders.size(), 1u);
        EXPECT_NE(made->GetComponent<UnitSounds>(), nullptr);
        ASSERT_NE(unit->shadowPlane(), nullptr);
        // The body is 0.7 wide per cell of unit size: 0.7 for size 1 and 1.4 for size 2.
        const float width = made->transform()->Find("Body")->localScale().x;
        EXPECT_FLOAT_EQ(width, 0.7f * static_cast<float>(row["size"].get<int32_t>())) << "a 2 x 2 unit twice as wide";
    }
}

}  // namespace
