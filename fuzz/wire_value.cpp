// Protocol values as they arrive from the network. A value the decoder accepts
// must encode again, and its encoding must decode to the same encoding (the
// input itself may spell a count with more varint bytes than needed); read with
// a small element budget, it is refused exactly when it holds more elements.

#include <exception>

#include "data/serialization/ObjectBudget.h"
#include "fuzz/FuzzSupport.h"
#include "protocol/net/ValueCodec.h"

namespace {

constexpr size_t kSmallBudget = 64;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    korv::Value value;
    try {
        value = korv::net::DecodeValue({data, size});
    } catch (const korv::net::WireFormatException&) {
        return 0;  // refused
    }
    bool withinSmallBudget = true;
    try {
        korv::net::DecodeValue({data, size}, kSmallBudget);
    } catch (const korv::net::WireFormatException&) {
        withinSmallBudget = false;
    }
    korv::fuzz::Expect(withinSmallBudget == (korv::serialization::ElementCount(value) <= kSmallBudget),
                       "the element budget refuses other values than those holding more elements");
    korv::Bytes encoded;
    try {
        encoded = korv::net::EncodeValue(value);
    } catch (const std::exception& e) {
        korv::fuzz::Expect(false, std::string("an accepted value does not encode: ") + e.what());
    }
    korv::fuzz::Expect(korv::net::EncodeValue(korv::net::DecodeValue(encoded)) == encoded,
                       "an encoded value decodes to something else");
    return 0;
}
