#pragma once
// The health a unit shows, which lags behind its rules unit: a damage lowers
// it with no lower bound, a heal raises it within 0 and the maximum, and the
// unit's stats widget follows it. The damage value INT32_MIN is a miss and
// leaves health alone. It owns the unit's floating texts (its sibling text
// spawner): damages, misses and heals are queued there, and with a spawner
// the widget shows a damage only when its text shows.

#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "presentation/effects/DamageTextSpawner.h"
#include "rules/units/ServerUnit.h"

class UnitHUD;

class Health : public korv::engine::Behaviour, public DamageTextSpawner::IListener {
public:
    static constexpr const char* TYPE_NAME = "Health";
    // A damage of this value is a miss.
    static constexpr int32_t MISS_DAMAGE = INT32_MIN;

    int32_t health = 0;
    int32_t LastHealth = 0;
    int32_t LastDamage = 0;
    // Whether the first stats widget of the scene disagreed with LastHealth - LastDamage
    // before the first frame (true without a widget); nothing reads it.
    bool BugHealth = false;
    int32_t maxHealth = 0;
    int32_t defence = 0;

    static void RegisterType();

    void SetHealth(int32_t maxHealth, int32_t currentHealth);
    void Damage(int32_t damage, KorvaneServer::ServerUnit* user, const KorvaneServer::ServerUnit::CardData* card,
                int32_t missDamagePercent);
    void Heal(int32_t hp);
    void Restore();

    // ---- the unit's texts (nothing without a spawner) ----
    void AddToDamageSpawner(const DamageTextSpawner::SpawnText& text);
    // Shows the text at once, outside the queue.
    void SpawnText(const std::string& text);
    void SetDamageVisible(bool visible);
    void SetDamageManualSpawn(bool val, int32_t unitId);
    void ManualDamageSpawn(int32_t unitId);
    // The queued negative texts; 0 without a spawner.
    int32_t GetDamageQueueCount() const;
    void ClearDamageQueue();
    // A queued text was shown: the widget follows.
    void OnSpawnText() override;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void RefreshWidget();

    korv::engine::Ref<DamageTextSpawner> _damageSpawner;
    korv::engine::Ref<UnitHUD> _hud;
};
