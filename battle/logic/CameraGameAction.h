#pragma once
// A move of the camera rig to a position, or a camera track played on a scene
// node, optionally hiding the unit controls and stats meanwhile and showing
// the turn pop-up of the current unit's side at its end. Never paused. The
// rig is the scene's; a scene without one gets an action that finishes at its
// first step.

#include <cstdint>

#include "battle/logic/AbstractGameAction.h"
#include "core/EnumNames.h"
#include "engine/Object.h"
#include "engine/maths/Vector.h"

class CameraMovement;

namespace korv::engine {
class GameObject;
class Transform;
}  // namespace korv::engine

class CameraGameAction : public AbstractGameAction {
public:
    KORV_NESTED_ENUM(Type, int32_t,
        MoveToPosition = 0,
        PlayTrack = 1,
    )
    KORV_NESTED_ENUM(State, int32_t,
        None = 0,
        Prepare = 1,
        WaitEnd = 2,
        WaitRestore = 3,
    )

    // Starts at Prepare when the scene has a camera rig, else stays at None.
    CameraGameAction(Type type, bool playTurnEffect);
    // A move to the object's position at construction; a missing object is an argument error.
    CameraGameAction(const korv::engine::GameObject* obj, bool playTurnEffect);
    // A move to the position, without turn effect.
    explicit CameraGameAction(korv::engine::Vector3 position);
    // The track trackId played on the node, without turn effect.
    CameraGameAction(korv::engine::Transform* transform, int32_t trackId);

    void SetHideUI(bool hideUI) { _hideUI = hideUI; }
    void SetHideStats(bool hideStats) { _hideStats = hideStats; }

    Type GetType() const { return _type; }
    korv::engine::Vector3 Position() const { return _position; }
    korv::engine::Transform* GetTransform() const;
    int32_t TrackId() const { return _trackId; }
    State GetState() const { return _state; }
    bool HideUI() const { return _hideUI; }
    bool HideStats() const { return _hideStats; }
    bool PlayTurnEffect() const { return _playTurnEffect; }

protected:
    GameActionResult OnUpdate() override;

private:
    void PrepareMove(CameraMovement& rig);
    void Finish();

    korv::engine::Ref<CameraMovement> _cameraMovement;
    Type _type = Type::MoveToPosition;
    korv::engine::Vector3 _position;
    korv::engine::Ref<korv::engine::Transform> _transform;
    int32_t _trackId = 0;
    State _state = State::None;
    bool _hideUI = false;
    bool _hideStats = false;
    bool _playTurnEffect = false;
};
