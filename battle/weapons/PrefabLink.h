#pragma once
// A field that names a template (a projectile, an effect) rather than an
// object of the same tree: written in scene and template data as the
// template's resource path ("Prefabs/Bullets/Slug"), or as the path of an
// object of the same data; null for none. Every field naming one path shares
// that one template; a copied object keeps pointing at the same template
// (or at the copy, when the template is part of the copied tree).

#include <string>
#include <type_traits>

#include "engine/FieldTable.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/World.h"

template <class C>
class PrefabLink : public korv::engine::Ref<C> {
public:
    using korv::engine::Ref<C>::Ref;
    PrefabLink(const korv::engine::Ref<C>& other) : korv::engine::Ref<C>(other) {}  // NOLINT: a link is a handle
    // The template's object, or null.
    korv::engine::GameObject* Object() const {
        C* c = this->get();
        if constexpr (std::is_same_v<C, korv::engine::GameObject>) return c;
        else return c ? c->gameObject() : nullptr;
    }
};

namespace korv::engine {

template <class C>
struct FieldCodec<PrefabLink<C>> {
    static nlohmann::json Dump(const PrefabLink<C>& v) {
        GameObject* o = v.Object();
        if (!o) return nlohmann::json();
        World* world = World::CurrentOrNull();
        const std::string path = world ? world->resources().PathOf(o) : std::string();
        return path.empty() ? ObjectPathJson(o) : nlohmann::json(path);
    }
    static void Load(PrefabLink<C>& v, const nlohmann::json& j, const FieldContext& c) {
        if (j.is_null()) {
            v = nullptr;
            return;
        }
        if (!j.is_string()) ThrowFieldType("a template's resource path or an object path", j);
        const std::string path = j.get<std::string>();
        GameObject* o = c.resolve ? c.resolve(path) : nullptr;
        if (!o) o = Resources::Load<GameObject>(path);
        if (!o) throw FieldError("no template at '" + path + "'");
        if constexpr (std::is_same_v<C, GameObject>) {
            v = o;
        } else {
            C* component = o->GetComponent<C>();
            if (!component) throw FieldError("the template at '" + path + "' has no " + TypeOf<C>().name);
            v = component;
        }
    }
    static void Copy(const PrefabLink<C>& from, PrefabLink<C>& to, const FieldContext& c) {
        to = from ? dynamic_cast<C*>(c.remap ? c.remap(from.get()) : from.get()) : nullptr;
    }
};

}  // namespace korv::engine
