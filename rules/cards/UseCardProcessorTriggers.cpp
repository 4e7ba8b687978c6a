// The trigger cards that react to a card use, and taking the spent ones away.

#include <algorithm>
#include <array>
#include <span>
#include <string>

#include "core/Log.h"
#include "data/tables/CardsDB.h"
#include "rules/board/CellData.h"
#include "rules/board/LevelData.h"
#include "rules/cards/Action.h"
#include "rules/cards/Status.h"
#include "rules/cards/UseCardProcessor.h"
#include "rules/units/ServerUnit.h"

namespace KorvaneServer::Utils {

using ActionType = GameData::CardData::ActionType;

namespace {
// Returning true stops the card from firing, so the sense is inverted. CheckTriggerCard asks the
// filter only about firing: a stopped card can still lead on to another through UseTriggerCard,
// and that one is put to the same filter.
bool CannotFireFromHand(const GameData::CardData& card) { return !card.TriggerCanBeUsedFromHand(); }
bool CannotFireFromEquipment(const GameData::CardData& card) { return !card.TriggerCanBeUsedFromEquipment(); }
// Whether CheckTriggerCard can do anything with the card: fire it, or follow it on to another.
bool MayTrigger(const GameData::CardData& card) {
    // Both action slots count, because CheckTriggerCard follows a UseTriggerCard in either of them
    // even when the card itself is no trigger.
    return card.isTrigger || card.actionType == ActionType::UseTriggerCard ||
           card.additionalActionType == ActionType::UseTriggerCard;
}
}  // namespace

// Works in two modes. Once _calculated is set, the triggers already held are set up again and no
// card is searched. Otherwise the user's cards are checked against all targets, then each target
// unit's cards against the user's cell. Targets and _actions are paired by index.
void UseCardProcessor::CreateAndPrepareTriggers(std::span<CellData* const> targets) {
    if (!_shouldCheckTriggerCards) return;
    if (_calculated) {
        for (auto& trigger : _triggers) trigger->SetupFromData(_level);
        return;
    }
    // The actions as plain pointers: in place for the usual few, else in a list.
    constexpr size_t kActionsInPlace = 16;
    std::array<Action*, kActionsInPlace> inPlace;  // the first _actions.size() are set
    std::vector<Action*> listed;
    std::span<Action* const> all;
    if (_actions.size() <= kActionsInPlace) {
        // With 3 actions only inPlace[0] to inPlace[2] are written and the span is cut to 3, so
        // the unset pointers behind them are not read.
        for (size_t k = 0; k < _actions.size(); ++k) inPlace[k] = _actions[k].get();
        all = std::span<Action* const>(inPlace.data(), _actions.size());
    } else {
        listed.reserve(_actions.size());
        for (auto& action : _actions) listed.push_back(action.get());
        // The span only views listed or inPlace, so both have to outlive the call that takes it.
        all = listed;
    }
    CheckTriggerCards(_unit, targets, all, true);
    // The attacked units react to being targeted.
    for (size_t k = 0; k < targets.size(); ++k) {
        ServerUnit* target = _level->FindUnit(targets[k]);
        if (!target) continue;
        // There may be fewer actions than targets. With 2 actions and 3 targets, the third target
        // gets a null action, and CheckTriggerCard then passes null card data to the condition
        // check.
        Action* main = k < _actions.size() ? _actions[k].get() : nullptr;
        CellData* userCell = _unit->GetCell();
        CheckTriggerCards(target, std::span(&userCell, 1), std::span(&main, 1), false);
    }
}

void UseCardProcessor::CheckTriggerCards(ServerUnit* unit, std::span<CellData* const> targets,
                                         std::span<Action* const> actions, bool unitIsUser) {
    // Both counters start again for each unit, so the totals handed to CheckAndApplyTriggersUsed
    // below are this unit's alone.
    _triggersUsedCounter = 0;
    _triggersUsedCounterOnlyMove = 0;
    const auto isTrigger = [](const CardData* card) { return card && card->isTrigger; };
    // The hand is copied (a trigger may change it) only when it holds a trigger card, which most
    // hands don't: that look goes first.
    if (std::any_of(unit->GetHand().begin(), unit->GetHand().end(), isTrigger) &&
        CheckUsingTriggerPosibility(_card, Trigger::TriggerSourceType::Hand)) {
        const std::vector<const CardData*> hand = unit->GetHand();
        for (const CardData* card : hand)
            if (card && card->isTrigger)
                CheckTriggerCard(unit, card, targets, actions, &CannotFireFromHand, true, 0, nullptr, false);
    }
    // The pointers are collected first, so a change to the status list while a card is checked
    // cannot upset the loop.
    std::vector<const CardData*> statusCards;
    for (const auto& status : unit->GetStatuses())
        if (status->card && status->card->isTrigger) statusCards.push_back(status->card);
    for (const CardData* card : statusCards)
        CheckTriggerCard(unit, card, targets, actions, nullptr, false, 0, nullptr, false);
    const auto& equipment = unit->GetEquipment();
    // _equipmentSlot belongs to the user, hence the unitIsUser test. A slot outside the list, such
    // as a negative one, means there is no improvement to look at.
    if (unitIsUser && _equipmentSlot >= 0 && _equipmentSlot < static_cast<int32_t>(equipment.size()))
        if (const CardData* improvement = equipment[static_cast<size_t>(_equipmentSlot)].weaponImprovement)
            CheckTriggerCard(unit, improvement, targets, actions, nullptr, false, 0, nullptr, false);
    for (size_t slot = 0; slot < equipment.size(); ++slot) {
        const CardData* card = equipment[slot].card;
        // The slot the user acts with is left out. With slot 1 in use and three slots, the user's
        // slots 0 and 2 are examined, but all three of a target's are.
        if (!card || (unitIsUser && static_cast<int32_t>(slot) == _equipmentSlot) || !MayTrigger(*card)) continue;
        CheckTriggerCard(unit, card, targets, actions, &CannotFireFromEquipment, card->IsOnlyEquip(), 0, nullptr,
                         false);
    }
    // The used card may react to its own use. It is checked with drop false, so this check does
    // not list it for removal.
    if (unitIsUser && _card->isTrigger)
        CheckTriggerCard(unit, _card, targets, actions, nullptr, false, 0, nullptr, false);
    // The counts are handed over before the buff cards are examined, so triggers fired by buffs
    // are not part of them.
    unit->CheckAndApplyTriggersUsed(_triggersUsedCounter, _triggersUsedCounterOnlyMove, _triggers);
    for (const CardData* card : unit->GetBuffsTriggerCards(ServerUnit::Buff::EventType::UnitUseCard))
        CheckTriggerCard(unit, card, targets, actions, nullptr, false, 0, nullptr, false);
    // A mine's or grenade's owner lends it the trigger cards of its buffs, as their user.
    if ((unit->IsMine() || unit->IsGrenade()) && unit->owner) {
        ServerUnit* const user = _unit;
        // CheckTriggerCard gives _unit to the trigger as the user, so the owner has to stand there
        // during the loop. It is put back afterwards because CreateAndPrepareTriggers goes on to
        // read the cell of _unit for the next target.
        _unit = unit->owner;
        for (const CardData* card : unit->owner->GetBuffsTriggerCards(ServerUnit::Buff::EventType::UnitUseCard))
            CheckTriggerCard(unit->owner, card, targets, actions, nullptr, false, 0, nullptr, false);
        _unit = user;
    }
}

// Tests one trigger against every target, records it once if any target fits, then follows the
// card's UseTriggerCard actions, whether or not the card itself fired. mainCard is null for a card
// found directly on a unit and the head of the chain for a card reached through others.
void UseCardProcessor::CheckTriggerCard(ServerUnit* unit, const CardData* card,
                                        std::span<CellData* const> targets, std::span<Action* const> actions,
                                        StopFilter stop, bool drop, int32_t multiplier, const CardData* mainCard,
                                        bool isMainCardTriggered) {
    const CardData* main = mainCard ? mainCard : card;
    if (card->isTrigger && !(stop && stop(*card))) {
        auto trigger = std::make_unique<Trigger>();
        trigger->Setup(unit, card, _unit, _card, multiplier);
        bool fired = false;
        // The loop does not end at the first fit, because the trigger is offered each target and
        // may create an action for more than one.
        for (size_t i = 0; i < targets.size(); ++i) {
            Action* action = i < actions.size() ? actions[i] : nullptr;
            if (trigger->CheckConditionAndCreateAction(_level, action ? action->GetCardMutableData() : nullptr,
                                                       targets[i])) {
                Log::Debug("card is triggered = " + std::to_string(card->id));
                fired = true;
            }
        }
        if (fired) {
            _triggers.push_back(std::move(trigger));
            // Pairs of unit id and card id, which DropTriggerCards reads two at a time. The head
            // of the chain is listed, not the inner card that fired, since the head is what the
            // unit holds.
            if (!isMainCardTriggered && !main->isNotDroppableTrigger && drop) {
                _triggerCardsForDrop.push_back(unit->id);
                _triggerCardsForDrop.push_back(main->id);
            }
            // Groups of four: unit, card, head of the chain or -1, and 1 for the first firing of
            // the chain. If card 10 fires and leads to card 20, which fires too, the groups end in
            // 10, -1, 1 and 20, 10, 0. If only card 20 fires, its group ends in 20, 10, 1.
            _triggerCards.push_back(unit->id);
            _triggerCards.push_back(card->id);
            _triggerCards.push_back(mainCard ? mainCard->id : -1);
            _triggerCards.push_back(!mainCard || !isMainCardTriggered ? 1 : 0);
            if (!isMainCardTriggered) {
                ++_triggersUsedCounter;
                if (card->IsMove()) ++_triggersUsedCounterOnlyMove;
            }
            isMainCardTriggered = true;
        }
    }
    // Only a UseTriggerCard action leads on to another card, and so needs the chain.
    if (card->actionType != ActionType::UseTriggerCard && card->additionalActionType != ActionType::UseTriggerCard)
        return;
    // Holds the cards on the current path only. The pop after both actions lets two separate
    // branches reach the same card without it counting as a loop.
    _triggerChain.push_back(card);
    auto followInner = [&](ActionType type, const std::array<int32_t, 3>& parameters) {
        if (type != ActionType::UseTriggerCard) return;
        const size_t before = _triggers.size();
        CheckInnerTrigger(unit, parameters[0], parameters[1], targets, actions, stop, drop, main,
                          isMainCardTriggered);
        // The flag is passed by value, so growth of _triggers is the only sign that an inner card
        // fired. Without this the additional action could count and list the same head card a
        // second time.
        if (_triggers.size() > before) isMainCardTriggered = true;
    };
    followInner(card->actionType, card->actionParameters);
    followInner(card->additionalActionType, card->additionalActionParameters);
    _triggerChain.pop_back();
}

void UseCardProcessor::CheckInnerTrigger(ServerUnit* unit, int32_t cardId, int32_t multiplier,
                                         std::span<CellData* const> targets,
                                         std::span<Action* const> actions, StopFilter stop, bool drop,
                                         const CardData* mainCard, bool isMainCardTriggered) {
    const CardData* card = GameData::CardsDB::TryGet(cardId);
    if (!card) return;
    // The current card is already on the chain, so a card naming itself is caught as well as A to
    // B to A. Without this check such data would recurse without end.
    if (std::find(_triggerChain.begin(), _triggerChain.end(), card) != _triggerChain.end()) {
        Log::Error("UseTriggerCard chain of card " + std::to_string(mainCard ? mainCard->id : cardId) +
                         " comes back to card " + std::to_string(cardId) + "; the chain stops there");
        return;
    }
    CheckTriggerCard(unit, card, targets, actions, stop, drop, multiplier, mainCard, isMainCardTriggered);
}

// Takes away the listed cards at most once per processor, since the flag set at the end makes
// later calls return at once.
void UseCardProcessor::DropTriggerCards() {
    if (_triggerCardsDropped) return;
    for (size_t i = 0; i + 1 < _triggerCardsForDrop.size(); i += 2) {
        ServerUnit* unit = _level ? _level->GetUnitById(_triggerCardsForDrop[i]) : nullptr;
        if (!unit) continue;
        const CardData* card = GameData::CardsDB::Get(_triggerCardsForDrop[i + 1]);
        if (!card) continue;
        // Equipped copies go first: a card that is both equipped and in the hand loses the
        // equipped one, and the hand is left alone for that pair.
        if (card->IsEquip() && unit->IsEquipped(card)) {
            unit->DestroyEquippedCard(card);
            continue;
        }
        const auto& hand = unit->GetHand();
        const auto found = std::find(hand.begin(), hand.end(), card);
        // The position is looked up afresh for each pair, because an earlier drop may have shifted
        // the hand. Of several equal cards the first goes, and -1 is passed when the hand has
        // none.
        unit->DropCardFromHand(found == hand.end() ? -1 : static_cast<int32_t>(found - hand.begin()));
    }
    _triggerCardsDropped = true;
}

}  // namespace KorvaneServer::Utils
