#pragma once
// One condition of a quest event: its type, its integer parameters in file
// order, and whether it has been met.

#include <cstdint>
#include <memory>
#include <string>

#include "core/Dictionary.h"
#include "core/EnumNames.h"
#include "rules/engine/GameEventType.h"

namespace korv {
class BinaryReader;
class BinaryWriter;
}  // namespace korv
namespace KorvaneServer {
class ServerUnit;
}
namespace KorvaneServer::GameEvents {
class GameEvent;
}
namespace KorvaneServer::GameData {
class LevelData;
}

namespace KorvaneServer::QuestEvents {

class QuestEvent;

class QuestCondition {
public:
    static constexpr int32_t KEY_UNIT = 0;
    static constexpr int32_t KEY_COUNT = 1;
    static constexpr int32_t KEY_CURRENT_COUNT = 2;
    static constexpr int32_t KEY_QUEST_OBJECT_ID = 3;
    static constexpr int32_t KEY_TURN_DELAY = 4;
    static constexpr int32_t KEY_CHECK_TYPE = 5;
    static constexpr int32_t KEY_GLOBAL_PARAMETER_INDEX = 7;
    static constexpr int32_t KEY_VALUE = 8;
    static constexpr int32_t KEY_TEAM = 9;

    KORV_NESTED_ENUM(CheckType, int32_t, GreaterEqual = 0, Equal = 1, Less = 2)
    KORV_NESTED_ENUM(CheckUnitType, int32_t, UnitType = 0, QuestObjectId = 1, MainHero = 2, None = 3)
    KORV_NESTED_ENUM(Type, uint8_t, None = 0, KillUnit = 1, MissionStart = 2, EnterTriggerZone = 3,
                     KillUnitWithQuestObjectId = 4, WonMission = 5, NewTurn = 6, GlobalParameterCheck = 7,
                     UnitsInTriggerZone = 8, UnitsOnLevelMoreOrEqual = 9, UnitsOnLevelLessOrEqual = 10,
                     UnitHealthPercentLessOrEqual = 11, ChallengeComplete = 12, UnitUseCard = 13,
                     IsMainPlayerSpawner = 14, GlobalParametersCompare = 15)

    bool _isComplete = false;
    korv::Dictionary<int32_t, int32_t> parameters;
    bool inverse = false;

    QuestCondition() = default;
    // One condition record of a block of that version.
    QuestCondition(korv::BinaryReader& reader, uint8_t version);

    Type type() const { return _type; }
    // A new type empties the parameters and puts in its defaults; the same type changes nothing.
    void SetType(Type type);
    void Save(korv::BinaryWriter& writer) const;
    void SetOwner(QuestEvent* owner) { _owner = owner; }
    QuestEvent* GetOwner() const { return _owner; }
    const std::string& GetTextId() const { return _textId; }
    void SetTextId(std::string textId) { _textId = std::move(textId); }
    // Met: the completion flag differs from inverse.
    bool IsComplete() const { return inverse != _isComplete; }
    int32_t Param(int32_t key) const { return parameters.GetValueOrDefault(key, 0); }

    // Evaluates the condition on a game event; true when it counted or holds.
    bool OnGameEvent(GameEvents::GameEvent& e);
    // Run when its event is activated on a board.
    void OnActivate();
    void Reset();
    // The types that are evaluated again once complete.
    bool NeedRecheckOnAnyEvent() const;
    // The game events of the kinds a condition of this type looks at, one bit each (EventBit); one
    // of any other kind changes nothing, and OnGameEvent answers QuietAnswer().
    uint64_t NoticedEvents() const { return NoticedEvents(_type); }
    bool Notices(GameEvents::GameEventType id) const { return (NoticedEvents() & EventBit(id)) != 0; }
    // A kind's bit; every bit for a kind outside the list, which every condition notices.
    static constexpr uint64_t EventBit(GameEvents::GameEventType id) {
        const int32_t bit = static_cast<int32_t>(id) + 1;  // Empty (-1) is bit 0
        return bit >= 0 && bit < 64 ? uint64_t{1} << bit : ~uint64_t{0};
    }
    // What OnGameEvent answers for an event the condition does not notice: the met flag of the
    // types that are evaluated again once complete and answer it whatever the event.
    bool QuietAnswer() const {
        return _isComplete && (_type == Type::GlobalParameterCheck || _type == Type::GlobalParametersCompare ||
                               _type == Type::UnitHealthPercentLessOrEqual);
    }

    static bool CompareParameters(int32_t checkType, int32_t p0, int32_t p1);
    std::unique_ptr<QuestCondition> TemplateClone() const;
    std::string ToString() const;
    // Throws the first problem against the board; changes nothing.
    void ChechForPossibleErrors() const;

private:
    static constexpr uint64_t NoticedEvents(Type type) {
        using E = GameEvents::GameEventType;
        constexpr auto of = EventBit;
        switch (type) {
            case Type::KillUnit:
            case Type::KillUnitWithQuestObjectId: return of(E::UnitDied);
            case Type::MissionStart: return of(E::MissionStart);
            case Type::EnterTriggerZone: return of(E::EnterTriggerZone);
            case Type::WonMission: return of(E::MissionWon);
            case Type::NewTurn: return of(E::NewTurn);
            case Type::GlobalParameterCheck:
            case Type::GlobalParametersCompare: return of(E::QuestGlobalParamChanged);
            case Type::UnitsInTriggerZone: return of(E::EnterTriggerZone) | of(E::UnitDied);
            case Type::UnitsOnLevelMoreOrEqual:
            case Type::UnitsOnLevelLessOrEqual:
                return of(E::UnitDied) | of(E::UnitPreparedForTurn) | of(E::UnitCreated);
            case Type::UnitHealthPercentLessOrEqual: return of(E::UnitTakeDamage) | of(E::UnitHealed);
            case Type::UnitUseCard: return of(E::UnitUseCard);
            // They look at the account or the board on every event.
            case Type::ChallengeComplete:
            case Type::IsMainPlayerSpawner: return ~uint64_t{0};
            default: return 0;  // a type outside the list looks at nothing
        }
    }
    GameData::LevelData* Level() const;
    bool EvaluateKill(GameEvents::GameEvent& e);
    bool EvaluateUnitsInZone(GameEvents::GameEvent& e);
    bool CountInZoneNow(GameData::LevelData& level);
    bool UnitEntersZone(const GameData::LevelData& level, const ServerUnit* unit) const;
    int32_t GlobalValue(int32_t index) const;

    Type _type = Type::None;
    std::string _textId;
    QuestEvent* _owner = nullptr;
};

}  // namespace KorvaneServer::QuestEvents
