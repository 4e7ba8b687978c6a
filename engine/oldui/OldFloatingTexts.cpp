/*
 * Keeps a stack of short-lived labels and pins an object over a world point. Adding a text and the
 * frame update both end in the same layout pass, which first drops finished entries, then derives
 * height and alpha purely from age and list index. The follower shares no state with the list; it
 * moves its own transform and switches its children on or off.
 */
#include "engine/oldui/OldFloatingTexts.h"

#include <algorithm>

#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/oldui/OldToolkit.h"
#include "engine/render/Camera.h"

namespace korv::engine {

void UIFloatingTexts::RegisterType() {
    ComponentTypes::Register<UIFloatingTexts>(TYPE_NAME)
        .Field("fontSize", &UIFloatingTexts::fontSize)
        .Field("riseDistance", &UIFloatingTexts::riseDistance)
        .Field("fadeDuration", &UIFloatingTexts::fadeDuration)
        .Field("lineSpacing", &UIFloatingTexts::lineSpacing);
}

void UIFloatingTexts::Add(const std::string& text, Color color, float stayDuration) {
    GameObject* object = gameObject()->world().CreateGameObject("FloatingText", gameObject()->scene());
    object->transform()->SetParent(transform(), false);
    object->SetLayer(gameObject()->layer());
    auto* label = object->AddComponent<UILabel>();
    label->text = text;
    label->fontSize = fontSize;
    label->color = color;
    label->width = 400;
    label->height = fontSize + 8;
    // A negative stay counts as 0. The layout that follows shifts the older texts up within this
    // same call.
    _entries.push_back(Entry{Ref<UILabel>(label), color, std::max(0.0f, stayDuration), 0});
    Layout();
}

std::vector<const UILabel*> UIFloatingTexts::Texts() const {
    std::vector<const UILabel*> texts;
    for (const Entry& entry : _entries)
        if (const UILabel* label = entry.label.get()) texts.push_back(label);
    return texts;
}

void UIFloatingTexts::Update() {
    const float dt = Time::unscaledDeltaTime();
    for (Entry& entry : _entries) entry.age += dt;
    Layout();
}

void UIFloatingTexts::Layout() {
    // Faded texts (and labels destroyed from outside) leave the list.
    for (auto it = _entries.begin(); it != _entries.end();) {
        UILabel* label = it->label.get();
        // With a stay of 2 and a fade of 0.5, a text is half faded at age 2.25 and leaves at 2.5.
        const bool faded = it->age >= it->stay + fadeDuration;
        if (!label || faded) {
            if (label) gameObject()->world().Destroy(label->gameObject());
            it = _entries.erase(it);
        } else {
            ++it;
        }
    }
    const size_t count = _entries.size();
    for (size_t i = 0; i < count; ++i) {
        Entry& entry = _entries[i];
        // Before the stay ends the quotient is negative and clamps to 0. A fade of 0 must not
        // divide; such entries were already erased on reaching their stay.
        const float fading = fadeDuration > 0 ? std::clamp((entry.age - entry.stay) / fadeDuration, 0.0f, 1.0f) : 0.0f;
        // Index 0 is the oldest: three texts at spacing 26 sit at 52, 26 and 0.
        const float stacked = lineSpacing * static_cast<float>(count - 1 - i);
        // Needs no null test, because the loop above erased every entry without a label.
        UILabel* label = entry.label.get();
        label->transform()->SetLocalPosition({0, stacked + riseDistance * fading, 0});
        label->alpha = 1 - fading;
    }
}

void UITargetFollower::RegisterType() {
    ComponentTypes::Register<UITargetFollower>(TYPE_NAME)
        .Field("target", &UITargetFollower::target)
        .Field("gameCamera", &UITargetFollower::gameCamera);
}

void UITargetFollower::LateUpdate() { Follow(); }

void UITargetFollower::Follow() {
    const Transform* followed = target.get();
    const Camera* camera = gameCamera ? gameCamera.get() : Camera::main();
    bool onScreen = false;
    if (followed && camera) {
        const Vector3 screen = camera->WorldToScreenPoint(followed->position());
        // A point at or behind the camera has no usable screen position, so the object keeps its
        // last one.
        onScreen = screen.z > 0;
        if (onScreen) transform()->SetPosition({screen.x, screen.y, 0});
    }
    for (Transform* child : transform()->children())
        if (child->gameObject()->activeSelf() != onScreen) child->gameObject()->SetActive(onScreen);
}

}  // namespace korv::engine
