// Text measurement on any text: rich-text tags, bad UTF-8, any size, style,
// wrap width and spacing, with the font's characters only and with some of them
// drawn as pictures (glyph pictures). The first bytes choose the settings, the rest is the
// text, whose length is bounded so that one input cannot run long. The sizes are finite (the height is negative only with a
// negative spacing), stripping the tags leaves no more than the text, and the
// cached result equals a fresh one.

#include <cmath>
#include <cstring>
#include <memory>
#include <string>

#include "engine/ui/GlyphPictures.h"
#include "engine/ui/TextLayout.h"
#include "fuzz/FuzzSupport.h"

using namespace korv::engine;

namespace {

constexpr size_t kSettingBytes = 8;
constexpr size_t kMaxText = 2048;

bool Same(const TextMetrics& a, const TextMetrics& b) {
    return a.width == b.width && a.height == b.height && a.lineHeights == b.lineHeights;
}

// Pictures for a currency glyph, two letters (a very narrow one and a very
// wide one) and the tags' opening bracket.
std::shared_ptr<const GlyphPictureTable> Pictures() {
    static const auto table = [] {
        auto t = std::make_shared<GlyphPictureTable>();
        t->Add(0xBE, PixelFrame(20, 10));
        t->Add('a', PixelFrame(1, 30));
        t->Add('w', PixelFrame(8192, 1));
        t->Add('<', PixelFrame(3, 3));
        return t;
    }();
    return table;
}

void Check(const TextSettings& s) {
    TextLayoutEngine& engine = TextLayoutEngine::Instance();
    engine.SetCacheEnabled(false);
    const TextMetrics fresh = engine.Measure(s);
    engine.SetCacheEnabled(true);
    const TextMetrics cached = engine.Measure(s);
    const TextMetrics again = engine.Measure(s);
    engine.ClearCache();
    korv::fuzz::Expect(std::isfinite(fresh.width) && fresh.width >= 0, "a measured width that is not a finite non-negative number");
    // Line heights scale with the spacing, which may be negative (lines drawn upwards).
    korv::fuzz::Expect(std::isfinite(fresh.height) && (s.lineSpacing < 0 || fresh.height >= 0), "a measured height that is not finite, or negative");
    for (float h : fresh.lineHeights) korv::fuzz::Expect(std::isfinite(h), "a line height that is not finite");
    korv::fuzz::Expect(Same(fresh, cached) && Same(cached, again), "the cache gives another measure");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < kSettingBytes) return 0;
    korv::fuzz::QuietLog quiet;
    TextSettings s;
    const int32_t size32 = static_cast<int32_t>(data[0] | data[1] << 8 | data[2] << 16 | static_cast<uint32_t>(data[3]) << 24);
    s.fontSize = (data[4] & 64) ? size32 : size32 % 1000;  // any size, or mostly small ones
    s.style = static_cast<FontStyle>(data[4] & 3);
    s.richText = (data[4] & 4) != 0;
    s.alignment = static_cast<TextAlignment>(((data[4] >> 3) & 3) % 3);
    s.font = (data[4] & 32) ? "Arial" : "";
    const int width = data[5] | data[6] << 8;
    // A width in pixels (-16 to about 4000), or a power of two up to 2^127.
    s.wrapWidth = (data[4] & 128) ? std::ldexp(1.0f, width % 128) : static_cast<float>(width % 4096) - 16;
    s.lineSpacing = static_cast<float>(static_cast<int8_t>(data[7])) / 16;  // -8 to 8
    s.text.assign(reinterpret_cast<const char*>(data + kSettingBytes), std::min(size - kSettingBytes, kMaxText));

    korv::fuzz::Expect(TextLayoutEngine::StripTags(s.text).size() <= s.text.size(), "stripping tags adds text");
    Check(s);
    s.glyphPictures = Pictures();
    Check(s);
    return 0;
}
