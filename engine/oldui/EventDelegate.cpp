/*
 * A delegate is looked up by name at each call, so it turns invalid by itself when its target
 * dies. In scene data it names just the object and the message; Load searches the object's
 * behaviours for one that takes the message, and Copy carries the target over through the
 * context's remap.
 */
#include "engine/oldui/EventDelegate.h"

#include "engine/GameObject.h"

namespace korv::engine {

EventDelegate::EventDelegate(Behaviour* target_, std::string methodName_) : target(target_), methodName(std::move(methodName_)) {}

bool EventDelegate::isValid() const {
    const Behaviour* b = target.get();
    return b && b->IsAlive() && b->Type().FindMessage(methodName) != nullptr;
}

bool EventDelegate::Execute() const {
    if (!isValid()) return false;
    Behaviour* b = target.get();
    (*b->Type().FindMessage(methodName))(*b, MessageArg{});
    return true;
}

void EventDelegate::Execute(const std::vector<EventDelegate>& list) {
    // Each delegate checks its target just before its own call, so one destroyed by an earlier
    // callback is skipped. Callbacks added meanwhile wait for the next run.
    const std::vector<EventDelegate> now = list;
    for (const EventDelegate& callback : now) callback.Execute();
}

nlohmann::json FieldCodec<EventDelegate>::Dump(const EventDelegate& v) {
    return {{"target", ObjectPathJson(v.target ? v.target->gameObject() : nullptr)}, {"method", v.methodName}};
}

void FieldCodec<EventDelegate>::Load(EventDelegate& v, const nlohmann::json& j, const FieldContext& c) {
    if (!j.is_object()) ThrowFieldType("an object {\"target\", \"method\"}", j);
    const auto method = j.find("method");
    if (method == j.end() || !method->is_string()) throw FieldError("a callback needs its method's name (\"method\")");
    v = EventDelegate();
    v.methodName = method->get<std::string>();
    const auto target = j.find("target");
    // A callback without a target is accepted: it keeps its name and Execute returns false.
    if (target == j.end() || target->is_null()) return;
    GameObject* object = ResolveObjectPath(*target, c);
    if (!object) return;
    for (const auto& component : object->Components()) {
        Behaviour* b = component->AsBehaviour();
        if (b && b->IsAlive() && b->Type().FindMessage(v.methodName)) {
            v.target = b;
            return;
        }
    }
    throw FieldError("no behaviour of '" + target->get<std::string>() + "' takes the message '" + v.methodName + "'");
}

void FieldCodec<EventDelegate>::Copy(const EventDelegate& from, EventDelegate& to, const FieldContext& c) {
    to.methodName = from.methodName;
    // When remap gives something that is no Behaviour, the cast leaves the target null.
    to.target = from.target ? dynamic_cast<Behaviour*>(c.remap(from.target.get())) : nullptr;
}

}  // namespace korv::engine
