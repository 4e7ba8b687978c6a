/*
 * Plays one camera move as a small state machine stepped by OnUpdate. A battle with a camera rig
 * starts it at Prepare, which launches the move and hides what was asked for; WaitEnd then polls
 * the rig until it stands still. A move to a position ends there, while a track first sends the
 * rig back and waits again in WaitRestore. Finish undoes the hiding and shows the turn pop-up if
 * one was asked for.
 */
#include "battle/logic/CameraGameAction.h"

#include "battle/BattleHud.h"
#include "battle/GameLogic.h"
#include "battle/units/Unit.h"
#include "core/Exceptions.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "presentation/camera/CameraMovement.h"

CameraGameAction::CameraGameAction(Type type, bool playTurnEffect) : _type(type), _playTurnEffect(playTurnEffect) {
    const korv::client::GameLogic* battle = korv::client::GameLogic::Get();
    _cameraMovement = battle ? battle->GetCameraMovement() : nullptr;
    // Without a rig the state stays None, so the first step reports the end and Finish, with its
    // turn pop-up, does not run.
    if (_cameraMovement) _state = State::Prepare;
}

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

GameActionResult CameraGameAction::OnUpdate() {
    CameraMovement* rig = _cameraMovement.get();
    if (!rig && _state != State::None) {
        // The rig went with its scene: nothing is left to wait for.
        Finish();
        return GameActionResult(false, false);
    }
    switch (_state) {
        case State::Prepare:
            PrepareMove(*rig);
            _state = State::WaitEnd;
            return GameActionResult(true, false);
        case State::WaitEnd:
            if (rig->IsMove()) return GameActionResult(true, false);
            if (_type == Type::MoveToPosition) {
                Finish();
                return GameActionResult(false, false);
            }
            // The way back is waited for like the track itself, so the controls and stats return
            // only once the rig has stopped.
            rig->RestoreTransform(true);
            _state = State::WaitRestore;
            return GameActionResult(true, false);
        case State::WaitRestore:
            if (rig->IsMove()) return GameActionResult(true, false);
            Finish();
            return GameActionResult(false, false);
        case State::None:
            break;
    }
    return GameActionResult(false, false);
}

void CameraGameAction::PrepareMove(CameraMovement& rig) {
    if (_type == Type::PlayTrack)
        rig.StartTrackMove(std::vector<korv::engine::Transform*>{_transform.get()}, _trackId);
    else
        rig.MoveTo(_position, false, true);
    korv::client::GameLogic* battle = korv::client::GameLogic::Get();
    if (_hideUI) {
        // The flag is overwritten with the answer of the hiding call: if that is false, or there
        // is no battle, Finish leaves the unit controls alone.
        _hideUI = battle && battle->SetUnitControlsVisible(false, false);
        if (battle) battle->ResetGameSpeed(true, true);
    }
    if (_hideStats && battle) battle->SetUnitsStatsVisible(false);
}

void CameraGameAction::Finish() {
    // The state drops to None before the battle is looked up, so the action is over even when no
    // battle is left.
    _state = State::None;
    korv::client::GameLogic* battle = korv::client::GameLogic::Get();
    if (!battle) return;
    if (_playTurnEffect) {
        korv::client::GameUI* hud = battle->GetGameUI();
        if (Unit* current = battle->GetCurrentUnit(); hud && current) hud->ShowPopupTeamTurnFx(current->team);
    }
    if (_hideUI) battle->SetUnitControlsVisible(true, false);
    if (_hideStats) battle->SetUnitsStatsVisible(true);
}
