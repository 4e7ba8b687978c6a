#pragma once
// What the logic queue asks of the battle scene's controller: the server
// events it hands back (at once, or through the controller's event gate), the
// removal of a dead unit's view, the look-ups of views and spawners, the rules
// state, and whether the mission is still starting. The controller sets
// itself on its queue; a queue without one keeps those events and units.

#include <cstdint>
#include <memory>

namespace KorvaneServer {
namespace Events {
class AbstractEvent;
}
namespace GameData {
class LevelData;
}
}  // namespace KorvaneServer

class CameraMovement;
class Spawner;
class Unit;

class ILogicQueueController {
public:
    virtual ~ILogicQueueController() = default;
    // With force the event is handled at once, past the gate.
    virtual void OnServerEvent(std::shared_ptr<KorvaneServer::Events::AbstractEvent> e, bool force) = 0;
    virtual void RemoveUnit(Unit* unit) = 0;
    virtual Unit* GetUnitById(int32_t id) const = 0;
    virtual Spawner* FindSpawner(int32_t questObjectId) const = 0;
    virtual KorvaneServer::GameData::LevelData* GetLevel() const = 0;
    virtual bool IsMissionStarting() const = 0;
    // Shows or hides the main hero's revive (a kill that forbids the revival hides it).
    virtual void SetMainHeroCanRevive(bool canRevive) = 0;
    // The scene's camera rig, or none.
    virtual CameraMovement* GetCameraMovement() const { return nullptr; }
};
