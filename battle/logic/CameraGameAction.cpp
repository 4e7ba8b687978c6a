#include "battle/logic/CameraGameAction.h"

#include "core/Exceptions.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

// No level scene has a camera rig yet: every camera action keeps the state
// None from its construction on.
CameraGameAction::CameraGameAction(Type type, bool playTurnEffect) : _type(type), _playTurnEffect(playTurnEffect) {}

CameraGameAction::CameraGameAction(const korv::engine::GameObject* obj, bool playTurnEffect)
    : CameraGameAction(Type::MoveToPosition, playTurnEffect) {
    if (!obj) throw korv::ArgumentNullException("CameraGameAction: the object is null");
    _position = obj->transform()->position();
}

CameraGameAction::CameraGameAction(korv::engine::Vector3 position) : CameraGameAction(Type::MoveToPosition, false) {
    _position = position;
}

CameraGameAction::CameraGameAction(korv::engine::Transform* transform, int32_t trackId)
    : CameraGameAction(Type::PlayTrack, false) {
    _transform = transform;
    _trackId = trackId;
}

korv::engine::Transform* CameraGameAction::GetTransform() const { return _transform.get(); }

// The states after None belong to a rig's move or track; at None the action is finished.
GameActionResult CameraGameAction::OnUpdate() {
    _state = State::None;
    return GameActionResult(false, false);
}
