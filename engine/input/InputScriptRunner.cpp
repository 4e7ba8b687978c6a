/*
 * Plays a script as a chain of parts, each a run of events closed by at most one wait. StartPart
 * loads a part, BeforeFrame hands the events that are due to the queue and asks about the wait
 * once they are all out, and AfterFrame takes the pictures and advances the frame count. The two
 * frame calls must therefore come in pairs around each frame. The first error goes through Fail,
 * which empties the remaining work.
 */
#include "engine/input/InputScriptRunner.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/RectTransform.h"

namespace korv::engine {

std::optional<Vector2> InputScriptHost::ObjectPoint(const std::string& name, int index, std::string& error) {
    // The leading slash makes a partial path match whole names only: "Menu/Play" fits
    // "Root/Menu/Play" but not "Root/SubMenu/Play".
    const std::string tail = "/" + name;
    // Without a slash rfind gives npos, and adding 1 wraps to 0, so the whole name is kept.
    const std::string last = name.substr(name.rfind('/') + 1);
    const RectTransform* found = nullptr;
    int seen = 0;
    World::Current().ForEachSceneObject([&](GameObject& o) {
        if (!o.activeInHierarchy() || o.name() != last) return true;
        const std::string path = o.Path();
        const RectTransform* rect = AsRect(o.transform());
        // seen counts only active matches that have a rect. With index 1 the first match is passed
        // over (0 < 1) and the second is taken (1 < 1 fails). Returning true continues the walk.
        if ((path != name && !path.ends_with(tail)) || !rect || seen++ < index) return true;
        found = rect;
        return false;
    });
    if (!found) {
        error = "no active canvas object \"" + name + "\"" + (index > 0 ? " #" + std::to_string(index) : "") +
                (seen > 0 ? " (" + std::to_string(seen) + " of that name)" : "");
        return std::nullopt;
    }
    return found->WorldRect().center();
}

bool InputScriptHost::ObjectActive(const std::string& name) {
    const std::string tail = "/" + name;
    const std::string last = name.substr(name.rfind('/') + 1);
    bool found = false;
    World::Current().ForEachSceneObject([&](GameObject& o) {
        if (!o.activeInHierarchy() || o.name() != last) return true;
        const std::string path = o.Path();
        // The walk stops at the first match, so a later object cannot overwrite a true result.
        found = path == name || path.ends_with(tail);
        return !found;
    });
    return found;
}

// The host is held by reference and must outlive the runner. script_ has to be in place before
// StartPart, which stores pointers to its actions.
InputScriptRunner::InputScriptRunner(InputScript script, InputScriptHost& host) : script_(std::move(script)), host_(host) {
    StartPart();
}

void InputScriptRunner::StartPart() {
    frame_ = 0;
    wait_ = nullptr;
    std::vector<const Action*> events;
    const std::vector<Action>& actions = script_.actions();
    for (; next_ < actions.size(); ++next_) {
        if (actions[next_].IsWait()) {
            // The wait itself is consumed here, so the next part begins at the line after it.
            wait_ = &actions[next_++];
            break;
        }
        events.push_back(&actions[next_]);
    }
    // A stable sort keeps script order among actions of the same frame.
    std::stable_sort(events.begin(), events.end(), [](const Action* a, const Action* b) { return a->frame < b->frame; });
    pending_.assign(events.begin(), events.end());
}

void InputScriptRunner::Fail(const Action& action, const std::string& what) {
    if (failure_.empty()) failure_ = script_.file() + ":" + std::to_string(action.line) + ": " + what;
    pending_.clear();
    shots_.clear();
    wait_ = nullptr;
    // With next_ at the end and the queues empty, no later call finds anything to play.
    next_ = script_.actions().size();
}

void InputScriptRunner::Play(const Action& a, InputQueue& queue) {
    std::string error;
    switch (a.verb) {
        case Action::Verb::TapObject:
        case Action::Verb::TapCell: {
            const std::optional<Vector2> point =
                a.verb == Action::Verb::TapObject ? host_.ObjectPoint(a.text, a.number, error) : host_.CellPoint(a.cellI, a.cellJ, error);
            if (!point) return Fail(a, error);
            queue.Tap(0, *point);
            return;
        }
        case Action::Verb::HoldObject: {
            const std::optional<Vector2> point = host_.ObjectPoint(a.text, a.number, error);
            if (!point) return Fail(a, error);
            InputEvent down{InputEvent::Kind::TouchDown};
            down.position = *point;
            queue.Add(down);
            InputEvent up{InputEvent::Kind::TouchUp};
            // The release reuses the point found at the press, so an object that moves during the
            // hold is not followed.
            up.position = *point;
            queue.Add(up, a.HoldFrames());
            return;
        }
        case Action::Verb::Screenshot: shots_.push_back(&a); return;
        // The runner has already waited out the action's frame, so the negative cancels it: frame
        // 30 passes -30.
        default: InputScript::QueueAction(a, queue, -a.frame); return;
    }
}

void InputScriptRunner::BeforeFrame(InputQueue& queue) {
    // Loops because a wait may already be over: the next part's frame 0 events then play in this
    // same frame, and its own wait is asked too. Each round uses up one wait, so the loop ends.
    while (failure_.empty()) {
        while (!pending_.empty() && pending_.front()->frame <= frame_ && failure_.empty()) {
            const Action* a = pending_.front();
            pending_.pop_front();
            Play(*a, queue);
        }
        // The host is not asked until the part's events are all played and the wait's own frame
        // has come.
        if (!failure_.empty() || !pending_.empty() || !wait_ || frame_ < wait_->frame) return;
        const bool over = wait_->verb == Action::Verb::WaitObject   ? host_.ObjectActive(wait_->text)
                          : wait_->verb == Action::Verb::WaitScreen ? host_.ScreenResting(wait_->text)
                                                                    : host_.HudReady();
        if (!over) return;
        // The wait is over: the next part's frame 0 is the frame about to run.
        StartPart();
    }
}

void InputScriptRunner::AfterFrame() {
    for (const Action* shot : shots_) {
        std::string error;
        if (!host_.Screenshot(shot->text, error)) {
            // Fail clears shots_, the vector being walked, so the loop must be left at once.
            Fail(*shot, error);
            break;
        }
    }
    shots_.clear();
    ++frame_;
}

std::optional<int> InputScriptRunner::WaitingLine() const {
    // A wait is reported as soon as its part's events are played, even if its own frame is still
    // ahead.
    if (!failure_.empty() || !wait_ || !pending_.empty()) return std::nullopt;
    return wait_->line;
}

}  // namespace korv::engine
