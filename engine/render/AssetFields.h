#pragma once
// Fields that hold shipped assets (materials, textures, audio clips): written in scene and
// template data as the asset's resource path ("Materials/cell_move"), or null
// for none; loaded through Resources, so every object naming a path shares
// that one asset. A copied object shares its original's assets. An asset that
// did not come from the resources (a copy made at run time) is dumped as null.
// Include it where such a field is registered.

#include <string>

#include "engine/FieldTable.h"
#include "engine/World.h"
#include "engine/audio/Audio.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace korv::engine {

template <class A>
struct ResourceRefCodec {
    static nlohmann::json Dump(const Ref<A>& v) {
        World* world = World::CurrentOrNull();
        const std::string path = world && v ? world->resources().PathOf(v.get()) : std::string();
        return path.empty() ? nlohmann::json() : nlohmann::json(path);
    }
    static void Load(Ref<A>& v, const nlohmann::json& j, const FieldContext&) {
        if (j.is_null()) {
            v = nullptr;
            return;
        }
        if (!j.is_string()) ThrowFieldType("a resource path", j);
        A* asset = Resources::Load<A>(j.get<std::string>());
        if (!asset) throw FieldError("no asset at the resource path '" + j.get<std::string>() + "'");
        v = asset;
    }
    static void Copy(const Ref<A>& from, Ref<A>& to, const FieldContext&) { to = from; }
};

template <>
struct FieldCodec<Ref<Material>> : ResourceRefCodec<Material> {};
template <>
struct FieldCodec<Ref<Texture2D>> : ResourceRefCodec<Texture2D> {};
template <>
struct FieldCodec<Ref<AudioClip>> : ResourceRefCodec<AudioClip> {};

}  // namespace korv::engine
