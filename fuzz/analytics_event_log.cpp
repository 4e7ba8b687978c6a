// The analytics event log as its reader takes it: any bytes give the objects of
// its whole lines, without fault.

#include <cstdint>
#include <string_view>

#include "core/Log.h"
#include "fuzz/FuzzSupport.h"
#include "services/analytics/AnalyticsEventLog.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 1 << 16) return 0;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    CapturingLogSink log;
    for (const auto& line : korv::analytics::AnalyticsEventLog::ReadText(text, "fuzz"))
        korv::fuzz::Expect(line.is_object(), "a line that is no object");
    return 0;
}
