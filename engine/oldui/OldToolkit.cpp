#include "engine/oldui/OldToolkit.h"

#include "core/LocalizationStore.h"
#include "engine/input/Screen.h"
#include "engine/maths/Mathf.h"
#include "engine/oldui/OldWidgets.h"
#include "engine/render/Camera.h"

namespace korv::engine {

std::string Localization::Get(const std::string& key) {
    const auto& texts = korv::LocalizationStore::CurrentTexts();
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
        .Field("color", &UIWidget::color);
}

void UILabel::RegisterType() {
    UIWidget::RegisterType();
    ComponentTypes::Register<UILabel>("UILabel")
        .Base<UIWidget>()
        .Field("text", &UILabel::text)
        .Field("fontSize", &UILabel::fontSize)
        .Field("fixedFontScale", &UILabel::fixedFontScale);
}

void UILocalize::RegisterType() { ComponentTypes::Register<UILocalize>("UILocalize").Field("key", &UILocalize::key); }

void UILocalize::OnEnable() {
    listener_ = korv::LocalizationStore::LanguageChanged().Add([this] { Localize(); });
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

void UICamera::RegisterType() { ComponentTypes::Register<UICamera>("UICamera"); }
Camera* UICamera::cachedCamera() const { return GetComponent<Camera>(); }
int UICamera::pickLayer() const { return gameObject()->layer(); }

void UIRoot::RegisterType() { ComponentTypes::Register<UIRoot>("UIRoot"); }

int UIRoot::activeHeight() const { return gameObject()->world().Service<ScreenState>().height; }

korv::Event<>& UIRoot::onScreenResize() { return World::Current().Service<OldToolkitState>().onScreenResize; }

void UIRoot::Place() {
    const ScreenState& screen = gameObject()->world().Service<ScreenState>();
    transform()->SetLocalPosition({screen.width * 0.5f, screen.height * 0.5f, 0});
    transform()->SetLocalScale(Vector3::one());
}

void UISlider::RegisterType() {
    UIWidget::RegisterType();
    ComponentTypes::Register<UISlider>("UISlider").Base<UIWidget>().Field("value", &UISlider::value_);
}

void UISlider::SetValue(float v) {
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
    if (UIPanel* panel = GetComponent<UIPanel>()) panel->clipOffset = panel->clipOffset - Vector2(relative.x, relative.y);
}

}  // namespace korv::engine
