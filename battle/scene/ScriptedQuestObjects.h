#pragma once
// The quest-object kinds whose activation hands timed work to the battle:
// lava that rises with a mission-script parameter, a camera flight, and the
// obelisk that fires a black hole after a delay. Lava reads its parameter
// from the battle's level data and its rise waits at the front of the
// battle's logic queue; a camera flight joins the end of that queue. Without
// a battle controller both do nothing when switched. The obelisk's effects
// come with the effect scripts; its delay runs here. The scene's game-event
// handler knows lava and camera flights by their exact kinds.

#include <cstdint>
#include <string>

#include "battle/logic/GameActionResult.h"
#include "battle/scene/QuestObject.h"
#include "engine/GameObject.h"
#include "presentation/effects/fx1BlackHole.h"
#include "presentation/effects/fxObeliscController.h"
#include "shell/SmoothMovement.h"

namespace QuestObjects::Visual {

class LavaQuestObject : public QuestObject {
public:
    static constexpr const char* TYPE_NAME = "QuestObjects.Visual.LavaQuestObject";

    korv::engine::Ref<korv::engine::GameObject> lavaObject;
    // The mission script's global parameter the height follows.
    std::string globalParamName;
    // World units per step of the parameter.
    float heightDelta = 0;
    float moveDuration = 0;

    static void RegisterType();
    // On: the lava moves by heightDelta per step of the parameter since the last activation
    // (at once while a saved battle is restored); off, or with the parameter at 0: nothing.
    void ActivateQuestObject(bool activate) override;
    int32_t StartParamValue() const { return _startParamValue; }
    bool IsMoving() const { return _movement.IsMove(); }

private:
    // One frame of the rise, run by the logic queue until the lava has arrived.
    GameActionResult MovementStep();

    int32_t _startParamValue = 0;
    SmoothMovement _movement;
    bool _shakeStarted = false;
};

class PlayCameraTrack : public QuestObject {
public:
    static constexpr const char* TYPE_NAME = "QuestObjects.Visual.PlayCameraTrack";

    int32_t trackId = 0;
    // The flight hides the user interface; the scene's game-event handler reads it too.
    bool hideUI = false;
    bool parallelTrack = false;

    static void RegisterType();
    // On, with a battle controller: the flight of trackId over this node joins the end of the logic queue.
    void ActivateQuestObject(bool activate) override;
};

}  // namespace QuestObjects::Visual

class PyramidObeliskQuestObject : public QuestObjects::QuestObject {
public:
    static constexpr const char* TYPE_NAME = "PyramidObeliskQuestObject";

    // The obelisk's effect controller and the black-hole effect.
    korv::engine::Ref<fxObeliscController> ObeliskController;
    korv::engine::Ref<fx1BlackHole> BlackHole;
    // The black hole's corner: "TL", "DL", "TR" or "DR".
    std::string ActionTarget;
    float Delay = 3;
    float delta = 0;
    bool active = false;

    static void RegisterType();
    // On: the delay starts (the obelisk's energy lines play); off: nothing.
    void ActivateQuestObject(bool activate) override;
    // Once the delay has run, the black hole fires at its corner and the obelisk rests.
    void Update() override;
};
