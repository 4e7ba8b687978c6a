/*
 * Keeps one portrait button of the battle's initiative bar in step with the unit it stands for.
 * Init hooks it to the unit's events and the view's gestures. Health changes go straight to
 * smoothed values, while effort and death changes run as coroutines on the view and wait for their
 * turn in the animation queue. The current round's button starts an entry; the unit's buttons for
 * other rounds follow it by animation id. Slides and replacements meet through flags in
 * InitiativeBarButtonsState, and SlideEndRoutine then ends the running animation. Dispose has to
 * run before the controller goes, since gestures and tweens call back into it.
 */
#include "hud/UnitInitiativeBarButtonController.h"

#include <algorithm>
#include <string>

#include "battle/GameLogic.h"
#include "battle/units/Unit.h"
#include "core/Numbers.h"
#include "core/TextFormat.h"
#include "data/tables/GameParameters.h"
#include "engine/GameObject.h"
#include "engine/render/Texture.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "hud/BattleUiConfigs.h"
#include "hud/EffortLabelView.h"
#include "hud/HealthBar.h"
#include "hud/UnitBattlefieldHighlight.h"
#include "hud/UnitInitiativeBarButtonView.h"
#include "rules/units/UnitEventsListener.h"
#include "shell/SmoothValue.h"

namespace KorvaneClient {

namespace engine = korv::engine;
using engine::Tweens;
using engine::Vector2;

namespace {

void SetTextOf(engine::Text* text, int32_t value) {
    if (text) text->SetText(std::to_string(value));
}

}  // namespace

// Stores its arguments only; Init does the hooking up. The unit's lifetime is held weakly, so the
// controller does not keep the unit alive, and for a null unit the empty pointer reads as expired.
UnitInitiativeBarButtonController::UnitInitiativeBarButtonController(ServerUnit* serverUnit,
                                                                     const InitiativeBarAnimationConfig* config,
                                                                     float inactivePortraitTransparency,
                                                                     IInitiativeBarUnitInfoPanelService* infoPanel,
                                                                     InitiativeBarButtonsState* shared)
    : _initBarUnitInfoPanelService(infoPanel), _config(config), _inactivePortraitTransparency(inactivePortraitTransparency),
      _shared(shared), _serverUnit(serverUnit), _unitLifetime(serverUnit ? serverUnit->Lifetime() : std::weak_ptr<const void>()) {}

// The raw unit pointer cannot tell whether the unit still exists, so the lifetime is tested before
// any call through it.
UnitInitiativeBarButtonController::~UnitInitiativeBarButtonController() {
    // Its owner takes it off the unit when the scene ends; a unit still alive then forgets it here too.
    if (_serverUnit && !_unitLifetime.expired() && _serverUnit->UnitEventListeners())
        _serverUnit->UnitEventListeners()->RemoveListener(this);
}

UnitInitiativeBarButtonView* UnitInitiativeBarButtonController::BarButtonView() const { return _view.get(); }

// Needs a live unit, which is read and given its listener before the view is tested. Without a
// view the controller still listens, but its event handlers then do nothing.
void UnitInitiativeBarButtonController::Init(UnitInitiativeBarButtonView* view, int buttonNumber, int roundNumber,
                                             int64_t turnIndex, IInitiativeBarService* bar,
                                             IAnimationProcessService* animations) {
    _view = view;
    _buttonNumber = buttonNumber;
    _roundNumber = roundNumber;
    _turnIndex = turnIndex;
    _initiativeBarService = bar;
    _animationProcessService = animations;
    _isDeadPanel = _serverUnit->IsDead();
    _serverUnit->SetListener(this);
    if (!view) return;

    const bool currentRound = IsCurrentRoundButtonController();
    _buttonEffort = _serverUnit->GetEffort();
    if (EffortLabelView* label = view->EffortLabel()) {
        label->SetVisible(currentRound);
        SetTextOf(label->EffortText(), _buttonEffort);
        if (SmoothValue* smooth = label->Smooth()) {
            // The callback outlives this call, so it holds a Ref and tests it in case the text has
            // been destroyed.
            engine::Ref<engine::Text> text(label->EffortText());
            smooth->Init([text](float v) {
                if (text) text->SetText(std::to_string(korv::ToInt32(v)));
            });
            smooth->duration = _config->EffortChangingAnimationDuration();
            smooth->SetStartValue(static_cast<float>(_buttonEffort));
        }
    }
    if (EffortLabelView* change = view->EffortChangeLable()) {
        change->SetVisible(currentRound);
        // Stays transparent until ShowEffortChange fades it in.
        if (change->CanvasGroup()) change->CanvasGroup()->alpha = 0;
    }

    if (HealthBar* health = view->HealthBar()) {
        const float percent = HealthBar::ShownShare(_serverUnit->healthPercent());
        engine::Ref<engine::Slider> slider(health->Bar());
        // The slider and its smoother start from the same share, so the first showing has nothing
        // to animate; later changes only move the target.
        if (slider) slider->SetValue(percent);
        if (SmoothValue* smooth = health->BarSmooth()) {
            smooth->Init([slider](float v) {
                if (slider) slider->SetValue(v);
            });
            smooth->duration = _config->HealthBarChangingAnimationDuration();
            smooth->SetStartValue(percent);
        }
        SetTextOf(health->HealthValueText(), HealthBar::Shown(_serverUnit->health));
        if (SmoothValue* smooth = health->TextSmooth()) {
            engine::Ref<engine::Text> text(health->HealthValueText());
            smooth->Init([text](float v) {
                if (text) text->SetText(std::to_string(korv::ToInt32(v)));
            });
            smooth->duration = _config->HealthBarChangingAnimationDuration();
            smooth->SetStartValue(static_cast<float>(HealthBar::Shown(_serverUnit->health)));
        }
    }

    if (engine::CanvasGroup* group = view->CanvasGroup()) group->alpha = currentRound ? 1.0f : _inactivePortraitTransparency;

    // The handlers capture this, so their ids are kept for Unsubscribe to remove them while the
    // controller still exists.
    _clickId = view->OnButtonClick.Add([this] { HighlightUnit(); });
    // Unsubscribe repeats this test before it removes the hold handlers, so the parameter has to
    // keep its value between the two.
    if (GameParameters::initiativeBarUnitInfoPanelIsActivated != 0) {
        // The start of a hold blinks the portrait and fills the panel; the panel is shown only
        // once the hold is complete.
        _holdBeginId = view->OnButtonHoldBegin.Add([this] { SetUpInfoPanel(); });
        _holdedId = view->OnButtonHolded.Add([this] {
            if (_initBarUnitInfoPanelService) _initBarUnitInfoPanelService->Show(true);
        });
        _unholdedId = view->OnButtonUnholded.Add([this] {
            if (_initBarUnitInfoPanelService) _initBarUnitInfoPanelService->Hide();
        });
    }
    _subscribed = true;
}

// Takes ownership of the portrait. The image, and later the info panel data, get only the raw
// pointer, so the sprite has to stay here while they use it.
void UnitInitiativeBarButtonController::Setup(std::unique_ptr<engine::Sprite> unitPortrait, engine::Color teamColor) {
    _unitPortrait = std::move(unitPortrait);
    UnitInitiativeBarButtonView* view = _view.get();
    if (!view) return;
    if (_unitPortrait && view->UnitPortraitImage()) view->UnitPortraitImage()->overrideSprite = _unitPortrait.get();
    if (view->TeamIdentifierImage()) view->TeamIdentifierImage()->SetColor(teamColor);
}

// ---- the unit's events ----

void UnitInitiativeBarButtonController::HealthToNewValues() {
    UnitInitiativeBarButtonView* view = _view.get();
    if (!view || !view->HealthBar()) return;
    HealthBar* health = view->HealthBar();
    // Reads the unit's present health rather than the event's amount, so damage, healing and new
    // stats can all share this method, and several events in a row simply move the target again.
    if (health->BarSmooth()) health->BarSmooth()->SetTargetValue(HealthBar::ShownShare(_serverUnit->healthPercent()));
    if (health->TextSmooth()) health->TextSmooth()->SetTargetValue(static_cast<float>(HealthBar::Shown(_serverUnit->health)));
}

void UnitInitiativeBarButtonController::OnDamageReceived(int32_t, ServerUnit*, const CardData*, int32_t) { HealthToNewValues(); }
void UnitInitiativeBarButtonController::OnHealReceived(int32_t, ServerUnit*, const CardData*) { HealthToNewValues(); }

void UnitInitiativeBarButtonController::OnDeath() {
    // Run by the view, so that Dispose can stop it together with the view's other coroutines.
    if (UnitInitiativeBarButtonView* view = _view.get()) view->StartCoroutine(DeathRoutine());
}

void UnitInitiativeBarButtonController::OnActionPointsChanged(int32_t) {}
void UnitInitiativeBarButtonController::OnHandChanged(int32_t) {}

// The value is the amount to add, not the new effort; the routine applies it once its turn in the
// queue has come.
void UnitInitiativeBarButtonController::OnEffortChanged(int32_t value, bool isEveryonesChange, int64_t turnIndex) {
    if (UnitInitiativeBarButtonView* view = _view.get()) view->StartCoroutine(EffortRoutine(value, isEveryonesChange, turnIndex));
}

void UnitInitiativeBarButtonController::AccessoryAdded(int32_t) {}
void UnitInitiativeBarButtonController::OnRageChanged(float) {}
void UnitInitiativeBarButtonController::OnDefenceChange(int32_t) {}
void UnitInitiativeBarButtonController::OnRevived() {}

void UnitInitiativeBarButtonController::OnSetStats(int32_t deltaEffort) {
    if (!_view) return;
    HealthToNewValues();
    // Sent as everyone's change, so the effort number moves but ShowEffortChange is not called for
    // it.
    OnEffortChanged(deltaEffort, true, _serverUnit->TurnIndex());
}

void UnitInitiativeBarButtonController::OnEquipmentDestroyed() {}
void UnitInitiativeBarButtonController::OnStatusAdd(KorvaneServer::Statuses::Status*) {}
void UnitInitiativeBarButtonController::OnStatusRemove(KorvaneServer::Statuses::Status*) {}

void UnitInitiativeBarButtonController::OnTurnPreparation(bool) {
    UnitInitiativeBarButtonView* view = _view.get();
    if (!view || !IsCurrentRoundButtonController()) return;
    if (view->HighlightBorder()) view->HighlightBorder()->SetActive(true);
}

void UnitInitiativeBarButtonController::OnTurnEnd() {
    UnitInitiativeBarButtonView* view = _view.get();
    if (!view) return;
    if (IsCurrentRoundButtonController() && view->HighlightBorder()) view->HighlightBorder()->SetActive(false);
    // Unlike the border, the scroll is asked for by the unit's buttons of every round.
    if (_initiativeBarService) _initiativeBarService->ScrollPortraitsToBegining();
}

// ---- ordering ----

int UnitInitiativeBarButtonController::CompareTo(const UnitInitiativeBarButtonController& other) const {
    // Dead panels sort first, then the lower round, the lower effort and the lower turn index. A
    // living button of round 1 with effort 9 thus comes before one of round 2 with effort 0, and
    // the turn index decides only between equal efforts.
    if (_isDeadPanel != other._isDeadPanel) return _isDeadPanel ? -1 : 1;
    if (_roundNumber != other._roundNumber) return _roundNumber < other._roundNumber ? -1 : 1;
    if (_buttonEffort != other._buttonEffort) return _buttonEffort < other._buttonEffort ? -1 : 1;
    if (_turnIndex != other._turnIndex) return _turnIndex < other._turnIndex ? -1 : 1;
    return 0;
}

// Takes the effort directly from the unit, past the animation queue. True tells the caller that a
// value CompareTo sorts by has changed.
bool UnitInitiativeBarButtonController::UpdateButtonEffortIfNecessary() {
    if (_buttonEffort == _serverUnit->GetEffort()) return false;
    _buttonEffort = _serverUnit->GetEffort();
    UnitInitiativeBarButtonView* view = _view.get();
    if (view && IsCurrentRoundButtonController() && view->EffortLabel() && view->EffortLabel()->Smooth())
        view->EffortLabel()->Smooth()->SetTargetValue(static_cast<float>(_buttonEffort));
    return true;
}

// ---- the queue ----

bool UnitInitiativeBarButtonController::RunningForMe() const {
    // True while an animation of this unit runs under the id this button last held, which is how a
    // button that did not start the animation recognises it.
    const BarAnimationStatus& status = _animationProcessService->CurrentAnimationStatus();
    return status.IsRunning() && status.ServerUnit() == _serverUnit && status.LastAnimationId() == _lastAnimationId;
}

bool UnitInitiativeBarButtonController::EffortTestPasses(int32_t value, bool isEveryonesChange) const {
    const BarAnimationStatus& status = _animationProcessService->CurrentAnimationStatus();
    const auto& queue = _animationProcessService->AnimationsQueue();
    // A current round button may start when nothing is running and the head of the queue has its
    // type, amount and everyone flag. Otherwise it passes only by following an animation of its
    // own unit that is already running.
    if (!status.IsRunning() && IsCurrentRoundButtonController() && !queue.empty()) {
        const BarAnimationQueueItem& head = queue.front();
        if (head.AnimationType() == InitiativeBarAnimationType::EffortChange && head.EffortDelta() == value &&
            head.IsEveryonesChange() == isEveryonesChange)
            return true;
    }
    return RunningForMe();
}

bool UnitInitiativeBarButtonController::DeathTestPasses() const {
    const BarAnimationStatus& status = _animationProcessService->CurrentAnimationStatus();
    const auto& queue = _animationProcessService->AnimationsQueue();
    // The same rule as for effort, except that the type of the head entry is enough.
    if (!status.IsRunning() && IsCurrentRoundButtonController() && !queue.empty() &&
        queue.front().AnimationType() == InitiativeBarAnimationType::Death)
        return true;
    return RunningForMe();
}

// Needs an entry at the front of the queue, which it removes. The status gets the id this button
// held before the start, and the button then draws a new one. If two buttons of a unit hold 4 and
// the shared counter stands at 6, the status runs as 4 and this button becomes 7; the other still
// holds 4, so RunningForMe lets it through.
void UnitInitiativeBarButtonController::StartBarAnimation(InitiativeBarAnimationType type) {
    _animationProcessService->AnimationsQueue().pop_front();
    _animationProcessService->CurrentAnimationStatus().SetRunning(_serverUnit, type, _lastAnimationId);
    _lastAnimationId = ++_shared->_currentAnimationId;
}

engine::Routine UnitInitiativeBarButtonController::EffortRoutine(int32_t value, bool isEveryonesChange, int64_t turnIndex) {
    // Read once before the wait, so the routine keeps to one path even if the round changes while
    // it is queued.
    const bool currentRound = IsCurrentRoundButtonController();
    if (currentRound)
        _animationProcessService->AnimationsQueue().emplace_back(_serverUnit, InitiativeBarAnimationType::EffortChange, value,
                                                                 isEveryonesChange);
    while (!EffortTestPasses(value, isEveryonesChange)) co_await engine::WaitForEndOfFrame{};
    // Effort does not go below zero: 3 with a change of -5 gives 0.
    _buttonEffort = std::max(0, _buttonEffort + value);
    _turnIndex = turnIndex;
    if (!currentRound) {
        // Takes the id that the starting button drew, so the unit's buttons match again for its
        // next animation.
        _lastAnimationId = _shared->_currentAnimationId;
        co_return;
    }
    UnitInitiativeBarButtonView* view = _view.get();
    if (view && view->EffortLabel() && view->EffortLabel()->Smooth())
        view->EffortLabel()->Smooth()->SetTargetValue(static_cast<float>(_buttonEffort));
    StartBarAnimation(InitiativeBarAnimationType::EffortChange);
    // A change of this unit alone is shown with its amount, and this path leaves the status
    // running when it returns. Everyone's change skips the label and ends the status below.
    if (!isEveryonesChange) {
        ShowEffortChange(value);
        co_return;
    }
    // Keeps the status running until another end of frame, so the unit's waiting buttons of other
    // rounds can see it; stopping at once could leave them waiting.
    co_await engine::WaitForEndOfFrame{};
    _initiativeBarService->StopCurrentAnimationStatus(_animationProcessService->CurrentAnimationStatus().LastAnimationId());
}

// Fades the amount in, holds it and fades it out, then reports the unit. The report is also made
// when there is no label to fade, so listeners are not left waiting for it.
void UnitInitiativeBarButtonController::ShowEffortChange(int32_t value) {
    UnitInitiativeBarButtonView* view = _view.get();
    EffortLabelView* label = view ? view->EffortChangeLable() : nullptr;
    engine::CanvasGroup* group = label ? label->CanvasGroup() : nullptr;
    ServerUnit* unit = _serverUnit;
    engine::Ref<UnitInitiativeBarButtonView> alive(view);
    auto done = [this, alive, unit] {
        // The view stands in for the controller here: Dispose destroys it, so the event is reached
        // through this only while the view exists.
        if (alive) OnEffortChangeShownWithNoUnitsKilled.Invoke(unit);
    };
    // The pattern has a section each for positive, negative and zero values, so 5 reads +5, -3
    // reads -3 and 0 reads 0.
    if (label && label->EffortText()) label->EffortText()->SetText(korv::FormatValue(int64_t{value}, "+#;-#;0"));
    if (!group) {
        done();
        return;
    }
    // A change arriving during an earlier fade ends that fade first, so two sequences do not drive
    // the same alpha.
    Tweens::Kill(group);
    const float fade = _config->EffortChangeShowHideAnimationDuration();
    engine::Sequence& sequence = Tweens::NewSequence();
    sequence.SetTarget(group);
    sequence.Append(&Tweens::FadeTo(group, 1, fade));
    sequence.AppendInterval(_config->EffortChangeHideAnimationDelay());
    sequence.Append(&Tweens::FadeTo(group, 0, fade));
    sequence.OnComplete(done);
}

engine::Routine UnitInitiativeBarButtonController::DeathRoutine() {
    // Each of the unit's buttons runs this and fades out, but only the current round's one queues
    // the entry, starts it and reports the end.
    const bool currentRound = IsCurrentRoundButtonController();
    if (currentRound)
        _animationProcessService->AnimationsQueue().emplace_back(_serverUnit, InitiativeBarAnimationType::Death, 0, true);
    while (!DeathTestPasses()) co_await engine::WaitForEndOfFrame{};
    if (currentRound)
        StartBarAnimation(InitiativeBarAnimationType::Death);
    else
        _lastAnimationId = _shared->_currentAnimationId;

    UnitInitiativeBarButtonView* view = _view.get();
    if (!view) co_return;
    bool complete = false;
    engine::Sequence& sequence = Tweens::NewSequence();
    engine::CanvasGroup* skull = view->DeadPortraitCanvas();
    engine::CanvasGroup* whole = view->CanvasGroup();
    sequence.SetTarget(whole ? static_cast<engine::Object*>(whole) : view);
    // A missing canvas is replaced by a pause of the same length, so the timing stays the same:
    // with 0.5 s for the skull, a delay of 1 s and a fade of 0.3 s, the whole takes 1.8 s either
    // way.
    if (skull)
        sequence.Append(&Tweens::FadeTo(skull, _config->DeadPortraitSkullTransparency(), _config->DeadPortraitSkullAnimationDuration()));
    else
        sequence.AppendInterval(_config->DeadPortraitSkullAnimationDuration());
    sequence.AppendInterval(_config->DeletedUnitPanelHideAnimationDelay());
    if (whole)
        sequence.Append(&Tweens::FadeTo(whole, 0, _config->ShowHideUnitPanelAnimationDuration()));
    else
        sequence.AppendInterval(_config->ShowHideUnitPanelAnimationDuration());
    // The flag lives as long as this routine; the sequence goes with the view, as the routine does.
    sequence.OnComplete([&complete] { complete = true; });
    co_await engine::WaitUntil{[&complete] { return complete; }};
    // Set only after the fade, so CompareTo keeps treating the panel as a living one while it is
    // still visible.
    _buttonNumber = -1;
    _isDeadPanel = true;
    // A dead panel has no slot: the content's layout leaves it out until it is cleared.
    if (UnitInitiativeBarButtonView* dead = _view.get())
        if (auto* element = dead->gameObject()->GetComponent<engine::LayoutElement>()) element->SetIgnoreLayout(true);
    if (!currentRound) co_return;
    // The event follows at the end of a frame, after the panel has been taken out of the layout.
    co_await engine::WaitForEndOfFrame{};
    OnDeletingButtonEnd.Invoke(_serverUnit);
}

// ---- movements ----

void UnitInitiativeBarButtonController::MoveTo(Vector2 position, std::optional<float> duration) {
    // A plain slide that leaves the shared flags alone, so it neither reports an end nor stops the
    // running animation. Without a duration it takes the configured one.
    UnitInitiativeBarButtonView* view = _view.get();
    if (!view || !view->RectTransform()) return;
    Tweens::AnchorPosTo(view->RectTransform(), position, duration.value_or(_config->MoveUnitPanelAnimationDuration()));
}

void UnitInitiativeBarButtonController::ShiftButtonToPosition(Vector2 position) {
    // Several buttons may slide together, yet the end is handled once. If three set the flag and
    // then slide, the first to finish clears it and starts SlideEndRoutine, and the other two find
    // it cleared.
    _shared->_eventIsWaitingInvoke = true;
    UnitInitiativeBarButtonView* view = _view.get();
    if (!view || !view->RectTransform()) return;
    engine::Ref<UnitInitiativeBarButtonView> alive(view);
    Tweens::AnchorPosTo(view->RectTransform(), position, _config->MoveUnitPanelAnimationDuration()).OnComplete([this, alive] {
        // The view is tested first, because after Dispose this may no longer be valid to read.
        if (!alive || !_shared->_eventIsWaitingInvoke) return;
        _shared->_eventIsWaitingInvoke = false;
        alive->StartCoroutine(SlideEndRoutine());
    });
}

engine::Routine UnitInitiativeBarButtonController::SlideEndRoutine() {
    while (_shared->_buttonIsReplacing) co_await engine::WaitForNextFrame{};
    const BarAnimationStatus& status = _animationProcessService->CurrentAnimationStatus();
    // Read after the wait and before the event, so the stop below names the animation that was
    // current here, whatever the listeners do.
    const int64_t id = status.LastAnimationId();
    // On a death the slide itself raises this event; for a replaced current round button, its own
    // sequence does.
    if (status.AnimationType() == InitiativeBarAnimationType::Death) OnShiftingButtonsEnd.Invoke();
    _initiativeBarService->StopCurrentAnimationStatus(id);
}

void UnitInitiativeBarButtonController::ReplaceButtonToPositionWithHide(Vector2 position) {
    _shared->_buttonIsReplacing = true;
    UnitInitiativeBarButtonView* view = _view.get();
    engine::RectTransform* rect = view ? view->RectTransform() : nullptr;
    engine::CanvasGroup* group = view ? view->CanvasGroup() : nullptr;
    if (!rect || !group) return;
    const bool currentRound = IsCurrentRoundButtonController();
    // Zero alpha means the button is already hidden: it skips the drop and fade out, and appears
    // directly at the new place with the alpha its round calls for. A visible button gets its own
    // alpha back.
    const bool invisible = group->alpha == 0.0f;
    const float targetAlpha = invisible ? (currentRound ? 1.0f : _inactivePortraitTransparency) : group->alpha;
    const float h = rect->rect().height;
    const Vector2 current = rect->anchoredPosition();
    const Vector2 drop{current.x, current.y - h / 2};
    // A visible button lands half its height low and rises into place at the end. With a height of
    // 80 and a target Y of 0 it lands at -40, then moves up to 0.
    const float landing = invisible ? position.y : position.y - h / 2;
    const float move = _config->MoveUnitPanelAnimationDuration();
    const float fade = _config->ShowHideUnitPanelAnimationDuration();
    ServerUnit* unit = _serverUnit;
    engine::Ref<UnitInitiativeBarButtonView> alive(view);

    engine::Sequence& sequence = Tweens::NewSequence();
    sequence.SetTarget(rect);
    if (!invisible) {
        sequence.Append(&Tweens::AnchorPosTo(rect, drop, move));
        // The event hangs on the fade out rather than on the whole sequence, so listeners hear of
        // it while the button is hidden and still has to come back.
        engine::Tween& hide = Tweens::FadeTo(group, 0, fade);
        if (currentRound)
            hide.OnComplete([this, alive, unit] {
                if (alive) OnHidingButtonEnd.Invoke(unit);
            });
        sequence.Append(&hide);
    } else if (currentRound) {
        // With nothing to hide, the event is raised during this call, before the rest of the
        // sequence has been added.
        OnHidingButtonEnd.Invoke(unit);
    }
    engine::Ref<engine::RectTransform> rectRef(rect);
    // Stays hidden for as long as a slide in ShiftButtonToPosition takes.
    sequence.AppendInterval(move);
    sequence.AppendCallback([rectRef, position, landing] {
        if (rectRef) rectRef->SetAnchoredPosition({position.x, landing});
    });
    sequence.Append(&Tweens::FadeTo(group, targetAlpha, fade));
    if (landing != position.y) sequence.Append(&Tweens::AnchorPosTo(rect, position, move));
    sequence.OnComplete([this, alive, currentRound] {
        if (!alive || !currentRound) return;
        // Raised before the flag drops, so a waiting SlideEndRoutine stops the animation only
        // after the listeners have been called.
        OnShiftingButtonsEnd.Invoke();
        _shared->_buttonIsReplacing = false;
    });
}

// ---- gestures ----

void UnitInitiativeBarButtonController::HighlightUnit() {
    // The unit is dead before its panel is marked, and a marked panel stays without effect even if
    // the unit lives again, so both are tested.
    if (_serverUnit->IsDead() || _isDeadPanel) return;
    if (UnitInitiativeBarButtonView* view = _view.get()) view->StartCoroutine(HighlightUnitOnBattlefield(_serverUnit, _config->UnitHighlightingDuration()));
}

void UnitInitiativeBarButtonController::SetUpInfoPanel() {
    UnitInitiativeBarButtonView* view = _view.get();
    if (!view) return;
    if (engine::CanvasGroup* highlight = view->PortraitHightlightCanvasGroup()) {
        // The duration covers the whole blink: 0.4 s gives 0.2 s in and 0.2 s out.
        const float half = _config->PortraitHighlightOnClickDuration() / 2;
        engine::Sequence& blink = Tweens::NewSequence();
        blink.SetTarget(highlight);
        blink.Append(&Tweens::FadeTo(highlight, _config->HighlightImageTransparent(), half));
        blink.Append(&Tweens::FadeTo(highlight, 0, half));
    }
    if (_initBarUnitInfoPanelService)
        _initBarUnitInfoPanelService->SetupUnitInfo(InfoPanelUnitData(_serverUnit, _unitPortrait.get(), view->UnitInfoPanelAnchor()));
}

// ---- the end ----

void UnitInitiativeBarButtonController::Unsubscribe() {
    UnitInitiativeBarButtonView* view = _view.get();
    // The flag makes a second call harmless and skips views whose handlers were not added.
    if (!view || !_subscribed) return;
    view->OnButtonClick.Remove(_clickId);
    if (GameParameters::initiativeBarUnitInfoPanelIsActivated != 0) {
        view->OnButtonHoldBegin.Remove(_holdBeginId);
        view->OnButtonHolded.Remove(_holdedId);
        view->OnButtonUnholded.Remove(_unholdedId);
    }
    _subscribed = false;
}

// Ends everything that could still call into this controller before the view is destroyed. A
// second call finds no view and returns.
void UnitInitiativeBarButtonController::Dispose() {
    UnitInitiativeBarButtonView* view = _view.get();
    if (!view) return;
    Unsubscribe();
    // Slides and replacements are bound to the rect, the death sequence and fades to the canvas
    // groups, so each target is killed separately.
    Tweens::Kill(view->RectTransform());
    Tweens::Kill(view->DeadPortraitCanvas());
    if (view->EffortChangeLable()) Tweens::Kill(view->EffortChangeLable()->CanvasGroup());
    Tweens::Kill(view->CanvasGroup());
    // Its routines end with it at once, not at the end of the frame.
    view->StopAllCoroutines();
    engine::Destroy(view->gameObject());
    // Unit events may still arrive until the listener is removed; with no view their handlers
    // return early.
    _view = nullptr;
}

}  // namespace KorvaneClient
