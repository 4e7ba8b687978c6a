// The scene's controller as the rules find it.

#include <gtest/gtest.h>

#include <vector>

#include "core/Log.h"
#include "rules/board/GameLogic.h"

namespace {

// A battle controller whose initiative bar records what it is given.
struct RecordingGameLogic : GameLogic {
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
        EXPECT_FALSE(GameLogic::IsExists());
        EXPECT_TRUE(log.Lines().empty());
        EXPECT_EQ(GameLogic::Instance(), nullptr);
        EXPECT_EQ(log.Messages(LogLevel::Error), std::vector<std::string>{
                                                     "Singleton: Can't find object GameLogic you need manualy add it "
                                                     "to scene!"});
    }
    {
        RecordingGameLogic scene;
        GameLogic::SetInstance(&scene);
        ASSERT_TRUE(GameLogic::IsExists());
        GameLogic::Instance()->InitiativeBarService()->AddUnitToBar(nullptr);
        EXPECT_EQ(scene.bar.added.size(), 1u);
    }
    EXPECT_FALSE(GameLogic::IsExists());
}

}  // namespace
