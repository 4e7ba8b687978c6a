/*
 * Plays a scripted kill as a small state machine stepped by Update. Prepare turns the event's ids
 * into unit handles and picks the one to frame; Update then hides the highlights, kills the units
 * through their rules objects, waits, and ends once the camera is still. OnEvent feeds the waiting
 * state by recording that a damage or death event came and, for a main logic, which units to wait
 * for. Prepare must run before the first Update, and Clear must follow the end because it turns
 * the highlights back on.
 */
#include "battle/logic/KillUnitsLogic.h"

#include <algorithm>
#include <string>

#include "battle/GameLogic.h"
#include "battle/units/Health.h"
#include "battle/units/Unit.h"
#include "battle/weapons/WeaponManager.h"
#include "core/Exceptions.h"
#include "data/tables/Utilites.h"
#include "engine/Transform.h"
#include "presentation/animation/UnitAnimation.h"
#include "presentation/camera/CameraMovement.h"
#include "protocol/messages/events/KillUnitsEvent.h"
#include "protocol/session/ServerRequest.h"
#include "shell/ApplicationWrapper.h"

namespace {
using Battle = korv::client::GameLogic;

constexpr const char* USE_KILL_PREPARE = "You should use Prepare(KillUnitsEvent e, bool isMainLogic) method!";

::Unit* SceneUnit(int32_t id) {
    // The scene is asked anew on each call, so the result is null both without a battle and for an
    // id the battle does not know.
    Battle* battle = Battle::Get();
    return battle ? battle->GetUnitById(id) : nullptr;
}

const char* TrueFalse(bool value) { return value ? "True" : "False"; }
}  // namespace

std::shared_ptr<KillUnitsLogic> KillUnitsLogic::Create() {
    // The constructor is private, so std::make_shared could not call it.
    return std::shared_ptr<KillUnitsLogic>(new KillUnitsLogic());
}

void KillUnitsLogic::Prepare(UnitHandle, const CardData*, int32_t, bool) {
    throw korv::InvalidOperationException(USE_KILL_PREPARE);
}

void KillUnitsLogic::Prepare(std::shared_ptr<CardUsedEvent>, bool) {
    throw korv::InvalidOperationException(USE_KILL_PREPARE);
}

void KillUnitsLogic::Prepare(const KillUnitsEvent* e, bool isMainLogic) {
    if (!e) {
        _isEnd = true;
        return;
    }
    // Takes the camera rig and its start position; the logic is reopened below.
    AbstractLogic::Prepare(nullptr, nullptr, -1, true);
    for (int32_t id : e->unitIds) {
        ::Unit* unit = SceneUnit(id);
        if (!unit) {
            Utilites::DebugLogError("Prepare: Trying to kill ne unit: " + std::to_string(id) + ": " +
                                    std::to_string(e->unitIds.size()) + ": " + TrueFalse(isMainLogic));
            KorvaneServer::ServerRequest::Disconnect();
            ApplicationWrapper::LoadConnectionScene();
            return;
        }
        _units.emplace_back(unit);
        Utilites::DebugLog("Unit killed: " + std::to_string(id) + ": " + TrueFalse(isMainLogic));
    }
    if (!_units.empty()) {
        // The camera frames the first movable unit that is not an enemy, else the
        // last movable unit, else the first unit.
        UnitHandle framed;
        UnitHandle lastMovable;
        for (const UnitHandle& unit : _units) {
            if (!unit->IsMovable()) continue;
            if (!framed && !unit->IsEnemy()) framed = unit;
            lastMovable = unit;
        }
        // With two movable enemies A and B, nothing is framed yet and B is taken. With immovable
        // units only, the next line takes the first of the event.
        if (!framed) framed = lastMovable;
        if (!framed) framed = _units.front();
        _unit = framed;
    }
    _prepareFromServerEvent = true;
    _isMainLogic = isMainLogic;
    _confirmed = false;
    _state = State::GoToUnit;
    // An event that names no units ends here, so Update never starts its states.
    _isEnd = _units.empty();
}

// Makes the same lookup as Prepare without its disconnect, so a caller can test an event first.
// LogicProcessor keeps a failing event and tests it again on later updates.
bool KillUnitsLogic::IsEventValid(const KillUnitsEvent* e) {
    if (!e) return true;
    for (int32_t id : e->unitIds) {
        if (!SceneUnit(id)) {
            Utilites::DebugLogError("KillUnitEvent isn't valid: unit: " + std::to_string(id));
            return false;
        }
    }
    return true;
}

void KillUnitsLogic::Clear() {
    AbstractLogic::Clear();
    if (Battle* battle = Battle::Get()) battle->SetUnitsHighlightVisible(true);
}

void KillUnitsLogic::Update() {
    // For a main logic this holds back the kill until the camera move begun in GoToUnit is over; a
    // parallel logic goes on at the next Update.
    if (_isEnd || (_isMainLogic && IsCameraMoveToPosition())) return;
    Battle* battle = Battle::Get();
    switch (_state) {
        case State::None:
            break;
        case State::GoToUnit:
            if (_isMainLogic) {
                if (::Unit* unit = _unit.get()) MoveCameraToPosition(unit->transform()->position());
                if (battle) battle->SetUnitControlsVisible(false, false);
                SetLockInput(true);
            }
            if (battle) battle->SetUnitsHighlightVisible(false);
            _state = State::KillUnits;
            break;
        case State::KillUnits: {
            Weapon* weapon = WeaponManager::IsExists() ? WeaponManager::Instance()->GetWeaponById(_weaponId) : nullptr;
            for (const UnitHandle& handle : _units) {
                ::Unit* view = handle.get();
                KorvaneServer::ServerUnit* rules = view ? view->GetServerUnit() : nullptr;
                // Handles without a rules unit, and units that have left the scene since Prepare,
                // are skipped, so the rest still die.
                if (!rules) continue;
                ::Unit* unit = SceneUnit(rules->id);
                if (!unit) continue;
                // Set before Kill, so an animation that the kill starts already finds the weapon.
                // The weapon is null when there is no manager.
                if (UnitAnimation* animation = unit->GetAnimation()) animation->SetDamageWeapon(weapon);
                rules->Kill(rules);
                if (Health* health = unit->GetHealth()) health->ClearDamageQueue();
                // A killed main hero keeps its cell: the battle remembers it as the died hero.
                if (!unit->IsMainHero()) rules->SetCell(nullptr);
            }
            _state = State::WaitEndAllAnimations;
            break;
        }
        case State::WaitEndAllAnimations:
            std::erase_if(_damagedUnits, [](const UnitHandle& handle) {
                UnitAnimation* animation = handle ? handle->GetAnimation() : nullptr;
                return !animation || (!animation->IsTakeDamage() && !animation->IsDeath());
            });
            // The list is also empty before the first event arrives, so _confirmed keeps the logic
            // from moving on before any damage or death was reported.
            if (_damagedUnits.empty() && _confirmed) {
                if (_isMainLogic && needRestoreCameraPosition) RevertCameraToStartPosition();
                _state = State::RestoreCamera;
            }
            break;
        case State::RestoreCamera:
            // The rig must be still before the lock is released, so input stays locked during a
            // camera return started in the previous state.
            if (CameraMovement* rig = _cameraMovement.get(); rig && !rig->IsMove()) {
                SetLockInput(false);
                _isEnd = true;
            }
            break;
    }
}

void KillUnitsLogic::OnEvent(GameLogicEvents eventId, const std::any& args) {
    // Events count in whatever state the logic is, so those raised during the kill loop itself are
    // not lost.
    if (eventId == GameLogicEvents::TakeDamage) {
        _confirmed = true;
        if (!_isMainLogic) return;
        ::Unit* const* unit = std::any_cast<::Unit*>(&args);
        if (!unit || !*unit) return;
        // A unit damaged twice while still listed keeps one entry, which Update drops once its
        // animations are over.
        if (std::find(_damagedUnits.begin(), _damagedUnits.end(), *unit) == _damagedUnits.end())
            _damagedUnits.emplace_back(*unit);
    } else if (eventId == GameLogicEvents::Death) {
        _confirmed = true;
    }
}

void KillUnitsLogic::OnServerResponse(std::shared_ptr<AbstractResponse>, bool) {}

void KillUnitsLogic::OnServerEvent(std::shared_ptr<AbstractEvent>) {}
