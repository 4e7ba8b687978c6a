// A connection's byte stream cut into frames. The first byte sets how many bytes
// arrive at a time; every frame the reader gives out must encode again to bytes
// that read back as the same frame, and be refused with a small element budget
// exactly when its table holds more elements.

#include <algorithm>
#include <exception>

#include "data/serialization/ObjectBudget.h"
#include "fuzz/FuzzSupport.h"
#include "protocol/net/Frame.h"
#include "protocol/net/ValueCodec.h"

namespace {

constexpr uint32_t kLimit = 1 << 20;
constexpr size_t kSmallBudget = 64;

void CheckFrame(const korv::net::Frame& frame) {
    korv::Bytes bytes;
    try {
        bytes = korv::net::EncodeFrame(frame, kLimit);
    } catch (const std::exception& e) {
        korv::fuzz::Expect(false, std::string("an accepted frame does not encode: ") + e.what());
    }
    korv::net::FrameReader again(kLimit);
    again.Append(bytes);
    const auto back = again.Next();
    korv::fuzz::Expect(back.has_value(), "an encoded frame does not read back whole");
    korv::fuzz::Expect(korv::net::EncodeFrame(*back, kLimit) == bytes, "an encoded frame reads back as another");
    bool withinSmallBudget = true;
    try {
        korv::net::DecodeFrame({bytes.data() + korv::net::kFrameHeaderBytes, bytes.size() - korv::net::kFrameHeaderBytes},
                               kSmallBudget);
    } catch (const korv::net::WireFormatException&) {
        withinSmallBudget = false;
    }
    korv::fuzz::Expect(withinSmallBudget == (korv::serialization::ElementCount(korv::Value(frame.table)) <= kSmallBudget),
                       "the element budget refuses other frames than those holding more elements");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const size_t chunk = 1 + data[0] % 64;
    korv::net::FrameReader reader(kLimit);
    try {
        for (size_t at = 1; at < size; at += chunk) {
            reader.Append({data + at, std::min(chunk, size - at)});
            while (auto frame = reader.Next()) CheckFrame(*frame);
        }
    } catch (const korv::net::WireFormatException&) {
        return 0;  // refused
    }
    return 0;
}
