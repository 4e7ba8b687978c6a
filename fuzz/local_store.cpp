// The local store's configuration and its transaction log as their readers
// take them: any bytes give a configuration or an InvalidDataException (the
// first byte chooses which reader), and a log gives its whole lines' records.

#include <cstdint>
#include <string_view>

#include "core/Exceptions.h"
#include "core/Log.h"
#include "engine/platform/LocalStore.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0 || size > 1 << 16) return 0;
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    CapturingLogSink log;
    if (data[0] & 1) {
        const auto transactions = korv::engine::LocalStore::ReadTransactions(text, "fuzz");
        korv::fuzz::Expect(transactions.size() <= text.size(), "more records than lines");
        return 0;
    }
    try {
        const korv::engine::LocalStore::Config config = korv::engine::LocalStore::ReadConfig(text, "fuzz");
        for (const auto& product : config.products) {
            korv::fuzz::Expect(!product.id.empty(), "a product without an id");
            korv::fuzz::Expect(!product.outcomes.empty(), "a product without outcomes");
            korv::fuzz::Expect(product.price >= 0, "a negative price");
        }
    } catch (const korv::InvalidDataException&) {
    }
    return 0;
}
