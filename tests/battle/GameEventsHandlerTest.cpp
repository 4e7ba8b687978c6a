// The scene's game-event handler and the quest-object base.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/GameEventsHandler.h"
#include "battle/scene/QuestObject.h"
#include "core/Log.h"
#include "engine/GameObject.h"
#include "engine/SceneData.h"
#include "engine/World.h"
#include "rules/engine/GameEvents.h"

namespace {

namespace GameEvents = KorvaneServer::GameEvents;
using GameEvents::GameEventType;

// A quest object that writes "<object name>:<on|off>[ loading]" for each activation.
class RecordingQuestObject : public QuestObjects::QuestObject {
public:
    // The log is borrowed, so the vector has to exist whenever ActivateQuestObject runs.
    explicit RecordingQuestObject(std::vector<std::string>* log) : _log(log) {}
    void ActivateQuestObject(bool activate) override {
        // The loading flag is read during the call, so an entry shows the mode in force at the
        // moment of activation, not when the test checks the log.
        _log->push_back(name() + (activate ? ":on" : ":off") + (isLoading() ? " loading" : ""));
    }

private:
    std::vector<std::string>* _log;
};

class GameEventsHandlerTest : public ::testing::Test {
protected:
    // The id is set after the component has been added, so a handler that should find the object
    // under its id has to be made after this call.
    RecordingQuestObject* Place(const std::string& objectName, int32_t questObjectId) {
        auto* object = world.CreateGameObject(objectName)->AddComponent<RecordingQuestObject>(&log);
        object->questObjectId = questObjectId;
        return object;
    }
    // The test body makes the handler, not the fixture, so this may be called only once the
    // handler exists.
    void Send(GameEventType type, int32_t questObjectId) {
        GameEvents::GameQuestObjectEvent e(type, questObjectId, -1);
        handler->OnGameEvent(e);
    }

    korv::engine::World world;
    std::vector<std::string> log;
    // Declared last and so destroyed first, while the world whose objects it refers to is still
    // there.
    std::unique_ptr<GameEventsHandler> handler;
};

TEST_F(GameEventsHandlerTest, ObjectsOfAnIdSwitchInNameOrder) {
    Place("Obj2", 5);
    Place("Obj10", 5);
    Place("Other", 6);
    Place("Obj1", 5)->gameObject()->SetActive(false);  // inactive at creation: not found
    handler = std::make_unique<GameEventsHandler>();
    // Three of the four placed objects are listed: Obj10, Obj2 and Other.
    ASSERT_EQ(handler->GetQuestObjects().size(), 3u);
    EXPECT_EQ(handler->GetQuestObjects()[0]->name(), "Obj10");  // ordinal: "1" < "2"

    Send(GameEventType::ActivateQuestObject, 5);
    Send(GameEventType::DeactivateQuestObject, 6);
    Send(GameEventType::ActivateQuestObject, 7);  // no object of that id
    // Obj2 was placed before Obj10 but switches after it, so name order and not creation order
    // decides. The event for id 7 leaves no entry.
    EXPECT_EQ(log, (std::vector<std::string>{"Obj10:on", "Obj2:on", "Other:off"}));
}

TEST_F(GameEventsHandlerTest, LoadingModeReachesTheActivatedObjects) {
    Place("A", 1);
    handler = std::make_unique<GameEventsHandler>();
    handler->SetIsLoading(true);
    Send(GameEventType::ActivateQuestObject, 1);
    // Cleared between the two events, so the second entry must come without the loading suffix.
    handler->SetIsLoading(false);
    Send(GameEventType::DeactivateQuestObject, 1);
    handler->PrepareAfterLoading();  // no object follows the script's parameters
    EXPECT_EQ(log, (std::vector<std::string>{"A:on loading", "A:off"}));
}

TEST_F(GameEventsHandlerTest, ObjectsMadeLaterOrDestroyedAreLeftOut) {
    RecordingQuestObject* gone = Place("Gone", 1);
    handler = std::make_unique<GameEventsHandler>();
    Place("Later", 1);
    // The handler was made while this object existed, so the event below has to pass over a
    // destroyed object instead of calling it.
    world.DestroyImmediate(gone->gameObject());
    Send(GameEventType::ActivateQuestObject, 1);
    EXPECT_TRUE(log.empty());
}

TEST_F(GameEventsHandlerTest, ActionEffectWithoutUnitOrActionIsRefused) {
    handler = std::make_unique<GameEventsHandler>();
    // The sink has to exist before the event is sent in order to capture the warning.
    CapturingLogSink sink;
    GameEvents::PlayActionEffectOnUnitEvent effect(nullptr, nullptr);
    handler->OnGameEvent(effect);
    EXPECT_TRUE(sink.Contains(LogLevel::Warning, "GameLogic: Wrong params in PlayActionEffectOnUnit"));
    // Other events are not the handler's.
    sink.Clear();
    GameEvents::GameMessageEvent message(1, "text");
    handler->OnGameEvent(message);
    EXPECT_TRUE(sink.Lines().empty());
}

TEST(GameEventsHandlerQuestObject, BaseDoesNothingAndLoadsItsIdFromSceneData) {
    korv::engine::World world;
    // Registered first, because the template below names the component by its type string.
    QuestObjects::QuestObject::RegisterType();
    korv::engine::GameObject* made = korv::engine::SceneBuilder::BuildTemplate(world, nlohmann::json::parse(R"({
        "template": {"name": "Switch",
                     "components": [{"type": "QuestObjects.QuestObject", "fields": {"questObjectId": 7}}]}})"),
                                                                               "switch.template.json");
    auto* object = made->GetComponent<QuestObjects::QuestObject>();
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->questObjectId, 7);
    EXPECT_FALSE(object->isLoading());
    object->ActivateQuestObject(true);
    // The rules see it as their quest object.
    const KorvaneServer::GameData::QuestObjectData& data = *object;
    EXPECT_EQ(data.questObjectId, 7);
}

}  // namespace
