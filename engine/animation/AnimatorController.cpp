/*
 * Turns the JSON of a controller into an AnimatorController, walking down from parameters to
 * layers, states, events and transitions, and throws at the first bad value. Parameters are read
 * before layers because each transition condition is stored as an index into them. Within a layer
 * the states are all read before their transitions, whose destinations are then resolved from
 * names to indexes. Those indexes tie the data together, so the order of parameters and states
 * must not change once they are read. The loader registered at the end connects this to the
 * resource store, and the two Find functions serve reading as well as later lookups by hash.
 */
#include "engine/animation/AnimatorController.h"

#include <algorithm>
#include <cmath>
#include <typeindex>

#include "core/Exceptions.h"
#include "engine/Resources.h"
#include "engine/maths/StringHash.h"

namespace korv::engine {

namespace {

using nlohmann::json;

// Reads one file's values, naming the place of a bad one ("layers[0].states[1].length").
class Reader {
public:
    explicit Reader(std::string file) : file_(std::move(file)) {}

    // Throws in every case, so callers use the value right after their check without another
    // branch. The [[noreturn]] also lets ReadArgument end in a call to it without returning a
    // value.
    [[noreturn]] void Fail(const std::string& where, const std::string& what) const {
        throw InvalidDataException(file_ + ": " + where + ": " + what);
    }
    const json& Object(const json& j, const std::string& where) const {
        if (!j.is_object()) Fail(where, "expected an object");
        return j;
    }
    // The pointer leads into the parsed document and is good only as long as that lives. A key
    // that is present with null counts as found, so "length": null fails as a bad number instead
    // of taking the fallback.
    const json* Find(const json& object, const std::string& key) const {
        auto it = object.find(key);
        return it == object.end() ? nullptr : &*it;
    }
    const json& Array(const json& object, const std::string& key, const std::string& where, bool required) const {
        // The result is a reference, so a missing optional list needs an empty array that outlives
        // the call.
        static const json empty = json::array();
        const json* v = Find(object, key);
        if (!v) {
            if (required) Fail(Join(where, key), "expected an array");
            return empty;
        }
        if (!v->is_array()) Fail(Join(where, key), "expected an array");
        return *v;
    }
    // A null fallback marks the key as required; an empty text is a valid fallback, as for a
    // state's tag.
    std::string Text(const json& object, const std::string& key, const std::string& where, const char* fallback) const {
        const json* v = Find(object, key);
        if (!v) {
            if (!fallback) Fail(Join(where, key), "expected a text");
            return fallback;
        }
        if (!v->is_string()) Fail(Join(where, key), "expected a text");
        return v->get<std::string>();
    }
    float Number(const json& object, const std::string& key, const std::string& where, float fallback) const {
        const json* v = Find(object, key);
        if (!v) return fallback;
        if (!v->is_number()) Fail(Join(where, key), "expected a number");
        const double d = v->get<double>();
        // Checked as a double before narrowing, since converting a value beyond float's range is
        // undefined. The bound lies a little under the largest float (about 3.4e38), so 1e39 is
        // refused here.
        if (!std::isfinite(d) || std::fabs(d) > 3.0e38) Fail(Join(where, key), "expected a number within range");
        return static_cast<float>(d);
    }
    bool Flag(const json& object, const std::string& key, const std::string& where, bool fallback) const {
        const json* v = Find(object, key);
        if (!v) return fallback;
        if (!v->is_boolean()) Fail(Join(where, key), "expected true or false");
        return v->get<bool>();
    }
    template <class E>
    E Name(const json& object, const std::string& key, const std::string& where, E fallback, bool required) const {
        const json* v = Find(object, key);
        if (!v) {
            if (required) Fail(Join(where, key), "expected a text");
            return fallback;
        }
        // The initial value need not be a valid enumerator; it is never returned unless the parse
        // succeeded, because Fail throws. The message quotes the bad value as JSON.
        E out{};
        if (!v->is_string() || !EnumTryParse(v->get<std::string>(), out)) Fail(Join(where, key), "unknown name " + v->dump());
        return out;
    }
    // An empty place stands for the top level, so a bad list there is reported as "parameters" and
    // not ".parameters".
    static std::string Join(const std::string& where, const std::string& key) { return where.empty() ? key : where + "." + key; }
    static std::string At(const std::string& where, size_t i) { return where + "[" + std::to_string(i) + "]"; }

private:
    std::string file_;
};

bool IsBoolean(AnimatorControllerParameterType t) {
    return t == AnimatorControllerParameterType::Bool || t == AnimatorControllerParameterType::Trigger;
}

// Decides which tests a condition may make: If on a Trigger fits, Greater on a Float or an Int
// fits, Equals on a Float does not. A new mode needs its own case, or it falls through to false
// and is refused for every type.
bool ModeFits(AnimatorConditionMode mode, AnimatorControllerParameterType type) {
    switch (mode) {
        case AnimatorConditionMode::If:
        case AnimatorConditionMode::IfNot: return IsBoolean(type);
        case AnimatorConditionMode::Greater:
        case AnimatorConditionMode::Less:
            return type == AnimatorControllerParameterType::Float || type == AnimatorControllerParameterType::Int;
        case AnimatorConditionMode::Equals:
        case AnimatorConditionMode::NotEqual: return type == AnimatorControllerParameterType::Int;
    }
    return false;
}

void ReadParameters(const Reader& r, const json& top, AnimatorController& c) {
    const json& list = r.Array(top, "parameters", "", false);
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string where = Reader::At("parameters", i);
        const json& p = r.Object(list[i], where);
        AnimatorControllerParameter param;
        param.name = r.Text(p, "name", where, nullptr);
        param.nameHash = StringToHash(param.name);
        // Compared by hash, because FindParameter returns the first match and a second parameter
        // with the same hash could never be reached. FindParameter sees just the parameters pushed
        // so far, so the one being read does not match itself.
        if (c.FindParameter(param.nameHash) >= 0) r.Fail(where + ".name", "a second parameter '" + param.name + "'");
        param.type = r.Name(p, "type", where, AnimatorControllerParameterType::Float, true);
        // The type must be known by now, as it decides which default field is filled and what JSON
        // value is accepted. Without the key the struct's own 0 or false stays.
        if (const json* d = r.Find(p, "default")) {
            switch (param.type) {
                case AnimatorControllerParameterType::Float: param.defaultFloat = r.Number(p, "default", where, 0); break;
                case AnimatorControllerParameterType::Int:
                    // The JSON must hold an integer: 1 is accepted, while 1.0 is parsed as a
                    // floating-point number and refused.
                    if (!d->is_number_integer() || d->get<int64_t>() < INT32_MIN || d->get<int64_t>() > INT32_MAX)
                        r.Fail(where + ".default", "expected an integer");
                    param.defaultInt = static_cast<int>(d->get<int64_t>());
                    break;
                case AnimatorControllerParameterType::Bool:
                case AnimatorControllerParameterType::Trigger: param.defaultBool = r.Flag(p, "default", where, false); break;
            }
        }
        c.parameters.push_back(std::move(param));
    }
}

// A missing or null argument gives an empty MessageArg. A number is rounded to float and then held
// as a double, so 0.1 arrives as about 0.1000000015.
MessageArg ReadArgument(const Reader& r, const json& e, const std::string& where) {
    const json* a = r.Find(e, "argument");
    if (!a || a->is_null()) return {};
    if (a->is_boolean()) return a->get<bool>();
    if (a->is_string()) return a->get<std::string>();
    if (a->is_number()) return static_cast<double>(r.Number(e, "argument", where, 0));
    r.Fail(where + ".argument", "expected a number, a text or true or false");
}

// Destinations are names until every state of the layer is known.
struct PendingTransition {
    // Null until the list that holds the transition is complete, then the address of its element
    // in the layer being read.
    AnimatorStateTransition* transition;
    std::string to;
    std::string where;
};

// Leaves the destination at 0 and hands its name back through `to`; ReadLayer resolves it. The
// parameters in `c` must already be complete, as a condition that names an unknown one fails.
AnimatorStateTransition ReadTransition(const Reader& r, const json& t, const std::string& where,
                                       const AnimatorController& c, std::string& to) {
    r.Object(t, where);
    AnimatorStateTransition out;
    to = r.Text(t, "to", where, nullptr);
    const json& conditions = r.Array(t, "conditions", where, false);
    for (size_t i = 0; i < conditions.size(); ++i) {
        const std::string cw = Reader::At(where + ".conditions", i);
        const json& cj = r.Object(conditions[i], cw);
        AnimatorCondition cond;
        const std::string param = r.Text(cj, "parameter", cw, nullptr);
        cond.parameter = c.FindParameter(StringToHash(param));
        if (cond.parameter < 0) r.Fail(cw + ".parameter", "no parameter '" + param + "'");
        cond.mode = r.Name(cj, "mode", cw, AnimatorConditionMode::If, true);
        if (!ModeFits(cond.mode, c.parameters[static_cast<size_t>(cond.parameter)].type))
            r.Fail(cw + ".mode", "does not fit the parameter's type");
        cond.threshold = r.Number(cj, "threshold", cw, 0);
        out.conditions.push_back(cond);
    }
    // The presence of the key is what turns the exit time on, so "exitTime": 0 is a real exit time
    // and enough for a transition without conditions.
    if (r.Find(t, "exitTime")) {
        out.hasExitTime = true;
        out.exitTime = r.Number(t, "exitTime", where, 1);
        if (out.exitTime < 0) r.Fail(where + ".exitTime", "expected 0 or more");
    }
    if (out.conditions.empty() && !out.hasExitTime) r.Fail(where, "a transition needs conditions or an exit time");
    out.hasFixedDuration = r.Flag(t, "fixedDuration", where, true);
    out.duration = r.Number(t, "duration", where, 0);
    if (out.duration < 0) r.Fail(where + ".duration", "expected 0 or more");
    out.offset = r.Number(t, "offset", where, 0);
    if (out.offset < 0) r.Fail(where + ".offset", "expected 0 or more");
    return out;
}

// Builds the layer in a local and adds it to the controller as the last step, after its
// destinations, entry and name have been checked.
void ReadLayer(const Reader& r, const json& lj, const std::string& where, AnimatorController& c) {
    r.Object(lj, where);
    AnimatorControllerLayer layer;
    // The first layer may leave out its name; later ones must give theirs. It has to be read
    // before the states, whose full-path hashes contain it.
    layer.name = r.Text(lj, "name", where, c.layers.empty() ? "Base Layer" : nullptr);
    const json& states = r.Array(lj, "states", where, true);
    if (states.empty()) r.Fail(where + ".states", "a layer needs a state");
    layer.states.reserve(states.size());
    // One entry per state, in the order of layer.states. The lists are put aside and read only
    // when that vector has stopped growing.
    std::vector<std::pair<const json*, std::string>> transitionLists;
    for (size_t i = 0; i < states.size(); ++i) {
        const std::string sw = Reader::At(where + ".states", i);
        const json& sj = r.Object(states[i], sw);
        AnimatorState s;
        s.name = r.Text(sj, "name", sw, nullptr);
        s.nameHash = StringToHash(s.name);
        // FindState also matches full-path hashes, so in "Base Layer" a state named "Base
        // Layer.Idle" is refused when it follows a state "Idle".
        if (layer.FindState(s.nameHash) >= 0) r.Fail(sw + ".name", "a second state '" + s.name + "'");
        s.tag = r.Text(sj, "tag", sw, "");
        s.tagHash = StringToHash(s.tag);
        s.fullPathHash = StringToHash(layer.name + "." + s.name);
        s.length = r.Number(sj, "length", sw, 1);
        if (!(s.length > 0)) r.Fail(sw + ".length", "expected a length above 0");
        s.loop = r.Flag(sj, "loop", sw, false);
        s.speed = r.Number(sj, "speed", sw, 1);
        const json& events = r.Array(sj, "events", sw, false);
        for (size_t e = 0; e < events.size(); ++e) {
            const std::string ew = Reader::At(sw + ".events", e);
            const json& ej = r.Object(events[e], ew);
            AnimationEvent ev;
            ev.time = r.Number(ej, "time", ew, 0);
            // Event times are in seconds of the clip, not normalised, and both ends are allowed:
            // with a length of 2, a time of 2 passes and 2.1 fails. The length must therefore be
            // read first.
            if (ev.time < 0 || ev.time > s.length) r.Fail(ew + ".time", "expected a time of the clip (0 to its length)");
            ev.functionName = r.Text(ej, "function", ew, nullptr);
            if (ev.functionName.empty()) r.Fail(ew + ".function", "expected a name");
            ev.argument = ReadArgument(r, ej, ew);
            s.events.push_back(std::move(ev));
        }
        // Stable, so events at the same time keep their order in the file: A at 1, B at 0.5 and C
        // at 1 become B, A, C.
        std::stable_sort(s.events.begin(), s.events.end(),
                         [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
        layer.states.push_back(std::move(s));
        transitionLists.emplace_back(&r.Array(sj, "transitions", sw, false), sw + ".transitions");
    }
    std::vector<PendingTransition> pending;
    auto readList = [&](const json& list, const std::string& lw, std::vector<AnimatorStateTransition>& out) {
        out.reserve(list.size());
        for (size_t i = 0; i < list.size(); ++i) {
            std::string to;
            const std::string tw = Reader::At(lw, i);
            out.push_back(ReadTransition(r, list[i], tw, c, to));
            pending.push_back({nullptr, to, tw});
        }
        // Addresses are taken once `out` is full, so no later push can move the elements. This
        // list's entries are the last ones of `pending`: with 5 pending and a list of 2, they are
        // entries 3 and 4.
        for (size_t i = 0; i < list.size(); ++i) pending[pending.size() - list.size() + i].transition = &out[i];
    };
    for (size_t i = 0; i < layer.states.size(); ++i)
        readList(*transitionLists[i].first, transitionLists[i].second, layer.states[i].transitions);
    readList(r.Array(lj, "anyState", where, false), where + ".anyState", layer.anyStateTransitions);
    // Until this loop ends, the layer's transition vectors must not be changed, as `pending`
    // points into them. A destination may be given as "Logo" or as "Base Layer.Logo", since
    // FindState accepts both hashes.
    for (const PendingTransition& p : pending) {
        p.transition->destination = layer.FindState(StringToHash(p.to));
        if (p.transition->destination < 0) r.Fail(p.where + ".to", "no state '" + p.to + "' in the layer");
    }
    // Without an entry the layer starts in its first state. That state exists because an empty
    // list was refused above.
    const std::string entry = r.Text(lj, "entry", where, layer.states.front().name.c_str());
    layer.defaultState = layer.FindState(StringToHash(entry));
    if (layer.defaultState < 0) r.Fail(where + ".entry", "no state '" + entry + "' in the layer");
    for (const auto& other : c.layers)
        if (other.name == layer.name) r.Fail(where + ".name", "a second layer '" + layer.name + "'");
    c.layers.push_back(std::move(layer));
}

}  // namespace

int AnimatorControllerLayer::FindState(int32_t hash) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].nameHash == hash || states[i].fullPathHash == hash) return static_cast<int>(i);
    return -1;
}

// The base is built anew instead of copied. Parameters and layers are held by value and refer to
// each other by index, so the copy's conditions and destinations stay right. A member added to the
// class must be added to this list too, or copies get its default.
AnimatorController::AnimatorController(const AnimatorController& other)
    : Object(), name(other.name), parameters(other.parameters), layers(other.layers) {}

int AnimatorController::FindParameter(int32_t hash) const {
    for (size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].nameHash == hash) return static_cast<int>(i);
    return -1;
}

// A value that fails throws out of here, and the unique_ptr then frees the half-read controller,
// so callers get a whole one or none.
std::unique_ptr<AnimatorController> AnimatorController::FromJson(const nlohmann::json& data, const std::string& name,
                                                                 const std::string& file) {
    Reader r(file);
    r.Object(data, "(top)");
    auto c = std::make_unique<AnimatorController>();
    c->name = name;
    ReadParameters(r, data, *c);
    const json& layers = r.Array(data, "layers", "", true);
    if (layers.empty()) r.Fail("layers", "a controller needs a layer");
    // Each layer is added before the next is read; ReadLayer relies on that to recognise the first
    // layer and to find repeated names.
    for (size_t i = 0; i < layers.size(); ++i) ReadLayer(r, layers[i], Reader::At("layers", i), *c);
    return c;
}

void AnimatorController::RegisterLoader() {
    ResourceStore::RegisterLoader(std::type_index(typeid(AnimatorController)), [](World&, const std::string& path) {
        LoadedAsset out;
        const std::string file = path + ".controller.json";
        // When ReadJson yields nothing, the empty LoadedAsset is returned; bad content throws
        // instead. For the path "ui/Logo" the file is "ui/Logo.controller.json" and the
        // controller's name "Logo".
        if (auto json = ResourceStore::ReadJson(file)) {
            const auto slash = path.find_last_of('/');
            out.owned = FromJson(*json, slash == std::string::npos ? path : path.substr(slash + 1), file);
            // Points to the object that `owned` holds, so it must be set after `owned`.
            out.asset = out.owned.get();
        }
        return out;
    });
}

}  // namespace korv::engine
