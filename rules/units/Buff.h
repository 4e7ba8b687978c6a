#pragma once
// A passive rule on a battle unit, from upgrades and armour traits: when an
// event happens to its owner and a condition holds, it plays a card or changes
// effort, action points or trigger actions, or marks a special ability.

#include <cstdint>
#include <memory>
#include <vector>

#include "data/serialization/Serializable.h"
#include "rules/units/BuffEnums.h"

namespace korv {
class BinaryReader;
class BinaryWriter;
}  // namespace korv
namespace KorvaneServer {
class ServerUnit;
}
namespace KorvaneServer::GameData {
class BuffData;
class CardData;
class CellData;
}  // namespace KorvaneServer::GameData
namespace KorvaneServer::Triggers {
class Trigger;
}

namespace KorvaneServer::Buffs {

class Buff {
public:
    using ConditionType = BuffEnums::ConditionType;
    using EventType = BuffEnums::EventType;
    using UseType = BuffEnums::UseType;
    using SpecialType = BuffEnums::SpecialType;
    using CardData = GameData::CardData;
    using Trigger = Triggers::Trigger;

    Buff();
    ~Buff();
    Buff(const Buff&) = delete;
    Buff& operator=(const Buff&) = delete;

    // Both reset the use counter and rebuild the trigger; a card id of 0 is no card.
    void Setup(ConditionType conditionType, EventType eventType, UseType useType, SpecialType specialType,
               const CardData* card, int32_t useCount, int32_t value);
    void Setup(const GameData::BuffData& row);
    void SetOwner(ServerUnit* owner);
    // A CheckTrigger buff with an owner and a card gets the trigger of its card,
    // which must be a trigger card.
    void CreateTrigger();

    const CardData* GetCard(EventType eventType) const { return eventType == _eventType ? _card : nullptr; }
    const CardData* GetCard() const { return _card; }
    int32_t GetValue() const { return _value; }
    SpecialType GetSpecialType() const { return _specialType; }
    ConditionType GetConditionType() const { return _conditionType; }
    EventType GetEventType() const { return _eventType; }
    UseType GetUseType() const { return _useType; }
    int32_t GetUseCount() const { return _useCount; }
    int32_t GetUseCounter() const { return _useCounter; }
    ServerUnit* GetOwner() const { return _owner; }
    // -1 uses is no limit.
    bool CanBeUsed() const { return _useCount == -1 || _useCounter < _useCount; }
    // Remembers the owner's cell at its turn start.
    void PrepareForTurn();
    // The owner's cell at the start of its turn.
    const GameData::CellData* LastCell() const { return _lastCell; }

    // The general check; CardUsed, KillUnits and the two trigger events must use their own checks.
    void CheckAndApply(EventType eventType);
    // The owner just used the card with the action (a UseCardActionCodes value).
    void CheckAndApplyCardUsed(const CardData* card, int32_t action);
    void CheckAndApplyKillUnits(const CardData* card, const std::vector<ServerUnit*>& killedUnits, bool killWithRage,
                                bool overwatch);
    void CheckAndApplySpawnUnits(ServerUnit* spawnedUnit);
    void CheckAndApplyTriggersUsed(int32_t triggersNum, int32_t triggersNumOnlyMove,
                                   const korv::List<std::unique_ptr<Trigger>>& triggers);
    // When apply is set: counts a use and uses the buff's card.
    void ApplyBuff(bool apply);
    // Plays the card on the engine's board (nothing on a client copy or without a card); a null
    // user is the owner, or for UseCardOnMainHero the main hero of the owner's team.
    void UseCard(const CardData* card, ServerUnit* user);
    // Every other unit of the owner's team and of kind Unit, within the radius of the buff's
    // value when it is above 0, uses the card.
    void UseCardOnMatesInRadius();
    ServerUnit* GetMainHero() const;
    ServerUnit* GetPet() const;

    // Four type bytes, card id (0 for none), use count, value, use counter.
    void Save(korv::BinaryWriter& writer) const;
    // Throws InvalidDataException naming the field for a type byte outside its enumeration.
    void Load(korv::BinaryReader& reader, ServerUnit* owner);

private:
    bool CheckCondition(EventType eventType) const;
    bool CheckCardUsedCondition(const CardData* card, int32_t action) const;
    void CountUse() { ++_useCounter; }

    ServerUnit* _owner = nullptr;
    ConditionType _conditionType = ConditionType::None;
    EventType _eventType = EventType::None;
    UseType _useType = UseType::None;
    SpecialType _specialType = SpecialType::Normal;
    const CardData* _card = nullptr;
    int32_t _value = 0;
    std::unique_ptr<Trigger> _trigger;
    int32_t _useCount = -1;
    int32_t _useCounter = 0;
    GameData::CellData* _lastCell = nullptr;
    int32_t _cardPower = 0;
};

}  // namespace KorvaneServer::Buffs
