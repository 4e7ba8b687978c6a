/*
 * Loads assets by type and path from the resource files and keeps them listed until they are
 * unloaded. Load tries the cached entries, then the recorded failures, then the loader of the
 * type. The loader table is shared by all stores: texts and object templates are built in, and
 * ConfigType adds config assets read from JSON. An entry either owns its asset or refers to one
 * the world must destroy. Unloading goes by handle counts, so a raw pointer alone does not keep an
 * asset loaded.
 */
#include "engine/Resources.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "core/Exceptions.h"
#include "core/Files.h"
#include "core/JsonText.h"
#include "core/Log.h"
#include "engine/GameObject.h"
#include "engine/SceneData.h"
#include "engine/World.h"

namespace korv::engine {

namespace {

std::optional<std::string> ReadResource(const std::string& path) {
    auto file = Files::ResourceFile(path);
    if (!file) return std::nullopt;
    std::ifstream in(*file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream bytes;
    // An empty file sets this stream's fail bit, but str() still returns an empty text, so the
    // file counts as found.
    bytes << in.rdbuf();
    return bytes.str();
}

std::optional<nlohmann::json> ReadJsonResource(const std::string& path) {
    auto bytes = ReadResource(path);
    if (!bytes) return std::nullopt;
    return ParseJsonText(*bytes, path);
}

std::string LastPart(const std::string& path) {
    auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

korv::Dictionary<std::type_index, ResourceStore::Loader>& Loaders() {
    static korv::Dictionary<std::type_index, ResourceStore::Loader> loaders;
    // True on the first call only, so the built-in loaders are in the table before RegisterLoader
    // or ConfigType adds others.
    if (loaders.Count() == 0) {
        loaders.Add(std::type_index(typeid(TextAsset)), [](World&, const std::string& path) {
            LoadedAsset out;
            // The exact path is tried first, then the extensions in this order; the first file
            // that can be read wins.
            for (const char* ext : {"", ".txt", ".json", ".bytes"})
                if (auto bytes = ReadResource(path + ext)) {
                    out.owned = std::make_unique<TextAsset>(LastPart(path), std::move(*bytes));
                    out.asset = out.owned.get();
                    break;
                }
            return out;
        });
        loaders.Add(std::type_index(typeid(GameObject)), [](World& world, const std::string& path) {
            LoadedAsset out;
            std::string file = path + ".template.json";
            // owned stays empty for a template, which tells the unloading code to destroy it
            // through the world.
            if (auto json = ReadJsonResource(file)) out.asset = SceneBuilder::BuildTemplate(world, *json, file);
            return out;
        });
    }
    return loaders;
}

korv::Dictionary<std::type_index, ConfigAssetType>& ConfigTypes() {
    static korv::Dictionary<std::type_index, ConfigAssetType> types;
    return types;
}

}  // namespace

ResourceStore::~ResourceStore() = default;

std::optional<nlohmann::json> ResourceStore::ReadJson(const std::string& file) { return ReadJsonResource(file); }

std::optional<std::string> ResourceStore::ReadBytes(const std::string& file) { return ReadResource(file); }

// Bypasses the cache: the result is not listed in assets_, and the caller receives the ownership.
LoadedAsset ResourceStore::LoadConfigAsset(std::type_index type, const std::string& path) {
    if (!ConfigTypes().ContainsKey(type)) return {};
    return LoadConfig(ConfigTypes().At(type), path);
}

void ResourceStore::RegisterLoader(std::type_index type, Loader loader) { Loaders().Set(type, std::move(loader)); }

// The first call creates the record; later calls return the same one and ignore the name.
ConfigAssetType& ResourceStore::ConfigType(std::type_index type, const std::string& name) {
    if (!ConfigTypes().ContainsKey(type)) {
        ConfigAssetType record;
        record.name = name;
        ConfigTypes().Add(type, std::move(record));
        // Captures the type and looks the record up at load time, so fields added to it after this
        // call are seen.
        Loaders().Set(type, [type](World&, const std::string& path) { return LoadConfig(ConfigTypes().At(type), path); });
    }
    return ConfigTypes().At(type);
}

// A missing file gives an empty result, while bad content throws.
LoadedAsset ResourceStore::LoadConfig(const ConfigAssetType& type, const std::string& path) {
    LoadedAsset out;
    std::string file = path + ".asset.json";
    auto json = ReadJsonResource(file);
    if (!json) return out;
    // Always throws. The code below relies on that, for instance when it uses field after the null
    // test.
    auto fail = [&](const std::string& key, const std::string& what) {
        throw InvalidDataException(file + ": " + key + ": " + what);
    };
    if (!json->is_object()) fail("(top)", "expected an object");
    auto typeName = json->find("type");
    if (typeName == json->end() || !typeName->is_string() || typeName->get<std::string>() != type.name)
        fail("type", "expected \"" + type.name + "\"");
    auto asset = type.create();
    asset->name_ = LastPart(path);
    // Without "fields" the asset keeps the values that create() gave it.
    if (auto fields = json->find("fields"); fields != json->end()) {
        if (!fields->is_object()) fail("fields", "expected an object");
        for (const auto& [key, value] : fields->items()) {
            const FieldInfo* field = nullptr;
            for (const auto& f : type.fields)
                if (f.name == key) field = &f;
            if (!field) fail("fields." + key, "unknown field of '" + type.name + "'");
            try {
                // A FieldError says only what is wrong; the catch adds the file and the key, such
                // as "fields.speed".
                field->load(*asset, value, {});
            } catch (const FieldError& e) {
                fail("fields." + key, e.what());
            }
        }
    }
    out.asset = asset.get();
    out.owned = std::move(asset);
    return out;
}

// Returns null on failure. An entry whose asset was destroyed elsewhere no longer matches, so the
// asset is loaded again into a new entry.
Object* ResourceStore::Load(std::type_index type, const std::string& path) {
    for (auto& e : assets_)
        if (e.type == type && e.path == path && e.handle) return e.handle.get();
    // A failure is logged once: the shipped resources do not change during a run.
    for (const auto& [failedType, failedPath] : failed_)
        if (failedType == type && failedPath == path) return nullptr;
    const Loader* loader = Loaders().Find(type);
    if (!loader) {
        Log::Error("Resources: no loader for the asset type of '" + path + "'");
        failed_.emplace_back(type, path);
        return nullptr;
    }
    try {
        LoadedAsset loaded = (*loader)(world_, path);
        // A file that was not found is neither logged nor recorded, so the next call looks for it
        // again.
        if (!loaded.asset) return nullptr;
        assets_.push_back({type, path, Ref<Object>(loaded.asset), std::move(loaded.owned)});
        return loaded.asset;
    } catch (const std::exception& e) {
        Log::Error(std::string("Resources: ") + e.what());
        failed_.emplace_back(type, path);
        return nullptr;
    }
}

std::string ResourceStore::PathOf(const Object* asset) const {
    // Without this test, null would match an entry whose asset is already destroyed.
    if (!asset) return {};
    for (const auto& e : assets_)
        if (e.handle.get() == asset) return e.path;
    return {};
}

void ResourceStore::UnloadUnusedAssets() {
    std::vector<Entry> kept;
    for (auto& e : assets_) {
        Object* asset = e.handle.get();
        // A template is in use while a handle names it or one of its root's components (a template field).
        const auto* object = dynamic_cast<const GameObject*>(asset);
        // Looks at the root's own components, not at those of its children.
        const bool componentNamed =
            object && std::any_of(object->Components().begin(), object->Components().end(),
                                  [](const std::unique_ptr<Component>& c) { return c && c->HandleCount() > 0; });
        // The store's own handle counts as one, so 2 or more means someone else holds the asset.
        // Entries whose asset is already gone are dropped.
        if (asset && (asset->HandleCount() > 1 || componentNamed)) {
            kept.push_back(std::move(e));
            continue;
        }
        // Only the store's own handle is left.
        if (asset && !e.owned) world_.DestroyImmediate(asset);
    }
    // Frees the assets owned by entries that were not kept.
    assets_ = std::move(kept);
}

// The pointer is only compared with the listed assets, so an unknown one does nothing.
void ResourceStore::Unload(const Object* asset) {
    if (!asset) return;
    for (auto it = assets_.begin(); it != assets_.end(); ++it) {
        Object* kept = it->handle.get();
        if (kept != asset) continue;
        if (kept->HandleCount() > 1) return;
        // The world destroys a template here; an owned asset is freed by the erase.
        if (!it->owned) world_.DestroyImmediate(kept);
        assets_.erase(it);
        return;
    }
}

// The store belongs to the current world, so an asset loaded under one world is not cached for
// another.
ResourceStore& Resources::Store() { return World::Current().resources(); }

}  // namespace korv::engine
