#pragma once
// The behaviour that scenes run by the scene tool may use: it does nothing of
// its own beyond what its fields ask for, so that a scene file can show the
// whole life cycle.
//   waitSeconds    > 0: Start runs a routine that waits that many seconds of scaled time
//   disableAtFrame, destroyAtFrame: from Update of that frame, disable it or destroy its object
//   toggle, toggleAtFrame: flips that object's active flag in Update of that frame

#include "engine/World.h"

namespace korv::engine::tool {

class ScriptedBehaviour : public Behaviour {
public:
    float waitSeconds = 0;
    int disableAtFrame = 0;
    int destroyAtFrame = 0;
    Ref<GameObject> toggle;
    int toggleAtFrame = 0;

    void Start() override;
    void Update() override;

    // Registers the type as "ScriptedBehaviour"; the tool reports routine ends through `note`.
    static void Register(std::function<void(const std::string&)> note);

private:
    Routine Wait();
};

}  // namespace korv::engine::tool
