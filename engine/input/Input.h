#pragma once
// Keys, mouse buttons, the scroll wheel, touches and typed text. Everything
// comes from one input queue, which tests fill frame by frame and a window
// host fills as events arrive; the frame's queued-input phase takes the next
// frame's events and updates what the readers below see for the frame.
//
// Screen positions are in pixels from the lower left corner.

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/World.h"
#include "engine/input/KeyCode.h"
#include "engine/maths/Vector.h"

namespace korv::engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
    int tapCount = 1;
};

struct InputEvent {
    enum class Kind { KeyDown, KeyUp, MouseMove, MouseDown, MouseUp, Scroll, TouchDown, TouchMove, TouchUp, TouchCancel, Text };
    InputEvent() = default;
    explicit InputEvent(Kind k, KeyCode code = KeyCode::None) : kind(k), key(code) {}

    Kind kind = Kind::KeyDown;
    KeyCode key = KeyCode::None;
    int button = 0;      // mouse button 0..2
    int fingerId = 0;    // touches
    Vector2 position;    // mouse and touch events; the scroll amount for Scroll
    std::string text;    // Text
};

// Events by frame: frame 0 is the next frame to run.
class InputQueue {
public:
    void Add(InputEvent event, int frame = 0);
    // Down in the frame, up in the next one.
    void KeyPress(KeyCode key, int frame = 0);
    // Move and press in the frame, release in the next one.
    void Click(Vector2 position, int button = 0, int frame = 0);
    // A touch that begins in the frame and ends in the next one.
    void Tap(int fingerId, Vector2 position, int frame = 0);
    // Press at the first point, one point per frame after, release at the last point in the frame after it.
    void Drag(const std::vector<Vector2>& path, int button = 0, int frame = 0);
    void MoveMouse(Vector2 position, int frame = 0);
    void Scroll(Vector2 position, float amount, int frame = 0);
    void Type(const std::string& text, int frame = 0);

    // The next frame's events, taken off the queue.
    std::vector<InputEvent> TakeFrame();
    bool Empty() const { return frames_.empty(); }

private:
    std::deque<std::vector<InputEvent>> frames_;
};

// What the readers see this frame; a world service.
class InputState : public WorldService {
public:
    explicit InputState(World& world);

    InputQueue queue;

    bool GetKey(KeyCode key) const;
    bool GetKeyDown(KeyCode key) const;
    bool GetKeyUp(KeyCode key) const;
    bool GetMouseButton(int button) const;
    bool GetMouseButtonDown(int button) const;
    bool GetMouseButtonUp(int button) const;
    Vector2 mousePosition() const { return mousePosition_; }
    // Mouse button 0 (or the finger standing for it) as the frame's events left it, whatever readers reset.
    struct PrimaryPointer {
        bool down = false, up = false, held = false;
        Vector2 position;
    };
    PrimaryPointer primaryPointer() const { return {mouseDown_[0], mouseUp_[0], mouseHeld_[0], mousePosition_}; }
    Vector2 mouseScrollDelta() const { return Reset() ? Vector2{} : scroll_; }
    // "Mouse ScrollWheel" (a tenth per wheel notch), and the named axes of the project settings; 0 for unknown names.
    float GetAxis(const std::string& name) const;
    // Named buttons of the project settings (an axis's keys); false for unknown names.
    bool GetButton(const std::string& name) const;
    bool GetButtonDown(const std::string& name) const;
    bool GetButtonUp(const std::string& name) const;
    int touchCount() const { return Reset() ? 0 : static_cast<int>(touches_.size()); }
    Touch GetTouch(int index) const;
    const std::string& inputString() const;
    // Readers later in this frame see no keys, buttons, axes or touches.
    void ResetInputAxes();

    // Applies the next frame's events (the queued-input phase).
    void BeginFrame();

private:
    bool Reset() const;
    static bool Has(const std::vector<KeyCode>& keys, KeyCode key);
    const ProjectSettings::InputAxis* FindAxis(const std::string& name) const;

    World& world_;
    std::vector<KeyCode> held_, down_, up_;
    bool mouseHeld_[3] = {}, mouseDown_[3] = {}, mouseUp_[3] = {};
    Vector2 mousePosition_, scroll_;
    std::vector<Touch> touches_;
    // The finger that drives mouse button 0 and the pointer position while it is down.
    std::optional<int> primaryFinger_;
    std::string text_;
    int resetFrame_ = -1;
};

// The current world's input, under the names the client code uses.
struct Input {
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector2 mousePosition();
    static Vector2 mouseScrollDelta();
    static float GetAxis(const std::string& name);
    static bool GetButton(const std::string& name);
    static bool GetButtonDown(const std::string& name);
    static bool GetButtonUp(const std::string& name);
    static int touchCount();
    static Touch GetTouch(int index);
    static std::string inputString();
    static void ResetInputAxes();
    static InputQueue& queue();
};

}  // namespace korv::engine
