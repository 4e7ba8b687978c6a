/*
 * Turns the JSON of a bundle's index and of the manifest into plain structs and back, refusing
 * data that breaks their rules. Small helpers read one key each and throw with the place of the
 * fault, which callers pass down as a growing text such as "<where> asset 2". Both FromJson
 * functions fill a local value and return it only once each check has passed, so a caller never
 * gets a half-read one.
 */
#include "engine/bundle/BundleIndex.h"

#include "core/Exceptions.h"

namespace korv::engine {

namespace {

using nlohmann::json;

// With required false only a missing key is excused and read as empty text. A key that is there
// with another kind of value, null included, still throws.
std::string Text(const json& object, const char* key, const std::string& where, bool required = true) {
    auto it = object.find(key);
    if (it == object.end()) {
        if (required) throw InvalidDataException(where + ": \"" + key + "\" is missing");
        return "";
    }
    if (!it->is_string()) throw InvalidDataException(where + ": \"" + key + "\" is not a text");
    return it->get<std::string>();
}

// Returns a reference into the given object, so that object must outlive its use. For a missing
// key it refers to the static empty array, which lets callers loop without a special case.
const json& List(const json& object, const char* key, const std::string& where) {
    static const json empty = json::array();
    auto it = object.find(key);
    if (it == object.end()) return empty;
    if (!it->is_array()) throw InvalidDataException(where + ": \"" + key + "\" is not a list");
    return *it;
}

void RequireObject(const json& data, const std::string& where) {
    if (!data.is_object()) throw InvalidDataException(where + ": not an object");
}

std::vector<std::string> Names(const json& object, const char* key, const std::string& where) {
    std::vector<std::string> names;
    for (const json& item : List(object, key, where)) {
        if (!item.is_string()) throw InvalidDataException(where + ": \"" + key + "\" holds a value that is not a text");
        names.push_back(item.get<std::string>());
    }
    return names;
}

}  // namespace

// The types a bundle may hold. FromJson refuses an index with another one, so a new asset type has
// to be added here first.
bool BundleIndex::IsKnownAssetType(const std::string& type) {
    return type == "TextAsset" || type == "GameObject" || type == "Texture2D" || type == kManifestAssetName;
}

BundleIndex BundleIndex::FromJson(const json& data, const std::string& where) {
    RequireObject(data, where);
    BundleIndex index;
    index.name = Text(data, "name", where);
    index.variant = Text(data, "variant", where, false);
    korv::HashSet<std::string> assetKeys;
    for (const json& item : List(data, "assets", where)) {
        // The count of entries read so far is the position of this one, from zero: the third asset
        // is reported as "asset 2".
        std::string at = where + " asset " + std::to_string(index.assets.size());
        RequireObject(item, at);
        Asset asset{Text(item, "name", at), Text(item, "type", at), Text(item, "file", at)};
        if (!IsKnownAssetType(asset.type)) throw InvalidDataException(at + ": unknown asset type \"" + asset.type + "\"");
        // Names need only be unique within a type: "GameObject/Door" and "Texture2D/Door" can
        // stand side by side. The type was checked just above and no known type has a slash, so
        // two different pairs cannot give the same key.
        if (!assetKeys.Add(asset.type + "/" + asset.name))
            throw InvalidDataException(at + ": the " + asset.type + " \"" + asset.name + "\" is there twice");
        index.assets.push_back(std::move(asset));
    }
    korv::HashSet<std::string> sceneNames;
    for (const json& item : List(data, "scenes", where)) {
        std::string at = where + " scene " + std::to_string(index.scenes.size());
        RequireObject(item, at);
        SceneEntry scene{Text(item, "name", at), Text(item, "file", at)};
        // Scenes have no type, so the name alone must be unique.
        if (!sceneNames.Add(scene.name)) throw InvalidDataException(at + ": the scene \"" + scene.name + "\" is there twice");
        index.scenes.push_back(std::move(scene));
    }
    return index;
}

json BundleIndex::ToJson() const {
    // Made as arrays from the start: a default json value is null, and a bundle without assets
    // would then be written as null, which List refuses on reading.
    json assetList = json::array(), sceneList = json::array();
    for (const Asset& a : assets) assetList.push_back({{"name", a.name}, {"type", a.type}, {"file", a.file}});
    for (const SceneEntry& s : scenes) sceneList.push_back({{"name", s.name}, {"file", s.file}});
    return {{"name", name}, {"variant", variant}, {"assets", assetList}, {"scenes", sceneList}};
}

ManifestData ManifestData::FromJson(const json& data, const std::string& where) {
    RequireObject(data, where);
    ManifestData manifest;
    korv::HashSet<std::string> names;
    for (const json& item : List(data, "bundles", where)) {
        std::string at = where + " bundle " + std::to_string(manifest.bundles.size());
        RequireObject(item, at);
        ManifestEntry entry;
        entry.name = Text(item, "name", at);
        entry.variant = Text(item, "variant", at, false);
        std::string hash = Text(item, "hash", at);
        // Parse accepts the one spelling that ToString writes, so a hash in upper-case digits is
        // refused here.
        auto parsed = Hash128::Parse(hash);
        if (!parsed) throw InvalidDataException(at + ": the hash \"" + hash + "\" is not 32 lower-case hex digits");
        entry.hash = *parsed;
        entry.dependencies = Names(item, "dependencies", at);
        entry.allDependencies = Names(item, "allDependencies", at);
        if (!names.Add(entry.name)) throw InvalidDataException(at + ": the bundle \"" + entry.name + "\" is there twice");
        manifest.bundles.push_back(std::move(entry));
    }
    // A second pass, because a bundle may depend on one listed after it: "units" at 0 may name
    // "shared" at 1. Checked in the first loop, "shared" would not be known yet.
    for (const ManifestEntry& entry : manifest.bundles)
        for (const auto* list : {&entry.dependencies, &entry.allDependencies})
            for (const std::string& dependency : *list)
                if (!names.Contains(dependency))
                    throw InvalidDataException(where + ": the bundle \"" + entry.name + "\" depends on \"" + dependency +
                                               "\", which the manifest lacks");
    return manifest;
}

// Writes the keys that FromJson reads, with the hash as text, so the result can be read back.
json ManifestData::ToJson() const {
    json list = json::array();
    for (const ManifestEntry& e : bundles)
        list.push_back({{"name", e.name},
                        {"variant", e.variant},
                        {"hash", e.hash.ToString()},
                        {"dependencies", e.dependencies},
                        {"allDependencies", e.allDependencies}});
    return {{"bundles", list}};
}

// "units" with variant "hd" gives "units.hd"; without a variant there is no trailing dot.
std::string BundleFileName(const std::string& name, const std::string& variant) {
    return variant.empty() ? name : name + "." + variant;
}

}  // namespace korv::engine
