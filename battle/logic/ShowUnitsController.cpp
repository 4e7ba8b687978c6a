/*
 * Steps a reveal of units through a small state machine. Init resolves the ids to units and hides
 * their meshes; after that each Update call advances by at most one state: meshes on, track start,
 * wait for the camera, camera back and cleanup. The waits are polled, so the owner has to keep
 * calling Update until it returns false. A camera that has gone no longer holds the reveal up.
 */
#include "battle/logic/ShowUnitsController.h"

#include <algorithm>

#include "battle/GameLogic.h"
#include "battle/logic/UseEffectsController.h"
#include "battle/units/Unit.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/maths/Random.h"
#include "presentation/animation/UnitAnimation.h"
#include "presentation/camera/CameraMovement.h"
#include "shell/UtilitesScene.h"

namespace {
// Degrees either side of the picked unit's heading that the focus of several units may turn.
constexpr float FOCUS_HEADING_SPREAD = 30.0f;
}  // namespace

// The marker is created in the world, so a reveal dropped halfway has to remove it here.
ShowUnitsController::~ShowUnitsController() { DestroyMarker(); }

void ShowUnitsController::Init(const std::vector<int32_t>& units, bool playTrack, bool playSpawnAnimation) {
    _state = State::None;
    _playTrack = playTrack;
    _playSpawnAnimation = playSpawnAnimation;
    _delayStartTrack = 0;
    korv::client::GameLogic* battle = korv::client::GameLogic::Get();
    CameraMovement* rig = battle ? battle->GetCameraMovement() : nullptr;
    // Nothing is hidden yet at this point, so leaving early cannot strand a unit with its mesh
    // off.
    if (units.empty() || !rig) return;
    _cameraMovement = rig;
    _units = units;
    _realUnits.clear();
    // Ids without a unit are dropped. If none resolves, the states still run through, just without
    // a focus.
    for (int32_t id : _units)
        if (Unit* unit = battle->GetUnitById(id)) _realUnits.emplace_back(unit);
    for (const auto& unit : _realUnits)
        if (UnitAnimation* animation = unit->GetAnimation()) animation->TurnOffMesh();
    _state = State::PrepareTrack;
}

bool ShowUnitsController::Update() {
    CameraMovement* rig = _cameraMovement.get();
    switch (_state) {
        case State::None:
            break;
        case State::PrepareTrack:
            for (const auto& unit : _realUnits) {
                UnitAnimation* animation = unit ? unit->GetAnimation() : nullptr;
                if (!animation) continue;
                if (_playSpawnAnimation) {
                    // Switched off again in RestoreCamera under the same flag, which keeps the two
                    // calls paired over a full reveal.
                    UseEffectsController::SetAlwaysAnimate(unit.get(), true);
                    animation->Spawn();
                }
                animation->TurnOnMesh();
            }
            _delayStartTrack = 0;
            _state = State::StartTrack;
            break;
        case State::StartTrack:
            // With the delay at 0, a frame of 0.016 s gives -0.016 and the track starts at once. A
            // frame time of exactly 0 keeps waiting, because the test is strict.
            _delayStartTrack -= korv::engine::Time::deltaTime();
            if (_delayStartTrack < 0) {
                _delayStartTrack = 0;
                StartTrack();
            }
            break;
        case State::ShowTrack:
            // Reached without a track too: an idle camera passes straight on, and the transform is
            // restored only if a track was asked for.
            if (!rig || !rig->IsMove()) {
                if (_playTrack && rig) rig->RestoreTransform(true);
                _state = State::RestoreCamera;
            }
            break;
        case State::RestoreCamera: {
            if (rig && rig->IsMove()) break;
            // One unit still spawning holds the reveal open; units that have gone count as done.
            const bool spawning = std::any_of(_realUnits.begin(), _realUnits.end(), [](const auto& unit) {
                UnitAnimation* animation = unit ? unit->GetAnimation() : nullptr;
                return animation && animation->IsSpawn();
            });
            if (spawning) break;
            DestroyMarker();
            _state = State::None;
            if (_playSpawnAnimation) SetAnimatorsAlwaysAnimate(false);
            break;
        }
    }
    return _state != State::None;
}

korv::engine::Transform* ShowUnitsController::CalculatePosition() {
    std::vector<Unit*> units;
    for (const auto& unit : _realUnits)
        if (unit) units.push_back(unit.get());
    if (units.empty()) return nullptr;
    if (units.size() == 1) return units.front()->transform();
    korv::engine::Vector3 min = units.front()->transform()->position();
    // Seeded from a real position, since starting at zero would stretch the box to the origin.
    korv::engine::Vector3 max = min;
    for (Unit* unit : units) {
        const korv::engine::Vector3 p = unit->transform()->position();
        min = {std::min(min.x, p.x), std::min(min.y, p.y), std::min(min.z, p.z)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y), std::max(max.z, p.z)};
    }
    Unit* picked = units[static_cast<size_t>(korv::engine::Random::Range(0, static_cast<int>(units.size())))];
    DestroyMarker();
    korv::engine::GameObject* marker = picked->gameObject()->world().CreateGameObject("ShowUnitsFocus");
    _gameObject = marker;
    korv::engine::Transform* focus = marker->transform();
    // The centre of the box, not the mean: units at x 2, 4 and 10 give 6.
    focus->SetPosition((min + max) * 0.5f);
    const korv::engine::Quaternion rotation = picked->transform()->rotation();
    korv::engine::Vector3 euler = rotation.eulerAngles();
    const float heading = UtilitesScene::ClampAngle(euler.y);
    // Only the heading turns, and tilt and roll stay the picked unit's. A heading of 90 lands
    // between 60 and 120 before the clamp.
    euler.y = UtilitesScene::ClampAngle(
        heading + korv::engine::Random::Range(-FOCUS_HEADING_SPREAD, FOCUS_HEADING_SPREAD));
    focus->SetRotation(korv::engine::Quaternion::Euler(euler));
    return focus;
}

void ShowUnitsController::StartTrack() {
    korv::engine::Transform* focus = CalculatePosition();
    if (_playTrack && focus) {
        if (CameraMovement* rig = _cameraMovement.get()) {
            // The first unit alone supplies the type for the track; without its animation the type
            // is 0.
            UnitAnimation* animation = _realUnits.empty() || !_realUnits.front() ? nullptr
                                                                                 : _realUnits.front()->GetAnimation();
            const int unitType = animation ? static_cast<int>(animation->unitType) : 0;
            rig->StartShowTrackMove({focus}, -1, unitType, false);
        }
    }
    _state = State::ShowTrack;
}

void ShowUnitsController::SetAnimatorsAlwaysAnimate(bool always) {
    for (const auto& unit : _realUnits) UseEffectsController::SetAlwaysAnimate(unit.get(), always);
}

void ShowUnitsController::DestroyMarker() {
    if (korv::engine::GameObject* marker = _gameObject.get()) marker->world().Destroy(marker);
    // Cleared so that a repeated call does nothing; Update, CalculatePosition and the destructor
    // may each get here.
    _gameObject = nullptr;
}
