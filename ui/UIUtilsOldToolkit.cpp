// The UIUtils helpers for the older toolkit's widgets, tweens, panels, grids and scroll views.

#include <algorithm>
#include <limits>

#include "engine/GameObject.h"
#include "engine/input/Screen.h"
#include "engine/maths/Mathf.h"
#include "engine/oldui/OldToolkit.h"
#include "engine/oldui/OldTweens.h"
#include "engine/oldui/OldWidgets.h"
#include "engine/render/Camera.h"
#include "legacy/widgets/CardUI.h"
#include "ui/UIUtils.h"

namespace engine = korv::engine;
using engine::Bounds;
using engine::GameObject;
using engine::Transform;
using engine::UITweener;
using engine::Vector2;
using engine::Vector3;

// An object that is itself inactive is skipped, so its cards keep their images.
void UIUtils::ClearCardsTextures(GameObject* object) {
    if (!object || !object->activeSelf()) return;
    for (::CardUI* card : object->GetComponentsInChildren<::CardUI>(false)) card->HideCardImage();
}

// Uses the one tween GetComponent returns; PlayTweens handles several. The result says whether a
// tween was found, not whether it had anything left to play.
bool UIUtils::PlayTweener(GameObject* object, bool forward, bool reset) {
    UITweener* tween = object ? object->GetComponent<UITweener>() : nullptr;
    if (!tween) return false;
    PlayTweener(tween, forward, reset);
    return true;
}

void UIUtils::PlayTweener(UITweener* tween, bool forward, bool reset) {
    if (!tween) return;
    // The first Play sets the direction, so that ResetToBeginning rewinds to the end that this
    // direction starts from. The second Play then runs it, with or without a reset.
    if (reset) {
        tween->Play(forward);
        tween->ResetToBeginning();
    }
    tween->Play(forward);
}

namespace {

// A null object gives an empty list, so PlayTweens and IsTweensPlay return false and ResetTweens
// does nothing, with no null check of their own.
std::vector<UITweener*> TweensOf(GameObject* object, bool includeChildren) {
    if (!object) return {};
    return includeChildren ? object->GetComponentsInChildren<UITweener>() : object->GetComponents<UITweener>();
}

// Leaves the tween at the start of the given direction, but not running. Disabling comes last
// because Play sets the tween going, and IsTweensPlay takes an enabled tween for a playing one.
void Rewind(UITweener* tween, bool forward) {
    tween->Play(forward);
    tween->ResetToBeginning();
    tween->SetEnabled(false);
}

// The panel of a scroll view (on its object or above), when it clips.
engine::UIPanel* ClippingPanel(engine::UIScrollView* scrollView) {
    engine::UIPanel* panel = scrollView ? engine::UIPanel::Find(scrollView->transform()) : nullptr;
    // A panel that does not clip counts as no panel, so centring and making visible do nothing for
    // it.
    return panel && panel->hasClipping() ? panel : nullptr;
}

}  // namespace

bool UIUtils::PlayTweens(GameObject* object, bool forward, bool reset, bool includeChildren) {
    const std::vector<UITweener*> tweens = TweensOf(object, includeChildren);
    for (UITweener* tween : tweens) PlayTweener(tween, forward, reset);
    return !tweens.empty();
}

// Looks at the tweens on the object itself, not at those of its children. Without tweens the
// answer is false.
bool UIUtils::IsTweensPlay(GameObject* object) {
    const std::vector<UITweener*> tweens = TweensOf(object, false);
    return std::any_of(tweens.begin(), tweens.end(), [](const UITweener* t) { return t->enabled(); });
}

void UIUtils::ResetTween(GameObject* object, bool forward) {
    if (UITweener* tween = object ? object->GetComponent<UITweener>() : nullptr) Rewind(tween, forward);
}

void UIUtils::ResetTweens(GameObject* object, bool forward, bool includeChildren) {
    for (UITweener* tween : TweensOf(object, includeChildren)) Rewind(tween, forward);
}

// Takes the largest width and the largest height separately and ignores where the widgets lie:
// widgets of 100x20 and 40x60 give 100x60, not the area they cover together.
Vector2 UIUtils::GetWidgetWidthHeight(GameObject* object) {
    Vector2 size;
    if (!object) return size;
    for (const engine::UIWidget* widget : object->GetComponentsInChildren<engine::UIWidget>()) {
        size.x = std::max(size.x, static_cast<float>(widget->width));
        size.y = std::max(size.y, static_cast<float>(widget->height));
    }
    return size;
}

// Shifts the widgets below the object, inactive ones included, and leaves a widget on the object
// itself at its depth. With delta 10 a child at depth 3 goes to 13, so its order against the
// object's own widget can change.
void UIUtils::IncreaseWidgetDepth(GameObject* object, int delta) {
    if (!object || delta == 0) return;
    for (engine::UIWidget* widget : object->GetComponentsInChildren<engine::UIWidget>(true))
        if (widget->gameObject() != object) widget->depth += delta;
}

// Widens the range the caller passes in, so min and max must hold values beforehand. Several calls
// with the same pair gather one range over several subtrees; a null transform leaves both as they
// were.
void UIUtils::CalculateMinMaxDepth(Transform* transform, int& min, int& max) {
    if (!transform) return;
    for (const engine::UIWidget* widget : transform->gameObject()->GetComponentsInChildren<engine::UIWidget>(true)) {
        max = std::max(max, widget->depth);
        min = std::min(min, widget->depth);
    }
}

int UIUtils::GetDepthSize(GameObject* object) {
    // Both ends start at 0, so the span takes in depth 0: widgets at 5 and 8 give 8, widgets at -2
    // and 3 give 5. A null object gives 0.
    int min = 0, max = 0;
    CalculateMinMaxDepth(object ? object->transform() : nullptr, min, max);
    return max - min;
}

Transform* UIUtils::GetScrollViewCenterObject(engine::UIScrollView* scrollView, Transform* parent) {
    engine::UIPanel* panel = scrollView ? engine::UIPanel::Find(scrollView->transform()) : nullptr;
    if (!panel || !parent) return nullptr;
    const auto corners = panel->worldCorners();
    // Corners 0 and 2 lie diagonally opposite, so their mean is the panel's centre. It is in world
    // space, like the child positions it is compared with.
    const Vector3 centre = (corners[0] + corners[2]) * 0.5f;
    Transform* closest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (Transform* child : parent->children()) {
        const float distance = Vector3::Distance(child->position(), centre);
        // The strict comparison keeps the earlier child when two are equally near. Without
        // children the result stays null.
        if (distance < best) {
            best = distance;
            closest = child;
        }
    }
    return closest;
}

void UIUtils::CenterScrollViewOnObject(engine::UIScrollView* scrollView, Transform* object, float springStrength) {
    engine::UIPanel* panel = ClippingPanel(scrollView);
    if (!panel || !object) return;
    // The object's place in the panel's own coordinates. Moving the panel to the negated value
    // brings the object to where the panel's origin would lie at local position zero.
    const Vector3 p = panel->transform()->InverseTransformPoint(object->position());
    const Vector3 current = panel->transform()->localPosition();
    // An axis the view cannot scroll keeps the panel's current position. For an object at (120,
    // -300) in a view that moves only vertically, with the panel at x 0, the target is x 0 and y
    // 300.
    const Vector3 target(scrollView->canMoveHorizontally() ? -p.x : current.x,
                         scrollView->canMoveVertically() ? -p.y : current.y, -p.z);
    engine::SpringPanel::Begin(panel->gameObject(), target, springStrength);
}

void UIUtils::MakeObjectVisibleInScrollView(engine::UIScrollView* scrollView, Transform* object, float springStrength) {
    if (!scrollView || !object) return;
    MakeBoundVisibleInScrollView(
        scrollView, engine::OldToolkitMath::CalculateRelativeWidgetBounds(scrollView->transform(), object), springStrength);
}

void UIUtils::MakeObjectsVisibleInScrollView(engine::UIScrollView* scrollView, const std::vector<Transform*>& objects,
                                             float springStrength) {
    if (!scrollView || objects.empty()) return;
    bool any = false;
    Bounds all;
    for (Transform* object : objects) {
        if (!object) continue;
        const Bounds b = engine::OldToolkitMath::CalculateRelativeWidgetBounds(scrollView->transform(), object);
        // The first box is copied rather than merged, since merging into the default box could
        // take in a point that no object covers. Adding the min and max corners of later boxes is
        // enough to cover them whole.
        if (!any) all = b;
        else {
            all.Encapsulate(b.min());
            all.Encapsulate(b.max());
        }
        any = true;
    }
    // A list holding only null entries leaves no box, and the view stays where it is.
    if (any) MakeBoundVisibleInScrollView(scrollView, all, springStrength);
}

void UIUtils::MakeBoundVisibleInScrollView(engine::UIScrollView* scrollView, const Bounds& bounds, float springStrength) {
    engine::UIPanel* panel = ClippingPanel(scrollView);
    if (!panel) return;
    Vector3 offset = panel->CalculateConstrainOffset({bounds.min().x, bounds.min().y}, {bounds.max().x, bounds.max().y});
    // Locked axes are cleared before the length is tested, so an offset that lies only along a
    // locked axis starts no spring.
    if (!scrollView->canMoveHorizontally()) offset.x = 0;
    if (!scrollView->canMoveVertically()) offset.y = 0;
    // Shifts of up to one unit are ignored: (0.6, 0.6, 0) has a length of about 0.85 and moves
    // nothing.
    if (offset.magnitude() <= 1) return;
    const Vector3 view = scrollView->transform()->localPosition();
    // The spring ends on whole units in x and y: a view at y 100 with an offset of 35.4 goes to
    // 135. The z value is not rounded.
    const Vector3 target(static_cast<float>(engine::Mathf::RoundToInt(view.x + offset.x)),
                         static_cast<float>(engine::Mathf::RoundToInt(view.y + offset.y)), view.z + offset.z);
    engine::SpringPanel::Begin(panel->gameObject(), target, springStrength);
}

// Switches smooth animation and keeping within the panel off for this one Reposition, so the cells
// are placed at once, then puts back the grid's own settings for later calls.
void UIUtils::ForceGridReposition(engine::UIGrid* grid) {
    if (!grid) return;
    const bool smooth = grid->animateSmoothly, keep = grid->keepWithinPanel;
    grid->animateSmoothly = false;
    grid->keepWithinPanel = false;
    grid->Reposition();
    grid->animateSmoothly = smooth;
    grid->keepWithinPanel = keep;
}

void UIUtils::SetFixedFontScaleRecursively(GameObject* object, float scale) {
    if (!object) return;
    for (engine::UILabel* label : object->GetComponentsInChildren<engine::UILabel>(true)) label->fixedFontScale = scale;
}

engine::Camera* UIUtils::FindCameraForLayer(int layer) {
    // The mask has 32 bits, and shifting by a negative count or by 32 and more is undefined, so
    // other layers are refused before the shift.
    if (layer < 0 || layer > 31) return nullptr;
    const auto draws = [layer](const engine::Camera* camera) {
        return (static_cast<uint32_t>(camera->cullingMask) & (1u << layer)) != 0;
    };
    // The main camera wins when it draws the layer, even if others do too; otherwise the first
    // match in the list is taken.
    if (engine::Camera* main = engine::Camera::main(); main && draws(main)) return main;
    for (engine::Camera* camera : engine::Camera::allCameras())
        if (draws(camera)) return camera;
    return nullptr;
}

// Gives the screen size in the units of the UI root, scaling both sides by active height over
// screen height. A 2048x1536 screen with an active height of 768 has factor 0.5 and gives
// 1024x768; fractions round up. Without an active root the factor is 1.
Vector2 UIUtils::GetScreenSize() {
    const float width = static_cast<float>(engine::Screen::width()), height = static_cast<float>(engine::Screen::height());
    const std::vector<engine::UIRoot*> roots = FindActive<engine::UIRoot>();
    const float activeHeight = roots.empty() ? height : static_cast<float>(roots.front()->activeHeight());
    // Must stay ahead of the division below; a screen without height gives the default size.
    if (height <= 0) return {};
    const float factor = activeHeight / height;
    return {static_cast<float>(engine::Mathf::CeilToInt(factor * width)),
            static_cast<float>(engine::Mathf::CeilToInt(factor * height))};
}

void UIUtils::UpdateTimeLabel(engine::UILabel* label, engine::UIWidget* icon, int64_t milliseconds, bool withHours) {
    if (!label) return;
    // The text goes in before the width is read, so that a resize it causes counts in the
    // placement below.
    label->SetText(CreateTimeLabel(milliseconds, withHours));
    const int iconWidth = icon ? icon->width : 0;
    const int labelWidth = label->width;
    if (icon) {
        Vector3 p = icon->transform()->localPosition();
        // Icon and label go to mirrored positions around x 0: widths 20 and 60 give -40 and 40.
        // The integer division drops a half, so a label of 61 gives the same. Without an icon the
        // label goes to half its own width; y and z are kept.
        p.x = static_cast<float>((-iconWidth - labelWidth) / 2);
        icon->transform()->SetLocalPosition(p);
    }
    Vector3 p = label->transform()->localPosition();
    p.x = static_cast<float>((iconWidth + labelWidth) / 2);
    label->transform()->SetLocalPosition(p);
}
