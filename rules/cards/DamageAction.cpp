/*
 * Attacks run in two steps that share the computed ints. OnCalculate settles defence, the split
 * into hits, each hit's accuracy and the death forecast; OnUse then lands exactly the stored hits
 * without drawing again. The queries read the same ints, so they mean something only after the
 * calculation. Subclasses steer the flow through CanDamage, which both steps ask, or replace the
 * calculation while keeping the slot layout that OnUse reads.
 */
#include "rules/cards/DamageAction.h"

#include <algorithm>

#include "core/Numbers.h"
#include "data/tables/GameParameters.h"
#include "rules/board/GameUtils.h"
#include "rules/board/LevelData.h"
#include "rules/units/ServerUnit.h"

namespace KorvaneServer::Actions {

namespace {
// Slots 4 to 6 hold single values; from slot 7 on each hit takes two.
constexpr int32_t kHits = static_cast<int32_t>(DamageAction::DamageParam::DamagePerTarget);
constexpr int32_t kWillDie = static_cast<int32_t>(DamageAction::DamageParam::TargetWillDie);
constexpr int32_t kRemoved = static_cast<int32_t>(DamageAction::DamageParam::RemovedDefencePoints);
constexpr int32_t kFirstHit = static_cast<int32_t>(DamageAction::DamageParam::Damage);
constexpr int32_t kOwnSlots = static_cast<int32_t>(DamageAction::DamageParam::MaxParam);
}  // namespace

// For example, 25 damage on a non-Jugg unit with 3 defence points becomes 12: Destroy reports 3
// removed points, an ordinary hit 1, while Ignore returns 25 and reports 0. The unit itself is not
// changed; the caller applies the removal later. The Jugg share is computed in 64 bits so that the
// product cannot overflow.
int32_t DamageAction::ApplyDefenceInteraction(const ServerUnit& unit, int32_t damage, int32_t interaction,
                                              int32_t& removedPoints) {
    removedPoints = 0;
    if (!unit.HasDefence() || interaction == static_cast<int32_t>(CardData::DefenceInteraction::Ignore)) return damage;
    removedPoints = interaction == static_cast<int32_t>(CardData::DefenceInteraction::Destroy) ? unit.defencePoints : 1;
    if (unit.playerUnitType == GameData::AccountData::PlayerUnits::Jugg) {
        const int64_t share = static_cast<int64_t>(damage) * GameParameters::JuggernautDefensePercent / 100;
        return korv::WrapToInt32(damage - share);
    }
    return damage / 2;
}

int32_t DamageAction::GetDamagePerTarget() const {
    return _card && _card->weapon && !IsAdditionalAction() ? _card->weapon->attacks : 1;
}

int32_t DamageAction::GetMaxParameter() const {
    // Three hits need 2 * 3 + 8 = 14 slots, the last pair standing at 11 and 12. A negative attack
    // count is taken as zero.
    return korv::WrapToInt32(2 * static_cast<int64_t>(std::max(GetDamagePerTarget(), 0)) + kOwnSlots);
}

void DamageAction::OnCalculate() {
    ServerUnit* unit = FindTargetUnit();
    // An empty cell still goes through the calculation; only a unit that fails the condition stops
    // it.
    if (unit && !CanDamage(*unit)) return;
    CalculateHits(unit);
}

void DamageAction::CalculateHits(ServerUnit* unit) {
    const int32_t h = GetDamagePerTarget();
    SetResult(kHits, h);
    int32_t d = CardParam(CardActionParam::Damage);
    // The bonus is a share of the damage itself: 40 with a percent of 25 becomes 50. It is added
    // before defence, so defence reduces the bonus too.
    if (HasQtePercent())
        d = korv::AddWrapped(d, korv::ToInt32(static_cast<float>(_qtePercent) / 100.0f * static_cast<float>(d)));
    int32_t removed = 0;
    if (unit) d = ApplyDefenceInteraction(*unit, d, CardParam(CardActionParam::DefenceInteraction), removed);
    SetResult(kRemoved, removed);
    // Ten damage over 3 hits gives f = 3 and r = 1; the drawn hit e takes the rest, for instance
    // 3, 4, 3, so the total is kept. Zero hits must not reach the division.
    const int32_t f = h == 0 ? 0 : d / h;
    const int32_t r = korv::WrapToInt32(static_cast<int64_t>(d) - static_cast<int64_t>(f) * h);
    // The draw happens also without a unit on the cell.
    const int32_t e = r >= 1 ? GameUtils::Random(h) : 0;
    if (!unit) {
        SetResult(kWillDie, 0);
        SetResult(kRemoved, 0);
        return;
    }
    // 64 bits keep the running health from wrapping when many large hits are subtracted.
    int64_t health = unit->health;
    bool anyLanded = false;
    for (int32_t k = 0; k < h; ++k) {
        int32_t damage = std::max(f, 0);
        if (k == e) damage = korv::AddWrapped(damage, r);
        int32_t missPercent = -1;
        const bool landed = !MissHit(unit);
        if (!landed) {
            missPercent = _card ? _card->GetMissDamagePercent() : -1;
            // A miss keeps only its percent of the hit: 12 damage at 25 percent leaves 3.
            damage = korv::ToInt32(static_cast<float>(damage) * static_cast<float>(missPercent) / 100.0f);
        }
        anyLanded = anyLanded || landed;
        // A negative damage (a reducing modifier, a miss without a miss-damage percent) would heal.
        damage = std::max(damage, 0);
        SetResult(kFirstHit + 2 * k, damage);
        SetResult(kFirstHit + 2 * k + 1, missPercent);
        // The forecast counts landed hits only; the damage of a miss is stored but does not lower
        // this health.
        if (landed) health -= damage;
    }
    SetResult(kWillDie, health < 1 ? 1 : 0);
    // An attack whose hits all missed takes no defence points.
    if (h >= 1 && !anyLanded) SetResult(kRemoved, 0);
}

void DamageAction::OnUse() {
    ServerUnit* unit = FindTargetUnit();
    // Most cells a splash covers hold no unit.
    if (!unit || !IsAlive(unit) || !unit->IsTargetable() || !CanDamage(*unit)) return;
    // Defence goes first, but the hits keep their size, since its reduction is already in the
    // stored damage.
    if (Result(kRemoved) > 0) unit->DecreaseDefence(Result(kRemoved), true);
    // The computed ints stay as they are while the hits land, so the pass that lands them also
    // finds whether any of them deals damage.
    const int32_t hits = StoredHits();
    bool dealt = false;
    for (int32_t k = 0; k < hits; ++k) {
        const int32_t damage = Result(kFirstHit + 2 * k);
        dealt = dealt || damage > 0;
        unit->Damage(damage, _user, _card, Result(kFirstHit + 2 * k + 1));
    }
    // Buffs and the event fire once per attack, however many hits dealt damage. The attacker's
    // buffs come before the target's, and death is tested last because the hits or the buffs may
    // have killed the unit.
    if (dealt) {
        if (_user && _user->team != unit->team) _user->CheckAndApplyBuffs(ServerUnit::Buff::EventType::DealDamageToEnemy);
        unit->CheckAndApplyBuffs(ServerUnit::Buff::EventType::TakeDamage);
        if (!unit->IsDead()) SendUnitEvent(GameEvents::GameEventType::UnitTakeDamage, unit);
    }
    PlayEffectOn(unit);
}

bool DamageAction::TargetWillDie() const { return Result(kWillDie) == 1; }

// The stored hits' pairs lie inside the array (StoredHits counts only those it holds), so they
// are read without a test of each slot.
bool DamageAction::IsDealAtLeastOneDamage() const {
    // Clamping to the room in the array also covers an array too short for the stored count, which
    // yields fewer hits or none.
    const int32_t hits = StoredHits();
    const int32_t* ints = _parameters.data();
    for (int32_t k = 0; k < hits; ++k)
        if (ints[kFirstHit + 2 * k] > 0) return true;
    return false;
}

bool DamageAction::IsDealFullDamage() const {
    const int32_t hits = StoredHits();
    const int32_t* ints = _parameters.data();
    for (int32_t k = 0; k < hits; ++k)
        if (ints[kFirstHit + 2 * k + 1] < 0) return true;
    return false;
}

bool DealDamageIfCardsNotUsedAction::CanDamage(const ServerUnit& unit) const {
    return unit.GetUsedCardsInLastTurn() < 1;
}

// Unlike the base calculation this needs a unit and draws nothing. It fills the same slots as a
// single landed hit, so the inherited OnUse works unchanged.
void DealPercentDamageIfCardsNotUsedAction::OnCalculate() {
    ServerUnit* unit = FindTargetUnit();
    if (!unit || !CanDamage(*unit)) return;
    SetResult(kHits, 1);
    // With 15 percent of 90 maximum health, 1350 / 100 gives 13; a non-Jugg unit with defence
    // takes 1350 / 200, which is 6. The 64-bit percent keeps the product from overflowing.
    const int64_t p = CardParam(CardActionParam::Damage);
    int32_t d = korv::WrapToInt32(p * unit->maxHealth / 100);
    int32_t removed = 0;
    if (unit->HasDefence() &&
        CardParam(CardActionParam::DefenceInteraction) != static_cast<int32_t>(CardData::DefenceInteraction::Ignore)) {
        d = ApplyDefenceInteraction(*unit, d, CardParam(CardActionParam::DefenceInteraction), removed);
        // Halving starts again from the percent, not from the rounded damage.
        if (unit->playerUnitType != GameData::AccountData::PlayerUnits::Jugg)
            d = korv::WrapToInt32(p * unit->maxHealth / 200);
    }
    SetResult(kRemoved, removed);
    SetResult(kFirstHit, std::max(d, 0));
    SetResult(kFirstHit + 1, -1);
    SetResult(kWillDie, static_cast<int64_t>(unit->health) - Result(kFirstHit) < 1 ? 1 : 0);
}

// Selectors 1 and 2 compare with the user's team, so without a user they let no unit through.
bool SelectiveDamageAction::CanDamage(const ServerUnit& unit) const {
    switch (CardParam(SelectiveDamageParam::SkipDamageTeam)) {
        case 0: return false;
        case 1: return _user && unit.team != _user->team;
        case 2: return _user && unit.team == _user->team;
        default: return true;
    }
}

}  // namespace KorvaneServer::Actions
