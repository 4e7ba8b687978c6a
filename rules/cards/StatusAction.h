#pragma once
// Puts a status on the target (or, for a self-effect status card on an empty
// cell, on the user), or clears all its statuses.

#include "rules/cards/Action.h"

namespace KorvaneServer::Actions {

class StatusAction : public Action {
    KORV_SERIALIZABLE(StatusAction)

public:
    KORV_NESTED_ENUM(CardActionParam, int32_t, CardId = 0, Power = 1, Duration = 2)
    KORV_NESTED_ENUM(StatusParam, int32_t, StatusId = 4)

    StatusAction() = default;

protected:
    void OnSetData() override {}
    void OnCalculate() override;
    void OnUse() override;
    int32_t GetMaxParameter() const override { return 5; }
    int32_t GetParameterIndexForModifyByStatusPower() const override { return -1; }

private:
    // The status card; null for id 0; an unknown id throws the card table's error.
    const CardData* GetStatusCard() const;
    // A living, movable unit on the cell, or the user for a self-effect status card;
    // null without a status card.
    ServerUnit* FindStatusUnit(const CardData* statusCard) const;
};

}  // namespace KorvaneServer::Actions
