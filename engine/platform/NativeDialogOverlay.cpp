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

json Rect(json fields) { return {{"type", "RectTransform"}, {"fields", std::move(fields)}}; }

json Label(const std::string& name, const std::string& text, int size, json rect) {
    return {{"name", name},
            {"components",
             {Rect(std::move(rect)),
              {{"type", "Text"},
               {"fields", {{"text", text}, {"fontSize", size}, {"alignment", 4}, {"color", "#202020FF"},
                           {"raycastTarget", false}}}}}}};
}

json OverlayScene(const NativeDialog& dialog, bool needsEventSystem) {
    constexpr float kButtonWidth = 150, kGap = 10;
    json buttons = json::array();
    float total = dialog.buttons.size() * kButtonWidth + (dialog.buttons.size() - 1) * kGap;
    for (size_t i = 0; i < dialog.buttons.size(); ++i) {
        float x = -total / 2 + kButtonWidth / 2 + i * (kButtonWidth + kGap);
        buttons.push_back({{"name", "Button" + std::to_string(i)},
                           {"components",
                            {Rect({{"anchoredPosition", {x, -90}}, {"sizeDelta", {kButtonWidth, 44}}}),
                             {{"type", "Image"}, {"fields", {{"color", "#D8D8D8FF"}}}},
                             {{"type", "Button"}}}},
                           {"children", {Label("Label", dialog.buttons[i], 18, {{"anchorMin", {0, 0}},
                                                                                 {"anchorMax", {1, 1}},
                                                                                 {"sizeDelta", {0, 0}}})}}});
    }
    json panel = {{"name", "Panel"},
                  {"components", {Rect({{"sizeDelta", {560, 260}}}), {{"type", "Image"}, {"fields", {{"color", "#F4F4F4FF"}}}}}},
                  {"children",
                   {Label("Title", dialog.title, 22, {{"anchoredPosition", {0, 90}}, {"sizeDelta", {520, 40}}}),
                    Label("Message", dialog.message, 18, {{"anchoredPosition", {0, 20}}, {"sizeDelta", {520, 90}}})}}};
    for (json& b : buttons) panel["children"].push_back(std::move(b));
    json canvas = {{"name", "NativeDialog"},
                   {"components",
                    {Rect(json::object()),
                     {{"type", "Canvas"}, {"fields", {{"sortingOrder", NativeDialogOverlay::kSortingOrder}}}},
                     {{"type", "GraphicRaycaster"}}}},
                   {"children",
                    {{{"name", "Shade"},
                      {"components",
                       {Rect({{"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"sizeDelta", {0, 0}}}),
                        {{"type", "Image"}, {"fields", {{"color", "#00000099"}}}}}}},
                     panel}}};
    json objects = {canvas};
    if (needsEventSystem) objects.push_back({{"name", "NativeDialogEvents"}, {"components", {{{"type", "EventSystem"}}}}});
    return {{"objects", objects}};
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
