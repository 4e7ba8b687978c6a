// The game-parameter files: the first byte picks the number or the text
// parameters, the rest is the file.

#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    korv::fuzz::QuietLog quiet;
    static const DataTableEntry& numbers = korv::fuzz::TableByFileName("GameParameters");
    static const DataTableEntry& texts = korv::fuzz::TableByFileName("GameParametersStr");
    korv::fuzz::CheckTableFile(data[0] % 2 == 0 ? numbers : texts, {data + 1, size - 1});
    return 0;
}
