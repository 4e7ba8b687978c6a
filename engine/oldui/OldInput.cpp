/*
 * Routes the pointer to objects as named messages and holds two components that answer them. One
 * state record per world carries the touch, the two hooks and the drag flags from frame to frame.
 * The camera's update reads the pointer, picks an object by raycast and passes each event through
 * Notify, which applies the hooks. The button and sound components take part only through the
 * messages they register.
 */
#include "engine/oldui/OldInput.h"

#include <algorithm>
#include <limits>

#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/oldui/OldToolkit.h"
#include "engine/oldui/OldWidgets.h"
#include "engine/physics/Collider.h"
#include "engine/render/AssetFields.h"
#include "engine/render/Camera.h"

namespace korv::engine {

namespace {

// The routing's state of one world.
struct RoutingState : WorldService {
    explicit RoutingState(World&) {}
    UICamera::MouseOrTouch touch;
    Ref<GameObject> genericHandler, fixedHandler, addressee;
    Vector3 lastHit;
    // Raised by a press and lowered by its release, so moves and releases with no press before
    // them are ignored.
    bool held = false;
    bool dragging = false;
    // The frame last routed, which stops a second toolkit camera from sending the same events
    // again.
    int routedFrame = -1;
};

RoutingState& State() { return World::Current().Service<RoutingState>(); }

// The depth a collider is picked by: its object's widget's, else the highest of the widgets below it.
int RaycastDepth(const GameObject& object) {
    // The object's own widget decides even if a child has a higher depth.
    if (const UIWidget* own = object.GetComponent<UIWidget>()) return own->depth;
    int depth = std::numeric_limits<int>::min();
    object.ForEachComponentInChildren<UIWidget>(false, [&depth](const UIWidget* w) { depth = std::max(depth, w->depth); });
    // The minimum int marks that no widget was found; such a collider counts as depth 0.
    return depth == std::numeric_limits<int>::min() ? 0 : depth;
}

// Inside the clip region of every clipping panel on the object or above it.
bool InsideClipRegions(const GameObject& object, Vector2 point) {
    for (const Transform* t = object.transform(); t; t = t->parent()) {
        const UIPanel* panel = t->gameObject()->GetComponent<UIPanel>();
        if (!panel || !panel->enabled() || !panel->hasClipping()) continue;
        // The point is placed at the panel's own depth before it is converted to the panel's local
        // space.
        const Vector3 local = t->InverseTransformPoint({point.x, point.y, t->position().z});
        // The region is a centre (x, y) and a size (z, w): (0, 0, 200, 100) accepts local x from
        // -100 to 100 and y from -50 to 50, edges included.
        const Vector4 r = panel->finalClipRegion();
        if (local.x < r.x - r.z * 0.5f || local.x > r.x + r.z * 0.5f || local.y < r.y - r.w * 0.5f || local.y > r.y + r.w * 0.5f)
            return false;
    }
    return true;
}

void Send(GameObject* object, const std::string& message, const MessageArg& arg) {
    if (object) object->SendMessage(message, arg, SendMessageOptions::DontRequireReceiver);
}

}  // namespace

void UICamera::RegisterType() { ComponentTypes::Register<UICamera>("UICamera").Order(-900); }
Camera* UICamera::cachedCamera() const { return GetComponent<Camera>(); }
int UICamera::pickLayer() const { return gameObject()->layer(); }

UICamera::MouseOrTouch& UICamera::currentTouch() { return State().touch; }
GameObject* UICamera::genericEventHandler() { return State().genericHandler.get(); }
void UICamera::SetGenericEventHandler(GameObject* handler) { State().genericHandler = handler; }
GameObject* UICamera::fixedInputHandler() { return State().fixedHandler.get(); }
void UICamera::SetFixedInputHandler(GameObject* handler) { State().fixedHandler = handler; }
GameObject* UICamera::eventAddressee() { return State().addressee.get(); }
bool UICamera::isDragging() { return State().dragging; }
void UICamera::SetDragging(bool dragging) { State().dragging = dragging; }
Vector3 UICamera::lastHit() { return State().lastHit; }
// The ray starts at z = -10000 and runs forward, so it can only meet what lies beyond that depth.
Ray UICamera::ScreenPointToRay(Vector2 screenPoint) { return Ray({screenPoint.x, screenPoint.y, -1.0e4f}, Vector3::forward()); }

void UICamera::Notify(GameObject* target, const std::string& message, const MessageArg& arg) {
    // Callers pass raycast results straight in, so a miss ends here and the generic handler hears
    // nothing of it.
    if (!target) return;
    RoutingState& state = State();
    GameObject* fixed = state.fixedHandler.get();
    if (!fixed || fixed == target) Send(target, message, arg);
    GameObject* generic = state.genericHandler.get();
    if (!generic || generic == target) return;
    // The previous addressee is put back rather than cleared, because a handler may itself call
    // Notify; the outer delivery then still sees its own addressee afterwards.
    const Ref<GameObject> before = state.addressee;
    state.addressee = target;
    Send(generic, message, arg);
    state.addressee = before;
}

Camera* UICamera::FindCameraForLayer(int layer) {
    // Shifting by a negative count or by 32 and more is undefined, so such layers are refused
    // before the mask test.
    if (layer < 0 || layer > 31) return nullptr;
    for (UICamera* ui : World::Current().FindObjectsOfType<UICamera>()) {
        if (!ui->isActiveAndEnabled()) continue;
        Camera* camera = ui->cachedCamera();
        if (camera && (static_cast<uint32_t>(camera->cullingMask) & (1u << layer)) != 0) return camera;
    }
    return nullptr;
}

GameObject* UICamera::Raycast(World& world, Vector2 point) {
    // One bit per layer that an active toolkit camera sits on; layers 5 and 8 give 32 + 256 = 288.
    // This is the camera object's own layer, not its culling mask.
    uint32_t layers = 0;
    for (UICamera* ui : world.FindObjectsOfType<UICamera>())
        if (ui->isActiveAndEnabled() && ui->pickLayer() >= 0 && ui->pickLayer() < 32) layers |= 1u << ui->pickLayer();
    GameObject* best = nullptr;
    int bestDepth = 0;
    float hitZ = 0;
    for (Collider* collider : world.Colliders()) {
        auto* box = dynamic_cast<BoxCollider*>(collider);
        if (!box || !box->IsAlive() || !box->enabled()) continue;
        GameObject* object = box->gameObject();
        if (!object->activeInHierarchy() || object->layer() < 0 || object->layer() > 31 ||
            (layers & (1u << object->layer())) == 0)
            continue;
        const Bounds b = box->bounds();
        if (point.x < b.min().x || point.x > b.max().x || point.y < b.min().y || point.y > b.max().y) continue;
        if (!InsideClipRegions(*object, point)) continue;
        const int depth = RaycastDepth(*object);
        // Colliders come in creation order: a later one of the same depth lies on top.
        if (!best || depth >= bestDepth) {
            best = object;
            bestDepth = depth;
            hitZ = b.center.z;
        }
    }
    // Written only on a hit, so after a miss the last hit point stays as it was.
    if (best) world.Service<RoutingState>().lastHit = {point.x, point.y, hitZ};
    return best;
}

void UICamera::Update() {
    RoutingState& state = State();
    if (state.routedFrame == Time::frameCount()) return;
    state.routedFrame = Time::frameCount();
    const InputState::PrimaryPointer pointer = gameObject()->world().Service<InputState>().primaryPointer();
    MouseOrTouch& touch = state.touch;
    World& world = gameObject()->world();
    if (pointer.down) {
        touch.pos = pointer.position;
        touch.delta = touch.totalDelta = Vector2();
        touch.dragStarted = false;
        // Reset on each press, before OnPress goes out, so a handler can choose another mode for
        // this press without affecting the next one.
        touch.clickNotification = MouseOrTouch::ClickNotification::BasedOnDelta;
        GameObject* hit = Raycast(world, pointer.position);
        // All four start at the pressed object, so a drag that begins on it sends no OnDragOver
        // for it. The hit may be null; the press is still tracked, and a drag begun on nothing can
        // enter other objects.
        touch.current = touch.pressed = touch.dragged = touch.last = hit;
        state.held = true;
        Notify(hit, "OnPress", true);
    } else if (state.held && (pointer.held || pointer.up)) {
        // The delta must be taken before the stored position is overwritten.
        touch.delta = pointer.position - touch.pos;
        touch.pos = pointer.position;
        if (touch.delta.x != 0 || touch.delta.y != 0) {
            touch.totalDelta = touch.totalDelta + touch.delta;
            // The total is a vector sum, so moving 6 pixels out and 6 back gives 0. Once started,
            // the drag stays started. Moves of 3 and 3 pixels reach 6 > 4 on the second, and
            // OnDrag then carries only that latest 3.
            if (!touch.dragStarted && touch.totalDelta.magnitude() > dragThreshold) touch.dragStarted = true;
            if (touch.dragStarted) {
                touch.current = Raycast(world, pointer.position);
                if (touch.current.get() != touch.last.get()) {
                    const MessageArg dragged{Ref<Object>(touch.dragged.get())};
                    // The old object hears of the leave before the new one hears of the entry, and
                    // the last object is updated only after both.
                    Notify(touch.last.get(), "OnDragOut", dragged);
                    Notify(touch.current.get(), "OnDragOver", dragged);
                    touch.last = touch.current;
                }
                // Raised again on each dragging move, so a handler that lowers the flag does so
                // only until the next move.
                state.dragging = true;
                Notify(touch.dragged.get(), "OnDrag", touch.delta);
            }
        }
    }
    // Tested separately from the branches above, so a press and a release reported in the same
    // frame are both handled.
    if (state.held && pointer.up) {
        state.held = false;
        GameObject* pressed = touch.pressed.get();
        // Sent while the dragging flag still has its value from the drag, and before the click
        // mode is read, so the handler can still change that mode.
        Notify(pressed, "OnPress", false);
        state.dragging = false;
        using Click = MouseOrTouch::ClickNotification;
        // A move of 6 pixels both drags (over 4) and clicks (under 10). The distance mode also
        // needs a fresh raycast to find the pressed object; Always skips both tests.
        const bool click =
            pressed && (touch.clickNotification == Click::Always ||
                        (touch.clickNotification == Click::BasedOnDelta && touch.totalDelta.magnitude() < clickThreshold &&
                         Raycast(world, pointer.position) == pressed));
        if (click) Notify(pressed, "OnClick");
        touch.pressed = touch.dragged = nullptr;
    }
}

void UIButtonMessage::RegisterType() {
    ComponentTypes::Register<UIButtonMessage>("UIButtonMessage")
        .Field("target", &UIButtonMessage::target)
        .Field("functionName", &UIButtonMessage::functionName)
        .Message("OnClick", &UIButtonMessage::OnClick);
}

void UIButtonMessage::OnClick() {
    if (!isActiveAndEnabled() || functionName.empty()) return;
    GameObject* receiver = target ? target.get() : gameObject();
    // The argument is the button's object even when another object receives the message.
    receiver->SendMessage(functionName, Ref<Object>(gameObject()), SendMessageOptions::DontRequireReceiver);
}

void UIPlaySound::RegisterType() {
    ComponentTypes::Register<UIPlaySound>("UIPlaySound")
        .Field("audioClip", &UIPlaySound::audioClip)
        .Field("volume", &UIPlaySound::volume)
        .Field("switchSounds", &UIPlaySound::switchSounds)
        .Message("OnClick", &UIPlaySound::OnClick)
        .Message("OnPress", &UIPlaySound::OnPress);
}

void UIPlaySound::OnClick() {
    if (!switchSounds) Play();
}

// The argument is ignored because press and release both play the sound.
void UIPlaySound::OnPress(bool) {
    if (switchSounds) Play();
}

void UIPlaySound::Play() {
    if (!isActiveAndEnabled() || !audioClip) return;
    World& world = gameObject()->world();
    // Playing from the listener's object keeps the source where the sound is heard; without a
    // listener the component's own object hosts it.
    const AudioListener* listener = world.FindObjectOfType<AudioListener>();
    GameObject* host = listener ? listener->gameObject() : gameObject();
    AudioSource* source = host->GetComponent<AudioSource>();
    if (!source) {
        source = host->AddComponent<AudioSource>();
        // A source made here must not start by itself; later calls find it on the host and reuse
        // it.
        source->playOnAwake = false;
    }
    source->PlayOneShot(audioClip.get(), volume);
}

}  // namespace korv::engine
