/*
 * Start checks the configuration and anchors, has MakeUnits build the rules units, then hands the
 * same raw pointers to the initiative bar and the team panels. The units stay owned by units_,
 * whose indexes match the listed units, and Update relies on that to find the current and held
 * ones. Update acts once, on its second call, and only if Start got as far as making the bar.
 */
#include "ScriptedPanels.h"

#include "core/Log.h"
#include "core/Preferences.h"
#include "data/tables/UnitsDB.h"
#include "engine/FieldCodecList.h"
#include "engine/FieldRecord.h"
#include "engine/Resources.h"
#include "hud/BattleUiConfigs.h"
#include "hud/TeamUnitBattlePanelsController.h"
#include "hud/UnitInitiativeBarButtonController.h"
#include "hud/UnitInitiativeBarButtonView.h"
#include "hud/UnitsInitiativeBarController.h"
#include "rules/cards/Status.h"
#include "rules/units/ServerUnit.h"
#include "rules/units/UnitEventsListener.h"
#include "ui/SettingsUI.h"

namespace korv::engine {
// Maps the scene file's keys to PanelUnit members; a key left out of this list would not reach its
// member.
template <>
struct FieldCodec<tool::ScriptedPanels::PanelUnit> : RecordCodec<tool::ScriptedPanels::PanelUnit> {
    using S = tool::ScriptedPanels::PanelUnit;
    static const RecordMembers<S>& Members() {
        static const RecordMembers<S> members = {Member("unit", &S::unit),       Member("team", &S::team),
                                                 Member("kind", &S::kind),       Member("health", &S::health),
                                                 Member("effort", &S::effort),   Member("defence", &S::defence),
                                                 Member("statuses", &S::statuses)};
        return members;
    }
};
}  // namespace korv::engine

namespace korv::engine::tool {

using KorvaneClient::BattleUiConfigs;
using KorvaneServer::ServerUnit;
using PlayerUnits = KorvaneServer::GameData::AccountData::PlayerUnits;

void ScriptedPanels::Register() {
    ComponentTypes::Register<ScriptedPanels>("ScriptedPanels")
        .Field("barAnchor", &ScriptedPanels::barAnchor)
        .Field("infoAnchor", &ScriptedPanels::infoAnchor)
        .Field("portraits", &ScriptedPanels::portraits)
        .Field("units", &ScriptedPanels::units)
        .Field("current", &ScriptedPanels::current)
        .Field("held", &ScriptedPanels::held);
}

ScriptedPanels::ScriptedPanels() = default;

ScriptedPanels::~ScriptedPanels() {
    // The panels let go of their units before the units go.
    bar_.reset();
    // After this the other members go in reverse order of declaration: units_ before cards_, so
    // the units and the statuses given to them are gone before the cards those statuses use.
    teamPanels_.reset();
}

// Returns void so that a void method can report and leave in one statement, "return Fail(...)".
void ScriptedPanels::Fail(const std::string& what) const { Log::Error("ScriptedPanels of '" + gameObject()->Path() + "': " + what); }

// Stops at the first unknown row and returns false, upon which Start makes no panels. An unknown
// status kind only costs that one status.
bool ScriptedPanels::MakeUnits() {
    int statusId = 0;
    for (size_t i = 0; i < units.size(); ++i) {
        const PanelUnit& shown = units[i];
        const KorvaneServer::GameData::UnitData* row = KorvaneServer::GameData::UnitsDB::Get(shown.unit);
        if (!row) {
            Fail("units[" + std::to_string(i) + "]: no units row " + std::to_string(shown.unit) + " (is --data given?)");
            return false;
        }
        // The second argument counts from 1: units[0] passes 1, units[1] passes 2.
        auto unit = std::make_unique<ServerUnit>(0, static_cast<int32_t>(i) + 1, *row, 1, nullptr, shown.team,
                                                 ServerUnit::DECK_FROM_LIST_ID);
        // The sample's characters show the portrait of the row of the same id.
        unit->UnitPrefabId = shown.unit;
        // Any other text, a misspelt kind included, gives None without a message.
        unit->playerUnitType = shown.kind == "hero" ? PlayerUnits::Hero : shown.kind == "mate" ? PlayerUnits::Mate1 : PlayerUnits::None;
        // Zero is a real value and is set; only a negative number keeps the health the unit was
        // built with.
        if (shown.health >= 0) unit->health = shown.health;
        unit->defencePoints = shown.defence;
        // AddEffort takes a change, not a total, so the difference is passed: with 3 listed and 1
        // present it adds 2, with 5 present it adds -2.
        unit->AddEffort(shown.effort - unit->GetEffort());
        // List order becomes the turn index, starting at 1.
        unit->SetTurnIndex(static_cast<int64_t>(i) + 1);
        for (const StatusCards::ShownStatus& s : shown.statuses) {
            auto status = cards_.StatusOf(s);
            if (!status) {
                Fail("units[" + std::to_string(i) + "]: unknown status kind '" + s.kind + "'");
                continue;
            }
            // The counter runs on across units: if the first unit has two statuses they get 1 and
            // 2, and the next unit's first gets 3. Unknown kinds use up no number.
            status->id = ++statusId;
            unit->AddStatus(std::move(status));
        }
        units_.push_back(std::move(unit));
    }
    return true;
}

void ScriptedPanels::Start() {
    const auto* configs = Resources::Load<BattleUiConfigs>("Configs/BattleUiConfigs");
    if (!configs) return Fail("no battle panels' configuration \"Configs/BattleUiConfigs\"");
    if (!barAnchor || !portraits) return Fail(!barAnchor ? "no bar anchor" : "no portraits' view object");
    auto* view = portraits->GetComponent<KorvaneClient::TeamUnitBattlePanelsView>();
    if (!view) return Fail("the portraits' object has no TeamUnitBattlePanelsView");
    // No message here, because MakeUnits has already logged the reason.
    if (!MakeUnits()) return;
    // Both kinds of panels shown, whatever the settings say.
    korv::Preferences::Current().SetInt(KorvaneCommon::UI::SettingsUI::INITIATIVE_BAR_VISIBILITY, 1);
    korv::Preferences::Current().SetInt(KorvaneCommon::UI::SettingsUI::TEAM_SIDE_PANELS_VISIBILITY, 1);
    std::vector<ServerUnit*> shown;
    for (const auto& unit : units_) shown.push_back(unit.get());
    bar_ = std::make_unique<KorvaneClient::UnitsInitiativeBarController>(configs, barAnchor->transform());
    // The information panel is optional: without an info anchor the bar is still made.
    if (infoAnchor) bar_->InitUnitInfoPanel(infoAnchor->transform(), nullptr);
    bar_->Init(shown);
    teamPanels_ = std::make_unique<KorvaneClient::TeamUnitBattlePanelsController>(configs->GetTeamUnitBattlePanelsConfig(), view,
                                                                                  configs->GetUnitStatusInfoConfig());
    teamPanels_->Init(shown);
}

void ScriptedPanels::Update() {
    // The count rises on each call, so only the second one passes. A null bar_ means Start failed
    // and there is nothing to drive.
    if (++frames_ != 2 || !bar_) return;
    // With three units this accepts 0 to 2; the default -1 fails the first test, before the cast
    // to an unsigned type could turn it into a huge index.
    const auto valid = [this](int index) { return index >= 0 && static_cast<size_t>(index) < units_.size(); };
    if (valid(current))
        if (KorvaneServer::UnitEventsListener* listeners = units_[static_cast<size_t>(current)]->UnitEventListeners())
            listeners->OnTurnPreparation(false);
    if (!valid(held)) return;
    const auto* buttons = bar_->UnitBarButtons().Find(units_[static_cast<size_t>(held)].get());
    // Tested in this order so that front() is reached only on a list that exists and has an entry.
    if (!buttons || buttons->empty() || !buttons->front()->BarButtonView()) return Fail("the held unit has no bar button");
    KorvaneClient::UnitInitiativeBarButtonView* button = buttons->front()->BarButtonView();
    // A hold as the button reports one: its start, then the hold lasting.
    button->OnButtonHoldBegin.Invoke();
    button->OnButtonHolded.Invoke();
}

}  // namespace korv::engine::tool
