/*
 * Turns the text of an input script into a list of actions and puts those actions on an input
 * queue. Parsing goes line by line: a line is cut into words, its verb picks the checks and the
 * fields to fill, and the finished action is tested against the frames of the lines before it. The
 * first bad line ends the parse with an exception naming file and line, so a caller gets a whole
 * script or none. Queueing is a separate step: it maps pointer and key actions to queue calls, and
 * leaves actions that depend on the running program to a runner that reads the list.
 */
#include "engine/input/InputScript.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "core/Exceptions.h"
#include "core/Stream.h"

namespace korv::engine {

namespace {

// The words are views into the line, not copies. RestOfLine relies on this to find a word's
// offset, and the words are valid only as long as the text behind the line.
std::vector<std::string_view> SplitWords(std::string_view line) {
    std::vector<std::string_view> words;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
        // Blanks at the end of the line leave start equal to i, so no empty word is added and
        // callers may take front() of any word.
        if (i > start) words.push_back(line.substr(start, i - start));
    }
    return words;
}

// The line from the word on, without the blanks that end it: a name or file may hold blanks.
std::string RestOfLine(std::string_view line, std::string_view word) {
    // The word must be a view into this same line, since its offset is the difference of the two
    // pointers. Cutting the line rather than joining words keeps runs of blanks inside a name as
    // they were written.
    std::string_view rest = line.substr(static_cast<size_t>(word.data() - line.data()));
    while (!rest.empty() && (rest.back() == ' ' || rest.back() == '\t')) rest.remove_suffix(1);
    return std::string(rest);
}

// Carries the file and line number for error messages and reads checked figures from words. It
// refers to the file name without copying it, so the string must outlive it.
class ScriptLine {
public:
    ScriptLine(const std::string& file, int number) : file_(file), number_(number) {}

    [[noreturn]] void Fail(const std::string& what) const {
        throw InvalidDataException(file_ + ":" + std::to_string(number_) + ": " + what);
    }

    int Int(std::string_view word, const char* what, int low, int high) const {
        int value = 0;
        auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
        // The end check refuses figures with something after them, such as "12x"; a figure too
        // large for an int comes back as an error code, not as a wrapped value.
        if (ec != std::errc() || end != word.data() + word.size() || value < low || value > high)
            Fail(std::string(what) + " \"" + std::string(word) + "\" is not a whole number from " + std::to_string(low) + " to " +
                 std::to_string(high));
        return value;
    }

    float Number(std::string_view word, const char* what, float limit) const {
        float value = 0;
        auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
        // from_chars also reads "inf" and "nan". The finite test is needed because a NaN compares
        // false with the limit and would pass it.
        if (ec != std::errc() || end != word.data() + word.size() || !std::isfinite(value) || std::fabs(value) > limit)
            Fail(std::string(what) + " \"" + std::string(word) + "\" is not a number within ±" + std::to_string(static_cast<int>(limit)));
        return value;
    }

    Vector2 Point(std::string_view x, std::string_view y) const {
        return {Number(x, "x", InputScript::kMaxCoordinate), Number(y, "y", InputScript::kMaxCoordinate)};
    }

private:
    const std::string& file_;
    int number_;
};

// NAME#K: the K-th (from 0) of the objects it names.
void TakeObjectIndex(InputScript::Action& a, const ScriptLine& l) {
    // The last '#' counts, and only with nothing but digits after it: "Slot#3" gives "Slot" and 3,
    // "Slot#a" stays whole, and "A#1#0" gives "A#1" and 0, which is how a name holding '#' keeps
    // its own. "#3" leaves an empty name, which the callers refuse.
    const size_t hash = a.text.rfind('#');
    if (hash != std::string::npos && hash + 1 < a.text.size() &&
        a.text.find_first_not_of("0123456789", hash + 1) == std::string::npos) {
        a.number = l.Int(std::string_view(a.text).substr(hash + 1), "object index", 0, InputScript::kMaxObjectIndex);
        a.text.resize(hash);
    }
}

}  // namespace

int InputScript::Action::LastFrame() const {
    switch (verb) {
        case Verb::Tap:
        case Verb::Click:
        case Verb::Key:
        case Verb::TapObject:
        case Verb::TapCell: return frame + 1;
        // A drag of 3 points from frame 10 has them in frames 10, 11 and 12 and its release in 13.
        case Verb::Drag: return frame + static_cast<int>(points.size());
        case Verb::HoldObject: return frame + HoldFrames();
        default: return frame;
    }
}

int InputScript::Action::HoldFrames() const {
    // Rounds up to whole frames: 0.25 seconds is 15 frames, 0.26 is 16. InputRecorder::HoldSeconds
    // searches for its figure through this method, so a change of rounding changes what it writes
    // too.
    return std::max(1, static_cast<int>(std::ceil(amount * static_cast<float>(kHoldFramesPerSecond))));
}

InputScript InputScript::Parse(std::string_view text, const std::string& file) {
    InputScript script;
    script.file_ = file;
    // The last frame of the current part's events (-1: none yet).
    int partEnd = -1;
    int number = 0;
    size_t at = 0;
    // With <=, a text that ends in a line break gives one more, empty line, which is skipped
    // below. Without a final break, the last line sets at past the size and ends the loop.
    while (at <= text.size()) {
        size_t end = text.find('\n', at);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(at, end - at);
        at = end + 1;
        // Counted before blank and comment lines are skipped, so that messages match the line in
        // the file.
        ++number;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        const std::vector<std::string_view> w = SplitWords(line);
        if (w.empty() || w[0].front() == '#') continue;
        const ScriptLine l(file, number);
        if (w.size() < 2) l.Fail("a frame and an event are needed");
        Action a;
        a.frame = l.Int(w[0], "frame", 0, kMaxFrame);
        a.line = number;
        const std::string_view verb = w[1];
        const size_t args = w.size() - 2;
        const auto expect = [&](size_t low, size_t high, const char* form) {
            if (args < low || args > high) l.Fail(std::string(verb) + " takes " + form);
        };
        if (verb == "tap" || verb == "down" || verb == "move" || verb == "up") {
            expect(3, 3, "FINGER X Y");
            a.verb = verb == "tap" ? Action::Verb::Tap : verb == "down" ? Action::Verb::Down : verb == "move" ? Action::Verb::Move : Action::Verb::Up;
            a.number = l.Int(w[2], "finger", 0, kMaxFinger);
            a.points = {l.Point(w[3], w[4])};
        } else if (verb == "click") {
            expect(2, 3, "X Y [BUTTON]");
            a.verb = Action::Verb::Click;
            a.points = {l.Point(w[2], w[3])};
            a.number = args == 3 ? l.Int(w[4], "button", 0, 2) : 0;
        } else if (verb == "drag") {
            // The button plus whole pairs makes an odd count: 5 arguments are a button and two
            // points.
            if (args < 3 || args % 2 == 0) l.Fail("drag takes BUTTON and one or more points X Y");
            a.verb = Action::Verb::Drag;
            a.number = l.Int(w[2], "button", 0, 2);
            if ((args - 1) / 2 > static_cast<size_t>(kMaxDragPoints)) l.Fail("a drag of more than " + std::to_string(kMaxDragPoints) + " points");
            for (size_t i = 3; i + 1 < w.size(); i += 2) a.points.push_back(l.Point(w[i], w[i + 1]));
        } else if (verb == "scroll") {
            expect(3, 3, "X Y NOTCHES");
            a.verb = Action::Verb::Scroll;
            a.points = {l.Point(w[2], w[3])};
            a.amount = l.Number(w[4], "notches", 1000);
        } else if (verb == "key") {
            expect(1, 1, "NAME");
            a.verb = Action::Verb::Key;
            const std::optional<KeyCode> key = KeyCodeFromName(std::string(w[2]));
            if (!key) l.Fail("unknown key \"" + std::string(w[2]) + "\"");
            a.key = *key;
        } else if (verb == "wait-hud") {
            expect(0, 0, "nothing after it");
            a.verb = Action::Verb::WaitHud;
        } else if (verb == "tap-object") {
            // The name may be several words; the drag's point limit merely serves here as a
            // generous upper count.
            expect(1, kMaxDragPoints, "NAME");
            a.verb = Action::Verb::TapObject;
            a.text = RestOfLine(line, w[2]);
            TakeObjectIndex(a, l);
            if (a.text.empty()) l.Fail("tap-object takes NAME");
        } else if (verb == "hold-object") {
            if (args < 2) l.Fail("hold-object takes NAME S");
            a.verb = Action::Verb::HoldObject;
            a.amount = l.Number(w.back(), "seconds", kMaxHoldSeconds);
            if (a.amount <= 0) l.Fail("a hold of " + std::string(w.back()) + " seconds: it lasts more than 0");
            // NAME is the rest of the line before the seconds; it may hold blanks.
            std::string rest = RestOfLine(line, w[2]);
            // RestOfLine has already dropped the blanks at the end, so the text ends in exactly
            // the seconds word: "Big Door 0.5" loses 3 characters, then the blank, and leaves "Big
            // Door". At least two arguments are required above, so the name and the seconds are
            // different words.
            rest.resize(rest.size() - w.back().size());
            while (!rest.empty() && (rest.back() == ' ' || rest.back() == '\t')) rest.pop_back();
            a.text = rest;
            TakeObjectIndex(a, l);
            if (a.text.empty()) l.Fail("hold-object takes NAME S");
        } else if (verb == "wait-object") {
            expect(1, kMaxDragPoints, "NAME");
            a.verb = Action::Verb::WaitObject;
            // No index is taken off here: a "#K" at the end stays part of the text.
            a.text = RestOfLine(line, w[2]);
        } else if (verb == "wait-screen") {
            expect(1, kMaxDragPoints, "NAME");
            a.verb = Action::Verb::WaitScreen;
            a.text = RestOfLine(line, w[2]);
        } else if (verb == "tap-cell") {
            expect(2, 2, "I J");
            a.verb = Action::Verb::TapCell;
            a.cellI = l.Int(w[2], "cell i", 0, kMaxCell);
            a.cellJ = l.Int(w[3], "cell j", 0, kMaxCell);
        } else if (verb == "screenshot") {
            expect(1, kMaxDragPoints, "FILE");
            a.verb = Action::Verb::Screenshot;
            a.text = RestOfLine(line, w[2]);
        } else {
            l.Fail("unknown event \"" + std::string(verb) + "\"");
        }
        // Taken once all fields are set, since a drag's end depends on its points and a hold's on
        // its seconds. The frame and the seconds are bounded by then, so the sum cannot overflow.
        const int lastFrame = a.LastFrame();
        if (lastFrame > kMaxFrame) l.Fail("the event runs past frame " + std::to_string(kMaxFrame));
        // A tap at frame 5 is released in 6, so a wait at 6 is refused and one at 7 is accepted.
        // After a wait, frames count from 0 again and partEnd returns to -1, which lets another
        // wait follow at frame 0.
        if (a.IsWait()) {
            // Every event of the part has had its frames before the wait looks.
            if (a.frame <= partEnd)
                l.Fail(std::string(verb) + " at frame " + std::to_string(a.frame) + " comes before an earlier event's last frame " +
                       std::to_string(partEnd));
            partEnd = -1;
        } else {
            // Lines within a part need not be in frame order, so the latest end so far is kept,
            // not the last line's.
            partEnd = std::max(partEnd, lastFrame);
        }
        // The maximum runs over all parts, each counted from its own start; with waits in the
        // script it is not the length of the whole play.
        script.lastFrame_ = std::max(script.lastFrame_, lastFrame);
        script.actions_.push_back(std::move(a));
    }
    return script;
}

InputScript InputScript::Load(const std::string& path) {
    const std::optional<korv::Bytes> bytes = korv::ReadFileIfExists(path);
    if (!bytes) throw korv::IOException(path + ": cannot be read");
    // The view lasts only for the call; Parse copies what it keeps into the actions.
    return Parse(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()), path);
}

void InputScript::Queue(InputQueue& queue) const {
    // All actions are checked before the first is queued, so a script that throws here leaves the
    // queue untouched.
    for (const Action& a : actions_)
        if (a.NeedsRunner())
            throw InvalidDataException(file_ + ":" + std::to_string(a.line) + ": this line needs a runner that knows the program (korvane --input)");
    for (const Action& a : actions_) QueueAction(a, queue);
}

void InputScript::QueueAction(const Action& a, InputQueue& queue, int delay) {
    // The delay moves an action's frame, which counts from its part's start, to one that counts
    // from the queue's next frame.
    const int frame = a.frame + delay;
    const auto touch = [&](InputEvent::Kind kind) {
        InputEvent e{kind};
        e.fingerId = a.number;
        e.position = a.points.front();
        queue.Add(e, frame);
    };
    switch (a.verb) {
        case Action::Verb::Tap: queue.Tap(a.number, a.points.front(), frame); break;
        case Action::Verb::Down: touch(InputEvent::Kind::TouchDown); break;
        case Action::Verb::Move: touch(InputEvent::Kind::TouchMove); break;
        case Action::Verb::Up: touch(InputEvent::Kind::TouchUp); break;
        case Action::Verb::Click: queue.Click(a.points.front(), a.number, frame); break;
        case Action::Verb::Drag: queue.Drag(a.points, a.number, frame); break;
        case Action::Verb::Scroll: queue.Scroll(a.points.front(), a.amount, frame); break;
        case Action::Verb::Key: queue.KeyPress(a.key, frame); break;
        // The runner resolves these itself.
        case Action::Verb::WaitHud:
        // These add nothing to the queue and raise no error here; Queue refuses them beforehand,
        // while a direct caller must handle them itself.
        case Action::Verb::WaitObject:
        case Action::Verb::WaitScreen:
        case Action::Verb::HoldObject:
        case Action::Verb::TapObject:
        case Action::Verb::TapCell:
        case Action::Verb::Screenshot: break;
    }
}

}  // namespace korv::engine
