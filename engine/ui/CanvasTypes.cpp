/*
 * Registers the component types of the UI, one call each, the first time RegisterCanvasTypes is
 * called. The call of CanvasScaler, for one, gives ComponentTypes its name and five fields, among
 * them scaleFactor and referenceResolution.
 */
#include "engine/ui/CanvasTypes.h"

#include "engine/oldui/OldAtlas.h"
#include "engine/oldui/OldFloatingTexts.h"
#include "engine/oldui/OldInput.h"
#include "engine/oldui/OldToolkit.h"
#include "engine/oldui/OldTweens.h"
#include "engine/oldui/OldWidgets.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GlyphPictures.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollPositionController.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/SnapScrollList.h"
#include "engine/ui/Fitters.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UIGradient.h"
#include "engine/ui/UIPolyline.h"

namespace korv::engine {

void RegisterCanvasTypes() {
    static bool done = false;
    if (done) return;
    // Set before the calls below, so a call made while they run returns at once, and a
    // registration that throws is not tried again by a later call. The flag has no lock, so the
    // first call must not overlap with one on another thread.
    done = true;
    // A new component type gets its line in this list, once: the flag guards the list as a whole
    // and not single types.
    RectTransform::RegisterType();
    Canvas::RegisterType();
    CanvasScaler::RegisterType();
    LayoutElement::RegisterType();
    HorizontalLayoutGroup::RegisterType();
    VerticalLayoutGroup::RegisterType();
    GridLayoutGroup::RegisterType();
    FlowLayoutGroup::RegisterType();
    ContentSizeFitter::RegisterType();
    AspectRatioFitter::RegisterType();
    Image::RegisterType();
    RawImage::RegisterType();
    Text::RegisterType();
    GlyphPictures::RegisterType();
    CanvasGroup::RegisterType();
    Mask::RegisterType();
    RectMask2D::RegisterType();
    GraphicRaycaster::RegisterType();
    EventSystem::RegisterType();
    Button::RegisterType();
    Toggle::RegisterType();
    Slider::RegisterType();
    Scrollbar::RegisterType();
    ScrollRect::RegisterType();
    UIGradient::RegisterType();
    UIPolyline::RegisterType();
    ScrollPositionController::RegisterType();
    SnapScrollList::RegisterType();
    InputField::RegisterType();
    UIWidget::RegisterType();
    UILabel::RegisterType();
    UILocalize::RegisterType();
    UIRoot::RegisterType();
    UICamera::RegisterType();
    UISlider::RegisterType();
    UIScrollView::RegisterType();
    UIDragScrollView::RegisterType();
    UISprite::RegisterType();
    UIPanel::RegisterType();
    SpringPanel::RegisterType();
    UIGrid::RegisterType();
    TweenColor::RegisterType();
    TweenPosition::RegisterType();
    TweenScale::RegisterType();
    UIFloatingTexts::RegisterType();
    UITargetFollower::RegisterType();
    UITexture::RegisterType();
    TweenAlpha::RegisterType();
    SpringPosition::RegisterType();
    UIButtonMessage::RegisterType();
    UIPlaySound::RegisterType();
    // The atlas adds a loader, where the lines above each add a component type.
    UIAtlas::RegisterLoader();
}

}  // namespace korv::engine
