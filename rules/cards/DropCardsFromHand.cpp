/*
 * Picks hand cards while calculating and discards them while using. OnCalculate filters the hand
 * by kind, orders the matches by random keys and records their places in the hand, not their card
 * ids. The result therefore fits only a hand whose order is unchanged when OnUse passes the
 * indexes on.
 */
#include "rules/cards/DropCardsFromHand.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "core/Clock.h"
#include "core/Numbers.h"
#include "core/RandomSource.h"
#include "rules/units/ServerUnit.h"

namespace KorvaneServer::Actions {

namespace {
constexpr int32_t kCardsNum = static_cast<int32_t>(DropCardsFromHand::DropParam::CardsNum);
constexpr int32_t kFirstIndex = static_cast<int32_t>(DropCardsFromHand::DropParam::CardIndex);
}  // namespace

int32_t DropCardsFromHand::GetMaxParameter() const {
    return std::max(korv::AddWrapped(CardParam(CardActionParam::Num), 6), kFirstIndex);
}

bool DropCardsFromHand::NeedDropThisCard(CardType type, const CardData* card) {
    // Refused before the kind is looked at, so even Any skips the card with id 1.
    if (!card || card->id == 1) return false;
    using T = CardData::Type;
    switch (type) {
        case CardType::Any: return true;
        case CardType::Equip: return card->type == T::Equip || card->type == T::ActiveEquip || card->type == T::EquipOnWeapon;
        case CardType::Use: return card->type == T::Use || card->type == T::UseNoMove;
        case CardType::Move: return card->type == T::Move;
        // A weapon is told by the card's action and not by its card type, so Weapon may overlap
        // with the other kinds.
        case CardType::Weapon:
            return card->actionType == ActionType::Damage || card->actionType == ActionType::SelectiveDamage;
        default: return false;
    }
}

void DropCardsFromHand::OnCalculate() {
    ServerUnit* unit = FindTargetUnit();
    const int32_t num = CardParam(CardActionParam::Num);
    // A negative num must not get past here: cast to size_t below, it would turn huge and keep
    // every match.
    if (!unit || num <= 0) return;
    const auto type = static_cast<CardType>(CardParam(CardActionParam::Type));
    const auto& hand = unit->GetHand();
    // Ordered on one key per card, drawn in hand order.
    korv::SeededRandom random(static_cast<uint64_t>(korv::Clock::Device().UtcNowTicks()));
    std::vector<std::pair<int32_t, int32_t>> keyed;
    for (size_t i = 0; i < hand.size(); ++i)
        if (NeedDropThisCard(type, hand[i])) keyed.emplace_back(random.Next(), static_cast<int32_t>(i));
    // Keys 70, 10 and 40 for hand indexes 0, 2 and 3 give the order 2, 3, 0; a num of 2 then keeps
    // 2 and 3. Equal keys stay in hand order.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    const auto kept = std::min(keyed.size(), static_cast<size_t>(num));
    SetResult(kCardsNum, static_cast<int32_t>(kept));
    for (size_t k = 0; k < kept; ++k) SetResult(kFirstIndex + static_cast<int32_t>(k), keyed[k].second);
}

void DropCardsFromHand::OnUse() {
    ServerUnit* unit = FindTargetUnit();
    if (!IsAlive(unit) || !unit->IsMovable()) return;
    const int32_t count = Result(kCardsNum);
    // With no matching card nothing is dropped, but the effect still plays.
    if (count > 0) {
        const std::vector<int32_t> indexes = Results(kFirstIndex, count);
        unit->DropCardsFromHand(&indexes);
    }
    PlayEffectOn(unit);
}

}  // namespace KorvaneServer::Actions
