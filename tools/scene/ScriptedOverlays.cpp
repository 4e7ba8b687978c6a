/*
 * Start does the whole job in one pass: it loads the template once, then for each listed unit
 * writes health into the unit's view, clones a panel, binds it and fills it. A missing template or
 * parent stops everything, while a bad unit or status entry is logged and skipped. Each status
 * borrows its card from cards_ and ends up in statuses_, so both live as long as this component.
 */
#include "ScriptedOverlays.h"

#include "battle/units/Health.h"
#include "battle/units/Unit.h"
#include "core/Log.h"
#include "core/Preferences.h"
#include "engine/FieldCodecList.h"
#include "engine/FieldRecord.h"
#include "engine/Resources.h"
#include "engine/ui/RectTransform.h"
#include "hud/UnitStatValue.h"
#include "hud/UnitStatsUI.h"
#include "hud/UnitStatusBar.h"
#include "rules/cards/Status.h"
#include "shell/UtilitesScene.h"
#include "ui/SettingsUI.h"

namespace korv::engine {
// Lets the scene reader fill a ShownUnit key by key; the nested statuses go through the codec in
// StatusCards.h.
template <>
struct FieldCodec<tool::ScriptedOverlays::ShownUnit> : RecordCodec<tool::ScriptedOverlays::ShownUnit> {
    using S = tool::ScriptedOverlays::ShownUnit;
    static const RecordMembers<S>& Members() {
        static const RecordMembers<S> members = {
            Member("unit", &S::unit),       Member("enemy", &S::enemy),   Member("offset", &S::offset),
            Member("health", &S::health),   Member("maxHealth", &S::maxHealth), Member("effort", &S::effort),
            Member("defence", &S::defence), Member("cards", &S::cards),   Member("statuses", &S::statuses)};
        return members;
    }
};
}  // namespace korv::engine

namespace korv::engine::tool {

using KorvaneCommon::UI::UnitStatsUI;

// The strings are the keys scene files use, so renaming one breaks existing files. The member is
// template_ because template is a C++ keyword.
void ScriptedOverlays::Register() {
    ComponentTypes::Register<ScriptedOverlays>("ScriptedOverlays")
        .Field("template", &ScriptedOverlays::template_)
        .Field("parent", &ScriptedOverlays::parent)
        .Field("effectsBar", &ScriptedOverlays::effectsBar)
        .Field("units", &ScriptedOverlays::units);
}

ScriptedOverlays::ScriptedOverlays() = default;
// Defined here, where Status is a complete type, as the unique_ptrs need. Members go in reverse
// order, so statuses_ is destroyed before the cards its entries point to.
ScriptedOverlays::~ScriptedOverlays() = default;

void ScriptedOverlays::Start() {
    const auto* original = Resources::Load<GameObject>(template_);
    const UnitStatsUI* widget = original ? original->GetComponent<UnitStatsUI>() : nullptr;
    if (!widget || !parent) {
        Log::Error("ScriptedOverlays of '" + gameObject()->Path() + "': " +
                   (!parent ? std::string("no parent") : "no overlay template '" + template_ + "'"));
        return;
    }
    // Set before any panel is made. When effectsBar is false the stored setting stays as it was;
    // it is not switched off.
    if (effectsBar) korv::Preferences::Current().SetInt(KorvaneCommon::UI::SettingsUI::EFFECTS_BAR_VISIBILITY, 1);
    for (size_t i = 0; i < units.size(); ++i) {
        const ShownUnit& shown = units[i];
        ::Unit* view = shown.unit ? shown.unit->GetComponent<::Unit>() : nullptr;
        if (!view) {
            Log::Error("ScriptedOverlays of '" + gameObject()->Path() + "': units[" + std::to_string(i) + "] is no unit view");
            continue;
        }
        // Health goes through the view, before the panel is bound and UpdateHealth is called; the
        // other numbers are handed straight to the panel's stats below.
        if (Health* health = view->GetHealth()) {
            health->maxHealth = shown.maxHealth;
            health->health = shown.health;
        }
        UnitStatsUI* panel = Instantiate(widget);
        panel->Init(view, AsRect(parent->transform()));
        panel->Offset = shown.offset;
        UtilitesScene::ParentTo(panel->gameObject(), parent->transform());
        panel->SetIsEnemy(shown.enemy);
        panel->UpdateHealth();
        if (panel->_effortStat) panel->_effortStat->SetSmoothValue(static_cast<float>(shown.effort));
        if (panel->_defenseStat) panel->_defenseStat->SetSmoothValue(static_cast<float>(shown.defence));
        if (panel->_cardsStat) panel->_cardsStat->SetSmoothValue(static_cast<float>(shown.cards));
        // Statuses are the last step, so a panel without a status bar can go on to the next unit
        // here.
        if (!panel->_statusBar) continue;
        std::vector<std::unique_ptr<KorvaneServer::Statuses::Status>> list;
        for (const ShownStatus& s : shown.statuses) {
            auto status = cards_.StatusOf(s);
            if (!status) {
                Log::Error("ScriptedOverlays of '" + gameObject()->Path() + "': unknown status kind '" + s.kind + "'");
                continue;
            }
            list.push_back(std::move(status));
        }
        panel->_statusBar->RefreshEffects(&list);
        // Moving the pointers leaves the Status objects where they are, so addresses taken during
        // RefreshEffects stay valid after the local list is gone.
        for (auto& status : list) statuses_.push_back(std::move(status));
    }
}

}  // namespace korv::engine::tool
