// The lobby's character model cache: one model per unit and use, made once,
// its layer set on every request; the keys; the failures.

#include <gtest/gtest.h>

#include "battle/scene/Spawner.h"
#include "battle/scene/UnitBundleWorld.h"
#include "battle/units/Unit.h"
#include "core/Log.h"
#include "engine/GameObject.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "lobby/CharactersModelsManager.h"

namespace korvane_characters_models_test {

namespace engine = korv::engine;
using DataType = UnitsTypes::DataType;

// Asks the model manager for units and checks which requests share one object and in what state it
// is handed out. ModelsWorld gives the manager a spawner whose entries turn a unit id into a model
// name, and the manager finds the model by that name among the loaded units. Tests that ask for a
// model therefore call LoadUnits first and stop if it fails. The key test needs no world, as the
// key is a static calculation.
constexpr int32_t kWarden = 1;
constexpr int32_t kSentinel = 24;

struct ModelsWorld {
    view_test::UnitBundleWorld units;
    engine::World& w = units.world;
    CharactersModelsManager* manager = nullptr;

    ModelsWorld() {
        engine::GameObject* spawnerObject = w.CreateGameObject("PlayerSpawner");
        // Made inactive before the component is added, so the spawner does not start up and serves
        // only as a list of entries.
        spawnerObject->SetActive(false);
        auto* spawner = spawnerObject->AddComponent<Spawner>();
        // The third entry names a model that does not exist, for the failure after a successful
        // look-up. An id missing from the list, such as 2, fails one step earlier.
        spawner->spawnUnits = {{static_cast<DataType>(kWarden), "Warden_Unit"},
                               {static_cast<DataType>(kSentinel), "HiveSentinel_Unit"},
                               {static_cast<DataType>(33), "NoSuchModel_Unit"}};
        manager = w.CreateGameObject("CharactersModelsManager")->AddComponent<CharactersModelsManager>();
        manager->playerSpawnerPrefab = spawner;
    }
};

// For id 12 a screen's key is 12 * 2 = 24 and the scene's 24 + 1 = 25. The next id starts at 26,
// so even keys belong to screens, odd ones to the scene, and no two units share one. Levels 1, 7
// and -1 change nothing.
TEST(CharactersModelsManager, TheKeyIsTwiceTheIdPlusOneForTheSceneAndIgnoresTheLevel) {
    EXPECT_EQ(CharactersModelsManager::CalculateHash(12, 1, true), 24);
    EXPECT_EQ(CharactersModelsManager::CalculateHash(12, 7, true), 24);
    EXPECT_EQ(CharactersModelsManager::CalculateHash(12, -1, false), 25);
    EXPECT_EQ(CharactersModelsManager::CalculateHash(0, 3, false), 1);
}

// A screen's and the scene's model of one unit are two models; each is made once and
// only re-layered afterwards; a screen's keeps its animator, the scene's keeps nothing.
TEST(CharactersModelsManager, ScreenAndSceneModelsDifferAndNoneIsMadeTwice) {
    ModelsWorld m;
    ASSERT_TRUE(m.units.LoadUnits());
    // The arguments are the unit id, the layer, the level and whether a screen asks.
    engine::GameObject* scene = m.manager->GetModel(kSentinel, 8, 1, false);
    engine::GameObject* screen = m.manager->GetModel(kSentinel, 5, 1, true);
    ASSERT_NE(scene, nullptr);
    ASSERT_NE(screen, nullptr);
    EXPECT_NE(scene, screen);
    EXPECT_EQ(m.manager->CachedCount(), 2u);
    EXPECT_EQ(m.manager->GetModel(kSentinel, 9, 4, false), scene) << "another level, the same model";
    EXPECT_EQ(m.manager->GetModel(kSentinel, 5, 1, true), screen);
    EXPECT_EQ(m.manager->CachedCount(), 2u);
    // The model was made with layer 8; the later request found it in the cache and still set its
    // own layer.
    EXPECT_EQ(scene->layer(), 9);
    for (const engine::GameObject* model : {scene, screen}) {
        EXPECT_FALSE(model->activeSelf()) << "the caller shows it";
        EXPECT_EQ(model->transform()->parent(), m.manager->transform());
        const Unit* unit = model->GetComponent<Unit>();
        ASSERT_NE(unit, nullptr);
        EXPECT_FALSE(unit->enabled());
        // The flag includes inactive objects, which is needed because the models are handed out
        // inactive. The check for an empty list keeps the loop below from passing without looking
        // at a collider.
        const auto colliders = model->GetComponentsInChildren<engine::Collider>(true);
        EXPECT_FALSE(colliders.empty());
        for (const engine::Collider* collider : colliders) EXPECT_FALSE(collider->enabled());
    }
    const auto* screenAnimator = screen->GetComponent<engine::Animator>();
    const auto* sceneAnimator = scene->GetComponent<engine::Animator>();
    ASSERT_NE(screenAnimator, nullptr);
    ASSERT_NE(sceneAnimator, nullptr);
    EXPECT_TRUE(screenAnimator->enabled());
    EXPECT_FALSE(sceneAnimator->enabled());

    // A destroyed model is made again.
    m.manager->DestroyModel(kSentinel, 1, false);
    // Only the scene's entry goes; the screen's model of the same unit has its own key and stays.
    EXPECT_EQ(m.manager->CachedCount(), 1u);
    engine::GameObject* again = m.manager->GetModel(kSentinel, 8, 1, false);
    // Not compared with the first pointer, since a new object may be given the address of the
    // destroyed one.
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(m.manager->CachedCount(), 2u);
}

// Id 2 has no spawn entry and logs an error; id 33 has one, but its model cannot be loaded, which
// logs a warning. Neither failure leaves an entry in the cache.
TEST(CharactersModelsManager, AUnitWithoutASpawnEntryOrAModelGivesNone) {
    ModelsWorld m;
    ASSERT_TRUE(m.units.LoadUnits());
    CapturingLogSink log;
    EXPECT_EQ(m.manager->GetModel(2, 0, 1, true), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Not found character model for id=2 (Barrel_01_red)"));
    EXPECT_EQ(m.manager->GetModel(33, 0, 1, false), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Cannot load unit NoSuchModel_Unit"));
    EXPECT_EQ(m.manager->CachedCount(), 0u);
}

}  // namespace korvane_characters_models_test
