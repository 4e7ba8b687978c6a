#pragma once
// The quest-object kinds whose activation hands timed work to the battle:
// lava that rises with a mission-script parameter, a camera flight, and the
// obelisk that fires a black hole after a delay. Lava reads its parameter
// from the battle's level data and its rise (with its movement state) waits
// in the battle's logic queue, and a camera flight joins that queue: both
// belong to the battle controller, and until it exists they do nothing when
// switched. The obelisk's effects come with the effect scripts; its delay
// runs here. The scene's game-event handler knows lava and camera flights by
// their exact kinds.

#include <cstdint>
#include <string>

#include "battle/scene/QuestObject.h"
#include "engine/GameObject.h"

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
};

class PlayCameraTrack : public QuestObject {
public:
    static constexpr const char* TYPE_NAME = "QuestObjects.Visual.PlayCameraTrack";

    int32_t trackId = 0;
    // The flight hides the user interface; the scene's game-event handler reads it too.
    bool hideUI = false;
    bool parallelTrack = false;

    static void RegisterType();
};

}  // namespace QuestObjects::Visual

class PyramidObeliskQuestObject : public QuestObjects::QuestObject {
public:
    static constexpr const char* TYPE_NAME = "PyramidObeliskQuestObject";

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
