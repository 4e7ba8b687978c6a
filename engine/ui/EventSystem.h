#pragma once
// Pointer and selection events. The current event system turns the frame's
// mouse and touches into events: each canvas's raycaster hits the topmost
// graphic under the pointer, and each event goes to the nearest component up
// the tree that handles it. A click needs a press and a release on the same
// object without a drag in between; a drag starts once the pointer has moved
// the drag threshold from where it was pressed.

#include <optional>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/Graphic.h"

namespace korv::engine {

class EventSystem;

struct PointerEventData {
    enum class InputButton { Left = 0, Right = 1, Middle = 2 };
    // -1, -2, -3 for the mouse buttons; a finger's id for touches.
    int pointerId = -1;
    InputButton button = InputButton::Left;
    Vector2 position, delta, pressPosition, scrollDelta;
    Ref<GameObject> pointerEnter, pointerPress, rawPointerPress, pointerDrag, pointerCurrentRaycast;
    bool eligibleForClick = false;
    bool dragging = false;
    bool pressed = false;
    int clickCount = 0;
    bool used = false;
    void Use() { used = true; }
};

struct BaseEventData {
    bool used = false;
    void Use() { used = true; }
};

class IPointerEnterHandler { public: virtual ~IPointerEnterHandler() = default; virtual void OnPointerEnter(PointerEventData&) = 0; };
class IPointerExitHandler { public: virtual ~IPointerExitHandler() = default; virtual void OnPointerExit(PointerEventData&) = 0; };
class IPointerDownHandler { public: virtual ~IPointerDownHandler() = default; virtual void OnPointerDown(PointerEventData&) = 0; };
class IPointerUpHandler { public: virtual ~IPointerUpHandler() = default; virtual void OnPointerUp(PointerEventData&) = 0; };
class IPointerClickHandler { public: virtual ~IPointerClickHandler() = default; virtual void OnPointerClick(PointerEventData&) = 0; };
class IInitializePotentialDragHandler { public: virtual ~IInitializePotentialDragHandler() = default; virtual void OnInitializePotentialDrag(PointerEventData&) = 0; };
class IBeginDragHandler { public: virtual ~IBeginDragHandler() = default; virtual void OnBeginDrag(PointerEventData&) = 0; };
class IDragHandler { public: virtual ~IDragHandler() = default; virtual void OnDrag(PointerEventData&) = 0; };
class IEndDragHandler { public: virtual ~IEndDragHandler() = default; virtual void OnEndDrag(PointerEventData&) = 0; };
class IScrollHandler { public: virtual ~IScrollHandler() = default; virtual void OnScroll(PointerEventData&) = 0; };
class ISelectHandler { public: virtual ~ISelectHandler() = default; virtual void OnSelect(BaseEventData&) = 0; };
class IDeselectHandler { public: virtual ~IDeselectHandler() = default; virtual void OnDeselect(BaseEventData&) = 0; };
class IUpdateSelectedHandler { public: virtual ~IUpdateSelectedHandler() = default; virtual void OnUpdateSelected(BaseEventData&) = 0; };
class ISubmitHandler { public: virtual ~ISubmitHandler() = default; virtual void OnSubmit(BaseEventData&) = 0; };

struct ExecuteEvents {
    // The nearest object from this one up whose active, enabled component handles I; null when none.
    template <class I>
    static GameObject* GetEventHandler(GameObject* object) {
        for (Transform* t = object ? object->transform() : nullptr; t; t = t->parent())
            if (!Handlers<I>(*t->gameObject()).empty()) return t->gameObject();
        return nullptr;
    }
    // Calls the object's handlers of I; false when it has none.
    template <class I, class F>
    static bool Execute(GameObject* object, F&& call) {
        if (!object || !object->IsAlive()) return false;
        auto handlers = Handlers<I>(*object);
        for (I* h : handlers) call(*h);
        return !handlers.empty();
    }
    // Executes on the nearest handler up the tree; returns it, or null.
    template <class I, class F>
    static GameObject* ExecuteHierarchy(GameObject* object, F&& call) {
        GameObject* target = GetEventHandler<I>(object);
        Execute<I>(target, call);
        return target;
    }
    template <class I>
    static std::vector<I*> Handlers(const GameObject& object) {
        std::vector<I*> out;
        if (!object.activeInHierarchy()) return out;
        for (const auto& c : object.Components()) {
            auto* b = ComponentCast<Behaviour>(c.get());
            auto* h = ComponentCast<I>(c.get());
            if (h && b && b->IsAlive() && b->enabled()) out.push_back(h);
        }
        return out;
    }
};

// Hits the graphics of its canvas.
class GraphicRaycaster : public UIBehaviour {
public:
    static void RegisterType();
    // Graphics under the point, topmost first: raycast targets of active objects, inside their masks,
    // under no group that lets raycasts through.
    std::vector<Graphic*> Raycast(Vector2 screenPoint) const;
};

class EventSystem : public UIBehaviour {
public:
    static void RegisterType();

    // How far (in pixels) a pressed pointer moves before a drag starts.
    int pixelDragThreshold = 10;
    bool sendNavigationEvents = true;

    // The current world's event system (the last enabled one), or null.
    static EventSystem* current();

    GameObject* currentSelectedGameObject() const { return selected_.get(); }
    // Deselects the old object and selects the new one (null: none).
    void SetSelectedGameObject(GameObject* object);
    // Whether the mouse (or the given touch) was over a canvas graphic at its last update.
    bool IsPointerOverGameObject(int pointerId = -1) const;
    // Every graphic under the point, topmost canvas first.
    std::vector<Graphic*> RaycastAll(Vector2 screenPoint) const;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    PointerEventData& Pointer(int id);
    void ProcessPointer(PointerEventData& data, Vector2 position, bool pressed, bool released, Vector2 scroll);
    void ProcessPress(PointerEventData& data, GameObject* hit);
    void ProcessRelease(PointerEventData& data, GameObject* hit);
    void ProcessDrag(PointerEventData& data);
    void HandleEnterExit(PointerEventData& data, GameObject* hit);
    // The mouse pointer leaves what it is over (fingers have taken the pointer position).
    void LeaveMouse();

    Ref<GameObject> selected_;
    std::vector<PointerEventData> pointers_;
    // Where the last frame with touches left the mouse position; the mouse pointer hovers nothing until it moves.
    std::optional<Vector2> mouseLeftAt_;
};

}  // namespace korv::engine
