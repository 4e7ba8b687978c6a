#pragma once
// The scene tool's stand-in for the battle screen's controller: makes the HUD
// template's widgets as the controller does when it wakes (the big card, six
// hand slots, the current-use card, the targets row) and at a set frame fills
// them: the hand's cards, the selected one opened as the big card with its
// four buttons, the target cells (plain unit views) with one marked chosen,
// and the actions counter.
//   template     the HUD template's resource path ("Prefabs/UI/GameUI")
//   handCard, bigCard  the card widget templates
//   frame        the frame the steps apply at
//   hand         card ids (at most six)
//   selected     the hand index opened as the big card; -1: none
//   targets      how many target cells are filled
//   chosenTarget the target index marked chosen; -1: none
//   actionsLeft, totalActions  the counter
//   rage         the rage shown on the rage bar (set at once); below 0: the bar stays hidden
//   popup        the pop-up effect played: "rage", "overwatch" or "enemyTurn" (no battle: no team is
//                ours); empty: none

#include <string>
#include <vector>

#include "engine/World.h"

class Unit;

namespace korv::engine::tool {

class ScriptedHud : public Behaviour {
public:
    std::string template_ = "Prefabs/UI/GameUI";
    std::string handCard = "UI/Cards/HandCard";
    std::string bigCard = "UI/Cards/BigCard";
    int frame = 2;
    std::vector<int> hand;
    int selected = -1;
    int targets = 0;
    int chosenTarget = -1;
    int actionsLeft = 2, totalActions = 2;
    float rage = -1;
    std::string popup;

    void Awake() override;
    void Update() override;

    // Registers the type as "ScriptedHud".
    static void Register();

private:
    void Apply();
    void ShowPopup();
    Ref<GameObject> made_;
    std::vector<Ref<::Unit>> units_;
};

}  // namespace korv::engine::tool
