#include "engine/platform/NativeDialogOverlay.h"

#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "engine/platform/NativeDialogs.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"

namespace korv::engine {

namespace {

using nlohmann::json;

json Rect(json fields) {
    json rect = json::object();
    rect["type"] = "RectTransform";
    rect["fields"] = std::move(fields);
    return rect;
}

json Component(const std::string& type, json fields = json::object()) {
    json component = json::object();
    component["type"] = type;
    component["fields"] = std::move(fields);
    return component;
}

// An object of the overlay; lists are built explicitly, never from nested braces.
json Object(const std::string& name, json components, json children = json::array()) {
    json object = json::object();
    object["name"] = name;
    object["components"] = std::move(components);
    object["children"] = std::move(children);
    return object;
}

json Label(const std::string& name, const std::string& text, int size, json rect) {
    json fields = json::object();
    fields["text"] = text;
    fields["fontSize"] = size;
    fields["alignment"] = 4;  // middle centre
    fields["color"] = "#202020FF";
    fields["raycastTarget"] = false;
    return Object(name, json::array({Rect(std::move(rect)), Component("Text", std::move(fields))}));
}

json Fields(std::initializer_list<std::pair<const char*, json>> values) {
    json fields = json::object();
    for (const auto& [key, value] : values) fields[key] = value;
    return fields;
}

json Pair(float x, float y) { return json::array({x, y}); }

json OverlayScene(const NativeDialog& dialog, bool needsEventSystem) {
    constexpr float kButtonWidth = 150, kGap = 10;
    json fill = Fields({{"anchorMin", Pair(0, 0)}, {"anchorMax", Pair(1, 1)}, {"sizeDelta", Pair(0, 0)}});
    json panelChildren = json::array();
    panelChildren.push_back(Label("Title", dialog.title, 22, Fields({{"anchoredPosition", Pair(0, 90)}, {"sizeDelta", Pair(520, 40)}})));
    panelChildren.push_back(
        Label("Message", dialog.message, 18, Fields({{"anchoredPosition", Pair(0, 20)}, {"sizeDelta", Pair(520, 90)}})));
    float total = dialog.buttons.size() * kButtonWidth + (dialog.buttons.size() - 1) * kGap;
    for (size_t i = 0; i < dialog.buttons.size(); ++i) {
        float x = -total / 2 + kButtonWidth / 2 + i * (kButtonWidth + kGap);
        json components = json::array({Rect(Fields({{"anchoredPosition", Pair(x, -90)}, {"sizeDelta", Pair(kButtonWidth, 44)}})),
                                       Component("Image", Fields({{"color", "#D8D8D8FF"}})), Component("Button")});
        panelChildren.push_back(Object("Button" + std::to_string(i), std::move(components),
                                       json::array({Label("Label", dialog.buttons[i], 18, fill)})));
    }
    json panel = Object("Panel",
                        json::array({Rect(Fields({{"sizeDelta", Pair(560, 260)}})),
                                     Component("Image", Fields({{"color", "#F4F4F4FF"}}))}),
                        std::move(panelChildren));
    json shade = Object("Shade", json::array({Rect(fill), Component("Image", Fields({{"color", "#00000099"}}))}));
    json canvas = Object("NativeDialog",
                         json::array({Rect(json::object()),
                                      Component("Canvas", Fields({{"sortingOrder", NativeDialogOverlay::kSortingOrder}})),
                                      Component("GraphicRaycaster")}),
                         json::array({std::move(shade), std::move(panel)}));
    json objects = json::array({std::move(canvas)});
    if (needsEventSystem) objects.push_back(Object("NativeDialogEvents", json::array({Component("EventSystem")})));
    json scene = json::object();
    scene["objects"] = std::move(objects);
    return scene;
}

// Gives the overlay scene of the dialog on show.
class OverlaySource : public ISceneSource {
public:
    explicit OverlaySource(const json& scene) : scene_(scene) {}
    std::optional<SceneDescription> Find(const std::string& name, const std::string&) override {
        if (name != NativeDialogOverlay::kSceneName) return std::nullopt;
        SceneDescription description;
        description.data = scene_;
        description.file = "native dialog";
        return description;
    }

private:
    const json& scene_;
};

}  // namespace

NativeDialogOverlay::NativeDialogOverlay(World& world) : world_(world) {
    world.sceneManager().AddSource(std::make_unique<OverlaySource>(sceneData_));
    world.AddPhaseWork(FramePhase::Input, [this] { Sync(); });
}

void NativeDialogOverlay::Sync() {
    const auto& open = NativeDialogs::openDialogs();
    int wanted = open.empty() ? 0 : open.front().id;
    if (wanted == shownId_) return;
    SceneManager& scenes = world_.sceneManager();
    if (scene_) scenes.UnloadScene(scene_);
    scene_ = nullptr;
    shownId_ = wanted;
    if (!wanted) return;
    sceneData_ = OverlayScene(open.front(), world_.FindObjectOfType<EventSystem>() == nullptr);
    scene_ = scenes.LoadSceneNow(kSceneName, LoadSceneMode::Additive);
    if (!scene_) return;
    for (GameObject* root : scene_->GetRootGameObjects()) {
        Transform* panel = root->transform()->Find("Panel");
        if (!panel) continue;
        for (int i = 0; i < panel->childCount(); ++i) {
            auto* button = panel->GetChild(i)->gameObject()->GetComponent<Button>();
            if (!button) continue;
            int index = std::stoi(panel->GetChild(i)->gameObject()->name().substr(6));
            button->onClick.AddListener([id = wanted, index] { NativeDialogs::Answer(id, index); });
        }
    }
}

}  // namespace korv::engine
