// The one-scene search, the cross-scene managers and the object pool.

#include <gtest/gtest.h>

#include "core/Log.h"
#include "engine/World.h"
#include "shell/ObjectsPool.h"
#include "shell/SceneSingleton.h"
#include "shell/SingletonCrossScene.h"
#include "shell/ShellWorld.h"

namespace {

namespace engine = korv::engine;

// Checks a component singleton looked up in the current scene, a singleton that makes its own
// object and outlives scene loads, and a pool that parks and hands out copies of a prefab. The
// singleton tests use a manager class apiece, because every instantiation of the template is a
// type with statics of its own. Log sinks are made just before the calls whose messages matter, so
// messages from the set-up stay out of the comparisons. The pool tests share a fixture whose
// prefab has a child object, which shows whether a change reaches the whole copy.
class SearchedManager : public SceneSingleton<SearchedManager> {
public:
    // Appears in the expected error text; the objects in the test are called "Dialogs", so the
    // lookup does not go by this name.
    static constexpr const char* SINGLETON_NAME = "KorvaneCommon.DialogsManager";
    void OnSingletonInit() override { ++inits; }
    int inits = 0;
};

TEST(SingletonOneSceneSearch, FoundOnFirstUseInitOncePerFillAndFoundAgainInANewScene) {
    shell_test::ShellWorld shell;
    engine::World& world = shell.world;
    CapturingLogSink log;
    // With no manager in the scene, asking for the instance must give null and log an error, not
    // make one.
    EXPECT_FALSE(SearchedManager::IsExists());
    EXPECT_EQ(SearchedManager::Instance(), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Singleton: Can't find object KorvaneCommon.DialogsManager you need "
                                              "manualy add it to scene!"));

    auto* first = world.CreateGameObject("Dialogs")->AddComponent<SearchedManager>();
    ASSERT_TRUE(SearchedManager::IsExists());
    EXPECT_EQ(SearchedManager::Instance(), first);
    // Asked a second time so that the count of 1 below shows a repeated call does not run the hook
    // again.
    EXPECT_EQ(SearchedManager::Instance(), first);
    EXPECT_EQ(first->inits, 1) << "the hook runs once per fill";
    engine::Ref<SearchedManager> firstHandle(first);

    // The Single load destroys the first manager, so a pointer kept from before would dangle;
    // Instance() has to search again.
    world.sceneManager().LoadSceneNow("Other", engine::LoadSceneMode::Single);
    EXPECT_FALSE(firstHandle) << "the scene's manager went with its scene";
    auto* second = world.CreateGameObject("Dialogs")->AddComponent<SearchedManager>();
    ASSERT_EQ(SearchedManager::Instance(), second);
    EXPECT_EQ(second->inits, 1);
}

class MadeManager : public SingletonCrossScene<MadeManager> {
public:
    static constexpr const char* SINGLETON_NAME = "KorvaneClient.EventCountersManager";
};

TEST(SingletonCrossSceneTest, CreatedNamedAndKeptAcrossALoad) {
    shell_test::ShellWorld shell;
    engine::World& world = shell.world;
    CapturingLogSink log;
    MadeManager* made = MadeManager::Instance();
    ASSERT_NE(made, nullptr);
    // The object's name is the prefix "(singleton) " followed by SINGLETON_NAME.
    EXPECT_EQ(made->gameObject()->name(), "(singleton) KorvaneClient.EventCountersManager");
    EXPECT_TRUE(log.Contains(LogLevel::Info, "[Singleton] instance of KorvaneClient.EventCountersManager : "
                                             "(singleton) KorvaneClient.EventCountersManager' was created."));
    EXPECT_EQ(MadeManager::Instance(), made);

    world.sceneManager().LoadSceneNow("Other", engine::LoadSceneMode::Single);
    // One frame is run after the load, so that a removal put off to the next step would show up
    // too.
    world.Step(0.02f);
    EXPECT_EQ(MadeManager::Instance(), made) << "the made object survives a single load";
    EXPECT_EQ(world.FindObjectsOfType<MadeManager>().size(), 1u);
}

class QuitManager : public SingletonCrossScene<QuitManager> {
public:
    static constexpr const char* SINGLETON_NAME = "AdsHelper";
};

TEST(SingletonCrossSceneTest, AfterQuitWarnsAndCreatesNothing) {
    engine::World world;
    QuitManager* made = QuitManager::Instance();
    ASSERT_NE(made, nullptr);
    world.ApplicationQuit();
    // Quit comes first, then the object is destroyed by hand: no live instance is left to return,
    // and the quit state must stop a new one from being made.
    world.DestroyImmediate(made->gameObject());
    CapturingLogSink log;
    EXPECT_EQ(QuitManager::Instance(), nullptr);
    EXPECT_EQ(log.Messages(LogLevel::Warning),
              std::vector<std::string>{"[Singleton] Instance 'AdsHelper' already destroyed on application quit."});
    // A null result alone would not show this: an object could have been made and left in the
    // world.
    EXPECT_TRUE(world.FindObjectsOfType<QuitManager>().empty());
}

class TwinManager : public SingletonCrossScene<TwinManager> {
public:
    static constexpr const char* SINGLETON_NAME = "Notifications";
};

TEST(SingletonCrossSceneTest, TwoPresentLogsAndUsesTheFirst) {
    engine::World world;
    auto* first = world.CreateGameObject("A")->AddComponent<TwinManager>();
    world.CreateGameObject("B")->AddComponent<TwinManager>();
    CapturingLogSink log;
    EXPECT_EQ(TwinManager::Instance(), first);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "[Singleton] Something went wrong, there is more than 1 singleton!"));
    EXPECT_EQ(world.FindObjectsOfType<TwinManager>().size(), 2u) << "nothing made";
}

class Booster : public engine::Behaviour {};

class ObjectsPoolTest : public ::testing::Test {
protected:
    void SetUp() override {
        // SetUp runs before each pool test, so the registration is repeated under the same name.
        engine::ComponentTypes::Register<Booster>("TestBooster");
        holder = world.CreateGameObject("Holder");
        // A layer the test can recognise: the pool's container and its parked copies are expected
        // to take it from the holder.
        holder->SetLayer(5);
        prefab = world.CreateTemplate("Booster");
        prefab->AddComponent<Booster>();
        world.CreateGameObject("Part")->transform()->SetParent(prefab->transform());
    }
    engine::World world;
    engine::GameObject* holder = nullptr;
    engine::GameObject* prefab = nullptr;
};

TEST_F(ObjectsPoolTest, SizeZeroGrowsAndRecyclesTheSameCopy) {
    // Nothing is parked at size 0, so the first Get() has to make a copy.
    ObjectsPool<Booster> pool(holder->transform(), 0, prefab->GetComponent<Booster>());
    EXPECT_EQ(pool.container()->name(), "_gameObjectsPool_Booster");
    EXPECT_EQ(pool.container()->layer(), 5);
    EXPECT_EQ(pool.parkedCount(), 0);
    Booster* got = pool.Get();
    ASSERT_NE(got, nullptr);
    EXPECT_TRUE(got->gameObject()->activeSelf());
    // The child is moved to layer 0 while the copy is out, so finding 5 after Return() shows that
    // returning sets the layer again.
    got->gameObject()->transform()->GetChild(0)->gameObject()->SetLayer(0);
    pool.Return(got);
    EXPECT_FALSE(got->gameObject()->activeSelf());
    EXPECT_EQ(got->transform()->parent(), pool.container()->transform());
    EXPECT_EQ(got->transform()->GetChild(0)->gameObject()->layer(), 5) << "layer set on the whole copy";
    EXPECT_EQ(pool.Get(), got);
}

TEST_F(ObjectsPoolTest, PreMadeCopiesOldestFirstAndASecondReturnOnlyLogs) {
    ObjectsPool<engine::GameObject> pool(holder->transform(), 2, prefab);
    EXPECT_EQ(pool.parkedCount(), 2);
    EXPECT_FALSE(pool.container()->transform()->GetChild(0)->gameObject()->activeSelf());
    engine::GameObject* a = pool.Get();
    engine::GameObject* b = pool.Get();
    EXPECT_NE(a, b);
    EXPECT_EQ(pool.GetGameObject(a), a);
    pool.Return(a);
    CapturingLogSink log;
    // The second return must leave one parked entry; two entries for the same object would hand it
    // to two users at once.
    pool.Return(a);
    EXPECT_EQ(log.Messages(LogLevel::Error), std::vector<std::string>{"Attemt to return instance already in pool"});
    EXPECT_EQ(pool.parkedCount(), 1);
    // The one parked copy comes back first; the next Get() finds the pool empty while b is still
    // out, so it has to give a third object.
    EXPECT_EQ(pool.Get(), a);
    EXPECT_NE(pool.Get(), b) << "an empty pool makes a new copy";
}

}  // namespace
