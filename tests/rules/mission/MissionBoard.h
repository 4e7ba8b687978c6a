/*
 * Builds a small scriptable board for the mission tests and records the game events it sends.
 * SetUp describes the level as bytes, loads it, takes the script manager from the board and
 * subscribes the log. Tests then add events with conditions and effects through the helpers, place
 * units and send game events. The board passes these on to the script and to the log. Events
 * belong to the script once added, so the helpers return references that tests go on changing.
 */
#pragma once
// A 4 x 4 client board (team 0 human, team 1 computer) with trigger zone 5
// on (0, 0) and (0, 1) and spawner 2, and helpers to script it in code.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "rules/mission/QuestEventManager.h"
#include "support/BoardFixtures.h"

namespace korv::testing {

// Keeps every game event id the board hands out.
struct GameEventLog : KorvaneServer::GameEvents::IGameEventsListener {
    std::vector<KorvaneServer::GameEvents::GameEventType> ids;
    std::vector<std::pair<int32_t, int32_t>> ratings;
    void OnGameEvent(KorvaneServer::GameEvents::GameEvent& e) override {
        ids.push_back(e.id);
        // The id alone decides the cast, so this id must be sent with a GameChangeRatingEvent.
        if (e.id == KorvaneServer::GameEvents::GameEventType::ChangeAccountRating) {
            const auto& r = static_cast<KorvaneServer::GameEvents::GameChangeRatingEvent&>(e);
            ratings.emplace_back(r.ratingId, r.value);
        }
    }
};

class MissionBoard : public ::testing::Test {
protected:
    using QuestEvent = KorvaneServer::QuestEvents::QuestEvent;
    using QuestCondition = KorvaneServer::QuestEvents::QuestCondition;
    using QuestEffect = KorvaneServer::QuestEvents::QuestEffect;
    using CT = QuestCondition::Type;
    using ET = QuestEffect::Type;
    using GameEventType = KorvaneServer::GameEvents::GameEventType;
    using ServerUnit = KorvaneServer::ServerUnit;

    // The log is subscribed last, so whatever loading the level sends is not in it and a test
    // starts with empty lists.
    void SetUp() override {
        LevelBytes level = LevelBytes::OpenGrid(4, 4);
        level.zones.push_back({5, false, {{0, 0}, {0, 1}}});
        LevelBytes::Spawner spawner;
        spawner.questObjectId = 2;
        spawner.team = 1;
        spawner.cells = {{3, 3}};
        spawner.units = {1};
        spawner.levels = {1};
        spawner.weights = {1};
        level.spawners.push_back(spawner);
        board = LoadBoard(level);
        board->SetTeamsHumanity({{0, true}, {1, false}});
        script = board->GetQuestEventManager();
        board->AddGameEventsListener(&log);
    }

    // The id is the number of events already added: the first event gets 0, the next 1. Effects
    // that name an event by id rely on this.
    QuestEvent& Add(const std::string& name, bool active = true) {
        auto event = std::make_unique<QuestEvent>(name, static_cast<int32_t>(script->GetEvents().size()), board.get());
        event->SetActive(active);
        QuestEvent& ref = *event;
        script->AddEvent(std::move(event));
        return ref;
    }
    // The pairs are set after SetType, so they win over a value the type sets under the same key.
    static QuestCondition& Cond(QuestEvent& event, CT type, std::vector<std::pair<int32_t, int32_t>> params = {}) {
        auto condition = std::make_unique<QuestCondition>();
        condition->SetType(type);
        for (const auto& [key, value] : params) condition->parameters.Set(key, value);
        QuestCondition& ref = *condition;
        event.AddCondition(std::move(condition));
        return ref;
    }
    static QuestEffect& Eff(QuestEvent& event, ET type, std::vector<std::pair<int32_t, QuestEffect::Value>> params = {}) {
        auto effect = std::make_unique<QuestEffect>();
        effect->SetType(type);
        for (const auto& [key, value] : params) effect->parameters.Set(key, value);
        QuestEffect& ref = *effect;
        event.AddEffect(std::move(effect));
        return ref;
    }
    // The unit gets its cell before UnitCreated, so the board handles it as already standing
    // there.
    ServerUnit& Place(int32_t i, int32_t j, int32_t team = 0, int32_t definition = 1) {
        ServerUnit* unit = board->CreateUnit(0, definition, team, 1);
        unit->SetCell(board->GetCell(i, j));
        board->UnitCreated(unit);
        return *unit;
    }
    void Send(GameEventType type) {
        KorvaneServer::GameEvents::GameEvent e(type);
        board->SendGameEvent(e);
    }
    // Leaves the health alone: a test that counts living units must set it to 0 first.
    void Died(ServerUnit& unit, int32_t killedByTeam) {
        unit.killedByTeam = killedByTeam;
        KorvaneServer::GameEvents::GameUnitDiedEvent e(GameEventType::UnitDied, &unit, nullptr);
        board->SendGameEvent(e);
    }
    // The index follows the order of the AddGlobalParameter calls, from 0.
    int32_t Param(int32_t index) const { return script->GetGlobalParameterValueByIndex(index); }

    BoardUnits units;
    std::unique_ptr<KorvaneServer::GameData::LevelData> board;
    // Borrowed from the board, so it is valid only as long as the board is.
    KorvaneServer::QuestEvents::QuestEventManager* script = nullptr;
    GameEventLog log;
};

}  // namespace korv::testing
