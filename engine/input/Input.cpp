/*
 * Turns scheduled input events into the state that game code polls. InputQueue keeps one list of
 * events per coming frame; in the world's input phase InputState takes the front list and folds it
 * into held keys, one-frame edges, touches, scroll and text. The queries then read that state,
 * unchanged until the next input phase unless ResetInputAxes silences them for the frame. The
 * static Input functions pass each call to the state of the current world.
 */
#include "engine/input/Input.h"

#include <algorithm>

namespace korv::engine {

// ---- the queue ----

void InputQueue::Add(InputEvent event, int frame) {
    // Frames count from the next one to be taken, which is 0; a negative number means that one
    // too.
    if (frame < 0) frame = 0;
    // Frames skipped over get empty lists, so later events keep their distance.
    if (frames_.size() <= static_cast<size_t>(frame)) frames_.resize(static_cast<size_t>(frame) + 1);
    frames_[static_cast<size_t>(frame)].push_back(std::move(event));
}

void InputQueue::KeyPress(KeyCode key, int frame) {
    Add(InputEvent(InputEvent::Kind::KeyDown, key), frame);
    // Releasing one frame later lets the key read as held for a frame; with both events in one
    // frame GetKey would never see it.
    Add(InputEvent(InputEvent::Kind::KeyUp, key), frame + 1);
}

void InputQueue::MoveMouse(Vector2 position, int frame) {
    InputEvent e{InputEvent::Kind::MouseMove};
    e.position = position;
    Add(e, frame);
}

void InputQueue::Click(Vector2 position, int button, int frame) {
    // Queued before the press because events apply in order and a mouse press does not itself set
    // the pointer position.
    MoveMouse(position, frame);
    InputEvent down{InputEvent::Kind::MouseDown};
    down.button = button;
    down.position = position;
    Add(down, frame);
    InputEvent up = down;
    up.kind = InputEvent::Kind::MouseUp;
    Add(up, frame + 1);
}

void InputQueue::Tap(int fingerId, Vector2 position, int frame) {
    InputEvent down{InputEvent::Kind::TouchDown};
    down.fingerId = fingerId;
    down.position = position;
    Add(down, frame);
    InputEvent up = down;
    up.kind = InputEvent::Kind::TouchUp;
    // In the same frame the release would overwrite the Began phase before anyone could read it.
    Add(up, frame + 1);
}

void InputQueue::Drag(const std::vector<Vector2>& path, int button, int frame) {
    if (path.empty()) return;
    MoveMouse(path.front(), frame);
    InputEvent down{InputEvent::Kind::MouseDown};
    down.button = button;
    down.position = path.front();
    Add(down, frame);
    // One point per frame: a path of three points from frame 0 presses at 0, moves at 1 and 2, and
    // releases at 3. A single point acts like a click.
    for (size_t i = 1; i < path.size(); ++i) MoveMouse(path[i], frame + static_cast<int>(i));
    InputEvent up = down;
    up.kind = InputEvent::Kind::MouseUp;
    up.position = path.back();
    Add(up, frame + static_cast<int>(path.size()));
}

void InputQueue::Scroll(Vector2 position, float amount, int frame) {
    MoveMouse(position, frame);
    InputEvent e{InputEvent::Kind::Scroll};
    // The wheel amount travels in the position's y, which BeginFrame adds to the frame's scroll.
    e.position = {0, amount};
    Add(e, frame);
}

void InputQueue::Type(const std::string& text, int frame) {
    InputEvent e{InputEvent::Kind::Text};
    e.text = text;
    Add(e, frame);
}

std::vector<InputEvent> InputQueue::TakeFrame() {
    if (frames_.empty()) return {};
    std::vector<InputEvent> frame = std::move(frames_.front());
    // Taking a frame moves the rest up by one, so an event queued for frame 3 is now at frame 2.
    frames_.pop_front();
    return frame;
}

// ---- the frame's state ----

InputState::InputState(World& world) : world_(world) {
    // The world's callback keeps this pointer, so the state has to stay in place for as long as
    // the world runs its frames.
    world.AddPhaseWork(FramePhase::Input, [this] { BeginFrame(); });
}

bool InputState::Has(const std::vector<KeyCode>& keys, KeyCode key) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

void InputState::BeginFrame() {
    // Edges, scroll and text last a single frame, while held keys, held buttons and the pointer
    // position carry over.
    down_.clear();
    up_.clear();
    for (int b = 0; b < 3; ++b) mouseDown_[b] = mouseUp_[b] = false;
    scroll_ = {};
    text_.clear();
    // A finished touch stays readable for the whole frame it ended in and goes only now, before
    // new events are applied.
    std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    for (Touch& t : touches_) {
        // A finger without an event this frame keeps this phase and a zero delta.
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
    // The pointer is good only until touches_ changes, as adding a touch may move the list.
    auto touch = [this](int id) -> Touch* {
        for (Touch& t : touches_)
            if (t.fingerId == id) return &t;
        return nullptr;
    };
    for (const InputEvent& e : queue.TakeFrame()) {
        // Guards the three-element button arrays; events for other buttons are ignored.
        bool validButton = e.button >= 0 && e.button < 3;
        switch (e.kind) {
            case InputEvent::Kind::KeyDown:
                // A repeated press of a held key makes no second down edge.
                if (!Has(held_, e.key)) held_.push_back(e.key), down_.push_back(e.key);
                break;
            case InputEvent::Kind::KeyUp:
                // Down and up in one frame set both edges and leave the key not held.
                if (Has(held_, e.key)) std::erase(held_, e.key), up_.push_back(e.key);
                break;
            case InputEvent::Kind::MouseMove: mousePosition_ = e.position; break;
            case InputEvent::Kind::MouseDown:
                // Likewise a press counts only from the released state, so button 0 held by a
                // finger gives no second edge.
                if (validButton && !mouseHeld_[e.button]) mouseHeld_[e.button] = mouseDown_[e.button] = true;
                break;
            case InputEvent::Kind::MouseUp:
                if (validButton && mouseHeld_[e.button]) mouseHeld_[e.button] = false, mouseUp_[e.button] = true;
                break;
            // Several wheel events in one frame add up.
            case InputEvent::Kind::Scroll: scroll_ = scroll_ + e.position; break;
            case InputEvent::Kind::TouchDown:
                if (!touch(e.fingerId)) {
                    touches_.push_back({e.fingerId, e.position, {}, TouchPhase::Began, 1});
                    // The first finger down also stands for mouse button 0 (readers of the primary button see it).
                    if (!primaryFinger_ && !mouseHeld_[0]) {
                        // Remembered so that only this finger moves the pointer and releases the
                        // button.
                        primaryFinger_ = e.fingerId;
                        mousePosition_ = e.position;
                        mouseHeld_[0] = mouseDown_[0] = true;
                    }
                }
                break;
            case InputEvent::Kind::TouchMove:
                if (Touch* t = touch(e.fingerId)) {
                    // Moves within a frame add up: 10 to 14 to 20 gives a delta of 4 + 6 = 10.
                    t->deltaPosition = t->deltaPosition + (e.position - t->position);
                    t->position = e.position;
                    // A finger that lands and moves in the same frame still reports its beginning.
                    if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
                    if (primaryFinger_ == e.fingerId) mousePosition_ = e.position;
                }
                break;
            case InputEvent::Kind::TouchUp:
            case InputEvent::Kind::TouchCancel:
                if (Touch* t = touch(e.fingerId)) {
                    // The way to the release point counts as movement too.
                    t->deltaPosition = t->deltaPosition + (e.position - t->position);
                    t->position = e.position;
                    t->phase = e.kind == InputEvent::Kind::TouchUp ? TouchPhase::Ended : TouchPhase::Canceled;
                    if (primaryFinger_ == e.fingerId) {
                        // Another finger already down does not take over; the role is given out
                        // only on a new touch.
                        primaryFinger_.reset();
                        mousePosition_ = e.position;
                        // A mouse release may have freed the button already, and then no second up
                        // edge is made.
                        if (mouseHeld_[0]) mouseHeld_[0] = false, mouseUp_[0] = true;
                    }
                }
                break;
            case InputEvent::Kind::Text: text_ += e.text; break;
        }
    }
}

// Comparing frame numbers silences the queries for the rest of the frame without erasing anything,
// so a key still held reads as held again in the next one.
bool InputState::Reset() const { return resetFrame_ == world_.time().frameCount; }
void InputState::ResetInputAxes() { resetFrame_ = world_.time().frameCount; }

bool InputState::GetKey(KeyCode key) const { return !Reset() && Has(held_, key); }
bool InputState::GetKeyDown(KeyCode key) const { return !Reset() && Has(down_, key); }
bool InputState::GetKeyUp(KeyCode key) const { return !Reset() && Has(up_, key); }
// The range is tested first, so a bad button number gives false and never indexes the array.
bool InputState::GetMouseButton(int b) const { return b >= 0 && b < 3 && !Reset() && mouseHeld_[b]; }
bool InputState::GetMouseButtonDown(int b) const { return b >= 0 && b < 3 && !Reset() && mouseDown_[b]; }
bool InputState::GetMouseButtonUp(int b) const { return b >= 0 && b < 3 && !Reset() && mouseUp_[b]; }

Touch InputState::GetTouch(int index) const {
    // An index out of range gives a default touch.
    if (index < 0 || index >= touchCount()) return {};
    return touches_[static_cast<size_t>(index)];
}

const std::string& InputState::inputString() const {
    // The function returns a reference, so the empty answer needs a string that outlives the call.
    static const std::string empty;
    return Reset() ? empty : text_;
}

const ProjectSettings::InputAxis* InputState::FindAxis(const std::string& name) const {
    // The first axis with the name wins. The pointer leads into the world's settings and is good
    // only while that list is unchanged.
    for (const auto& axis : world_.settings().input)
        if (axis.name == name) return &axis;
    return nullptr;
}

float InputState::GetAxis(const std::string& name) const {
    if (Reset()) return 0;
    // A tenth of a wheel notch per unit.
    if (name == "Mouse ScrollWheel") return scroll_.y * 0.1f;
    // The wheel was answered above, so an axis of that name in the settings is not consulted.
    const auto* axis = FindAxis(name);
    if (!axis) return 0;
    // The value is -1, 0 or 1 with no smoothing, and both keys held together cancel to 0.
    return (Has(held_, axis->positive) ? 1.0f : 0.0f) - (Has(held_, axis->negative) ? 1.0f : 0.0f);
}

bool InputState::GetButton(const std::string& name) const {
    const auto* a = FindAxis(name);
    // Either key of the axis works as the button; an unknown name reads as not pressed.
    return a && (GetKey(a->positive) || GetKey(a->negative));
}
bool InputState::GetButtonDown(const std::string& name) const {
    const auto* a = FindAxis(name);
    // Pressing the second key while the first is held counts as a new press.
    return a && (GetKeyDown(a->positive) || GetKeyDown(a->negative));
}
bool InputState::GetButtonUp(const std::string& name) const {
    const auto* a = FindAxis(name);
    return a && (GetKeyUp(a->positive) || GetKeyUp(a->negative));
}

// ---- the facade ----

namespace {
// Looked up on every call, so a change of the current world takes effect at once.
InputState& Current() { return World::Current().Service<InputState>(); }
}  // namespace

bool Input::GetKey(KeyCode key) { return Current().GetKey(key); }
bool Input::GetKeyDown(KeyCode key) { return Current().GetKeyDown(key); }
bool Input::GetKeyUp(KeyCode key) { return Current().GetKeyUp(key); }
bool Input::GetMouseButton(int button) { return Current().GetMouseButton(button); }
bool Input::GetMouseButtonDown(int button) { return Current().GetMouseButtonDown(button); }
bool Input::GetMouseButtonUp(int button) { return Current().GetMouseButtonUp(button); }
Vector2 Input::mousePosition() { return Current().mousePosition(); }
Vector2 Input::mouseScrollDelta() { return Current().mouseScrollDelta(); }
float Input::GetAxis(const std::string& name) { return Current().GetAxis(name); }
bool Input::GetButton(const std::string& name) { return Current().GetButton(name); }
bool Input::GetButtonDown(const std::string& name) { return Current().GetButtonDown(name); }
bool Input::GetButtonUp(const std::string& name) { return Current().GetButtonUp(name); }
int Input::touchCount() { return Current().touchCount(); }
Touch Input::GetTouch(int index) { return Current().GetTouch(index); }
// Returns a copy, which stays whole when the next frame clears the text.
std::string Input::inputString() { return Current().inputString(); }
void Input::ResetInputAxes() { Current().ResetInputAxes(); }
InputQueue& Input::queue() { return Current().queue; }

}  // namespace korv::engine
