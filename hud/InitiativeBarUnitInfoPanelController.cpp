/*
 * Builds and drives the panel that shows one unit's portrait, numbers, health and statuses. Init
 * makes the panel from its prefab and leaves it hidden, SetupUnitInfo clears, fills and resizes
 * it, and Show and Hide fade its CanvasGroup. _isCleared tells whether old content is left to
 * remove, and _statusItems holds the rows, from which both the row limit and the panel's height
 * are counted. Until Init has succeeded there is no view, and the other calls change nothing on
 * screen.
 */
#include "hud/InitiativeBarUnitInfoPanelController.h"

#include <algorithm>
#include <string>

#include "battle/GameLogic.h"
#include "core/LocalizationUtils.h"
#include "core/Log.h"
#include "core/TextFormat.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "hud/UnitClassIcon.h"
#include "rules/cards/Status.h"
#include "rules/units/ServerUnit.h"

namespace KorvaneClient {

namespace engine = korv::engine;
using KorvaneServer::ServerUnit;
using KorvaneServer::Statuses::Status;

namespace {

constexpr const char* INFO_PANEL_SELF = "KorvaneClient.InitiativeBarUnitInfoPanelController";

void ShowObjectOf(engine::Component* component, bool visible) {
    if (component) component->gameObject()->SetActive(visible);
}

void WriteText(engine::Text* text, const std::string& value) {
    if (text) text->SetText(value);
}

// Works on a prefab as well as on a placed object; a missing object or RectTransform counts as 0.
float HeightOf(const engine::GameObject* object) {
    const auto* rect = object ? object->GetComponent<engine::RectTransform>() : nullptr;
    return rect ? rect->rect().height : 0;
}

}  // namespace

// Both configurations are held by plain pointer and not owned, so they have to outlive the
// controller.
InitiativeBarUnitInfoPanelController::InitiativeBarUnitInfoPanelController(
    const InitiativeBarInfoPanelConfig* initbarInfoPanelConfig, const UnitStatusInfoConfig* unitStatusInfoConfig)
    : _initbarInfoPanelConfig(initbarInfoPanelConfig), _unitStatusInfoConfig(unitStatusInfoConfig) {}

InitiativeBarUnitInfoPanelController::~InitiativeBarUnitInfoPanelController() {
    // A pending fade-out would call back into this controller.
    if (BattleUnitInfoPanelView* view = _unitInfoPanelView.get())
        if (engine::CanvasGroup* group = view->CanvasGroup()) engine::Tweens::Kill(group);
}

engine::GameObject* InitiativeBarUnitInfoPanelController::PanelTemplate() const {
    return _initbarInfoPanelConfig ? _initbarInfoPanelConfig->InfoPanelPrefab() : nullptr;
}

void InitiativeBarUnitInfoPanelController::Init(engine::Transform* infoPanelParentTransform, engine::Camera* uiCanvasCamera) {
    _uiCanvasWorldCamera = uiCanvasCamera;
    engine::GameObject* panelTemplate = PanelTemplate();
    // The other methods read the panel configuration without testing it. They do so only when a
    // view exists, and a view exists only after this test has passed.
    if (!panelTemplate || !_initbarInfoPanelConfig || !_initbarInfoPanelConfig->InfoPanelStatusPrefab()) {
        Log::Error(korv::Format("{0}: unit info panel prefabs are null", INFO_PANEL_SELF));
        return;
    }
    engine::GameObject* made = engine::Instantiate(panelTemplate, infoPanelParentTransform);
    _unitInfoPanelView = made->GetComponent<BattleUnitInfoPanelView>();
    if (!_unitInfoPanelView) {
        Log::Error(korv::Format("{0}: the unit info panel prefab has no BattleUnitInfoPanelView", INFO_PANEL_SELF));
        engine::Destroy(made);
        return;
    }
    engine::Transform* container = _unitInfoPanelView->EffectsContainer();
    // Resize takes padding and spacing from this group and counts both as 0 when it is null.
    _effectsVerticalGroup = container ? container->gameObject()->GetComponent<engine::VerticalLayoutGroup>() : nullptr;
    // Brings the new panel, however its prefab was saved, to the hidden state from which
    // SetupUnitInfo and Show start.
    Clear();
}

void InitiativeBarUnitInfoPanelController::Clear() {
    for (const engine::Ref<InitbarUnitInfoStatusView>& row : _statusItems)
        if (row) engine::Destroy(row->gameObject());
    // The links must go with their objects, since the row limit and Resize both count this list.
    _statusItems.clear();
    if (BattleUnitInfoPanelView* view = _unitInfoPanelView.get()) {
        if (engine::CanvasGroup* group = view->CanvasGroup()) {
            // Otherwise a fade would go on changing the alpha, and a Hide still waiting out its
            // delay would later clear the next unit's content.
            engine::Tweens::Kill(group);
            group->alpha = 0;
        }
        // FillPortraitAndNumbers switches this object off for a unit without a picture.
        ShowObjectOf(view->UnitPortrait(), true);
        view->gameObject()->SetActive(false);
    }
    _isCleared = true;
}

void InitiativeBarUnitInfoPanelController::Dispose() { Clear(); }

void InitiativeBarUnitInfoPanelController::SetupUnitInfo(const InfoPanelUnitData& data) {
    // Needed when another unit is set up without a finished Hide in between; its rows would
    // otherwise join the old ones.
    if (!_isCleared) Clear();
    _isCleared = false;
    // false keeps the configured row limit in force.
    Fill(data, false);
    // Comes after Fill because the height follows from the number of rows added.
    Resize();
}

void InitiativeBarUnitInfoPanelController::Show(bool isAnimatedShow) {
    BattleUnitInfoPanelView* view = _unitInfoPanelView.get();
    if (!view) return;
    view->gameObject()->SetActive(true);
    engine::CanvasGroup* group = view->CanvasGroup();
    if (!group) return;
    // Ends a fade-out begun by Hide, whose completion would clear the panel now being shown.
    engine::Tweens::Kill(group);
    const float duration = _initbarInfoPanelConfig->ShowHideUnitInfoPanelDuration();
    if (isAnimatedShow && duration > 0)
        engine::Tweens::FadeTo(group, 1, duration);
    else
        group->alpha = 1;
}

void InitiativeBarUnitInfoPanelController::Hide() {
    BattleUnitInfoPanelView* view = _unitInfoPanelView.get();
    engine::CanvasGroup* group = view ? view->CanvasGroup() : nullptr;
    // With no group to fade, the content goes at once, without the delay.
    if (!group) {
        Clear();
        return;
    }
    engine::Tweens::Kill(group);
    // The content stays until both times have passed: a delay of 0.5 and a duration of 0.25 bring
    // Clear after 0.75. The callback holds this, which is why the destructor kills the tween.
    engine::Tweens::FadeTo(group, 0, _initbarInfoPanelConfig->ShowHideUnitInfoPanelDuration())
        .SetDelay(_initbarInfoPanelConfig->UnitInfoHidingDelay())
        .OnComplete([this] { Clear(); });
}

// ---- filling ----

void InitiativeBarUnitInfoPanelController::Fill(const InfoPanelUnitData& data, bool allStatusesNeeded) {
    // Past this test the filling methods use the view and the rules unit unchecked.
    if (!_unitInfoPanelView || !data.ServerUnit()) return;
    FillPortraitAndNumbers(data);
    FillHealth(*data.ServerUnit());
    AddStatusRows(*data.ServerUnit(), allStatusesNeeded);
}

void InitiativeBarUnitInfoPanelController::FillPortraitAndNumbers(const InfoPanelUnitData& data) {
    BattleUnitInfoPanelView* view = _unitInfoPanelView.get();
    const ServerUnit& unit = *data.ServerUnit();
    if (engine::Image* portrait = view->UnitPortrait()) {
        portrait->overrideSprite = data.UnitPortrait();
        ShowObjectOf(portrait, data.UnitPortrait() != nullptr);
    }
    WriteText(view->EffortText(), std::to_string(unit.GetEffort()));
    WriteText(view->LevelText(), std::to_string(unit.unitLevel));
    if (engine::Image* icon = view->ClassIcon()) {
        const std::string sprite = UnitClassIconSprite(unit);
        // A unit without an icon shows none rather than the last unit's.
        icon->sprite = sprite;
        ShowObjectOf(icon, !sprite.empty());
    }
}

void InitiativeBarUnitInfoPanelController::FillHealth(const ServerUnit& unit) {
    HealthBar* health = _unitInfoPanelView->HpBar();
    if (!health) return;
    // The share is held at 0 from below: 45 percent gives 0.45 and -20 percent gives 0.
    if (engine::Slider* bar = health->Bar()) bar->SetValue(HealthBar::ShownShare(unit.healthPercent()));
    WriteText(health->HealthValueText(), std::to_string(HealthBar::Shown(unit.health)));
    if (engine::Image* fill = health->FillImage()) {
        const korv::client::GameLogic* logic = korv::client::GameLogic::Get();
        // Without a GameLogic the unit takes the enemy colour.
        const bool ours = logic && logic->IsOurTeam(unit.team);
        fill->SetColor(ours ? _initbarInfoPanelConfig->AllyHealthBarColor() : _initbarInfoPanelConfig->EnemyHealthBarColor());
    }
}

void InitiativeBarUnitInfoPanelController::AddStatusRows(const ServerUnit& unit, bool allStatusesNeeded) {
    // Defence comes first and uses up one row of the limit: with a limit of 4, a unit with defence
    // shows at most 3 statuses.
    if (unit.HasDefence()) AddDefenceRow(unit);
    std::vector<const Status*> visible;
    for (const auto& status : unit.GetStatuses())
        if (status && !status->IsHidden()) visible.push_back(status.get());
    const int limit = static_cast<int>(_initbarInfoPanelConfig->MaxStatusesAmountForUnitPanel());
    for (const Status* status : visible) {
        // A limit of 0 or less means no limit. Rows are counted rather than statuses tried, so a
        // row that could not be made takes no place.
        if (limit > 0 && static_cast<int>(_statusItems.size()) >= limit && !allStatusesNeeded) break;
        AddStatusRow(*status);
    }
    // Hidden statuses do not count, so a unit that has nothing else still gets this row.
    if (visible.empty() && !unit.HasDefence()) AddEmptyListRow();
}

// Returns null or a row already listed in _statusItems, so a caller has nothing to destroy: Clear
// does that.
InitbarUnitInfoStatusView* InitiativeBarUnitInfoPanelController::AddRow() {
    engine::GameObject* made =
        engine::Instantiate(_initbarInfoPanelConfig->InfoPanelStatusPrefab(), _unitInfoPanelView->EffectsContainer());
    auto* row = made->GetComponent<InitbarUnitInfoStatusView>();
    if (!row) {
        Log::Error(korv::Format("{0}: the status row prefab has no InitbarUnitInfoStatusView", INFO_PANEL_SELF));
        engine::Destroy(made);
        return nullptr;
    }
    _statusItems.emplace_back(row);
    return row;
}

// Icon and border come from separate lookups, so a type may have one without the other; whichever
// is not found is hidden.
void InitiativeBarUnitInfoPanelController::ShowStatusIcon(InitbarUnitInfoStatusView& row, StatusType type) const {
    const StatusData* entry = _unitStatusInfoConfig ? _unitStatusInfoConfig->FindStatusData(type) : nullptr;
    if (engine::Image* icon = row.StatusIcon()) {
        icon->sprite = entry ? entry->StatusIcon() : std::string();
        ShowObjectOf(icon, entry && !entry->StatusIcon().empty());
    }
    if (engine::Image* border = row.PositiveNegativeBorder()) {
        const std::optional<engine::Color> color =
            _unitStatusInfoConfig ? _unitStatusInfoConfig->StatusBorderColor(type) : std::nullopt;
        if (color) border->SetColor(*color);
        ShowObjectOf(border, color.has_value());
    }
}

void InitiativeBarUnitInfoPanelController::AddDefenceRow(const ServerUnit& unit) {
    InitbarUnitInfoStatusView* row = AddRow();
    if (!row) return;
    ShowStatusIcon(*row, StatusType::Defence);
    // Without an entry there is no description key to localise, so the text object is hidden.
    const StatusData* entry = _unitStatusInfoConfig ? _unitStatusInfoConfig->FindStatusData(StatusType::Defence) : nullptr;
    if (engine::Text* text = row->StatusText()) {
        if (entry) text->SetText(::LocalizationUtils::LocalizeText(entry->StatusDescriptionKey(), {unit.defencePoints}));
        ShowObjectOf(text, entry != nullptr);
    }
    ShowObjectOf(row->StatusDurationText(), false);
}

void InitiativeBarUnitInfoPanelController::AddStatusRow(const Status& status) {
    InitbarUnitInfoStatusView* row = AddRow();
    if (!row) return;
    const StatusType type = status.GetStatusType();
    ShowStatusIcon(*row, type);
    const StatusData* entry = _unitStatusInfoConfig ? _unitStatusInfoConfig->FindStatusData(type) : nullptr;
    if (engine::Text* text = row->StatusText()) {
        if (entry) {
            std::vector<korv::FormatArg> args;
            // The span passed below only points into args, so the vector has to live until
            // LocalizeText returns.
            for (const std::string& value : status.GetStatusValue()) args.emplace_back(value);
            text->SetText(::LocalizationUtils::LocalizeText(entry->StatusDescriptionKey(),
                                                                std::span<const korv::FormatArg>(args)));
        }
        ShowObjectOf(text, entry != nullptr);
    }
    if (engine::Text* duration = row->StatusDurationText()) {
        duration->SetText(std::to_string(status.duration));
        // An endless status gets its number written too, but the object that shows it is off.
        ShowObjectOf(duration, !status.IsEndless());
    }
}

void InitiativeBarUnitInfoPanelController::AddEmptyListRow() {
    InitbarUnitInfoStatusView* row = AddRow();
    if (!row) return;
    // None takes the same lookups as a real status, so the configuration decides whether this row
    // has an icon or a border.
    ShowStatusIcon(*row, StatusType::None);
    WriteText(row->StatusText(), ::LocalizationUtils::LocalizeText("no_active_statuses_text"));
    // Nothing has to switch this back on, since Clear destroys the row and the next one is a new
    // copy of the prefab.
    if (engine::GameObject* background = row->StatusTextBg()) background->SetActive(false);
    ShowObjectOf(row->StatusDurationText(), false);
}

// ---- size ----

void InitiativeBarUnitInfoPanelController::Resize() {
    BattleUnitInfoPanelView* view = _unitInfoPanelView.get();
    if (!view || !view->RectTransform()) return;
    const int rows = static_cast<int>(_statusItems.size());
    float listHeight = 0;
    if (rows >= 1) {
        // Measured on the prefab, so the result does not depend on the new rows having been laid
        // out.
        const float rowHeight = HeightOf(_initbarInfoPanelConfig->InfoPanelStatusPrefab());
        const engine::VerticalLayoutGroup* group = _effectsVerticalGroup.get();
        const float margins = group ? static_cast<float>(group->padding.top + group->padding.bottom) : 0;
        const float spacing = group ? group->spacing : 0;
        // There is one gap fewer than there are rows: 3 rows of 40 with a spacing of 5 and a
        // padding of 10 at top and bottom give 120 + 20 + 10 = 150.
        listHeight = rowHeight * static_cast<float>(rows) + margins + spacing * static_cast<float>(rows - 1);
    }
    const float frame = view->PortraitFrameRectTransform() ? view->PortraitFrameRectTransform()->rect().height : 0;
    // The portrait frame sets the least height: a list of 150 beside a frame of 180 gives 180 plus
    // the border offset.
    view->RectTransform()->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical,
                                                     std::max(listHeight, frame) + BORDERS_INFO_PANEL_VERTICAL_OFFSET);
}

// Follows the number of rows once Resize has run, so it is to be read after SetupUnitInfo; without
// a view it is 0.
float InitiativeBarUnitInfoPanelController::PanelHeight() const {
    BattleUnitInfoPanelView* view = _unitInfoPanelView.get();
    return view && view->RectTransform() ? view->RectTransform()->rect().height : 0;
}

}  // namespace KorvaneClient
