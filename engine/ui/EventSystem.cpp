/*
 * Turns a frame's touches, or the mouse when no finger is down, into calls on handler components.
 * Update hands a pointer to ProcessPointer, which raycasts first, then runs press, drag or
 * release, then enter and exit, then scroll. What a pointer did in earlier frames is kept in its
 * PointerEventData entry in pointers_, and those steps read and change it, so their order matters.
 * The selected object is held apart from the pointers and gets its submit and update events at the
 * end of Update. A service of the world lists the enabled event systems, from which current()
 * picks.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutSystem.h"

namespace korv::engine {

namespace {

// The event systems of a world, in enable order; the last is current.
struct EventSystems : WorldService {
    explicit EventSystems(World&) {}
    // An entry whose event system is gone tests false; current() and OnDisable clear such entries
    // out.
    std::vector<Ref<EventSystem>> enabled;
};

// Walks depth first, an object's own graphics before its children's, so the list comes out in
// drawing order. An inactive object cuts off its whole subtree.
void CollectGraphics(GameObject& object, std::vector<Graphic*>& out) {
    if (!object.activeInHierarchy()) return;
    for (Graphic* g : object.GetComponents<Graphic>()) out.push_back(g);
    for (Transform* child : object.transform()->children()) CollectGraphics(*child->gameObject(), out);
}

}  // namespace

// ---- raycaster ----

void GraphicRaycaster::RegisterType() { ComponentTypes::Register<GraphicRaycaster>("GraphicRaycaster"); }

std::vector<Graphic*> GraphicRaycaster::Raycast(Vector2 point) const {
    std::vector<Graphic*> drawn;
    CollectGraphics(*gameObject(), drawn);
    std::vector<Graphic*> hits;
    // Drawn later is drawn above.
    for (auto it = drawn.rbegin(); it != drawn.rend(); ++it) {
        // The cheap tests come first; the mask and group tests each walk up the ancestors, so they
        // run only for a graphic whose rect holds the point.
        Graphic* g = *it;
        if (!g->enabled() || !g->raycastTarget) continue;
        RectTransform* rect = g->rectTransform();
        if (!rect || !rect->ContainsWorldPoint(point)) continue;
        if (!InsideMasks(*g->gameObject(), point) || !CanvasGroup::BlocksRaycasts(*g->gameObject())) continue;
        hits.push_back(g);
    }
    return hits;
}

// ---- event system ----

void EventSystem::RegisterType() {
    ComponentTypes::Register<EventSystem>("EventSystem")
        .Order(-1000)
        .Field("pixelDragThreshold", &EventSystem::pixelDragThreshold)
        .Field("sendNavigationEvents", &EventSystem::sendNavigationEvents);
}

EventSystem* EventSystem::current() {
    World* world = World::CurrentOrNull();
    if (!world) return nullptr;
    auto& list = world->Service<EventSystems>().enabled;
    // Dead entries go first, so that the last one left is a live event system.
    std::erase_if(list, [](const Ref<EventSystem>& e) { return !e; });
    return list.empty() ? nullptr : list.back().get();
}

// Enabling appends, so a system that is enabled again becomes current. With A and then B enabled,
// B is current; once B is disabled, A takes over.
void EventSystem::OnEnable() { gameObject()->world().Service<EventSystems>().enabled.emplace_back(this); }

void EventSystem::OnDisable() {
    std::erase_if(gameObject()->world().Service<EventSystems>().enabled,
                  [this](const Ref<EventSystem>& e) { return !e || e == this; });
}

void EventSystem::SetSelectedGameObject(GameObject* object) {
    if (selected_ == object) return;
    BaseEventData data;
    GameObject* old = selected_.get();
    // Cleared before OnDeselect goes out, so a handler that asks for the selection finds none. The
    // new object is stored before OnSelect in the same way, so its handler already finds itself
    // selected.
    selected_ = nullptr;
    ExecuteEvents::Execute<IDeselectHandler>(old, [&](IDeselectHandler& h) { h.OnDeselect(data); });
    selected_ = object;
    ExecuteEvents::Execute<ISelectHandler>(object, [&](ISelectHandler& h) { h.OnSelect(data); });
}

std::vector<Graphic*> EventSystem::RaycastAll(Vector2 point) const {
    std::vector<Graphic*> hits;
    for (Canvas* canvas : gameObject()->world().Service<LayoutSystem>().CanvasesTopFirst()) {
        // The walk from a root canvas also takes in the canvases nested below it; raycasting those
        // separately would list their graphics twice.
        if (!canvas->isRootCanvas()) continue;
        auto* raycaster = canvas->GetComponent<GraphicRaycaster>();
        if (!raycaster || !raycaster->enabled()) continue;
        for (Graphic* g : raycaster->Raycast(point)) hits.push_back(g);
    }
    return hits;
}

// Answers from the stored result of the pointer's last raycast and casts no new one. An id without
// an entry, such as that of a lifted finger, gives false.
bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    for (const auto& p : pointers_)
        if (p.pointerId == pointerId) return static_cast<bool>(p.pointerCurrentRaycast);
    return false;
}

// Finds the pointer's entry, or appends a fresh one. Appending can move the entries, so a
// reference from an earlier call must not be used after a call with a new id.
PointerEventData& EventSystem::Pointer(int id) {
    for (auto& p : pointers_)
        if (p.pointerId == id) return p;
    pointers_.emplace_back();
    pointers_.back().pointerId = id;
    return pointers_.back();
}

void EventSystem::Update() {
    InputState& input = gameObject()->world().Service<InputState>();
    // Handlers may destroy this event system. The reference then tests false, which ends the touch
    // loop and keeps the selection events from going out.
    Ref<EventSystem> self(this);
    if (input.touchCount() > 0) {
        // While fingers are down they move the mouse position: the mouse pointer hovers nothing.
        LeaveMouse();
        for (int i = 0; i < input.touchCount() && self; ++i) {
            Touch t = input.GetTouch(i);
            PointerEventData& data = Pointer(t.fingerId);
            bool released = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
            ProcessPointer(data, t.position, t.phase == TouchPhase::Began, released, {});
            if (!self || !released) continue;
            // A lifted finger is over nothing any more: its exit goes out before its pointer is dropped.
            HandleEnterExit(Pointer(t.fingerId), nullptr);
            // With the entry gone, a later touch that gets the same finger id starts from fresh
            // data and not from the old press or click count.
            if (self) std::erase_if(pointers_, [&](const PointerEventData& p) { return p.pointerId == t.fingerId; });
        }
        mouseLeftAt_ = input.mousePosition();
    } else {
        // The mouse position a touch left behind is no hover: the mouse pointer takes up again once the
        // mouse moves, presses, releases or scrolls.
        const bool mouseUsed = !mouseLeftAt_ || input.mousePosition() != *mouseLeftAt_ || input.GetMouseButtonDown(0) ||
                               input.GetMouseButtonUp(0) || input.mouseScrollDelta() != Vector2{};
        // If the last touch left the mouse at (200, 300), frames with the mouse still there and
        // otherwise idle are skipped. A move to (201, 300) clears the mark, and the mouse is
        // processed each touchless frame from then on.
        if (mouseUsed) {
            mouseLeftAt_.reset();
            PointerEventData& data = Pointer(-1);
            ProcessPointer(data, input.mousePosition(), input.GetMouseButtonDown(0), input.GetMouseButtonUp(0), input.mouseScrollDelta());
        }
    }
    if (!self) return;
    if (GameObject* selected = selected_.get()) {
        BaseEventData data;
        if (input.GetKeyDown(KeyCode::Return) || input.GetKeyDown(KeyCode::KeypadEnter))
            ExecuteEvents::Execute<ISubmitHandler>(selected, [&](ISubmitHandler& h) { h.OnSubmit(data); });
        // A submit handler may have changed the selection; the update event goes out only if this
        // object is still the selected one.
        if (selected_ == selected)
            ExecuteEvents::Execute<IUpdateSelectedHandler>(selected, [&](IUpdateSelectedHandler& h) { h.OnUpdateSelected(data); });
    }
}

void EventSystem::ProcessPointer(PointerEventData& data, Vector2 position, bool pressed, bool released, Vector2 scroll) {
    data.delta = position - data.position;
    data.position = position;
    data.scrollDelta = scroll;
    auto hits = RaycastAll(position);
    GameObject* hit = hits.empty() ? nullptr : hits.front()->gameObject();
    // Stored before any event goes out, so a handler calling IsPointerOverGameObject gets this
    // frame's answer.
    data.pointerCurrentRaycast = hit;
    if (pressed) ProcessPress(data, hit);
    // Drags on frames where the pointer is merely held. A press and release within one frame skips
    // this and still makes a click.
    if (data.pressed && !pressed && !released) ProcessDrag(data);
    if (released) {
        // The last movement counts before the release: it can still start a drag, which then rules
        // out the click, and OnDrag comes before OnEndDrag.
        if (data.pressed) ProcessDrag(data);
        ProcessRelease(data, hit);
    }
    // Runs after press and release, so a new finger's OnPointerDown arrives before its
    // OnPointerEnter.
    HandleEnterExit(data, hit);
    if (scroll.x != 0 || scroll.y != 0)
        ExecuteEvents::ExecuteHierarchy<IScrollHandler>(hit, [&](IScrollHandler& h) { h.OnScroll(data); });
}

void EventSystem::ProcessPress(PointerEventData& data, GameObject* hit) {
    data.pressed = true;
    data.eligibleForClick = true;
    data.dragging = false;
    // A finger that lands has not travelled; without this the delta would be the jump from the
    // entry's previous position.
    data.delta = {};
    data.pressPosition = data.position;
    data.used = false;
    // Pressing elsewhere than the selected object deselects it.
    if (ExecuteEvents::GetEventHandler<ISelectHandler>(hit) != selected_.get()) SetSelectedGameObject(nullptr);
    GameObject* press = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(hit, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    // An object that handles clicks but not presses still has to be remembered, or the release
    // would find nothing to click.
    if (!press) press = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
    data.pointerPress = press;
    data.rawPointerPress = hit;
    // Looked up on its own, so the drag may belong to an ancestor of the pressed object, such as a
    // list around a button.
    data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(hit);
    ExecuteEvents::Execute<IInitializePotentialDragHandler>(data.pointerDrag.get(),
                                                            [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
}

void EventSystem::ProcessDrag(PointerEventData& data) {
    GameObject* drag = data.pointerDrag.get();
    if (!drag) return;
    if (!data.dragging) {
        Vector2 moved = data.position - data.pressPosition;
        float threshold = static_cast<float>(pixelDragThreshold);
        // Compares squares to spare the root. With a threshold of 10, a move of (6, 8) gives 36 +
        // 64 = 100, which is not below 100, so the drag starts.
        if (moved.sqrMagnitude() < threshold * threshold) return;
        ExecuteEvents::Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
        data.dragging = true;
        data.eligibleForClick = false;
        // The drag takes over from another pressed object: that one gets its OnPointerUp now, and
        // clearing it keeps ProcessRelease from sending a second one.
        if (data.pointerPress != drag) {
            ExecuteEvents::Execute<IPointerUpHandler>(data.pointerPress.get(), [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
            data.pointerPress = nullptr;
            data.rawPointerPress = nullptr;
        }
    }
    if (data.delta.x != 0 || data.delta.y != 0)
        ExecuteEvents::Execute<IDragHandler>(data.pointerDrag.get(), [&](IDragHandler& h) { h.OnDrag(data); });
}

void EventSystem::ProcessRelease(PointerEventData& data, GameObject* hit) {
    GameObject* press = data.pointerPress.get();
    ExecuteEvents::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
    // The click handler found under the release point must be the very object that took the press.
    // A drag has cleared eligibleForClick by then.
    if (press && press == clickHandler && data.eligibleForClick) {
        ++data.clickCount;
        ExecuteEvents::Execute<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    }
    if (data.dragging)
        ExecuteEvents::Execute<IEndDragHandler>(data.pointerDrag.get(), [&](IEndDragHandler& h) { h.OnEndDrag(data); });
    // Reset only after the up, click and end-drag events, whose handlers can still read the press
    // and drag state.
    data.pressed = false;
    data.dragging = false;
    data.eligibleForClick = false;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
    data.pointerDrag = nullptr;
}

void EventSystem::LeaveMouse() {
    for (auto& p : pointers_) {
        if (p.pointerId != -1) continue;
        // Makes IsPointerOverGameObject(-1) false while fingers are down.
        p.pointerCurrentRaycast = nullptr;
        HandleEnterExit(p, nullptr);
        return;
    }
}

// Moves the hover from the old object to the new one, or to nothing when hit is null. Going from
// one child of a panel to its sibling exits the first and enters the second; the panel is in both
// chains and hears nothing.
void EventSystem::HandleEnterExit(PointerEventData& data, GameObject* hit) {
    GameObject* old = data.pointerEnter.get();
    if (old == hit) return;
    // Exits go to the old object's tree up to the first common ancestor; enters to the new one's.
    auto ancestors = [](GameObject* o) {
        std::vector<GameObject*> out;
        for (Transform* t = o ? o->transform() : nullptr; t; t = t->parent()) out.push_back(t->gameObject());
        return out;
    };
    auto newChain = ancestors(hit);
    for (GameObject* o : ancestors(old)) {
        if (std::find(newChain.begin(), newChain.end(), o) != newChain.end()) break;
        ExecuteEvents::Execute<IPointerExitHandler>(o, [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
    }
    auto oldChain = ancestors(old);
    // Set between the two loops, so exit handlers still see the old object in the data and enter
    // handlers see the new one.
    data.pointerEnter = hit;
    for (GameObject* o : newChain) {
        if (std::find(oldChain.begin(), oldChain.end(), o) != oldChain.end()) break;
        ExecuteEvents::Execute<IPointerEnterHandler>(o, [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
    }
}

}  // namespace korv::engine
