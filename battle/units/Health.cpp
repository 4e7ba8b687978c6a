#include "battle/units/Health.h"

#include <algorithm>

#include "battle/units/UnitHUD.h"
#include "core/Numbers.h"
#include "engine/ComponentType.h"
#include "engine/GameObject.h"

void Health::RegisterType() {
    korv::engine::ComponentTypes::Register<Health>(TYPE_NAME)
        .Field("health", &Health::health)
        .Field("maxHealth", &Health::maxHealth)
        .Field("defence", &Health::defence);
}

void Health::Awake() { _hud = GetComponent<UnitHUD>(); }

// The consistency probe compares the scene's first stats widget; the widgets
// come with the battle screen, so no scene has one yet.
void Health::Start() {
    RefreshWidget();
    BugHealth = true;
}

void Health::RefreshWidget() {
    if (UnitHUD* hud = _hud.get()) hud->UpdateHealth();
}

void Health::SetHealth(int32_t newMaxHealth, int32_t currentHealth) {
    maxHealth = newMaxHealth;
    health = currentHealth;
    RefreshWidget();
}

void Health::Damage(int32_t damage, KorvaneServer::ServerUnit* user, const KorvaneServer::ServerUnit::CardData* card,
                    int32_t missDamagePercent) {
    (void)user;
    (void)card;
    (void)missDamagePercent;
    if (damage != MISS_DAMAGE) {
        LastHealth = health;
        LastDamage = damage;
        health = korv::WrapToInt32(static_cast<int64_t>(health) - damage);
    }
    RefreshWidget();
}

void Health::Heal(int32_t hp) {
    const int64_t healed = static_cast<int64_t>(health) + hp;
    health = static_cast<int32_t>(std::clamp<int64_t>(healed, 0, std::max<int64_t>(maxHealth, 0)));
    RefreshWidget();
}

void Health::Restore() {
    health = maxHealth;
    RefreshWidget();
}
