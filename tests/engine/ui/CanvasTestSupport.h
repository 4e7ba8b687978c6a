#pragma once
// A world with a screen-sized canvas (1280x720), its raycaster and an event system.

#include "engine/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"

namespace korv::engine::test {

struct CanvasWorld {
    World world;
    GameObject* canvas = nullptr;
    EventSystem* events = nullptr;

    CanvasWorld() {
        canvas = Ui("Canvas", nullptr, {0, 0});
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<GraphicRaycaster>();
        events = world.CreateGameObject("EventSystem")->AddComponent<EventSystem>();
    }
    // A rect object under the parent (the canvas when null), centred at `at` in the canvas's pixels.
    GameObject* Ui(const std::string& name, GameObject* parent, Vector2 size = {100, 40}, Vector2 at = {640, 360}) {
        GameObject* o = world.CreateGameObject(name);
        auto* rect = o->AddComponent<RectTransform>();
        if (parent || canvas) {
            o->transform()->SetParent((parent ? parent : canvas)->transform(), false);
            rect->SetAnchorMin({0, 0});
            rect->SetAnchorMax({0, 0});
            rect->SetAnchoredPosition(at);
        }
        rect->SetSizeDelta(size);
        return o;
    }
    InputQueue& queue() { return world.Service<InputState>().queue; }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Step(0.02f);
    }
};

}  // namespace korv::engine::test
