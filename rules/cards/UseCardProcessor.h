#pragma once
// One use of one card by one unit aimed at one cell, and at the same time its
// record. On the calculating side Use finds the affected cells, makes one
// action per cell, gathers the trigger cards that react, takes spent trigger
// cards away, applies parameter modifiers and runs everything in a fixed
// order. The record (parameter ints, actions, triggers, the trigger-card lists
// and the calculated flag) travels to the other side, which binds it to its
// own board with Setup(level) and calls Use again: every effect repeats from
// the computed ints, without random draws or condition checks.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/EnumNames.h"
#include "data/serialization/Serializable.h"
#include "data/tables/CardData.h"
#include "rules/cards/CardActionMutableData.h"
#include "rules/cards/ComputedInts.h"
#include "rules/cards/Trigger.h"

namespace KorvaneServer {
class ServerUnit;
}
namespace KorvaneServer::GameData {
class CellData;
class LevelData;
}  // namespace KorvaneServer::GameData
namespace KorvaneServer::Actions {
class Action;
}  // namespace KorvaneServer::Actions

namespace KorvaneServer::Utils {

class UseCardProcessor : public korv::Serializable {
public:
    using CardData = GameData::CardData;
    using CellData = GameData::CellData;
    using LevelData = GameData::LevelData;
    using Action = Actions::Action;
    using CardActionMutableData = Actions::CardActionMutableData;
    using Trigger = Triggers::Trigger;

    // Slots of the parameter array.
    KORV_NESTED_ENUM(Param, int32_t, UnitId = 0, CardId = 1, TargetCellI = 2, TargetCellJ = 3, MaxParam = 4)

    UseCardProcessor();
    ~UseCardProcessor() override;
    UseCardProcessor(const UseCardProcessor&) = delete;
    UseCardProcessor& operator=(const UseCardProcessor&) = delete;

    // Binds a new use; cardIndex 6 and above names equipment slot cardIndex - 6.
    void Setup(ServerUnit* unit, const CardData* card, int32_t cardIndex, CellData* target, LevelData* level,
               int32_t qtePercent, bool shouldCheckTriggerCards);
    // Binds a received record to a board; its trigger cards will be taken away there once.
    void Setup(LevelData* level);
    void ConvertToParameters();
    // An unknown card id throws the card table's error.
    void ConvertFromParameters(LevelData* level);
    // A pending modifier of three ints (parameter, modifier type, value); null throws "Wrong parameters".
    void AddCustomModifierParameters(const std::vector<int32_t>* parameters);
    // The power of every main action; throws once the use has been calculated.
    void SetActionsPower(int32_t power);
    // Runs the pipeline; afterwards the use is calculated.
    void Use();

    bool TargetWillDie() const;
    // The first action's answer; throws before Use.
    bool IsDealFullDamage() const;
    const korv::List<int32_t>& GetTriggerCards() const { return _triggerCards; }
    const korv::List<int32_t>& GetTriggerCardsForDrop() const { return _triggerCardsForDrop; }
    const korv::List<std::unique_ptr<Action>>& GetActions() const { return _actions; }
    const korv::List<std::unique_ptr<Trigger>>& GetTriggers() const { return _triggers; }
    const Actions::ComputedInts& GetParameters() const { return _parameters; }
    bool IsCalculated() const { return _calculated; }
    ServerUnit* GetUnit() const { return _unit; }
    const CardData* GetCard() const { return _card; }
    CellData* GetTarget() const { return _target; }
    std::string ToString() const;

    // The affected cells of a use: the few of a target without splash (its cell, or a large
    // unit's cells) stand in place, any other list on the heap.
    class AffectedCells {
    public:
        static constexpr size_t IN_PLACE = 4;
        AffectedCells() = default;
        AffectedCells(const AffectedCells&) = delete;
        AffectedCells& operator=(const AffectedCells&) = delete;

        std::span<CellData* const> Cells() const { return _cells; }
        // Room for up to IN_PLACE cells; Keep then names how many were set.
        std::span<CellData*, IN_PLACE> Room() { return _inPlace; }
        void Keep(size_t count) { _cells = std::span<CellData* const>(_inPlace.data(), count); }
        void Keep(std::vector<CellData*>&& cells) {
            _heap = std::move(cells);
            _cells = _heap;
        }

    private:
        std::array<CellData*, IN_PLACE> _inPlace;
        std::vector<CellData*> _heap;
        std::span<CellData* const> _cells;
    };
    // The affected cells, each once, in order of first insertion.
    static std::vector<CellData*> GetTargets(ServerUnit* unit, const CardData* card, CellData* target,
                                             LevelData* level);
    static void GetTargets(ServerUnit* unit, const CardData* card, CellData* target, LevelData* level,
                           AffectedCells& cells);
    // False when the card's weapon carries the PowerJump tag.
    static bool TargetsValidationIsRequired(const CardData* card);
    void ValidateTargets(std::span<CellData* const> targets) const;
    // The target of a calculated Damage action all of whose hits missed; else null.
    static CellData* MissedTarget(const Action& action);
    static bool CheckUsingTriggerPosibility(const CardData* card, Trigger::TriggerSourceType sourceType);

    KORV_SERIALIZABLE(UseCardProcessor)

private:
    // A filter that keeps a trigger card from firing from some source; null lets every card through.
    using StopFilter = bool (*)(const CardData&);

    void CreateAndPrepareAllActions(std::span<CellData* const> targets);
    void CreateAndPrepareTriggers(std::span<CellData* const> targets);
    void CheckTriggerCards(ServerUnit* unit, std::span<CellData* const> targets,
                           std::span<Action* const> actions, bool unitIsUser);
    void CheckTriggerCard(ServerUnit* unit, const CardData* card, std::span<CellData* const> targets,
                          std::span<Action* const> actions, StopFilter stop, bool drop, int32_t multiplier,
                          const CardData* mainCard, bool isMainCardTriggered);
    void CheckInnerTrigger(ServerUnit* unit, int32_t cardId, int32_t multiplier,
                           std::span<CellData* const> targets, std::span<Action* const> actions,
                           StopFilter stop, bool drop, const CardData* mainCard, bool isMainCardTriggered);
    void DropTriggerCards();
    void ApplyCustomModifierActions(std::span<CellData* const> targets);
    void UseActions(bool replaying);
    // The actions after the first miss, at missedAt, of a calculating use: each miss takes
    // actions away as the pruning says.
    void UseActionsAfterMiss(size_t missedAt);
    // The working copy of main action k (counted over every calculation tried), or null.
    CardActionMutableData* MainMutableData(size_t k);

    ServerUnit* _unit = nullptr;
    const CardData* _card = nullptr;
    int32_t _equipmentSlot = -1;
    CellData* _target = nullptr;
    LevelData* _level = nullptr;
    int32_t _qtePercent = -1;
    korv::List<std::unique_ptr<Action>> _actions;
    Actions::ComputedInts _parameters;
    bool _calculated = false;
    korv::List<std::unique_ptr<Trigger>> _triggers;
    korv::List<int32_t> _triggerCardsForDrop;
    korv::List<int32_t> _triggerCards;
    bool _triggerCardsDropped = false;
    int32_t _triggersUsedCounter = 0;
    int32_t _triggersUsedCounterOnlyMove = 0;
    std::vector<std::vector<int32_t>> _customModifierParameters;
    bool _shouldCheckTriggerCards = true;
    int32_t _actionsPower = 0;
    // The main actions' working copies, one per target, in target order, over every calculation
    // tried (one that threw and is tried again keeps its copies). The actions hold their addresses,
    // so none ever moves: the only copy of a first calculation on one target (the usual use) stands
    // in place, and the copies of any other calculation in a list whose room is made at once.
    std::optional<CardActionMutableData> _firstMutableData;
    std::vector<std::vector<CardActionMutableData>> _mutableDataLists;
    // The cards of the UseTriggerCard chain being followed, outermost first.
    std::vector<const CardData*> _triggerChain;
};

}  // namespace KorvaneServer::Utils
