#pragma once
// One examination of a reaction card during a card use: its two conditions,
// the team filter, where its action goes and with what power. The card use
// asks it once per target; a trigger that fired keeps the actions it created
// and applies them once. A received trigger carries only its actions, its
// applied flag and when it acts, and replays its actions from their ints.

#include <cstdint>
#include <memory>
#include <string>

#include "core/EnumNames.h"
#include "data/serialization/Serializable.h"
#include "data/tables/CardData.h"
#include "rules/cards/TriggerConditionEnums.h"

namespace KorvaneServer {
class ServerUnit;
}
namespace KorvaneServer::GameData {
class CellData;
class LevelData;
}  // namespace KorvaneServer::GameData
namespace KorvaneServer::Actions {
class Action;
class CardActionMutableData;
}  // namespace KorvaneServer::Actions

namespace KorvaneServer::Triggers {

class Trigger : public korv::Serializable {
public:
    using CardData = GameData::CardData;
    using CellData = GameData::CellData;
    using LevelData = GameData::LevelData;
    using Action = Actions::Action;
    using CardActionMutableData = Actions::CardActionMutableData;

    // One of the two conditions of a trigger card.
    class Condition {
    public:
        using Type = TriggerConditionEnums::Type;
        using CheckWhenType = TriggerConditionEnums::CheckWhenType;
        // Whom a unit count near the owner takes in.
        KORV_NESTED_ENUM(UnitsKind, int32_t, Allies = 0, Enemies = 1, AllyMainHero = 2, EnemyMainHero = 3, All = 4)

        Type type = Type::None;
        CheckWhenType checkWhenType = CheckWhenType::WhenWeUse;
        int32_t param1 = 0;
        int32_t param2 = 0;

        void Clear() {
            type = Type::None;
            param1 = 0;
            param2 = 0;
        }
        bool IsWhenWeUse() const { return checkWhenType == CheckWhenType::WhenWeUse; }
        bool IsWhenUseOnUs() const { return checkWhenType == CheckWhenType::WhenUseOnUs; }
        bool IsWhenWeUseThis() const { return checkWhenType == CheckWhenType::WhenWeUseThis; }
    };

    // Where a trigger card sits when the card use examines it.
    KORV_NESTED_ENUM(TriggerSourceType, int32_t, None = 0, Hand = 1, Status = 2, Equipment = 3,
                     WeaponImprovement = 4, CurrentCard = 5, Buff = 6)

    Trigger();
    ~Trigger() override;
    Trigger(const Trigger&) = delete;
    Trigger& operator=(const Trigger&) = delete;

    // Prepares one examination of the owner's trigger card during the user's use of userCard.
    void Setup(ServerUnit* cardOwner, const CardData* card, ServerUnit* user, const CardData* userCard,
               int32_t multiplier);
    // Both conditions from the card; untouched for a card that is not a trigger.
    void GetParametersFromCard();
    // The test for one target: true when the trigger fires for it (its actions are then created).
    bool CheckConditionAndCreateAction(LevelData* level, CardActionMutableData* cardMutableData,
                                       CellData* targetCell);
    // Both conditions alone, on a trigger card.
    bool CheckCondition(LevelData* level, CellData* targetCell);
    // The team filter: a unit on the cell must be of side's team (Ally) or another (Enemy); the
    // trigger passes the card's owner.
    static bool CheckTargetTeamCondition(const ServerUnit* side, const CardData* card, const CellData* targetCell);
    void CreateAndAddAction(CellData* targetCell, CardActionMutableData* cardMutableData);
    // Uses every action in order, then marks the trigger applied.
    void ApplyEffect(LevelData* level);
    // A received trigger: every action rebinds from its ints.
    void SetupFromData(LevelData* level);

    // max(|row difference|, |column difference|); 0 when a cell is missing.
    static int32_t GetDistance(const CellData* src, const CellData* dst);
    int32_t GetUnitsCountNearMe(int32_t radius, Condition::UnitsKind kind) const;

    bool IsAssaultTrigger() const { return _card && _card->IsAssault(); }
    bool MustBeUsedAfterSourceCardAction() const { return _isAfterMainActionTrigger; }
    // The first condition is checked WhenWeUseThis: skipped after the main actions when the use missed.
    bool MustCheckSuccess() const { return _firstCondition.IsWhenWeUseThis(); }
    // Whether the actions have been applied (also: calculated on the side that sent the trigger).
    bool IsCalculated() const { return _calculated; }
    const korv::List<std::unique_ptr<Action>>& Actions() const { return _actions; }
    int32_t Power() const { return _power; }
    std::string ToString() const;

    KORV_SERIALIZABLE(Trigger)

private:
    // The check-when gate, then the condition's own test.
    bool CheckConditionOf(const Condition& condition, CellData* targetCell);
    bool EvaluateCondition(const Condition& condition, const ServerUnit* targetUnit, const CellData* targetCell);
    bool IsWeaponCard() const { return _userCard && _userCard->IsWeapon(); }
    const GameData::WeaponData* UserWeapon() const { return _userCard ? _userCard->weapon : nullptr; }
    LevelData* Board() const;

    Condition _firstCondition;
    Condition _secondCondition;
    ServerUnit* _user = nullptr;
    const CardData* _userCard = nullptr;
    const CardData* _card = nullptr;
    ServerUnit* _cardOwner = nullptr;
    bool _isTarget = false;
    LevelData* _level = nullptr;
    korv::List<std::unique_ptr<Action>> _actions;
    bool _actionForSelfUseCreated = false;
    bool _calculated = false;
    int32_t _power = 1;
    int32_t _multiplier = 0;
    CardData::AdditionActionTargetType _triggerActionTargetType = CardData::AdditionActionTargetType::Self;
    bool _isAfterMainActionTrigger = false;
};

}  // namespace KorvaneServer::Triggers
