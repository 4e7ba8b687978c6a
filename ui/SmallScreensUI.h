#pragma once
// Reshapes an object of the older toolkit's screens on small or narrow
// screens, once when it is created: each change is switched on in the scene
// and applies only when the object has the component it needs.

#include "engine/Component.h"
#include "engine/maths/Vector.h"
#include "shell/ApplicationWrapper.h"

namespace SmallScreensUI {

class UIModifier : public korv::engine::Behaviour {
public:
    static void RegisterType();

    bool ModifyScale = false;
    korv::engine::Vector3 Scale = ApplicationWrapper::SmallScreenScale();
    bool ModifyPosition = false;
    korv::engine::Vector3 Position;
    bool ModifyTweenPosition = false;
    korv::engine::Vector3 TweenPositionFrom, TweenPositionTo;
    bool ModifyTweenScale = false;
    korv::engine::Vector3 TweenScaleFrom, TweenScaleTo;
    bool ModifyUISpriteDimensions = false;
    korv::engine::Vector2 UISpriteDimensions;
    bool ModifyFieldOfView = false;
    float FieldOfView = 60;
    bool ModifyUIPanelSize = false;
    korv::engine::Vector2 UIPanelSize;
    bool DisableOnSmallScreen = false;
    bool DisableOnBigScreen = false;
    bool NarrowModifyScale = false;
    korv::engine::Vector3 NarrowScale = korv::engine::Vector3::one();
    bool ModifyUIGridCellSize = false;
    korv::engine::Vector2 UIGreedCellSize;
    bool ModifyCameraSize = false;
    float CameraSize = 5;
    // Kept from the scene data; not read.
    bool ModifyBoxCollider = false;
    bool ModifyCardsCollectionUI = false;
    korv::engine::Vector2 CardsCollectionDim;
    bool ModifyCellScale = false;
    korv::engine::Vector3 GridCellScale = korv::engine::Vector3::one();
    bool DisableUIAnchor = false;
    bool NarrowModifyCardsCollectionUI = false;
    korv::engine::Vector2 NarrowCardsCollectionDim;

    void Awake() override;

private:
    void ModifyForSmallScreen();
    void ModifyLayoutForSmallScreen();
};

}  // namespace SmallScreensUI
