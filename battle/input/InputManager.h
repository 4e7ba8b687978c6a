#pragma once
// The battle scene's touch input: the raw pointer of the device turned into
// the few questions the scene asks (pressed, clicked, dragging and by how much,
// zooming by wheel or pinch, turning two fingers). Phones read touches, the
// editor the mouse, other platforms both. A press that begins on a widget of
// the older toolkit hides all world input until the frame after its release.

#include <functional>

#include "core/Dictionary.h"
#include "engine/Object.h"
#include "engine/maths/Vector.h"
#include "shell/SceneSingleton.h"

namespace korv::engine {
class Camera;
}

class InputManager : public SceneSingleton<InputManager> {
public:
    static constexpr const char* SINGLETON_NAME = "InputManager";
    static constexpr int DEFAULT_TOUCH_ID = 0;

    // One pointer: the mouse with one of its buttons, or one finger.
    struct MouseOrTouch {
        korv::engine::Vector2 pos;
        korv::engine::Vector2 delta;
        korv::engine::Vector2 totalDelta;
        bool touchBegan = true;
        bool pressStarted = false;
        bool dragStarted = false;
        bool click = false;
    };

    // Set by other code; while it answers false the frame's mouse and touch processing is skipped.
    std::function<bool()> MouseAllowedChecker;
    float mouseDragTreshold = 0.02f;
    float touchDragTreshold = 0.03f;
    float rotationGestureMinAngle = 10;
    float touchPinchMin = 0.1f;

    static void RegisterType();

    void Awake() override;
    void Update() override;

    korv::engine::Vector2 GetPosition() const;
    korv::engine::Vector2 GetDelta() const;
    bool IsPressed() const;
    bool IsClicked() const;
    bool IsDrag() const;
    float GetScrollDelta() const;
    bool IsScrolled() const;
    bool IsRotating() const;
    float GetRotationAngle() const { return _currentRotationAngle; }
    bool IsUseMouse() const { return _useMouse; }
    int GetTouchCount() const { return static_cast<int>(_touches.Count()); }

    // Read directly by the camera rig as the gesture's sign when it snaps the view.
    float _currentRotationAngle = 0;

private:
    bool MouseMode() const { return _useMouse || (_useTouch && _isEditor); }
    bool WorldInputHidden() const { return _uiProcessInput; }
    // The record the press, click and drag questions read; null when none.
    const MouseOrTouch* PrimaryRecord() const;
    bool MouseAllowed() const { return !MouseAllowedChecker || MouseAllowedChecker(); }
    void CheckWidgetCapture();
    void ProcessMouse();
    void ProcessTouches();
    void ProcessRotationGesture();
    void ProcessRecord(MouseOrTouch& record, bool pressed, bool released, float threshold) const;
    float PinchDelta() const;

    MouseOrTouch _mouse[3];
    korv::Dictionary<int, MouseOrTouch> _touches;
    korv::engine::Vector2 _lastTouchPosition;
    bool _useMouse = true;
    bool _useTouch = true;
    bool _isEditor = false;
    bool _uiProcessInput = false;
    bool _uiProcessEnd = false;
    korv::engine::Ref<korv::engine::Camera> _uiCamera;
    bool _rotateGesture = false;
    bool _rotateStarted = false;
    korv::engine::Vector2 _startRotationVector;
    float _overallPinch = 0;
};
