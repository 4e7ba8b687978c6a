/*
 * Applies the scene's layout overrides to one object, in a fixed order, as it awakes.
 * ApplicationWrapper decides whether the screen is small or narrow; the two answers are tested
 * separately, so the narrow scale does not depend on the small-screen one. On a small screen the
 * scale, position and component sizes come first, then the narrow scale, then the grid and the
 * camera size. The replaced values are not kept, so nothing here can undo a change.
 */
#include "ui/SmallScreensUI.h"

#include "core/Numbers.h"
#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/oldui/OldTweens.h"
#include "engine/oldui/OldWidgets.h"
#include "engine/render/Camera.h"

namespace SmallScreensUI {

namespace engine = korv::engine;

// The quoted names tie scene values to members, so renaming a member should leave its string
// alone, the spelling of UIGreedCellSize included.
void UIModifier::RegisterType() {
    engine::ComponentTypes::Register<UIModifier>("SmallScreensUI.UIModifier")
        .Field("ModifyScale", &UIModifier::ModifyScale)
        .Field("Scale", &UIModifier::Scale)
        .Field("ModifyPosition", &UIModifier::ModifyPosition)
        .Field("Position", &UIModifier::Position)
        .Field("ModifyTweenPosition", &UIModifier::ModifyTweenPosition)
        .Field("TweenPositionFrom", &UIModifier::TweenPositionFrom)
        .Field("TweenPositionTo", &UIModifier::TweenPositionTo)
        .Field("ModifyTweenScale", &UIModifier::ModifyTweenScale)
        .Field("TweenScaleFrom", &UIModifier::TweenScaleFrom)
        .Field("TweenScaleTo", &UIModifier::TweenScaleTo)
        .Field("ModifyUISpriteDimensions", &UIModifier::ModifyUISpriteDimensions)
        .Field("UISpriteDimensions", &UIModifier::UISpriteDimensions)
        .Field("ModifyFieldOfView", &UIModifier::ModifyFieldOfView)
        .Field("FieldOfView", &UIModifier::FieldOfView)
        .Field("ModifyUIPanelSize", &UIModifier::ModifyUIPanelSize)
        .Field("UIPanelSize", &UIModifier::UIPanelSize)
        .Field("DisableOnSmallScreen", &UIModifier::DisableOnSmallScreen)
        .Field("DisableOnBigScreen", &UIModifier::DisableOnBigScreen)
        .Field("NarrowModifyScale", &UIModifier::NarrowModifyScale)
        .Field("NarrowScale", &UIModifier::NarrowScale)
        .Field("ModifyUIGridCellSize", &UIModifier::ModifyUIGridCellSize)
        .Field("UIGreedCellSize", &UIModifier::UIGreedCellSize)
        .Field("ModifyCameraSize", &UIModifier::ModifyCameraSize)
        .Field("CameraSize", &UIModifier::CameraSize)
        .Field("ModifyBoxCollider", &UIModifier::ModifyBoxCollider)
        .Field("ModifyCardsCollectionUI", &UIModifier::ModifyCardsCollectionUI)
        .Field("CardsCollectionDim", &UIModifier::CardsCollectionDim)
        .Field("ModifyCellScale", &UIModifier::ModifyCellScale)
        .Field("GridCellScale", &UIModifier::GridCellScale)
        .Field("DisableUIAnchor", &UIModifier::DisableUIAnchor)
        .Field("NarrowModifyCardsCollectionUI", &UIModifier::NarrowModifyCardsCollectionUI)
        .Field("NarrowCardsCollectionDim", &UIModifier::NarrowCardsCollectionDim);
}

void UIModifier::Awake() {
    const bool small = ApplicationWrapper::IsSmallScreen();
    if (!small && DisableOnBigScreen) {
        gameObject()->SetActive(false);
        // Leaves before the narrow check, so an object switched off here gets no narrow scale
        // either.
        return;
    }
    if (small) ModifyForSmallScreen();
    // Runs after the small-screen scale so that it wins: with Scale at 0.9 and NarrowScale at 0.8,
    // a screen both small and narrow ends at 0.8, not at their product.
    if (ApplicationWrapper::IsNarrowScreen() && NarrowModifyScale) transform()->SetLocalScale(NarrowScale);
    if (small) ModifyLayoutForSmallScreen();
}

void UIModifier::ModifyForSmallScreen() {
    // Does not return: the remaining changes are still made, so they are in place if something
    // activates the object later.
    if (DisableOnSmallScreen) gameObject()->SetActive(false);
    if (ModifyScale) transform()->SetLocalScale(Scale);
    if (ModifyPosition) transform()->SetLocalPosition(Position);
    // Only the end points change; the tween is neither started nor reset here.
    if (auto* tween = GetComponent<engine::TweenPosition>(); tween && ModifyTweenPosition) {
        tween->from = TweenPositionFrom;
        tween->to = TweenPositionTo;
    }
    if (auto* tween = GetComponent<engine::TweenScale>(); tween && ModifyTweenScale) {
        tween->from = TweenScaleFrom;
        tween->to = TweenScaleTo;
    }
    if (auto* sprite = GetComponent<engine::UISprite>(); sprite && ModifyUISpriteDimensions) {
        sprite->width = korv::ToInt32(UISpriteDimensions.x);
        sprite->height = korv::ToInt32(UISpriteDimensions.y);
    }
    if (auto* camera = GetComponent<engine::Camera>(); camera && ModifyFieldOfView) camera->fieldOfView = FieldOfView;
    if (auto* panel = GetComponent<engine::UIPanel>(); panel && ModifyUIPanelSize) {
        // Only z and w take the new size; x and y keep their values.
        panel->baseClipRegion.z = UIPanelSize.x;
        panel->baseClipRegion.w = UIPanelSize.y;
    }
}

void UIModifier::ModifyLayoutForSmallScreen() {
    if (auto* grid = GetComponent<engine::UIGrid>(); grid && ModifyUIGridCellSize) {
        grid->cellWidth = UIGreedCellSize.x;
        grid->cellHeight = UIGreedCellSize.y;
        // Called once both cell sizes are set, so that the grid arranges itself with the new
        // values.
        grid->Reposition();
    }
    // Independent of ModifyFieldOfView: a camera may have either change, both or neither.
    if (auto* camera = GetComponent<engine::Camera>(); camera && ModifyCameraSize) camera->orthographicSize = CameraSize;
}

}  // namespace SmallScreensUI
