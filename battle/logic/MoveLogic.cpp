/*
 * Runs one move card as a state machine that Update advances a step at a time: a walk, a jump or a
 * turn on the spot. In a local play the player picks a cell, a request goes out and the server's
 * answer starts the move; a play from a server event takes its target from that event and starts
 * moving during preparation. Both then share the same walk and jump steps, which end in EndMove
 * and wait for the animation and the camera. Last comes the facing, picked with arrows and
 * confirmed by the server, or delivered by an event. A stop on a cell, a deadly overwatch or the
 * end of the game closes the logic before the facing.
 */
#include "battle/logic/MoveLogic.h"

#include <algorithm>

#include <cmath>
#include <utility>

#include "battle/GameLogic.h"
#include "battle/logic/SelectLogic.h"
#include "battle/scene/AIHasteManager.h"
#include "battle/units/Cell.h"
#include "battle/units/CellMap.h"
#include "battle/units/Unit.h"
#include "core/Log.h"
#include "data/tables/CardData.h"
#include "data/tables/CardsDB.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "presentation/animation/UnitAnimation.h"
#include "presentation/camera/CameraMovement.h"
#include "presentation/effects/EffectsManager.h"
#include "protocol/messages/events/CardUsedEvent.h"
#include "protocol/messages/events/OverwatchUsedEvent.h"
#include "protocol/messages/events/UnitChangedDirectionEvent.h"
#include "protocol/messages/responses/UseCardResponse.h"
#include "protocol/session/ServerRequest.h"
#include "rules/board/GameUtils.h"
#include "rules/board/LevelData.h"
#include "rules/board/PathFinder.h"
#include "rules/cards/UseCardProcessor.h"
#include "shell/UtilitesScene.h"

using korv::engine::Ref;
using korv::engine::Transform;
using korv::engine::Vector3;
using KorvaneServer::ServerRequest;
using KorvaneServer::Events::EventId;
using KorvaneServer::Operations::OperationCodes;
using Materials = Cell::Materials;

namespace {

// Accepts a null view, so callers can pass theirs unchecked; the result may be null and has to be
// tested before use.
KorvaneServer::ServerUnit* RulesUnit(const ::Unit* unit) { return unit ? unit->GetServerUnit() : nullptr; }

// The speed from which a unit counts as hasted: the scene's hasted move speed,
// or none without the haste manager (nobody is hasted then).
bool IsBelowHastedSpeed(float speed) {
    // Answering true keeps the walk animation and the waited-for take-off in use when there is no
    // haste manager to compare with.
    if (!AIHasteManager::IsExists()) return true;
    return speed < AIHasteManager::Instance()->hastedAI.moveSpeed;
}

// A vector of this length or shorter counts as zero.
Vector3 NormalisedOrZero(Vector3 v, float length) {
    // The length is tested before the division, so two coinciding points give an exact zero vector
    // instead of a division by zero.
    return length <= MoveLogic::ZERO_LENGTH ? Vector3::zero() : v / length;
}

// An exact comparison is enough because an unset direction is assigned as zero, not computed.
bool IsZero(Vector3 v) { return v.x == 0 && v.y == 0 && v.z == 0; }

}  // namespace

MoveLogic::MoveLogic(bool isJump, bool isTeleport, bool isIterruptable)
    : IsInterruptable(isIterruptable), _isJump(isJump), _isTeleport(isTeleport) {
    // SetupSpline adds all its points first and then calls RecalcTangents once itself.
    _spline.autoCalc = false;
    _state = State::SelectCell;
    _isEnd = false;
}

MoveLogic::~MoveLogic() = default;

// ---- preparation ----

void MoveLogic::Prepare(UnitHandle unit, const CardData* card, int32_t cardIndex, bool isMainLogic) {
    // The base call has to come first: the handle is moved into it, and everything below reads the
    // unit from _unit.
    AbstractLogic::Prepare(std::move(unit), card, cardIndex, isMainLogic);
    korv::client::GameLogic* battle = korv::client::GameLogic::Get();
    _map = battle ? battle->Map() : nullptr;
    ::Unit* view = _unit.get();
    // Without a map there is nothing to choose from, so _select stays unset and the run starts at
    // the waiting states with the unit's own cell as its end.
    if (_isEnd || !_map) {
        _state = State::WaitingAnimationFinish;
        _endCell = view ? view->cell() : nullptr;
        return;
    }
    _transform = view->GetTransform();
    _endCell = nullptr;
    _startCell = view->cell();
    KorvaneServer::ServerUnit* rules = RulesUnit(view);
    // This range bounds the highlighted cells, the path search and the length of the waypoint
    // list; without a rules unit it is 0.
    _movePoints = rules ? _card->GetMovePointsOrJumpRange(*rules) : 0;
    _currentIndex = 0;
    _destination = Vector3::zero();
    _direction = Vector3::zero();
    _select = SelectLogicFactory::Create(CardData::SelectionType::Cell);
    _select->Init(view);
    _select->SetShowExtendedRange(true);
    _select->PrepareCellMaterials(Materials::MoveNormal, Materials::MoveSelected, Materials::MoveNormal, Materials::None);
    _select->PrepareShowRange(_card, 0, _movePoints, false, _isJump, false, !_isTeleport);
    // Paired with EndUseWeapon in Clear, which is called under the same _isJump condition.
    if (_isJump) view->UseWeapon(_card);
    _isEnd = false;
}

void MoveLogic::Prepare(std::shared_ptr<CardUsedEvent> e, bool isMainLogic) {
    if (!e) return;
    // A refused preparation ends the logic at its first step.
    _preparationRefused = true;
    if (e->id != EventId::CardUsed) {
        Log::Error("Wrong server event id for prepare : " + korv::EnumToString(e->id));
        return;
    }
    korv::client::GameLogic* battle = korv::client::GameLogic::Get();
    ::Unit* view = battle ? battle->GetUnitById(e->unitId) : nullptr;
    const CardData* card = KorvaneServer::GameData::CardsDB::TryGet(e->cardId);
    if (!view || !card || !battle->Map()) return;
    // Lifted only once the unit, the card and the map are all found; the returns above leave it
    // set.
    _preparationRefused = false;
    _event = e;
    _prepareFromServerEvent = true;
    // _prepareFromServerEvent is already set here and keeps this logic from sending requests
    // later. The index is -1 because the card comes from the event, not from a slot picked in the
    // hand.
    Prepare(UnitHandle(view), card, -1, isMainLogic);
    view->SetHighlightVisible(false);
    CheckRangedOverwatch(e->triggeredEvents);
    CheckMeleeOverwatch(e->triggeredEvents);
    CellMap* map = _map.get();
    // Read after the shared preparation, which clears _endCell; set any earlier, the target would
    // be lost.
    _endCell = map ? map->GetCell(e->targetI, e->targetJ) : nullptr;
    if (_endCell && _endCell.get() == view->cell()) {
        // A card played in place carries its facing in the same command: the engine's facing
        // change, when it allowed one, travels among the event's triggered events. Without it
        // the unit keeps its facing and no facing event will follow.
        _noFacingToCome = !CarriesFacing(e->triggeredEvents);
        _state = State::WaitingAnimationFinish;
        if (Transform* node = view->GetTransform()) MoveCameraToPosition(node->position());
    } else {
        // No confirmation is awaited here: the event already reports a use that happened, so the
        // path is built and walked at once.
        BuildPath();
        StartMove();
    }
    KorvaneServer::ServerUnit* rules = RulesUnit(view);
    const bool isEnemyCard = !battle->IsOurTeam(rules ? rules->team : -1);
    AddUsedCard(card, false, isEnemyCard, true);
}

// ---- overwatch ----

void MoveLogic::CheckRangedOverwatch(const TriggeredEvents& events) {
    // No list means that nothing was triggered, and the flag keeps its value.
    if (!events) return;
    for (const auto& e : *events) {
        const auto* overwatch = dynamic_cast<const KorvaneServer::Events::OverwatchUsedEvent*>(e.get());
        // A null entry casts to null and is skipped before its id is read. Class and id both have
        // to match.
        if (!overwatch || e->id != EventId::OverwatchUsed) continue;
        const CardUsedEvent* use = overwatch->cardUsedEvent.get();
        // Each overwatch overwrites the flag until a deadly one ends the loop. With two shots, the
        // first survived and the second deadly, the flag goes false, then true. A use without its
        // processor counts as survived.
        _killedByOverwatch = use && use->useCardProcessor && use->useCardProcessor->TargetWillDie();
        if (_killedByOverwatch) {
            Log::Debug("Unit Killed by Overwatch");
            return;
        }
    }
}

// Works like the ranged check, but returns the flag as well; when the list holds no melee
// overwatch, the earlier result stands.
bool MoveLogic::CheckMeleeOverwatch(const TriggeredEvents& events) {
    if (!events) return _killedByOverwatch;
    for (const auto& e : *events) {
        const auto* overwatch = dynamic_cast<const KorvaneServer::Events::MeleeOverwatchUsedEvent*>(e.get());
        if (!overwatch || e->id != EventId::MeleeOverwatchUsed) continue;
        const CardUsedEvent* use = overwatch->cardUsedEvent.get();
        _killedByOverwatch = use && use->useCardProcessor && use->useCardProcessor->TargetWillDie();
        if (_killedByOverwatch) {
            Log::Debug("Unit Killed by Overwatch");
            return true;
        }
    }
    return _killedByOverwatch;
}

// ---- the path ----

void MoveLogic::BuildPath() {
    ::Unit* view = _unit.get();
    Cell* start = _startCell.get();
    Cell* end = _endCell.get();
    // With an end missing, the previous path and its highlight stay as they are.
    if (!start || !end || !view) return;
    korv::client::GameLogic* battle = korv::client::GameLogic::Get();
    KorvaneServer::GameData::LevelData* level = battle ? battle->GetLevel() : nullptr;
    _path = level ? KorvaneServer::PathFind::PathFinder::FindPath(*level, RulesUnit(view), start->data(), end->data(),
                                                                  _isJump, _movePoints, _isTeleport)
                  : nullptr;
    // The old path goes back to the colour of the range, not to none, because the range is still
    // on show while the player tries out other cells.
    if (_waypoints) {
        for (const Ref<Cell>& cell : *_waypoints)
            if (cell) cell->SetMaterial(Materials::MoveNormal, false);
        _waypoints->clear();
    } else {
        _waypoints = std::make_unique<std::vector<Ref<Cell>>>();
    }
    // Without a path the waypoint list stays empty, and StartMove then ends the move where the
    // unit stands.
    if (!_path) return;
    CellMap* map = _map.get();
    // A cell that the map can't give stays in the list as null, so that indexes keep matching the
    // path; readers have to check for it.
    for (KorvaneServer::GameData::CellData* data : _path->Cells())
        _waypoints->push_back(map && data ? map->GetCell(data->i, data->j) : nullptr);
    // The extra entry is the start cell: 3 move points allow 4 waypoints, so a path of 6 cells is
    // cut to its first 4. The lower bound of 0 keeps a negative range from turning into a huge
    // unsigned size.
    const size_t most = static_cast<size_t>(std::max(_movePoints, 0)) + 1;
    if (_waypoints->size() > most) _waypoints->resize(most);
    SetWaypointsMaterial(Materials::MoveSelected);
    // Entry 0 is the cell the unit stands on, so the walk heads for entry 1 first.
    _currentIndex = _waypoints->empty() ? 0 : 1;
}

void MoveLogic::SetWaypointsMaterial(Cell::Materials mat) {
    if (!_waypoints) return;
    const size_t n = _waypoints->size();
    // A single waypoint is the unit's own cell. It is marked when selected, and any other material
    // clears it.
    if (n == 1) {
        if (Cell* only = (*_waypoints)[0].get()) {
            if (mat == Materials::MoveSelected) only->SetMaterial(Materials::MoveSelected, true);
            else only->SetMaterial(Materials::None, false);
        }
        return;
    }
    // Starts at 1 to leave the start cell uncoloured.
    for (size_t k = 1; k < n; ++k) {
        Cell* cell = (*_waypoints)[k].get();
        if (!cell) continue;
        // A jump does not mark the cells it passes over while selecting; when the marks are reset,
        // those that are busy are left alone.
        if (!_isJump) cell->SetMaterial(mat, false);
        else if (mat != Materials::MoveSelected && !cell->isBusy) cell->SetMaterial(mat, false);
        // Comes after the general colouring so that the last cell gets its end mark in place of
        // the path colour. It applies to jumps and to busy cells too.
        if (k == n - 1) cell->SetMaterial(mat == Materials::MoveSelected ? Materials::MoveEnd : mat, false);
    }
}

void MoveLogic::ClearSelect() {
    if (_select) _select->Clear();
}

// ---- the step ----

void MoveLogic::Update() {
    if (_isEnd) return;
    if (_preparationRefused) {
        _isEnd = true;
        return;
    }
    // While the camera is travelling the whole machine stands still, so no distance is covered and
    // no wait is checked.
    if (IsCameraMoveToPosition()) return;
    const float dt = korv::engine::Time::deltaTime();
    switch (_state) {
        case State::SelectCell:
            SelectCellStep();
            break;
        // Left through OnServerResponse, which calls StartMove.
        case State::WaitingMoveConfirm:
            break;
        case State::Move:
            MoveStep(dt);
            break;
        // Left through OnEvent when the take-off is reported.
        case State::WaitingJump:
            break;
        case State::Jump:
            JumpStep(dt);
            break;
        case State::WaitingAnimationFinish:
            WaitingAnimationFinishStep();
            break;
        case State::WaitingCameraTrackFinish:
            WaitingCameraTrackFinishStep();
            break;
        case State::SelectDirection:
            SelectDirectionStep();
            break;
        case State::RotateToDirection:
            RotateToDirectionStep();
            break;
        case State::WaitingRotationConfirm:
            if (_rotationConfirmed) EndRotation();
            break;
        // Left through OnServerEvent once the unit's facing arrives; until then the logic may
        // pause itself one time.
        case State::WaitingRotationEvent:
            PauseOnce();
            break;
    }
}

void MoveLogic::SelectCellStep() {
    ::Unit* view = _unit.get();
    if (!_select) {
        _state = State::WaitingAnimationFinish;
        _endCell = view ? view->cell() : nullptr;
        return;
    }
    // True means that the choice is still going on. The path is rebuilt just when the target
    // changes, and a fixed cell, if set, is the one target accepted.
    if (_select->Update()) {
        Cell* target = _select->GetTarget();
        if (target && target != _endCell.get() && (!_fixedMoveCell || target == _fixedMoveCell.get())) {
            _endCell = target;
            BuildPath();
        }
        return;
    }
    // A confirmation without a path changes nothing: the state stays SelectCell and the next step
    // tries again.
    if (!IsPathBuilded()) return;
    korv::client::GameLogic* battle = korv::client::GameLogic::Get();
    if (battle) battle->SetUnitControlsVisible(false, false);
    // A list holding just the end cell means the unit's own cell was chosen. Anything else is a
    // real move and has to be requested.
    if (_waypoints->size() != 1 || (*_waypoints)[0].get() != _endCell.get()) {
        // Set before the request goes out, because OnServerResponse starts the move in this state
        // alone.
        _state = State::WaitingMoveConfirm;
        KorvaneServer::ServerUnit* rules = RulesUnit(view);
        Cell* end = _endCell.get();
        ServerRequest::UseCard(_cardIndex, _card ? _card->id : -1, end ? end->i : 0, end ? end->j : 0, true, -1,
                               rules ? rules->id : -1, rules ? rules->GetCardsIdsFromHand() : std::vector<int32_t>{});
        return;
    }
    // The player confirmed the unit's own cell: the card is spent on a turn in place.
    _state = State::WaitingAnimationFinish;
    _endCell = view ? view->cell() : nullptr;
    ClearSelect();
    SetWaypointsMaterial(Materials::None);
    if (view) view->SetHighlightVisible(false);
    // No request has been sent for this card yet. The flag makes SendRotation send card and facing
    // together, and makes the answer to that use count as the facing's confirmation.
    _didntMoved = true;
}

void MoveLogic::StartMove() {
    ClearSelect();
    SetWaypointsMaterial(Materials::None);
    if (::Unit* view = _unit.get()) view->SetHighlightVisible(false);
    SetUnitsStatsVisible(false, false);
    // Without a cell to go to the unit stays where it stands (a wait for one would never end).
    if (!_waypoints || _waypoints->size() < 2) {
        EndMove();
        return;
    }
    if (_isJump) {
        StartJump();
        return;
    }
    ::Unit* view = _unit.get();
    moveSpeed = GetMoveSpeed(view);
    // Haste is judged on the plain speed here, before SetupSpline rescales moveSpeed. A hasted
    // unit gets no walk animation.
    if (IsBelowHastedSpeed(moveSpeed) && view && view->GetAnimation()) view->GetAnimation()->Walk(true);
    if (_waypoints) SetupSpline(*_waypoints);
    _state = State::Move;
}

// A speed of zero or less on the animation falls back to the default; with zero the distance would
// never count down and the walk would never end.
float MoveLogic::GetMoveSpeed(const ::Unit* unit) {
    const UnitAnimation* animation = unit ? unit->GetAnimation() : nullptr;
    return animation && animation->moveSpeed > 0 ? animation->moveSpeed : DEFAULT_MOVE_SPEED;
}

// StartJump works out its speed by dividing by this time, so zero or less is replaced by the
// default.
float MoveLogic::GetJumpTime(const ::Unit* unit) {
    const UnitAnimation* animation = unit ? unit->GetAnimation() : nullptr;
    return animation && animation->jumpTime > 0 ? animation->jumpTime : DEFAULT_JUMP_TIME;
}

// Where this unit stands on the cell according to the map; without a map it is the cell's own
// position, and without a cell the zero vector.
Vector3 MoveLogic::StandingPosition(const Cell* cell) const {
    const CellMap* map = _map.get();
    if (!map || !cell) return cell ? cell->position : Vector3::zero();
    return map->CalculateUnitPosition(_unit.get(), cell);
}

void MoveLogic::SetupSpline(const std::vector<Ref<Cell>>& waypoints) {
    if (waypoints.empty()) return;
    _spline.Clear();
    // The curve runs through the first cell, the midpoint of each neighbouring pair and the last
    // cell, which rounds the corners. Cells at 0, 2 and 4 on one axis give the points 0, 1, 3 and
    // 4.
    _spline.AddPoint(StandingPosition(waypoints.front().get()));
    for (size_t k = 0; k + 1 < waypoints.size(); ++k) {
        const Vector3 a = StandingPosition(waypoints[k].get());
        const Vector3 b = StandingPosition(waypoints[k + 1].get());
        _spline.AddPoint(Vector3::Distance(a, b) < ZERO_LENGTH ? a : (a + b) * 0.5f);
    }
    _spline.AddPoint(StandingPosition(waypoints.back().get()));
    // Has to follow the last point and precede the length query below, since automatic calculation
    // is off.
    _spline.RecalcTangents();
    float pathLength = 0;
    for (size_t k = 0; k + 1 < waypoints.size(); ++k) {
        const Cell* a = waypoints[k].get();
        const Cell* b = waypoints[k + 1].get();
        if (a && b) pathLength += Vector3::Distance(a->position, b->position);
    }
    const float speed = GetMoveSpeed(_unit.get());
    // Two speeds are kept: this one drives the unit along the curve, while moveSpeed counts down
    // the straight distances between cells. With a straight path of 10, a curve of 8 and a speed
    // of 4, the curve takes 2 seconds; moveSpeed becomes 10 * 4 / 8 = 5 and uses up the 10 in the
    // same 2 seconds.
    _splineMoveSpeed = speed;
    _passedSplineDistance = 0;
    const float splineLength = _spline.GetTotalLength();
    // The straight count-down and the walk along the curve end together.
    moveSpeed = splineLength > 0 ? pathLength * speed / splineLength : speed;
}

bool MoveLogic::NextWaypoint() {
    _direction = Vector3::zero();
    _destination = Vector3::zero();
    // At the end of the list the direction stays zero and _destinationCell keeps the last cell
    // reached.
    if (!_waypoints || _currentIndex < 0 || static_cast<size_t>(_currentIndex) >= _waypoints->size()) return false;
    _destinationCell = (*_waypoints)[static_cast<size_t>(_currentIndex)];
    _destination = StandingPosition(_destinationCell.get());
    ++_currentIndex;
    // Measured from where the unit really is, which on a rounded corner is not the centre of the
    // cell it just reached.
    const Vector3 from = _transform && _unit ? _transform->position() : _destination;
    const Vector3 toward = _destination - from;
    _distance = toward.magnitude();
    _direction = NormalisedOrZero(toward, _distance);
    return true;
}

void MoveLogic::UpdateSplineMove() {
    if (!_transform || !_unit) return;
    const float total = _spline.GetTotalLength();
    // The share of the curve already covered; a curve without length counts as finished.
    const float t = total > 0 ? _passedSplineDistance / total : 1.0f;
    _transform->SetPosition(_spline.InterpolateConstantSpeed(t));
    // A turn already in progress keeps control of the rotation; only the position follows the
    // curve.
    if (_unit->IsRotate()) return;
    Vector3 ahead = _spline.InterpolateConstantSpeed(t + LOOK_AHEAD);
    // Levelled to the unit's own height so that it turns without tilting on slopes.
    ahead.y = _transform->position().y;
    // Near the end the point ahead can fall together with the unit and gives no direction to look
    // in, so the rotation is kept.
    if (Vector3::Distance(ahead, _transform->position()) > ZERO_LENGTH)
        _transform->SetRotation(UtilitesScene::GetRotation(_transform, ahead));
}

void MoveLogic::MoveStep(float dt) {
    ::Unit* view = _unit.get();
    if (!view) {
        EndMove();
        return;
    }
    // A zero direction means that no waypoint has been taken yet, as on the first step after
    // preparation.
    if (IsZero(_direction) && !NextWaypoint()) return;
    _distance -= moveSpeed * dt;
    _passedSplineDistance += _splineMoveSpeed * dt;
    if (_distance >= 0) {
        UpdateSplineMove();
    } else {
        // Remembered before SetCell replaces it: a stopped unit faces along its last step, from
        // this cell to the one reached.
        Cell* previous = view->cell();
        Cell* reached = _destinationCell.get();
        view->SetCell(reached);
        korv::client::GameLogic* battle = korv::client::GameLogic::Get();
        const bool isLastStep = _waypoints && !_waypoints->empty() && _waypoints->back().get() == reached;
        KorvaneServer::GameData::CellData* data = reached ? reached->data() : nullptr;
        // A true result stops the unit on this cell, even in the middle of the path.
        const bool stopped = battle && data && battle->VisitCell(RulesUnit(view), data, isLastStep);
        if (stopped) {
            _isInterrupted = true;
            if (previous && previous->data() && data)
                view->SetDirection(::GameUtils::GetDirection(previous->data(), data));
            view->RotateByCurrentDirection();
        }
        // Saved before NextWaypoint overwrites _distance. With 0.1 left and a step of 0.3, the
        // overshoot is 0.2, and a next stretch of 2 starts at 1.8, so no time is lost at cell
        // borders.
        const float overshoot = -_distance;
        // A stopped unit takes no further waypoint, because the second test is then not evaluated.
        if (stopped || !NextWaypoint()) {
            // The walk animation has to be switched off as well, or the wait for the animation
            // that starts here would not finish.
            EndMove();
            if (UnitAnimation* animation = view->GetAnimation()) animation->Walk(false);
            if (battle && data) battle->VisitTriggers(RulesUnit(view), data, true);
        } else {
            _distance -= overshoot;
            UpdateSplineMove();
            if (battle && data) battle->VisitTriggers(RulesUnit(view), data, false);
        }
    }
    CameraFollow();
}

void MoveLogic::CameraFollow() {
    CameraMovement* rig = _cameraMovement.get();
    ::Unit* view = _unit.get();
    if (rig && view) rig->MoveTo(view->gameObject(), false, false);
}

// ---- jumps ----

void MoveLogic::StartJump() {
    ::Unit* view = _unit.get();
    // A jump flies straight to the last waypoint and ignores those between until it lands.
    Cell* last = _waypoints && !_waypoints->empty() ? _waypoints->back().get() : nullptr;
    _destinationCell = last;
    _destination = StandingPosition(last);
    const Vector3 from = _transform && view ? _transform->position() : _destination;
    const Vector3 toward = _destination - from;
    _distance = toward.magnitude();
    _direction = NormalisedOrZero(toward, _distance);
    moveSpeed = GetMoveSpeed(view);
    if (IsBelowHastedSpeed(moveSpeed)) {
        // The flight lasts the jump time whatever its distance: 6 units in 1.5 seconds give a
        // speed of 4.
        moveSpeed = _distance / GetJumpTime(view);
        // Without an animation no take-off will come: the jump flies at once.
        UnitAnimation* animation = view ? view->GetAnimation() : nullptr;
        if (animation) animation->Jump();
        _state = animation ? State::WaitingJump : State::Jump;
    } else {
        // A hasted unit skips the jump animation and its take-off, and flies at its own move
        // speed.
        _state = State::Jump;
    }
    if (view) view->Rotate(_destination, true, false);
}

void MoveLogic::JumpStep(float dt) {
    ::Unit* view = _unit.get();
    if (!view) {
        EndMove();
        return;
    }
    _distance -= moveSpeed * dt;
    if (_distance >= 0) {
        if (_transform) _transform->SetPosition(_transform->position() + _direction * (moveSpeed * dt));
    } else {
        korv::client::GameLogic* battle = korv::client::GameLogic::Get();
        KorvaneServer::ServerUnit* rules = RulesUnit(view);
        Cell* destination = _destinationCell.get();
        KorvaneServer::GameData::CellData* data = destination ? destination->data() : nullptr;
        // The triggers of the whole path are visited on landing, the start cell included. With 4
        // waypoints the last argument is false three times and then true.
        if (battle && _waypoints)
            for (size_t k = 0; k < _waypoints->size(); ++k)
                if (Cell* cell = (*_waypoints)[k].get(); cell && cell->data())
                    battle->VisitTriggers(rules, cell->data(), k + 1 == _waypoints->size());
        const bool stopped = battle && data && battle->VisitCell(rules, data, true);
        view->SetCell(destination);
        // The final step overshoots, so the unit is put exactly on its destination.
        if (_transform) _transform->SetPosition(_destination);
        if (stopped) {
            _isInterrupted = true;
            // Unlike a walk, a stopped jump faces along the whole flight, from the start cell to
            // the landing cell.
            Cell* start = _startCell.get();
            if (start && start->data() && data) view->SetDirection(::GameUtils::GetDirection(start->data(), data));
        }
        if (view->IsWarrior()) {
            korv::engine::Quaternion rotation = _transform ? _transform->rotation() : korv::engine::Quaternion::identity();
            UtilitesScene::SetDirection(rotation, _rotateDirection);
            view->Rotate(rotation, false, true);
        }
        EndMove();
    }
    CameraFollow();
}

// ---- after the move ----

void MoveLogic::EndMove() {
    _state = State::WaitingAnimationFinish;
    ::Unit* view = _unit.get();
    // The cell actually reached, which lies short of the chosen one when the unit was stopped on
    // the way.
    _endCell = view ? view->cell() : nullptr;
}

bool MoveLogic::UnitAnimationIsBusy() const {
    ::Unit* view = _unit.get();
    UnitAnimation* animation = view ? view->GetAnimation() : nullptr;
    if (!animation) return false;
    // Damage and death count as well, so a hit taken on the way plays out before the logic goes
    // on. A unit without an animation is never busy.
    return animation->IsWalk() || animation->IsJump() || animation->IsDeath() || animation->IsTakeDamage();
}

void MoveLogic::WaitingAnimationFinishStep() {
    if (UnitAnimationIsBusy()) return;
    korv::client::GameLogic* battle = korv::client::GameLogic::Get();
    if (battle) {
        // Sent once per move, because the state changes in this same step. OnEvent answers this
        // event with the card's effect.
        battle->SendEvent(GameLogicEvents::EndMove, std::any());
        battle->GetLogicProcessor().PassBackCurrentGameAction();
    }
    _state = State::WaitingCameraTrackFinish;
}

void MoveLogic::WaitingCameraTrackFinishStep() {
    CameraMovement* rig = _cameraMovement.get();
    if (rig && rig->IsMove()) return;
    // In these three cases no facing is chosen, awaited or sent.
    if (_isInterrupted || _receivedGameEndedEvent || _killedByOverwatch) {
        _isEnd = true;
        return;
    }
    if (!_prepareFromServerEvent) {
        StartSelectDirection();
        return;
    }
    // A replay's facing may have arrived during the move and is then played now. If none is to
    // come the logic ends; otherwise it waits for the event.
    if (_rotationReceived) StartRotateToDirection();
    else if (_noFacingToCome) _isEnd = true;
    else _state = State::WaitingRotationEvent;
}

bool MoveLogic::CarriesFacing(const TriggeredEvents& events) {
    if (!events) return false;
    return std::any_of(events->begin(), events->end(), [](const auto& e) {
        return e && e->id == EventId::UnitChangedDirection;
    });
}

// ---- the facing ----

void MoveLogic::StartSelectDirection() {
    _state = State::SelectDirection;
    _rotateCell = nullptr;
    // The old selection is cleared while _select still holds it; the arrows replace it below.
    ClearSelect();
    std::unique_ptr<DirectionSelectLogic> arrows = SelectLogicFactory::CreateDirectionSelectLogic();
    arrows->Init(_unit.get());
    _select = std::move(arrows);
}

DirectionSelectLogic* MoveLogic::GetDirectionSelectLogic() const {
    // _select also serves the choice of a cell, so both the state and the type are checked;
    // callers get null at other times.
    return _state == State::SelectDirection ? dynamic_cast<DirectionSelectLogic*>(_select.get()) : nullptr;
}

// Uses up the permission, so one grant pauses the logic once; a later card answer can grant it
// again. The result tells the caller to skip the rest of its step.
bool MoveLogic::PauseOnce() {
    if (!IsInterruptable) return false;
    IsInterruptable = false;
    SetIsPaused(true);
    return true;
}

bool MoveLogic::DirectionAllowed(const Cell* rotateCell) const {
    const Cell* fixed = _fixedDirection.get();
    // Compared by coordinates; without a fixed cell any direction passes. The callers test
    // rotateCell for null first.
    return !fixed || (rotateCell->i == fixed->i && rotateCell->j == fixed->j);
}

void MoveLogic::SelectDirectionStep() {
    korv::client::GameLogic* battle = korv::client::GameLogic::Get();
    if (battle && battle->MissionEnded()) {
        _isEnd = true;
        return;
    }
    if (PauseOnce()) return;
    if (!_select || _select->Update()) return;
    _rotateCell = _select->GetTarget();
    Cell* rotateCell = _rotateCell.get();
    ::Unit* view = _unit.get();
    Cell* own = view ? view->cell() : nullptr;
    // A refused or incomplete choice leaves the state unchanged, so the arrows are asked again on
    // the next step.
    if (!rotateCell || !DirectionAllowed(rotateCell) || !own || !own->data() || !rotateCell->data()) return;
    _rotateDirection = ::GameUtils::GetDirection(own->data(), rotateCell->data());
    StartRotateToDirection();
}

void MoveLogic::StartRotateToDirection() {
    _state = State::RotateToDirection;
    ClearSelect();
    if (::Unit* view = _unit.get()) {
        Transform* node = view->GetTransformToRotate();
        korv::engine::Quaternion rotation = node ? node->rotation() : korv::engine::Quaternion::identity();
        UtilitesScene::SetDirection(rotation, _rotateDirection);
        view->Rotate(rotation, true, false);
    }
    // A replay must not send its facing back, since it came from the server.
    if (!_prepareFromServerEvent) SendRotation();
}

void MoveLogic::SendRotation() {
    // After a real move the card is already spent and just the facing is sent. For a turn on the
    // spot, the request below plays the card itself and carries the facing with it.
    if (!_didntMoved) {
        ServerRequest::SetUnitDirection(_rotateDirection);
        return;
    }
    KorvaneServer::ServerUnit* rules = RulesUnit(_unit.get());
    Cell* end = _endCell.get();
    ServerRequest::UseCardAsMove(_cardIndex, _card ? _card->id : -1, end ? end->i : 0, end ? end->j : 0,
                                 _rotateDirection, rules ? rules->id : -1,
                                 rules ? rules->GetCardsIdsFromHand() : std::vector<int32_t>{});
}

void MoveLogic::RotateToDirectionStep() {
    ::Unit* view = _unit.get();
    if (view && view->IsRotate()) return;
    // The confirmation can arrive while the turn is still playing; in that case there is nothing
    // left to wait for.
    if (_prepareFromServerEvent || _rotationConfirmed) EndRotation();
    else _state = State::WaitingRotationConfirm;
}

void MoveLogic::EndRotation() {
    // The chosen facing is stored on the unit here, after the turn has played and, in a local
    // play, after the server's confirmation.
    if (::Unit* view = _unit.get()) view->SetDirection(_rotateDirection);
    _isEnd = true;
}

void MoveLogic::Stop() {
    DirectionSelectLogic* arrows = dynamic_cast<DirectionSelectLogic*>(_select.get());
    // Only a pending choice of facing can be cut short; in other states the call does nothing.
    if (!arrows || _state != State::SelectDirection) return;
    arrows->EmergencyStop();
    // Whatever the arrows point at after the forced stop is taken as the player's choice and goes
    // through the same checks.
    _rotateCell = arrows->GetTarget();
    Cell* rotateCell = _rotateCell.get();
    ::Unit* view = _unit.get();
    Cell* own = view ? view->cell() : nullptr;
    if (!rotateCell || !DirectionAllowed(rotateCell) || !own || !own->data() || !rotateCell->data()) return;
    _rotateDirection = ::GameUtils::GetDirection(own->data(), rotateCell->data());
    StartRotateToDirection();
}

void MoveLogic::SetFixedMoveCellAndDirection(Cell* fixedMoveCell, Cell* fixedDirection) {
    // Null for either cell lifts that restriction.
    _fixedMoveCell = fixedMoveCell;
    _fixedDirection = fixedDirection;
    ClearSelect();
    // The highlight has to be removed before the list is emptied, because it is found through that
    // list.
    SetWaypointsMaterial(Materials::None);
    if (_waypoints) _waypoints->clear();
}

// ---- answers and events ----

void MoveLogic::OnServerResponse(std::shared_ptr<AbstractResponse> response, bool needToSkip) {
    if (!response) return;
    const auto* useCard = dynamic_cast<const KorvaneServer::Operations::UseCardResponse*>(response.get());
    if (needToSkip) {
        // From a skipped answer just the melee overwatch of a delayed request is used, so that a
        // deadly one still ends the logic before the facing.
        if (useCard && useCard->delayedRequest) CheckMeleeOverwatch(useCard->triggeredEvents);
        return;
    }
    const OperationCodes code = response->code();
    // For a turn on the spot the answer to the card use confirms the facing, and must not be taken
    // for the start of a walk.
    if (code == OperationCodes::ChangeUnitDirection || (code == OperationCodes::UseCard && _didntMoved)) {
        if (_prepareFromServerEvent) StartRotateToDirection();
        else _rotationConfirmed = true;
        return;
    }
    if (code != OperationCodes::UseCard) return;
    if (useCard && useCard->delayedRequest) return;
    if (_state == State::WaitingMoveConfirm) StartMove();
    if (useCard) {
        IsInterruptable = useCard->isInterruptable;
        // Checking after StartMove is early enough: the flag is first read when the unit has
        // arrived and the camera rests.
        CheckRangedOverwatch(useCard->triggeredEvents);
    } else {
        IsInterruptable = false;
    }
}

void MoveLogic::OnServerEvent(std::shared_ptr<AbstractEvent> e) {
    // A null event casts to null and leaves here before its id is read.
    const auto* turned = dynamic_cast<const KorvaneServer::Events::UnitChangedDirectionEvent*>(e.get());
    if (!turned || e->id != EventId::UnitChangedDirection) return;
    _rotateDirection = turned->direction;
    // If the unit is still moving, the direction and the flags are just kept, and
    // WaitingCameraTrackFinishStep plays the turn later.
    if (_state == State::WaitingRotationEvent) StartRotateToDirection();
    _rotationConfirmed = true;
    _rotationReceived = true;
}

void MoveLogic::OnEvent(GameLogicEvents eventId, const std::any& args) {
    (void)args;
    // The take-off: only a jump that waits for it flies (every running logic hears every unit's events).
    if (eventId == GameLogicEvents::Jump) {
        if (_state == State::WaitingJump) _state = State::Jump;
        return;
    }
    if (eventId != GameLogicEvents::EndMove || !_card || !(_card->IsMove() || _card->IsJump())) return;
    // A negative value means no effect, 0 the default effect for the card's action type, and a
    // positive value is the id of the effect to play.
    if (_card->actionVisualEffect < 0 || !EffectsManager::IsExists()) return;
    ::Unit* view = _unit.get();
    if (!view) return;
    if (_card->actionVisualEffect > 0)
        EffectsManager::Instance()->PlayEffectOnObject(_card->actionVisualEffect, view->gameObject());
    else
        EffectsManager::Instance()->PlayDefaultActionEffectOnObject(_card->actionType, view->gameObject());
}

// ---- clean-up ----

void MoveLogic::Clear() {
    AbstractLogic::Clear();
    // Needed for a logic cleared before its move began, whose path and range are still
    // highlighted.
    SetWaypointsMaterial(Materials::None);
    ClearSelect();
    ::Unit* view = _unit.get();
    if (_isJump && view) view->EndUseWeapon();
    if (view) view->SetHighlightVisible(true);
    // Brings back the stats that StartMove hid.
    SetUnitsStatsVisible(true, false);
    _killedByOverwatch = false;
}
