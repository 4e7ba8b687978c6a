#pragma once
// The older sprite-atlas toolkit's first widgets: its root (widgets placed in
// screen pixels), widgets and labels, the label's localise component and the
// localisation store, a slider and a scroll view. Sprites, textures, panels,
// grids and tweens are in OldWidgets.h and OldTweens.h, atlases in
// OldAtlas.h, the toolkit's camera and its input routing in OldInput.h.
//
// A widget is drawn from its geometry: the quads its OnFill gives (four
// corners each, lower left, upper left, upper right, lower right, in its own
// space with the origin at its pivot), textured by its main texture and
// tinted by their corners' colour, widgets of lower depth first. A widget
// whose OnFill gives none is drawn as its kind's plain look (a label's text,
// a slider's bar, a sprite without atlas as its rect in its colour).

#include <string>
#include <vector>

#include "core/Event.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/World.h"
#include "engine/maths/Color.h"
#include "engine/maths/Vector.h"

namespace korv::engine {

class Material;
class Texture;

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
    // Where the widget's origin lies in it.
    enum class Pivot { TopLeft = 0, Top = 1, TopRight = 2, Left = 3, Center = 4, Right = 5, BottomLeft = 6, Bottom = 7, BottomRight = 8 };
    static void RegisterType();
    int width = 100, height = 100;
    int depth = 0;
    float alpha = 1;
    Color color = Color::white();
    Pivot pivot = Pivot::Center;
    // The changed flag: the geometry must be made again (set by the setters, cleared by FillGeometry).
    bool mChanged = true;
    // The change notification (MarkAsChanged).
    korv::Event<> onChange;

    // The pivot's place in the widget, as fractions of its width and height from its lower left.
    Vector2 pivotOffset() const;
    // The colour of its geometry: `color` with its alpha times `alpha`.
    Color finalColor() const { return {color.r, color.g, color.b, color.a * alpha}; }
    // Raises the changed flag and sends the change notification.
    void MarkAsChanged();
    // What it draws with: none for a plain widget.
    virtual Material* material() const { return nullptr; }
    // Its geometry's colours have red, green and blue multiplied by alpha (a premultiplied atlas's).
    virtual bool premultipliedColors() const { return false; }
    // The material's main texture, or none.
    virtual Texture* mainTexture() const;
    // Its local position on whole units and its scale on ±1.
    virtual void MakePixelPerfect();
    virtual int minWidth() const { return 2; }
    virtual int minHeight() const { return 2; }
    // Left, bottom, right, top.
    virtual Vector4 border() const { return {}; }
    // Appends its quads: four corners each, with their texture coordinates and colours.
    virtual void OnFill(std::vector<Vector3>& verts, std::vector<Vector2>& uvs, std::vector<Color32>& cols);
    // Its geometry made anew (OnFill into emptied lists); clears the changed flag.
    void FillGeometry(std::vector<Vector3>& verts, std::vector<Vector2>& uvs, std::vector<Color32>& cols);
};

// The corners' colour of a widget's geometry: each channel limited to 0..1 and
// rounded to a byte (ties to even); with a premultiplied atlas and an alpha
// other than 1, red, green and blue are multiplied by the alpha first.
Color32 WidgetVertexColor(Color color, bool premultipliedAlpha);
// Appends one quad from (xa, ya) to (xb, yb) with the texture coordinates from uva to uvb.
void AddWidgetQuad(std::vector<Vector3>& verts, std::vector<Vector2>& uvs, std::vector<Color32>& cols, Vector2 a, Vector2 b,
                   Vector2 uva, Vector2 uvb, Color32 color);

class UILabel : public UIWidget {
public:
    // What a text too large for the label does: shrinks until it fits, or keeps its size.
    enum class Overflow { ShrinkContent = 0, ClampContent = 1 };
    static void RegisterType();
    std::string text;
    int fontSize = 16;
    // A factor on the font size, kept whatever the screen.
    float fixedFontScale = 1;
    Overflow overflowMethod = Overflow::ShrinkContent;
    void SetText(const std::string& t) { text = t; }
    // The text as drawn: the toolkit's colour codes, "[RRGGBB]" opening a colour
    // and "[-]" closing the last one opened, become colour tags; every other
    // bracket stays as it stands.
    static std::string DrawnText(const std::string& text);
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

// The root of the toolkit's widgets: placed at the screen's centre. Pixel
// perfect, a unit is a pixel while the screen's height lies between the
// minimum and maximum heights (else the height is held at the nearer one);
// of a fixed size, the screen is `manualHeight` units high whatever its pixels.
class UIRoot : public Behaviour {
public:
    enum class Scaling { PixelPerfect = 0, FixedSize = 1 };
    static void RegisterType();
    Scaling scalingStyle = Scaling::PixelPerfect;
    int manualHeight = 720;
    int minimumHeight = 320;
    int maximumHeight = 1536;
    // The screen's height in units.
    int activeHeight() const;
    // Units per pixel of the screen's height: active height over the screen's pixels (1 without a screen).
    float pixelSizeAdjustment() const;
    void Start() override { Place(); }
    void Update() override { Place(); }
    // The current world's notice of a new screen size.
    static korv::Event<>& onScreenResize();

private:
    void Place();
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
    // Moves the view by a drag of the pointer (screen pixels, which are the toolkit's world units).
    void Drag(Vector2 delta);
};

// Sends the drags of its object to the nearest scroll view on it or above it
// (or the one set), so that dragging an item scrolls the list it lies in.
class UIDragScrollView : public Behaviour {
public:
    static void RegisterType();
    Ref<UIScrollView> scrollView;
    void OnDrag(Vector2 delta);
};

}  // namespace korv::engine
