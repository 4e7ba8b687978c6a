// A unit's two equipment slots: equipping, removing, destroying and reloading.

#include <algorithm>
#include <string>

#include "core/Log.h"
#include "data/tables/CardData.h"
#include "data/tables/WeaponsDB.h"
#include "rules/units/ServerUnit.h"
#include "rules/units/UnitEventsListener.h"

namespace KorvaneServer {

using GameData::WeaponData;

namespace {

// Two cards without weapon data do not match, since both weapons must exist before their ammo
// types are compared.
bool SameAmmo(const ServerUnit::CardData* first, const ServerUnit::CardData* second) {
    return first && second && first->weapon && second->weapon && first->weapon->ammoType == second->weapon->ammoType;
}

}  // namespace

// Returns true when the slot is out of range, and logs it. Callers must stop then, because they
// index _equipment with the slot next.
bool ServerUnit::WrongEquipParams(const CardData* card, int32_t slot) const {
    (void)card;
    if (slot >= 0 && slot < EQUIPMENT_SIZE) return false;
    Log::Error("Wrond equip params! slot: " + std::to_string(slot) + ", unitId=" + std::to_string(id));
    return true;
}

// Tells whether the card could go in the slot if whatever is in the way were removed. CanEquip is
// the stricter check that also counts the other slot.
bool ServerUnit::CanEquipWithReplace(const CardData* card, int32_t slot) const {
    if (!card) return false;
    return card->IsEquipOnWeapon() ? CanEquipWithReplaceWeaponImprovement(card, slot)
                                   : CanEquipWithReplaceNormal(card, slot);
}

// An improvement needs a weapon already in that slot. One that is already fitted does not prevent
// this.
bool ServerUnit::CanEquipWithReplaceWeaponImprovement(const CardData* card, int32_t slot) const {
    if (WrongEquipParams(card, slot)) return false;
    const CardData* held = _equipment[static_cast<size_t>(slot)].card;
    return held && held->IsWeapon();
}

bool ServerUnit::CanEquipWithReplaceNormal(const CardData* card, int32_t slot) const {
    if (WrongEquipParams(card, slot)) return false;
    return card->IsEquip() && card->GetHandsCount() <= 2;
}

// The slot's present card is ignored, as it would be replaced. With a one-handed card in the other
// slot, 2 - 1 = 1 hand is left, so a one-handed card fits and a two-handed one does not.
bool ServerUnit::CanEquip(const CardData* card, int32_t slot) const {
    if (!CanEquipWithReplace(card, slot)) return false;
    if (card->IsEquipOnWeapon()) return true;
    // 1 - slot gives the other slot only while there are exactly two, and slot was range-checked
    // by CanEquipWithReplace above.
    const CardData* other = _equipment[static_cast<size_t>(1 - slot)].card;
    return card->GetHandsCount() <= 2 - (other ? other->GetHandsCount() : 0);
}

void ServerUnit::Equip(const CardData* card, int32_t slot) {
    if (!CanEquipWithReplace(card, slot)) return;
    if (card->IsEquipOnWeapon()) EquipWeaponImprovement(card, slot);
    else EquipNormal(card, slot);
}

void ServerUnit::EquipWeaponImprovement(const CardData* card, int32_t slot) {
    _equipment[static_cast<size_t>(slot)].weaponImprovement = card;
}

void ServerUnit::EquipNormal(const CardData* card, int32_t slot) {
    RemoveEquipment(slot);
    // Frees slots only until the card fits. For a two-handed card going into slot 0 with a
    // one-handed card in slot 1, the first pass finds slot 0 already empty and the second clears
    // slot 1. A one-handed card would leave slot 1 alone.
    for (int32_t other = 0; other < EQUIPMENT_SIZE && !CanEquip(card, slot); ++other) RemoveEquipment(other);
    EquipmentSlot& target = _equipment[static_cast<size_t>(slot)];
    target.card = card;
    // The slot keeps its own ammo count, which starts at the card's full capacity. Reloading
    // compares the two values.
    target.ammoCapacity = card->ammoCapacity;
}

// Empties the slot and moves its cards to _usedCards. An empty or out-of-range slot is ignored, so
// EquipNormal can call this without checking.
void ServerUnit::RemoveEquipment(int32_t slot) {
    if (slot < 0 || slot >= EQUIPMENT_SIZE) return;
    EquipmentSlot& held = _equipment[static_cast<size_t>(slot)];
    if (!held.card) return;
    const CardData* card = held.card;
    const CardData* improvement = held.weaponImprovement;
    held.card = nullptr;
    held.weaponImprovement = nullptr;
    // A weapon tagged Paired leaves the slot without entering _usedCards, but its improvement
    // still does.
    if (!(card->weapon && card->weapon->HasTag(WeaponData::Tags::Paired))) _usedCards.push_back(card);
    if (improvement) _usedCards.push_back(improvement);
}

void ServerUnit::DestroyEquipment() {
    bool destroyed = false;
    for (int32_t slot = 0; slot < EQUIPMENT_SIZE; ++slot) {
        const CardData* card = _equipment[static_cast<size_t>(slot)].card;
        if (!card || card->isIndestructibleEquipment) continue;
        RemoveEquipment(slot);
        destroyed = true;
    }
    // The listener is told once, after all slots are handled, and not at all if nothing was
    // removed.
    if (destroyed && _listener) _listener->OnEquipmentDestroyed();
}

// Empties only the first slot that holds the card. Unlike DestroyEquipment, it ignores the
// indestructible flag and does not call the listener.
void ServerUnit::DestroyEquippedCard(const CardData* card) {
    for (int32_t slot = 0; slot < EQUIPMENT_SIZE; ++slot)
        if (card && _equipment[static_cast<size_t>(slot)].card == card) {
            RemoveEquipment(slot);
            return;
        }
}

// Indestructible cards do not count, so this is true exactly when DestroyEquipment would remove
// something.
bool ServerUnit::HasEquipment() const {
    return std::any_of(_equipment.begin(), _equipment.end(),
                       [](const EquipmentSlot& s) { return s.card && !s.card->isIndestructibleEquipment; });
}

bool ServerUnit::IsEquipped(const CardData* card) const {
    return card && std::any_of(_equipment.begin(), _equipment.end(),
                               [card](const EquipmentSlot& s) { return s.card == card; });
}

int32_t ServerUnit::GetEquippedCardAmmoCapacity(const CardData* card) const {
    for (const EquipmentSlot& slot : _equipment)
        if (card && slot.card == card) return slot.ammoCapacity;
    // -1 marks a card that is not equipped, which keeps it apart from an equipped one with 0 ammo.
    return -1;
}

// Here card is the one spent on the reload, not the equipped one. It must share the held weapon's
// ammo type, and the slot's ammo must differ from full.
bool ServerUnit::CanReload(const CardData* card, int32_t slot) const {
    if (WrongEquipParams(card, slot)) return false;
    const EquipmentSlot& held = _equipment[static_cast<size_t>(slot)];
    return held.card && held.ammoCapacity != held.card->ammoCapacity && SameAmmo(card, held.card);
}

// Restores the full capacity in one go, whatever was left. The card that pays for it is not taken
// from the hand here.
void ServerUnit::Reload(const CardData* card, int32_t slot) {
    if (!CanReload(card, slot)) {
        Log::Error("Cant reload weapon!");
        return;
    }
    EquipmentSlot& held = _equipment[static_cast<size_t>(slot)];
    held.ammoCapacity = held.card->ammoCapacity;
}

std::vector<const ServerUnit::CardData*> ServerUnit::GetCardsToReloadCurrentEquip(int32_t slot) const {
    std::vector<const CardData*> cards;
    if (slot < 0 || slot >= EQUIPMENT_SIZE) return cards;
    const EquipmentSlot& held = _equipment[static_cast<size_t>(slot)];
    // An empty slot or full ammo gives an empty list, so a caller gets no cards when there is
    // nothing to reload.
    if (!held.card || held.ammoCapacity == held.card->ammoCapacity) return cards;
    // Lists each matching card once: two copies in hand that point to the same CardData give one
    // entry.
    for (const CardData* card : _hand)
        if (SameAmmo(card, held.card) && std::find(cards.begin(), cards.end(), card) == cards.end())
            cards.push_back(card);
    return cards;
}

}  // namespace KorvaneServer
