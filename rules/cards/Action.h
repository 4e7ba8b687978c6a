#pragma once
// One card effect on one target cell. An action works in two halves: the
// calculating half decides every outcome (random draws included) and writes it
// as ints into the parameter array; the using half applies those ints to the
// board. Only the type, the ints, the calculated flag and the data type travel,
// so a received action applies the same outcome without calculating again.

#include <cstdint>
#include <string>
#include <vector>

#include "data/serialization/Serializable.h"
#include "data/tables/CardData.h"
#include "rules/board/CellData.h"
#include "rules/cards/CardActionMutableData.h"
#include "rules/cards/ComputedInts.h"
#include "rules/cards/ModifyParamEnums.h"
#include "rules/engine/GameEventType.h"

namespace KorvaneServer {
class ServerUnit;
}
namespace KorvaneServer::GameData {
class CellData;
class LevelData;
}  // namespace KorvaneServer::GameData

namespace KorvaneServer::Actions {

class Action : public korv::Serializable {
    KORV_SERIALIZABLE(Action)

public:
    using CardData = GameData::CardData;
    using CellData = GameData::CellData;
    using LevelData = GameData::LevelData;
    using ActionType = CardData::ActionType;
    using ModifierType = ModifyParamEnums::ModifierType;

    // Which parameter set of the card the action reads.
    KORV_NESTED_ENUM(DataType, int32_t, Normal = 0, Additional = 1, Trigger = 2)
    // The header slots of the computed ints; a class's own results start at MaxParam.
    KORV_NESTED_ENUM(Param, int32_t, UserId = 0, CardId = 1, TargetCellI = 2, TargetCellJ = 3, MaxParam = 4)

    // A card with this weapon id acts on its user when its target cell is empty.
    static constexpr int32_t SELF_TARGET_EFFECT_INITIALIZER_CARD_ID = 2122;

    // The type the factory made the action for.
    ActionType actionType = ActionType::None;

    ~Action() override = default;

    // "(type: ...; data_type: ...; params: (...); p_calculated: ...;)".
    virtual std::string ToString() const;
    // Answers of the computed ints; false unless a class says otherwise.
    virtual bool TargetWillDie() const { return false; }
    virtual bool IsDealAtLeastOneDamage() const { return false; }
    virtual bool IsDealFullDamage() const { return false; }

    // Binds the action: clears the computed ints and copies the card's parameter
    // set of the data type. user, card and target may be null.
    void SetData(ServerUnit* user, const CardData* card, DataType dataType, CellData* target, int32_t qtePercent);
    // The unit and card a received record's actions were bound to last. The actions of one
    // record share them, and nothing changes the board's units or the card table while a
    // record is bound, so each is looked up once for the record.
    struct BoundLookups {
        bool hasUser = false;
        int32_t userId = 0;
        ServerUnit* user = nullptr;
        bool hasCard = false;
        int32_t cardId = 0;
        const CardData* card = nullptr;
    };
    // Rebinds a received action from its header ints on this board; without ints it
    // logs "Params not calculated!" and stays unbound. An unknown card id throws
    // the card table's error.
    void SetDataFromParameters(LevelData* level) {
        BoundLookups none;
        SetDataFromParameters(level, none);
    }
    // The same for one of a record's actions, bound in turn on one board.
    void SetDataFromParameters(LevelData* level, BoundLookups& last);
    // Attaches the target's working copy; a trigger action ignores it unless it is
    // a ModifyParam action. The caller keeps the copy alive while the action lives.
    void SetCardActionMutableData(CardActionMutableData* data);
    void SetCardActionParameters(const std::vector<int32_t>& parameters) { _cardActionParameters.assign(parameters); }
    // Throws ArgumentException "Power should be >= 1" below 1.
    void SetPower(int32_t power);
    // Stores the board, calculates once, then applies.
    void Use(LevelData* level);
    // Computes the ints unless they already are.
    void Calculate();

    // The card parameter at the index: from the working copy when one is attached
    // (not for ModifyParam), else from the action's own copy; 0 without a copy.
    int32_t GetParameter(int32_t index) const {
        if (_cardActionParameters.empty() || index < 0) return 0;
        const auto at = static_cast<size_t>(index);
        if (actionType != ActionType::ModifyParam && _cardMutableData)
            return at < _cardMutableData->parameters.size() ? _cardMutableData->parameters[at] : 0;
        return at < _cardActionParameters.size() ? _cardActionParameters[at] : 0;
    }
    // Changes the action's own copy of a card parameter.
    void ModifyParameter(int32_t index, ModifierType modifyType, int32_t value);
    // One hit's accuracy test: true when the hit misses. Draws from the shared
    // generator unless the hit can't miss.
    bool MissHit(const ServerUnit* targetUnit) const;
    int32_t GetAccuracy() const;
    // Sends PlayActionEffectOnUnitEvent through the board when the card has an
    // effect for the data type.
    void PlayEffectOn(ServerUnit* unit);
    int32_t GetEffectId() const;
    // The index of the card parameter a status power or trigger multiplier replaces; -1 for none.
    int32_t GetParameterIndexForStatusPower() const { return GetParameterIndexForModifyByStatusPower(); }

    CellData* GetTarget() const { return _target; }
    ServerUnit* GetUser() const { return _user; }
    const CardData* GetCard() const { return _card; }
    LevelData* GetLevel() const { return _level; }
    DataType GetDataType() const { return _dataType; }
    int32_t GetPower() const { return _power; }
    int32_t GetQtePercent() const { return _qtePercent; }
    CardActionMutableData* GetCardMutableData() const { return _cardMutableData; }
    const ComputedInts& GetParameters() const { return _parameters; }
    std::span<const int32_t> GetCardActionParameters() const {
        return {_cardActionParameters.data(), _cardActionParameters.size()};
    }
    bool IsCalculated() const { return _paramsCalculated; }
    bool IsTriggerAction() const { return _dataType == DataType::Trigger; }
    bool IsAdditionalAction() const { return _dataType == DataType::Additional; }
    bool IsChangeMutableData() const { return actionType == ActionType::ModifyParam; }
    bool NeedSend() const { return actionType != ActionType::ModifyParam; }
    bool HasQtePercent() const { return _qtePercent != -1 && _dataType != DataType::Additional; }

protected:
    Action() = default;

    virtual void OnSetData() = 0;
    virtual void OnCalculate() = 0;
    virtual void OnUse() = 0;
    // The length of the computed ints.
    virtual int32_t GetMaxParameter() const = 0;
    virtual int32_t GetParameterIndexForModifyByStatusPower() const = 0;

    // The unit on the target cell, or null. Every action's calculation and use asks it first.
    ServerUnit* FindTargetUnit() const { return _target ? _target->occupant() : nullptr; }
    // The unit on the target cell; on an empty cell the user when the card's weapon
    // is SELF_TARGET_EFFECT_INITIALIZER_CARD_ID, else null.
    ServerUnit* FindTargetUnitOrSelf() const;
    // A computed int; 0 for a slot the array does not hold.
    int32_t Result(int32_t slot) const {
        return slot >= 0 && static_cast<size_t>(slot) < _parameters.size() ? _parameters[static_cast<size_t>(slot)] : 0;
    }
    void SetResult(int32_t slot, int32_t value) {
        if (slot >= 0 && static_cast<size_t>(slot) < _parameters.size()) _parameters[static_cast<size_t>(slot)] = value;
    }
    // Up to count computed ints from the slot on, as many as the array holds.
    std::vector<int32_t> Results(int32_t first, int32_t count) const;
    // The same, named by a class's enumerations.
    template <class E>
    int32_t Result(E slot) const { return Result(static_cast<int32_t>(slot)); }
    template <class E>
    void SetResult(E slot, int32_t value) { SetResult(static_cast<int32_t>(slot), value); }
    template <class E>
    int32_t CardParam(E index) const { return GetParameter(static_cast<int32_t>(index)); }
    static bool IsAlive(const ServerUnit* unit);
    // Sends a GameUnitEvent of the type about the unit through the board, when there is one.
    void SendUnitEvent(GameEvents::GameEventType type, ServerUnit* unit);

    const CardData* _card = nullptr;
    CardActionMutableData* _cardMutableData = nullptr;
    ServerUnit* _user = nullptr;
    CellData* _target = nullptr;
    ComputedInts _parameters;
    LevelData* _level = nullptr;
    int32_t _qtePercent = -1;
    bool _paramsCalculated = false;
    DataType _dataType = DataType::Normal;
    int32_t _power = 1;
    ActionInts _cardActionParameters;

private:
    void StartUse();
    void EndUse();
    // The unit whose change the use brackets.
    ServerUnit* FindBracketedUnit() const;
    void GrabParametersFromCard();
};

}  // namespace KorvaneServer::Actions
