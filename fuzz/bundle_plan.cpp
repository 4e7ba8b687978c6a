// The bundle tool's plan: bad plans are refused with an error; what is read
// names only contained files and has no bundle among its own dependencies.

#include <algorithm>
#include <string>

#include "core/Exceptions.h"
#include "core/Files.h"
#include "fuzz/FuzzSupport.h"
#include "tools/bundle/BundlePlan.h"

using korv::bundletool::BundlePlan;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    BundlePlan plan;
    try {
        plan = BundlePlan::Parse(std::string(reinterpret_cast<const char*>(data), size), "plan.json");
    } catch (const korv::InvalidDataException&) {
        return 0;
    }
    for (const auto& bundle : plan.bundles) {
        auto all = plan.AllDependencies(bundle.FileName());
        korv::fuzz::Expect(std::find(all.begin(), all.end(), bundle.FileName()) == all.end(),
                           "a bundle is among its own dependencies");
        for (const auto& asset : bundle.index.assets)
            korv::fuzz::Expect(korv::Files::IsContainedPath(asset.file), "a plan's file leaves its folder");
    }
    return 0;
}
