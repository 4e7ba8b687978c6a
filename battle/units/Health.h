#pragma once
// The health a unit shows, which lags behind its rules unit: a damage lowers
// it with no lower bound, a heal raises it within 0 and the maximum, and the
// unit's stats widget follows it. The damage value INT32_MIN is a miss and
// leaves health alone. The unit's floating texts (damage, heal, miss, turn
// pop-ups) and their spawner come with the battle's effects; until then the
// widget follows each change at once.

#include <cstdint>

#include "engine/Component.h"
#include "rules/units/ServerUnit.h"

class UnitHUD;

class Health : public korv::engine::Behaviour {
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

    void Awake() override;
    void Start() override;

private:
    void RefreshWidget();

    korv::engine::Ref<UnitHUD> _hud;
};
