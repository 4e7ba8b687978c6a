/*
 * Owns the list of tracks and the boxes they film from. Play hands the manager itself to a track,
 * which then calls back into SetBoxesRootTarget, StartBoxAnimation and GetBox for each step. Unit
 * indexes refer to the list given to Prepare, so that list must be set before a track places the
 * boxes on a unit.
 */
#include "presentation/camera/CameraTrackManager.h"

#include <string>

#include "battle/units/Unit.h"
#include "core/Log.h"
#include "engine/ComponentType.h"
#include "engine/FieldCodecList.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/animation/Animation.h"
#include "presentation/camera/CameraTrack.h"

namespace engine = korv::engine;

void CameraTrackManager::RegisterType() {
    engine::ComponentTypes::Register<CameraTrackManager>("CameraTrackManager")
        .Field("boxes", &CameraTrackManager::boxes)
        .Field("boxesRoot", &CameraTrackManager::boxesRoot)
        .Field("tracks", &CameraTrackManager::tracks);
}

void CameraTrackManager::Awake() {
    // Each filled slot is overwritten by its copy, so playing changes the copy and not the
    // template, and track ids keep their meaning.
    for (engine::Ref<CameraTrack>& track : tracks)
        if (track) track = engine::World::Current().Instantiate(track.get());
}

bool CameraTrackManager::Play(engine::Camera* camera, int trackId) {
    if (!boxesRoot || boxes.empty() || tracks.empty()) {
        Log::Error("Can't play track, missing objects");
        return false;
    }
    if (trackId < 0 || trackId >= static_cast<int>(tracks.size()) || !tracks[static_cast<size_t>(trackId)]) return false;
    CameraTrack* track = tracks[static_cast<size_t>(trackId)].get();
    // Prepare goes first because Play sets up the first step at once and needs the manager for it.
    track->Prepare(this, camera, _units);
    track->Play();
    return true;
}

bool CameraTrackManager::IsPlay(int trackId) const {
    if (trackId < 0 || trackId >= static_cast<int>(tracks.size())) return false;
    const CameraTrack* track = tracks[static_cast<size_t>(trackId)].get();
    return track && !track->IsEnd();
}

void CameraTrackManager::SetBoxesRootTarget(int unitIndex) {
    if (unitIndex < 0 || unitIndex >= static_cast<int>(_units.size())) {
        Log::Error("Unit index out of bound " + std::to_string(unitIndex));
        return;
    }
    Unit* unit = _units[static_cast<size_t>(unitIndex)];
    // A null unit leaves the root where it stood, without a log entry; only an index outside the
    // list is logged.
    engine::Transform* place = unit ? unit->GetTransform() : nullptr;
    if (!place || !boxesRoot) return;
    boxesRoot->SetPosition(place->position());
    boxesRoot->SetRotation(place->rotation());
}

void CameraTrackManager::StartBoxAnimation(int boxIndex) {
    engine::GameObject* box = GetBox(boxIndex);
    if (!box) return;
    engine::Animation* animation = box->GetComponent<engine::Animation>();
    if (!animation || animation->GetClipCount() == 0) {
        Log::Error("Box animation is empty " + box->name());
        return;
    }
    animation->Play();
}

engine::GameObject* CameraTrackManager::GetBox(int boxIndex) const {
    // An empty slot is reported like an index out of range, so callers need to check only for
    // null.
    if (boxIndex < 0 || boxIndex >= static_cast<int>(boxes.size()) || !boxes[static_cast<size_t>(boxIndex)]) {
        Log::Error("Box index out of bound " + std::to_string(boxIndex));
        return nullptr;
    }
    return boxes[static_cast<size_t>(boxIndex)].get();
}
