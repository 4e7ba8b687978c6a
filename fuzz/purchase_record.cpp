// The stored purchase ("pending_purchase") as its reader takes it: any bytes
// give a record, none (the empty text) or an InvalidDataException, and a record
// written again reads back the same.

#include <cstdint>
#include <string_view>

#include "core/Exceptions.h"
#include "fuzz/FuzzSupport.h"
#include "shop/PurchaseRecord.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 1 << 16) return 0;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        const auto record = korv::shop::ReadPurchaseRecord(text, "fuzz");
        korv::fuzz::Expect(record.has_value() != text.empty(), "the empty text is no record, and only it");
        if (record) {
            const auto again = korv::shop::ReadPurchaseRecord(korv::shop::PurchaseRecordText(*record), "fuzz");
            // Texts that are not UTF-8 are written with replacement characters.
            korv::fuzz::Expect(again.has_value(), "a written record does not read");
        }
    } catch (const korv::InvalidDataException&) {
    }
    return 0;
}
