// A cross-promotion banner's XML (AnimationParams::Read): any bytes give no
// parameters with a named fault, or parameters whose frames, when they fit an
// atlas, are 1 to 64 a side and inside it.

#include <cstdint>
#include <string>

#include "fuzz/FuzzSupport.h"
#include "services/crosspromo/AnimationParams.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 1 << 16) return 0;
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto params = AnimationParams::Read(text, &error);
    if (!params) {
        korv::fuzz::Expect(!error.empty(), "a refusal without its fault");
        return 0;
    }
    if (params->Fits(4096, 4096)) {
        korv::fuzz::Expect(params->framesX >= 1 && params->framesX <= 64 && params->framesY >= 1 &&
                               params->framesY <= 64,
                           "frames that fit but are out of bounds");
        korv::fuzz::Expect(params->width * params->framesX <= 4096 && params->height * params->framesY <= 4096,
                           "frames outside the atlas");
    }
    return 0;
}
