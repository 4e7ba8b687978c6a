/*
 * Lays out a grid's children in rows that run right and then down, from a first cell set by the
 * arrangement and direction. Requests come through SetRepositionNow, which switches the component
 * on so that Update can do one Reposition and switch it off again. Reposition gathers the
 * children, gets the first cell from the CalcStartPosition pair and then walks the list. Until
 * Init has run, an unforced Reposition on an enabled grid merely leaves a request in mReposition,
 * and Start does the first layout.
 */
#include "legacy/widgets/UIGridCentered.h"

#include <algorithm>

#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/input/Screen.h"

namespace engine = korv::engine;
using engine::Transform;
using engine::Vector3;

void UIGridCentered::RegisterType() {
    using G = UIGridCentered;
    engine::ComponentTypes::Register<G>("OldToolkit.UIGridCentered")
        .Field("arrangement", &G::arrangement)
        .Field("direction", &G::direction)
        .Field("maxPerLine", &G::maxPerLine)
        .Field("cellWidth", &G::cellWidth)
        .Field("cellHeight", &G::cellHeight)
        .Field("animateSmoothly", &G::animateSmoothly)
        .Field("sorted", &G::sorted)
        .Field("hideInactive", &G::hideInactive)
        .Field("keepWithinPanel", &G::keepWithinPanel)
        .Field("useAutoScale", &G::useAutoScale)
        .Field("minScale", &G::minScale)
        .Field("maxScale", &G::maxScale)
        .Field("maxElementsCount", &G::maxElementsCount);
}

void UIGridCentered::SetRepositionNow(bool value) {
    // A false value does not cancel a request that is already pending.
    if (!value) return;
    mReposition = true;
    SetEnabled(true);
}

void UIGridCentered::Init() {
    mInitDone = true;
    mPanel = engine::UIPanel::Find(transform());
}

void UIGridCentered::Start() {
    if (!mInitDone) Init();
    // The first layout puts the children straight in place; the setting is lowered for this one
    // call and then restored.
    const bool smooth = animateSmoothly;
    animateSmoothly = false;
    Reposition();
    animateSmoothly = smooth;
    SetEnabled(false);
}

void UIGridCentered::Update() {
    if (mReposition) Reposition();
    SetEnabled(false);
}

bool UIGridCentered::SortByName(const Transform* a, const Transform* b) {
    return a->gameObject()->name() < b->gameObject()->name();
}

// Stable sorting keeps children with equal names in their child order.
void UIGridCentered::Sort(std::vector<Transform*>& list) { std::stable_sort(list.begin(), list.end(), SortByName); }

engine::Vector4 UIGridCentered::FitRegion() const {
    engine::Vector4 r = mPanel ? mPanel->finalClipRegion() : engine::Vector4();
    if (r.z == 0) r.z = static_cast<float>(engine::Screen::width());
    if (r.w == 0) r.w = static_cast<float>(engine::Screen::height());
    return r;
}

float UIGridCentered::CalcStartPositionX(int n) const {
    const int k = n > maxPerLine && maxPerLine > 0 ? maxPerLine : n;
    // With 3 columns of 200 the start is 100 - 300 = -200, so the column centres fall at -200, 0
    // and 200.
    const float start = cellWidth * 0.5f - cellWidth * static_cast<float>(k) * 0.5f;
    if (arrangement != Arrangement::CenteredIfFits) return start;
    const engine::Vector4 r = FitRegion();
    // A row too wide for the region starts half a cell in from its left edge, so the overflow goes
    // to the right.
    return cellWidth * static_cast<float>(k) > r.z ? r.x - r.z * 0.5f + cellWidth * 0.5f : start;
}

float UIGridCentered::CalcStartPositionY(int n) const {
    const int q = maxPerLine >= 1 ? std::max(n - 1, 0) / maxPerLine : 1;
    const float start = cellHeight * 0.5f - cellHeight * static_cast<float>(q) * 0.5f;
    if (arrangement != Arrangement::CenteredIfFits) return start;
    const engine::Vector4 r = FitRegion();
    return cellHeight * static_cast<float>(q) > r.w ? r.y - r.w * 0.5f + cellHeight * 0.5f : start;
}

void UIGridCentered::RepositionForce() {
    // Forcing skips the wait for Start; Reposition then runs Init itself if needed.
    mForceReposition = true;
    Reposition();
}

void UIGridCentered::Reposition() {
    if (!mInitDone && isActiveAndEnabled() && !mForceReposition) {
        mReposition = true;
        return;
    }
    if (!mInitDone) Init();
    mReposition = false;
    std::vector<Transform*> list;
    for (Transform* child : transform()->children())
        if (child->gameObject()->IsAlive() && (!hideInactive || child->gameObject()->activeSelf())) list.push_back(child);
    if (sorted) Sort(list);
    const int n = static_cast<int>(list.size());
    float startX = 0, startY = 0;
    if (direction == Direction::Vertical) startY = CalcStartPositionY(n);
    else if (direction == Direction::Horizontal) startX = CalcStartPositionX(n);
    else {
        startX = CalcStartPositionX(n);
        startY = CalcStartPositionY(n);
    }
    // This arrangement replaces both starts whatever the direction, and rounds the row count up: 7
    // children at 3 per row make 9 / 3 = 3 rows.
    if (arrangement == Arrangement::CenteredFromCeneter) {
        startX = CalcStartPositionX(n);
        const int rows = maxPerLine < 1 ? 1 : (n + maxPerLine - 1) / maxPerLine;
        startY = cellHeight * 0.5f - cellHeight * static_cast<float>(rows) * 0.5f;
    }
    int c = 0, r = 0;
    for (Transform* child : list) {
        // startY is negated because rows run downwards: a startY of -100 with cells of 200 puts
        // two rows at 100 and -100.
        const Vector3 place(startX + cellWidth * static_cast<float>(c), -startY - cellHeight * static_cast<float>(r),
                            child->localPosition().z);
        if (maxPerLine < 1 || c + 1 < maxPerLine) {
            ++c;
        } else {
            c = 0;
            ++r;
        }
        if (animateSmoothly) engine::SpringPosition::Begin(child->gameObject(), place, 15);
        else child->SetLocalPosition(place);
    }
    // With no child the scale is kept: the count it is shared by is 0.
    if (arrangement == Arrangement::CenteredFromCeneter && useAutoScale && maxElementsCount != -1 && maxScale > 1 && n > 0) {
        float s = minScale;
        // The extra scale shrinks as children are added: with scales 1 to 1.5 and a limit of 4,
        // one child gives 1.5, two give 1.25, and four fall back to 1.
        if (maxElementsCount - n >= 1) s += (maxScale - minScale) / static_cast<float>(n);
        transform()->SetLocalScale({s, s, s});
    }
    if (keepWithinPanel && mPanel) mPanel->ConstrainTargetToBounds(transform());
    if (onReposition) onReposition();
    mForceReposition = false;
}
