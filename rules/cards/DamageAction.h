#pragma once
// The attack of a weapon card: it splits the damage into the weapon's hits,
// tests each hit's accuracy, lets defence reduce the damage, and foresees
// whether the target dies. Subclasses attack only under a condition.

#include <algorithm>

#include "rules/cards/Action.h"

namespace KorvaneServer::Actions {

class DamageAction : public Action {
    KORV_SERIALIZABLE(DamageAction)

public:
    KORV_NESTED_ENUM(CardActionParam, int32_t, Damage = 0, Overwatch = 1, DefenceInteraction = 2)
    // Hit k is the pair (Damage + 2k: damage, Damage + 2k + 1: miss-damage percent, -1 when it landed).
    KORV_NESTED_ENUM(DamageParam, int32_t, DamagePerTarget = 4, TargetWillDie = 5, RemovedDefencePoints = 6,
                     Damage = 7, MaxParam = 8)

    DamageAction() = default;

    bool TargetWillDie() const override;
    bool IsDealAtLeastOneDamage() const override;
    bool IsDealFullDamage() const override;
    // The number of hits: the weapon's attacks for a main or trigger action of a card with a weapon, else 1.
    virtual int32_t GetDamagePerTarget() const;

    // The damage after the unit's defence, with the defence points the hit removes:
    // nothing changes for a unit without defence or with Ignore; Destroy removes all
    // points and anything else one; a Jugg unit takes the game's share off, any
    // other unit half.
    static int32_t ApplyDefenceInteraction(const ServerUnit& unit, int32_t damage, int32_t interaction,
                                           int32_t& removedPoints);

protected:
    void OnSetData() override {}
    void OnCalculate() override;
    void OnUse() override;
    int32_t GetMaxParameter() const override;
    int32_t GetParameterIndexForModifyByStatusPower() const override { return 0; }

    // Whether the subclass's condition lets the attack on the unit happen.
    virtual bool CanDamage(const ServerUnit&) const { return true; }
    // The calculation of an attack that happens.
    void CalculateHits(ServerUnit* unit);
    // The number of stored hits that the array holds.
    int32_t StoredHits() const {
        constexpr auto first = static_cast<int32_t>(DamageParam::Damage);
        const int32_t room = (static_cast<int32_t>(_parameters.size()) - first) / 2;
        return std::clamp(Result(DamageParam::DamagePerTarget), 0, std::max(room, 0));
    }
};

// Attacks only a unit that used no card in its last turn.
class DealDamageIfCardsNotUsedAction : public DamageAction {
    KORV_SERIALIZABLE(DealDamageIfCardsNotUsedAction)

public:
    DealDamageIfCardsNotUsedAction() = default;

protected:
    bool CanDamage(const ServerUnit& unit) const override;
};

// One hit of a percent of the maximum health, on a unit that used no card in
// its last turn; it always lands.
class DealPercentDamageIfCardsNotUsedAction : public DealDamageIfCardsNotUsedAction {
    KORV_SERIALIZABLE(DealPercentDamageIfCardsNotUsedAction)

public:
    DealPercentDamageIfCardsNotUsedAction() = default;
    int32_t GetDamagePerTarget() const override { return 1; }

protected:
    void OnCalculate() override;
};

// Attacks only the units its team selector lets through: 0 none, 1 those on
// another side than the user's, 2 those on the user's side, anything else all.
// The selector is the card action parameter SkipDamageTeam.
class SelectiveDamageAction : public DamageAction {
    KORV_SERIALIZABLE(SelectiveDamageAction)

public:
    KORV_NESTED_ENUM(SelectiveDamageParam, int32_t, SkipDamageTeam = 1)

    SelectiveDamageAction() = default;

protected:
    bool CanDamage(const ServerUnit& unit) const override;
};

}  // namespace KorvaneServer::Actions
