#pragma once
// The scene view of one battle unit, bound at run time to its rules unit
// (ServerUnit), which owns all game state. The view forwards the battle
// client's card, hand, equipment, effort and rage calls to it, follows its 16
// events (health, accessories, the widget's values, the kill counters), stands
// on its anchor cell and turns toward a facing, a point or a node. After every
// frame's updates it lays its shadow and its selection ring flat on the cell
// under it. Model previews outside battle bind with the lobby flag: no
// listeners, no per-frame board work.
//
// The weapon holder carries the unit's weapons: the equipped ones at binding,
// else first weapons chosen from the unit's deck.
//
// The sibling animation plays the turns (with their clips and times), the
// take-damage, death and revival, and holds the hit and chest points and the
// weapon in the hands; the view is its listener.
//
// Parts of the view that come with other parts of the battle client: the
// floating texts, the battle controller's cell map for placing and
// aligning, its rage bar and initiative bar, and the end-of-turn
// pause of the logic queue. Without an animation, a turn that is not forced
// takes no time.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "battle/scene/QuestObject.h"
#include "battle/units/Cell.h"
#include "core/Dictionary.h"
#include "engine/GameObject.h"
#include "engine/maths/Quaternion.h"
#include "presentation/animation/UnitAnimation.h"
#include "presentation/effects/DamageTextSpawner.h"
#include "rules/units/ServerUnit.h"
#include "shell/SmoothMovement.h"

class AbstractLogic;
class CellMap;
class Health;
class UnitAccessories;
class UnitColliders;
class UnitHUD;
class UnitXRayController;
class Weapon;
class WeaponHolder;

// The bound rules unit (not owned): reads as none once the unit is gone, so
// that a view whose board went first answers as an unbound view.
class ServerUnitLink {
public:
    void Bind(KorvaneServer::ServerUnit* unit) {
        _unit = unit;
        _lifetime = unit ? unit->Lifetime() : std::weak_ptr<const void>();
    }
    KorvaneServer::ServerUnit* get() const { return _lifetime.expired() ? nullptr : _unit; }
    KorvaneServer::ServerUnit* operator->() const { return get(); }
    KorvaneServer::ServerUnit& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    KorvaneServer::ServerUnit* _unit = nullptr;
    std::weak_ptr<const void> _lifetime;
};

class Unit : public QuestObjects::QuestObject,
             public KorvaneServer::ServerUnit::IUnitEventsListener,
             public UnitAnimation::IListener {
public:
    using ServerUnit = KorvaneServer::ServerUnit;
    using CardData = KorvaneServer::GameData::CardData;
    using Direction = ServerUnit::Direction;
    using Vector3 = korv::engine::Vector3;
    using Quaternion = korv::engine::Quaternion;
    using Transform = korv::engine::Transform;

    static constexpr const char* TYPE_NAME = "Unit";
    static constexpr const char* SHADOW_NAME = "Shadow";
    // What the widget shows as the hand before the first cards arrive, at most.
    static constexpr int32_t DEFAULT_HAND_SIZE = 6;

    // Widgets that follow the unit's stats.
    class IUnitListener {
    public:
        virtual ~IUnitListener() = default;
        // The unit has been bound to its rules unit.
        virtual void OnUnitSetStats(Unit* unit) = 0;
    };

    // ---- set on the template ----
    int32_t prefabId = 0;
    // Decides movability while no rules unit is bound (a Barrel is the one unmovable kind then).
    ServerUnit::UnitType type = ServerUnit::UnitType::Unit;
    int32_t team = 0;
    int32_t visibilityRange = 0;
    // A damage event plays the take-damage clip by itself, a death event the death clip.
    bool autoTakeDamage = true;
    korv::engine::Ref<korv::engine::GameObject> allyHead;
    korv::engine::Ref<korv::engine::GameObject> enemyHead;
    // The node that turns; the unit's own node when unset.
    korv::engine::Ref<Transform> transformToRotate;

    static void RegisterType();

    // ---- binding, placement, bookkeeping ----
    // Binds the rules unit (not owned), sets the shown health, copies team and
    // quest object id, turns to the unit's facing and refreshes the widget; a
    // preview (isLobby) stops there, a battle unit then tells its stats listeners.
    void SetUnit(ServerUnit* unit, bool isLobby);
    // The anchor cell; the rules unit takes its cell data (none without a cell), and
    // the unit stands where the battle's cell map places it on that cell.
    void SetCell(Cell* cell);
    Cell* cell() const { return _cell.get(); }
    void SetLobbyUnit(bool isLobby) { _isLobby = isLobby; }
    bool IsLobbyUnit() const { return _isLobby; }
    void ApplyUserConfig(const KorvaneServer::GameData::AccountData::MateConfig& config);
    // A listener is kept once.
    void AddUnitListener(IUnitListener* listener) { _listeners.Add(listener); }
    void RemoveUnitListener(IUnitListener* listener) { _listeners.Remove(listener); }
    // Called with questObjectId when the unit's object is destroyed (replaces an earlier one).
    void SetOnDestroyCallback(std::function<void(int32_t)> callback) { _onDestroyCallback = std::move(callback); }
    // The logic driving the unit (shared with the logic queue's list); none clears it.
    void SetCurrentLogic(std::shared_ptr<AbstractLogic> logic) { _currentLogic = std::move(logic); }
    bool HasCurrentsLogic() const { return _currentLogic != nullptr; }
    AbstractLogic* CurrentLogic() const { return _currentLogic.get(); }

    // ---- turn cycle ----
    // The rules unit's preparation; per-frame updates on; the widget's effects.
    void PrepareForTurn();
    // The rules unit's end of turn; the widget's effects.
    void EndTurn();

    // ---- forwarding to the rules unit ----
    void AddCards(const std::vector<int32_t>& cards);
    void CardUsed(int32_t cardIndex, int32_t action);
    void DropCardFromHand(int32_t cardIndex);
    void DropCards(const std::vector<int32_t>& cardsToDrop);
    void SetHand(const std::vector<int32_t>& cardsIds);
    bool CanDropCards() const { return _unit && _unit->CanDropCards(); }
    bool CanUseCards() const { return _unit && _unit->CanUseCards(); }
    bool HasUsedCards() const { return _unit && _unit->HasUsedCards(); }
    std::vector<const CardData*> GetHand() const { return _unit ? _unit->GetHand() : std::vector<const CardData*>{}; }
    // The hand's size once cards arrived; before, the unit deck's size capped at 6
    // (6 without a unit, for a deck id of 0 or less, or one not in the table).
    int32_t GetHandSize() const;
    const CardData* GetCardFromHand(int32_t cardIndex) const { return _unit ? _unit->GetCard(cardIndex) : nullptr; }
    const CardData* GetCardFromEquipment(int32_t equipmentSlot) const;
    bool IsEquiped(const CardData* card) const { return _unit && _unit->IsEquipped(card); }
    // The rules unit's slots (the client writes an overwatch slot's ammunition there); needs a bound unit.
    std::array<ServerUnit::EquipmentSlot, ServerUnit::EQUIPMENT_SIZE>& GetEquipment();
    bool CanEquip(const CardData* card, int32_t equipSlotId) const { return _unit && _unit->CanEquip(card, equipSlotId); }
    bool CanEquipWithReplace(const CardData* card, int32_t equipSlotId) const {
        return _unit && _unit->CanEquipWithReplace(card, equipSlotId);
    }
    bool CanReload(const CardData* card, int32_t equipSlotId) const { return _unit && _unit->CanReload(card, equipSlotId); }
    void Reload(const CardData* card, int32_t equipSlotId);
    void ReloadWeaponMessage(const CardData* card, int32_t equipSlotId) {
        (void)card;
        (void)equipSlotId;
    }
    int32_t GetActionsLeft() const { return _unit ? _unit->GetActionsCount() : 0; }
    int32_t GetActionsCount() const { return _unit ? _unit->GetActionsPerTurn() : 0; }
    int32_t GetEffort() const { return _unit ? _unit->GetEffort() : 0; }
    void AddEffort(int32_t value);
    void DecreaseEffort(int32_t value, bool isEndTurnDecrease);
    // Up without a bound unit.
    Direction GetDirection() const { return _unit ? _unit->direction : Direction::Up; }
    void SetDirection(Direction direction);
    void RemoveStatus(int32_t statusId);
    float GetRagePercent() const { return _unit ? _unit->GetRagePercent() : 0.0f; }
    void ResetRage();
    bool IsMainHero() const { return _unit && _unit->IsMainHero(); }
    bool IsControllerByAi() const { return _unit && _unit->IsControllerByAi(); }
    bool CanInteractWithAI() const { return _unit && _unit->CanInteractWithAI(); }
    bool IsRageAvailible() const { return _unit && _unit->IsRageAvailible(); }
    bool IsRageFull() const { return _unit && _unit->IsRageFull(); }
    bool IsUsingWeapon() const { return _unit && _unit->IsUsingWeapon(); }
    ServerUnit* GetServerUnit() const { return _unit.get(); }
    int32_t movePoints() const { return _unit ? _unit->movePoints : 0; }
    int32_t deathCard() const;
    int32_t defencePoints() const { return _unit ? _unit->defencePoints : 0; }
    int32_t id() const { return _unit ? _unit->id : 0; }
    int32_t deckId() const { return _unit ? _unit->deckId : 0; }
    // In cells along each axis; 1 without a bound unit.
    int32_t size() const { return _unit ? _unit->size : 1; }

    // ---- weapons ----
    // The weapon holder plays the weapon; without one: "WeaponHolder is null unit: " + name.
    void UseWeapon(const CardData* card);
    void EndUseWeapon();
    // With useAnimation the animation's weapon when it reports one; else the
    // holder's weapon in use; none without a holder.
    Weapon* GetWeapon(bool useAnimation) const;
    WeaponHolder* GetWeaponHolder() const;
    // A pair-handed card equips its two named cards into slots 0 and 1 (an id 0
    // names none); any other card equips into the slot. Equipping one card is the
    // rules unit's equip, then the model's weapon (EquipWeapon).
    void Equip(const CardData* card, int32_t equipSlotId);
    // The card's weapon into the holder (the left hand for slot 0), when the card carries weapon data.
    void EquipWeapon(const CardData* card, int32_t equipSlotId);
    // The slot holds a card; or a two-handed or pair-handed card and every other slot is busy.
    bool NeedRemoveEquippedCardsToEquip(const CardData* card, int32_t equipSlotId) const;

    // ---- facing ----
    // Forced: at once. Otherwise an interpolated turn over the turn time (a
    // fifth of it with animation when no turn clip is needed); a time of 0
    // or less ends the turn on the next frame.
    void Rotate(Quaternion rotation, bool withAnim, bool force);
    // Movable units with a turn interpolator: toward the point, horizontally.
    void Rotate(Vector3 position, bool withAnim, bool force);
    void Rotate(const Transform* node, bool withAnim, bool force);
    // At once to the yaw of the unit's facing: Up 0, Right 90, Down 180, Left 270.
    void RotateByCurrentDirection();
    Transform* GetTransformToRotate() const;
    // The parent node when there is one, else the unit's own node.
    Transform* GetTransform() const;
    bool IsRotate() const { return _isRotate; }

    // ---- look ----
    void SetHighlightVisible(bool visible);
    bool IsHighlightVisible() const;
    void SetIsCurrentUnit(bool val) { SetHighlightVisible(val); }
    // true: the enemy head shows and the ally head hides; false: the other way.
    void EnableEnemyHead(bool val);
    // The marker kept above the chest point (an offset of 0 without a chest point).
    void SetMainTargetEffect(korv::engine::GameObject* effect);
    // The unit is dead and its animation reports the death played out.
    bool IsAfterDeath() const;
    // The animation's unit type is VexiteWarrior.
    bool IsWarrior() const;
    // On the animation: no damage weapon, take damage, death.
    void ForceDeathAnim();
    // The animation's dontDestroyAfterDeath; false without animation.
    bool DontDestroyModelAfterDeath() const;
    UnitAnimation* GetAnimation() const { return _animation.get(); }
    // The animation's nodes; none without animation.
    Transform* GetHitPoint() const;
    Transform* GetChestPoint() const;
    Health* GetHealth() const;
    UnitHUD* GetHUD() const;
    UnitAccessories* GetAccessories() const;
    UnitColliders* GetColliders() const;
    korv::engine::GameObject* shadowPlane() const { return _shadowPlane.get(); }
    void UpdateHudEffects();

    // ---- queries ----
    // Of another team than the battle's local player; no unit is an enemy outside a battle scene.
    bool IsEnemy() const;
    // The bound unit's; without one, every type but Barrel.
    bool IsMovable() const;
    bool IsDead() const { return _isDead; }
    // The unit carries an X-ray controller.
    bool IsSupportXRay() const;

    // ---- the rules unit's events (slots 5 to 20) ----
    void OnDamageReceived(int32_t damage, ServerUnit* user, const CardData* card, int32_t missDamagePercent) override;
    void OnHealReceived(int32_t hp, ServerUnit* user, const CardData* card) override;
    // Dead flag, analytics, kill counter.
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
    void OnStatusAdd(KorvaneServer::Statuses::Status* status) override;
    void OnStatusRemove(KorvaneServer::Statuses::Status* status) override;
    void OnTurnPreparation(bool isLoadedGameTurnPreparation) override;
    void OnTurnEnd() override;
    // The animation's moments (slots 21, 22): the death dissolve starts (the
    // shadow hides), the X-ray moment starts.
    void OnStartDisappear() override;
    void OnStartXRay() override;

    // Lays the shadow and the ring into the plane of the cell under the unit
    // (nothing for previews, without shadow and ring, or off the map's cells).
    // It runs after every frame's updates on the battle's cell map, which the
    // battle controller holds.
    void AlignToBoard(const CellMap& map);

    void Awake() override;
    // A trigger tagged "WeaponCollider" touching the unit: the battle hears HitColliderInUnit.
    void OnTriggerEnter(korv::engine::Collider* other) override;
    // An unmovable unit stops its per-frame updates; a movable one advances its turn.
    void Update() override;
    void OnDestroy() override;

private:
    // Seconds the battle waits while an end-of-turn pop-up is read.
    static constexpr float END_TURN_POPUP_PAUSE = 0.25f;
    // Degrees above which a turn plays a turn clip (a VexiteWarrior's own threshold).
    static constexpr float TURN_CLIP_ANGLE = 10.0f;
    static constexpr float WARRIOR_TURN_CLIP_ANGLE = 30.0f;
    // The share of the turn time a turn without clip takes.
    static constexpr float SHORT_TURN_SHARE = 0.2f;

    // The battle controller's cell map, or none outside a battle scene.
    static const CellMap* BattleMap();
    void ShowEndTurnPopup();
    void AddActionText(DamageTextSpawner::SpawnText::IconType icon, int32_t value);
    void StartTurn(Quaternion rotation, float time);
    void EndRunningTurn();
    // The rules unit's health percent to the animation.
    void PassHealthPercent();
    void SaveKillCounter() const;
    // The first weapons of a unit that holds none, from its deck.
    void SetupInitialWeapons();
    std::vector<const CardData*> InitialWeaponSource() const;

    ServerUnitLink _unit;
    korv::engine::Ref<Cell> _cell;
    korv::engine::Ref<Health> _health;
    korv::engine::Ref<UnitHUD> _hud;
    korv::engine::Ref<UnitColliders> _colliders;
    korv::engine::Ref<UnitAccessories> _accessories;
    korv::engine::Ref<WeaponHolder> _weaponHolder;
    korv::engine::Ref<UnitAnimation> _animation;
    korv::engine::Ref<UnitXRayController> _xRayController;
    // Only for movable units, smoothing off.
    std::unique_ptr<SmoothMovement> _rotator;
    bool _isRotate = false;
    bool _isDead = false;
    bool _isHandInitialized = false;
    korv::engine::Ref<korv::engine::GameObject> _shadowPlane;
    korv::engine::Ref<korv::engine::GameObject> _mainTargetEffect;
    float _mainTargetEffectOffset = 0;
    std::function<void(int32_t)> _onDestroyCallback;
    std::shared_ptr<AbstractLogic> _currentLogic;
    bool _isLobby = false;
    korv::HashSet<IUnitListener*> _listeners;
};
