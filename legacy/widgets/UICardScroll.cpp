/*
 * Runs a row of card slots from one number, currentPosition, out of which every scale, place and
 * alpha is derived again on each change. Press and Drag turn touch movement into changes of that
 * number, and LateUpdate carries it on with momentum and a spring once the touch is gone. Both
 * routes end in ReScale, which lays out the slots, and Reposition, which shifts the row under the
 * panel's clip window. ReInit must run after the slots change, as it collects them and measures
 * the geometry.
 */
#include "legacy/widgets/UICardScroll.h"

#include <cmath>

#include "engine/ComponentType.h"
#include "engine/FieldCodecList.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/maths/Mathf.h"
#include "engine/oldui/OldInput.h"
#include "engine/oldui/OldToolkit.h"
#include "engine/physics/Collider.h"
#include "legacy/widgets/CardContainer.h"

namespace engine = korv::engine;
using engine::Mathf;
using engine::OldToolkitMath;
using engine::Vector3;

void UICardScroll::RegisterType() {
    using S = UICardScroll;
    engine::ComponentTypes::Register<S>("OldToolkit.UICardScroll")
        .Field("hightMinMax", &S::hightMinMax)
        .Field("distance", &S::distance)
        .Field("momentumAmount", &S::momentumAmount)
        .Field("momentumThreshold", &S::momentumThreshold)
        .Field("mThreshold", &S::mThreshold)
        .Field("strength", &S::strength);
}

// Awake, ReInit, Press and Drag all come through here, so whichever runs first fetches the
// transform and panel.
void UICardScroll::CheckInited() {
    if (isInited) return;
    isInited = true;
    mTrans = transform();
    mPanel = GetComponent<engine::UIPanel>();
}

void UICardScroll::ReInit() {
    CheckInited();
    cards.clear();
    for (engine::Transform* child : transform()->children()) {
        if (!child->gameObject()->activeInHierarchy()) continue;
        auto* slot = child->gameObject()->GetComponent<CardContainer>();
        if (!slot) continue;
        cards.emplace_back(slot);
        // The slot keeps this listener, so it holds a reference that is tested before each call
        // instead of a bare this.
        const engine::Ref<UICardScroll> self(this);
        slot->SeUnPressListener([self](CardContainer* pressed) {
            if (self) self->CardUnPress(pressed);
        });
    }
    if (cards.empty()) return;
    // The last slot is the choice when no slot has cards; with five slots and cards in the first
    // three, the loop changes it to 3.
    target = SlotCount();
    for (int32_t i = SlotCount(); i >= 1; --i)
        if (cards[static_cast<size_t>(i - 1)]->cardsNum >= 1) {
            target = i;
            break;
        }
    const engine::BoxCollider* box =
        transform()->childCount() > 0 ? transform()->GetChild(0)->gameObject()->GetComponentInChildren<engine::BoxCollider>(true) : nullptr;
    // A scale is the wanted height over the collider's height: heights 200 and 400 on a box 200
    // high give 1 and 2. Without a usable box the fixed values avoid a division by zero.
    if (box && box->size.y > 0) {
        minScale = hightMinMax.x / box->size.y;
        maxScale = hightMinMax.y / box->size.y;
        currentWidth = static_cast<int32_t>(box->size.x);
    } else {
        minScale = 1;
        maxScale = 2;
        currentWidth = 280;
    }
    if (mPanel) mPanel->ConstrainTargetToBounds(transform(), true);
    // One position is an average slot width plus the gap: scales 1 and 2, width 280 and gap 20
    // make 1.5 * 280 + 20 = 440 units, so d is 1/440.
    d = 1.0f / ((minScale + maxScale) * static_cast<float>(currentWidth) * 0.5f + static_cast<float>(distance));
    ReScale();
    // Forgetting the reported slot makes the next arrival call ChangeContainerCard even if the
    // same slot is centred again.
    currentCardContainer = nullptr;
}

// The manual flag stops RestrictWithinBounds from replacing this target with the nearest slot;
// arrival clears it. The number is not clamped here, so callers pass 1 to the slot count.
void UICardScroll::SetTarget(int32_t slot) {
    target = slot;
    isManualTarget = true;
}

// Positions count from 1 and indices from 0, so 2.6 gives index 2. Dragged past the ends it can be
// -1 or the slot count, which callers must check.
int32_t UICardScroll::GetCurrentIndex() const { return Mathf::RoundToInt(currentPosition) - 1; }

const KorvaneServer::GameData::CardData* UICardScroll::GetCurrentCard() const {
    const int32_t index = GetCurrentIndex();
    if (index < 0 || index >= SlotCount() || !cards[static_cast<size_t>(index)]) return nullptr;
    return cards[static_cast<size_t>(index)]->GetCard();
}

int32_t UICardScroll::GetIndexCardContainer(const CardContainer* slot) const {
    for (size_t i = 0; i < cards.size(); ++i)
        if (cards[i].get() == slot) return static_cast<int32_t>(i);
    return -1;
}

void UICardScroll::SetAlpha(engine::GameObject* slot, float alpha) {
    if (auto* widget = slot ? slot->GetComponent<engine::UIWidget>() : nullptr) widget->alpha = alpha;
}

void UICardScroll::ReScale() {
    float x = 0;
    const float width = static_cast<float>(currentWidth);
    for (int32_t i = 1; i <= SlotCount(); ++i) {
        CardContainer* slot = cards[static_cast<size_t>(i - 1)].get();
        if (!slot) continue;
        const float away = std::fabs(currentPosition - static_cast<float>(i));
        // Only slots less than one position away grow: at 1.5 the first two both get t = 0.5, and
        // with scales 1 and 2 are drawn at 1.5. Alpha holds at 1 up to one position away and
        // reaches 0 at two.
        const float t = Mathf::Clamp01(1 - away);
        const float s = minScale + (maxScale - minScale) * t;
        slot->transform()->SetLocalScale({s, s, s});
        slot->transform()->SetLocalPosition({x + s * width * 0.5f, 0, 0});
        SetAlpha(slot->gameObject(), Mathf::Clamp01(2 - away));
        x += s * width + (i < SlotCount() ? static_cast<float>(distance) : 0.0f);
        // Dropping the fraction starts the next slot on a whole unit.
        x = std::trunc(x);
    }
    Reposition();
}

// Finds the x in the row that belongs at the centre and shifts the row by its negative. It reads
// the slots' places and scales, so ReScale must have set them first.
void UICardScroll::Reposition() {
    const int32_t n = SlotCount();
    if (n == 0) return;
    const auto slotX = [this](int32_t k) { return cards[static_cast<size_t>(k - 1)]->transform()->localPosition().x; };
    const auto slotWidth = [this](int32_t k) {
        return cards[static_cast<size_t>(k - 1)]->transform()->localScale().x * static_cast<float>(currentWidth);
    };
    const float p = currentPosition;
    const float whole = std::floor(p);
    const int32_t k = static_cast<int32_t>(whole);
    const float f = Mathf::Clamp01(p - std::trunc(p));
    float x;
    // Between two slots the centre runs linearly from one slot's middle to the next: 1.5 is half
    // way from slot 1 to slot 2.
    if (k >= 1 && k + 1 <= n) {
        x = slotX(k) + f * (slotX(k + 1) - slotX(k));
    } else if (p < 0) {
        // More than one position beyond an end, only the number is pulled back; the row itself
        // moves at the next layout.
        currentPosition = 0;
        return;
    } else if (p > static_cast<float>(n + 1)) {
        currentPosition = static_cast<float>(n + 1);
        return;
    } else if (p < 1) {
        // Before the first slot there is no neighbour to interpolate with, so the slot's own width
        // serves: 0.75 lies a quarter of it to the left. The last branch does the same after the
        // last slot.
        x = slotX(1) - slotWidth(1) * (1 - f);
    } else {
        x = slotX(n) + slotWidth(n) * (p - static_cast<float>(n));
    }
    transform()->SetLocalPosition({-x, 0, 0});
    // The panel sits on the moving object, so its clip offset goes the opposite way to keep the
    // visible window in place.
    if (mPanel) mPanel->clipOffset = {x, mPanel->clipOffset.y};
}

void UICardScroll::AdvanceTowardsPosition() {
    if (target == 0) return;
    const float goal = static_cast<float>(target);
    currentPosition = OldToolkitMath::SpringLerp(currentPosition, goal, strength, engine::Time::unscaledDeltaTime());
    const bool reached = std::fabs(currentPosition - goal) < mThreshold;
    // Springing alone would only creep closer, so within mThreshold the position is set exactly.
    // The target is cleared before the callback, so a SetTarget made inside it stays in force.
    if (reached) {
        currentPosition = goal;
        target = 0;
        isManualTarget = false;
    }
    ReScale();
    if (!reached || !ChangeContainerCard) return;
    const int32_t index = GetCurrentIndex();
    CardContainer* centred = index >= 0 && index < SlotCount() ? cards[static_cast<size_t>(index)].get() : nullptr;
    if (centred == currentCardContainer.get()) return;
    currentCardContainer = centred;
    ChangeContainerCard(centred);
}

// Heads for the nearest slot, so 2.6 aims at 3, and takes one spring step at once. The empty check
// also protects the clamp, which needs an upper limit of at least 1.
bool UICardScroll::RestrictWithinBounds() {
    if (isManualTarget || cards.empty()) return false;
    target = std::clamp(Mathf::RoundToInt(currentPosition), 1, SlotCount());
    AdvanceTowardsPosition();
    return true;
}

void UICardScroll::LateUpdate() {
    const float dt = engine::Time::unscaledDeltaTime();
    // While momentum lasts, a manual target waits: RestrictWithinBounds refuses it, and the spring
    // towards it starts once the momentum falls to the threshold.
    if (!mPressed && mMomentum.magnitude() > momentumThreshold) {
        MoveAbsolute(OldToolkitMath::SpringDampen(mMomentum, MOMENTUM_DAMPENING, dt));
        RestrictWithinBounds();
        return;
    }
    if (!mPressed) {
        mMomentum = Vector3::zero();
        AdvanceTowardsPosition();
    }
    // Called for the decay of mMomentum alone, its result being unused; a finger that rests before
    // letting go thus throws the row less far.
    OldToolkitMath::SpringDampen(mMomentum, MOMENTUM_DAMPENING, dt);
}

void UICardScroll::Press(bool pressed) {
    CheckInited();
    if (pressed) {
        // Cleared on press and not on release, so that CardUnPress can still tell a tap from a
        // drag.
        mDragStarted = false;
        mDragStartOffset = {};
        engine::UICamera::SetDragging(true);
    }
    if (!isActiveAndEnabled()) return;
    if (!pressed) {
        if (mDragID == engine::UICamera::currentTouchID()) mDragID = NO_DRAG;
        mPressed = false;
        if (mPanel && mPanel->hasClipping()) RestrictWithinBounds();
        return;
    }
    mPressed = true;
    mMomentum = Vector3::zero();
    mLastPos = engine::UICamera::lastHit();
    // Drag intersects its touch rays with this plane through the pressed point, so the row follows
    // the finger in its own plane.
    mPlane = engine::Plane(mTrans->rotation() * Vector3::back(), mLastPos);
    if (mPanel) mPanel->clipOffset = {Mathf::Round(mPanel->clipOffset.x), Mathf::Round(mPanel->clipOffset.y)};
    const Vector3 at = transform()->localPosition();
    transform()->SetLocalPosition({Mathf::Round(at.x), Mathf::Round(at.y), at.z});
}

void UICardScroll::Drag() {
    if (!isActiveAndEnabled()) return;
    CheckInited();
    engine::UICamera::MouseOrTouch& touch = engine::UICamera::currentTouch();
    if (mDragID == NO_DRAG) mDragID = engine::UICamera::currentTouchID();
    touch.clickNotification = engine::UICamera::MouseOrTouch::ClickNotification::Always;
    if (!mDragStarted) {
        mDragStarted = true;
        // Movement made before the first drag event is subtracted from then on, so the row does
        // not jump by that distance when the drag begins.
        mDragStartOffset = touch.totalDelta;
    }
    const engine::Ray ray = engine::UICamera::ScreenPointToRay(touch.pos - mDragStartOffset);
    float distanceAlong = 0;
    if (!mPlane.Raycast(ray, distanceAlong)) return;
    const Vector3 current = ray.GetPoint(distanceAlong);
    Vector3 offset = current - mLastPos;
    mLastPos = current;
    if (offset.x != 0) {
        // Keeps only the part of the movement along the row's own x axis, whatever the row's
        // rotation.
        Vector3 local = mTrans->InverseTransformDirection(offset);
        local.y = 0;
        local.z = 0;
        offset = mTrans->TransformDirection(local);
    }
    // At the default amount of 35, a movement of 10 from rest adds 10 * 0.35 * 0.67, about 2.3, to
    // the momentum.
    mMomentum = Vector3::Lerp(mMomentum, mMomentum + offset * (momentumAmount * 0.01f), 0.67f);
    // Beyond the first or last slot the row follows at half speed and loses half its momentum on
    // each drag event.
    const bool pastEnd = currentPosition < 1 || currentPosition > static_cast<float>(SlotCount());
    if (pastEnd) {
        MoveAbsolute(offset * 0.5f);
        mMomentum = mMomentum * 0.5f;
    } else {
        MoveAbsolute(offset);
    }
}

void UICardScroll::MoveAbsolute(Vector3 absolute) {
    // Subtracting the transformed origin cancels the transform's own position, leaving a pure
    // displacement in local units.
    const Vector3 local = mTrans->InverseTransformPoint(absolute) - mTrans->InverseTransformPoint(Vector3::zero());
    MoveRelative(local);
}

void UICardScroll::MoveRelative(Vector3 relative) {
    if (cards.empty()) return;
    // Moving the row right brings earlier slots to the centre, hence the minus: with d at 1/440,
    // 220 units to the right take 2 to 1.5.
    currentPosition -= relative.x * d;
    ReScale();
}

void UICardScroll::CardUnPress(CardContainer* slot) {
    if (!ClickCard || mDragStarted) return;
    mPressed = false;
    ClickCard(slot);
}

// ---- the slots' forwarder ----

void UIDragScrollCard::RegisterType() {
    engine::ComponentTypes::Register<UIDragScrollCard>("OldToolkit.UIDragScrollCard")
        .Field("scrollView", &UIDragScrollCard::scrollView)
        .Message("OnPress", &UIDragScrollCard::OnPress)
        .Message("OnDrag", &UIDragScrollCard::OnDrag);
}

void UIDragScrollCard::OnEnable() {
    mTrans = transform();
    if (mAutoFind || !mScroll) FindScrollView();
}

// A scrollView already set wins over the carousel found among the parents. Automatic search is
// switched on when the field was empty or names that same carousel.
void UIDragScrollCard::FindScrollView() {
    UICardScroll* found = gameObject()->GetComponentInParent<UICardScroll>();
    if (!scrollView) {
        scrollView = found;
        mAutoFind = true;
    } else if (scrollView.get() == found) {
        mAutoFind = true;
    }
    mScroll = scrollView;
}

void UIDragScrollCard::OnPress(bool pressed) {
    // A scrollView changed from outside since the last search is adopted and ends the automatic
    // search.
    if (mAutoFind && mScroll.get() != scrollView.get()) {
        mScroll = scrollView;
        mAutoFind = false;
    }
    UICardScroll* carousel = mScroll.get();
    if (!carousel || !isActiveAndEnabled()) return;
    carousel->Press(pressed);
    // Looked up again only after the old carousel has had its release, so a slot moved under
    // another parent serves the new one from the next press.
    if (!pressed && mAutoFind) {
        scrollView = gameObject()->GetComponentInParent<UICardScroll>();
        mScroll = scrollView;
    }
}

void UIDragScrollCard::OnDrag(korv::engine::Vector2) {
    if (UICardScroll* carousel = mScroll.get(); carousel && isActiveAndEnabled()) carousel->Drag();
}
