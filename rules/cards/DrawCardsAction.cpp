/*
 * Draws the cards while calculating and hands them over while using. OnCalculate takes cards off
 * the unit's deck and records their ids and their count in the result slots; OnUse reads those
 * slots back and adds the cards to the unit. Both steps look the unit up anew.
 */
#include "rules/cards/DrawCardsAction.h"

#include <algorithm>
#include <vector>

#include "core/Numbers.h"
#include "rules/units/ServerUnit.h"

namespace KorvaneServer::Actions {

namespace {
constexpr int32_t kNum = static_cast<int32_t>(DrawCardsAction::DrawParam::Num);
constexpr int32_t kFirstId = static_cast<int32_t>(DrawCardsAction::DrawParam::CardId);
}  // namespace

int32_t DrawCardsAction::GetMaxParameter() const {
    // A Num of 3 gives 9; a Num of -4 would give 2, so the floor of 5 applies.
    return std::max(korv::AddWrapped(CardParam(CardActionParam::Num), 6), kFirstId);
}

ServerUnit* DrawCardsAction::FindDrawingUnit() const {
    ServerUnit* unit = FindTargetUnit();
    return unit ? unit : _user;
}

void DrawCardsAction::OnCalculate() {
    ServerUnit* unit = FindDrawingUnit();
    if (!IsAlive(unit)) return;
    int32_t n = CardParam(CardActionParam::Num);
    if (_unitParam != UnitParam::None) {
        const int32_t measure = _unitParam == UnitParam::Effort ? unit->GetEffort() : unit->healthPercent();
        const int32_t value = CardParam(CardActionParam::Value);
        // Both comparisons are strict: a measure equal to the value keeps Num.
        if ((_operation == Operation::Less && measure < value) || (_operation == Operation::More && measure > value))
            n = CardParam(CardActionParam::AltNum);
    }
    // Up to the hand size, and no more than the deck and the discard pile hold or the array has room for.
    const int64_t room = std::max<int64_t>(0, static_cast<int64_t>(_parameters.size()) - kFirstId);
    // Held at 0 or above, since std::clamp below needs an upper bound no lower than its lower one.
    const int64_t handRoom = std::max<int64_t>(0, ServerUnit::HAND_SIZE - static_cast<int64_t>(unit->GetHand().size()));
    const int64_t available = static_cast<int64_t>(unit->GetDeck().size() + unit->GetUsedCards().size());
    // An n of 5 with hand room 3, 2 cards available and room 6 gives 2; a negative n gives 0.
    const int64_t count = std::min({std::clamp<int64_t>(n, 0, handRoom), available, room});
    int32_t drawn = 0;
    for (int64_t k = 0; k < count; ++k) {
        const CardData* card = unit->DrawNextCardFromDeck();
        if (!card) break;
        SetResult(kFirstId + drawn, card->id);
        ++drawn;
    }
    // Written after the loop, as a null card can end it early: the count covers only the id slots
    // filled.
    SetResult(kNum, drawn);
}

void DrawCardsAction::OnUse() {
    ServerUnit* unit = FindDrawingUnit();
    if (!IsAlive(unit)) return;
    const int32_t count = Result(kNum);
    if (count <= 0) return;
    unit->AddCards(Results(kFirstId, count));
    PlayEffectOn(unit);
}

}  // namespace KorvaneServer::Actions
