/*
 * Plays one card use as a state machine: Update runs one state handler per call, from target
 * selection to the rage bar wait that sets _isEnd. The player's Prepare starts in SelectTarget and
 * gets its result later through OnServerResponse; the event's Prepare starts turning at once and
 * brings the result along. Either way the result enters through PrepareActions, which opens the
 * ReadyToUse gate. A hit event, or the end of the attack if none applied it, runs UseCard, which
 * empties _useCardProcessor. The flags _useQte and _isFakeQte are set in Prepare and steer the
 * later steps.
 */
#include "battle/logic/UseCardLogic.h"

#include <algorithm>
#include <any>
#include <utility>

#include "battle/GameLogic.h"
#include "battle/logic/SelectLogic.h"
#include "battle/units/Cell.h"
#include "battle/units/CellMap.h"
#include "battle/units/Unit.h"
#include "battle/units/UtilitesUnits.h"
#include "battle/units/XRayManager.h"
#include "battle/weapons/Weapon.h"
#include "battle/weapons/WeaponFxHolder.h"
#include "battle/weapons/WeaponManager.h"
#include "core/Numbers.h"
#include "data/tables/CardsDB.h"
#include "data/tables/GameParameters.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/maths/Random.h"
#include "battle/BattleHud.h"
#include "hud/RageBarUI.h"
#include "presentation/animation/UnitAnimation.h"
#include "presentation/camera/CameraMovement.h"
#include "presentation/effects/EffectsManager.h"
#include "protocol/messages/events/CardUsedEvent.h"
#include "protocol/messages/responses/UseCardResponse.h"
#include "protocol/session/ServerRequest.h"
#include "rules/board/LevelData.h"
#include "rules/cards/UseCardProcessor.h"
#include "rules/units/Buff.h"
#include "rules/units/ServerUnit.h"
#include "services/analytics/AnalyticsHelper.h"

namespace {

using Battle = korv::client::GameLogic;
using KorvaneServer::ServerRequest;
using KorvaneServer::ServerUnit;
using KorvaneServer::GameData::CardData;
using KorvaneServer::Operations::OperationCodes;
using Materials = Cell::Materials;

// The attack camera follows an ordinary full-damage attack in this many draws of 100.
constexpr int ATTACK_CAMERA_CHANCE = 29;
// Rage from which a unit attacks with its rage.
constexpr float FULL_RAGE = 100.0f;

// Asks IsExists before Instance and gives null for a scene without a manager, so callers test the
// pointer first.
QuickTimeEventManager* SceneQuickTimeEventManager() {
    return QuickTimeEventManager::IsExists() ? QuickTimeEventManager::Instance() : nullptr;
}

}  // namespace

std::shared_ptr<UseCardLogic> UseCardLogic::Create() { return std::shared_ptr<UseCardLogic>(new UseCardLogic()); }

// Runs StopListening even when Clear was not called, so the manager is not left with a destroyed
// logic as its listener.
UseCardLogic::~UseCardLogic() { StopListening(); }

void UseCardLogic::StopListening() {
    if (QuickTimeEventManager* manager = _listenedManager.get())
        if (manager->listener() == this) manager->SetListener(nullptr);
    _listenedManager = nullptr;
}

// ---- preparation ----

void UseCardLogic::Prepare(UnitHandle unit, const CardData* card, int32_t cardIndex, bool isMainLogic) {
    AbstractLogic::Prepare(std::move(unit), card, cardIndex, isMainLogic);
    if (_isEnd) return;
    ::Unit* self = _unit.get();
    WeaponManager* weapons = WeaponManager::IsExists() ? WeaponManager::Instance() : nullptr;
    // The weapon looked up for the card only decides whether one is needed. After UseWeapon the
    // unit's own current weapon takes its place, and that one supplies the effects and the x-ray
    // support later.
    _weapon = weapons ? weapons->GetWeapon(card) : nullptr;
    if (NeedUseWeapon()) {
        self->UseWeapon(card);
        _weapon = self->GetWeapon(false);
    }
    _unitAnimation = self->GetAnimation();
    _state = State::SelectTarget;
    _select = SelectLogicFactory::Create(card->selectionType);
    // When the factory gives no selector, _select stays null: UpdateSelectTarget then ends a
    // player's command, while a replayed event goes on with an empty target list or the unit
    // itself.
    if (_select) {
        const bool ally = card->targetType == CardData::TargetType::Ally;
        _select->Init(self);
        _select->PrepareCellMaterials(Materials::TargetNormal,
                                      ally ? Materials::TargetSelectedFriend : Materials::TargetSelected,
                                      Materials::TargetRange, ally ? Materials::TargetRadiusFriend : Materials::TargetRadius);
        _select->PrepareShowRange(card, card->MinRange(), card->MaxRange(), true, true, !card->IsJump(),
                                  !card->IsTeleport());
    }
    PrepareData();
    ServerUnit* rules = self->GetServerUnit();
    // At full rage a damaging card sets _useQte, and a unit that may not use its rage also gets
    // _isFakeQte. Such a fake attack follows the ordinary path through the states, yet it sends
    // percent 0 and still loses its rage in Use.
    if (self->GetRagePercent() >= FULL_RAGE) {
        _useQte = card->HasDamage();
        _isFakeQte = _useQte && !(rules && rules->CanUseRage());
    } else {
        _useQte = false;
        _isFakeQte = false;
    }
}

// Reuses the player's Prepare with card index -1, then replaces what selection would have
// supplied: the target cell, the target list and the rage flags. The early returns leave before
// the base preparation when the battle, unit, card or map cannot be found.
void UseCardLogic::Prepare(std::shared_ptr<CardUsedEvent> e, bool isMainLogic) {
    Battle* battle = Battle::Get();
    if (!e || !battle) return;
    ::Unit* unit = battle->GetUnitById(e->unitId);
    const CardData* card = KorvaneServer::GameData::CardsDB::TryGet(e->cardId);
    CellMap* map = battle->Map();
    if (!unit || !card || !map) return;
    _event = e;
    Prepare(UnitHandle(unit), card, -1, isMainLogic);
    if (_isEnd) return;
    ServerUnit* rules = unit->GetServerUnit();
    // Overwrites the flags set by the other Prepare. The event's percent of -1 marks an ordinary
    // attack, so even a unit with full rage then replays without the rage path; a scene without a
    // quick-time manager does too.
    _useQte = unit->IsRageFull() && card->HasDamage() && SceneQuickTimeEventManager() && e->qtePercent != -1;
    _isFakeQte = _useQte && !(rules && rules->CanUseRage());
    // Must be set before StartRotateToTarget, which would otherwise send this use to the server as
    // a new command.
    _prepareFromServerEvent = true;
    _targetCell = map->GetCell(e->targetI, e->targetJ);
    if (_select) _select->SetTargetCell(_targetCell.get());
    GrabTargets();
    // A card used on oneself gets the unit as its target when nothing was found, so hit effects
    // and camera work with a unit and not with the bare cell.
    if (_targets.empty() && card->IsUseOnSelf()) _targets.emplace_back(unit);
    if (_isMainLogic) FindBestCameraPosition();
    StartRotateToTarget();
    if (unit->IsMovable()) AddUsedCard(card, false, !battle->IsOurTeam(unit->team), false);
    // The aliasing constructor makes a pointer to the processor that shares ownership of the
    // event, so the event that owns the processor lives as long as this pointer does.
    PrepareActions(std::shared_ptr<UseCardProcessor>(e, e->useCardProcessor.get()));
}

void UseCardLogic::PrepareData() { _isEnd = false; }

// Tests the weapon and the unit's current rule state together. False means no UseWeapon, no attack
// animation and no first turn toward the target; the answer can change once EndUseWeapon has run.
bool UseCardLogic::NeedUseWeapon() const {
    ::Unit* unit = _unit.get();
    const ServerUnit* rules = unit ? unit->GetServerUnit() : nullptr;
    return _weapon && _weapon->HasAnimationType() && rules && rules->IsUsingWeapon();
}

// Takes the selector's targets when it has some. Otherwise the unit standing on the target cell
// becomes the only target, and an empty cell leaves the list empty, which OnEvent handles by
// aiming the effects at the cell.
void UseCardLogic::GrabTargets() {
    _targets.clear();
    if (!_select || !_targetCell) return;
    const std::vector<::Unit*> offered = _select->GetTargets();
    if (!offered.empty()) {
        for (::Unit* unit : offered) _targets.emplace_back(unit);
        return;
    }
    Battle* battle = Battle::Get();
    if (::Unit* standing = battle ? battle->FindUnit(_targetCell->data()) : nullptr) _targets.emplace_back(standing);
}

// Centres on the unit itself when it is its own target or there is nothing to aim at, and
// otherwise on the midpoint between unit and target. Only the midpoint branch sets the two flags,
// so centring on the unit asks for no later camera restore by itself.
void UseCardLogic::FindBestCameraPosition() {
    CameraMovement* camera = _cameraMovement.get();
    ::Unit* unit = _unit.get();
    if (!camera || !unit) return;
    camera->SaveTransform(true);
    ::Unit* first = FirstTarget();
    Cell* target = _targetCell.get();
    if (first == unit || (target && target == UnitCell()) || (!target && _targets.empty())) {
        camera->MoveTo(unit->gameObject(), false, true);
        return;
    }
    const korv::engine::Vector3 from = unit->transform()->position();
    korv::engine::Vector3 aim = target ? target->position : from;
    float farthest = -1;
    // The farthest target sets the frame. With the unit at x = 0 and targets at x = 2 and x = 6,
    // the squared distances are 4 and 36, so aim becomes 6 and the camera goes to x = 3. Starting
    // from -1 lets even a target at distance 0 replace the cell's position.
    for (const auto& candidate : _targets) {
        if (!candidate) continue;
        const korv::engine::Vector3 at = candidate->transform()->position();
        const float distance = (at - from).sqrMagnitude();
        if (distance > farthest) {
            farthest = distance;
            aim = at;
        }
    }
    camera->MoveTo((from + aim) * 0.5f, false, true);
    _cameraInBestPosition = true;
    _needRestoreCamera = true;
}

bool UseCardLogic::NeedRotateToTarget() const {
    Cell* target = _targetCell.get();
    // The second part keeps this true after a first turn, so StartRestoreRotate still turns the
    // unit back when EndUseWeapon has already made NeedUseWeapon false.
    return (_card && !_card->AffectAllTargets() && NeedUseWeapon() && target != UnitCell()) || _needRestoreRotate;
}

void UseCardLogic::StartRotateToTarget() {
    ::Unit* unit = _unit.get();
    Battle* battle = Battle::Get();
    if (unit && NeedRotateToTarget()) {
        Cell* target = _targetCell.get();
        ::Unit* standing = target && battle ? battle->FindUnit(target->data()) : nullptr;
        // A unit on the target cell is preferred over the cell's own transform; with neither, the
        // unit keeps its facing but the state still moves on.
        const korv::engine::Transform* toward = standing ? standing->transform() : target ? target->transform() : nullptr;
        if (toward) unit->Rotate(toward, true, false);
        _needRestoreRotate = true;
    }
    _state = State::RotateToTarget;
    // A real rage attack sends nothing yet, because its percent is known only in
    // OnQuickTimeEventEnd. An ordinary attack sends -1 here and a fake one 0.
    if (!_prepareFromServerEvent && !IsRealRageAttack()) SendUseCard(_isFakeQte ? 0 : -1);
    if (_select) _select->Clear();
    if (battle) battle->SetUnitsHighlightVisible(false);
    // StartRestoreRotate releases this input lock; the highlight switched off above comes back in
    // Clear.
    SetLockInput(true);
}

void UseCardLogic::SendUseCard(int32_t qtePercent) {
    ::Unit* unit = _unit.get();
    if (!unit) return;
    std::vector<int32_t> hand;
    // A missing card is sent as 0 rather than left out, so the other ids keep their positions in
    // the hand.
    for (const CardData* card : unit->GetHand()) hand.push_back(card ? card->id : 0);
    Cell* target = _targetCell.get();
    ServerRequest::UseCard(_cardIndex, _card ? _card->id : -1, target ? target->i : -1, target ? target->j : -1, false,
                           qtePercent, unit->id(), hand);
}

void UseCardLogic::PrepareActions(std::shared_ptr<UseCardProcessor> processor) {
    Battle* battle = Battle::Get();
    // The processor needs the level before anything is read from it, so Setup comes before the
    // triggered cards, the foe's death and the x-ray check. _paramsCalculated is set even for a
    // null processor: the playback then runs through and applies nothing.
    _useCardProcessor = std::move(processor);
    if (_useCardProcessor && battle && battle->GetLevel()) _useCardProcessor->Setup(battle->GetLevel());
    ParseTriggeredCards();
    _paramsCalculated = true;
    const bool xRay = NeedXRay();
    if (CanAnimateCamera()) {
        _cameraMovement->SetParamFoeDead(_useCardProcessor && _useCardProcessor->TargetWillDie());
        _cameraMovement->SetParamXRayAndDamageSide(xRay, xRay ? UtilitesUnits::GetDamageSide(_unit.get(), FirstTarget()) : 0);
    }
    SetXRayToUnits(xRay);
}

void UseCardLogic::ParseTriggeredCards() {
    Battle* battle = Battle::Get();
    if (!battle || !battle->GetLevel() || !_useCardProcessor) return;
    const korv::List<int32_t>& groups = _useCardProcessor->GetTriggerCards();
    // The list is flat, four numbers per triggered card: unit, trigger card, main card and a flag
    // that must be 1. {7, 40, -1, 1} shows card 40 for unit 7, {7, 40, 55, 1} shows card 55, and
    // {7, 40, 55, 0} is skipped. The bound k + 3 also drops an incomplete last group.
    for (size_t k = 0; k + 3 < groups.size(); k += 4) {
        const int32_t unitId = groups[k];
        const int32_t triggerCardId = groups[k + 1];
        const int32_t mainCardId = groups[k + 2];
        if (groups[k + 3] != 1) continue;
        const CardData* card = KorvaneServer::GameData::CardsDB::TryGet(mainCardId != -1 ? mainCardId : triggerCardId);
        ::Unit* unit = battle->GetUnitById(unitId);
        if (!card || !unit) continue;
        // Compares card pointers, so a buff counts only when it refers to the very same card
        // object.
        bool isBuffCard = false;
        if (const ServerUnit* rules = unit->GetServerUnit())
            for (const auto& buff : rules->GetBuffs())
                if (buff && buff->GetCard() == card) isBuffCard = true;
        AddUsedCard(card, !isBuffCard, !battle->IsOurTeam(unit->team), false);
    }
}

void UseCardLogic::SetXRayToUnits(bool xRay) {
    for (const auto& target : _targets)
        if (UnitAnimation* animation = target ? target->GetAnimation() : nullptr) animation->SetXRay(xRay);
}

bool UseCardLogic::NeedXRay() {
    // Without a held result the earlier answer is returned unchanged, so x-ray decided in
    // PrepareActions stays valid after UseCard has given the processor away.
    if (!_useCardProcessor || !IsRealRageAttack()) return _xrayStarted;
    const ::Unit* first = FirstTarget();
    const bool targetSupportsXRay = first && first->IsSupportXRay();
    _xrayStarted = _useCardProcessor->IsCalculated() && _useCardProcessor->IsDealFullDamage() && targetSupportsXRay &&
                   _weapon && _weapon->IsSupportXRay();
    return _xrayStarted;
}

// A replayed ordinary attack leaves the attack camera alone; a replayed rage attack gets it like
// the player's own.
bool UseCardLogic::CanAnimateCamera() const {
    return _cameraMovement && (!_prepareFromServerEvent || IsRealRageAttack());
}

// ---- the frame's step ----

void UseCardLogic::Update() {
    if (_isEnd) return;
    // Ordinary uses pass the states in their declared order. The player's rage attack goes from
    // MoveCamera straight into Use, returns to ReadyToUse to wait for the answer and then enters
    // Using without a second Use.
    switch (_state) {
        case State::SelectTarget: UpdateSelectTarget(); break;
        case State::RotateToTarget: UpdateRotateToTarget(); break;
        case State::MoveCamera: UpdateCameraMove(); break;
        case State::ReadyToUse: UpdateReadyForUse(); break;
        case State::WaitUsedCardsAnimation: UpdateUsedCardsAnimation(); break;
        case State::Using: UpdateUse(); break;
        case State::RestoreCamera: UpdateRestoreCamera(); break;
        case State::ShowRageEffect: UpdateShowRageEffect(); break;
        case State::RestoreRotate: UpdateRestoreRotate(); break;
        case State::WaitRageBarAnimation: UpdateWaitRageBarAnimation(); break;
    }
}

void UseCardLogic::UpdateSelectTarget() {
    if (!_select) {
        _isEnd = true;
        return;
    }
    // A true result means the player is still choosing. The target cell is read only after
    // selection has finished.
    if (_select->Update()) return;
    _targetCell = _select->GetTarget();
    // A card not aimed at units keeps an empty target list, and its effects later go to the cell.
    if (_card && _card->IsUnitTargeted()) GrabTargets();
    if (IsRealRageAttack() && ServerRequest::IsPvp()) ServerRequest::ReserveQteTime();
    if (Battle* battle = Battle::Get()) battle->SetUnitControlsVisible(false, IsRealRageAttack());
    StartRotateToTarget();
}

void UseCardLogic::UpdateRotateToTarget() {
    ::Unit* unit = _unit.get();
    if (unit && unit->IsRotate()) return;
    StartCameraMove();
}

void UseCardLogic::StartCameraMove() { _state = State::MoveCamera; }

void UseCardLogic::UpdateCameraMove() {
    if (_cameraMovement && _cameraMovement->IsMove()) return;
    PrepareForUse();
}

void UseCardLogic::PrepareForUse() {
    if (_select) _select->Clear();
    // The rage attack starts before its result is known, since Use also ends the quick-time event
    // that sends the command. Other attacks wait for the answer first.
    if (IsRealRageAttack()) Use();
    else _state = State::ReadyToUse;
}

void UseCardLogic::UpdateReadyForUse() {
    // Holds the playback until PrepareActions has run. For a replayed event that happened during
    // Prepare, so this does not wait.
    if (!_paramsCalculated) return;
    StartUsedCardsAnim();
    _state = State::WaitUsedCardsAnimation;
}

// The used-card strips are the HUD's; without one there is no animation to start.
void UseCardLogic::StartUsedCardsAnim() { StartUsedCardsAnimation(IsRealRageAttack()); }

// Without a HUD there are no used-card strips to wait for.
void UseCardLogic::UpdateUsedCardsAnimation() {
    // Use has already run for a rage attack, so calling it again here would start a second attack.
    // The manager is unpaused and the state goes directly to Using.
    if (IsRealRageAttack()) {
        if (QuickTimeEventManager* manager = SceneQuickTimeEventManager()) manager->Unpause();
        _state = State::Using;
        return;
    }
    Battle* battle = Battle::Get();
    korv::client::GameUI* hud = battle ? battle->GetGameUI() : nullptr;
    if (hud && !hud->IsUsedCardsAnimationEnd()) return;
    if (pauseAfterUsedCardsAnimation) return;
    Use();
}

void UseCardLogic::Use() {
    ::Unit* unit = _unit.get();
    ::Unit* first = FirstTarget();
    // A missing target or the unit itself gives angle 0, which the animation and the camera both
    // receive.
    const float attackAngle = first && first != unit ? UtilitesUnits::GetAttackAngle(unit, first) : 0.0f;
    if (NeedUseWeapon()) {
        if (WeaponFxHolder* fx = _weapon->GetWeaponFx()) {
            fx->Target = first;
            fx->Unit = unit;
        }
        if (UnitAnimation* animation = _unitAnimation.get()) {
            animation->SetAttackAngle(attackAngle);
            animation->Attack();
        }
    }
    // Set before the quick-time part below, because OnQuickTimeEventEnd moves the state back to
    // ReadyToUse and a later assignment would undo that.
    _state = State::Using;

    const bool anyMovable =
        std::any_of(_targets.begin(), _targets.end(), [](const auto& target) { return target && target->IsMovable(); });
    if (CanAnimateCamera() && anyMovable) {
        const bool foeDies = _useCardProcessor && _useCardProcessor->TargetWillDie();
        // In the player's own rage attack no result is held yet, so this is false and foeDies too.
        // The camera then starts because of the rage alone, and PrepareActions passes on the foe's
        // death when the answer arrives.
        const bool drawn = _useCardProcessor && _useCardProcessor->IsCalculated() &&
                           _useCardProcessor->IsDealFullDamage() &&
                           korv::engine::Random::Range(0, 100) < ATTACK_CAMERA_CHANCE;
        if (drawn || IsRealRageAttack()) {
            _cameraMovement->StartTrackMove({unit, first}, foeDies, IsRealRageAttack(),
                                            UtilitesScene::ConverAttackAngleForCamera(attackAngle));
            SetUnitsStatsVisible(false, true);
        }
    }

    if (IsRealRageAttack()) {
        QuickTimeEventManager* manager = SceneQuickTimeEventManager();
        if (manager) {
            manager->SetListener(this);
            _listenedManager = manager;
        }
        // A replay only hides the controls and stays in Using: its percent is already settled, so
        // no event is ended and nothing is sent.
        if (_prepareFromServerEvent) {
            if (Battle* battle = Battle::Get()) battle->SetUnitControlsVisible(false, false);
        } else {
            const ServerUnit* rules = unit ? unit->GetServerUnit() : nullptr;
            const KorvaneServer::Buffs::Buff* buff =
                rules ? rules->GetSpecialBuff(KorvaneServer::Buffs::Buff::SpecialType::IncreaseQteDuration) : nullptr;
            // The buff's value is added as percentage points: a default of 70 with a buff of 10
            // would give 80, and without the buff 70.
            const float percent = static_cast<float>(GameParameters::defaultRagePercent + (buff ? buff->GetValue() : 0));
            // A scene without the quick-time event manager ends the event here, with the same percent.
            if (manager) manager->OnQuickTimeEventEnd(percent);
            else OnQuickTimeEventEnd(percent);
        }
    }
    // Applies to fake rage attacks too. The later steps test the stored flags and not the unit's
    // rage, so emptying it here does not change their path.
    if (_useQte && unit) unit->ResetRage();
}

void UseCardLogic::OnQuickTimeEventEnd(float finalPercent) {
    const int32_t percent = korv::ToInt32(finalPercent);
    SendUseCard(percent);
    if (AnalyticsHelper* analytics = AnalyticsHelper::Instance()) analytics->OnUseRage(percent);
    // Returns to the gate where the answer to the use just sent is awaited, while the attack
    // animation started in Use goes on.
    _state = State::ReadyToUse;
}

void UseCardLogic::UpdateUse() {
    CameraMovement* camera = _cameraMovement.get();
    const bool attackOver = !_unitAnimation || !_unitAnimation->IsAttack();
    // A camera on its way back counts as free, so the return ride does not delay the result. A
    // camera this logic may not animate never blocks either.
    const bool cameraFree = !camera || !camera->IsMove() || camera->IsRestores() || !CanAnimateCamera();
    // The first frame with a busy camera records that a ride is under way and must be undone.
    // _cameraInBestPosition is set as well, which keeps the line further down from moving the
    // camera again once the ride ends.
    if (!cameraFree && !_cameraTrackStarted) {
        _needRestoreCamera = true;
        _cameraTrackStarted = true;
        _cameraInBestPosition = true;
    }
    if (_cameraTrackStarted && cameraFree) RestoreCameraAfterUseCard();
    if (CanAnimateCamera() && !_cameraInBestPosition && !camera->IsMove()) FindBestCameraPosition();
    // Units leave the list when their damage or death animation is over, and also when the unit or
    // its animation no longer exists, so a removed unit cannot hold the state forever.
    std::erase_if(_damagedUnits, [](const korv::engine::Ref<::Unit>& unit) {
        UnitAnimation* animation = unit ? unit->GetAnimation() : nullptr;
        return !animation || (!animation->IsTakeDamage() && !animation->IsDeath());
    });
    if (attackOver && cameraFree && _damagedUnits.empty()) {
        // A result still held here was not applied by a hit event, so it is applied now. The state
        // stays Using, which lets the units damaged by it enter _damagedUnits and finish their
        // animations before the camera is restored on a later frame.
        if (_useCardProcessor) {
            UseCard();
            return;
        }
        if (NeedUseWeapon())
            if (::Unit* unit = _unit.get()) unit->EndUseWeapon();
        RestoreCameraAfterUseCard();
        _state = State::RestoreCamera;
    }
    _effectsController.Update();
}

void UseCardLogic::UseCard() {
    if (!_useCardProcessor) return;
    _isProcessingUse = true;
    // The member is emptied before Use runs, so a hit event raised while the result is applied
    // finds nothing to apply again. The local pointer keeps the result alive during the call.
    std::shared_ptr<UseCardProcessor> processor = std::move(_useCardProcessor);
    _useCardProcessor = nullptr;
    processor->Use();
    _isProcessingUse = false;
}

void UseCardLogic::RestoreCameraAfterUseCard() {
    // UpdateUse can call this twice, at the end of the camera ride and at the end of the attack;
    // the flag makes the second call do nothing.
    if (!_needRestoreCamera) return;
    const bool xRay = _xrayStarted;
    if (xRay && XRayManager::IsExists()) XRayManager::Instance()->EndXRay();
    if (IsRealRageAttack())
        if (QuickTimeEventManager* manager = SceneQuickTimeEventManager()) manager->RestoreScreenEffects(xRay);
    if (CameraMovement* camera = _cameraMovement.get()) camera->RestoreTransform(!xRay);
    _needRestoreCamera = false;
    _cameraTrackStarted = false;
}

void UseCardLogic::UpdateRestoreCamera() {
    if (_cameraMovement && _cameraMovement->IsMove()) return;
    StartShowRageEffect();
}

// Handles the units that are enraged now and picks one living unit for the effect.
// UpdateShowRageEffect calls it again after each effect, so the phase ends only when a pass finds
// no living enraged unit.
void UseCardLogic::StartShowRageEffect() {
    _enragedUnit = nullptr;
    Battle* battle = Battle::Get();
    std::vector<::Unit*> enraged;
    if (battle)
        for (::Unit* unit : battle->GetUnits())
            if (ServerUnit* rules = unit ? unit->GetServerUnit() : nullptr)
                if (rules->IsEnraged()) enraged.push_back(unit);
    // A non-empty list implies that battle is set, and only units with a server unit were added,
    // so neither is tested again below.
    if (!enraged.empty()) {
        ::Unit* current = battle->GetCurrentUnit();
        std::stable_sort(enraged.begin(), enraged.end(), [current](const ::Unit* a, const ::Unit* b) {
            // Puts the current unit last and the others by falling turn index: indexes 5 and 2
            // with a current unit at 3 give the order 5, 2, current.
            if ((a == current) != (b == current)) return b == current;
            return a->GetServerUnit()->TurnIndex() > b->GetServerUnit()->TurnIndex();
        });
        KorvaneServer::GameData::LevelData* level = battle->GetLevel();
        for (::Unit* unit : enraged) {
            if (level) unit->GetServerUnit()->SetTurnIndex(level->GetTurnIndexForBecomingCurrentUnit());
            unit->DecreaseEffort(unit->GetEffort(), false);
            // Each living unit overwrites the one before, so the last in the sorted order gets the
            // camera and the effect: the current unit if it is enraged and alive.
            if (!unit->IsDead()) _enragedUnit = unit;
        }
    }
    if (::Unit* unit = _enragedUnit.get())
        if (CameraMovement* camera = _cameraMovement.get()) camera->MoveTo(unit->gameObject(), false, true);
    _state = State::ShowRageEffect;
}

void UseCardLogic::UpdateShowRageEffect() {
    if (_cameraMovement && _cameraMovement->IsMove()) return;
    if (::Unit* unit = _enragedUnit.get()) {
        if (EffectsManager::IsExists()) EffectsManager::Instance()->PlayRageEffectOnObject(unit->gameObject());
        Battle* battle = Battle::Get();
        if (korv::client::GameUI* hud = battle ? battle->GetGameUI() : nullptr) hud->ShowPopupRageFx(nullptr);
        // Looks for further enraged units instead of going on; when none is chosen, the next call
        // falls through to StartRestoreRotate.
        StartShowRageEffect();
        return;
    }
    StartRestoreRotate();
}

void UseCardLogic::StartRestoreRotate() {
    ::Unit* unit = _unit.get();
    // A dead unit is not turned back. For a living one the direction is written into a copy of the
    // node's rotation, which then serves as the goal of the turn.
    if (unit && !unit->IsDead() && NeedRotateToTarget()) {
        if (korv::engine::Transform* node = unit->GetTransformToRotate()) {
            korv::engine::Quaternion rotation = node->rotation();
            UtilitesScene::SetDirection(rotation, unit->GetDirection());
            unit->Rotate(rotation, true, false);
        }
    }
    if (CanAnimateCamera() && unit) _cameraMovement->MoveTo(unit->gameObject(), false, true);
    SetLockInput(false);
    _effectsController.Clear();
    _state = State::RestoreRotate;
}

void UseCardLogic::UpdateRestoreRotate() {
    ::Unit* unit = _unit.get();
    // Both the turn and the camera move begun in StartRestoreRotate must end before the state
    // changes.
    if (unit && unit->IsRotate()) return;
    if (_cameraMovement && _cameraMovement->IsMove()) return;
    _state = State::WaitRageBarAnimation;
}

// Waits while the HUD's rage bar shows (it hides itself after its delay outside the player's turn).
void UseCardLogic::UpdateWaitRageBarAnimation() {
    Battle* battle = Battle::Get();
    KorvaneCommon::UI::RageBarUI* bar = battle ? battle->GetRageBar() : nullptr;
    if (!bar || !bar->IsVisible()) _isEnd = true;
}

korv::engine::Quaternion UseCardLogic::FindNearestDirection(const ::Unit* unit) const {
    if (!unit) return korv::engine::Quaternion::identity();
    const korv::engine::Vector3 forward = unit->transform()->forward();
    const korv::engine::Vector3 axes[4] = {{0, 0, 1}, {-1, 0, 0}, {1, 0, 0}, {0, 0, -1}};
    float best = 9999.0f;
    korv::engine::Vector3 nearest = axes[0];
    for (const korv::engine::Vector3& axis : axes) {
        const float angle = korv::engine::Vector3::Angle(axis, forward);
        if (angle < best) {
            best = angle;
            nearest = axis;
        }
    }
    return korv::engine::Quaternion::LookRotation(nearest);
}

// ---- messages ----

void UseCardLogic::OnServerResponse(std::shared_ptr<AbstractResponse> response, bool needToSkip) {
    (void)needToSkip;
    if (!response || response->code() != OperationCodes::UseCard) return;
    auto* answer = dynamic_cast<KorvaneServer::Operations::UseCardResponse*>(response.get());
    if (!answer) return;
    // As with the event, the pointer shares ownership of the whole response, so the processor
    // inside outlives this call.
    PrepareActions(std::shared_ptr<UseCardProcessor>(response, answer->useCardProcessor.get()));
}

void UseCardLogic::OnEvent(GameLogicEvents eventId, const std::any& args) {
    // The pointer form of any_cast gives null for arguments of another type instead of throwing,
    // so events without a unit reach the switch with unit null.
    const auto* argument = std::any_cast<::Unit*>(&args);
    ::Unit* unit = argument ? *argument : nullptr;
    switch (eventId) {
        case GameLogicEvents::HitSpawnBullet:
        case GameLogicEvents::Hit:
        case GameLogicEvents::HitCollider: {
            // Hits of other units are ignored, as several logics may see the same event.
            if (!unit || unit != _unit.get()) return;
            // The first hit after the result has arrived prepares the controller with UseCard as
            // its action; later hits are only passed on. The event's kind chooses the controller
            // type.
            if (_useCardProcessor && !_effectsController.isPrepared()) {
                const UseEffectsController::Type type = eventId == GameLogicEvents::HitSpawnBullet
                                                            ? UseEffectsController::Type::BulletsHit
                                                        : eventId == GameLogicEvents::Hit
                                                            ? UseEffectsController::Type::Hit
                                                            : UseEffectsController::Type::ColliderHit;
                auto action = [this] { UseCard(); };
                if (!_targets.empty()) {
                    std::vector<::Unit*> targets;
                    for (const auto& target : _targets) targets.push_back(target.get());
                    _effectsController.Init(type, unit, targets, action, _xrayStarted);
                } else {
                    _effectsController.Init(type, unit, std::vector<Cell*>{_targetCell.get()}, action, _xrayStarted);
                }
            }
            _effectsController.OnHitEvent(eventId, nullptr);
            return;
        }
        case GameLogicEvents::TakeDamage:
            if (!unit || !(_isProcessingUse || _isMainLogic)) return;
            // A unit hit several times is listed once, so UpdateUse waits for it as one entry.
            if (std::find(_damagedUnits.begin(), _damagedUnits.end(), unit) == _damagedUnits.end())
                _damagedUnits.emplace_back(unit);
            return;
        case GameLogicEvents::HitColliderInUnit:
            _effectsController.OnHitEvent(eventId, unit);
            return;
        default:
            return;
    }
}

// ---- clean-up ----

void UseCardLogic::Clear() {
    AbstractLogic::Clear();
    // Cancelling during selection never reaches UpdateUse, where EndUseWeapon is normally called,
    // so the weapon taken in Prepare is put away here.
    const bool cancelledInSelection = _state == State::SelectTarget;
    if (_select) _select->Clear();
    if (cancelledInSelection && NeedUseWeapon())
        if (::Unit* unit = _unit.get()) unit->EndUseWeapon();
    _effectsController.Clear();
    if (Battle* battle = Battle::Get()) battle->SetUnitsHighlightVisible(true);
    // The same condition as CanAnimateCamera but without the camera, so stats hidden by Use are
    // shown again even if the camera is gone.
    if (!_prepareFromServerEvent || IsRealRageAttack()) SetUnitsStatsVisible(true, true);
    SetXRayToUnits(false);
    StopListening();
    _needRestoreRotate = false;
    _needRestoreCamera = false;
    _cameraInBestPosition = false;
    _cameraTrackStarted = false;
    _xrayStarted = false;
}

// ---- helpers ----

::Unit* UseCardLogic::FirstTarget() const { return _targets.empty() ? nullptr : _targets.front().get(); }

Cell* UseCardLogic::UnitCell() const {
    ::Unit* unit = _unit.get();
    return unit ? unit->cell() : nullptr;
}

::Unit* UseCardLogic::enragedUnit() const { return _enragedUnit.get(); }
