// A PNG picture as textures and sprites are read from resources: a bad picture,
// or one over the side or pixel limit, is refused with an error; what is read
// writes a PNG that reads back to the same pixels.

#include <vector>

#include "engine/render/Texture.h"
#include "fuzz/FuzzSupport.h"

using korv::engine::DecodePng;
using korv::engine::EncodePng;
using korv::engine::ImageError;
using korv::engine::PixelFrame;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<uint8_t> bytes(data, data + size);
    PixelFrame frame;
    try {
        frame = DecodePng(bytes);
    } catch (const ImageError&) {
        return 0;
    }
    korv::fuzz::Expect(frame.width > 0 && frame.height > 0 && frame.width <= korv::engine::kMaxImageSide &&
                           frame.height <= korv::engine::kMaxImageSide &&
                           int64_t{frame.width} * frame.height <= korv::engine::kDefaultMaxImagePixels,
                       "a picture of no size or over the limits was read");
    korv::fuzz::Expect(DecodePng(EncodePng(frame)) == frame, "a picture written as PNG reads back otherwise");
    return 0;
}
