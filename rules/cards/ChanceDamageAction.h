#pragma once
// A hit that lands with a chance, of points or of a percent of the target's
// maximum health; defence plays no part.

#include "rules/cards/Action.h"

namespace KorvaneServer::Actions {

class ChanceDamageAction : public Action {
    KORV_SERIALIZABLE(ChanceDamageAction)

public:
    KORV_NESTED_ENUM(CardActionParam, int32_t, Damage = 0, Chance = 1, DamageInPercents = 2)
    KORV_NESTED_ENUM(DamageParam, int32_t, TargetWillDie = 4, Damage = 5, MaxParam = 6)

    ChanceDamageAction() = default;

    bool TargetWillDie() const override { return Result(DamageParam::TargetWillDie) == 1; }
    bool IsDealAtLeastOneDamage() const override { return Result(DamageParam::Damage) > 0; }
    bool IsDealFullDamage() const override { return Result(DamageParam::Damage) > 0; }

protected:
    void OnSetData() override {}
    void OnCalculate() override;
    void OnUse() override;
    int32_t GetMaxParameter() const override { return static_cast<int32_t>(DamageParam::MaxParam); }
    int32_t GetParameterIndexForModifyByStatusPower() const override { return 0; }
};

}  // namespace KorvaneServer::Actions
