// The row record of each row class of the generic tables: the first byte picks
// the class, the rest is the record. What is read writes, reads back and writes
// the same bytes again.

#include <exception>
#include <memory>
#include <vector>

#include "data/serialization/Serializer.h"
#include "fuzz/FuzzSupport.h"

namespace {

using korv::ClassInfo;
using KorvaneServer::Utils::Serializer;

// The row classes in the order of the generic tables (the table_file target's order).
const std::vector<const ClassInfo*>& RowClasses() {
    static const std::vector<const ClassInfo*> classes = [] {
        std::vector<const ClassInfo*> list;
        for (const DataTableEntry& entry : DataTables())
            if (entry.version && entry.rowClass) list.push_back(&entry.rowClass());
        return list;
    }();
    return classes;
}

korv::Bytes Saved(const korv::Serializable& row) {
    return korv::fuzz::Written([&row](korv::Stream& s) {
        korv::BinaryWriter writer(s);
        Serializer::Save(row, writer);
    });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    korv::fuzz::QuietLog quiet;
    const ClassInfo& type = *RowClasses()[data[0] % RowClasses().size()];
    std::unique_ptr<korv::Serializable> row = type.create();
    try {
        korv::BinaryReader reader(std::span<const uint8_t>(data + 1, size - 1));
        Serializer::Load(*row, reader);
    } catch (const std::exception&) {
        return 0;
    }
    const korv::Bytes written = Saved(*row);
    std::unique_ptr<korv::Serializable> again = type.create();
    try {
        korv::BinaryReader reader{std::span<const uint8_t>(written)};
        Serializer::Load(*again, reader);
    } catch (const std::exception& e) {
        korv::fuzz::Expect(false, type.name + ": the written record does not read back: " + e.what());
    }
    korv::fuzz::Expect(Saved(*again) == written, type.name + ": the record read back writes other bytes");
    return 0;
}
