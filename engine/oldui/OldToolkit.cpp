/*
 * Implements the shared base of the toolkit: text lookup, widget geometry, label markup, screen
 * scaling, sliders and scrolling. Widgets rebuild by clearing the caller's lists and letting
 * OnFill append to them, with a changed flag that is set on edits and cleared after the fill. The
 * root derives its scale from the world's screen state, and drags reach a scroll view through the
 * component that receives OnDrag. Localized labels refresh from the language event while enabled.
 */
#include "engine/oldui/OldToolkit.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "core/LocalizationStore.h"
#include "engine/input/Screen.h"
#include "engine/maths/Mathf.h"
#include "engine/oldui/OldWidgets.h"
#include "engine/render/Material.h"

namespace korv::engine {

std::string Localization::Get(const std::string& key) {
    const auto& texts = korv::LocalizationStore::CurrentTexts();
    // On mobile the key "Start" tries "Start Mobile" first, then "Start". A key with no text comes
    // back as itself, so a caller needing to tell the difference asks Exists.
    if (isMobilePlatform)
        if (const std::string* mobile = texts.Find(key + " Mobile")) return *mobile;
    if (const std::string* text = texts.Find(key)) return *text;
    return key;
}

bool Localization::Exists(const std::string& key) {
    const auto& texts = korv::LocalizationStore::CurrentTexts();
    return texts.ContainsKey(key) || (isMobilePlatform && texts.ContainsKey(key + " Mobile"));
}

void UIWidget::RegisterType() {
    ComponentTypes::Register<UIWidget>("UIWidget")
        .Field("width", &UIWidget::width)
        .Field("height", &UIWidget::height)
        .Field("depth", &UIWidget::depth)
        .Field("alpha", &UIWidget::alpha)
        .Field("color", &UIWidget::color)
        .Field("pivot", &UIWidget::pivot);
}

Vector2 UIWidget::pivotOffset() const {
    const int p = static_cast<int>(pivot);
    // A pivot value outside the nine known ones is treated as the centre.
    if (p < 0 || p > 8) return {0.5f, 0.5f};
    // Rows from the top: TopLeft, Top, TopRight, then Left, Center, Right, then the bottom row.
    const int column = p % 3, row = p / 3;
    // y is measured upwards: TopLeft (0) gives (0, 1) and Right (5), in column 2 and row 1, gives
    // (1, 0.5).
    return {column * 0.5f, 1.0f - row * 0.5f};
}

void UIWidget::MarkAsChanged() {
    // Set before the listeners run, so they already see the widget as changed; the flag then holds
    // until the next fill.
    mChanged = true;
    onChange.Invoke();
}

Texture* UIWidget::mainTexture() const {
    const Material* m = material();
    return m ? m->mainTexture() : nullptr;
}

void UIWidget::MakePixelPerfect() {
    const Vector3 p = transform()->localPosition();
    transform()->SetLocalPosition({Mathf::Round(p.x), Mathf::Round(p.y), Mathf::Round(p.z)});
    const Vector3 s = transform()->localScale();
    // Keeps a mirrored widget mirrored: a scale of -0.8 becomes -1, while 0 becomes 1.
    const auto sign = [](float v) { return v < 0 ? -1.0f : 1.0f; };
    transform()->SetLocalScale({sign(s.x), sign(s.y), 1});
}

void UIWidget::OnFill(std::vector<Vector3>&, std::vector<Vector2>&, std::vector<Color32>&) {}

void UIWidget::FillGeometry(std::vector<Vector3>& verts, std::vector<Vector2>& uvs, std::vector<Color32>& cols) {
    verts.clear();
    uvs.clear();
    cols.clear();
    OnFill(verts, uvs, cols);
    // Cleared after OnFill, so a change marked during the fill does not ask for another one.
    mChanged = false;
}

Color32 WidgetVertexColor(Color c, bool premultipliedAlpha) {
    // Colour (1, 0.5, 0, 0.5) becomes (0.5, 0.25, 0, 0.5), or bytes 128, 64, 0, 128. At alpha 1
    // the multiplication would change nothing.
    if (premultipliedAlpha && c.a != 1) {
        c.r *= c.a;
        c.g *= c.a;
        c.b *= c.a;
    }
    const auto byte = [](float v) { return static_cast<uint8_t>(Mathf::RoundToInt(Mathf::Clamp01(v) * 255.0f)); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

void AddWidgetQuad(std::vector<Vector3>& verts, std::vector<Vector2>& uvs, std::vector<Color32>& cols, Vector2 a, Vector2 b,
                   Vector2 uva, Vector2 uvb, Color32 color) {
    // Corners run (a.x, a.y), (a.x, b.y), (b.x, b.y), (b.x, a.y). The uvs follow the same order
    // and each corner gets one colour, so the three lists stay parallel.
    verts.insert(verts.end(), {Vector3(a.x, a.y, 0), Vector3(a.x, b.y, 0), Vector3(b.x, b.y, 0), Vector3(b.x, a.y, 0)});
    uvs.insert(uvs.end(), {Vector2(uva.x, uva.y), Vector2(uva.x, uvb.y), Vector2(uvb.x, uvb.y), Vector2(uvb.x, uva.y)});
    cols.insert(cols.end(), 4, color);
}

// Turns bracket colour codes into rich-text tags: "[ff0000]Hi[-]" becomes
// "<color=#ff0000>Hi</color>". Tags may nest, and those still open at the end are closed there.
std::string UILabel::DrawnText(const std::string& text) {
    std::string out;
    int open = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        // A "[-]" with no colour open is kept as plain text, so no closing tag is written without
        // its opening one.
        if (text[i] == '[' && text.compare(i, 3, "[-]") == 0 && open > 0) {
            out += "</color>";
            --open;
            i += 2;
            continue;
        }
        // The length test comes first because the bracket and the six digits are read by index.
        // Brackets around anything but six hex digits stay in the text.
        if (text[i] == '[' && i + 7 < text.size() && text[i + 7] == ']' &&
            std::all_of(text.begin() + static_cast<std::ptrdiff_t>(i) + 1, text.begin() + static_cast<std::ptrdiff_t>(i) + 7,
                        [](unsigned char c) { return std::isxdigit(c) != 0; })) {
            out += "<color=#" + text.substr(i + 1, 6) + ">";
            ++open;
            // Skips seven characters here and the eighth through the loop's own step.
            i += 7;
            continue;
        }
        out += text[i];
    }
    while (open-- > 0) out += "</color>";
    return out;
}

void UILabel::RegisterType() {
    // The base type is registered first, since the label's registration names it as its base.
    UIWidget::RegisterType();
    ComponentTypes::Register<UILabel>("UILabel")
        .Base<UIWidget>()
        .Field("text", &UILabel::text)
        .Field("fontSize", &UILabel::fontSize)
        .Field("fixedFontScale", &UILabel::fixedFontScale)
        .Field("overflowMethod", &UILabel::overflowMethod);
}

void UILocalize::RegisterType() { ComponentTypes::Register<UILocalize>("UILocalize").Field("key", &UILocalize::key); }

void UILocalize::OnEnable() {
    listener_ = korv::LocalizationStore::LanguageChanged().Add([this] { Localize(); });
    // Runs on every enable, which also catches a language change that happened while the component
    // was disabled.
    Localize();
}

void UILocalize::OnDisable() { korv::LocalizationStore::LanguageChanged().Remove(listener_); }

void UILocalize::Localize() {
    if (key.empty()) return;
    if (auto* label = GetComponent<UILabel>()) label->SetText(Localization::Get(key));
}

namespace {
struct OldToolkitState : WorldService {
    explicit OldToolkitState(World& w) : screen(w.Service<ScreenState>()) {
        listener = screen.resized.Add([this](int, int) { onScreenResize.Invoke(); });
    }
    // The screen state was made first, so it goes last.
    ~OldToolkitState() override { screen.resized.Remove(listener); }
    ScreenState& screen;
    korv::Event<> onScreenResize;
    korv::ListenerId listener;
};
}  // namespace

void UIRoot::RegisterType() {
    ComponentTypes::Register<UIRoot>("UIRoot")
        .Field("scalingStyle", &UIRoot::scalingStyle)
        .Field("manualHeight", &UIRoot::manualHeight)
        .Field("minimumHeight", &UIRoot::minimumHeight)
        .Field("maximumHeight", &UIRoot::maximumHeight);
}

int UIRoot::activeHeight() const {
    // A fixed size ignores the screen but never drops below 1. Otherwise the screen height is held
    // within the limits, the minimum being tested first.
    if (scalingStyle == Scaling::FixedSize) return std::max(1, manualHeight);
    const int height = gameObject()->world().Service<ScreenState>().height;
    if (height < minimumHeight) return minimumHeight;
    if (height > maximumHeight) return maximumHeight;
    return height;
}

float UIRoot::pixelSizeAdjustment() const {
    const int height = gameObject()->world().Service<ScreenState>().height;
    // An active height of 768 on a 600 pixel screen gives 1.28; a screen of no height gives 1.
    return height > 0 ? static_cast<float>(activeHeight()) / static_cast<float>(height) : 1.0f;
}

korv::Event<>& UIRoot::onScreenResize() { return World::Current().Service<OldToolkitState>().onScreenResize; }

void UIRoot::Place() {
    const ScreenState& screen = gameObject()->world().Service<ScreenState>();
    transform()->SetLocalPosition({screen.width * 0.5f, screen.height * 0.5f, 0});
    const float adjustment = pixelSizeAdjustment();
    // The inverse of the adjustment, 1 / 1.28 = 0.78125, makes 768 units span 600 pixels. The test
    // keeps a zero or non-finite adjustment out of the transform.
    const float scale = adjustment > 0 && std::isfinite(adjustment) ? 1.0f / adjustment : 1.0f;
    transform()->SetLocalScale({scale, scale, scale});
}

void UISlider::RegisterType() {
    UIWidget::RegisterType();
    ComponentTypes::Register<UISlider>("UISlider").Base<UIWidget>().Field("value", &UISlider::value_);
}

void UISlider::SetValue(float v) {
    // Clamping before the comparison means that pushing a full slider to 1.2 raises no event.
    v = Mathf::Clamp01(v);
    if (v == value_) return;
    value_ = v;
    onChange.Invoke(v);
}

void UIScrollView::RegisterType() { ComponentTypes::Register<UIScrollView>("UIScrollView").Field("movement", &UIScrollView::movement); }

void UIScrollView::MoveRelative(Vector3 relative) {
    if (!canMoveHorizontally()) relative.x = 0;
    if (!canMoveVertically()) relative.y = 0;
    transform()->SetLocalPosition(transform()->localPosition() + relative);
    // The clip offset takes the opposite shift, so a move of 30 upwards lowers its y by 30 and the
    // window does not travel with the content.
    if (UIPanel* panel = GetComponent<UIPanel>()) panel->clipOffset = panel->clipOffset - Vector2(relative.x, relative.y);
}

void UIScrollView::Drag(Vector2 delta) {
    const Transform* parent = transform()->parent();
    const Vector3 from = transform()->position();
    const Vector3 to = from + Vector3(delta.x, delta.y, 0);
    // Subtracting two converted points cancels the parent's position and leaves its rotation and
    // scale: under a parent scaled by 0.5, a 10 pixel drag moves 20 local units.
    MoveRelative(parent ? parent->InverseTransformPoint(to) - parent->InverseTransformPoint(from) : to - from);
}

void UIDragScrollView::RegisterType() {
    ComponentTypes::Register<UIDragScrollView>("UIDragScrollView")
        .Field("scrollView", &UIDragScrollView::scrollView)
        .Message("OnDrag", &UIDragScrollView::OnDrag);
}

void UIDragScrollView::OnDrag(Vector2 delta) {
    if (!isActiveAndEnabled()) return;
    // The view found above the object is stored and reused by later drags; if there is none, the
    // drag is dropped and the search repeats next time.
    if (!scrollView) scrollView = gameObject()->GetComponentInParent<UIScrollView>();
    if (UIScrollView* view = scrollView.get()) view->Drag(delta);
}

}  // namespace korv::engine
