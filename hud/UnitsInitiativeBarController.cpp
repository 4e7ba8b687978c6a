/*
 * Builds and runs a scrolling bar of unit buttons in turn order, with one button per unit and
 * round, stored by unit in _unitBarButtons. Init creates the panel and its buttons; afterwards the
 * buttons' events lead to ShiftButtons, which renumbers and moves them, and to
 * ClearAndSortButtonViews, which drops dead ones and reorders the views. An added unit waits in
 * _animationsQueue until _currentAnimationStatus is idle and its entry is at the front. Removed
 * buttons are kept in _disposedButtons, since coroutines and unit listeners may still hold raw
 * pointers to them.
 */
#include "hud/UnitsInitiativeBarController.h"

#include <algorithm>
#include <string>

#include "battle/GameLogic.h"
#include "core/Log.h"
#include "core/TextFormat.h"
#include "data/tables/CharactersDB.h"
#include "data/tables/GameParameters.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "engine/render/Texture.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "hud/BattleUiConfigs.h"
#include "hud/GameMessageUI.h"
#include "hud/InitiativeBarUnitInfoPanelController.h"
#include "hud/UnitInitiativeBarButtonView.h"
#include "hud/UnitInitiativeBarPanelView.h"
#include "rules/units/UnitEventsListener.h"
#include "ui/GameButtonUI.h"
#include "ui/SettingsUI.h"
#include "ui/UIUtils.h"

namespace KorvaneClient {

namespace engine = korv::engine;
using engine::Vector2;
using KorvaneServer::GameData::CharacterData;
using KorvaneServer::GameData::CharactersDB;

namespace {

// How the bar names itself in the log.
constexpr const char* SELF = "KorvaneClient.UnitsInitiativeBarController";
constexpr const char* PORTRAIT_OWNER = "UnitsInitiativeBarController";

// Measured on the template, before any button exists. A missing component or rectangle gives 0,
// which would put all slots at x 0 and leave the arrows no distance to scroll.
float WidthOf(const engine::Component* component) {
    if (!component) return 0;
    const auto* rect = component->gameObject()->GetComponent<engine::RectTransform>();
    return rect ? rect->rect().width : 0;
}

// The whole picture as a sprite pivoted at its centre; none without a picture.
std::unique_ptr<engine::Sprite> PortraitOf(const CharacterData& character) {
    engine::Texture2D* texture = KorvaneCommon::UI::GameMessageUI::GetPortrait(character.portrait);
    if (!texture) return nullptr;
    return engine::Sprite::Create(
        texture, engine::Rect(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())), {0.5f, 0.5f});
}

// Null comes back both for an unknown character, which is logged here, and for a known one without
// a picture, which isn't.
std::unique_ptr<engine::Sprite> PortraitOfCharacter(int32_t characterId) {
    const CharacterData* character = CharactersDB::TryGet(characterId);
    if (!character) {
        Log::Warning(korv::Format("{0}: no characterData for prefabId {1}", PORTRAIT_OWNER, characterId));
        return nullptr;
    }
    return PortraitOf(*character);
}

}  // namespace

// A missing config isn't reported here. The templates then stay unset, and PrefabsMissing makes
// Init and AddUnitToBar log an error and return.
UnitsInitiativeBarController::UnitsInitiativeBarController(const BattleUiConfigs* config,
                                                           engine::Transform* initiativeBarPanelPositionTransform)
    : _initiativeBarPanelPositionTransform(initiativeBarPanelPositionTransform) {
    const InitiativeBarConfig* bar = config ? config->GetInitiativeBarConfig() : nullptr;
    if (bar) {
        _unitInitiativeBarPanelPref = bar->UnitInitiativeBarPanelPref();
        _unitInitiativeBarButtonPref = bar->UnitInitiativeBarButtonPref();
        _roundsAmount = bar->RoundsAmount();
        _inactivePortraitTransparency = bar->InactivePortraitTransparency();
        _allyTeamColor = bar->AllyTeamColor();
        _enemyTeamColor = bar->EnemyTeamColor();
        _holdButtonToShowUnitInfoDuration = bar->HoldButtonToShowUnitInfoDuration();
        _clickButtonToHighlightUnitMaxDuration = bar->ClickButtonToHighlightUnitMaxDuration();
        _unitBarButtonWidth = WidthOf(bar->UnitInitiativeBarButtonPref());
        // With a button 80 wide and an amount of 3, one click on an arrow moves the content by
        // 240.
        _arrowsScrollDistance = _unitBarButtonWidth * static_cast<float>(bar->ArrowsScrollAmountInButtons());
    }
    _initiativeBarAnimationConfig = config ? config->GetInitiativeBarAnimationConfig() : nullptr;
    // With the parameter at 0 the service isn't created, and the buttons are given a null pointer
    // in its place.
    if (GameParameters::initiativeBarUnitInfoPanelIsActivated != 0 && config)
        _initBarUnitInfoPanelService = std::make_unique<InitiativeBarUnitInfoPanelController>(
            config->GetInitiativeBarInfoPanelConfig(), config->GetUnitStatusInfoConfig());
}

// The order matters: DisposeAll moves the buttons into _disposedButtons, then Release takes them
// off their units' listener lists before the members are destroyed. Release reaches those lists
// through the unit pointers, so the units must still be alive at this point.
UnitsInitiativeBarController::~UnitsInitiativeBarController() {
    DisposeAll();
    Release();
}

bool UnitsInitiativeBarController::PrefabsMissing() const {
    // Without its durations no button can animate: that counts as a missing template.
    return !_unitInitiativeBarPanelPref || !_unitInitiativeBarButtonPref || !_initiativeBarPanelPositionTransform ||
           !_initiativeBarAnimationConfig;
}

// Button numbers start at 1: with a width of 80, button 1 sits at x 0 and button 3 at x 160.
Vector2 UnitsInitiativeBarController::SlotPosition(int buttonNumber) const {
    return {_unitBarButtonWidth * static_cast<float>(buttonNumber - 1), 0};
}

// The order is that of the dictionary, unit by unit, not that of the bar, so callers that need the
// turn order sort the result. The pointers are borrowed.
std::vector<UnitInitiativeBarButtonController*> UnitsInitiativeBarController::AllButtons() const {
    std::vector<UnitInitiativeBarButtonController*> all;
    for (const auto& [unit, buttons] : _unitBarButtons)
        for (const ButtonPtr& button : buttons) all.push_back(button.get());
    return all;
}

void UnitsInitiativeBarController::DisposeAll() {
    for (auto& [unit, buttons] : _unitBarButtons)
        for (ButtonPtr& button : buttons) {
            button->Dispose();
            // The move leaves a null entry behind, so the dictionary has to be cleared before
            // anything walks it again.
            _disposedButtons.push_back(std::move(button));
        }
    _unitBarButtons.Clear();
    if (UnitInitiativeBarPanelView* panel = _unitInitiativeBarPanelView.get()) {
        // Stopped before the object is destroyed, so that no routine of this panel resumes while
        // it is being taken down.
        panel->StopAllCoroutines();
        engine::Destroy(panel->gameObject());
    }
    _unitInitiativeBarPanelView = nullptr;
}

void UnitsInitiativeBarController::Release() {
    auto release = [](UnitInitiativeBarButtonController& button) {
        ServerUnit* unit = button.GetServerUnit();
        if (unit && unit->UnitEventListeners()) unit->UnitEventListeners()->RemoveListener(&button);
    };
    for (const ButtonPtr& button : _disposedButtons) release(*button);
    for (auto& [unit, buttons] : _unitBarButtons)
        for (ButtonPtr& button : buttons) release(*button);
}

// ---- the service ----

void UnitsInitiativeBarController::Init(const std::vector<ServerUnit*>& units) {
    if (PrefabsMissing()) {
        Log::Error(korv::Format("{0}: initiative bar prefabs or position transform is null", SELF));
        return;
    }
    // A repeated Init replaces the bar. The old buttons go before the shared state is reset,
    // because they hold a pointer to that same state.
    DisposeAll();
    // Each bar's buttons start from a fresh shared state.
    _buttonsState = InitiativeBarButtonsState{};
    _unitInitiativeBarPanelView =
        engine::Instantiate(_unitInitiativeBarPanelPref.get(), _initiativeBarPanelPositionTransform.get());
    UnitInitiativeBarPanelView* panel = _unitInitiativeBarPanelView.get();
    const int unitsAmount = static_cast<int>(units.size());
    // A null unit gets no button but still uses up its number. The gap it leaves closes at the
    // next ShiftButtons, which numbers the live buttons without holes.
    for (int r = 0; r < _roundsAmount; ++r)
        for (int i = 0; i < unitsAmount; ++i)
            if (units[static_cast<size_t>(i)])
                CreateButton(units[static_cast<size_t>(i)], unitsAmount, i + 1, r, units[static_cast<size_t>(i)]->TurnIndex());
    if (KorvaneCommon::UI::GameButtonUI* next = panel->ScrollNextButton(); next && next->Button())
        next->Button()->onClick.AddListener([this] { ScrollForward(); });
    if (KorvaneCommon::UI::GameButtonUI* prev = panel->ScrollPrevButton(); prev && prev->Button())
        prev->Button()->onClick.AddListener([this] { ScrollBack(); });
    panel->StartCoroutine(StartPositionRoutine());
    CheckArrowsNeed();
    TogglePanelsVisibility(KorvaneCommon::UI::SettingsUI::InitiativeBarIsVisible());
}

// Waits for the end of the frame so that the new buttons have been laid out before the scroll
// position is set. The panel is looked up again after the wait, as it may be gone by then.
engine::Routine UnitsInitiativeBarController::StartPositionRoutine() {
    co_await engine::WaitForEndOfFrame{};
    UnitInitiativeBarPanelView* panel = _unitInitiativeBarPanelView.get();
    if (!panel) co_return;
    if (panel->Scroll()) panel->Scroll()->SetNormalizedPosition({0, 0});
    // Called directly, because the scroll listener that otherwise does this is added by
    // ArrowsNeedRoutine and may not be attached yet.
    UpdateArrowsState(0);
}

// Makes the button for one unit in one round: the controller first, then its view under the scroll
// content, then number, portrait, team colour and events. _unitBarButtons owns the result and the
// returned pointer is only lent. Without a GameLogic the unit is coloured as an enemy.
UnitInitiativeBarButtonController* UnitsInitiativeBarController::CreateButton(ServerUnit* unit, int unitsAmount, int buttonNumber,
                                                                              int roundIndex, int64_t turnIndex) {
    UnitInitiativeBarPanelView* panel = _unitInitiativeBarPanelView.get();
    auto button = std::make_unique<UnitInitiativeBarButtonController>(unit, _initiativeBarAnimationConfig,
                                                                      _inactivePortraitTransparency,
                                                                      _initBarUnitInfoPanelService.get(), &_buttonsState);
    engine::Transform* content = panel && panel->Scroll() && panel->Scroll()->content ? panel->Scroll()->content.get() : nullptr;
    UnitInitiativeBarButtonView* view = engine::Instantiate(_unitInitiativeBarButtonPref.get(), content);
    // With 4 units, the second unit's button in round index 1 gets 2 + 4 * 1 = 6. A number that
    // isn't positive is kept as it is in every round and means that no slot has been given yet.
    const int number = buttonNumber > 0 ? buttonNumber + unitsAmount * roundIndex : buttonNumber;
    button->Init(view, number, roundIndex + 1, turnIndex, this, this);
    const korv::client::GameLogic* logic = korv::client::GameLogic::Get();
    const bool ours = logic && logic->IsOurTeam(unit->team);
    button->Setup(GetServerUnitPortrait(unit), ours ? _allyTeamColor : _enemyTeamColor);
    // The first three events mean that the order may have changed and lead to renumbering; the end
    // of a slide leads to the clean-up of dead buttons. The handlers capture this controller, so
    // they must not fire once it is gone.
    button->OnDeletingButtonEnd.Add([this](ServerUnit* u) { ShiftButtons(u); });
    button->OnEffortChangeShownWithNoUnitsKilled.Add([this](ServerUnit* u) { ShiftButtons(u); });
    button->OnHidingButtonEnd.Add([this](ServerUnit* u) { ShiftButtons(u); });
    button->OnShiftingButtonsEnd.Add([this] { ClearAndSortButtonViews(); });
    view->SetDurationForHoldingAndClickActions(_holdButtonToShowUnitInfoDuration, _clickButtonToHighlightUnitMaxDuration);
    UnitInitiativeBarButtonController* made = button.get();
    _unitBarButtons[unit].push_back(std::move(button));
    return made;
}

void UnitsInitiativeBarController::TogglePanelsVisibility(bool barMustBeVisible) {
    UnitInitiativeBarPanelView* panel = _unitInitiativeBarPanelView.get();
    engine::CanvasGroup* group = panel ? panel->CanvasGroup() : nullptr;
    if (!group) {
        Log::Warning(korv::Format("{0}: panel view canvas group field is null", SELF));
        return;
    }
    // A fade still under way is ended first, or two of them would drive the same alpha.
    engine::Tweens::Kill(group);
    // The animation config is set by now: a panel exists only after Init got past PrefabsMissing,
    // which tests for it.
    engine::Tweens::FadeTo(group, barMustBeVisible ? 1.0f : 0.0f, _initiativeBarAnimationConfig->ShowHideUnitPanelAnimationDuration());
    // Input switches at once and doesn't wait for the fade, so a bar that is fading out already
    // takes no clicks.
    group->interactable = barMustBeVisible;
    group->blocksRaycasts = barMustBeVisible;
}

void UnitsInitiativeBarController::InitUnitInfoPanel(engine::Transform* anchor, engine::Camera* uiCanvasCamera) {
    if (GameParameters::initiativeBarUnitInfoPanelIsActivated == 0) return;
    if (_initBarUnitInfoPanelService) _initBarUnitInfoPanelService->Init(anchor, uiCanvasCamera);
}

// ---- numbering and movements ----

korv::Dictionary<UnitInitiativeBarButtonController*, int> UnitsInitiativeBarController::GetChangedButtonNumbers() const {
    // Sorts the live buttons by CompareTo, numbers them from 1 and reports only those whose number
    // differs; the buttons themselves aren't changed. If numbers 1 to 4 are in use, 2 has died and
    // the order is otherwise the same, the result maps button 3 to 2 and button 4 to 3. Buttons
    // that compare equal keep the order AllButtons gave them.
    std::vector<UnitInitiativeBarButtonController*> live;
    for (UnitInitiativeBarButtonController* button : AllButtons())
        if (!button->IsDeadPanel()) live.push_back(button);
    std::stable_sort(live.begin(), live.end(),
                     [](const auto* a, const auto* b) { return a->CompareTo(*b) < 0; });
    korv::Dictionary<UnitInitiativeBarButtonController*, int> changed;
    for (size_t i = 0; i < live.size(); ++i)
        if (live[i]->ButtonNumber() != static_cast<int>(i) + 1) changed.Set(live[i], static_cast<int>(i) + 1);
    return changed;
}

// Moves the bar to its new order in up to two passes. If buttons of the given unit change place,
// only they move now, and the others keep their numbers until a later call. Say A goes from 1 to 3
// past B and C: the first call renumbers A and returns, and the next one, with the order
// unchanged, finds only B and C to slide. A null unit puts all changed buttons in the second
// group.
void UnitsInitiativeBarController::ShiftButtons(ServerUnit* currentUnit) {
    const auto changed = GetChangedButtonNumbers();
    if (changed.Count() == 0) {
        // Nothing left to move means the movement is over, so the running animation can end and
        // the next queued one may start.
        StopCurrentAnimationStatus(_currentAnimationStatus.LastAnimationId());
        return;
    }
    std::vector<std::pair<UnitInitiativeBarButtonController*, int>> mine, others;
    for (const auto& [button, number] : changed)
        (currentUnit && button->GetServerUnit() == currentUnit ? mine : others).emplace_back(button, number);
    if (!mine.empty()) {
        for (const auto& [button, number] : mine) {
            button->SetButtonNumber(number);
            if (UnitInitiativeBarButtonView* view = button->BarButtonView())
                view->StartCoroutine(ReplaceAfterFrame(engine::Ref<UnitInitiativeBarButtonView>(view), button, SlotPosition(number)));
        }
        return;
    }
    for (const auto& [button, number] : others) {
        // The number is set before the slide starts, so another call arriving meanwhile doesn't
        // count this button as changed again.
        button->SetButtonNumber(number);
        button->ShiftButtonToPosition(SlotPosition(number));
    }
}

engine::Routine UnitsInitiativeBarController::ReplaceAfterFrame(engine::Ref<UnitInitiativeBarButtonView> view,
                                                                UnitInitiativeBarButtonController* button, Vector2 position) {
    co_await engine::WaitForEndOfFrame{};
    // The view may have been destroyed during the wait, so it is tested again. The raw button
    // pointer stays valid, because a removed button is kept in _disposedButtons.
    if (view) button->ReplaceButtonToPositionWithHide(position);
}

void UnitsInitiativeBarController::StopCurrentAnimationStatus(std::optional<int64_t> currentAnimationLastId) {
    // Guards against a loop: ShiftButtons calls back into this method when it finds nothing to
    // move, and this method calls ShiftButtons below.
    if (_isChekingPanels) return;
    _isChekingPanels = true;
    // With more animations waiting, the bar isn't settled here, since they may change the order
    // again.
    if (_animationsQueue.empty()) {
        bool any = false;
        // The update stands left of the ||, so it runs for every live button; the other way round,
        // the first true would skip the rest.
        for (UnitInitiativeBarButtonController* button : AllButtons())
            if (!button->IsDeadPanel()) any = button->UpdateButtonEffortIfNecessary() || any;
        // Each button takes an everyone's change itself before this point, so the
        // efforts alone rarely differ: a bar out of order is re-sorted as well.
        if (any || GetChangedButtonNumbers().Count() > 0) ShiftButtons(nullptr);
    }
    // Marking the status as stopped is what lets an AdditionRoutine waiting for its turn go on.
    if (_currentAnimationStatus.IsRunning()) _currentAnimationStatus.SetStopped(currentAnimationLastId);
    _isChekingPanels = false;
}

void UnitsInitiativeBarController::ClearAndSortButtonViews() {
    // Dead buttons go first so that they take no place in the new order of views.
    ClearDeadButtons();
    std::vector<UnitInitiativeBarButtonController*> all = AllButtons();
    std::stable_sort(all.begin(), all.end(), [](const auto* a, const auto* b) { return a->CompareTo(*b) < 0; });
    for (size_t i = 0; i < all.size(); ++i)
        if (UnitInitiativeBarButtonView* view = all[i]->BarButtonView())
            view->transform()->SetSiblingIndex(static_cast<int>(i) + 1);
    // Fewer or more buttons change the content's width, so the need for arrows is worked out
    // again.
    CheckArrowsNeed();
}

// Works in two steps per unit: dead buttons are first cut off from events and animations, then
// moved out of the list. A unit may lose the button of one round and keep the others.
void UnitsInitiativeBarController::ClearDeadButtons() {
    std::vector<ServerUnit*> emptied;
    for (auto& [unit, buttons] : _unitBarButtons) {
        bool removedAny = false;
        for (ButtonPtr& button : buttons) {
            if (!button->IsDeadPanel()) continue;
            // The handlers are cleared before Dispose, so that anything it raises can't call back
            // into the bar in the middle of this loop.
            button->OnDeletingButtonEnd.Clear();
            button->OnEffortChangeShownWithNoUnitsKilled.Clear();
            button->OnHidingButtonEnd.Clear();
            button->OnShiftingButtonsEnd.Clear();
            button->Dispose();
            ServerUnit* owner = button->GetServerUnit();
            // Drops the unit's waiting animations of every type. If its animation is the running
            // one, that is stopped as well, so the queue isn't held up by a button that is gone.
            std::erase_if(_animationsQueue, [owner](const BarAnimationQueueItem& item) { return item.ServerUnit() == owner; });
            if (_currentAnimationStatus.IsRunning() && _currentAnimationStatus.ServerUnit() == owner)
                StopCurrentAnimationStatus(_currentAnimationStatus.LastAnimationId());
            removedAny = true;
        }
        if (!removedAny) continue;
        for (ButtonPtr& button : buttons)
            if (button->IsDeadPanel()) _disposedButtons.push_back(std::move(button));
        // The entries moved out above are now null, and that is how they are found.
        std::erase_if(buttons, [](const ButtonPtr& button) { return !button; });
        if (buttons.empty()) emptied.push_back(unit);
    }
    // Units without buttons are removed only after the loop, as removing them inside it would
    // disturb the walk over the dictionary.
    for (ServerUnit* unit : emptied) _unitBarButtons.Remove(unit);
}

// ---- additions ----

void UnitsInitiativeBarController::AddUnitToBar(ServerUnit* unit) {
    if (PrefabsMissing()) {
        Log::Error(korv::Format("{0}: initiative bar prefabs or position transform is null", SELF));
        return;
    }
    if (!unit || _unitBarButtons.ContainsKey(unit)) return;
    // A second request while the first still waits is dropped.
    if (_unitsTurnIndexes.ContainsKey(unit)) return;
    UnitInitiativeBarPanelView* panel = _unitInitiativeBarPanelView.get();
    if (!panel) return;
    // Keeps the turn index as it was at the time of the request, since the unit's own may change
    // while the addition waits. The entry also marks the addition as pending.
    _unitsTurnIndexes.Set(unit, unit->TurnIndex());
    panel->StartCoroutine(AdditionRoutine(unit));
}

// Puts the addition at the end of the queue and checks at the end of each frame until no animation
// runs and this very entry is at the front. The type and unit are compared too, so the routine
// takes out only its own entry. From there to the end it doesn't wait again.
engine::Routine UnitsInitiativeBarController::AdditionRoutine(ServerUnit* unit) {
    _animationsQueue.emplace_back(unit, InitiativeBarAnimationType::UnitAddition, 0, true);
    auto ready = [this, unit] {
        return !_currentAnimationStatus.IsRunning() && !_animationsQueue.empty() &&
               _animationsQueue.front().AnimationType() == InitiativeBarAnimationType::UnitAddition &&
               _animationsQueue.front().ServerUnit() == unit;
    };
    while (!ready()) co_await engine::WaitForEndOfFrame{};
    _animationsQueue.pop_front();
    _currentAnimationStatus.SetRunning(unit, InitiativeBarAnimationType::UnitAddition, unit->GetEffort());
    const int unitsAmount = static_cast<int>(_unitBarButtons.Count()) + 1;
    const int64_t turnIndex = _unitsTurnIndexes.GetValueOrDefault(unit, unit->TurnIndex());
    for (int r = 0; r < _roundsAmount; ++r) {
        // The new buttons start with number -1 and fully transparent, so they aren't seen in a
        // provisional place; ShiftButtons below gives them their real slots.
        UnitInitiativeBarButtonController* button = CreateButton(unit, unitsAmount, -1, r, turnIndex);
        if (UnitInitiativeBarButtonView* view = button->BarButtonView(); view && view->CanvasGroup()) view->CanvasGroup()->alpha = 0;
    }
    // From here on the unit's buttons make AddUnitToBar ignore a repeated request, as this entry
    // did until now.
    _unitsTurnIndexes.Remove(unit);
    ShiftButtons(unit);
}

// ---- scrolling ----

void UnitsInitiativeBarController::ScrollForward() {
    UnitInitiativeBarPanelView* panel = _unitInitiativeBarPanelView.get();
    engine::ScrollRect* scroll = panel ? panel->Scroll() : nullptr;
    if (!scroll || !scroll->content || !scroll->viewRect()) return;
    const float contentWidth = scroll->content->rect().width;
    const float viewportWidth = scroll->viewRect()->rect().width;
    const float x = std::max(-(contentWidth - viewportWidth), scroll->content->anchoredPosition().x - _arrowsScrollDistance);
    panel->ScrollToPosition({x, 0}, _initiativeBarAnimationConfig->ScrollAnimationDuration());
}

// The mirror of ScrollForward: x grows towards the start of the bar, and MAX_CONTENT_POSITION caps
// it there.
void UnitsInitiativeBarController::ScrollBack() {
    UnitInitiativeBarPanelView* panel = _unitInitiativeBarPanelView.get();
    engine::ScrollRect* scroll = panel ? panel->Scroll() : nullptr;
    if (!scroll || !scroll->content) return;
    const float x = std::min(MAX_CONTENT_POSITION, scroll->content->anchoredPosition().x + _arrowsScrollDistance);
    panel->ScrollToPosition({x, 0}, _initiativeBarAnimationConfig->ScrollAnimationDuration());
}

// Goes all the way to the start in one animated scroll, whatever the current position.
void UnitsInitiativeBarController::ScrollPortraitsToBegining() {
    UnitInitiativeBarPanelView* panel = _unitInitiativeBarPanelView.get();
    if (!panel || !_initiativeBarAnimationConfig) return;
    panel->ScrollToPosition({MAX_CONTENT_POSITION, 0}, _initiativeBarAnimationConfig->ScrollAnimationDuration());
}

void UnitsInitiativeBarController::CheckArrowsNeed() {
    if (UnitInitiativeBarPanelView* panel = _unitInitiativeBarPanelView.get()) panel->StartCoroutine(ArrowsNeedRoutine());
}

// Compares the widths only at the end of the frame, once buttons just added or removed have been
// laid out. Arrows are shown only if the content is wider than the viewport.
engine::Routine UnitsInitiativeBarController::ArrowsNeedRoutine() {
    co_await engine::WaitForEndOfFrame{};
    UnitInitiativeBarPanelView* panel = _unitInitiativeBarPanelView.get();
    engine::ScrollRect* scroll = panel ? panel->Scroll() : nullptr;
    if (!scroll) co_return;
    const bool needed = scroll->content && scroll->viewRect() &&
                        scroll->content->rect().width > scroll->viewRect()->rect().width;
    if (panel->ScrollPrevButton()) UIUtils::SetActive(panel->ScrollPrevButton()->gameObject(), needed);
    if (panel->ScrollNextButton()) UIUtils::SetActive(panel->ScrollNextButton()->gameObject(), needed);
    // This routine runs again after changes to the bar, so old listeners are removed first or they
    // would pile up. This clears listeners added elsewhere too.
    scroll->onValueChanged.RemoveAllListeners();
    if (needed) scroll->onValueChanged.AddListener([this](Vector2 position) { UpdateArrowsState(position.x); });
}

// Here x is the normalized scroll position, with 0 as the start, not the content's offset used by
// ScrollForward and ScrollBack. The two arrows are judged separately, so both can be enabled in
// the middle of the bar.
void UnitsInitiativeBarController::UpdateArrowsState(float x) {
    UnitInitiativeBarPanelView* panel = _unitInitiativeBarPanelView.get();
    if (!panel) return;
    if (panel->ScrollPrevButton())
        panel->ScrollPrevButton()->SetEnabled(x > MAX_BAR_SROLL_PREV_BUTTON_VISIBILITY_SCROLL_POSITION_TRESHOLD, true);
    if (panel->ScrollNextButton())
        panel->ScrollNextButton()->SetEnabled(x < MIN_BAR_SROLL_NEXT_BUTTON_VISIBILITY_SCROLL_POSITION_TRESHOLD, true);
}

// ---- portraits ----

std::unique_ptr<engine::Sprite> UnitsInitiativeBarController::GetServerUnitPortrait(const ServerUnit* unit) {
    if (!unit) return nullptr;
    // Main heroes take a fixed character for their side rather than one found by prefab. This path
    // has no blank portrait to fall back on, so it can return null.
    if (unit->IsMainHero()) {
        const korv::client::GameLogic* logic = korv::client::GameLogic::Get();
        const bool ours = logic && logic->IsOurTeam(unit->team);
        return PortraitOfCharacter(ours ? ALLY_MAIN_HERO_CHARACTER_ID : ENEMY_MAIN_HERO_CHARACTER_ID);
    }
    const CharacterData* character = CharactersDB::GetByPrefabId(unit->UnitPrefabId);
    // An unknown prefab is logged, while a known character without a picture passes silently; both
    // end with the blank portrait below.
    if (!character) {
        Log::Warning(korv::Format("{0}: no characterData for prefabId {1}", PORTRAIT_OWNER, unit->UnitPrefabId));
    } else if (auto portrait = PortraitOf(*character)) {
        return portrait;
    }
    return PortraitOfCharacter(BLANK_PORTRAIT_CHARACTER_ID);
}

}  // namespace KorvaneClient
