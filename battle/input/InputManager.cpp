/*
 * Turns the device's raw mouse and finger state into one record per pointer each frame, and
 * answers the scene's questions from those records. Update first settles whether a widget owns the
 * press, then runs buttons and fingers through the same press, drag and click rules, and last
 * measures the two-finger turn from the refreshed positions. A captured press is still tracked in
 * the records: the yes-or-no queries hide it, while position, delta and scroll amount keep
 * reporting.
 */
#include "battle/input/InputManager.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/oldui/OldInput.h"
#include "engine/physics/Physics.h"
#include "engine/platform/SystemInfo.h"
#include "engine/render/Camera.h"

namespace engine = korv::engine;
using engine::Vector2;

namespace {
constexpr int kInputManagerExecutionOrder = -100;
}  // namespace

void InputManager::RegisterType() {
    // Before the scene's other behaviours, so that every reader sees this frame's answers.
    engine::ComponentTypes::Register<InputManager>(SINGLETON_NAME)
        .Order(kInputManagerExecutionOrder)
        .Field("mouseDragTreshold", &InputManager::mouseDragTreshold)
        .Field("touchDragTreshold", &InputManager::touchDragTreshold)
        .Field("rotationGestureMinAngle", &InputManager::rotationGestureMinAngle)
        .Field("touchPinchMin", &InputManager::touchPinchMin);
}

void InputManager::Awake() {
    // Platforms matching neither branch keep both defaults on; they process both sources, but the
    // queries then answer from the mouse.
    const engine::RuntimePlatform platform = engine::ApplicationInfo::platform();
    if (platform == engine::RuntimePlatform::Android || platform == engine::RuntimePlatform::IPhonePlayer) {
        _useMouse = false;
        _useTouch = true;
    } else if (engine::ApplicationInfo::isEditor() &&
               (platform == engine::RuntimePlatform::WindowsPlayer || platform == engine::RuntimePlatform::OSXPlayer)) {
        _isEditor = true;
        _useTouch = false;
    }
    if (auto* uiCamera = gameObject()->world().FindObjectOfType<engine::UICamera>()) _uiCamera = uiCamera->cachedCamera();
}

void InputManager::Update() {
    CheckWidgetCapture();
    if (!_useMouse) {
        if (!_useTouch) return;
        if (!_isEditor) {
            ProcessTouches();
            ProcessRotationGesture();
            return;
        }
    }
    ProcessMouse();
    if (_useTouch) {
        ProcessTouches();
        ProcessRotationGesture();
    }
}

// ---- queries ----

const InputManager::MouseOrTouch* InputManager::PrimaryRecord() const {
    // Clicks and drags come from the left button or from finger 0 alone, so a second finger cannot
    // click.
    if (MouseMode()) return &_mouse[0];
    return _touches.Find(DEFAULT_TOUCH_ID);
}

Vector2 InputManager::GetPosition() const {
    if (MouseMode()) return _mouse[0].pos;
    // Takes whichever record comes first, which need not be finger 0, the one the press queries
    // use.
    return _touches.empty() ? Vector2{} : _touches.begin()->second.pos;
}

Vector2 InputManager::GetDelta() const {
    if (MouseMode()) return _mouse[0].delta;
    return _touches.empty() ? Vector2{} : _touches.begin()->second.delta;
}

bool InputManager::IsPressed() const {
    const MouseOrTouch* record = PrimaryRecord();
    return !WorldInputHidden() && record && record->pressStarted;
}

bool InputManager::IsClicked() const {
    const MouseOrTouch* record = PrimaryRecord();
    return !WorldInputHidden() && record && record->click;
}

bool InputManager::IsDrag() const {
    const MouseOrTouch* record = PrimaryRecord();
    return !WorldInputHidden() && record && record->dragStarted;
}

float InputManager::GetScrollDelta() const {
    if (MouseMode()) return engine::Input::GetAxis("Mouse ScrollWheel");
    // A pinch reports nothing until its accumulated travel reaches touchPinchMin, so small finger
    // jitter does not zoom.
    return _overallPinch < touchPinchMin ? 0.0f : PinchDelta();
}

bool InputManager::IsScrolled() const { return !WorldInputHidden() && std::fabs(GetScrollDelta()) > 0; }

bool InputManager::IsRotating() const { return !WorldInputHidden() && _rotateStarted; }

// ---- the frame's steps ----

void InputManager::CheckWidgetCapture() {
    engine::Camera* camera = _uiCamera.get();
    if (!camera) return;
    // The capture outlives the release by one frame, so the click produced on the release frame is
    // still hidden. Clearing it here falls through, so a new press in this same frame is tested at
    // once.
    if (_uiProcessEnd) {
        _uiProcessInput = false;
        _uiProcessEnd = false;
    } else if (_uiProcessInput) {
        if (!engine::Input::GetMouseButton(0)) _uiProcessEnd = true;
        return;
    }
    if (!engine::Input::GetMouseButtonDown(0)) return;
    const Vector2 pointer = engine::Input::mousePosition();
    const engine::Ray ray = camera->ScreenPointToRay({pointer.x, pointer.y, 0});
    engine::RaycastHit hit;
    // Only colliders on the UI camera's own layer can capture the press.
    const int mask = 1 << camera->gameObject()->layer();
    if (engine::Physics::Raycast(ray, hit, std::numeric_limits<float>::infinity(), mask)) _uiProcessInput = true;
}

void InputManager::ProcessMouse() {
    if (!MouseAllowed()) return;
    const Vector2 position = engine::Input::mousePosition();
    _mouse[0].pos = position;
    _mouse[0].delta = position - _lastTouchPosition;
    _lastTouchPosition = position;
    const float threshold = mouseDragTreshold;
    // The three buttons share one position and delta but keep separate press, drag and click
    // states.
    for (int b = 0; b < 3; ++b) {
        MouseOrTouch& record = _mouse[b];
        record.pos = _mouse[0].pos;
        record.delta = _mouse[0].delta;
        ProcessRecord(record, engine::Input::GetMouseButtonDown(b), engine::Input::GetMouseButtonUp(b), threshold);
    }
}

void InputManager::ProcessTouches() {
    if (!MouseAllowed()) return;
    // A tapped finger's record was kept for one extra frame so that IsClicked could see it; it
    // goes now. The ids are collected first because removing while iterating would disturb the
    // loop.
    std::vector<int> tapped;
    for (const auto& [id, record] : _touches)
        if (record.click) tapped.push_back(id);
    for (int id : tapped) _touches.Remove(id);
    const int count = engine::Input::touchCount();
    for (int i = 0; i < count; ++i) {
        const engine::Touch touch = engine::Input::GetTouch(i);
        MouseOrTouch* record = _touches.Find(touch.fingerId);
        if (!record) {
            _touches.Add(touch.fingerId, MouseOrTouch{});
            record = _touches.Find(touch.fingerId);
        }
        // A fresh record has touchBegan set, so a finger first seen in mid-touch, for instance
        // after skipped frames, still counts as pressed.
        const bool began = touch.phase == engine::TouchPhase::Began || record->touchBegan;
        const bool released = touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Canceled;
        record->touchBegan = false;
        // A new record has no earlier position, so subtracting it would give a false jump on the
        // first frame.
        record->delta = began ? Vector2{} : touch.position - record->pos;
        record->pos = touch.position;
        _lastTouchPosition = record->pos;
        ProcessRecord(*record, began, released, touchDragTreshold);
        if (released && !record->click) _touches.Remove(touch.fingerId);
    }
    // Absolute values add up, so spreading and closing both count towards the minimum; dropping
    // below two fingers starts the sum again.
    if (count > 1) _overallPinch += std::fabs(PinchDelta());
    else _overallPinch = 0;
}

// Click lasts for a single step, and a release counts as one only if the press never became a
// drag.
void InputManager::ProcessRecord(MouseOrTouch& record, bool pressed, bool released, float threshold) const {
    record.click = false;
    if (pressed) {
        record.pressStarted = true;
        record.dragStarted = false;
        record.totalDelta = {};
    } else if (record.delta.sqrMagnitude() > std::numeric_limits<float>::denorm_min()) {
        record.totalDelta = record.totalDelta + record.delta;
        // The threshold is a fraction of screen width: 0.02 on a 1920 pixel screen needs more than
        // 38.4 pixels of net movement. Once set, the drag holds until release or a new press, even
        // if the pointer returns.
        if (record.totalDelta.magnitude() > threshold * static_cast<float>(engine::Screen::width())) record.dragStarted = true;
    }
    if (released) {
        record.click = record.pressStarted && !record.dragStarted;
        record.pressStarted = false;
        record.dragStarted = false;
        record.totalDelta = {};
    }
}

float InputManager::PinchDelta() const {
    if (_touches.Count() < 2) return 0;
    auto it = _touches.begin();
    const MouseOrTouch& a = it->second;
    const MouseOrTouch& b = (++it)->second;
    // Both fingers must have passed the drag threshold, so one moving beside a resting one does
    // not zoom.
    if (!a.dragStarted || !b.dragStarted) return 0;
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(engine::Screen::height());
    const Vector2 current((a.pos.x - b.pos.x) / w, (a.pos.y - b.pos.y) / h);
    const Vector2 aBefore = a.pos - a.delta, bBefore = b.pos - b.delta;
    const Vector2 previous((aBefore.x - bBefore.x) / w, (aBefore.y - bBefore.y) / h);
    // Positive when the fingers spread. Scaling by width and height makes it independent of
    // resolution: a horizontal gap growing from 0.30 to 0.32 of the width gives 0.2.
    return (current.magnitude() - previous.magnitude()) * 10.0f;
}

void InputManager::ProcessRotationGesture() {
    if (_touches.Count() < 2 || engine::Input::touchCount() < 2) {
        _rotateGesture = false;
        _rotateStarted = false;
        return;
    }
    auto it = _touches.begin();
    const Vector2 first = it->second.pos;
    const Vector2 v = (++it)->second.pos - first;
    // The first frame with two fingers only stores the reference direction; later angles are
    // measured against it, not against the previous frame.
    if (!_rotateGesture) {
        _startRotationVector = v;
        _rotateGesture = true;
        return;
    }
    const Vector2 start = _startRotationVector;
    const float denominator = std::sqrt(v.sqrMagnitude() * start.sqrMagnitude());
    float angle = 0;
    // Coinciding fingers give no direction, so the angle stays 0 instead of dividing by zero. The
    // clamp keeps rounding from pushing acos outside its domain, and the factor converts radians
    // to degrees.
    if (denominator >= 1e-15f) angle = std::acos(std::clamp(Vector2::Dot(v, start) / denominator, -1.0f, 1.0f)) * 57.29578f;
    _currentRotationAngle = angle;
    if (!_rotateStarted && angle > rotationGestureMinAngle) _rotateStarted = true;
    // acos gives no direction, so the cross product supplies the sign: from (1,0) to (0,-1) it is
    // -1 and the angle becomes -90. The minimum is tested before this, so turns either way can
    // start the gesture.
    if (start.x * v.y - start.y * v.x < 0) _currentRotationAngle = -angle;
}
