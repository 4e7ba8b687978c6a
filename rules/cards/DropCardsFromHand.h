#pragma once
// Makes the target discard up to a number of hand cards of a kind, picked at
// random by a generator of its own (not the shared one).

#include "rules/cards/Action.h"

namespace KorvaneServer::Actions {

class DropCardsFromHand : public Action {
    KORV_SERIALIZABLE(DropCardsFromHand)

public:
    KORV_NESTED_ENUM(CardActionParam, int32_t, Type = 0, Num = 1)
    KORV_NESTED_ENUM(DropParam, int32_t, CardsNum = 4, CardIndex = 5)
    KORV_NESTED_ENUM(CardType, int32_t, Any = 0, Equip = 1, Use = 2, Move = 3, Weapon = 4)

    DropCardsFromHand() = default;

    // Whether a card of the hand is of the kind; the card with id 1 never is.
    static bool NeedDropThisCard(CardType type, const CardData* card);

protected:
    void OnSetData() override {}
    void OnCalculate() override;
    void OnUse() override;
    // Num + 6, and never fewer than the header and the count.
    int32_t GetMaxParameter() const override;
    int32_t GetParameterIndexForModifyByStatusPower() const override { return 1; }
};

}  // namespace KorvaneServer::Actions
