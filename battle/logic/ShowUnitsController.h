#pragma once
// The reveal of units a spawner brought onto the board: they stay invisible
// until the reveal starts, then appear (with their spawn animation when
// asked), the camera may fly a show track around them, and the reveal waits
// until camera and spawn animations are done. The spawn action makes and
// steps it. Main thread only.

#include <cstdint>
#include <vector>

#include "core/EnumNames.h"
#include "engine/Object.h"

class CameraMovement;
class Unit;
namespace korv::engine {
class GameObject;
class Transform;
}  // namespace korv::engine

class ShowUnitsController {
public:
    KORV_NESTED_ENUM(State, int32_t,
        None = 0,
        PrepareTrack = 1,
        StartTrack = 2,
        ShowTrack = 3,
        RestoreCamera = 4,
    )

    ShowUnitsController() = default;
    ~ShowUnitsController();
    ShowUnitsController(const ShowUnitsController&) = delete;
    ShowUnitsController& operator=(const ShowUnitsController&) = delete;

    // With no ids, or without the scene's camera rig, the reveal is over at once
    // (the units are left as they are); otherwise the units' meshes are turned off.
    void Init(const std::vector<int32_t>& units, bool playTrack, bool playSpawnAnimation);
    // The frame's step: true while the reveal runs, false once it is over.
    bool Update();

    State GetState() const { return _state; }
    // The marker at the focus of a reveal of several units, while it exists.
    korv::engine::GameObject* focusMarker() const { return _gameObject.get(); }

private:
    // The focus: one unit's own node; for several a marker at the centre of their box,
    // turned like a unit picked at random, its heading within 30 degrees of that unit's.
    korv::engine::Transform* CalculatePosition();
    void StartTrack();
    void SetAnimatorsAlwaysAnimate(bool always);
    void DestroyMarker();

    State _state = State::None;
    korv::engine::Ref<CameraMovement> _cameraMovement;
    korv::engine::Ref<korv::engine::GameObject> _gameObject;
    std::vector<int32_t> _units;
    std::vector<korv::engine::Ref<Unit>> _realUnits;
    bool _playTrack = false;
    bool _playSpawnAnimation = false;
    float _delayStartTrack = 0;
};
