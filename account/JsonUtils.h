#pragma once
// Escaping of text for JSON string literals.

#include <string>
#include <type_traits>

#include "core/Numbers.h"

namespace KorvaneServer {

class JsonUtils {
public:
    // Escapes backslash, backspace, form feed, line feed, carriage return, tab and
    // double quote, in that order; every other character stays as it is.
    static std::string JsonEscape(const std::string& text);
    // The escaped text between double quotes.
    static std::string JsonEscapeAndQuote(const std::string& text);
    static std::string JsonEscapeAndQuote(const char* text) { return JsonEscapeAndQuote(std::string(text)); }
    // A number or flag by its text form.
    template <class T, class = std::enable_if_t<std::is_arithmetic_v<T>>>
    static std::string JsonEscapeAndQuote(T value) {
        if constexpr (std::is_same_v<T, bool>) return JsonEscapeAndQuote(std::string(korv::BoolToString(value)));
        else if constexpr (std::is_same_v<T, float>) return JsonEscapeAndQuote(korv::FloatToString(value));
        else if constexpr (std::is_floating_point_v<T>) return JsonEscapeAndQuote(korv::DoubleToString(value));
        else return JsonEscapeAndQuote(korv::IntToString(static_cast<int64_t>(value)));
    }
};

}  // namespace KorvaneServer
