#pragma once
// Plays the older camera tracks: animated camera boxes under one root that a
// step places on a unit, and the tracks, copied from their templates when the
// manager is made. Used by the developer tools.

#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

class CameraTrack;
class Unit;

namespace korv::engine {
class Camera;
class GameObject;
class Transform;
}  // namespace korv::engine

class CameraTrackManager : public korv::engine::Behaviour {
public:
    static void RegisterType();

    std::vector<korv::engine::Ref<korv::engine::GameObject>> boxes;
    korv::engine::Ref<korv::engine::Transform> boxesRoot;
    std::vector<korv::engine::Ref<CameraTrack>> tracks;

    void Prepare(const std::vector<Unit*>& units) { _units = units; }
    // True when the track started; "Can't play track, missing objects" without the boxes or tracks.
    bool Play(korv::engine::Camera* camera, int trackId);
    bool IsPlay(int trackId) const;
    void SetBoxesRootTarget(int unitIndex);
    void StartBoxAnimation(int boxIndex);
    korv::engine::GameObject* GetBox(int boxIndex) const;

    void Awake() override;

private:
    std::vector<Unit*> _units;
};
