#pragma once
// The older toolkit's input routing: its camera, which turns the pointer
// into notifications sent by name to the object under it, with the two
// global hooks of the routing, and the components that answer clicks (the
// button message and the click sound).
//
// The first enabled toolkit camera of the world routes the pointer (mouse
// button 0, or the first finger) once a frame in its Update. Widgets lie in
// screen pixels, so a pointer is over a collider when its screen point lies
// inside the collider's world bounds in x and y; it picks among the enabled
// box colliders of active objects on the layers of the toolkit's cameras,
// not outside the clip region of a clipping panel above them, the one of the
// highest widget depth (the object's widget, else the highest below it), then
// the one made last. The notifications, each sent to the behaviours of one
// object by registered name, none required:
//   "OnPress"(true)      the pointer went down on the object
//   "OnDrag"(delta)      it moved while held, past the drag threshold (to the dragged object)
//   "OnDragOver"(object) a drag entered the object (the dragged object as argument)
//   "OnDragOut"(object)  a drag left the object it was over
//   "OnPress"(false)     the pointer let go (to the pressed object)
//   "OnClick"            it let go over the pressed object, moved less than the click threshold in all
//                        (or, once asked for its touch, whatever it moved and wherever it let go)
// A press raises the global dragging flag while a drag goes on and drops it at the release.
// The generic event handler gets a copy of every notification that another
// object was meant to get, and while the copy is delivered `eventAddressee()`
// is that object. While the fixed input handler is set, a notification meant
// for another object reaches no one (but the generic handler's copy).

#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/maths/Plane.h"
#include "engine/maths/Vector.h"

namespace korv::engine {

class AudioClip;
class Camera;
class GameObject;
class World;

class UICamera : public Behaviour {
public:
    // The pointer as the routing follows it.
    struct MouseOrTouch {
        Vector2 pos;
        // The last frame's move and the move since the press, in pixels.
        Vector2 delta, totalDelta;
        // What it is over now, what it went down on, what its drags go to, and what a drag was over last.
        Ref<GameObject> current, pressed, dragged, last;
        bool dragStarted = false;
        // Whether the release clicks: by the distance moved (each press starts so), always, or never.
        enum class ClickNotification { None = 0, Always = 1, BasedOnDelta = 2 };
        ClickNotification clickNotification = ClickNotification::BasedOnDelta;
    };
    // Pixels a press moves before it drags; a press that moved this far in all makes no click.
    static constexpr float dragThreshold = 4;
    static constexpr float clickThreshold = 10;

    static void RegisterType();
    Camera* cachedCamera() const;
    int pickLayer() const;

    // The pointer of the current world's routing.
    static MouseOrTouch& currentTouch();
    // The id of that pointer: -1 (the one pointer routed, the mouse's first button or the first finger).
    static int currentTouchID() { return -1; }
    // The global dragging flag.
    static bool isDragging();
    static void SetDragging(bool dragging);
    // Where the routing's last ray met a collider: its screen point at the collider's depth.
    static Vector3 lastHit();
    // The ray of the toolkit's cameras through a screen point: widgets lie in
    // screen pixels, so it runs along z through the point.
    static Ray ScreenPointToRay(Vector2 screenPoint);
    static GameObject* genericEventHandler();
    static void SetGenericEventHandler(GameObject* handler);
    static GameObject* fixedInputHandler();
    static void SetFixedInputHandler(GameObject* handler);
    // While the generic handler's copy of a notification is delivered: the object it was meant for.
    static GameObject* eventAddressee();
    // Sends the notification to the object (as the routing does, hooks included).
    static void Notify(GameObject* target, const std::string& message, const MessageArg& arg = {});
    // The camera of the first enabled toolkit camera whose camera draws the layer, or null.
    static Camera* FindCameraForLayer(int layer);
    // The object of the collider under a screen point, or null.
    static GameObject* Raycast(World& world, Vector2 screenPoint);

    void Update() override;
};

// On a click of its object, sends the message `functionName` to the target
// (its own object when none), with its own object as the argument.
class UIButtonMessage : public Behaviour {
public:
    static void RegisterType();
    Ref<GameObject> target;
    std::string functionName;

    void OnClick();
};

// Plays its clip on a click of its object, at its volume, through an audio
// source on the listener's object (or its own). A switch's sound
// (`switchSounds`) plays when the press goes down and again when it is let
// go, in place of the click.
class UIPlaySound : public Behaviour {
public:
    static void RegisterType();
    Ref<AudioClip> audioClip;
    float volume = 1;
    bool switchSounds = false;

    void OnClick();
    void OnPress(bool isPressed);
    // Plays the clip now (while enabled on an active object).
    void Play();
};

}  // namespace korv::engine
