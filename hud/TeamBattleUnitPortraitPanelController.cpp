/*
 * Builds the portrait panel of one server unit and keeps it current. Init instantiates the panel,
 * fills it from the unit's present state and then registers the controller as the unit's listener,
 * after which the unit's events drive the changes. Health and effort events give the counters a
 * new target; status items are kept in _statusItems by status id, and defence has an item of its
 * own. Handlers that change the panel check _unitPanelView first, as it is unset when Init failed.
 */
#include "hud/TeamBattleUnitPortraitPanelController.h"

#include <string>
#include <vector>

#include "battle/GameLogic.h"
#include "core/Log.h"
#include "core/Numbers.h"
#include "core/TextFormat.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "hud/UnitBattlefieldHighlight.h"
#include "hud/UnitClassIcon.h"
#include "hud/UnitsInitiativeBarController.h"
#include "rules/cards/Status.h"
#include "shell/SmoothValue.h"

namespace KorvaneClient {

namespace engine = korv::engine;
using engine::Tweens;

namespace {

constexpr const char* PORTRAIT_PANEL_SELF = "KorvaneClient.TeamBattleUnitPortraitPanelController";

void ShowPanelPart(engine::Component* component, bool visible) {
    if (component) component->gameObject()->SetActive(visible);
}

// A counter that writes its value, truncated, into the text.
void CountInto(SmoothValue* smooth, engine::Text* text, float duration, float start) {
    if (!smooth) return;
    engine::Ref<engine::Text> target(text);
    // The counter may outlive the text, so it holds a Ref and checks it at each step. A count from
    // 10 to 12 that has reached 11.7 shows 11.
    smooth->Init([target](float v) {
        if (target) target->SetText(std::to_string(korv::ToInt32(v)));
    });
    smooth->duration = duration;
    smooth->SetStartValue(start);
}

}  // namespace

TeamBattleUnitPortraitPanelController::TeamBattleUnitPortraitPanelController(const TeamUnitBattlePanelsConfig* teamUnitBattlePanelsConfig,
                                                                             const UnitStatusInfoConfig* unitStatusInfoConfig)
    : _teamUnitBattlePanelsConfig(teamUnitBattlePanelsConfig), _unitStatusInfoConfig(unitStatusInfoConfig) {}

// The flag switches off the duration listeners added in AddStatusItem: each holds a weak reference
// to it and does nothing once it is false or gone.
TeamBattleUnitPortraitPanelController::~TeamBattleUnitPortraitPanelController() {
    *_alive = false;
    // Pending fades call back into nothing of this controller; its own items' fades may run on.
}

// Needs a unit and a panel template. Each failure is logged and returns before SetListener, so the
// controller then gets no events from this unit.
void TeamBattleUnitPortraitPanelController::Init(ServerUnit* serverUnit, engine::Transform* unitPortraitPanelParent) {
    _serverUnit = serverUnit;
    engine::GameObject* panelTemplate = _teamUnitBattlePanelsConfig ? _teamUnitBattlePanelsConfig->TeamBattleUnitPortraitPanelPrefab() : nullptr;
    if (!serverUnit || !panelTemplate) {
        Log::Error(korv::Format("{0}: team unit portrait panel prefab is null", PORTRAIT_PANEL_SELF));
        return;
    }
    engine::GameObject* made = engine::Instantiate(panelTemplate, unitPortraitPanelParent);
    _unitPanelView = made->GetComponent<TeamBattleUnitPortraitPanelView>();
    TeamBattleUnitPortraitPanelView* view = _unitPanelView.get();
    if (!view) {
        Log::Error(korv::Format("{0}: the portrait panel prefab has no TeamBattleUnitPortraitPanelView", PORTRAIT_PANEL_SELF));
        // Without its view the panel could not be filled or updated, so it is removed rather than
        // left under the parent.
        engine::Destroy(made);
        return;
    }
    const TeamUnitBattlePanelsConfig& config = *_teamUnitBattlePanelsConfig;

    // The controller keeps its own reference to the portrait, since the image is given only a
    // plain pointer.
    _portrait = UnitsInitiativeBarController::GetServerUnitPortrait(serverUnit);
    if (view->UnitPortrait()) view->UnitPortrait()->overrideSprite = _portrait.get();
    if (view->PortraitButton()) view->PortraitButton()->onClick.AddListener([this] { HighlightUnit(); });

    if (EffortLabelView* effort = view->EffortLabel()) {
        // Written directly as well as through the counter, so a label without a counter still
        // shows the number.
        if (effort->EffortText()) effort->EffortText()->SetText(std::to_string(serverUnit->GetEffort()));
        CountInto(effort->Smooth(), effort->EffortText(), config.EffortChangeAnimationDuration(),
                  static_cast<float>(serverUnit->GetEffort()));
    }
    if (HealthBar* health = view->HealthBar()) {
        const float percent = HealthBar::ShownShare(serverUnit->healthPercent());
        engine::Ref<engine::Slider> slider(health->Bar());
        if (slider) slider->SetValue(percent);
        if (SmoothValue* smooth = health->BarSmooth()) {
            smooth->Init([slider](float v) {
                if (slider) slider->SetValue(v);
            });
            smooth->duration = config.HealthChangeAnimationDuration();
            // Starting from the share already shown makes the first health change run from there,
            // not from whatever the counter held before.
            smooth->SetStartValue(percent);
        }
        if (health->HealthValueText()) health->HealthValueText()->SetText(std::to_string(HealthBar::Shown(serverUnit->health)));
        CountInto(health->TextSmooth(), health->HealthValueText(), config.HealthChangeAnimationDuration(),
                  static_cast<float>(HealthBar::Shown(serverUnit->health)));
    }

    const korv::client::GameLogic* logic = korv::client::GameLogic::Get();
    // Without a running game logic the unit counts as an enemy: enemy colours, and statuses in the
    // left container.
    const bool ours = logic && logic->IsOurTeam(serverUnit->team);
    if (view->TeamIdentifierImage()) view->TeamIdentifierImage()->SetColor(ours ? config.AllyTeamColors() : config.EnemyTeamColors());
    if (view->LevelText()) view->LevelText()->SetText(std::to_string(serverUnit->unitLevel));
    if (engine::Image* icon = view->ClassIcon()) {
        const std::string sprite = UnitClassIconSprite(*serverUnit);
        icon->sprite = sprite;
        // A unit without a class sprite gets no icon rather than an empty image.
        ShowPanelPart(icon, !sprite.empty());
    }
    // Set without a fade, as the unit may already be dead when the panel is made; OnDeath and
    // OnRevived fade it later.
    if (engine::CanvasGroup* skull = view->SkullCanvasGroup()) skull->alpha = serverUnit->IsDead() ? 1.0f : 0.0f;

    // Chosen before SetupStatusItems, because MakeItem puts its items into this container and
    // makes none without it.
    _statusesContainer = ours ? view->StatusesRightContainer() : view->StatusesLeftContainer();
    if (engine::Transform* other = ours ? view->StatusesLeftContainer() : view->StatusesRightContainer())
        other->gameObject()->SetActive(false);
    SetupStatusItems(true);
    // Comes last, so that an event cannot reach a panel that is still being filled.
    serverUnit->SetListener(this);
}

// ---- status items ----

UnitTeamPanelStatusItemView* TeamBattleUnitPortraitPanelController::StatusItem(int32_t statusId) const {
    // Gives null both for an id that is not shown and for an item whose object has been destroyed.
    auto it = _statusItems.find(statusId);
    return it == _statusItems.end() ? nullptr : it->second.item.get();
}

// Makes the item with its icon and border only; the caller sets the texts, records it and fades it
// in. Gives null if the template, the container or the item's view is missing, which callers have
// to check.
UnitTeamPanelStatusItemView* TeamBattleUnitPortraitPanelController::MakeItem(StatusType type) {
    engine::GameObject* itemTemplate = _teamUnitBattlePanelsConfig->UnitTeamPanelStatusItemPrefab();
    if (!itemTemplate || !_statusesContainer) return nullptr;
    engine::GameObject* made = engine::Instantiate(itemTemplate, _statusesContainer.get());
    auto* item = made->GetComponent<UnitTeamPanelStatusItemView>();
    if (!item) {
        Log::Error(korv::Format("{0}: the status item prefab has no UnitTeamPanelStatusItemView", PORTRAIT_PANEL_SELF));
        engine::Destroy(made);
        return nullptr;
    }
    const StatusData* entry = _unitStatusInfoConfig ? _unitStatusInfoConfig->FindStatusData(type) : nullptr;
    if (engine::Image* icon = item->StatusIcon()) {
        // A type without an entry gets an empty sprite and a hidden icon, so the template's own
        // picture does not show.
        icon->sprite = entry ? entry->StatusIcon() : std::string();
        ShowPanelPart(icon, entry && !entry->StatusIcon().empty());
    }
    if (engine::Image* border = item->PositiveNegativeBorder()) {
        const auto color = _unitStatusInfoConfig ? _unitStatusInfoConfig->StatusBorderColor(type) : std::nullopt;
        if (color) border->SetColor(*color);
        // A type without a border colour has its border hidden.
        ShowPanelPart(border, color.has_value());
    }
    return item;
}

void TeamBattleUnitPortraitPanelController::FadeIn(UnitTeamPanelStatusItemView& item, bool animated) const {
    engine::CanvasGroup* group = item.CanvasGroup();
    if (!group) return;
    if (!animated) {
        group->alpha = 1;
        return;
    }
    // The fade needs a known start, whatever alpha the template has.
    group->alpha = 0;
    Tweens::FadeTo(group, 1, _teamUnitBattlePanelsConfig->StatusShowHideAnimationDuration());
}

void TeamBattleUnitPortraitPanelController::FadeOutAndDestroy(UnitTeamPanelStatusItemView* item, bool animated) const {
    if (!item) return;
    engine::CanvasGroup* group = item->CanvasGroup();
    // An item without a canvas group cannot fade, so it is destroyed at once even when animation
    // is asked for.
    if (!animated || !group) {
        engine::Destroy(item->gameObject());
        return;
    }
    // The item may still be fading in; without this, two fades would work on the same alpha.
    Tweens::Kill(group);
    // The object can be destroyed before the fade ends, for instance together with its panel, so
    // the completion checks a Ref.
    engine::Ref<engine::GameObject> object(item->gameObject());
    Tweens::FadeTo(group, 0, _teamUnitBattlePanelsConfig->StatusShowHideAnimationDuration()).OnComplete([object] {
        if (object) engine::Destroy(object.get());
    });
}

void TeamBattleUnitPortraitPanelController::SetupStatusItems(bool animated) {
    // Defence comes from the unit's points and not from its status list, so it is handled apart
    // from the loop.
    UpdateDefence(animated);
    for (const auto& status : _serverUnit->GetStatuses())
        if (status && !status->IsHidden()) AddStatusItem(status.get(), animated);
}

// Keeps an item just while there are points. Going from 0 to 5 makes it, 5 to 3 only changes its
// text, and 3 to 0 removes it.
void TeamBattleUnitPortraitPanelController::UpdateDefence(bool animated) {
    const int32_t points = _serverUnit->defencePoints;
    if (points > 0) {
        if (!_defenseStatusItem) {
            _defenseStatusItem = MakeItem(StatusType::Defence);
            if (UnitTeamPanelStatusItemView* item = _defenseStatusItem.get()) {
                // Gives defence a fixed place among the items, whatever statuses were added before
                // it.
                item->transform()->SetSiblingIndex(DEFENSE_STATUS_SUBLING_INDEX);
                if (item->StatusDurationObj()) item->StatusDurationObj()->SetActive(false);
                FadeIn(*item, animated);
            }
        }
        if (UnitTeamPanelStatusItemView* item = _defenseStatusItem.get())
            if (engine::Text* value = item->StatusValueText()) {
                value->SetText(std::to_string(points));
                // Defence is the one item that shows a value; ShowStatus switches this text off
                // for the others.
                value->gameObject()->SetActive(true);
            }
        return;
    }
    UnitTeamPanelStatusItemView* item = _defenseStatusItem.get();
    // Forgotten before the fade begins, so points gained during it make a new item instead of
    // writing into one about to be destroyed.
    _defenseStatusItem = nullptr;
    FadeOutAndDestroy(item, animated);
}

void TeamBattleUnitPortraitPanelController::AddStatusItem(Status* status, bool animated) {
    if (!status || !status->GetCard()) return;
    // A status shown twice keeps one item.
    if (_statusItems.count(status->id)) RemoveStatusItem(_statusItems[status->id].status, false);
    // Made before the map entry, so that a failure leaves no record without an item.
    UnitTeamPanelStatusItemView* item = MakeItem(status->GetStatusType());
    if (!item) return;
    ShownStatus& shown = _statusItems[status->id];
    shown.item = item;
    shown.status = status;
    // Kept so that RebuildStatusItems can tell when the same status has changed its kind and needs
    // another icon and border.
    shown.type = status->GetStatusType();
    ShowStatus(*item, *status);
    // This listener may still be on the status when the controller is destroyed, so it checks the
    // shared flag before it touches the controller.
    std::weak_ptr<bool> alive = _alive;
    shown.durationSubscription = status->OnDurationChange.Add([this, alive](Status* changed, int32_t duration) {
        if (auto living = alive.lock(); living && *living) OnStatusDurationChanged(changed, duration);
    });
    FadeIn(*item, animated);
}

void TeamBattleUnitPortraitPanelController::ShowStatus(UnitTeamPanelStatusItemView& item, const Status& status) {
    if (engine::Text* value = item.StatusValueText()) value->gameObject()->SetActive(false);
    // An endless status has its duration part hidden; the text is written all the same.
    if (item.StatusDurationObj()) item.StatusDurationObj()->SetActive(!status.IsEndless());
    if (item.StatusDurationText()) item.StatusDurationText()->SetText(std::to_string(status.duration));
}

void TeamBattleUnitPortraitPanelController::RemoveStatusItem(Status* status, bool animated) {
    if (!status) return;
    auto it = _statusItems.find(status->id);
    // A status that never got an item, for example one without a card, ends here.
    if (it == _statusItems.end()) return;
    // Uses the recorded status, not the argument, because the subscription was made on that one.
    if (it->second.status) it->second.status->OnDurationChange.Remove(it->second.durationSubscription);
    UnitTeamPanelStatusItemView* item = it->second.item.get();
    // The item's pointer is read before the record goes. With the record gone before the fade, the
    // same id can be added again while the old item is still fading.
    _statusItems.erase(it);
    FadeOutAndDestroy(item, animated);
}

void TeamBattleUnitPortraitPanelController::OnStatusDurationChanged(Status* status, int32_t duration) {
    UnitTeamPanelStatusItemView* item = status ? StatusItem(status->id) : nullptr;
    if (!item) {
        Log::Warning(korv::Format("{0}: no status item for status {1} for mate {2}", PORTRAIT_PANEL_SELF,
                                  status ? status->id : 0, korv::EnumToString(_serverUnit->playerUnitType)));
        return;
    }
    // Takes the duration passed with the event; the item's other parts are left alone.
    if (item->StatusDurationText()) item->StatusDurationText()->SetText(std::to_string(duration));
}

// ---- the unit's events ----

void TeamBattleUnitPortraitPanelController::HealthToNewValues() {
    TeamBattleUnitPortraitPanelView* view = _unitPanelView.get();
    HealthBar* health = view ? view->HealthBar() : nullptr;
    if (!health) return;
    if (health->BarSmooth()) health->BarSmooth()->SetTargetValue(HealthBar::ShownShare(_serverUnit->healthPercent()));
    if (health->TextSmooth()) health->TextSmooth()->SetTargetValue(static_cast<float>(HealthBar::Shown(_serverUnit->health)));
}

// The amounts are not used: the new health is read from the unit, which must therefore already
// hold it when it calls. Healing and stat changes share this path. Events that come close together
// just move the counters' target.
void TeamBattleUnitPortraitPanelController::OnDamageReceived(int32_t, ServerUnit*, const CardData*, int32_t) { HealthToNewValues(); }
void TeamBattleUnitPortraitPanelController::OnHealReceived(int32_t, ServerUnit*, const CardData*) { HealthToNewValues(); }

void TeamBattleUnitPortraitPanelController::OnDeath() {
    TeamBattleUnitPortraitPanelView* view = _unitPanelView.get();
    if (view && view->SkullCanvasGroup())
        Tweens::FadeTo(view->SkullCanvasGroup(), 1, _teamUnitBattlePanelsConfig->SkullShowHideAnimationDuration());
}

void TeamBattleUnitPortraitPanelController::OnRevived() {
    TeamBattleUnitPortraitPanelView* view = _unitPanelView.get();
    if (view && view->SkullCanvasGroup())
        Tweens::FadeTo(view->SkullCanvasGroup(), 0, _teamUnitBattlePanelsConfig->SkullShowHideAnimationDuration());
}

// The panel shows neither action points nor the hand, so these events need no answer.
void TeamBattleUnitPortraitPanelController::OnActionPointsChanged(int32_t) {}
void TeamBattleUnitPortraitPanelController::OnHandChanged(int32_t) {}

// The arguments are ignored and the effort is read from the unit, which is why OnSetStats can pass
// zeros.
void TeamBattleUnitPortraitPanelController::OnEffortChanged(int32_t, bool, int64_t) {
    TeamBattleUnitPortraitPanelView* view = _unitPanelView.get();
    if (view && view->EffortLabel() && view->EffortLabel()->Smooth())
        view->EffortLabel()->Smooth()->SetTargetValue(static_cast<float>(_serverUnit->GetEffort()));
}

void TeamBattleUnitPortraitPanelController::AccessoryAdded(int32_t) {}
void TeamBattleUnitPortraitPanelController::OnRageChanged(float) {}

void TeamBattleUnitPortraitPanelController::OnDefenceChange(int32_t) {
    if (_unitPanelView) UpdateDefence(true);
}

void TeamBattleUnitPortraitPanelController::OnSetStats(int32_t) {
    if (!_unitPanelView) return;
    // Health and effort count towards their new values, while the status items below change at
    // once.
    HealthToNewValues();
    OnEffortChanged(0, false, 0);
    RebuildStatusItems();
}

// Every item goes at once and the shown statuses get theirs afresh, without
// fades. An item whose status is still shown as the same kind is taken over as
// it would be made again (its texts, parts and full alpha set anew, moved after
// the others in list order) rather than destroyed and made again.
void TeamBattleUnitPortraitPanelController::RebuildStatusItems() {
    // The swap leaves _statusItems empty to be filled again, and what stays in previous at the end
    // is no longer shown. With items 3, 5 and 7 and a unit that now has 5 and 9, item 5 is taken
    // over, 9 is made, then 7 and 3 are dropped.
    std::map<int32_t, ShownStatus> previous;
    previous.swap(_statusItems);
    UpdateDefence(false);
    for (const auto& owned : _serverUnit->GetStatuses()) {
        Status* status = owned.get();
        // Skips what the panel does not show: empty entries, hidden statuses and those without a
        // card.
        if (!status || status->IsHidden() || !status->GetCard()) continue;
        auto kept = previous.find(status->id);
        // The same id is not enough. The subscription belongs to one Status object, so another
        // object under that id needs a new item and subscription. An id already handled in this
        // pass is not taken over a second time, and an item whose object is gone is made again.
        const bool reusable = kept != previous.end() && !_statusItems.count(status->id) && kept->second.status == status &&
                              kept->second.type == status->GetStatusType() && kept->second.item;
        if (!reusable) {
            AddStatusItem(status, false);
            continue;
        }
        // Read before the move on the next line, which takes the record's contents. The
        // subscription moves along with the record, so none is added.
        UnitTeamPanelStatusItemView* item = kept->second.item.get();
        _statusItems[status->id] = std::move(kept->second);
        previous.erase(kept);
        item->transform()->SetAsLastSibling();
        ShowStatus(*item, *status);
        // A fade-in still running would overwrite the full alpha set next.
        if (engine::CanvasGroup* group = item->CanvasGroup()) Tweens::Kill(group);
        FadeIn(*item, false);
    }
    // The rest go at once, the last key first.
    for (auto it = previous.rbegin(); it != previous.rend(); ++it) {
        // Unsubscribed here because these records have left _statusItems, where RemoveStatusItem
        // would look for them.
        if (it->second.status) it->second.status->OnDurationChange.Remove(it->second.durationSubscription);
        FadeOutAndDestroy(it->second.item.get(), false);
    }
}

void TeamBattleUnitPortraitPanelController::OnEquipmentDestroyed() {}

void TeamBattleUnitPortraitPanelController::OnStatusAdd(Status* status) {
    if (_unitPanelView) AddStatusItem(status, true);
}

void TeamBattleUnitPortraitPanelController::OnStatusRemove(Status* status) {
    if (_unitPanelView) RemoveStatusItem(status, true);
}

void TeamBattleUnitPortraitPanelController::OnTurnPreparation(bool) {}
void TeamBattleUnitPortraitPanelController::OnTurnEnd() {}

// ---- the portrait's tap ----

void TeamBattleUnitPortraitPanelController::HighlightUnit() {
    TeamBattleUnitPortraitPanelView* view = _unitPanelView.get();
    if (!view) return;
    const TeamUnitBattlePanelsConfig& config = *_teamUnitBattlePanelsConfig;
    if (engine::CanvasGroup* highlight = view->PortraitHightlightCanvasGroup()) {
        // Half the time goes to fading in and half to fading out: a duration of 0.6 gives 0.3
        // each, one after the other.
        const float half = config.PortraitHighlightOnClickDuration() / 2;
        engine::Sequence& blink = Tweens::NewSequence();
        blink.SetTarget(highlight);
        blink.Append(&Tweens::FadeTo(highlight, config.HighlightImageTransparent(), half));
        blink.Append(&Tweens::FadeTo(highlight, 0, half));
    }
    // For a dead unit only the portrait blinks. The battlefield highlight is started as a
    // coroutine on the view, not by the controller itself.
    if (!_serverUnit->IsDead()) view->StartCoroutine(HighlightUnitOnBattlefield(_serverUnit, config.UnitHighlightingDuration()));
}

}  // namespace KorvaneClient
