/*
 * Blends colours and converts them between floats, bytes and hex text. Both text directions pass
 * through Color32, so a written colour is clamped and rounded to byte steps.
 */
#include "engine/maths/Color.h"

#include <cmath>

#include "engine/maths/Mathf.h"

namespace korv::engine {

Color Color::Lerp(Color x, Color y, float t) {
    t = Mathf::Clamp01(t);
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
}

Color32 Color32::FromColor(Color c) {
    // Clamping first keeps the result within a byte; 0.5 gives 127.5, which lround takes to 128.
    auto channel = [](float v) { return static_cast<uint8_t>(std::lround(Mathf::Clamp01(v) * 255.0f)); };
    return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

std::optional<Color> ColorUtility::TryParseHtmlString(const std::string& text) {
    std::string hex = !text.empty() && text[0] == '#' ? text.substr(1) : text;
    if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
    // Alpha starts at 255, so six digits give an opaque colour.
    uint8_t bytes[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < hex.size(); ++i) {
        char c = hex[i];
        int v = c >= '0' && c <= '9' ? c - '0' : (c >= 'a' && c <= 'f' ? c - 'a' + 10 : (c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1));
        if (v < 0) return std::nullopt;
        // A pair's first digit multiplies the old byte by 0, which also clears the preset alpha;
        // the second shifts it up: "8F" gives 8, then 8 * 16 + 15 = 143.
        bytes[i / 2] = static_cast<uint8_t>(bytes[i / 2] * (i % 2 ? 16 : 0) + v);
    }
    return Color32(bytes[0], bytes[1], bytes[2], bytes[3]).ToColor();
}

namespace {
std::string Hex(const Color32& c, bool alpha) {
    static const char digits[] = "0123456789ABCDEF";
    std::string out;
    for (uint8_t v : {c.r, c.g, c.b, c.a}) {
        out += digits[v >> 4];
        out += digits[v & 15];
    }
    return alpha ? out : out.substr(0, 6);
}
}  // namespace

std::string ColorUtility::ToHtmlStringRGB(Color c) { return Hex(Color32::FromColor(c), false); }
std::string ColorUtility::ToHtmlStringRGBA(Color c) { return Hex(Color32::FromColor(c), true); }

}  // namespace korv::engine
