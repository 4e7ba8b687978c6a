#pragma once
// The work of `korvane-bundle`: building a plan's bundles and their manifest,
// listing a bundle, verifying a folder of bundles against its manifest.

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "core/Stream.h"
#include "tools/bundle/BundlePlan.h"

namespace korv::bundletool {

struct SizeTable {
    std::string bundle;  // the plan's bundle (file name) that gets the table
    std::string asset;   // the text asset's name
};

// The bytes of one bundle: its index, then its files in the index's order,
// every entry at a fixed date. Reads the files under planFolder.
Bytes BuildBundle(const engine::BundleIndex& index, const std::string& planFolder,
                  const std::vector<std::pair<std::string, Bytes>>& extraFiles = {});

// Writes every bundle of the plan and the manifest bundle named after the
// platform into outFolder (atomically, file by file). Throws
// InvalidDataException or IOException naming the fault.
void BuildPlan(const std::string& planFile, const std::string& outFolder, const std::string& platform,
               const std::optional<SizeTable>& sizeTable);

void ListBundle(const std::string& file, std::ostream& out);

// Prints one line per fault; true when there is none.
bool VerifyFolder(const std::string& folder, const std::string& platform, std::ostream& out);

}  // namespace korv::bundletool
