#pragma once
// Colours: float RGBA (0..1) and byte RGBA, with "#RRGGBB" / "#RRGGBBAA" hex texts.

#include <cstdint>
#include <optional>
#include <string>

namespace korv::engine {

struct Color32;

struct Color {
    float r = 0, g = 0, b = 0, a = 1;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static Color Lerp(Color x, Color y, float t);

    bool operator==(const Color&) const = default;
    // The engine's approximate equality: the four channels' squared distance below 1e-10.
    static bool Approximately(Color x, Color y) {
        const Color d = x - y;
        return d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a < 9.99999944e-11f;
    }
    Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
};

struct Color32 {
    uint8_t r = 0, g = 0, b = 0, a = 255;

    constexpr Color32() = default;
    constexpr Color32(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_) : r(r_), g(g_), b(b_), a(a_) {}
    // Each channel scaled to 0..255 (clamped, rounded to nearest).
    static Color32 FromColor(Color c);
    Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

    bool operator==(const Color32&) const = default;
};

struct ColorUtility {
    // "#RRGGBB" or "#RRGGBBAA" (the "#" and case optional); nullopt for anything else.
    static std::optional<Color> TryParseHtmlString(const std::string& text);
    // "RRGGBB" / "RRGGBBAA" in upper case.
    static std::string ToHtmlStringRGB(Color c);
    static std::string ToHtmlStringRGBA(Color c);
};

}  // namespace korv::engine
