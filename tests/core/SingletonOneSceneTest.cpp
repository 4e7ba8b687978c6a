// The scene's controller as the rules find it.

#include <gtest/gtest.h>

#include <vector>

#include "core/Log.h"
#include "rules/board/GameLogic.h"

namespace {

// A battle controller whose initiative bar records what it is given.
struct RecordingGameLogic : GameLogic {
    // Stores the pointer without dereferencing it, so the test can add a null unit and simply
    // count the call.
    struct Bar : IInitiativeBarService {
        std::vector<KorvaneServer::ServerUnit*> added;
        void AddUnitToBar(KorvaneServer::ServerUnit* unit) override { added.push_back(unit); }
    } bar;
    IInitiativeBarService* InitiativeBarService() override { return &bar; }
    std::vector<KorvaneServer::GameData::QuestObjectData*> objects;
    const std::vector<KorvaneServer::GameData::QuestObjectData*>& QuestObjects() const override { return objects; }
};

TEST(SingletonOneSceneTest, LookupWithoutAfterSetAndAfterDestruction) {
    {
        CapturingLogSink log;
        // IsExists reports a miss silently, while Instance logs an error for the same miss. The
        // empty-log check therefore has to come before the call to Instance.
        EXPECT_FALSE(GameLogic::IsExists());
        EXPECT_TRUE(log.Lines().empty());
        EXPECT_EQ(GameLogic::Instance(), nullptr);
        EXPECT_EQ(log.Messages(LogLevel::Error), std::vector<std::string>{
                                                     "Singleton: Can't find object GameLogic you need manualy add it "
                                                     "to scene!"});
    }
    {
        // The scene is destroyed at the end of this block without SetInstance(nullptr), yet the
        // lookup after the block must find nothing.
        RecordingGameLogic scene;
        GameLogic::SetInstance(&scene);
        ASSERT_TRUE(GameLogic::IsExists());
        GameLogic::Instance()->InitiativeBarService()->AddUnitToBar(nullptr);
        EXPECT_EQ(scene.bar.added.size(), 1u);
    }
    EXPECT_FALSE(GameLogic::IsExists());
}

// A manager found by an installed search, counting its fills.
struct SearchedLogic : korv::SingletonOneScene<SearchedLogic> {
    static constexpr const char* SINGLETON_NAME = "KorvaneCommon.AccountEnergyManager";
    void OnSingletonInit() override { ++inits; }
    int inits = 0;
};

// FindPlaced takes no arguments, so the object it should find is handed over through this global.
SearchedLogic* g_placed = nullptr;
SearchedLogic* FindPlaced() { return g_placed; }

TEST(SingletonOneSceneTest, TheInstalledSearchFillsTheCacheAndTheHookRunsOncePerFill) {
    EXPECT_FALSE(SearchedLogic::IsExists());
    SearchedLogic::SetFinder(&FindPlaced);
    // A search that finds nothing is not remembered as a final answer: the lookup of first below
    // still succeeds.
    EXPECT_FALSE(SearchedLogic::IsExists()) << "nothing placed";
    {
        SearchedLogic first;
        g_placed = &first;
        EXPECT_EQ(SearchedLogic::Instance(), &first);
        EXPECT_TRUE(SearchedLogic::IsExists());
        // Two lookups have been made by now, but the hook ran once, because the second was
        // answered from the cache.
        EXPECT_EQ(first.inits, 1);
        // Cleared while first is still alive, so that the search cannot return a dangling pointer
        // after the block ends.
        g_placed = nullptr;
    }
    EXPECT_FALSE(SearchedLogic::IsExists()) << "forgotten when destroyed";
    SearchedLogic second;
    g_placed = &second;
    EXPECT_EQ(SearchedLogic::Instance(), &second);
    EXPECT_EQ(second.inits, 1);
    g_placed = nullptr;
    // The finder belongs to the class rather than to this test, so it would stay installed after
    // the test ends.
    SearchedLogic::SetFinder(nullptr);
}

}  // namespace
