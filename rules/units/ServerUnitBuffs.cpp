// A unit's buffs and armour traits: both lists get every event, buffs first,
// each in the order added.

#include "core/Exceptions.h"
#include "data/tables/CardData.h"
#include "rules/cards/Trigger.h"
#include "rules/units/ServerUnit.h"
#include "rules/units/UnitEventsListener.h"

namespace KorvaneServer {

// Takes ownership of the buff. A null buff throws before either list changes.
void ServerUnit::AddBuffOrTrait(bool isTrait, std::unique_ptr<Buff> buff) {
    if (!buff) throw korv::ArgumentNullException("buff");
    // The owner is set while buff still holds the object, because the push_back below moves it
    // away and leaves this pointer null.
    buff->SetOwner(this);
    (isTrait ? _armorTraits : _buffs).push_back(std::move(buff));
}

// Searches only the list that isTrait selects. If several entries share the type, the one added
// first wins. The list keeps ownership of the result, and null means no match.
ServerUnit::Buff* ServerUnit::FindBuffOrTrait(bool isTrait, Buff::SpecialType specialType) const {
    for (const auto& buff : isTrait ? _armorTraits : _buffs)
        if (buff->GetSpecialType() == specialType) return buff.get();
    return nullptr;
}

void ServerUnit::CheckAndApplyBuffs(Buff::EventType eventType) {
    ForEachBuffAndTrait([&](Buff& buff) { buff.CheckAndApply(eventType); });
}

void ServerUnit::CheckAndApplyCardUsedBuffs(const CardData* card, int32_t action) {
    ForEachBuffAndTrait([&](Buff& buff) { buff.CheckAndApplyCardUsed(card, action); });
}

void ServerUnit::CheckAndApplyKillUnitsBuffs(const CardData* card, const std::vector<ServerUnit*>& killedUnits,
                                             bool killWithRage, bool overwatch) {
    ForEachBuffAndTrait([&](Buff& buff) { buff.CheckAndApplyKillUnits(card, killedUnits, killWithRage, overwatch); });
}

void ServerUnit::CheckAndApplyTriggersUsed(int32_t triggersNum, int32_t triggersNumOnlyMove,
                                           const korv::List<std::unique_ptr<Triggers::Trigger>>& triggers) {
    ForEachBuffAndTrait([&](Buff& buff) { buff.CheckAndApplyTriggersUsed(triggersNum, triggersNumOnlyMove, triggers); });
}

void ServerUnit::CheckAndApplySpawnUnit(ServerUnit* spawnedUnit) {
    ForEachBuffAndTrait([&](Buff& buff) { buff.CheckAndApplySpawnUnits(spawnedUnit); });
}

// Asks each buff for its card for this event and skips those that give none or a card that is not
// a trigger. Duplicates stay: two buffs that return the same card add it twice.
std::vector<const ServerUnit::CardData*> ServerUnit::GetBuffsTriggerCards(Buff::EventType eventType) const {
    std::vector<const CardData*> cards;
    for (const auto* list : {&_buffs, &_armorTraits})
        for (const auto& buff : *list)
            if (const CardData* card = buff->GetCard(eventType); card && card->isTrigger) cards.push_back(card);
    return cards;
}

bool ServerUnit::IsBuffCard(const CardData* card) const {
    // Without this check, a null card would match any buff whose GetCard() returns null.
    if (!card) return false;
    for (const auto* list : {&_buffs, &_armorTraits})
        for (const auto& buff : *list)
            if (buff->GetCard() == card) return true;
    return false;
}

// Stores nothing in the unit. The index goes only to the listener, so with no listener the call
// has no effect.
void ServerUnit::AddVisualUpgrade(int32_t accessoryIndex) {
    if (_listener) _listener->AccessoryAdded(accessoryIndex);
}

}  // namespace KorvaneServer
