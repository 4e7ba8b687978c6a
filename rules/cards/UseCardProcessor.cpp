/*
 * Carries one card use from its bound inputs to its applied effects, in two modes chosen by the
 * calculated flag. While the flag is false, Use works out the affected cells, builds the actions
 * and triggers for them, lets pending modifiers change the actions' working copies, and only then
 * applies anything. Once it is true, the stored actions and triggers are bound again through their
 * own ints and run without a target search. One of the two Setup calls must come before Use,
 * because both modes read the level and the calculating one also reads the unit, card and target.
 */
#include "rules/cards/UseCardProcessor.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "core/ArrayUtils.h"
#include "core/Exceptions.h"
#include "core/Numbers.h"
#include "data/tables/CardsDB.h"
#include "rules/board/CellData.h"
#include "rules/board/LevelData.h"
#include "rules/cards/Action.h"
#include "rules/cards/ActionFactory.h"
#include "rules/cards/MissPruning.h"
#include "rules/cards/OutOfLineBuild.h"
#include "rules/units/ServerUnit.h"

namespace KorvaneServer::Utils {

using ActionType = GameData::CardData::ActionType;
using TargetKind = GameData::CardData::AdditionActionTargetType;

// Gives the array its four slots from the start, so that its size is right before any Setup fills
// it.
UseCardProcessor::UseCardProcessor() { _parameters.assign(static_cast<size_t>(Param::MaxParam), 0); }
UseCardProcessor::~UseCardProcessor() = default;

// The fields registered here are the record. Unit, card and target are left out because they
// travel as ints in _parameters, and the level must be supplied by whoever calls Setup(level).
const korv::ClassInfo& UseCardProcessor::StaticClassInfo() {
    static constinit MadeOnce<korv::ClassInfo> table;
    return table.Get([] {
        return korv::ClassBuilder<UseCardProcessor>("UseCardProcessor", "KorvaneServer.Utils.UseCardProcessor",
                                             korv::SendableMarker::Own)
            .Field<&UseCardProcessor::_actions>("_actions", 0)
            .Field<&UseCardProcessor::_parameters>("_parameters", 1)
            .Field<&UseCardProcessor::_calculated>("_calculated", 2)
            .Field<&UseCardProcessor::_triggers>("_triggers", 3)
            .Field<&UseCardProcessor::_triggerCardsForDrop>("_triggerCardsForDrop", 4)
            .Field<&UseCardProcessor::_triggerCards>("_triggerCards", 5)
            .Build();
    });
}

void UseCardProcessor::Setup(ServerUnit* unit, const CardData* card, int32_t cardIndex, CellData* target,
                             LevelData* level, int32_t qtePercent, bool shouldCheckTriggerCards) {
    _unit = unit;
    _card = card;
    // Indexes below 6 are no equipment slot and give -1: index 8 gives slot 2, index 6 gives slot
    // 0, index 5 gives -1.
    _equipmentSlot = cardIndex - 6 >= 0 ? cardIndex - 6 : -1;
    _target = target;
    _level = level;
    _qtePercent = qtePercent;
    _shouldCheckTriggerCards = shouldCheckTriggerCards;
    // Must follow the assignments above, since it reads the ids and the cell position from those
    // members.
    ConvertToParameters();
}

// The checks come before any binding because later steps, such as SetDataFromParameters and
// ToString, call through these pointers without a null test. The calculated flag is left as the
// record brought it, and it decides whether the next Use replays.
void UseCardProcessor::Setup(LevelData* level) {
    // A received record is outside input: every listed action and trigger must be there.
    for (const auto& action : _actions)
        if (!action) throw korv::InvalidDataException("UseCardProcessor: the record lists an empty action");
    for (const auto& trigger : _triggers) {
        if (!trigger) throw korv::InvalidDataException("UseCardProcessor: the record lists an empty trigger");
        for (const auto& action : trigger->Actions())
            if (!action) throw korv::InvalidDataException("UseCardProcessor: a trigger of the record lists an empty action");
    }
    _level = level;
    ConvertFromParameters(level);
    _triggerCardsDropped = false;
}

// A missing unit, card or target is written as -1. Every slot is first reset to -1, so nothing of
// an earlier use stays behind.
void UseCardProcessor::ConvertToParameters() {
    _parameters.assign(static_cast<size_t>(Param::MaxParam), -1);
    _parameters[static_cast<size_t>(Param::UnitId)] = _unit ? _unit->id : -1;
    _parameters[static_cast<size_t>(Param::CardId)] = _card ? _card->id : -1;
    _parameters[static_cast<size_t>(Param::TargetCellI)] = _target ? _target->i : -1;
    _parameters[static_cast<size_t>(Param::TargetCellJ)] = _target ? _target->j : -1;
}

void UseCardProcessor::ConvertFromParameters(LevelData* level) {
    // A received record must hold the four slots.
    if (_parameters.size() < static_cast<size_t>(Param::MaxParam))
        throw korv::InvalidDataException("UseCardProcessor: the record holds " +
                                         std::to_string(_parameters.size()) + " parameters, 4 expected");
    // Without a level both unit and target become null, while the card is still looked up because
    // its table does not depend on a board.
    _unit = level ? level->GetUnitById(_parameters[static_cast<size_t>(Param::UnitId)]) : nullptr;
    const int32_t cardId = _parameters[static_cast<size_t>(Param::CardId)];
    // -1 is what ConvertToParameters writes for no card, so it must not reach the table, which
    // throws on an unknown id.
    _card = cardId == -1 ? nullptr : GameData::CardsDB::Get(cardId);
    _target = level ? level->map.GetCellData(_parameters[static_cast<size_t>(Param::TargetCellI)],
                                             _parameters[static_cast<size_t>(Param::TargetCellJ)])
                    : nullptr;
}

// Stores a copy, so the caller's list may change or go afterwards. The copies wait until the next
// calculating Use, which applies them to the main actions and then clears them.
void UseCardProcessor::AddCustomModifierParameters(const std::vector<int32_t>* parameters) {
    if (!parameters) throw korv::ArgumentNullException("Wrong parameters");
    _customModifierParameters.push_back(*parameters);
}

// Zero is the unset value: CreateAndPrepareAllActions then leaves each action's own power alone.
// After the calculation the actions already exist, so a new power would not reach them.
void UseCardProcessor::SetActionsPower(int32_t power) {
    if (_calculated) throw korv::InvalidOperationException("You should set actions power before calculations.");
    _actionsPower = power;
}

void UseCardProcessor::Use() {
    const bool replaying = _calculated;
    AffectedCells affected;
    // A replay leaves the cell list empty, because the recorded actions already hold their
    // targets. A PowerJump weapon skips only ValidateTargets; the range check inside GetTargets
    // still applies.
    if (!replaying) {
        GetTargets(_unit, _card, _target, _level, affected);
        if (TargetsValidationIsRequired(_card)) ValidateTargets(affected.Cells());
    }
    // A view into affected, which therefore has to live until the last step that takes the
    // targets.
    const std::span<CellData* const> targets = affected.Cells();
    CreateAndPrepareAllActions(targets);
    CreateAndPrepareTriggers(targets);
    DropTriggerCards();
    ApplyCustomModifierActions(targets);
    UseActions(replaying);
    // Set last, so a step that throws leaves the use uncalculated and a further Use takes the
    // calculating path again.
    _calculated = true;
}

// Main actions go in first, in target order, followed by the additional ones. When any main action
// was made, the front of the list is thus a main action, which IsDealFullDamage relies on.
void UseCardProcessor::CreateAndPrepareAllActions(std::span<CellData* const> targets) {
    if (_calculated) {
        Action::BoundLookups bound;  // the record's actions share their unit and card
        for (auto& action : _actions) action->SetDataFromParameters(_level, bound);
        return;
    }
    // Room for the main actions and the additional ones at once.
    const TargetKind additionalKind = _card->additionalActionTargetType;
    const bool onTargets = additionalKind == TargetKind::Targets || additionalKind == TargetKind::SelfAndTargets;
    const bool onSelf = additionalKind == TargetKind::Self || additionalKind == TargetKind::SelfAndTargets;
    // With 3 targets and SelfAndTargets this is 3 + 1 = 4, so room is made for 3 + 4 = 7 new
    // actions.
    const size_t additional =
        _card->HasAdditionalAction() ? (onTargets ? targets.size() : 0) + (onSelf ? 1 : 0) : 0;
    _actions.reserve(_actions.size() + targets.size() + additional);
    // The in-place slot serves only a first calculation on exactly one target. Emplacing it a
    // second time would destroy the copy that an earlier action still points to.
    const bool inPlace = !_firstMutableData && _mutableDataLists.empty() && targets.size() == 1;
    if (!inPlace && !targets.empty()) _mutableDataLists.emplace_back().reserve(targets.size());
    for (CellData* cell : targets) {
        std::unique_ptr<Action> action = Actions::ActionFactory::Create(_card->actionType, _level);
        if (!action) continue;  // a jump has no action (nor working copy)
        const std::span<const int32_t> parameters(_card->actionParameters);
        CardActionMutableData& data = inPlace ? _firstMutableData.emplace(_card, _card->actionType, parameters)
                                              : _mutableDataLists.back().emplace_back(_card, _card->actionType, parameters);
        action->SetData(_unit, _card, Action::DataType::Normal, cell, _qtePercent);
        // The action keeps this address, so the list holding the copy must not reallocate; the
        // reserve for targets.size() above guarantees that.
        action->SetCardActionMutableData(&data);
        if (_actionsPower != 0) action->SetPower(_actionsPower);
        _actions.push_back(std::move(action));
    }
    if (!_card->HasAdditionalAction()) return;
    auto addAdditional = [&](CellData* cell) {
        std::unique_ptr<Action> action = Actions::ActionFactory::Create(_card->additionalActionType, _level);
        if (!action) return;
        action->SetData(_unit, _card, Action::DataType::Additional, cell, _qtePercent);
        _actions.push_back(std::move(action));
    };
    if (onTargets)
        for (CellData* cell : targets) addAdditional(cell);
    if (onSelf) addAdditional(_unit->GetCell());
}

// Walks the in-place copy first and then the lists in turn, lowering k by what it passes. With an
// in-place copy and one list of three, k = 0 is the in-place copy, k = 2 is the list's second
// entry, and k = 4 gives null.
UseCardProcessor::CardActionMutableData* UseCardProcessor::MainMutableData(size_t k) {
    if (_firstMutableData) {
        if (k == 0) return &*_firstMutableData;
        --k;
    }
    for (std::vector<CardActionMutableData>& list : _mutableDataLists) {
        if (k < list.size()) return &list[k];
        k -= list.size();
    }
    return nullptr;
}

// Has to run after the actions received their working copies and before UseActions reads them. A
// replay skips it, as its ints already contain the outcome.
void UseCardProcessor::ApplyCustomModifierActions(std::span<CellData* const> targets) {
    if (_calculated) return;
    if (!_customModifierParameters.empty()) {
        std::unique_ptr<Action> modifier = Actions::ActionFactory::Create(ActionType::ModifyParam, nullptr);
        for (const std::vector<int32_t>& parameters : _customModifierParameters)
            for (size_t k = 0; k < targets.size(); ++k) {
                // One modifier action is reused for every pair of parameter list and target, so
                // its data is set afresh each round. It needs no unit, card or cell, since it
                // works on the copy passed below.
                modifier->SetData(nullptr, nullptr, Action::DataType::Normal, nullptr, -1);
                modifier->SetCardActionParameters(parameters);
                modifier->SetCardActionMutableData(MainMutableData(k));
                modifier->Use(_level);
            }
    }
    _customModifierParameters.clear();
}

// A non-null result is how UseActions and UseActionsAfterMiss recognise a miss; actions of other
// types never count as one.
UseCardProcessor::CellData* UseCardProcessor::MissedTarget(const Action& action) {
    if (action.IsCalculated() && action.actionType == ActionType::Damage && !action.IsDealFullDamage())
        return action.GetTarget();
    return nullptr;
}

// Runs the triggers due before the main action, then the actions, then the remaining triggers. The
// first pass is told of no miss, as no action has run yet; the second skips triggers that check
// success if any action missed.
void UseCardProcessor::UseActions(bool replaying) {
    // A replay applies exactly the triggers the calculating side applied.
    auto apply = [&](bool afterMain, bool missed) {
        for (auto& trigger : _triggers) {
            if (trigger->MustBeUsedAfterSourceCardAction() != afterMain) continue;
            if (replaying ? !trigger->IsCalculated() : (missed && trigger->MustCheckSuccess())) continue;
            trigger->ApplyEffect(_level);
        }
    };
    apply(false, false);
    // With no actions the triggers due after the main action are not applied either.
    if (_actions.empty()) return;
    bool missed = false;
    for (size_t k = 0; k < _actions.size(); ++k) {
        _actions[k]->Use(_level);
        if (replaying) continue;  // the record holds what remained after pruning
        if (!MissedTarget(*_actions[k])) continue;
        missed = true;
        UseActionsAfterMiss(k);
        // UseActionsAfterMiss has already run the rest of the list, so going on here would use
        // those actions twice.
        break;
    }
    apply(true, missed);
}

// Indexes stay valid during the loop because taken actions are only marked, and the list shrinks
// when pruning is destroyed. A later miss may take further actions, so IsTaken is asked anew for
// each k.
void UseCardProcessor::UseActionsAfterMiss(size_t missedAt) {
    // The list closes up when the pruning goes, also when an action throws.
    MissPruning pruning(_actions);
    pruning.Miss(missedAt);
    for (size_t k = missedAt + 1; k < _actions.size(); ++k) {
        if (pruning.IsTaken(k)) continue;
        _actions[k]->Use(_level);
        if (MissedTarget(*_actions[k])) pruning.Miss(k);
    }
}

bool UseCardProcessor::TargetWillDie() const {
    return std::any_of(_actions.begin(), _actions.end(), [](const auto& a) { return a && a->TargetWillDie(); });
}

bool UseCardProcessor::IsDealFullDamage() const {
    if (!_calculated) throw korv::InvalidOperationException("You should call this function after use");
    return !_actions.empty() && _actions.front() && _actions.front()->IsDealFullDamage();
}

// Refuses only one combination: a trigger from the hand while the card's weapon has the PowerJump
// tag. A null card or one without a weapon is accepted.
bool UseCardProcessor::CheckUsingTriggerPosibility(const CardData* card, Trigger::TriggerSourceType sourceType) {
    return !(sourceType == Trigger::TriggerSourceType::Hand && card && card->weapon &&
             card->weapon->HasTag(GameData::WeaponData::Tags::PowerJump));
}

std::string UseCardProcessor::ToString() const {
    std::string text = "UseCardProcessor(";
    if (!_actions.empty()) {
        text += "Actions[";
        for (const auto& action : _actions) text += action->ToString() + "; ";
        text += "];";
    }
    text += " params: " + ArrayUtils::ToString(_parameters.ToVector()) + ";";
    text += std::string(" calculated: ") + korv::BoolToString(_calculated) + ";";
    if (!_triggers.empty()) {
        text += " Triggers[";
        for (const auto& trigger : _triggers) text += trigger->ToString() + "; ";
        text += "];";
    }
    text += " _triggerCardsForDrop: " + ArrayUtils::ToString<int32_t>(_triggerCardsForDrop) + "; ";
    text += " _triggerCards: " + ArrayUtils::ToString<int32_t>(_triggerCards) + ";";
    return text + ")";
}

}  // namespace KorvaneServer::Utils
