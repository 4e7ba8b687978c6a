#pragma once
// The scene tool's stand-in for the battle making its unit panels: it makes
// the listed rules units (each of a units table row, with its health, effort,
// defence and statuses), then the initiative bar over them at the bar anchor
// (with its unit information panel at the info anchor) and the team portrait
// panels in the portraits' view, from the sample battle panels' configuration.
// On its second frame it prepares the turn of the current unit (its buttons
// light) and holds the first bar button of the held unit (its information
// panel shows). There is no battle controller, so no unit is the player's.
//   barAnchor, infoAnchor   the HUD objects the bar and its panel go under
//   portraits               the object with the TeamUnitBattlePanelsView
//   units                   per unit: unit (its row id, also its portrait's
//                           character's prefab), team, kind ("hero",
//                           "mate" or "" for neither), health (-1: the row's),
//                           effort, defence, statuses [{kind, power, duration}]
//                           (kinds as for ScriptedOverlays; duration -1 is endless)
//   current, held           indexes into units (-1: none)

#include <memory>
#include <string>
#include <vector>

#include "StatusCards.h"
#include "engine/World.h"

namespace KorvaneServer {
class ServerUnit;
}
namespace KorvaneClient {
class TeamUnitBattlePanelsController;
class UnitsInitiativeBarController;
}  // namespace KorvaneClient

namespace korv::engine::tool {

class ScriptedPanels : public Behaviour {
public:
    struct PanelUnit {
        int unit = 0;
        int team = 0;
        std::string kind;
        int health = -1, effort = 0, defence = 0;
        std::vector<StatusCards::ShownStatus> statuses;
    };

    Ref<GameObject> barAnchor, infoAnchor, portraits;
    std::vector<PanelUnit> units;
    int current = -1;
    int held = -1;

    ScriptedPanels();
    ~ScriptedPanels() override;

    void Start() override;
    void Update() override;

    // Registers the type as "ScriptedPanels".
    static void Register();

private:
    void Fail(const std::string& what) const;
    bool MakeUnits();

    StatusCards cards_;
    std::vector<std::unique_ptr<KorvaneServer::ServerUnit>> units_;
    std::unique_ptr<KorvaneClient::UnitsInitiativeBarController> bar_;
    std::unique_ptr<KorvaneClient::TeamUnitBattlePanelsController> teamPanels_;
    int frames_ = 0;
};

}  // namespace korv::engine::tool
