#pragma once
// The older sprite-atlas toolkit's first widgets: its root (widgets placed in
// screen pixels), widgets and labels, the label's localise component and the
// localisation store, the toolkit's camera, a slider and a scroll view. Sprites, panels, grids and
// tweens are in OldWidgets.h and OldTweens.h.

#include <string>

#include "core/Event.h"
#include "engine/Component.h"
#include "engine/World.h"
#include "engine/maths/Color.h"

namespace korv::engine {

// The toolkit's localisation: texts of the current language, kept on the core's store.
struct Localization {
    // The key followed by " Mobile" first on a phone, then the key; the key itself when missing.
    static std::string Get(const std::string& key);
    static bool Exists(const std::string& key);
    // A platform setting: whether this is a phone.
    static inline bool isMobilePlatform = false;
    static void ResetForTests() { isMobilePlatform = false; }
};

class UIWidget : public Behaviour {
public:
    static void RegisterType();
    int width = 100, height = 100;
    int depth = 0;
    float alpha = 1;
    Color color = Color::white();
};

class UILabel : public UIWidget {
public:
    static void RegisterType();
    std::string text;
    int fontSize = 16;
    // A factor on the font size, kept whatever the screen.
    float fixedFontScale = 1;
    void SetText(const std::string& t) { text = t; }
};

// Sets its label's text from a key, and again whenever the language changes.
class UILocalize : public Behaviour {
public:
    static void RegisterType();
    std::string key;
    void OnEnable() override;
    void OnDisable() override;
    void Localize();

private:
    korv::ListenerId listener_;
};

// The root of the toolkit's widgets: placed at the screen's centre, one unit per pixel.
class UIRoot : public Behaviour {
public:
    static void RegisterType();
    int activeHeight() const;
    void Start() override { Place(); }
    void Update() override { Place(); }
    // The current world's notice of a new screen size.
    static korv::Event<>& onScreenResize();

private:
    void Place();
};

class Camera;

// The toolkit's camera: the camera on the same object draws the widgets, and
// the object's layer is the layer widgets are picked on.
class UICamera : public Behaviour {
public:
    static void RegisterType();
    Camera* cachedCamera() const;
    int pickLayer() const;
};

class UISlider : public UIWidget {
public:
    static void RegisterType();
    korv::Event<float> onChange;
    float value() const { return value_; }
    // Clamped to 0..1; onChange only when it changes.
    void SetValue(float v);

private:
    float value_ = 1;
};

class UIScrollView : public Behaviour {
public:
    enum class Movement { Horizontal, Vertical, Unrestricted };
    static void RegisterType();
    Movement movement = Movement::Horizontal;
    bool canMoveHorizontally() const { return movement != Movement::Vertical; }
    bool canMoveVertically() const { return movement != Movement::Horizontal; }
    // Moves the view by a local offset, along the axes it may move; the clip
    // offset of its panel moves the other way, so the panel's region stays in place.
    void MoveRelative(Vector3 relative);
};

}  // namespace korv::engine
