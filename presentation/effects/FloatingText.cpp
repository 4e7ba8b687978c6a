/*
 * Moves and fades one text, then destroys its object. Prepare stores the target and offset and
 * places the text before switching the component on, so it is in position when updates begin. From
 * then on each Update adds to the rise, places the text again and lowers the alpha.
 */
#include "presentation/effects/FloatingText.h"

#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/maths/Quaternion.h"
#include "engine/render/Camera.h"

using korv::engine::Vector3;

void FloatingText::RegisterType() {
    korv::engine::ComponentTypes::Register<FloatingText>(TYPE_NAME)
        .Field("speed", &FloatingText::speed)
        .Field("lifeTime", &FloatingText::lifeTime)
        .Field("textMesh", &FloatingText::textMesh);
}

void FloatingText::Awake() {
    // The flag keeps an Awake that comes after Prepare from switching the text off again.
    if (!_prepared) SetEnabled(false);
}

void FloatingText::Prepare(const std::string& text, korv::engine::Transform* target, Vector3 offset) {
    if (!target) return;
    if (korv::engine::TextMesh* mesh = textMesh.get()) mesh->text = text;
    _target = target;
    _offset = offset;
    _screenOffset = Vector3::zero();
    _prepared = true;
    Place();
    SetEnabled(true);
}

void FloatingText::Place() {
    if (!_cameraSearched) {
        _cameraSearched = true;
        _mainCamera = korv::engine::Camera::main();
    }
    korv::engine::Transform* target = _target.get();
    korv::engine::Camera* camera = _mainCamera.get();
    // With the target or the camera gone the text stays where it last was, but Update still fades
    // and destroys it.
    if (!target || !camera) return;
    transform()->SetPosition(target->position() + _offset + _screenOffset);
    const korv::engine::Transform& view = *camera->transform();
    transform()->SetRotation(korv::engine::Quaternion::LookRotation(view.forward(), view.up()));
}

void FloatingText::Update() {
    const float dt = korv::engine::Time::deltaTime();
    _screenOffset = _screenOffset + Vector3::up() * (speed * dt);
    Place();
    if (_alpha > 0) {
        // With lifeTime 1 and steps of 0.25 s, alpha goes 0.75, 0.5, 0.25, 0; the fifth Update
        // finds 0 and destroys the object.
        _alpha -= dt / lifeTime;
        if (korv::engine::TextMesh* mesh = textMesh.get()) mesh->color.a = _alpha;
    } else {
        gameObject()->world().Destroy(gameObject());
    }
}
