/*
 * Reads a bundle plan from JSON and answers questions about which bundle needs which. Parse checks
 * each bundle by itself while reading, then the links between them once all names are known, so a
 * plan it returns has unique names, known dependencies and no circles. Find and AllDependencies
 * work on file names, and Parse uses the latter for its circle test.
 */
#include "tools/bundle/BundlePlan.h"

#include <algorithm>
#include <functional>

#include "core/Dictionary.h"
#include "core/Exceptions.h"
#include "core/Files.h"
#include "core/JsonText.h"
#include "engine/bundle/BundleCache.h"

namespace korv::bundletool {

using nlohmann::json;

BundlePlan BundlePlan::Parse(const std::string& text, const std::string& where) {
    json data = ParseJsonText(text, where);
    // The key is tested before it is read, because indexing a json object that is not const would
    // insert a missing key as null.
    if (!data.is_object() || !data.contains("bundles") || !data["bundles"].is_array())
        throw InvalidDataException(where + ": \"bundles\" must be a list");
    BundlePlan plan;
    korv::HashSet<std::string> names;
    for (const json& item : data["bundles"]) {
        // The bundles stored so far give the zero-based place of this one, so the first is "bundle
        // 0" in messages.
        std::string at = where + " bundle " + std::to_string(plan.bundles.size());
        PlannedBundle bundle;
        bundle.index = engine::BundleIndex::FromJson(item, at);
        if (!engine::Caching::IsPlainBundleName(bundle.FileName()))
            throw InvalidDataException(at + ": \"" + bundle.FileName() + "\" is not a plain bundle name");
        for (const auto& asset : bundle.index.assets)
            if (!Files::IsContainedPath(asset.file))
                throw InvalidDataException(at + ": the file \"" + asset.file + "\" leaves the plan's folder");
        for (const auto& scene : bundle.index.scenes)
            if (!Files::IsContainedPath(scene.file))
                throw InvalidDataException(at + ": the file \"" + scene.file + "\" leaves the plan's folder");
        // The key may be missing, which leaves the bundle without dependencies.
        if (auto deps = item.find("dependencies"); deps != item.end()) {
            if (!deps->is_array()) throw InvalidDataException(at + ": \"dependencies\" is not a list");
            for (const json& d : *deps) {
                if (!d.is_string()) throw InvalidDataException(at + ": a dependency is not a text");
                bundle.dependencies.push_back(d.get<std::string>());
            }
        }
        if (!names.Add(bundle.FileName()))
            throw InvalidDataException(at + ": the bundle \"" + bundle.FileName() + "\" is there twice");
        plan.bundles.push_back(std::move(bundle));
    }
    // Needs its own pass after the reading, so that a bundle may depend on one listed further
    // down.
    for (const PlannedBundle& bundle : plan.bundles)
        for (const std::string& d : bundle.dependencies)
            if (!names.Contains(d))
                throw InvalidDataException(where + ": the bundle \"" + bundle.FileName() + "\" depends on \"" + d +
                                           "\", which the plan lacks");
    for (const PlannedBundle& bundle : plan.bundles) {
        // A bundle is in its own list only if its links lead back to it. With a needing b and b
        // needing a, the list for a is b, a, and the plan is refused.
        auto all = plan.AllDependencies(bundle.FileName());
        if (std::find(all.begin(), all.end(), bundle.FileName()) != all.end())
            throw InvalidDataException(where + ": the bundle \"" + bundle.FileName() + "\" depends on itself");
    }
    return plan;
}

// Gives null for an unknown name. The pointer leads into the bundles vector, so it holds only
// while that is left unchanged.
const PlannedBundle* BundlePlan::Find(const std::string& fileName) const {
    for (const PlannedBundle& b : bundles)
        if (b.FileName() == fileName) return &b;
    return nullptr;
}

std::vector<std::string> BundlePlan::AllDependencies(const std::string& fileName) const {
    std::vector<std::string> all;
    std::vector<std::string> queue;
    if (const PlannedBundle* b = Find(fileName)) queue = b->dependencies;
    // Breadth first: the direct ones, then theirs; each once (a circle ends when its names repeat).
    for (size_t i = 0; i < queue.size(); ++i) {
        if (std::find(all.begin(), all.end(), queue[i]) != all.end()) continue;
        all.push_back(queue[i]);
        if (const PlannedBundle* d = Find(queue[i]))
            for (const std::string& next : d->dependencies) queue.push_back(next);
    }
    return all;
}

}  // namespace korv::bundletool
