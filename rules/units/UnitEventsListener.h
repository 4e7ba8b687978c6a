#pragma once
// Forwards each unit callback to every registered listener in registration
// order. A listener is kept once; an exception from one ends the walk. A
// listener added during a walk is called from the next callback on; one
// removed during a walk is not called again, also by that walk.

#include <algorithm>
#include <vector>

#include "rules/units/ServerUnit.h"

namespace KorvaneServer {

class UnitEventsListener : public ServerUnit::IUnitEventsListener {
public:
    using Listener = ServerUnit::IUnitEventsListener;

    // Adding a listener already present changes nothing.
    void AddListener(Listener* listener);
    // A view that goes away unhooks itself; removing an absent listener changes nothing.
    void RemoveListener(Listener* listener);
    // The listeners registered and not removed.
    size_t Count() const {
        return static_cast<size_t>(std::count_if(_listeners.begin(), _listeners.end(), [](Listener* l) { return l != nullptr; }));
    }

    void OnDamageReceived(int32_t damage, ServerUnit* user, const ServerUnit::CardData* card,
                          int32_t missDamagePercent) override;
    void OnHealReceived(int32_t damage, ServerUnit* user, const ServerUnit::CardData* card) override;
    void OnDeath() override;
    void OnActionPointsChanged(int32_t value) override;
    void OnHandChanged(int32_t value) override;
    void OnEffortChanged(int32_t value, bool isEveryonesChange, int64_t turnIndex) override;
    void AccessoryAdded(int32_t accesoryIndex) override;
    void OnRageChanged(float ragePercent) override;
    void OnDefenceChange(int32_t defencePonits) override;
    void OnRevived() override;
    void OnSetStats(int32_t deltaEffort) override;
    void OnEquipmentDestroyed() override;
    void OnStatusAdd(Statuses::Status* status) override;
    void OnStatusRemove(Statuses::Status* status) override;
    void OnTurnPreparation(bool isLoadedGameTurnPreparation) override;
    void OnTurnEnd() override;

private:
    template <class Call>
    void ForEach(Call call) {
        const size_t count = _listeners.size();
        for (size_t i = 0; i < count; ++i)
            if (_listeners[i]) call(*_listeners[i]);
    }

    std::vector<Listener*> _listeners;
};

}  // namespace KorvaneServer
