/*
 * Checks on every update whether the battle's current unit lies outside the camera's viewport, and
 * if so places a marker on the canvas and turns its arrow. Update projects the unit to viewport
 * coordinates, gives them to TrackerPosition with the canvas size and to ArrowAngle with the
 * camera's pixel size, then shows the marker. A click runs OnGoToUnit, which hides the marker and
 * raises _waitCameraMove, and Update then holds off while the camera reports movement. Awake
 * prepares what the others use: the canvas rectangle and the listener id that OnDestroy hands
 * back.
 */
#include "hud/UnitTracker.h"

#include <cmath>

#include "battle/GameLogic.h"
#include "battle/units/Unit.h"
#include "engine/ComponentType.h"
#include "engine/FieldCodecList.h"
#include "engine/GameObject.h"
#include "engine/maths/Mathf.h"
#include "engine/maths/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "presentation/camera/CameraMovement.h"

namespace KorvaneCommon::UI {

namespace engine = korv::engine;
using engine::Mathf;

void UnitTracker::RegisterType() {
    engine::ComponentTypes::Register<UnitTracker>("UnitTracker")
        .Field("_trackerObject", &UnitTracker::_trackerObject)
        .Field("_directionRoot", &UnitTracker::_directionRoot)
        .Field("_canvas", &UnitTracker::_canvas)
        .Field("_trackerButton", &UnitTracker::_trackerButton)
        .Field("_waitCameraMove", &UnitTracker::_waitCameraMove)
        .Field("_cameraMovement", &UnitTracker::_cameraMovement);
}

void UnitTracker::Awake() {
    SetVisible(false);
    if (_canvas) _canvasRect = engine::AsRect(_canvas->transform());
    if (_trackerButton) _clickId = _trackerButton->onClick.AddListener([this] { OnGoToUnit(); });
}

void UnitTracker::OnDestroy() {
    if (_trackerButton) _trackerButton->onClick.RemoveListener(_clickId);
}

void UnitTracker::Start() {
    // Replaces the registered reference when a GameLogic exists by now; otherwise the registered
    // one stays in use.
    if (korv::client::GameLogic* logic = korv::client::GameLogic::Get()) _cameraMovement = logic->GetCameraMovement();
}

void UnitTracker::SetVisible(bool visible) {
    if (_trackerObject) _trackerObject->gameObject()->SetActive(visible);
}

bool UnitTracker::IsVisible() const { return _trackerObject && _trackerObject->gameObject()->activeSelf(); }

namespace {
engine::Vector2 Rounded(engine::Vector2 v) {
    return {static_cast<float>(Mathf::RoundToInt(v.x)), static_cast<float>(Mathf::RoundToInt(v.y))};
}
}  // namespace

engine::Vector2 UnitTracker::TrackerPosition(Vector3 viewport, Vector2 canvasSize) const {
    float x = viewport.x, y = viewport.y;
    if (viewport.z < 0) {
        x = -x;
        y = -y;
    }
    const float width = canvasSize.x, height = canvasSize.y;
    // Viewport coordinates start at a corner, while the anchored position is measured from the
    // canvas centre, hence the half size taken off. On a 1000 by 600 canvas the point (1.5, 0.5)
    // gives (1000, 0); a marker reaching 50 to each side of its pivot is then pulled back to (450,
    // 0).
    Vector2 position = Rounded({x * width - width / 2, y * height - height / 2});
    // The marker's own rect about its pivot.
    const engine::Rect own = _trackerObject ? _trackerObject->rect() : engine::Rect{};
    if (position.x + own.xMin() < -width / 2) position.x = -width / 2 - own.xMin();
    else if (position.x + own.xMax() > width / 2) position.x = width / 2 - own.xMax();
    if (position.y + own.yMin() < -height / 2) position.y = -height / 2 - own.yMin();
    else if (position.y + own.yMax() > height / 2) position.y = height / 2 - own.yMax();
    return Rounded(position);
}

float UnitTracker::ArrowAngle(Vector3 viewport, Vector2 pixelSize) {
    float x = viewport.x, y = viewport.y;
    if (viewport.z < 0) {
        x = -x;
        y = -y;
    }
    const float dx = x * pixelSize.x - pixelSize.x / 2;
    const float dy = y * pixelSize.y - pixelSize.y / 2;
    // atan only covers -90 to 90 degrees, so a target left of the centre needs the half turn
    // added: dx -100 and dy 100 give -45, then 135. A dx of zero makes the quotient infinite and
    // the angle 90 or -90, as long as dy isn't zero.
    float angle = std::atan(dy / dx) * Mathf::Rad2Deg;
    if (dx < 0) angle += 180;
    return angle;
}

void UnitTracker::Update() {
    if (_waitCameraMove && _cameraMovement && _cameraMovement->IsMove()) return;
    // Cleared at the first update that finds the camera at rest, so later camera moves don't hold
    // the marker back unless it is clicked again.
    _waitCameraMove = false;
    korv::client::GameLogic* logic = korv::client::GameLogic::Get();
    Unit* unit = logic ? logic->GetCurrentUnit() : nullptr;
    if (!unit || unit->IsDead()) {
        SetVisible(false);
        return;
    }
    engine::Camera* camera = engine::Camera::main();
    engine::Transform* unitTransform = unit->GetTransform();
    if (!camera || !unitTransform) return;
    const Vector3 v = camera->WorldToViewportPoint(unitTransform->position());
    if (v.x >= 0 && v.x <= 1 && v.y >= 0 && v.y <= 1) {
        SetVisible(false);
        return;
    }
    const engine::Rect canvas = _canvasRect ? _canvasRect->rect() : engine::Rect{};
    if (_trackerObject) _trackerObject->SetAnchoredPosition(TrackerPosition(v, {canvas.width, canvas.height}));
    const float angle = ArrowAngle(v, {static_cast<float>(camera->pixelWidth()), static_cast<float>(camera->pixelHeight())});
    // The extra 90 degrees make the unrotated arrow stand for a target straight below, where
    // ArrowAngle gives -90 and the sum is 0.
    if (_directionRoot) _directionRoot->transform()->SetRotation(engine::Quaternion::Euler({0, 0, angle + 90}));
    SetVisible(true);
}

void UnitTracker::OnGoToUnit() {
    korv::client::GameLogic* logic = korv::client::GameLogic::Get();
    Unit* unit = logic ? logic->GetCurrentUnit() : nullptr;
    if (logic && unit) logic->CenterCameraOnObject(unit->gameObject(), false, true, true, false);
    SetVisible(false);
    _waitCameraMove = true;
}

}  // namespace KorvaneCommon::UI
