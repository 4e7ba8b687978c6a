#pragma once
// A unit's HUD: the selection ring under it and its floating stats widget. The
// ring takes the ally or the enemy highlight material of the catalogue, turns
// toward the main camera every frame (the unit then lays it into its cell's
// plane) and renders after queue 3000: the first HUD raises its shared
// material's queue from 3000 to 3001. In a battle with a battle screen it
// makes the unit's stats widget (health, effort, defence, cards, statuses)
// under the screen's stats parent, passes the refreshes on to it and destroys
// it with itself.

#include "engine/GameObject.h"
#include "engine/maths/Vector.h"

class Unit;
namespace KorvaneCommon::UI {
class UnitStatsUI;
}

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
    void UpdateHealth();
    void UpdateEffort();
    void UpdateCards();
    void UpdateDefence();
    void UpdateEffects();
    // The widget's side, when widget and owner exist.
    void UpdateIsEnemy();
    // Shows or hides the widget, when widget and owner exist.
    void SetStatsVisible(bool visible);
    KorvaneCommon::UI::UnitStatsUI* GetStatsInstance() const;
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
    void OnDestroy() override;
    // Turns the ring toward the main camera; without ring or camera, stops the per-frame turning.
    void Update() override;

private:
    // Makes the stats widget under the battle screen's stats parent, when there is a battle screen.
    void CreateStatsWidget();

    korv::engine::Ref<Unit> _owner;
    korv::engine::Ref<KorvaneCommon::UI::UnitStatsUI> _statsInstance;
};
