#pragma once
// The older credits roll: the text scrolls up by a fixed step every frame
// until it has left the screen, then the roll closes back to the settings;
// the player may drag it (never below its start), which freezes the scroll
// for a moment after the release. Escape (Android Back) closes it.

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/maths/Vector.h"

namespace korv::engine {
class GameObject;
class Transform;
class UILabel;
}  // namespace korv::engine

class CreditsUI : public korv::engine::Behaviour {
public:
    static void RegisterType();

    // Units a frame, whatever the frame's time.
    float scrollSpeed = 1;
    korv::engine::Ref<korv::engine::UILabel> text;
    float waitAfterMoving = 1;
    korv::engine::Ref<korv::engine::GameObject> settings;

    void Update() override;
    // The press: dragging starts.
    void StartMovie();
    // The release: the scroll waits waitAfterMoving seconds.
    void EndMovie();
    void Close();
    bool IsFrozen() const { return frozen; }

private:
    korv::engine::Routine Pause();

    korv::engine::Ref<korv::engine::Transform> textTransform;
    korv::engine::Vector2 screenSize;
    bool isMoving = false;
    float startPositionMouseY = 0, startPositionTextTransformY = 0;
    bool frozen = false;
    korv::engine::Coroutine _pause;
};
