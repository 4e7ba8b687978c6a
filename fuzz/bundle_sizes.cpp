// The content bundles' size table ("name=size" lines): any text is read
// without a fault; a bad number stops the reading, and what was read stays.

#include <string>

#include "fuzz/FuzzSupport.h"
#include "shell/AssetBundleManager.h"

using AssetBundles::AssetBundleManager;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    korv::fuzz::QuietLog quiet;
    const std::string text(reinterpret_cast<const char*>(data), size);
    AssetBundleManager::ParseBundlesInfo(text);
    korv::fuzz::Expect(AssetBundleManager::GetBundleFileSize("") == -1, "an empty name got a size");
    return 0;
}
