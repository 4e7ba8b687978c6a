// A unit's health, defence and rage: hits, death, heals, revive.

#include <algorithm>
#include <cmath>

#include "account/OperationsCalculator.h"
#include "data/tables/CardData.h"
#include "data/tables/MissionsDB.h"
#include "protocol/messages/events/KillUnitsEvent.h"
#include "rules/board/LevelData.h"
#include "rules/engine/ServerGameLogic.h"
#include "rules/cards/Status.h"
#include "rules/units/ServerUnit.h"
#include "rules/units/UnitEventsListener.h"

namespace KorvaneServer {

// Changes health, defence points and rage, and reports each change to the listener with the new
// state already set. Damage is the centre: it subtracts health, settles who gets the kill, sends
// the death event and then feeds rage through AddRage. Interact kills by passing the unit's whole
// health to Damage, and Revive fills both health and rage. Defence points are only kept here;
// Damage does not consult them.
void ServerUnit::Damage(int32_t damage, ServerUnit* user, const CardData* card, int32_t missDamagePercent) {
    const int32_t old = health;
    const bool noDamage = damage == NO_DAMAGE;
    int32_t dealt = 0;
    if (!noDamage) {
        // Wrapping subtraction avoids signed overflow, which is undefined behaviour in C++.
        health = korv::SubtractWrapped(old, damage);
        // A fatal hit counts only the health that was left: 50 damage on 30 health deals 30, and a
        // hit on a unit already at or below 0 deals 0.
        dealt = health > 0 ? damage : std::max(old, 0);
    }
    // True only for the hit that crosses from 1 or more to below 1, so hitting a dead unit reports
    // no second death.
    const bool diedNow = old >= 1 && health < 1;
    if (_listener) {
        _listener->OnDamageReceived(damage, user, card, missDamagePercent);
        if (diedNow) _listener->OnDeath();
    }
    if (diedNow && _levelData) {
        if (user) {
            // A dead user passes the kill on to the team that killed it, except a mine, which
            // keeps its own team.
            killedByTeam = !user->IsDead() || user->IsMine() ? user->team : user->killedByTeam;
            // While a status is being applied, the kill belongs to the team of the status's user,
            // whatever the line above chose.
            if (_currentStatus) killedByTeam = _currentStatus->userTeam();
        }
        GameEvents::GameUnitDiedEvent died(GameEvents::GameEventType::UnitDied, this, user);
        _levelData->SendGameEvent(died);
    }
    if (user) {
        // Damage from itself, a killing hit and a hit from a unit it owns are added to the user's
        // total but give this unit no rage.
        if (user == this || diedNow || user->owner == this) {
            user->AddTotalDamage(dealt);
            return;
        }
    } else if (diedNow) {
        return;
    }
    // Damage without a card fills rage as a card without the suppression tag would.
    const bool suppressed = card && card->HasCustomTag(CardData::CustomTag::SuppressionCard);
    if (_rage < MAX_RAGE && !noDamage && IsMainHero() && !suppressed)
        AddRage(GameData::OperationsCalculator::GetRage(this, damage));
    if (user) user->AddTotalDamage(dealt);
}

void ServerUnit::Interact(ServerUnit* user) {
    if (user) {
        switch (user->GetUnitType()) {
            case UnitType::Chest:
            case UnitType::Mine:
            case UnitType::Grenade:
            case UnitType::PowerUp:
            case UnitType::Ooze:
                return;
            default:
                break;
        }
    }
    // The kill event is queued before the damage, so it precedes events that the death adds.
    if (IsMine() || IsGrenade())
        if (ServerGameLogic* engine = _levelData ? _levelData->GetServerLogic() : nullptr)
            engine->AddTriggeredEvent(std::make_unique<Events::KillUnitsEvent>(id, false));
    Damage(health, user, nullptr, -1);
}

void ServerUnit::Heal(int32_t hp, ServerUnit* user, const CardData* card, bool healInPercents) {
    if (IsDead()) return;
    // 25 percent of a maxHealth of 80 heals 20. The product is taken in 64 bits, and a negative hp
    // is never scaled.
    if (hp > 0 && healInPercents) hp = korv::WrapToInt32(static_cast<int64_t>(hp) * maxHealth / 100);
    // The upper bound is held at 0 or more because std::clamp needs its bounds in order.
    health = static_cast<int32_t>(std::clamp<int64_t>(static_cast<int64_t>(health) + hp, 0, std::max(maxHealth, 0)));
    // The listener gets the amount before clamping: 25 on 90 of 100 health is reported as 25,
    // though only 10 fitted.
    if (_listener) _listener->OnHealReceived(hp, user, card);
}

// Sets health directly because Heal returns at once for a dead unit.
void ServerUnit::Revive() {
    health = maxHealth;
    AddRage(MAX_RAGE - _rage);
    if (_listener) _listener->OnRevived();
}

void ServerUnit::IncreaseDefence(int32_t val, bool checkBuffs) {
    val = std::max(val, 0);
    if (val == 0) return;
    defencePoints = static_cast<int32_t>(std::clamp<int64_t>(static_cast<int64_t>(defencePoints) + val, 0,
                                                              MAX_DEFENCE_POINTS));
    if (_listener) _listener->OnDefenceChange(val);
    if (checkBuffs) CheckAndApplyBuffs(Buff::EventType::GainDefence);
}

// Takes a positive amount to remove; zero or less does nothing. Losing 5 from 3 points leaves 0,
// yet the listener hears -5.
void ServerUnit::DecreaseDefence(int32_t val, bool checkBuffs) {
    val = std::max(val, 0);
    if (val == 0) return;
    defencePoints = static_cast<int32_t>(std::clamp<int64_t>(static_cast<int64_t>(defencePoints) - val, 0,
                                                              MAX_DEFENCE_POINTS));
    if (_listener) _listener->OnDefenceChange(-val);
    if (checkBuffs) CheckAndApplyBuffs(Buff::EventType::LoseDefence);
}

// Rage is withheld only in campaign missions of chapter 1 or lower; a unit without a level or
// mission has it.
bool ServerUnit::IsRageAvailible() const {
    const GameData::MissionData* mission = _levelData ? _levelData->missionData() : nullptr;
    return !(mission && mission->IsCampaignMission() && mission->chapter <= 1);
}

void ServerUnit::AddRage(float val) {
    // A NaN would pass through the clamp and stay in _rage, so it counts as no change.
    if (std::isnan(val)) val = 0.0f;
    if (!IsMainHero() || !IsRageAvailible()) return;
    if ((val > 0 && _rage >= MAX_RAGE) || (val < 0 && _rage <= 0)) return;
    _rage = std::clamp(_rage + val, 0.0f, MAX_RAGE);
    if (_listener) _listener->OnRageChanged(_rage);
    // A later loss of rage does not clear the flag; in this group of methods only ResetRage does.
    if (_rage >= MAX_RAGE) isEnraged = true;
    CheckAndApplyBuffs(Buff::EventType::RageChanged);
}

void ServerUnit::ResetRage() {
    _rage = 0;
    isEnraged = false;
    if (_listener) _listener->OnRageChanged(0);
    CheckAndApplyBuffs(Buff::EventType::RageChanged);
}

}  // namespace KorvaneServer
