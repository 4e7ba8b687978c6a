#pragma once
// A scripted camera track of the older scheme: a list of steps, each holding
// the camera at one of the track manager's animated boxes, placed on a unit,
// for a time. A concrete track fills its steps in PlayLogic with SetCamera.

#include <vector>

#include "core/EnumNames.h"
#include "engine/Component.h"
#include "engine/Object.h"

class CameraTrackManager;
class Unit;

namespace korv::engine {
class Camera;
class GameObject;
}  // namespace korv::engine

class CameraTrack : public korv::engine::Behaviour {
public:
    KORV_NESTED_ENUM(CameraBoxes, int, BOX_0 = 0, BOX_1 = 1)
    KORV_NESTED_ENUM(Units, int, NONE = 0, UNIT = 1, TARGET = 2, TARGET1 = 3, TARGET2 = 4)

    struct TrackLogic {
        CameraBoxes box = CameraBoxes::BOX_0;
        Units target = Units::NONE;
        float playTime = 0;
    };

    static void RegisterType();

    void Prepare(CameraTrackManager* trackManager, korv::engine::Camera* camera, const std::vector<Unit*>& units);
    // Restarts the track from its first step (filled anew by PlayLogic).
    void Play();
    bool IsEnd() const { return _isEnd; }
    const std::vector<TrackLogic>& Steps() const { return _trackLogic; }
    int CurrentStep() const { return _currentLogicIndex; }

    void Awake() override;
    void LateUpdate() override;

protected:
    virtual void PlayLogic() = 0;
    // Appends a step: the camera at the box, the boxes on the target, for playTime seconds.
    void SetCamera(CameraBoxes box, Units target, float playTime);

private:
    void PrepareStep(int index);

    korv::engine::Ref<CameraTrackManager> _trackManager;
    korv::engine::Ref<korv::engine::Camera> _camera;
    std::vector<TrackLogic> _trackLogic;
    int _currentLogicIndex = 0;
    float _timer = 0;
    bool _isEnd = true;
    korv::engine::Ref<korv::engine::GameObject> _currentBox;
};
