#pragma once
// The battle scene's catalogue of shared effects: the hit effect of a unit
// family for a weapon type, the extra hit effect seen in X-ray, the effects
// that card and rules actions name by id or by their action type, and the
// rage effect, the quick-time-event marker and the main-target marker. Every
// effect comes from the scene's object pool; the catalogue makes its pools at
// its start step, and a unit family's hit effects when a unit asks. Each
// lookup takes the first entry that matches.

#include <cstdint>
#include <vector>

#include "battle/weapons/EffectsUnitType.h"
#include "battle/weapons/WeaponEnums.h"
#include "data/tables/CardData.h"
#include "engine/TemplateRef.h"
#include "presentation/effects/Effect.h"
#include "shell/SceneSingleton.h"

class EffectsManager : public SceneSingleton<EffectsManager> {
public:
    using GameObject = korv::engine::GameObject;
    using Template = korv::engine::TemplateRef<GameObject>;
    using ActionType = KorvaneServer::GameData::CardData::ActionType;
    using WeaponType = WeaponEnums::Type;

    static constexpr const char* SINGLETON_NAME = "EffectsManager";
    // Instances made per template at the start step (the rage effect and the marker: one).
    static constexpr int POOL_SIZE = 4;

    // The hit-effect families of units.
    using UnitType = EffectsUnitType;

    struct HitEffect {
        WeaponType weaponType = WeaponType::None_0;
        Template effect;
    };
    struct UnitHitEffect {
        UnitType type = UnitType::Brinewarden;
        // The family's effect for weapon types without an entry.
        Template defaultEffect;
        std::vector<HitEffect> effects;
    };
    struct ActionEffect {
        ActionType action = ActionType::None;
        korv::engine::TemplateRef<Effect> effect;
    };

    std::vector<UnitHitEffect> onHitEffects;
    Template defaultOnHitEffect;
    std::vector<HitEffect> xRayAdditionalEffects;
    Template defaultXRayAdditionalEffect;
    std::vector<ActionEffect> defaultActionEffects;
    std::vector<korv::engine::TemplateRef<Effect>> effects;
    Template rageEffect;
    Template preparingQteEffect;
    Template mainTargetEffect;

    static void RegisterType();

    void Start() override;
    void CreatePoolForUnit(UnitType type);
    const GameObject* GetOnHitEffect(UnitType type, WeaponType weaponType) const;
    // None when the weapon type's entry has no effect.
    const GameObject* GetXRayAdditionalEffect(WeaponType weaponType) const;
    void PlayEffectOnObject(int32_t effectPrefabId, GameObject* obj);
    void PlayDefaultActionEffectOnObject(ActionType actionType, GameObject* obj);
    void PlayRageEffectOnObject(GameObject* obj);
    void PlayPrepareQteEffectOnObject(GameObject* obj);
    void StopPrepareQteEffectOnObject();
    GameObject* CreateAndParentMainTargetEffect(GameObject* obj);

    // The last quick-time-event marker spawned (it stays after being switched off).
    GameObject* preparingQteEffectInstance() const { return _preparingQteEffectInstance.get(); }

private:
    // An instance at the object's pose, parented to it with no local offset.
    GameObject* SpawnOnObject(const GameObject* prefab, GameObject* obj);
    // An instance at the object's pose, not parented.
    GameObject* SpawnAtObject(const GameObject* prefab, GameObject* obj);

    korv::engine::Ref<GameObject> _preparingQteEffectInstance;
};
