#pragma once
// A unit's HUD: the selection ring under it and its floating stats widget. The
// ring takes the ally or the enemy highlight material of the catalogue, turns
// toward the main camera every frame (the unit then lays it into its cell's
// plane) and renders after queue 3000: the first HUD raises its shared
// material's queue from 3000 to 3001. The stats widget (health, effort,
// defence, cards, statuses, made under the HUD's stats parent) comes with the
// HUD's unit overlays; until then the refresh calls have no widget to refresh.

#include "engine/GameObject.h"
#include "engine/maths/Vector.h"

class Unit;

class UnitHUD : public korv::engine::Behaviour {
public:
    static constexpr const char* TYPE_NAME = "UnitHUD";
    static constexpr const char* STATS_UI_PREFAB_NAME = "Prefabs/UI/SimpleUnitStats";
    static constexpr const char* SMALL_SCREEN_POSTFIX = "SmallScreen";
    static constexpr int TRANSPARENT_QUEUE = 3000;

    // The ring (with a renderer); may be absent.
    korv::engine::Ref<korv::engine::GameObject> highlight;
    korv::engine::Vector3 statsOffset;

    static void RegisterType();

    // UpdateIsEnemy, UpdateHealth, UpdateEffort, UpdateCards, UpdateDefence, UpdateEffects, in this order.
    void UpdateAll();
    // The stats widget's refreshes, when a widget exists.
    void UpdateHealth() {}
    void UpdateEffort() {}
    void UpdateCards() {}
    void UpdateDefence() {}
    void UpdateEffects() {}
    void UpdateIsEnemy() {}
    void SetStatsVisible(bool visible) { (void)visible; }
    // Nothing without a ring; the ring's material follows the owner's side when
    // the catalogue and the owner exist ("Missing material for highlight
    // current unit!" when that material is unset), then it shows or hides.
    void SetHighlightVisible(bool visible);
    // Whether the ring's renderer is enabled; false without a ring or renderer.
    bool IsHighlightVisible() const;
    void SetIsCurrentUnit(bool val) { (void)val; }
    Unit* owner() const { return _owner.get(); }

    void Awake() override;
    void OnEnable() override { SetStatsVisible(true); }
    void OnDisable() override { SetStatsVisible(false); }
    // Turns the ring toward the main camera; without ring or camera, stops the per-frame turning.
    void Update() override;

private:
    korv::engine::Ref<Unit> _owner;
};
