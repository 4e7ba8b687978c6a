/*
 * Steps an equip or reload from request to applied change. One Prepare takes a local command, the
 * other a card-used event; a local command still needs SetSlotIndex after its Prepare, while the
 * event version calls it itself. SetSlotIndex moves the state off None, and Update then walks
 * through EquipOrReload, WaitingConfirm and EndDelay, one state per step at most. OnServerResponse
 * and the event version share the _confirmed flag that lets WaitingConfirm go on.
 */
#include "battle/logic/EquipOrReloadLogic.h"

#include "battle/GameLogic.h"
#include "battle/units/Unit.h"
#include "core/Exceptions.h"
#include "core/EnumNames.h"
#include "core/Log.h"
#include "data/tables/CardData.h"
#include "data/tables/CardsDB.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "presentation/audio/SoundManager.h"
#include "protocol/messages/events/CardUsedEvent.h"
#include "protocol/messages/operations/UseCardActionCodes.h"
#include "protocol/session/ServerRequest.h"

namespace {
using SceneBattle = korv::client::GameLogic;
using KorvaneServer::Operations::UseCardActionCodes;
}

std::shared_ptr<EquipOrReloadLogic> EquipOrReloadLogic::Create() {
    return std::shared_ptr<EquipOrReloadLogic>(new EquipOrReloadLogic());
}

void EquipOrReloadLogic::Prepare(UnitHandle unit, const CardData* card, int32_t cardIndex, bool isMainLogic) {
    AbstractLogic::Prepare(std::move(unit), card, cardIndex, isMainLogic);
    if (_isEnd) return;
    _confirmed = false;
    _reload = false;
    _slotIndex = -1;
    _state = State::None;
}

void EquipOrReloadLogic::Prepare(std::shared_ptr<CardUsedEvent> e, bool isMainLogic) {
    // On a new logic the early returns here leave _unit empty, which Update takes as its sign to
    // end.
    if (!e) return;
    if (e->id != KorvaneServer::Events::EventId::CardUsed) {
        Log::Error("Wrong server event id for prepare : " + korv::EnumToString(e->id));
        return;
    }
    SceneBattle* battle = SceneBattle::Get();
    ::Unit* unit = battle ? battle->GetUnitById(e->unitId) : nullptr;
    const CardData* card = KorvaneServer::GameData::CardsDB::Get(e->cardId);
    if (!unit || !card) return;
    // Set before SetSlotIndex, which reads it to leave the unit stats alone in a replay.
    _prepareFromServerEvent = true;
    Prepare(UnitHandle(unit), card, -1, isMainLogic);
    SetSlotIndex(e->equipSlotIndex, e->action == UseCardActionCodes::ACTION_RELOAD);
    // Whatever the unit's team, a replayed equip shows on the opponents' strip.
    AddUsedCard(card, false, true, true);
    // Comes after the Prepare call, which resets the flag; a replay has no answer to wait for.
    _confirmed = true;
}

void EquipOrReloadLogic::SetSlotIndex(int32_t slotIndex, bool reaload) {
    if (!_unit || !_card) throw korv::InvalidOperationException("Logic not prepared!");
    _slotIndex = slotIndex;
    _reload = reaload;
    if (SceneBattle* battle = SceneBattle::Get()) {
        battle->SetUnitControlsVisible(false, false);
        battle->SetUnitsHighlightVisible(false);
    }
    if (!_prepareFromServerEvent) SetUnitsStatsVisible(false, false);
    MoveCameraToPosition(_unit->transform()->position());
    // Until this state is set Update only idles, so a prepared command sends nothing before its
    // slot is known.
    _state = State::EquipOrReload;
}

void EquipOrReloadLogic::Clear() {
    AbstractLogic::Clear();
    if (SceneBattle* battle = SceneBattle::Get()) battle->SetUnitsHighlightVisible(true);
    SetUnitsStatsVisible(true, false);
}

void EquipOrReloadLogic::Update() {
    // No state advances while the camera travels, so the command goes out after the move has
    // ended.
    if (_isEnd || IsCameraMoveToPosition()) return;
    switch (_state) {
        case State::None:
            // A replay whose event could not be prepared (no unit, no card, another
            // event) has nothing to play: it ends instead of holding the queue.
            if (!_unit) _isEnd = true;
            break;
        case State::EquipOrReload:
            if (!_prepareFromServerEvent) {
                ::Unit* unit = _unit.get();
                KorvaneServer::ServerRequest::EquipCard(_cardIndex, _card ? _card->id : -1, _slotIndex, _reload,
                                                        unit ? unit->id() : 0, {});
            }
            SetLockInput(true);
            _state = State::WaitingConfirm;
            break;
        case State::WaitingConfirm:
            if (!_confirmed) break;
            // If the unit's view has gone, the change is skipped but the delay still runs, so the
            // lock is released and the logic ends.
            if (::Unit* unit = _unit.get()) {
                if (_reload) unit->Reload(_card, _slotIndex);
                else unit->Equip(_card, _slotIndex);
                if (SoundManager::IsExists())
                    SoundManager::Instance()->PlayFxSoundAtPosition(_reload ? "weapons_reload" : "weapons_equip",
                                                                    unit->transform()->position(), 1, 1);
            }
            _timer = 0;
            _state = State::EndDelay;
            break;
        case State::EndDelay:
            _timer += korv::engine::Time::deltaTime();
            // With frames of 0.25 s the sums are 0.25, 0.5 and 0.75, so the third frame ends it.
            if (_timer > END_DELAY) {
                SetLockInput(false);
                _isEnd = true;
            }
            break;
    }
}

void EquipOrReloadLogic::OnEvent(GameLogicEvents eventId, const std::any& args) {
    (void)eventId;
    (void)args;
}

void EquipOrReloadLogic::OnServerResponse(std::shared_ptr<AbstractResponse> response, bool needToSkip) {
    (void)needToSkip;
    // Raises the flag only; Update applies the change at its next step in WaitingConfirm.
    if (response && response->code() == KorvaneServer::Operations::OperationCodes::UseCard) _confirmed = true;
}

void EquipOrReloadLogic::OnServerEvent(std::shared_ptr<AbstractEvent> e) { (void)e; }
