/*
 * Turns horizontal drag distance into degrees about the model's y axis and, with addMomentum,
 * keeps turning it after release. OnDrag applies each angle at once and also feeds it to
 * _momentum. OnPress decides when Update may run on that stored movement: a press stops it and
 * clears the momentum, a release starts it. Update then applies _momentum.val per frame until none
 * is left.
 */
#include "ui/UISlideObjectRotate.h"

#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/input/Screen.h"
#include "engine/maths/Mathf.h"

namespace KorvaneCommon::UI {

namespace engine = korv::engine;

void UISlideObjectRotate::RegisterType() {
    engine::ComponentTypes::Register<UISlideObjectRotate>("UISlideObjectRotate")
        .Field("objectToRotate", &UISlideObjectRotate::objectToRotate)
        .Field("addMomentum", &UISlideObjectRotate::addMomentum)
        .Message("OnPress", &UISlideObjectRotate::OnPress);
}

engine::Transform* UISlideObjectRotate::Model() const { return objectToRotate ? objectToRotate.get() : transform(); }

void UISlideObjectRotate::ResetRotation() { Model()->SetRotation(engine::Quaternion::identity()); }

void UISlideObjectRotate::ApplyRotation(engine::Vector3 angles) {
    const engine::Vector3 euler = Model()->localEulerAngles();
    // Repeat brings each old angle into 0 to 360 before adding: -30 becomes 330, and a turn of -90
    // gives 240.
    Model()->SetLocalEulerAngles({engine::Mathf::Repeat(euler.x, 360) + angles.x, engine::Mathf::Repeat(euler.y, 360) + angles.y,
                                  engine::Mathf::Repeat(euler.z, 360) + angles.z});
}

void UISlideObjectRotate::OnPress(bool pressed) {
    if (!addMomentum) return;
    _isUpdating = !pressed;
    if (pressed) _momentum.Reset();
}

void UISlideObjectRotate::OnBeginDrag(engine::PointerEventData&) {
    if (_rotatorCallback) _rotatorCallback(true);
}

void UISlideObjectRotate::OnDrag(engine::PointerEventData& data) {
    if (data.delta.x == 0) return;
    const float width = static_cast<float>(engine::Screen::width());
    if (width <= 0) return;
    // A 270-pixel move on a 1080-pixel screen gives 270 * -360 / 1080 = -90 degrees.
    const float angle = data.delta.x * -360.0f / width;
    ApplyRotation({0, angle, 0});
    if (addMomentum) _momentum.AddMove({0, angle, 0});
}

void UISlideObjectRotate::OnEndDrag(engine::PointerEventData&) {
    if (_rotatorCallback) _rotatorCallback(false);
}

void UISlideObjectRotate::Update() {
    if (!_isUpdating) return;
    _momentum.Update(engine::Time::deltaTime());
    if (_momentum.IsMomentumLeft()) ApplyRotation(_momentum.val);
    else _isUpdating = false;
}

}  // namespace KorvaneCommon::UI
