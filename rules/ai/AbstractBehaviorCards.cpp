// The card housekeeping of the decision builders: discarding, ending the turn
// early or lowering effort instead, defence, area buffs and debuffs, equipping,
// reloading and a boss's special card.

#include <algorithm>
#include <limits>

#include "core/GameUtilsCore.h"
#include "core/Numbers.h"
#include "data/tables/CardData.h"
#include "protocol/messages/operations/UseCardActionCodes.h"
#include "rules/ai/AIUtils.h"
#include "rules/ai/AbstractBehavior.h"
#include "rules/board/LevelData.h"
#include "rules/engine/GameOperations.h"

namespace KorvaneServer::AI::New {

using Operations::UseCardActionCodes;

namespace {

// An order to play the hand card at that index onto the equipment slot (to equip or reload).
AbstractBehavior::UseCardOrder SlotOrder(int32_t action, int32_t cardIndex, int32_t cardId, size_t slot) {
    AbstractBehavior::UseCardOrder order;
    order.action = static_cast<uint8_t>(action);
    order.cardIndex = cardIndex;
    order.cardId = cardId;
    order.equipSlot = static_cast<int32_t>(slot);
    return order;
}

// The one decision a builder listed, if any.
std::unique_ptr<AbstractBehavior::Decision> Single(AbstractBehavior::Decisions&& listed) {
    // An empty list becomes null, which callers read as "nothing to do". Only the front entry is
    // moved out, so this suits builders that list at most one decision.
    return listed.empty() ? nullptr : std::make_unique<AbstractBehavior::Decision>(std::move(listed.front()));
}

}  // namespace

// Gives each card a weight for being thrown away, the heaviest going first. Entry n belongs to
// cards[n], and DiscardSomeCards relies on that when it sends the positions as hand indices. Pure
// move and jump cards weigh more than the rest, while cards that merely can serve as a move get a
// random weight, so the choice among them varies.
std::vector<float> AbstractBehavior::CalculateCardsDiscardWeight(const std::vector<const CardData*>& cards) {
    std::vector<float> weights;
    weights.reserve(std::min(cards.size(), static_cast<size_t>(ServerUnit::HAND_SIZE)));
    for (const CardData* card : cards) {
        // Cards past the hand size get no weight and so can never be picked for discarding.
        if (weights.size() == static_cast<size_t>(ServerUnit::HAND_SIZE)) break;
        if (card->IsMove() || card->IsJump())
            weights.push_back(100.0f);
        else if (card->CanBeUsedAsMove())
            weights.push_back(GameUtilsCore::Random(70.0f));
        else
            weights.push_back(80.0f);
    }
    return weights;
}

std::unique_ptr<AbstractBehavior::Decision> AbstractBehavior::DiscardSomeCards(float weightCoeff) {
    Decisions listed;
    DiscardSomeCards(listed, weightCoeff);
    return Single(std::move(listed));
}

// Lists one request that drops exactly two cards, or nothing at all. The two are the heaviest by
// CalculateCardsDiscardWeight, found by two passes over the weights instead of a sort, so that
// hand positions are kept.
void AbstractBehavior::DiscardSomeCards(Decisions& into, float weightCoeff) {
    UnitAndLevelNullCheck();
    // A hand of one card or none cannot supply the pair.
    if (!_unit->CanDropCards() || _unit->GetHand().size() <= 1) return;
    std::vector<float> weights = CalculateCardsDiscardWeight(_unit->GetHand());
    std::vector<int32_t> chosen;
    chosen.reserve(2);
    for (int pass = 0; pass < 2; ++pass) {
        int32_t best = -1;
        // The strict comparison keeps the earlier card on a tie: weights 80, 100, 80 choose index
        // 1 and then index 0.
        for (size_t n = 0; n < weights.size(); ++n)
            if (weights[n] > 0.0f && (best < 0 || weights[n] > weights[static_cast<size_t>(best)]))
                best = static_cast<int32_t>(n);
        if (best < 0) break;
        chosen.push_back(best);
        // Zero marks the card as taken, because the search above accepts only positive weights.
        // Without it the second pass would choose the same index again.
        weights[static_cast<size_t>(best)] = 0.0f;
    }
    // One pick is not enough for the request, so a hand with a single positive weight lists
    // nothing.
    if (chosen.size() != 2) return;
    auto request = std::make_unique<GameOperations::DropCardsRequest>();
    request->unitId = _unit->id;
    request->cardsToDrop = std::move(chosen);
    into.emplace_back(weightCoeff * 100.0f, std::move(request));
}

// Tells whether an enemy matters when efforts are compared. For a unit that is not human every
// enemy does, wherever it stands. The caller passes the human flag in so that it is worked out
// once and not for each enemy.
bool AbstractBehavior::CountsForSkip(const ServerUnit* unit, bool human, const ServerUnit* enemy) {
    if (!human) return true;
    // A human team's unit minds only the enemies near it.
    if (!unit->GetCell() || !enemy->GetCell()) return false;
    return AIUtils::Distance(unit->GetCell(), enemy->GetCell()) <= EFFORT_SKIP_DISTANCE;
}

// True when the unit has already used cards and every enemy that counts has strictly more effort.
// With effort 30, enemies at 31 and 45 allow the skip, but one at 30 prevents it. When no enemy
// counts, the answer is true.
bool AbstractBehavior::UnitCanSkipTurn(const ServerUnit* unit) {
    UnitNullCheck(unit);
    if (!unit->HasUsedCards()) return false;
    const bool human = IsHuman(unit);
    for (const ServerUnit* enemy : GetEnemies(unit))
        if (CountsForSkip(unit, human, enemy) && enemy->GetEffort() <= unit->GetEffort()) return false;
    return true;
}

// Looks for a free card that brings the unit's effort below that of every enemy that counts, the
// same strict test UnitCanSkipTurn makes on the present effort. The first such card in hand order
// is taken, not the one that lowers effort most.
std::unique_ptr<AbstractBehavior::Decision> AbstractBehavior::CanSkipTurnByUseEffortCard(float weightCoeff) const {
    UnitAndLevelNullCheck();
    if (!_unit->HasUsedCards()) return nullptr;
    const auto& hand = _unit->GetHand();
    std::vector<size_t> candidates;
    for (size_t n = 0; n < hand.size(); ++n)
        if (hand[n]->IsUse() && hand[n]->IsDecreaseEffort() && hand[n]->effort == 0) candidates.push_back(n);
    if (candidates.empty()) return nullptr;
    const bool human = IsHuman(_unit);
    // Starting from the largest float means that with no counting enemy any candidate passes the
    // test below.
    float least = std::numeric_limits<float>::max();
    for (const ServerUnit* enemy : Enemies())
        if (CountsForSkip(_unit, human, enemy) && static_cast<float>(enemy->GetEffort()) < least)
            least = static_cast<float>(enemy->GetEffort());
    for (size_t n : candidates) {
        // The card's points are added with their sign, in 64 bits so the sum cannot overflow.
        // Effort 40 and a card of -15 give 25, which passes against a least enemy effort of 26 but
        // not of 25.
        const float after = static_cast<float>(static_cast<int64_t>(_unit->GetEffort()) + hand[n]->GetEffortPoints());
        if (least > after)
            return std::make_unique<Decision>(
                CreateUseDecision(weightCoeff * 100.0f, static_cast<int32_t>(n), hand[n]->id, _unit->GetCell()));
    }
    return nullptr;
}

std::unique_ptr<AbstractBehavior::Decision> AbstractBehavior::UseDefence(float weightCoeff) const {
    Decisions listed;
    UseDefence(listed, weightCoeff);
    return Single(std::move(listed));
}

// Lists one defence card played on the unit's own cell, and only while the unit has no defence
// points left.
void AbstractBehavior::UseDefence(Decisions& into, float weightCoeff) const {
    UnitAndLevelNullCheck();
    if (_unit->defencePoints != 0) return;
    const auto& hand = _unit->GetHand();
    int32_t taken = -1;
    for (size_t n = 0; n < hand.size(); ++n) {
        const CardData* card = hand[n];
        if (!card->IsUse() || !card->IsGiveDefence()) continue;
        const CardData* best = taken < 0 ? nullptr : hand[static_cast<size_t>(taken)];
        // A later card replaces the chosen one only if it both costs less effort and gives more
        // defence. After a card of effort 20 and defence 3, one of effort 15 and defence 3 changes
        // nothing, while effort 15 and defence 4 takes over.
        if (!best || (card->effort < best->effort && card->GetDefencePoints() > best->GetDefencePoints()))
            taken = static_cast<int32_t>(n);
    }
    if (taken < 0) return;
    into.push_back(
        CreateUseDecision(weightCoeff * 100.0f, taken, hand[static_cast<size_t>(taken)]->id, _unit->GetCell()));
}

AbstractBehavior::Decisions AbstractBehavior::UseAoeBuffsDebuffs(float weightPerTarget) const {
    Decisions decisions;
    UseAoeBuffsDebuffs(decisions, weightPerTarget);
    return decisions;
}

// Unlike the other builders here, this one may list several decisions, one for each fitting card,
// and leaves the choice to their weights.
void AbstractBehavior::UseAoeBuffsDebuffs(Decisions& into, float weightPerTarget) const {
    UnitAndLevelNullCheck();
    // The weight is tested after conversion to an integer, so one that converts to zero lists
    // nothing and spares the area searches.
    if (korv::ToInt32(weightPerTarget) == 0) return;
    const auto& hand = _unit->GetHand();
    for (size_t n = 0; n < hand.size(); ++n) {
        const CardData* card = hand[n];
        if (!card->IsUse() || card->HasDamage() || !card->AffectAllTargets() || !card->IsUseOnSelf() ||
            !card->HasAction())
            continue;
        std::vector<ServerUnit*> enemies, allies;
        GetUnitsInCardUseArea(card, &enemies, &allies);
        // A target counts only if the card may be aimed at it and would also do it some good or
        // harm, so units the effect would be wasted on do not raise the weight.
        auto counts = [&](const ServerUnit* target) {
            return card->IsValidTarget<ServerUnit>(_unit, target) && card->IsUsefulForTarget(*_unit, *target);
        };
        int32_t targets = 0;
        for (const ServerUnit* enemy : enemies) targets += counts(enemy) ? 1 : 0;
        for (const ServerUnit* ally : allies) targets += counts(ally) ? 1 : 0;
        targets += counts(_unit) ? 1 : 0;
        if (targets == 0) continue;
        // The weight grows with the targets: two enemies and the unit itself at 20 per target give
        // 60.
        into.push_back(CreateUseDecision(static_cast<float>(targets) * weightPerTarget, static_cast<int32_t>(n),
                                         card->id, _unit->GetCell()));
    }
}

std::unique_ptr<AbstractBehavior::Decision> AbstractBehavior::EquipSomething(float weightCoeff) const {
    Decisions listed;
    EquipSomething(listed, weightCoeff);
    return Single(std::move(listed));
}

// Puts the best weapon from the hand into the first empty slot. Slots that already hold a card are
// never replaced, even when out of ammunition; ReloadSomething handles those.
void AbstractBehavior::EquipSomething(Decisions& into, float weightCoeff) const {
    UnitAndLevelNullCheck();
    const auto& equipment = _unit->GetEquipment();
    // One loaded slot anywhere is enough to make equipping needless.
    for (const ServerUnit::EquipmentSlot& slot : equipment)
        if (slot.HasCard() && slot.HasAmmo()) return;
    const auto& hand = _unit->GetHand();
    int32_t best = -1;
    float bestScore = 0.0f;
    for (size_t n = 0; n < hand.size(); ++n) {
        const CardData* card = hand[n];
        if (!card->IsActiveEquip() || !card->IsWeapon() || !card->weapon) continue;
        const float damage = static_cast<float>(card->GetDamage());
        // Damage, overwatch percent, range and ammunition are simply summed, with only melee
        // damage scaled first. A ranged weapon with damage 30, overwatch 20, range 5 and capacity
        // 4 scores 59.
        const float score = (card->weapon->attackRange == GameData::WeaponData::AttackRange::Melee
                                 ? damage * EQUIP_MELEE_WEAPON_WEIGHT_DECREASE_COEFF
                                 : damage) +
                            static_cast<float>(card->GetOverwatchPercent()) + static_cast<float>(card->MaxRange()) +
                            static_cast<float>(card->ammoCapacity);
        // The first weapon is accepted whatever its score; later ones must beat it, so a tie stays
        // with the earlier card.
        if (best < 0 || score > bestScore) {
            best = static_cast<int32_t>(n);
            bestScore = score;
        }
    }
    if (best < 0) return;
    for (size_t k = 0; k < equipment.size(); ++k)
        if (!equipment[k].HasCard()) {
            CheckHand();
            into.emplace_back(weightCoeff * 100.0f, _unit,
                              SlotOrder(UseCardActionCodes::ACTION_EQUIP, best, hand[static_cast<size_t>(best)]->id, k));
            return;
        }
}

std::unique_ptr<AbstractBehavior::Decision> AbstractBehavior::ReloadSomething(float weightCoeff) const {
    Decisions listed;
    ReloadSomething(listed, weightCoeff);
    return Single(std::move(listed));
}

// Spends one hand card to refill an empty weapon. Slots are tried in order and the first one with
// a usable card gets the only order listed.
void AbstractBehavior::ReloadSomething(Decisions& into, float weightCoeff) const {
    UnitAndLevelNullCheck();
    const auto& equipment = _unit->GetEquipment();
    const auto& hand = _unit->GetHand();
    for (size_t k = 0; k < equipment.size(); ++k) {
        const ServerUnit::EquipmentSlot& slot = equipment[k];
        if (!slot.HasCard() || slot.HasAmmo() || !slot.card->weapon) continue;
        int32_t best = -1;
        float bestScore = 0.0f;
        for (size_t n = 0; n < hand.size(); ++n) {
            const CardData* card = hand[n];
            if (!card->weapon || card->weapon->ammoType != slot.card->weapon->ammoType) continue;
            // The battle's own test: a weapon without ammunition to hold (a blade) is not reloaded.
            if (!_unit->CanReload(card, static_cast<int32_t>(k))) continue;
            // Favours spending cards that are weak and cheap beside the equipped weapon, with one
            // point more for equip cards. For a weapon of damage 40 and effort 30, an equip card
            // of damage 20 and effort 15 scores 2 + 1 + 2 = 5.
            const float score =
                static_cast<float>(slot.card->GetDamage()) / static_cast<float>(card->GetDamage()) +
                (card->IsActiveEquip() ? 1.0f : 0.0f) +
                static_cast<float>(slot.card->effort) / static_cast<float>(card->effort);
            if (score > bestScore) {
                best = static_cast<int32_t>(n);
                bestScore = score;
            }
        }
        // When no card fits this slot, the search goes on to the next one.
        if (best >= 0) {
            CheckHand();
            into.emplace_back(weightCoeff * 100.0f, _unit,
                              SlotOrder(UseCardActionCodes::ACTION_RELOAD, best, hand[static_cast<size_t>(best)]->id, k));
            return;
        }
    }
}

// Finds the card by id, first in the hand and then among the equipped active cards, and plays it
// on the unit's own cell. Both loops stop once an index is set, so a hand copy wins over an
// equipped one.
std::unique_ptr<AbstractBehavior::Decision> AbstractBehavior::UseSpecialCard(int32_t cardId) const {
    UnitAndLevelNullCheck();
    int32_t index = -1;
    const auto& hand = _unit->GetHand();
    for (size_t n = 0; n < hand.size() && index < 0; ++n)
        if (hand[n]->id == cardId && hand[n]->IsUse()) index = static_cast<int32_t>(n);
    const auto& equipment = _unit->GetEquipment();
    // An equipped card has no hand position, so its slot is converted to the card index that a use
    // order carries.
    for (size_t k = 0; k < equipment.size() && index < 0; ++k)
        if (equipment[k].HasCard() && equipment[k].card->id == cardId && equipment[k].card->IsActiveEquip())
            index = ServerUnit::ConvertEquipmentSlotToCardIndex(static_cast<int32_t>(k));
    if (index < 0) return nullptr;
    return std::make_unique<Decision>(CreateUseDecision(100.0f, index, cardId, _unit->GetCell()));
}

}  // namespace KorvaneServer::AI::New
