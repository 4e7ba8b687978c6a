#pragma once
// A content bundle: a zip archive read in place, holding its index (see
// BundleIndex.h) and the files it names. Assets are loaded by name and type;
// objects taken out of a bundle stay when it is unloaded with
// Unload(false). Its scenes load by name through AssetBundleSceneSource.

#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "core/Event.h"
#include "core/Stream.h"
#include "core/ZipArchive.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/SceneManager.h"
#include "engine/bundle/BundleIndex.h"

namespace korv::engine {

class World;

class AssetBundleManifest : public Object {
public:
    explicit AssetBundleManifest(ManifestData data);
    std::vector<std::string> GetAllAssetBundles() const;
    std::vector<std::string> GetAllAssetBundlesWithVariant() const;
    // An all-zero hash for a bundle the manifest lacks.
    Hash128 GetAssetBundleHash(const std::string& bundle) const;
    std::vector<std::string> GetDirectDependencies(const std::string& bundle) const;
    std::vector<std::string> GetAllDependencies(const std::string& bundle) const;
    const ManifestData& data() const { return data_; }

private:
    const ManifestEntry* Find(const std::string& bundle) const;
    ManifestData data_;
    // Bundle name to its entry's position (the first one, should a name repeat).
    korv::Dictionary<std::string, size_t> index_;
};

class AssetBundle;

// A running asynchronous asset load; done on a later frame, higher priority first.
class AssetBundleRequest : public IPolledOperation {
public:
    bool isDone() const override { return done_; }
    float progress() const { return done_ ? 1.0f : 0.0f; }
    int priority = 0;
    // Null when the bundle lacks the name or type (or the bundle went).
    Object* asset() const { return asset_; }
    korv::Event<AssetBundleRequest&> completed;

private:
    friend class AssetBundle;
    friend class AssetBundleLoads;
    bool done_ = false;
    Object* asset_ = nullptr;
    AssetBundle* bundle_ = nullptr;
    std::type_index type_ = typeid(void);
    std::string name_;
};

class AssetBundle : public Object {
public:
    // Throws InvalidDataException naming the fault: no zip archive, no or a bad
    // index, a file the index names that the archive lacks.
    static std::unique_ptr<AssetBundle> LoadFromMemory(Bytes bytes);
    // Throws IOException when the file cannot be read, else as above.
    static std::unique_ptr<AssetBundle> LoadFromFile(const std::string& path);
    ~AssetBundle() override;

    const std::string& name() const { return index_.name; }
    const std::string& variant() const { return index_.variant; }
    const BundleIndex& index() const { return index_; }
    std::vector<std::string> GetAllAssetNames() const;
    std::vector<std::string> GetAllScenePaths() const;
    bool Contains(const std::string& assetName) const;

    // The asset of that name and type (loaded once, kept by the bundle); null
    // (logged) when the bundle lacks it or its data is bad.
    Object* LoadAsset(const std::string& name, std::type_index type);
    template <class T>
    T* LoadAsset(const std::string& name) {
        return static_cast<T*>(LoadAsset(name, std::type_index(typeid(T))));
    }
    // Needs a current world: the load is done in a later frame's queued-input phase.
    AssetBundleRequest* LoadAssetAsync(const std::string& name, std::type_index type, int priority = 0);
    template <class T>
    AssetBundleRequest* LoadAssetAsync(const std::string& name, int priority = 0) {
        return LoadAssetAsync(name, std::type_index(typeid(T)), priority);
    }

    // The scene's JSON data; nullopt when the bundle lacks it.
    std::optional<SceneDescription> FindScene(const std::string& name) const;

    // Frees the archive. With true, the objects taken out are destroyed as
    // well; with false they stay (kept by the world, or until the process ends).
    void Unload(bool unloadAllLoadedObjects);
    bool isUnloaded() const { return !archive_; }

private:
    AssetBundle() = default;
    struct Loaded {
        std::type_index type;
        std::string name;
        Object* asset;
        std::unique_ptr<Object> owned;
    };
    const BundleIndex::Asset* FindAsset(const std::string& name, std::type_index type) const;

    BundleIndex index_;
    std::unique_ptr<ZipReader> archive_;
    std::vector<Loaded> loaded_;
    std::vector<std::unique_ptr<AssetBundleRequest>> requests_;
    // The pixels of the pictures loaded from it, within the project's maxBundleTexturePixels.
    int64_t texturePixels_ = 0;
};

// Scenes of a bundle as a scene source; the bundle must outlive it.
class AssetBundleSceneSource : public ISceneSource {
public:
    explicit AssetBundleSceneSource(AssetBundle& bundle) : bundle_(bundle) {}
    std::optional<SceneDescription> Find(const std::string& name, const std::string& buildPath) override;

private:
    AssetBundle& bundle_;
};

}  // namespace korv::engine
