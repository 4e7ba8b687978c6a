#pragma once
// What the world knows of a component class: its name, its execution order,
// how to make one, its field table (for copying, loading and dumping) and the
// messages it answers by name. Each class registers once:
//
//   ComponentTypes::Register<Spinner>("Spinner").Order(-10)
//       .Field("speed", &Spinner::speed)
//       .Message("Stop", &Spinner::Stop);

#include <functional>
#include <memory>
#include <cstdint>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "core/Dictionary.h"
#include "engine/FieldTable.h"
#include "engine/Message.h"

namespace korv::engine {

class Behaviour;
class Component;

// The per-frame hooks a behaviour's class may declare, as bits.
enum FrameHook : uint8_t {
    kFixedUpdateHook = 1,
    kUpdateHook = 2,
    kLateUpdateHook = 4,
    kEveryFrameHook = kFixedUpdateHook | kUpdateHook | kLateUpdateHook,
};

struct ComponentType {
    using Handler = std::function<void(Component&, const MessageArg&)>;

    std::string name;
    // Lower runs first inside each frame phase; 0 by default.
    int executionOrder = 0;
    // Makes a fresh instance; empty for types that cannot be made from data.
    std::function<std::unique_ptr<Component>()> create;
    std::vector<FieldInfo> fields;
    korv::Dictionary<std::string, Handler> messages;
    const ComponentType* base = nullptr;
    // The class the record was made for (null when unknown) and the per-frame
    // hooks that class declares or takes from a class above Behaviour; every
    // hook when the class is unknown.
    const std::type_info* cls = nullptr;
    uint8_t frameHooks = kEveryFrameHook;

    // The per-frame hooks of an instance: the class's, or every hook when the
    // instance is of another class (a maker that returns a derived class).
    uint8_t FrameHooksOf(const Component& component) const;
    // The handler of a message, looked up through the base types too; null when none.
    const Handler* FindMessage(const std::string& message) const;
    // Own fields first, then the base types'.
    std::vector<const FieldInfo*> AllFields() const;
};

// A hook that the class takes unchanged from Behaviour names Behaviour's own
// member; one that some class on the way declares (or hides, or makes
// private) does not, and counts as declared.
template <class T>
concept KeepsPlainFixedUpdate =
    requires { &T::FixedUpdate; } && std::is_same_v<decltype(&T::FixedUpdate), void (Behaviour::*)()>;
template <class T>
concept KeepsPlainUpdate = requires { &T::Update; } && std::is_same_v<decltype(&T::Update), void (Behaviour::*)()>;
template <class T>
concept KeepsPlainLateUpdate =
    requires { &T::LateUpdate; } && std::is_same_v<decltype(&T::LateUpdate), void (Behaviour::*)()>;

template <class T>
ComponentType DescribeClass() {
    static_assert(sizeof(T) > 0, "a component class must be complete where its type record is made");
    ComponentType type;
    type.cls = &typeid(T);
    type.frameHooks = (KeepsPlainFixedUpdate<T> ? 0 : kFixedUpdateHook) | (KeepsPlainUpdate<T> ? 0 : kUpdateHook) |
                      (KeepsPlainLateUpdate<T> ? 0 : kLateUpdateHook);
    return type;
}

// The type record of a class (one per class, filled by Register).
template <class T>
ComponentType& TypeOf() {
    static ComponentType type = DescribeClass<T>();
    return type;
}

template <class T>
class ComponentTypeBuilder {
public:
    explicit ComponentTypeBuilder(ComponentType& type) : type_(type) {}

    ComponentTypeBuilder& Order(int order) {
        type_.executionOrder = order;
        return *this;
    }
    template <class B>
    ComponentTypeBuilder& Base() {
        static_assert(std::is_base_of_v<B, T>);
        type_.base = &TypeOf<B>();
        if (type_.executionOrder == 0) type_.executionOrder = type_.base->executionOrder;
        return *this;
    }
    template <class M>
    ComponentTypeBuilder& Field(const std::string& name, M T::*member) {
        for (const auto& f : type_.fields)
            if (f.name == name) return *this;
        type_.fields.push_back(MakeField<T>(name, member));
        return *this;
    }
    template <class F>
    ComponentTypeBuilder& Message(const std::string& name, F method) {
        type_.messages.Set(name, MessageHandler(name, method));
        return *this;
    }

private:
    static ComponentType::Handler MessageHandler(const std::string& name, void (T::*method)()) {
        (void)name;
        return [method](Component& c, const MessageArg&) { (static_cast<T&>(c).*method)(); };
    }
    static ComponentType::Handler MessageHandler(const std::string& name, void (T::*method)(const MessageArg&)) {
        (void)name;
        return [method](Component& c, const MessageArg& arg) { (static_cast<T&>(c).*method)(arg); };
    }
    template <class A>
    static ComponentType::Handler MessageHandler(const std::string& name, void (T::*method)(A)) {
        using Arg = std::remove_cvref_t<A>;
        return [method, name](Component& c, const MessageArg& arg) {
            auto value = ConvertMessageArg<Arg>(arg, name);
            if (value) (static_cast<T&>(c).*method)(*value);
        };
    }

    ComponentType& type_;
};

class ComponentTypes {
public:
    // Registers a class under a name (again: the same record, unchanged name).
    template <class T>
    static ComponentTypeBuilder<T> Register(const std::string& name) {
        ComponentType& type = TypeOf<T>();
        if (type.name.empty()) {
            type.name = name;
            if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
                type.create = [] { return std::unique_ptr<Component>(new T()); };
            Add(type);
        }
        return ComponentTypeBuilder<T>(type);
    }
    // The registered type of that name, or null.
    static const ComponentType* Find(const std::string& name);

private:
    static void Add(ComponentType& type);
};

}  // namespace korv::engine
