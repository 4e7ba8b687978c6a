/*
 * Keeps the displayed health number and passes its changes on to the floating texts and the stats
 * widget. Awake finds the two sibling components, and the other methods skip whichever is absent.
 * Damage changes the number at once but, with a spawner, leaves the widget until the spawner calls
 * back through OnSpawnText; Heal, Restore and SetHealth refresh it directly.
 */
#include "battle/units/Health.h"

#include <algorithm>

#include "battle/units/Unit.h"
#include "battle/units/UnitHUD.h"
#include "core/Numbers.h"
#include "data/tables/CardData.h"
#include "data/tables/WeaponsDB.h"
#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "hud/UnitStatsUI.h"

void Health::RegisterType() {
    korv::engine::ComponentTypes::Register<Health>(TYPE_NAME)
        .Field("health", &Health::health)
        .Field("maxHealth", &Health::maxHealth)
        .Field("defence", &Health::defence);
}

void Health::Awake() {
    _damageSpawner = GetComponent<DamageTextSpawner>();
    _hud = GetComponent<UnitHUD>();
    if (DamageTextSpawner* spawner = _damageSpawner.get()) spawner->SetListener(this);
}

void Health::OnDestroy() {
    // Detaches this object so that the spawner does not keep a listener that is gone.
    if (DamageTextSpawner* spawner = _damageSpawner.get()) spawner->SetListener(nullptr);
}

// The consistency probe: whether the scene's first stats widget shows another
// health than the one before the last damage, less that damage.
void Health::Start() {
    if (DamageTextSpawner* spawner = _damageSpawner.get()) spawner->SetEnabled(true);
    RefreshWidget();
    const auto* widget = korv::engine::FindObjectOfType<KorvaneCommon::UI::UnitStatsUI>();
    BugHealth = !widget || widget->HealthCurrentValue() != std::to_string(korv::SubtractWrapped(LastHealth, LastDamage));
}

void Health::RefreshWidget() {
    if (UnitHUD* hud = _hud.get()) hud->UpdateHealth();
}

// Takes both values as given: health is not limited to the maximum here.
void Health::SetHealth(int32_t newMaxHealth, int32_t currentHealth) {
    maxHealth = newMaxHealth;
    health = currentHealth;
    RefreshWidget();
}

void Health::Damage(int32_t damage, KorvaneServer::ServerUnit* user, const KorvaneServer::ServerUnit::CardData* card,
                    int32_t missDamagePercent) {
    using IconType = DamageTextSpawner::SpawnText::IconType;
    DamageTextSpawner* spawner = _damageSpawner.get();
    if (spawner) {
        IconType icon = IconType::Damage;
        // A miss percentage of 1 or more decides the icon before the card is looked at, so a fire
        // weapon then shows a miss and not a flame.
        if (missDamagePercent >= 1)
            icon = IconType::Miss;
        else if (card && card->weapon && card->weapon->damageType == KorvaneServer::GameData::WeaponData::DamageType::Fire)
            icon = IconType::Flame;
        // An id of -1 stands for a damage without a user.
        spawner->Add(DamageTextSpawner::SpawnText(icon, damage, user ? user->id : -1));
    }
    // A miss has queued its text above, but leaves health and the two Last values as they were.
    if (damage != MISS_DAMAGE) {
        LastHealth = health;
        LastDamage = damage;
        // Computed in 64 bits and wrapped back, which avoids signed overflow. Health 10 less 15
        // stays at -5.
        health = korv::WrapToInt32(static_cast<int64_t>(health) - damage);
    }
    // With a spawner, refreshing here would show the loss before its text appears.
    if (!spawner) RefreshWidget();
}

void Health::Heal(int32_t hp) {
    using IconType = DamageTextSpawner::SpawnText::IconType;
    // A negative heal is queued as a damage text and lowers health below, though not under 0.
    if (DamageTextSpawner* spawner = _damageSpawner.get())
        spawner->Add(DamageTextSpawner::SpawnText(hp < 0 ? IconType::Damage : IconType::Heal, hp, -1));
    const int64_t healed = static_cast<int64_t>(health) + hp;
    // From -5, a heal of 3 gives -2 and is raised to 0; with a maximum of 20, a heal of 30 gives
    // 25 and is cut to 20. The inner max keeps the upper bound from falling below 0, since clamp
    // needs its bounds in order.
    health = static_cast<int32_t>(std::clamp<int64_t>(healed, 0, std::max<int64_t>(maxHealth, 0)));
    RefreshWidget();
}

void Health::Restore() {
    health = maxHealth;
    RefreshWidget();
}

void Health::AddToDamageSpawner(const DamageTextSpawner::SpawnText& text) {
    if (DamageTextSpawner* spawner = _damageSpawner.get()) spawner->Add(text);
}

void Health::SpawnText(const std::string& text) {
    if (DamageTextSpawner* spawner = _damageSpawner.get()) spawner->SpawnNormalText(text);
}

void Health::SetDamageVisible(bool visible) {
    if (DamageTextSpawner* spawner = _damageSpawner.get()) spawner->SetVisible(visible);
}

void Health::SetDamageManualSpawn(bool val, int32_t unitId) {
    if (DamageTextSpawner* spawner = _damageSpawner.get()) spawner->SetManulSpawn(val, unitId);
}

void Health::ManualDamageSpawn(int32_t unitId) {
    if (DamageTextSpawner* spawner = _damageSpawner.get()) spawner->ManualSpawn(unitId);
}

int32_t Health::GetDamageQueueCount() const {
    const DamageTextSpawner* spawner = _damageSpawner.get();
    // Without a spawner nothing is ever queued, so a caller waiting for 0 is not held up.
    return spawner ? spawner->GetDamageMessagesCount() : 0;
}

void Health::ClearDamageQueue() {
    if (DamageTextSpawner* spawner = _damageSpawner.get()) spawner->Clear();
}

void Health::OnSpawnText() { RefreshWidget(); }
