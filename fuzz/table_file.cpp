// The generic table files: the first byte picks the table, the rest is its file.

#include <vector>

#include "fuzz/FuzzSupport.h"

namespace {

const std::vector<const DataTableEntry*>& GenericTables() {
    static const std::vector<const DataTableEntry*> tables = [] {
        std::vector<const DataTableEntry*> list;
        for (const DataTableEntry& entry : DataTables())
            if (entry.version) list.push_back(&entry);
        return list;
    }();
    return tables;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    korv::fuzz::QuietLog quiet;
    const auto& tables = GenericTables();
    korv::fuzz::CheckTableFile(*tables[data[0] % tables.size()], {data + 1, size - 1});
    return 0;
}
