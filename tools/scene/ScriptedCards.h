#pragma once
// The scene tool's stand-in for the card widgets' owners: at set frames it
// shows a card (by id) on a named widget, sets its overlays, opens or closes
// its information panel, allows turning and plays its activation, so that a
// scene file can show cards as the hand and the big card do. Turning itself
// comes from the tool's --input.
//   steps   a list of {"frame", "card" (the widget), "cardId" (0: none),
//           "setDescriptionText", "showText" (true unless set),
//           and -1 (leave) / 0 / 1 for "dimmed", "depleted", "noActions", "noAmmo"
//           (with "passiveEquipment"), "rageFire", "infoPanel", "canRotate", "activate"}

#include <vector>

#include "engine/World.h"

namespace KorvaneCommon::UI {
class CardUI;
}

namespace korv::engine::tool {

class ScriptedCards : public Behaviour {
public:
    struct Step {
        int frame = 1;
        Ref<KorvaneCommon::UI::CardUI> card;
        int cardId = 0;
        bool setDescriptionText = true;
        bool showText = true;
        int dimmed = -1, depleted = -1, noActions = -1, noAmmo = -1, rageFire = -1;
        bool passiveEquipment = false;
        int infoPanel = -1, canRotate = -1, activate = -1;
    };
    std::vector<Step> steps;

    void Update() override;

    // Registers the type as "ScriptedCards".
    static void Register();

private:
    void Apply(const Step& step);
};

}  // namespace korv::engine::tool
