#pragma once
// The older toolkit's callback by name: a component and the name of one of
// its registered messages, called without argument. Tweens and springs keep
// lists of them as their finish callbacks. In scene data a callback is
// {"target": object path, "method": name}; it calls the first behaviour of
// that object whose type registered the name.

#include <string>
#include <vector>

#include "engine/FieldTable.h"
#include "engine/Object.h"

namespace korv::engine {

class Behaviour;

struct EventDelegate {
    Ref<Behaviour> target;
    std::string methodName;

    EventDelegate() = default;
    EventDelegate(Behaviour* target, std::string methodName);

    // A live target whose type registered the method.
    bool isValid() const;
    // Calls the method; false when the delegate is not valid.
    bool Execute() const;
    // Calls every valid delegate of the list in order (a copy of the list: a call may change it).
    static void Execute(const std::vector<EventDelegate>& list);
};

template <>
struct FieldCodec<EventDelegate> {
    static nlohmann::json Dump(const EventDelegate& v);
    static void Load(EventDelegate& v, const nlohmann::json& j, const FieldContext& c);
    static void Copy(const EventDelegate& from, EventDelegate& to, const FieldContext& c);
};

}  // namespace korv::engine
