/*
 * Opens a zip archive held in memory, checks its index against its entries, and builds assets from
 * it when they are asked for. LoadAsset keeps each result in loaded_, so a repeated request gets
 * the same object; asynchronous requests wait in a service of the world and go through the same
 * LoadAsset in the Input phase. The bundle owns the texts, textures and manifests it makes, while
 * GameObject templates belong to the world, and Unload treats the two differently. Opening a bad
 * bundle throws, but a failed asset or scene is logged and comes back empty.
 */
#include "engine/bundle/AssetBundle.h"

#include <algorithm>
#include <utility>

#include "core/Exceptions.h"
#include "core/JsonText.h"
#include "core/Log.h"
#include "engine/GameObject.h"
#include "engine/ProjectSettings.h"
#include "engine/Resources.h"
#include "engine/SceneData.h"
#include "engine/World.h"
#include "engine/render/Texture.h"

namespace korv::engine {

namespace {

using nlohmann::json;

// Translates the requested C++ type into the type text used in the bundle's index. Texture and
// Texture2D share one text, so a picture can be asked for as either.
const char* TypeName(std::type_index type) {
    if (type == std::type_index(typeid(TextAsset))) return "TextAsset";
    if (type == std::type_index(typeid(GameObject))) return "GameObject";
    if (type == std::type_index(typeid(AssetBundleManifest))) return kManifestAssetName;
    if (type == std::type_index(typeid(Texture2D)) || type == std::type_index(typeid(Texture))) return "Texture2D";
    return "";
}

json ParseJson(const Bytes& bytes, const std::string& where) {
    return ParseJsonText(bytes, where);
}

// "ui/icons/star" gives "star"; a name without a slash is returned whole.
std::string LastPart(const std::string& name) {
    auto slash = name.find_last_of('/');
    return slash == std::string::npos ? name : name.substr(slash + 1);
}

// Objects taken out of bundles unloaded with Unload(false): kept by the world
// while it lives (templates are the world's own anyway).
struct ReleasedBundleAssets : WorldService {
    explicit ReleasedBundleAssets(World&) {}
    std::vector<std::unique_ptr<Object>> assets;
};
// Used when Unload(false) runs with no current world: the objects then stay until the process
// ends.
std::vector<std::unique_ptr<Object>>& ProcessReleasedAssets() {
    static std::vector<std::unique_ptr<Object>> assets;
    return assets;
}

}  // namespace

// The world's asynchronous asset loads, done in the next frame's queued-input
// phase, higher priority first.
class AssetBundleLoads : public WorldService {
public:
    explicit AssetBundleLoads(World& world) {
        world.AddPhaseWork(FramePhase::Input, [this] { Run(); });
    }
    // The request belongs to the bundle's requests_, so the raw pointer is good only as long as
    // the bundle lives.
    void Add(AssetBundle* bundle, AssetBundleRequest* request) { pending_.push_back({Ref<AssetBundle>(bundle), request}); }

private:
    struct Pending {
        Ref<AssetBundle> bundle;
        AssetBundleRequest* request;
    };
    // Requests of equal priority keep the order they were made in: priorities 0, 5, 0 run as the
    // 5, then the first 0, then the second.
    void Run() {
        // Loads asked for while these complete wait for the next frame.
        std::vector<Pending> due = std::exchange(pending_, {});
        std::stable_sort(due.begin(), due.end(),
                         [](const Pending& a, const Pending& b) { return a.request->priority > b.request->priority; });
        for (Pending& p : due) {
            // Looked up for each item in turn, because the callback of an earlier one may have
            // destroyed this bundle.
            AssetBundle* bundle = p.bundle.get();
            if (!bundle) continue;  // the request went with its bundle
            AssetBundleRequest& request = *p.request;
            // A request whose bundle was unloaded in the meantime still completes, with a null
            // asset, so code waiting for it is not left hanging.
            request.asset_ = bundle->isUnloaded() ? nullptr : bundle->LoadAsset(request.name_, request.type_);
            // The result and the flag are set before the callback, which therefore sees a finished
            // request.
            request.done_ = true;
            request.completed(request);
        }
    }
    std::vector<Pending> pending_;
};

std::vector<std::string> AssetBundleManifest::GetAllAssetBundles() const {
    std::vector<std::string> names;
    for (const ManifestEntry& e : data_.bundles) names.push_back(e.name);
    return names;
}

std::vector<std::string> AssetBundleManifest::GetAllAssetBundlesWithVariant() const {
    std::vector<std::string> names;
    for (const ManifestEntry& e : data_.bundles)
        if (!e.variant.empty()) names.push_back(e.name);
    return names;
}

AssetBundleManifest::AssetBundleManifest(ManifestData data) : data_(std::move(data)) {
    // Reads data_, as the parameter has been moved from. The index stores positions in
    // data_.bundles, so that list must not be reordered afterwards.
    for (size_t i = 0; i < data_.bundles.size(); ++i) index_.TryAdd(data_.bundles[i].name, i);
}

const ManifestEntry* AssetBundleManifest::Find(const std::string& bundle) const {
    const size_t* at = index_.Find(bundle);
    return at ? &data_.bundles[*at] : nullptr;
}

Hash128 AssetBundleManifest::GetAssetBundleHash(const std::string& bundle) const {
    const ManifestEntry* e = Find(bundle);
    return e ? e->hash : Hash128{};
}

// An unknown bundle gives an empty list, the same answer as a bundle without dependencies.
std::vector<std::string> AssetBundleManifest::GetDirectDependencies(const std::string& bundle) const {
    const ManifestEntry* e = Find(bundle);
    return e ? e->dependencies : std::vector<std::string>{};
}

std::vector<std::string> AssetBundleManifest::GetAllDependencies(const std::string& bundle) const {
    const ManifestEntry* e = Find(bundle);
    return e ? e->allDependencies : std::vector<std::string>{};
}

std::unique_ptr<AssetBundle> AssetBundle::LoadFromMemory(Bytes bytes) {
    auto archive = std::make_unique<ZipReader>(std::move(bytes));
    if (!archive->HasEntry(kBundleIndexEntry))
        throw InvalidDataException(std::string("The bundle has no index (") + kBundleIndexEntry + ")");
    BundleIndex index = BundleIndex::FromJson(
        ParseJson(archive->ReadEntry(kBundleIndexEntry, kMaxBundleEntryBytes), kBundleIndexEntry), kBundleIndexEntry);
    // Missing files are found here, when the bundle is opened, rather than at the first load. Only
    // their presence is checked; the contents are read and parsed on demand.
    for (const auto& asset : index.assets)
        if (!archive->HasEntry(asset.file))
            throw InvalidDataException("The bundle " + index.name + " lacks the file " + asset.file + " of its asset " +
                                       asset.name);
    for (const auto& scene : index.scenes)
        if (!archive->HasEntry(scene.file))
            throw InvalidDataException("The bundle " + index.name + " lacks the file " + scene.file + " of its scene " +
                                       scene.name);
    std::unique_ptr<AssetBundle> bundle(new AssetBundle());
    bundle->index_ = std::move(index);
    bundle->archive_ = std::move(archive);
    return bundle;
}

std::unique_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::string& path) {
    FileInputStream input(path);
    return LoadFromMemory(input.ReadToEnd());
}

// Frees the assets still held in loaded_, so pointers to them from LoadAsset end with the bundle;
// templates stay in the world.
AssetBundle::~AssetBundle() = default;

// One name may be listed several times, for instance under different types; it is returned once,
// at its first place in the index.
std::vector<std::string> AssetBundle::GetAllAssetNames() const {
    std::vector<std::string> names;
    for (const auto& asset : index_.assets)
        if (std::find(names.begin(), names.end(), asset.name) == names.end()) names.push_back(asset.name);
    return names;
}

std::vector<std::string> AssetBundle::GetAllScenePaths() const {
    std::vector<std::string> names;
    for (const auto& scene : index_.scenes) names.push_back(scene.name);
    return names;
}

// Ignores the type, so true does not mean that LoadAsset finds the name under a given type. It
// reads only the index and so still answers after Unload.
bool AssetBundle::Contains(const std::string& assetName) const {
    for (const auto& asset : index_.assets)
        if (asset.name == assetName) return true;
    return false;
}

const BundleIndex::Asset* AssetBundle::FindAsset(const std::string& name, std::type_index type) const {
    std::string typeName = TypeName(type);
    for (const auto& asset : index_.assets)
        if (asset.name == name && asset.type == typeName) return &asset;
    return nullptr;
}

Object* AssetBundle::LoadAsset(const std::string& name, std::type_index type) {
    // The key is the type as asked for, so Texture and Texture2D have separate entries for one
    // name.
    for (const Loaded& l : loaded_)
        if (l.type == type && l.name == name) return l.asset;
    if (!archive_) {
        Log::Error("The bundle " + index_.name + " is unloaded; cannot load " + name);
        return nullptr;
    }
    const BundleIndex::Asset* entry = FindAsset(name, type);
    // An asset that is not in the index gives null without a log entry, unlike one that fails to
    // load.
    if (!entry) return nullptr;
    Loaded loaded{type, name, nullptr, nullptr};
    try {
        Bytes bytes = archive_->ReadEntry(entry->file, kMaxBundleEntryBytes);
        std::string where = index_.name + "/" + entry->file;
        if (entry->type == "TextAsset") {
            loaded.owned = std::make_unique<TextAsset>(LastPart(name), std::string(bytes.begin(), bytes.end()));
        } else if (entry->type == "Texture2D") {
            auto texture = std::make_unique<Texture2D>();
            const World* world = World::CurrentOrNull();
            const ProjectSettings defaults;
            const ProjectSettings& settings = world ? world->settings() : defaults;
            const int64_t pixels = PngPixels(bytes);
            // Tested before LoadImage, so a picture over the budget is refused before it is
            // decoded. With a limit of 1000000 and 900000 taken, 100000 pixels still fit and
            // 200000 do not. Comparing with the remainder avoids a sum that a huge count could
            // overflow.
            if (pixels > settings.maxBundleTexturePixels - texturePixels_)
                throw ImageError("its " + std::to_string(pixels) + " pixels would take the bundle's pictures past their " +
                                 std::to_string(settings.maxBundleTexturePixels) + " pixels (" +
                                 std::to_string(texturePixels_) + " taken)");
            texture->LoadImage(bytes, settings.maxTexturePixels);
            // Added only after LoadImage returns, so an exception from it leaves the budget as it
            // was.
            texturePixels_ += pixels;
            texture->name = LastPart(name);
            loaded.owned = std::move(texture);
        } else if (entry->type == kManifestAssetName) {
            loaded.owned = std::make_unique<AssetBundleManifest>(ManifestData::FromJson(ParseJson(bytes, where), where));
        } else {
            // Leaves owned null, which is how Unload recognises an object that the world holds.
            loaded.asset = SceneBuilder::BuildTemplate(World::Current(), ParseJson(bytes, where), where);
        }
    } catch (const std::exception& e) {
        // A failure is not stored in loaded_, so the next call tries again.
        Log::Error("Cannot load " + name + " from the bundle " + index_.name + ": " + e.what());
        return nullptr;
    }
    if (loaded.owned) loaded.asset = loaded.owned.get();
    loaded_.push_back(std::move(loaded));
    return loaded_.back().asset;
}

// Needs a current world. The name is not checked here: a missing asset shows up as a finished
// request with a null asset. The bundle owns the returned request, whose address stays the same as
// requests_ grows.
AssetBundleRequest* AssetBundle::LoadAssetAsync(const std::string& name, std::type_index type, int priority) {
    auto request = std::make_unique<AssetBundleRequest>();
    request->priority = priority;
    request->bundle_ = this;
    request->type_ = type;
    request->name_ = name;
    AssetBundleRequest* raw = request.get();
    requests_.push_back(std::move(request));
    World::Current().Service<AssetBundleLoads>().Add(this, raw);
    return raw;
}

// Reads and parses the scene anew on each call. An unknown name or an unloaded bundle gives
// nullopt silently, while unreadable content is logged first.
std::optional<SceneDescription> AssetBundle::FindScene(const std::string& name) const {
    if (!archive_) return std::nullopt;
    for (const auto& scene : index_.scenes)
        if (scene.name == name) {
            std::string where = index_.name + "/" + scene.file;
            SceneDescription description;
            try {
                description.data = ParseJson(archive_->ReadEntry(scene.file, kMaxBundleEntryBytes), where);
            } catch (const std::exception& e) {
                Log::Error("Cannot read the scene " + name + ": " + e.what());
                return std::nullopt;
            }
            description.file = where;
            return description;
        }
    return std::nullopt;
}

void AssetBundle::Unload(bool unloadAllLoadedObjects) {
    // From here on new loads fail, but the index stays. Requests are not removed either, so
    // pending ones can still complete.
    archive_.reset();
    World* world = World::CurrentOrNull();
    for (Loaded& l : loaded_) {
        if (unloadAllLoadedObjects) {
            // Only templates need destroying by hand; the objects the bundle owns are freed when
            // loaded_ is cleared below.
            if (!l.owned && world && l.asset->IsAlive()) world->DestroyImmediate(l.asset);
            continue;
        }
        if (!l.owned) continue;
        auto& keeper = world ? world->Service<ReleasedBundleAssets>().assets : ProcessReleasedAssets();
        // Moved out so that clearing loaded_ does not free the object and pointers held by callers
        // stay valid.
        keeper.push_back(std::move(l.owned));
    }
    loaded_.clear();
}

// Only the scene's name as listed in the index counts; the second argument is ignored.
std::optional<SceneDescription> AssetBundleSceneSource::Find(const std::string& name, const std::string&) {
    return bundle_.FindScene(name);
}

}  // namespace korv::engine
