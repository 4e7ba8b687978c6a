#pragma once
// The playback of the deaths of units that a mission script kills: the camera
// frames one of them, they all die at once on the rules side, the logic waits
// until their damage and death animations are over and then puts the camera
// back. Only the main logic moves the camera, locks the input and waits for the
// animations; a parallel one waits for a damage or death event and a still
// camera. It can be neither cancelled nor stopped.

#include <cstdint>
#include <memory>
#include <vector>

#include "battle/logic/AbstractLogic.h"

namespace KorvaneServer::Events {
class KillUnitsEvent;
}

class KillUnitsLogic : public AbstractLogic {
public:
    using KillUnitsEvent = KorvaneServer::Events::KillUnitsEvent;

    enum class State { None = 0, GoToUnit = 1, KillUnits = 2, WaitEndAllAnimations = 3, RestoreCamera = 4 };

    // Made by the queue's factory; shared with the framed unit view while it plays.
    static std::shared_ptr<KillUnitsLogic> Create();

    // At the end, the camera goes back to where it was at the preparation.
    bool needRestoreCameraPosition = false;

    // The command and card-event preparations are refused (InvalidOperationException).
    void Prepare(UnitHandle unit, const CardData* card, int32_t cardIndex, bool isMainLogic) override;
    void Prepare(std::shared_ptr<CardUsedEvent> e, bool isMainLogic) override;
    // The units of the event, in its order; a unit the scene lacks disconnects
    // from the server and returns to the connection scene.
    void Prepare(const KillUnitsEvent* e, bool isMainLogic);
    void SetDamageWeaponId(int32_t weaponId) { _weaponId = weaponId; }
    // Every unit the event names is in the scene (true for no event).
    static bool IsEventValid(const KillUnitsEvent* e);

    void Clear() override;
    void Update() override;
    void OnEvent(GameLogicEvents eventId, const std::any& args) override;
    bool CanBeCanceled() override { return false; }
    bool CanBeStopped() override { return false; }
    void OnServerResponse(std::shared_ptr<AbstractResponse> response, bool needToSkip) override;
    void OnServerEvent(std::shared_ptr<AbstractEvent> e) override;

    State state() const { return _state; }
    const std::vector<UnitHandle>& units() const { return _units; }
    const std::vector<UnitHandle>& damagedUnits() const { return _damagedUnits; }
    int32_t weaponId() const { return _weaponId; }

private:
    KillUnitsLogic() = default;

    State _state = State::None;
    std::vector<UnitHandle> _units;
    std::vector<UnitHandle> _damagedUnits;
    bool _confirmed = false;
    int32_t _weaponId = -1;
};
