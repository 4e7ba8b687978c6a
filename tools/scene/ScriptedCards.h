#pragma once
// The scene tool's stand-in for the card widgets' owners: at set frames it
// shows a card (by id) on a named widget, sets its overlays, opens or closes
// its information panel, allows turning and plays its activation, so that a
// scene file can show cards as the hand and the big card do. Turning itself
// comes from the tool's --input.
//   widgets a list of {"template" (a resource path), "parent", "name", "position" (anchored)}: card
//           widgets made from their templates when this wakes
//   steps   a list of {"frame", "widget" (the name of a made widget, or the path of a widget
//           below this object), "cardId" (0: none),
//           "setDescriptionText", "showText" (true unless set),
//           and -1 (leave) / 0 / 1 for "dimmed", "depleted", "noActions", "noAmmo"
//           (with "passiveEquipment"), "rageFire", "infoPanel", "canRotate", "activate"}

#include <string>
#include <vector>

#include "engine/maths/Vector.h"

#include "engine/World.h"

namespace KorvaneCommon::UI {
class CardUI;
}

namespace korv::engine::tool {

class ScriptedCards : public Behaviour {
public:
    struct Widget {
        std::string template_;
        Ref<Transform> parent;
        std::string name;
        Vector2 position;
    };
    struct Step {
        int frame = 1;
        std::string widget;
        int cardId = 0;
        bool setDescriptionText = true;
        bool showText = true;
        int dimmed = -1, depleted = -1, noActions = -1, noAmmo = -1, rageFire = -1;
        bool passiveEquipment = false;
        int infoPanel = -1, canRotate = -1, activate = -1;
    };
    std::vector<Widget> widgets;
    std::vector<Step> steps;

    void Awake() override;
    void Update() override;

    // Registers the type as "ScriptedCards".
    static void Register();

private:
    void Apply(const Step& step);
    KorvaneCommon::UI::CardUI* Find(const std::string& widget) const;
    std::vector<Ref<GameObject>> made_;
};

}  // namespace korv::engine::tool
