/*
 * Turns one unit callback into a call on every registered listener. The overrides hold no logic of
 * their own: they wrap their arguments in a lambda and pass it to ForEach, which runs it before
 * returning, so capturing by reference is sound. ForEach reads the list size once and goes by
 * index, so a listener that registers another during a walk may make the vector reallocate without
 * upsetting the loop. Listeners are not owned here and must be removed before they are destroyed.
 */
#include "rules/units/UnitEventsListener.h"

#include <algorithm>

namespace KorvaneServer {

void UnitEventsListener::AddListener(Listener* listener) {
    // Cleared places are not filled again: a listener that is removed and added back goes to the
    // end, behind those registered before its return.
    if (std::find(_listeners.begin(), _listeners.end(), listener) == _listeners.end()) _listeners.push_back(listener);
}

// The entry is cleared rather than erased, so that a walk in progress keeps its places.
void UnitEventsListener::RemoveListener(Listener* listener) {
    if (!listener) return;
    // With A, B, C registered, removing B during a walk leaves A, null, C. C keeps index 2, so it
    // is neither skipped nor called twice, and ForEach passes over the null.
    std::replace(_listeners.begin(), _listeners.end(), listener, static_cast<Listener*>(nullptr));
}

void UnitEventsListener::OnDamageReceived(int32_t damage, ServerUnit* user, const ServerUnit::CardData* card,
                                          int32_t missDamagePercent) {
    ForEach([&](Listener& l) { l.OnDamageReceived(damage, user, card, missDamagePercent); });
}
void UnitEventsListener::OnHealReceived(int32_t damage, ServerUnit* user, const ServerUnit::CardData* card) {
    ForEach([&](Listener& l) { l.OnHealReceived(damage, user, card); });
}
void UnitEventsListener::OnDeath() {
    ForEach([](Listener& l) { l.OnDeath(); });
}
void UnitEventsListener::OnActionPointsChanged(int32_t value) {
    ForEach([&](Listener& l) { l.OnActionPointsChanged(value); });
}
void UnitEventsListener::OnHandChanged(int32_t value) {
    ForEach([&](Listener& l) { l.OnHandChanged(value); });
}
void UnitEventsListener::OnEffortChanged(int32_t value, bool isEveryonesChange, int64_t turnIndex) {
    ForEach([&](Listener& l) { l.OnEffortChanged(value, isEveryonesChange, turnIndex); });
}
void UnitEventsListener::AccessoryAdded(int32_t accesoryIndex) {
    ForEach([&](Listener& l) { l.AccessoryAdded(accesoryIndex); });
}
void UnitEventsListener::OnRageChanged(float ragePercent) {
    ForEach([&](Listener& l) { l.OnRageChanged(ragePercent); });
}
void UnitEventsListener::OnDefenceChange(int32_t defencePonits) {
    ForEach([&](Listener& l) { l.OnDefenceChange(defencePonits); });
}
void UnitEventsListener::OnRevived() {
    ForEach([](Listener& l) { l.OnRevived(); });
}
void UnitEventsListener::OnSetStats(int32_t deltaEffort) {
    ForEach([&](Listener& l) { l.OnSetStats(deltaEffort); });
}
void UnitEventsListener::OnEquipmentDestroyed() {
    ForEach([](Listener& l) { l.OnEquipmentDestroyed(); });
}
void UnitEventsListener::OnStatusAdd(Statuses::Status* status) {
    ForEach([&](Listener& l) { l.OnStatusAdd(status); });
}
void UnitEventsListener::OnStatusRemove(Statuses::Status* status) {
    ForEach([&](Listener& l) { l.OnStatusRemove(status); });
}
void UnitEventsListener::OnTurnPreparation(bool isLoadedGameTurnPreparation) {
    ForEach([&](Listener& l) { l.OnTurnPreparation(isLoadedGameTurnPreparation); });
}
void UnitEventsListener::OnTurnEnd() {
    ForEach([](Listener& l) { l.OnTurnEnd(); });
}

}  // namespace KorvaneServer
