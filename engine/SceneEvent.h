#pragma once
// An event that scene data can bind: besides the listeners code adds, a list
// of (object, message) bindings written with the scene. Raising it calls the
// listeners, then sends each bound message, with the event's argument, to the
// behaviours of its object.
//
//   "onFinished": [{"target": "Canvas/Dialog", "message": "OnDialogClosed"}]

#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/UIEvent.h"

namespace korv::engine {

struct SceneEventBinding {
    Ref<GameObject> target;
    std::string message;
};

template <class... Args>
class SceneEvent {
    static_assert(sizeof...(Args) <= 1, "a scene event carries at most one argument");

public:
    std::vector<SceneEventBinding> bindings;

    korv::ListenerId AddListener(typename korv::Event<Args...>::Handler handler) {
        return listeners_.AddListener(std::move(handler));
    }
    bool RemoveListener(korv::ListenerId id) { return listeners_.RemoveListener(id); }
    // Drops the listeners code added; the scene's bindings stay.
    void RemoveAllListeners() { listeners_.RemoveAllListeners(); }
    size_t GetListenerCount() const { return listeners_.GetListenerCount(); }
    // The bindings written with the scene.
    size_t GetPersistentEventCount() const { return bindings.size(); }

    void Invoke(Args... args) {
        listeners_.Invoke(args...);
        const MessageArg arg = ToArg(args...);
        // A message may change the bindings: send to the ones of this moment.
        const std::vector<SceneEventBinding> now = bindings;
        for (const SceneEventBinding& binding : now)
            if (GameObject* target = binding.target.get()) target->SendMessage(binding.message, arg);
    }

private:
    static MessageArg ToArg() { return {}; }
    template <class A>
    static MessageArg ToArg(const A& a) {
        if constexpr (std::is_same_v<A, bool>) return a;
        else if constexpr (std::is_arithmetic_v<A>) return static_cast<double>(a);
        else if constexpr (std::is_convertible_v<A, std::string>) return std::string(a);
        else if constexpr (std::is_same_v<A, Vector2>) return a;
        else if constexpr (std::is_pointer_v<A>) return Ref<Object>(static_cast<Object*>(a));
        else return {};
    }

    UIEvent<Args...> listeners_;
};

// Written as a list of {"target": object path, "message": name}.
template <class... Args>
struct FieldCodec<SceneEvent<Args...>> {
    static nlohmann::json Dump(const SceneEvent<Args...>& v) {
        nlohmann::json out = nlohmann::json::array();
        for (const SceneEventBinding& b : v.bindings)
            out.push_back({{"target", ObjectPathJson(b.target.get())}, {"message", b.message}});
        return out;
    }
    static void Load(SceneEvent<Args...>& v, const nlohmann::json& j, const FieldContext& c) {
        if (!j.is_array()) ThrowFieldType("a list of bindings", j);
        std::vector<SceneEventBinding> loaded;
        for (const nlohmann::json& item : j) {
            if (!item.is_object() || !item.contains("message") || !item["message"].is_string())
                ThrowFieldType("a binding {\"target\", \"message\"}", item);
            loaded.push_back({ResolveObjectPath(item.value("target", nlohmann::json()), c), item["message"].get<std::string>()});
        }
        v.bindings = std::move(loaded);
    }
    static void Copy(const SceneEvent<Args...>& from, SceneEvent<Args...>& to, const FieldContext& c) {
        std::vector<SceneEventBinding> copied;
        for (const SceneEventBinding& b : from.bindings)
            copied.push_back({b.target ? dynamic_cast<GameObject*>(c.remap(b.target.get())) : nullptr, b.message});
        to.bindings = std::move(copied);
    }
};

}  // namespace korv::engine
