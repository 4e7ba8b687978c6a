#pragma once
// The older toolkit's floating-text add-on: a list of short texts on a screen
// overlay that each rise and fade by the list's own curves, and the follower
// that keeps such a list over a point of the world.
//
// A text is a child label of the list; it stays fully visible for its stay
// time, then rises by `riseDistance` and fades out over `fadeDuration`
// (unscaled seconds), and is removed when faded. A newer text starts at the
// list's origin and pushes the older ones up by `lineSpacing`.

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/maths/Color.h"

namespace korv::engine {

class Camera;
class GameObject;
class Transform;
class UILabel;

class UIFloatingTexts : public Behaviour {
public:
    static constexpr const char* TYPE_NAME = "UIFloatingTexts";
    static void RegisterType();

    int fontSize = 24;
    // Pixels a text rises while it fades.
    float riseDistance = 40;
    // Unscaled seconds of the fade after the stay time.
    float fadeDuration = 0.5f;
    // Pixels between a text and the next newer one.
    float lineSpacing = 26;

    // A new text in the colour, fully shown for stayDuration seconds before it fades.
    void Add(const std::string& text, Color color, float stayDuration);
    // The texts on show, oldest first.
    std::vector<const UILabel*> Texts() const;

    void Update() override;

private:
    struct Entry {
        Ref<UILabel> label;
        Color color;
        float stay = 0;
        float age = 0;
    };
    // Places and tints every text by its age; drops the faded ones.
    void Layout();

    std::vector<Entry> _entries;
};

// Keeps its object over a point of the world on a screen overlay: each frame
// after the updates its position becomes the screen point of the target seen
// through the camera (the main camera when none is set). Behind the camera,
// or without target or camera, its object's children are hidden.
class UITargetFollower : public Behaviour {
public:
    static constexpr const char* TYPE_NAME = "UITargetFollower";
    static void RegisterType();

    Ref<Transform> target;
    Ref<Camera> gameCamera;

    void LateUpdate() override;
    // Places the object now (as the frame's late update does).
    void Follow();
};

}  // namespace korv::engine
