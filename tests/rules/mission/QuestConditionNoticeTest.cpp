// Which game events a condition looks at: for any other one it changes nothing and gives its quiet
// answer, so that an event whose conditions notice nothing can answer without asking them.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "rules/engine/GameEvents.h"
#include "rules/mission/MissionBoard.h"

namespace korv::testing {
namespace korvane_quest_notice_test {

using C = KorvaneServer::QuestEvents::QuestCondition;
using E = KorvaneServer::QuestEvents::QuestEffect;
using KorvaneServer::GameEvents::GameEventType;
namespace GE = KorvaneServer::GameEvents;

// An event of the class its kind is sent with, about the unit (quest object 5, zone 5, parameter 0).
std::unique_ptr<GE::GameEvent> EventOf(GameEventType id, KorvaneServer::ServerUnit* unit) {
    switch (id) {
        case GameEventType::UnitDied: return std::make_unique<GE::GameUnitDiedEvent>(id, unit, nullptr);
        case GameEventType::EnterTriggerZone: return std::make_unique<GE::GameEnterTriggerZoneEvent>(id, 5, unit);
        case GameEventType::NewTurn: return std::make_unique<GE::GameTurnEvent>(id, 9);
        case GameEventType::QuestGlobalParamChanged:
        case GameEventType::ChangeQuestGlobalParam:
        case GameEventType::ResetQuestGlobalParameter:
            return std::make_unique<GE::GameQuestGlobalParameterEvent>(id, 0, 3);
        case GameEventType::UnitPreparedForTurn:
        case GameEventType::UnitCreated:
        case GameEventType::UnitTakeDamage:
        case GameEventType::UnitHealed: return std::make_unique<GE::GameUnitEvent>(id, unit);
        case GameEventType::UnitUseCard: return std::make_unique<GE::GameUnitUseCardEvent>(id, unit, 1, 0);
        case GameEventType::MissionWon: return std::make_unique<GE::GameEventWithValue>(id, 0);
        case GameEventType::ChallengeComplete:
            return std::make_unique<GE::GameRewardEvent>(id, -1, 1,
                                                         std::vector<KorvaneServer::GameData::RewardItemData>{});
        default: return std::make_unique<GE::GameEvent>(id);
    }
}

TEST_F(MissionBoard, AConditionGivesItsQuietAnswerToAnEventItDoesNotNotice) {
    script->AddGlobalParameter("value", 3);
    ServerUnit& unit = Place(0, 0, 0);
    unit.questObjectId = 5;
    unit.health = 1;
    int quiet = 0;
    for (int type = 0; type <= 16; ++type)
        for (int state = 0; state < 4; ++state) {
            QuestEvent& event = Add("event");
            C& condition = Cond(event, static_cast<CT>(type), {{C::KEY_QUEST_OBJECT_ID, 5}, {C::KEY_VALUE, 100}});
            condition._isComplete = (state & 1) != 0;
            condition.inverse = (state & 2) != 0;
            for (int id = -1; id <= 40; ++id) {
                const auto kind = static_cast<GameEventType>(id);
                if (condition.Notices(kind)) continue;
                ++quiet;
                const bool met = condition._isComplete;
                const auto parameters = condition.parameters;
                const bool answer = condition.QuietAnswer();
                EXPECT_EQ(condition.OnGameEvent(*EventOf(kind, &unit)), answer) << type << " " << state << " " << id;
                EXPECT_EQ(condition._isComplete, met) << type << " " << state << " " << id;
                EXPECT_EQ(condition.parameters.Count(), parameters.Count()) << type << " " << id;
                for (const auto& [key, value] : parameters)
                    EXPECT_EQ(condition.Param(key), value) << type << " " << id << " key " << key;
            }
        }
    EXPECT_GT(quiet, 0);
    EXPECT_FALSE(C().Notices(GameEventType::UnitDied));  // no type
    C kill;
    kill.SetType(CT::KillUnit);
    EXPECT_TRUE(kill.Notices(GameEventType::UnitDied));
    EXPECT_FALSE(kill.Notices(GameEventType::NewTurn));
    C challenge;
    challenge.SetType(CT::ChallengeComplete);
    EXPECT_TRUE(challenge.Notices(GameEventType::GameMessage));
    EXPECT_TRUE(kill.Notices(static_cast<GameEventType>(99)));  // a kind it cannot place: asked
}

TEST_F(MissionBoard, AnEventNothingNoticesStillAnswersAndCompletesFromItsConditions) {
    script->AddGlobalParameter("runs", 0);
    // A met parameter check beside an unmet kill: changed on any event, never complete.
    QuestEvent& waiting = Add("waiting");
    Cond(waiting, CT::GlobalParameterCheck, {{C::KEY_GLOBAL_PARAMETER_INDEX, 0}, {C::KEY_VALUE, 0}}).OnActivate();
    Cond(waiting, CT::KillUnit);
    GE::GameEvent message(GameEventType::GameMessage);
    EXPECT_TRUE(waiting.OnGameEvent(message));
    EXPECT_FALSE(waiting.IsComplete());
    // An inverted kill is met until a kill: the first event of any kind completes its event.
    QuestEvent& inverted = Add("inverted");
    Cond(inverted, CT::KillUnit).inverse = true;
    Eff(inverted, ET::AddToGlobalParameter, {{E::KEY_GLOBAL_PARAMETER_INDEX, 0}, {E::KEY_VALUE, 1}});
    Send(GameEventType::GameMessage);
    EXPECT_TRUE(inverted.IsComplete());
    EXPECT_EQ(Param(0), 1);
    // An unmet kill alone: nothing.
    QuestEvent& kills = Add("kills");
    Cond(kills, CT::KillUnit);
    EXPECT_FALSE(kills.OnGameEvent(message));
    EXPECT_FALSE(kills.IsComplete());
}

TEST_F(MissionBoard, AnEventAsksAgainOnceAConditionsTypeOrListChanges) {
    QuestEvent& event = Add("event");
    C& first = Cond(event, CT::MissionStart);
    Cond(event, CT::NewTurn);
    EXPECT_FALSE(event.MustAsk(GameEventType::UnitDied));
    first.SetType(CT::KillUnit);
    EXPECT_TRUE(event.MustAsk(GameEventType::UnitDied));
    EXPECT_FALSE(event.MustAsk(GameEventType::MissionStart));
    event.RemoveCondition(0);
    EXPECT_FALSE(event.MustAsk(GameEventType::UnitDied));
    EXPECT_TRUE(event.MustAsk(GameEventType::NewTurn));
    auto copy = event.TemplateClone();
    EXPECT_TRUE(copy->MustAsk(GameEventType::NewTurn));
    EXPECT_FALSE(copy->MustAsk(GameEventType::UnitDied));
}

// Counts the quest changes it is told about.
struct QuestChangeCount : KorvaneServer::QuestEvents::QuestEventManager::IQuestListener {
    int changes = 0;
    void QuestChanged() override { ++changes; }
};

// Sets the script's listener when a global parameter is changed.
struct ListenerOnParameterChange : GE::IGameEventsListener {
    KorvaneServer::QuestEvents::QuestEventManager* script = nullptr;
    QuestChangeCount* listener = nullptr;
    void OnGameEvent(GE::GameEvent& e) override {
        if (e.id == GameEventType::ChangeQuestGlobalParam) script->SetListener(listener);
    }
};

TEST_F(MissionBoard, AListenerSetWhileAnEventIsAskedHearsOfItAndOfTheEventsAfter) {
    script->AddGlobalParameter("runs", 0);
    QuestChangeCount count;
    ListenerOnParameterChange setter;
    setter.script = script;
    setter.listener = &count;
    board->AddGameEventsListener(&setter);
    // Met on any event: its effect changes the parameter, and the change sets the listener.
    QuestEvent& first = Add("first");
    Cond(first, CT::KillUnit).inverse = true;
    Eff(first, ET::AddToGlobalParameter, {{E::KEY_GLOBAL_PARAMETER_INDEX, 0}, {E::KEY_VALUE, 1}});
    // Met by the change beside an unmet kill: asked about nothing else, its answer is quiet.
    QuestEvent& after = Add("after");
    Cond(after, CT::GlobalParameterCheck, {{C::KEY_GLOBAL_PARAMETER_INDEX, 0}, {C::KEY_VALUE, 1}});
    Cond(after, CT::KillUnit);
    Send(GameEventType::GameMessage);
    EXPECT_TRUE(first.IsComplete());
    EXPECT_EQ(Param(0), 1);
    EXPECT_FALSE(after.IsComplete());
    EXPECT_TRUE(after.GetConditions()[0]->IsComplete());
    // Told of the first event's completion (the listener was set while it was asked) and of the
    // second event's quiet answer.
    EXPECT_EQ(count.changes, 2);
    board->RemoveGameEventsListener(&setter);
    script->SetListener(nullptr);
}

}  // namespace korvane_quest_notice_test
}  // namespace korv::testing
