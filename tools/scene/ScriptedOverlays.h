#pragma once
// The scene tool's stand-in for the unit views making their stats overlays:
// for each listed unit view it makes the overlay template under the stats
// parent, binds it to the view, gives it its side and, from the first frame
// on, counts its numbers to the listed values and shows the listed statuses
// (each a status card made here, with a weapon, so that its icon shows).
//   template     the overlay's resource path ("Prefabs/UI/SimpleUnitStats")
//   parent       the HUD canvas's object the overlays go under
//   effectsBar   switches the status icons' option on
//   units        per view: unit (its object), enemy, offset, health, maxHealth,
//                effort, defence, cards, statuses [{kind, power, duration}]
//                (kinds "heal", "defence", "effortDown", "actionPointsDown";
//                duration -1 is endless)

#include <memory>
#include <string>
#include <vector>

#include "StatusCards.h"
#include "engine/World.h"

namespace KorvaneServer::Statuses {
class Status;
}
namespace KorvaneCommon::UI {
class UnitStatsUI;
}

namespace korv::engine::tool {

class ScriptedOverlays : public Behaviour {
public:
    using ShownStatus = StatusCards::ShownStatus;
    struct ShownUnit {
        Ref<GameObject> unit;
        bool enemy = false;
        Vector3 offset;
        int health = 0, maxHealth = 0, effort = 0, defence = 0, cards = 0;
        std::vector<ShownStatus> statuses;
    };

    std::string template_ = "Prefabs/UI/SimpleUnitStats";
    Ref<GameObject> parent;
    bool effectsBar = true;
    std::vector<ShownUnit> units;

    ScriptedOverlays();
    ~ScriptedOverlays() override;

    void Start() override;

    // Registers the type as "ScriptedOverlays".
    static void Register();

private:
    StatusCards cards_;
    std::vector<std::unique_ptr<KorvaneServer::Statuses::Status>> statuses_;
};

}  // namespace korv::engine::tool
