#pragma once
// The death card of a killed unit that rewards the side that killed it: the
// reward's rows are drawn for that side's account when the card is
// calculated, and recorded with the mission script when it is used.

#include "rules/cards/Action.h"

namespace KorvaneServer::Actions {

class RewardAction : public Action {
    KORV_SERIALIZABLE(RewardAction)

public:
    KORV_NESTED_ENUM(RewardActionParam, int32_t, RewardId = 0)
    // Slots from 7 on hold one (reward type, value) pair per item.
    KORV_NESTED_ENUM(RewardParam, int32_t, Reward = 4, RewardsCount = 5, AccountId = 6, FirstItem = 7)

    RewardAction() = default;

protected:
    void OnSetData() override {}
    void OnCalculate() override;
    void OnUse() override;
    int32_t GetMaxParameter() const override { return static_cast<int32_t>(RewardParam::FirstItem); }
    int32_t GetParameterIndexForModifyByStatusPower() const override { return -1; }
};

}  // namespace KorvaneServer::Actions
