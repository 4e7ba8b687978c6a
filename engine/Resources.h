#pragma once
// Assets loaded by path from the shipped resources, with one loader per asset
// type: text assets ("<path>", "<path>.txt", ".json" or ".bytes"), templates
// ("<path>.template.json", see SceneData.h) and configuration assets
// ("<path>.asset.json": {"type": NAME, "fields": {...}} by their field table).
// Loaded assets are kept per world until UnloadUnusedAssets finds no handle
// pointing at them: keep a Ref to an asset that you keep.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "core/Dictionary.h"
#include "engine/FieldTable.h"
#include "engine/Object.h"

namespace korv::engine {

class World;

class TextAsset : public Object {
public:
    TextAsset(std::string name, std::string bytes) : name_(std::move(name)), bytes_(std::move(bytes)) {}
    const std::string& name() const { return name_; }
    // The file's bytes, as text.
    const std::string& text() const { return bytes_; }
    const std::string& bytes() const { return bytes_; }

private:
    std::string name_;
    std::string bytes_;
};

// The base of configuration assets: plain data classes with a field table.
class ConfigAsset : public Object {
public:
    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

private:
    friend class ResourceStore;
    std::string name_;
};

struct ConfigAssetType {
    std::string name;
    std::function<std::unique_ptr<ConfigAsset>()> create;
    std::vector<FieldInfo> fields;
};

template <class T>
class ConfigAssetTypeBuilder {
public:
    explicit ConfigAssetTypeBuilder(ConfigAssetType& type) : type_(type) {}
    template <class M>
    ConfigAssetTypeBuilder& Field(const std::string& name, M T::*member) {
        for (const auto& f : type_.fields)
            if (f.name == name) return *this;
        type_.fields.push_back(MakeField<T>(name, member));
        return *this;
    }

private:
    ConfigAssetType& type_;
};

// What a loader gives: the asset, owned by the store unless the world owns it (templates).
struct LoadedAsset {
    Object* asset = nullptr;
    std::unique_ptr<Object> owned;
};

class ResourceStore {
public:
    // Reads the resource path (relative to the shipped resources) for an asset type; nullopt when absent.
    using Loader = std::function<LoadedAsset(World&, const std::string& path)>;

    explicit ResourceStore(World& world) : world_(world) {}
    ~ResourceStore();

    // The cached or newly loaded asset; null when the file is absent or its data
    // is bad. A failure (bad data, or a file the loader must have) is logged
    // once, and the path is not read again for that type.
    Object* Load(std::type_index type, const std::string& path);
    void UnloadUnusedAssets();
    // Drops one loaded asset when nothing but the store points at it any more
    // (an asset still held elsewhere stays: its holders would lose it); the
    // next Load reads it again.
    void Unload(const Object* asset);
    size_t LoadedCount() const { return assets_.size(); }
    // The path a kept asset was loaded from; empty for an object the store did not load.
    std::string PathOf(const Object* asset) const;

    static void RegisterLoader(std::type_index type, Loader loader);
    // The bytes of a file of the shipped resources; nullopt when absent.
    static std::optional<std::string> ReadBytes(const std::string& file);
    // What the configuration-asset loader of a registered type reads from "<path>.asset.json".
    static LoadedAsset LoadConfigAsset(std::type_index type, const std::string& path);
    // A JSON file of the shipped resources; nullopt when absent; throws InvalidDataException when it is not JSON.
    static std::optional<nlohmann::json> ReadJson(const std::string& file);
    template <class T>
    static ConfigAssetTypeBuilder<T> RegisterConfigAsset(const std::string& name) {
        ConfigAssetType& type = ConfigType(std::type_index(typeid(T)), name);
        if (!type.create) type.create = [] { return std::unique_ptr<ConfigAsset>(new T()); };
        return ConfigAssetTypeBuilder<T>(type);
    }

private:
    struct Entry {
        std::type_index type;
        std::string path;
        Ref<Object> handle;
        std::unique_ptr<Object> owned;
    };
    static ConfigAssetType& ConfigType(std::type_index type, const std::string& name);
    static LoadedAsset LoadConfig(const ConfigAssetType& type, const std::string& path);

    World& world_;
    std::vector<Entry> assets_;
    std::vector<std::pair<std::type_index, std::string>> failed_;
};

struct Resources {
    template <class T>
    static T* Load(const std::string& path) {
        return static_cast<T*>(Store().Load(std::type_index(typeid(T)), path));
    }
    static void UnloadUnusedAssets() { Store().UnloadUnusedAssets(); }
    static void Unload(const Object* asset) { Store().Unload(asset); }

private:
    static ResourceStore& Store();
};

}  // namespace korv::engine
