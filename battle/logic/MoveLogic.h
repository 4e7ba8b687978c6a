#pragma once
// The playback of a unit's move with a move card or a jump card. For the local
// player's command the player picks the destination (a first tap shows the
// path, a second tap on the same cell confirms), the logic asks the server to
// use the card as a move, walks or jumps the unit there with the camera
// following, lets the game actions the walk triggered play, then lets the
// player pick the facing and sends it. For a card-used event (another player,
// the AI, a replay) it walks or jumps the unit to the event's cell without any
// selection and waits for the server's facing event.
//
// The rules-side board follows the unit cell by cell: each reached cell is set
// as the unit's cell and visited (with its trigger zones) through the battle
// scene controller, which may stop the move there.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "battle/logic/AbstractLogic.h"
#include "battle/units/Cell.h"
#include "protocol/messages/AbstractGameEvent.h"
#include "core/EnumNames.h"
#include "rules/board/CellPath.h"
#include "rules/units/UnitDirection.h"
#include "shell/SimpleSpline.h"

class CellMap;
class SelectLogic;
class DirectionSelectLogic;

namespace korv::engine {
class Transform;
}

class MoveLogic : public AbstractLogic {
public:
    using Direction = KorvaneServer::UnitDirection;
    using CellPath = KorvaneServer::PathFind::CellPath;

    KORV_NESTED_ENUM(State, int32_t,
        SelectCell = 0,
        WaitingMoveConfirm = 1,
        Move = 2,
        WaitingJump = 3,
        Jump = 4,
        WaitingAnimationFinish = 5,
        WaitingCameraTrackFinish = 6,
        SelectDirection = 7,
        RotateToDirection = 8,
        WaitingRotationConfirm = 9,
        WaitingRotationEvent = 10,
    )

    // Used when the unit has no animation or its value is not above 0.
    static constexpr float DEFAULT_MOVE_SPEED = 3.0f;
    static constexpr float DEFAULT_JUMP_TIME = 3.0f;
    // The look-ahead along the curve's parameter for the facing while walking.
    static constexpr float LOOK_AHEAD = 0.0001f;
    // A direction vector this long or shorter counts as zero.
    static constexpr float ZERO_LENGTH = 0.00001f;

    MoveLogic(bool isJump, bool isTeleport, bool isIterruptable);
    ~MoveLogic() override;

    // Speed of the straight count-down to the next waypoint (or of the jump), world units per second.
    float moveSpeed = DEFAULT_MOVE_SPEED;
    // The move pauses once at the choice of direction or at the wait for the
    // facing event, so that interrupting card uses play first.
    bool IsInterruptable = false;

    void Prepare(UnitHandle unit, const CardData* card, int32_t cardIndex, bool isMainLogic) override;
    void Prepare(std::shared_ptr<CardUsedEvent> e, bool isMainLogic) override;
    void Clear() override;
    // Ends the choice of direction with the chosen facing, or the current one.
    void Stop() override;
    void Update() override;
    void OnEvent(GameLogicEvents eventId, const std::any& args) override;
    bool CanBeCanceled() override { return _state == State::SelectCell; }
    bool CanBeStopped() override { return _state == State::SelectDirection; }
    void OnServerResponse(std::shared_ptr<AbstractResponse> response, bool needToSkip) override;
    void OnServerEvent(std::shared_ptr<AbstractEvent> e) override;

    State GetCurrentState() const { return _state; }
    // The walk is over here: the unit's cell becomes the destination.
    void EndMove();
    // The facing selection while the player chooses the facing, else none.
    DirectionSelectLogic* GetDirectionSelectLogic() const;
    bool IsPathBuilded() const { return _waypoints && !_waypoints->empty(); }
    // Tutorial: the only destination and the only facing cell the player may pick.
    void SetFixedMoveCellAndDirection(Cell* fixedMoveCell, Cell* fixedDirection);

    // The unit's animation's move speed (jump time), when above 0, else the default.
    static float GetMoveSpeed(const ::Unit* unit);
    static float GetJumpTime(const ::Unit* unit);

    // ---- read by tests and tools ----
    const std::vector<korv::engine::Ref<Cell>>* Waypoints() const { return _waypoints.get(); }
    Cell* EndCell() const { return _endCell.get(); }
    Direction RotateDirection() const { return _rotateDirection; }
    bool IsJumpMove() const { return _isJump; }
    bool DidntMoved() const { return _didntMoved; }
    bool KilledByOverwatch() const { return _killedByOverwatch; }
    bool IsInterrupted() const { return _isInterrupted; }
    const SimpleSpline& Spline() const { return _spline; }
    float Distance() const { return _distance; }

private:
    void SelectCellStep();
    void StartMove();
    void SetupSpline(const std::vector<korv::engine::Ref<Cell>>& waypoints);
    void MoveStep(float dt);
    bool NextWaypoint();
    void UpdateSplineMove();
    void StartJump();
    void JumpStep(float dt);
    void WaitingAnimationFinishStep();
    void WaitingCameraTrackFinishStep();
    void StartSelectDirection();
    void SelectDirectionStep();
    void StartRotateToDirection();
    void RotateToDirectionStep();
    void EndRotation();
    // Pauses once when interruptable; true when it paused.
    bool PauseOnce();
    void BuildPath();
    void SetWaypointsMaterial(Cell::Materials mat);
    void ClearSelect();
    // The overwatch checks over triggered events; the melee check answers the flag.
    using TriggeredEvents = std::optional<std::vector<std::unique_ptr<KorvaneServer::Events::AbstractGameEvent>>>;
    void CheckRangedOverwatch(const TriggeredEvents& events);
    // The triggered events hold a facing change.
    static bool CarriesFacing(const TriggeredEvents& events);
    bool CheckMeleeOverwatch(const TriggeredEvents& events);
    void CameraFollow();
    bool UnitAnimationIsBusy() const;
    // The waypoint's standing position.
    korv::engine::Vector3 StandingPosition(const Cell* cell) const;
    // The fixed direction cell allows the chosen one (same i and j), or none is set.
    bool DirectionAllowed(const Cell* rotateCell) const;
    void SendRotation();

    korv::engine::Transform* _transform = nullptr;
    korv::engine::Ref<Cell> _startCell;
    korv::engine::Ref<Cell> _endCell;
    korv::engine::Ref<Cell> _rotateCell;
    Direction _rotateDirection = Direction::Up;
    CellPath::Ptr _path;
    std::unique_ptr<std::vector<korv::engine::Ref<Cell>>> _waypoints;
    SimpleSpline _spline;
    korv::engine::Ref<CellMap> _map;
    korv::engine::Vector3 _direction;
    korv::engine::Vector3 _destination;
    korv::engine::Ref<Cell> _destinationCell;
    float _distance = 0;
    float _splineMoveSpeed = 0;
    float _passedSplineDistance = 0;
    int32_t _currentIndex = 0;
    int32_t _movePoints = 0;
    std::unique_ptr<SelectLogic> _select;
    bool _isJump = false;
    bool _isTeleport = false;
    bool _rotationConfirmed = false;
    bool _rotationReceived = false;
    bool _isInterrupted = false;
    State _state = State::SelectCell;
    korv::engine::Ref<Cell> _fixedMoveCell;
    korv::engine::Ref<Cell> _fixedDirection;
    bool _didntMoved = false;
    bool _killedByOverwatch = false;
    // The card-used event a replay plays (kept while it plays).
    std::shared_ptr<CardUsedEvent> _event;
    // A replay of a card played in place whose event carries no facing change: none will come.
    bool _noFacingToCome = false;
    // The replay's event was refused (another id, or its unit, card or board missing).
    bool _preparationRefused = false;
};
