#pragma once
// A class's field table: each field's name and how to dump it to JSON, load
// it from JSON and copy it to another instance. Object references are written
// as the path of the object ("Root/Child"); copying a tree remaps references
// that point inside the tree to the copies.

#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "engine/Object.h"
#include "engine/maths/Color.h"
#include "engine/maths/Quaternion.h"
#include "engine/maths/Shapes.h"

namespace korv::engine {

class GameObject;
class Component;

// A field's value is wrong; the text says what (the loader adds file, object and field).
class FieldError : public std::runtime_error {
public:
    explicit FieldError(const std::string& what) : std::runtime_error(what) {}
};

struct FieldContext {
    // Loading: the object at a path, or null.
    std::function<GameObject*(const std::string& path)> resolve;
    // Copying: the copy of an object of the copied tree, or the object itself.
    std::function<Object*(Object*)> remap;
};

struct FieldInfo {
    std::string name;
    std::function<nlohmann::json(const Object&)> dump;
    std::function<void(Object&, const nlohmann::json&, const FieldContext&)> load;
    std::function<void(const Object&, Object&, const FieldContext&)> copy;
};

// The path of an object from its root ("Root/A/B"), or null JSON for none.
nlohmann::json ObjectPathJson(const GameObject* object);
GameObject* OwnerOfComponent(Component* component);
GameObject* ResolveObjectPath(const nlohmann::json& value, const FieldContext& context);
[[noreturn]] void ThrowFieldType(const char* expected, const nlohmann::json& value);

template <class V>
struct FieldCodec;

#define KORV_PLAIN_FIELD(Type, Check, Expected)                                          \
    template <>                                                                          \
    struct FieldCodec<Type> {                                                            \
        static nlohmann::json Dump(const Type& v) { return v; }                          \
        static void Load(Type& v, const nlohmann::json& j, const FieldContext&) {        \
            if (!(j.Check())) ThrowFieldType(Expected, j);                               \
            v = j.get<Type>();                                                           \
        }                                                                                \
        static void Copy(const Type& from, Type& to, const FieldContext&) { to = from; } \
    };
KORV_PLAIN_FIELD(bool, is_boolean, "a bool")
KORV_PLAIN_FIELD(int, is_number_integer, "an integer")
KORV_PLAIN_FIELD(std::string, is_string, "a text")
#undef KORV_PLAIN_FIELD

// A number that the field can hold: one beyond a float's range would load as
// infinity, which a dump cannot write (JSON has no infinity).
template <class F>
    requires std::is_floating_point_v<F>
F FiniteNumber(const nlohmann::json& j) {
    if (!j.is_number()) ThrowFieldType("a number", j);
    const F v = j.get<F>();
    if (!std::isfinite(v)) ThrowFieldType("a number within range", j);
    return v;
}

template <class F>
    requires std::is_floating_point_v<F>
struct FieldCodec<F> {
    static nlohmann::json Dump(const F& v) { return v; }
    static void Load(F& v, const nlohmann::json& j, const FieldContext&) { v = FiniteNumber<F>(j); }
    static void Copy(const F& from, F& to, const FieldContext&) { to = from; }
};

template <>
struct FieldCodec<Vector3> {
    static nlohmann::json Dump(const Vector3& v) { return nlohmann::json::array({v.x, v.y, v.z}); }
    static void Load(Vector3& v, const nlohmann::json& j, const FieldContext&);
    static void Copy(const Vector3& from, Vector3& to, const FieldContext&) { to = from; }
};

template <>
struct FieldCodec<Vector2> {
    static nlohmann::json Dump(const Vector2& v) { return nlohmann::json::array({v.x, v.y}); }
    static void Load(Vector2& v, const nlohmann::json& j, const FieldContext&);
    static void Copy(const Vector2& from, Vector2& to, const FieldContext&) { to = from; }
};

template <>
struct FieldCodec<Vector4> {
    static nlohmann::json Dump(const Vector4& v) { return nlohmann::json::array({v.x, v.y, v.z, v.w}); }
    static void Load(Vector4& v, const nlohmann::json& j, const FieldContext&);
    static void Copy(const Vector4& from, Vector4& to, const FieldContext&) { to = from; }
};

// Rectangles as [x, y, width, height].
template <>
struct FieldCodec<Rect> {
    static nlohmann::json Dump(const Rect& v) { return nlohmann::json::array({v.x, v.y, v.width, v.height}); }
    static void Load(Rect& v, const nlohmann::json& j, const FieldContext&);
    static void Copy(const Rect& from, Rect& to, const FieldContext&) { to = from; }
};

// Colours as "#RRGGBBAA" (also read as "#RRGGBB").
template <>
struct FieldCodec<Color> {
    static nlohmann::json Dump(const Color& v);
    static void Load(Color& v, const nlohmann::json& j, const FieldContext&);
    static void Copy(const Color& from, Color& to, const FieldContext&) { to = from; }
};

// Enumerations as their number.
template <class E>
    requires std::is_enum_v<E>
struct FieldCodec<E> {
    static nlohmann::json Dump(const E& v) { return static_cast<int>(v); }
    static void Load(E& v, const nlohmann::json& j, const FieldContext&) {
        if (!j.is_number_integer()) ThrowFieldType("an integer", j);
        v = static_cast<E>(j.get<int>());
    }
    static void Copy(const E& from, E& to, const FieldContext&) { to = from; }
};

template <>
struct FieldCodec<Ref<GameObject>> {
    static nlohmann::json Dump(const Ref<GameObject>& v);
    static void Load(Ref<GameObject>& v, const nlohmann::json& j, const FieldContext& c);
    static void Copy(const Ref<GameObject>& from, Ref<GameObject>& to, const FieldContext& c);
};

// A reference to a component: written as its object's path; loads the first component of the type there.
template <class C>
struct FieldCodec<Ref<C>> {
    static nlohmann::json Dump(const Ref<C>& v) { return ObjectPathJson(v ? OwnerOfComponent(v.get()) : nullptr); }
    // Defined in GameObject.h, where components can be looked up.
    static void Load(Ref<C>& v, const nlohmann::json& j, const FieldContext& c);
    static void Copy(const Ref<C>& from, Ref<C>& to, const FieldContext& c) {
        to = from ? dynamic_cast<C*>(c.remap(from.get())) : nullptr;
    }
};

template <class T, class M>
FieldInfo MakeField(const std::string& name, M T::*member) {
    using Codec = FieldCodec<M>;
    FieldInfo f;
    f.name = name;
    f.dump = [member](const Object& o) { return Codec::Dump(static_cast<const T&>(o).*member); };
    f.load = [member](Object& o, const nlohmann::json& j, const FieldContext& c) {
        Codec::Load(static_cast<T&>(o).*member, j, c);
    };
    f.copy = [member](const Object& from, Object& to, const FieldContext& c) {
        Codec::Copy(static_cast<const T&>(from).*member, static_cast<T&>(to).*member, c);
    };
    return f;
}

}  // namespace korv::engine
