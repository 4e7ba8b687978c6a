// The cross-promotion server's banner list (PromobeamInstance::ReadList): any
// bytes give no list or a list of entries, each no banner or the five text
// forms of one, and the same reading again.

#include <cstdint>
#include <string>

#include "fuzz/FuzzSupport.h"
#include "services/crosspromo/PromobeamInstance.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 1 << 16) return 0;
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto entries = PromobeamInstance::ReadList(text);
    const auto again = PromobeamInstance::ReadList(text);
    korv::fuzz::Expect(entries.has_value() == again.has_value(), "two readings differ");
    if (entries) korv::fuzz::Expect(entries->size() == again->size(), "two readings differ in length");
    return 0;
}
