// The units file, read as the loader reads it and written back.

#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    korv::fuzz::QuietLog quiet;
    static const DataTableEntry& table = korv::fuzz::TableByFileName("Units");
    korv::fuzz::CheckTableFile(table, {data, size});
    return 0;
}
