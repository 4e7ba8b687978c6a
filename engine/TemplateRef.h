#pragma once
// A field that names an object template of the shipped resources
// ("Prefabs/UI/DamageText"), or one of its components: written in scene and
// template data as the template's resource path, or null for none; loaded
// through Resources, so every field naming a path shares the one template. A
// copied object names the same template (templates are never copied with
// the objects that name them). Include it where such a field is registered.

#include <string>

#include "engine/FieldTable.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/World.h"

namespace korv::engine {

// T is GameObject or a component type.
template <class T>
struct TemplateRef {
    Ref<T> ref;

    TemplateRef() = default;
    TemplateRef(T* object) : ref(object) {}
    T* get() const { return ref.get(); }
    T* operator->() const { return ref.get(); }
    explicit operator bool() const { return ref.get() != nullptr; }
};

template <class T>
struct FieldCodec<TemplateRef<T>> {
    static GameObject* RootOf(const T* value) {
        if constexpr (std::is_same_v<T, GameObject>)
            return const_cast<GameObject*>(value);
        else
            return value ? value->gameObject() : nullptr;
    }
    static nlohmann::json Dump(const TemplateRef<T>& v) {
        World* world = World::CurrentOrNull();
        const std::string path = world && v ? world->resources().PathOf(RootOf(v.get())) : std::string();
        return path.empty() ? nlohmann::json() : nlohmann::json(path);
    }
    static void Load(TemplateRef<T>& v, const nlohmann::json& j, const FieldContext&) {
        v = TemplateRef<T>();
        if (j.is_null()) return;
        if (!j.is_string()) ThrowFieldType("a template's resource path or null", j);
        GameObject* object = Resources::Load<GameObject>(j.get<std::string>());
        if (!object) throw FieldError("no template at the resource path '" + j.get<std::string>() + "'");
        if constexpr (std::is_same_v<T, GameObject>) {
            v = TemplateRef<T>(object);
        } else {
            T* component = object->GetComponent<T>();
            if (!component) throw FieldError("the template '" + j.get<std::string>() + "' has no component of the field's type");
            v = TemplateRef<T>(component);
        }
    }
    static void Copy(const TemplateRef<T>& from, TemplateRef<T>& to, const FieldContext&) { to = from; }
};

}  // namespace korv::engine
