/*
 * Keeps root canvases fitted to the screen and lays out rect trees as a whole. A change marks the
 * topmost rect of its tree in dirty_; Update then takes that list and lays out each root still
 * alive and active, while Rebuild does one tree at once. Both end in LayOut, which settles widths
 * for the whole tree before heights, measuring from the leaves up and placing from the root down.
 * While it runs, rebuilding_ makes MarkDirty drop the marks that the pass itself would cause.
 */
#include "engine/ui/LayoutSystem.h"

#include <algorithm>

#include "engine/input/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"

namespace korv::engine {

namespace {

RectTransform* RootRect(RectTransform& rect) {
    // The climb ends at the first parent that is not a rect transform, so rects below a plain
    // transform form a tree of their own.
    RectTransform* root = &rect;
    while (auto* parent = AsRect(root->parent())) root = parent;
    return root;
}

// One object of a layout pass with its enabled layout components, found once per pass.
struct Node {
    RectTransform* rect;
    std::vector<ILayoutElement*> elements;
    std::vector<ILayoutController*> controllers;  // self controllers first
};

// The object's node: one look at each live component (a disabled behaviour takes no part).
Node NodeOf(RectTransform& rect) {
    Node node{&rect, {}, {}};
    // Other controllers wait here so that an object's own size is set before its children are
    // placed by it. The else below keeps a self controller from being listed twice.
    std::vector<ILayoutController*> others;
    for (const auto& c : rect.gameObject()->Components()) {
        if (!c->IsAlive()) continue;
        if (auto* b = ComponentCast<Behaviour>(c.get()); b && !b->enabled()) continue;
        if (auto* e = ComponentCast<ILayoutElement>(c.get())) node.elements.push_back(e);
        if (auto* self = ComponentCast<ILayoutSelfController>(c.get())) node.controllers.push_back(self);
        else if (auto* controller = ComponentCast<ILayoutController>(c.get())) others.push_back(controller);
    }
    node.controllers.insert(node.controllers.end(), others.begin(), others.end());
    return node;
}

void Collect(RectTransform& rect, std::vector<Node>& out) {
    // Parents go in before their children, the order LayOut relies on. An inactive child cuts off
    // its whole subtree; the root itself is not tested here.
    out.push_back(NodeOf(rect));
    for (Transform* child : rect.children())
        if (auto* r = AsRect(child); r && r->gameObject()->activeInHierarchy()) Collect(*r, out);
}

}  // namespace

LayoutSystem::LayoutSystem(World& world) : world_(world) {
    world.AddPhaseWork(FramePhase::Canvas, [this] { Update(); });
    hierarchyListener_ = world.HierarchyChanged().Add([this](GameObject& object) {
        if (auto* rect = AsRect(object.transform())) MarkDirty(*rect);
    });
    resizeListener_ = world.Service<ScreenState>().resized.Add([this](int, int) { FitCanvases(); });
}

LayoutSystem::~LayoutSystem() {
    // Both listeners capture this, so they are taken off before the object goes.
    world_.HierarchyChanged().Remove(hierarchyListener_);
    world_.Service<ScreenState>().resized.Remove(resizeListener_);
}

void LayoutSystem::MarkDirty(RectTransform& rect) {
    // Controllers resize rects during a pass, and each resize comes back here through
    // RectTransform::Changed. Without this return a pass would mark its own tree again for the
    // next frame.
    if (rebuilding_) return;
    RectTransform* root = RootRect(rect);
    for (const auto& d : dirty_)
        if (d == root) return;
    dirty_.emplace_back(root);
}

bool LayoutSystem::IsDirty(const RectTransform& rect) const {
    RectTransform* root = RootRect(const_cast<RectTransform&>(rect));
    return std::any_of(dirty_.begin(), dirty_.end(), [&](const Ref<RectTransform>& d) { return d == root; });
}

void LayoutSystem::AddCanvas(Canvas& canvas) {
    canvases_.emplace_back(&canvas);
    // Covers the screen at once, so that input in the frame it appears already finds it.
    FitCanvases();
    // Needed besides the fit, which marks a tree only if it changes a value and passes over nested
    // and world space canvases.
    if (RectTransform* rect = canvas.rectTransform()) MarkDirty(*rect);
}

void LayoutSystem::RemoveCanvas(Canvas& canvas) {
    std::erase_if(canvases_, [&](const Ref<Canvas>& c) { return !c || c == &canvas; });
}

std::vector<Canvas*> LayoutSystem::CanvasesTopFirst() const {
    std::vector<Canvas*> out;
    // Walking backwards puts later canvases first, and the stable sort keeps that among equals:
    // root canvases A (order 0), B (5), C (0), added in that order, come out as B, C, A. A nested
    // canvas ranks by its root's order, not its own.
    for (auto it = canvases_.rbegin(); it != canvases_.rend(); ++it)
        if (*it && (*it)->isActiveAndEnabled()) out.push_back(it->get());
    std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
        return a->rootCanvas()->sortingOrder > b->rootCanvas()->sortingOrder;
    });
    return out;
}

void LayoutSystem::FitCanvases() {
    const ScreenState& screen = world_.Service<ScreenState>();
    for (const auto& ref : canvases_) {
        Canvas* canvas = ref.get();
        if (!canvas || !canvas->isRootCanvas() || canvas->renderMode == RenderMode::WorldSpace) continue;
        RectTransform* rect = canvas->rectTransform();
        if (!rect) continue;
        if (const auto* scaler = canvas->gameObject()->GetComponent<CanvasScaler>(); scaler && scaler->enabled())
            canvas->scaleFactor = scaler->ScaleFactorFor(static_cast<float>(screen.width), static_cast<float>(screen.height));
        // A zero or negative factor counts as 1, which keeps the divisions below valid.
        float scale = canvas->scaleFactor > 0 ? canvas->scaleFactor : 1.0f;
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({0, 0});
        rect->SetPivot({0.5f, 0.5f});
        // With both anchors at one point, sizeDelta is the whole size. A 1920 by 1080 screen at
        // scale 2 gives 960 by 540 units, scaled back by 2 and centred on (960, 540). The setters
        // return early on equal values, so fitting every frame marks nothing while the screen and
        // scale stay the same.
        rect->SetSizeDelta({screen.width / scale, screen.height / scale});
        rect->SetLocalScale({scale, scale, scale});
        rect->SetRotation(Quaternion());
        rect->SetAnchoredPosition({screen.width * 0.5f, screen.height * 0.5f});
    }
}

void LayoutSystem::Update() {
    // Comes before the swap, so trees marked by a changed canvas size are laid out in this same
    // call.
    FitCanvases();
    std::vector<Ref<RectTransform>> roots;
    roots.swap(dirty_);
    for (auto& root : roots)
        if (root && root->gameObject()->activeInHierarchy()) LayOut(*root);
}

void LayoutSystem::Rebuild(RectTransform& rect) {
    FitCanvases();
    RectTransform* root = RootRect(rect);
    // Erased after the fit, which may itself have marked this tree; the pass below covers the
    // mark.
    std::erase_if(dirty_, [&](const Ref<RectTransform>& d) { return !d || d == root; });
    LayOut(*root);
}

void LayoutSystem::LayOut(RectTransform& root) {
    // Parents before their children; so children come first when walked backwards.
    std::vector<Node> nodes;
    Collect(root, nodes);
    LayoutUtility::ElementCache cache;
    // The cache points into nodes, so nodes must not change until the cache is unset.
    for (const Node& n : nodes) cache.emplace(n.rect->gameObject(), &n.elements);
    rebuilding_ = true;
    LayoutUtility::SetElementCache(&cache);
    try {
        // Heights may depend on widths, as with a flow group whose rows break at its width, so the
        // horizontal round is finished first.
        for (bool horizontal : {true, false}) {
            for (auto it = nodes.rbegin(); it != nodes.rend(); ++it)
                for (ILayoutElement* e : it->elements)
                    horizontal ? e->CalculateLayoutInputHorizontal() : e->CalculateLayoutInputVertical();
            // Forwards, so a parent has its final size on this axis before its children's
            // controllers read theirs.
            for (const Node& n : nodes)
                for (ILayoutController* c : n.controllers) horizontal ? c->SetLayoutHorizontal() : c->SetLayoutVertical();
        }
    } catch (...) {
        // Left set, the flag would make MarkDirty ignore every later change, and the cache would
        // point at destroyed nodes.
        rebuilding_ = false;
        LayoutUtility::SetElementCache(nullptr);
        throw;
    }
    rebuilding_ = false;
    LayoutUtility::SetElementCache(nullptr);
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* rect) {
    if (rect && rect->IsAlive()) rect->gameObject()->world().Service<LayoutSystem>().Rebuild(*rect);
}

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform* rect) {
    if (rect && rect->IsAlive()) rect->gameObject()->world().Service<LayoutSystem>().MarkDirty(*rect);
}

// ---- Canvas ----

void Canvas::RegisterType() {
    ComponentTypes::Register<Canvas>("Canvas")
        .Field("renderMode", &Canvas::renderMode)
        .Field("sortingOrder", &Canvas::sortingOrder)
        .Field("scaleFactor", &Canvas::scaleFactor)
        .Field("planeDistance", &Canvas::planeDistance);
}

bool Canvas::isRootCanvas() const { return rootCanvas() == this; }

Canvas* Canvas::rootCanvas() const {
    // The last enabled canvas met on the way up wins, so the result is the topmost, not the
    // nearest. With none above, a canvas is its own root, even when disabled.
    Canvas* root = const_cast<Canvas*>(this);
    for (Transform* t = transform()->parent(); t; t = t->parent())
        if (auto* c = t->gameObject()->GetComponent<Canvas>(); c && c->enabled()) root = c;
    return root;
}

void Canvas::ForceUpdateCanvases() { World::Current().Service<LayoutSystem>().Update(); }

void Canvas::OnEnable() { gameObject()->world().Service<LayoutSystem>().AddCanvas(*this); }

void Canvas::OnDisable() { gameObject()->world().Service<LayoutSystem>().RemoveCanvas(*this); }

}  // namespace korv::engine
