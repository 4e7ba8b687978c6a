#pragma once
// The older deck editor's card carousel: card slots side by side, the slot
// at the centre drawn largest and opaque, its neighbours shrinking and
// fading with their distance from it. The player drags the row; it keeps
// moving with momentum, then springs so that one slot stands exactly at the
// centre, which the host hears of once; a tap on a slot reports it. Its place
// is a fractional slot position: 1 puts the first slot at the centre, 1.5 is
// half way to the second. All motion runs on real time, in the toolkit's
// millisecond spring steps. UIDragScrollCard, on each slot, hands the slot's
// presses and drags to the carousel above it.

#include <cstdint>
#include <functional>
#include <vector>

#include "data/tables/CardData.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/maths/Plane.h"
#include "engine/maths/Vector.h"
#include "engine/oldui/OldWidgets.h"

namespace korv::engine {
class GameObject;
class Transform;
class UIPanel;
}  // namespace korv::engine
class CardContainer;

class UICardScroll : public korv::engine::UIWidgetContainer {
public:
    template <class T>
    using Ref = korv::engine::Ref<T>;
    using Vector3 = korv::engine::Vector3;
    using SlotCallback = std::function<void(CardContainer*)>;
    static void RegisterType();
    // No touch drags the row.
    static constexpr int32_t NO_DRAG = -10;
    // The dampening of the momentum.
    static constexpr float MOMENTUM_DAMPENING = 9;

    // A slot's height at the smallest and at the largest scale, and the gap between neighbours.
    korv::engine::Vector2 hightMinMax;
    int32_t distance = 0;
    float momentumAmount = 35;
    float momentumThreshold = 0.0001f;
    // How close to the target (in positions) counts as arrived.
    float mThreshold = 0.01f;
    float strength = 10;

    std::vector<Ref<CardContainer>> cards;
    float currentPosition = 1;
    // The slot number approached (from 1); 0 for none.
    int32_t target = 0;
    bool isManualTarget = false;
    float minScale = 1, maxScale = 2;
    int32_t currentWidth = 280;
    // Positions per unit of movement.
    float d = 1;
    Ref<CardContainer> currentCardContainer;

    Ref<korv::engine::Transform> mTrans;
    Ref<korv::engine::UIPanel> mPanel;
    korv::engine::Plane mPlane;
    Vector3 mLastPos;
    bool mPressed = false;
    Vector3 mMomentum;
    int32_t mDragID = NO_DRAG;
    korv::engine::Vector2 mDragStartOffset;
    bool mDragStarted = false;
    bool isInited = false;

    // The slot that has come to rest at the centre; the slot tapped.
    SlotCallback ChangeContainerCard, ClickCard;

    void CheckInited();
    // The slots and the geometry from the current children; springs to the last slot that has cards.
    void ReInit();
    // Moves to the slot number (from 1) whatever is nearest, until it is reached.
    void SetTarget(int32_t slot);
    int32_t GetCurrentIndex() const;
    const KorvaneServer::GameData::CardData* GetCurrentCard() const;
    int32_t GetIndexCardContainer(const CardContainer* slot) const;
    void Press(bool pressed);
    void Drag();
    void MoveAbsolute(Vector3 absolute);
    void MoveRelative(Vector3 relative);
    bool RestrictWithinBounds();
    virtual void AdvanceTowardsPosition();
    void ReScale();
    void Reposition();
    void SetAlpha(korv::engine::GameObject* slot, float alpha);
    void CardUnPress(CardContainer* slot);

    void Awake() override { CheckInited(); }
    void LateUpdate() override;

private:
    int32_t SlotCount() const { return static_cast<int32_t>(cards.size()); }
};

class UIDragScrollCard : public korv::engine::Behaviour {
public:
    template <class T>
    using Ref = korv::engine::Ref<T>;
    static void RegisterType();

    Ref<UICardScroll> scrollView;

    void FindScrollView();
    void OnPress(bool pressed);
    void OnDrag(korv::engine::Vector2 delta);
    UICardScroll* Carousel() const { return mScroll.get(); }

    void OnEnable() override;
    void Start() override { FindScrollView(); }

private:
    Ref<korv::engine::Transform> mTrans;
    Ref<UICardScroll> mScroll;
    bool mAutoFind = false;
};
