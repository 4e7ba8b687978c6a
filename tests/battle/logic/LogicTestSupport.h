#pragma once
// The logic queue's test kit: scripted actions and logics that write what they
// do into one shared log, a logic factory that makes the scripted logics (the
// queue's one way in for them), a world whose frame time the test sets, and
// small builders of cards and received messages.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/logic/AbstractGameAction.h"
#include "battle/logic/AbstractLogic.h"
#include "battle/logic/ILogicFactory.h"
#include "battle/logic/LogicProcessor.h"
#include "data/tables/CardData.h"
#include "data/tables/CardsDB.h"
#include "engine/World.h"
#include "protocol/messages/events/CardUsedEvent.h"
#include "protocol/messages/events/KillUnitsEvent.h"

namespace logic_test {

using KorvaneServer::Events::AbstractGameEvent;
using KorvaneServer::Events::CardUsedEvent;
using KorvaneServer::Events::KillUnitsEvent;
using KorvaneServer::GameData::CardData;

using CallLog = std::vector<std::string>;

// Runs for `runs` steps after its first (0: finishes at the first step), writing its name at each step.
class ScriptedAction : public AbstractGameAction {
public:
    ScriptedAction(std::string name, CallLog* log, int runs) : name(std::move(name)), _log(log), _runs(runs) {}

    // Flags: 'p' parallel, 'l' always-last, 's' passable, 'q' pauser, 'z' asks for a pause while running.
    static std::shared_ptr<ScriptedAction> Make(const std::string& name, CallLog* log, int runs,
                                                const std::string& flags) {
        auto action = std::make_shared<ScriptedAction>(name, log, runs);
        for (char flag : flags) {
            if (flag == 'p') action->SetIsParallel(true);
            if (flag == 'l') action->SetAlwaysLast(true);
            if (flag == 's') action->SetPassable(true);
            if (flag == 'q') action->SetIsPauser(true);
            if (flag == 'z') action->_asksPause = true;
        }
        return action;
    }

    std::string name;
    int steps = 0;

protected:
    GameActionResult OnUpdate() override {
        ++steps;
        if (_log) _log->push_back(name);
        const bool running = steps <= _runs;
        return GameActionResult(running, running && _asksPause);
    }

private:
    CallLog* _log;
    int _runs;
    bool _asksPause = false;
};

// The log's lines, joined by spaces.
inline std::string Joined(const CallLog& lines) {
    std::string text;
    for (const std::string& line : lines) text += (text.empty() ? "" : " ") + line;
    return text;
}

// The queue as names, "*" marking always-last actions: "P1 P2 M* S".
inline std::string Describe(const LogicProcessor& processor) {
    std::string text;
    for (const auto& action : processor.GameActions()) {
        if (!text.empty()) text += ' ';
        if (auto* scripted = dynamic_cast<const ScriptedAction*>(action.get())) text += scripted->name;
        else text += '?';
        if (action->alwaysLast()) text += '*';
    }
    return text;
}

// A logic that runs until it is told to end; it writes "<name>:<what>" for its steps and calls.
class ScriptedLogic : public AbstractLogic {
public:
    ScriptedLogic(std::string name, CallLog* log) : name(std::move(name)), _log(log) {}

    void Prepare(std::shared_ptr<CardUsedEvent> e, bool isMainLogic) override {
        replayed = std::move(e);
        _isMainLogic = isMainLogic;
        _prepareFromServerEvent = true;
        Write("prepare-event");
    }
    // The base preparation, after which the logic plays as if it had its unit
    // (no unit view exists in these tests; without one the base has ended it).
    void Prepare(UnitHandle unit, const CardData* card, int32_t cardIndex, bool isMainLogic) override {
        AbstractLogic::Prepare(std::move(unit), card, cardIndex, isMainLogic);
        endedAtPreparation = _isEnd;
        _isEnd = false;
        Write("prepare");
    }
    void SetSlotIndex(int32_t slotIndex, bool reload) override {
        this->slotIndex = slotIndex;
        this->reload = reload;
    }
    void Clear() override {
        AbstractLogic::Clear();
        Write("clear");
    }
    void Stop() override { Write("stop"); }
    void Update() override {
        ++steps;
        Write("step");
        if (steps == pauseAtStep) SetIsPaused(true);
        if (steps == endAtStep) ForceEnd();
    }
    void OnEvent(GameLogicEvents eventId, const std::any&) override {
        Write("event " + korv::EnumToString(eventId));
    }
    bool CanBeCanceled() override { return true; }
    bool CanBeStopped() override { return true; }
    void OnServerResponse(std::shared_ptr<AbstractResponse>, bool needToSkip) override {
        Write(needToSkip ? "answer skip" : "answer");
    }
    void OnServerEvent(std::shared_ptr<AbstractEvent>) override { Write("server event"); }

    bool ReceivedGameEndedEvent() const { return _receivedGameEndedEvent; }
    int32_t CardIndex() const { return _cardIndex; }

    std::string name;
    std::shared_ptr<CardUsedEvent> replayed;
    int steps = 0;
    int pauseAtStep = -1;
    int endAtStep = -1;
    int32_t slotIndex = -2;
    bool endedAtPreparation = false;
    bool reload = false;
    // A move logic that waits for the player's choice of facing.
    bool waitingForDirection = false;

private:
    void Write(const std::string& what) {
        if (_log) _log->push_back(name + ":" + what);
    }
    CallLog* _log;
};

// Makes scripted logics named after their kind and their order ("move1", "use2", "kill3"),
// and keeps what it was asked.
class ScriptedLogicFactory : public ILogicFactory {
public:
    explicit ScriptedLogicFactory(CallLog* log) : _log(log) {}

    std::shared_ptr<AbstractLogic> CreateMoveLogic(bool isJump, bool isTeleport, bool isIterruptable) override {
        moves.push_back({isJump, isTeleport, isIterruptable});
        return Make("move", moveLogics);
    }
    std::shared_ptr<AbstractLogic> CreateEquipOrReloadLogic() override { return Make("equip", otherLogics); }
    std::shared_ptr<AbstractLogic> CreateUseCardLogic() override { return Make("use", otherLogics); }
    std::shared_ptr<AbstractLogic> CreateKillUnitsLogic(std::shared_ptr<KillUnitsEvent> e, bool isMainLogic,
                                                        bool needRestoreCameraPosition, int32_t weaponId) override {
        kills.push_back({e, isMainLogic, needRestoreCameraPosition, weaponId});
        return Make("kill", otherLogics);
    }
    bool IsKillUnitsEventValid(const KillUnitsEvent& e) override {
        for (int32_t id : e.unitIds)
            if (id >= firstMissingUnitId) return false;
        return true;
    }
    bool IsMoveLogic(const AbstractLogic& logic) override {
        for (const auto& move : moveLogics)
            if (move.get() == &logic) return true;
        return false;
    }
    bool IsWaitingForUnitChangeDirection(const AbstractLogic& logic) override {
        return static_cast<const ScriptedLogic&>(logic).waitingForDirection;
    }

    struct Move {
        bool isJump, isTeleport, isIterruptable;
    };
    struct Kill {
        std::shared_ptr<KillUnitsEvent> e;
        bool isMainLogic, needRestoreCameraPosition;
        int32_t weaponId;
    };
    std::vector<Move> moves;
    std::vector<Kill> kills;
    std::vector<std::shared_ptr<ScriptedLogic>> moveLogics;
    std::vector<std::shared_ptr<ScriptedLogic>> otherLogics;
    // Kill events naming a unit id from here on are not valid (their units are not in the scene).
    int32_t firstMissingUnitId = 1000;
    int made = 0;

private:
    std::shared_ptr<AbstractLogic> Make(const std::string& kind, std::vector<std::shared_ptr<ScriptedLogic>>& into) {
        auto logic = std::make_shared<ScriptedLogic>(kind + std::to_string(++made), _log);
        into.push_back(logic);
        return logic;
    }
    CallLog* _log;
};

// Cards of the test table: a move, a use, an equip and a jump.
constexpr int32_t MOVE_CARD = 501;
constexpr int32_t USE_CARD = 502;
constexpr int32_t EQUIP_CARD = 503;
constexpr int32_t JUMP_CARD = 504;

inline CardData MakeCard(int32_t id, CardData::Type type,
                         CardData::ActionType actionType = CardData::ActionType::None) {
    CardData card;
    card.id = id;
    card.name = "Card" + std::to_string(id);
    card.type = type;
    card.actionType = actionType;
    card.additionalActionType = CardData::ActionType::None;
    card.armorCompatibility = {true};
    return card;
}

inline std::unique_ptr<CardUsedEvent> MakeCardUsed(int32_t unitId, int32_t cardId, int32_t action,
                                                   bool isInterruptor = false) {
    auto e = std::make_unique<CardUsedEvent>();
    e->unitId = unitId;
    e->cardId = cardId;
    e->action = static_cast<uint8_t>(action);
    e->isInterruptor = isInterruptor;
    return e;
}

// Appends a triggered event to a message's list.
template <class Message>
void Trigger(Message& message, std::unique_ptr<AbstractGameEvent> e) {
    if (!message.triggeredEvents) message.triggeredEvents.emplace();
    message.triggeredEvents->push_back(std::move(e));
}

// A processor with the scripted factory, in a world whose frame time the test sets, with the test cards.
class LogicQueueFixture : public ::testing::Test {
protected:
    LogicQueueFixture() {
        KorvaneServer::GameData::CardsDB::SetItems(
            {MakeCard(MOVE_CARD, CardData::Type::Move), MakeCard(USE_CARD, CardData::Type::Use),
             MakeCard(EQUIP_CARD, CardData::Type::Equip),
             MakeCard(JUMP_CARD, CardData::Type::Use, CardData::ActionType::Jump)});
        SetFrameTime(0.02f);
        processor = std::make_unique<LogicProcessor>();
        processor->SetLogicFactory(&factory);
    }
    ~LogicQueueFixture() override { KorvaneServer::GameData::CardsDB::SetItems({}); }

    void SetFrameTime(float seconds) { world.time().deltaTime = seconds; }
    std::shared_ptr<ScriptedAction> Queue(const std::string& name, int runs, const std::string& flags = "",
                                          int position = -1) {
        auto action = ScriptedAction::Make(name, &log, runs, flags);
        processor->AddGameAction(action, position);
        return action;
    }
    const CardData* Card(int32_t id) { return KorvaneServer::GameData::CardsDB::Get(id); }

    korv::engine::World world;
    CallLog log;
    ScriptedLogicFactory factory{&log};
    std::unique_ptr<LogicProcessor> processor;
};

}  // namespace logic_test
