#include "engine/input/InputRecorder.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "core/Stream.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/input/InputScript.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace korv::engine {

namespace {

// The object a press at the point would go to, as the event system picks it:
// the nearest press handler up from the topmost graphic, else the nearest click
// handler; null when none. `overCanvas` tells whether any graphic lies there.
GameObject* PressedObjectAt(Vector2 point, bool& overCanvas) {
    const EventSystem* events = EventSystem::current();
    overCanvas = false;
    if (!events) return nullptr;
    const std::vector<Graphic*> hits = events->RaycastAll(point);
    if (hits.empty()) return nullptr;
    overCanvas = true;
    GameObject* hit = hits.front()->gameObject();
    if (GameObject* press = ExecuteEvents::GetEventHandler<IPointerDownHandler>(hit)) return press;
    return ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
}

// A name the script's lines carry whole: no line breaks, no blanks at its ends.
bool WritableName(const std::string& name) {
    if (name.empty() || name.find_first_of("\r\n") != std::string::npos) return false;
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    return !blank(name.front()) && !blank(name.back()) && name.front() != '#';
}

std::string Figure(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

}  // namespace

InputRecorder::InputRecorder(InputRecorderHost& host) : host_(host) {}

std::optional<std::string> InputRecorder::ObjectName(const GameObject& object) {
    const std::string& name = object.name();
    if (!WritableName(name) || !object.activeInHierarchy() || !AsRect(object.transform())) return std::nullopt;
    // The index among the active canvas objects of that name, counted as tap-object counts them.
    int index = 0;
    bool found = false;
    World::Current().ForEachSceneObject([&](GameObject& o) {
        if (&o == &object) {
            found = true;
            return false;
        }
        if (o.activeInHierarchy() && o.name() == name && AsRect(o.transform())) ++index;
        return true;
    });
    if (!found || index > InputScript::kMaxObjectIndex) return std::nullopt;
    // A name holding '#' keeps its own when the index is written after it.
    if (index > 0 || name.find('#') != std::string::npos) return name + "#" + std::to_string(index);
    return name;
}

std::string InputRecorder::HoldSeconds(int frames) {
    const auto framesOf = [](float seconds) {
        InputScript::Action hold;
        hold.verb = InputScript::Action::Verb::HoldObject;
        hold.amount = seconds;
        return hold.HoldFrames();
    };
    const double exact = static_cast<double>(frames) / InputScript::kHoldFramesPerSecond;
    for (int digits = 1; digits <= 7; ++digits) {
        const double scale = std::pow(10.0, digits);
        // Just below the exact figure too: a figure that lies on a frame's end may read back a hair above it.
        const double below = std::floor(exact * scale) / scale;
        for (const double candidate : {below, std::ceil(exact * scale) / scale, below - 1 / scale}) {
            char text[32];
            std::snprintf(text, sizeof text, "%.*f", digits, candidate);
            float value = 0;
            std::from_chars(text, text + std::char_traits<char>::length(text), value);
            if (value > 0 && framesOf(value) == frames) return text;
        }
    }
    return Figure(static_cast<float>(exact));
}

InputRecorder::Target InputRecorder::TargetAt(Vector2 point) {
    Target target;
    bool overCanvas = false;
    if (GameObject* pressed = PressedObjectAt(point, overCanvas)) {
        // Written by name only when tap-object's point, the rect's centre, reaches the same object.
        const RectTransform* rect = AsRect(pressed->transform());
        bool centreOverCanvas = false;
        if (rect && PressedObjectAt(rect->WorldRect().center(), centreOverCanvas) == pressed) target.object = ObjectName(*pressed);
        return target;
    }
    if (!overCanvas) target.cell = host_.CellAt(point);
    return target;
}

void InputRecorder::Write(int frame, const std::string& event) {
    lines_.push_back(std::to_string(frame - partStart_) + " " + event);
}

void InputRecorder::Press(const InputState::PrimaryPointer& pointer) {
    pressing_ = true;
    pressFrame_ = frame_;
    pressTarget_ = TargetAt(pointer.position);
    path_.assign(1, pointer.position);
}

void InputRecorder::Release(const InputState::PrimaryPointer& pointer) {
    pressing_ = false;
    const int held = frame_ - pressFrame_;
    const Vector2 start = path_.front();
    const EventSystem* events = EventSystem::current();
    const float threshold = static_cast<float>(events ? events->pixelDragThreshold : 10);
    bool moved = (pointer.position - start).sqrMagnitude() >= threshold * threshold;
    for (const Vector2& p : path_) moved = moved || (p - start).sqrMagnitude() >= threshold * threshold;
    // A drag's points are its frames' (the last one where it was let go); a one-frame press cannot drag.
    if (moved && held >= 2) {
        path_.back() = pointer.position;
        std::string line = "drag 0";
        for (const Vector2& p : path_) line += " " + Figure(p.x) + " " + Figure(p.y);
        Write(pressFrame_, line);
        return;
    }
    if (pressTarget_.object) {
        if (held >= kHoldFrames)
            Write(pressFrame_, "hold-object " + *pressTarget_.object + " " + HoldSeconds(held));
        else
            Write(pressFrame_, "tap-object " + *pressTarget_.object);
        return;
    }
    if (pressTarget_.cell) {
        Write(pressFrame_, "tap-cell " + std::to_string(pressTarget_.cell->first) + " " + std::to_string(pressTarget_.cell->second));
        return;
    }
    Write(pressFrame_, "click " + Figure(start.x) + " " + Figure(start.y));
}

void InputRecorder::Observe(const InputState::PrimaryPointer& pointer) {
    // The HUD is looked at before the frame acts, as the runner's wait looks before the frame it ends in.
    if (!host_.HudReady()) {
        hudReadyNoted_ = false;
    } else if (!hudReadyNoted_ && !pressing_) {
        Write(frame_, "wait-hud");
        partStart_ = frame_;
        hudReadyNoted_ = true;
    }
    if (pointer.down && !pressing_) Press(pointer);
    else if (pressing_ && pointer.up) Release(pointer);
    else if (pressing_) path_.push_back(pointer.position);
    ++frame_;
}

std::string InputRecorder::Text() const {
    std::string text = "# Recorded play: frames count from the start or from the last wait-hud.\n";
    for (const std::string& line : lines_) text += line + "\n";
    return text;
}

void InputRecorder::Save(const std::string& path) const {
    const std::string text = Text();
    korv::WriteAllBytes(path, std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

}  // namespace korv::engine
