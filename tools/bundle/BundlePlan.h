#pragma once
// The plan `korvane-bundle build` reads (JSON; file paths relative to the plan's folder):
//   {"bundles": [{"name": "units", "variant": "hd", "dependencies": ["shared"],
//                 "assets": [{"name": "Portrait", "type": "TextAsset", "file": "units/hd.txt"}],
//                 "scenes": [{"name": "Arena", "file": "units/arena.scene.json"}]}]}
// A dependency names another bundle of the plan by its file name ("shared", "units.hd").

#include <string>
#include <vector>

#include "engine/bundle/BundleIndex.h"

namespace korv::bundletool {

struct PlannedBundle {
    engine::BundleIndex index;
    std::vector<std::string> dependencies;
    std::string FileName() const { return engine::BundleFileName(index.name, index.variant); }
};

struct BundlePlan {
    std::vector<PlannedBundle> bundles;
    // Throws InvalidDataException naming the fault: bad JSON or shape, a file
    // path leaving the plan's folder, a bundle twice, an unknown dependency or
    // a dependency circle.
    static BundlePlan Parse(const std::string& text, const std::string& where);
    // A bundle's dependencies, direct ones first in their order, then theirs.
    std::vector<std::string> AllDependencies(const std::string& fileName) const;
    const PlannedBundle* Find(const std::string& fileName) const;
};

}  // namespace korv::bundletool
