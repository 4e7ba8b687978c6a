#pragma once
// Composite formats of the game's texts: "{0}", "{1, 2:00}", "{0:D8}", "{0:F2}",
// "{0:0.00}", "{0:P}", and number formats such as "+#;-#;0".
//
// A placeholder is {index[,alignment][:format]}; "{{" and "}}" stand for braces.
// Without a format a value prints by the number rules (Numbers.h). The number
// formats understood are exactly these:
//   D<n>   an integer with at least n digits ("D2": 01)
//   F<n>   fixed point with n decimals (F alone: 2)
//   P<n>   the value times 100 with n decimals (P alone: 2), digit groups and " %"
//   custom patterns of '0' (a digit always shown) and '#' (a digit shown when
//          significant) with an optional '.', literal text before and after the
//          digits, and up to three sections "positive;negative;zero".
// Floats are rounded from their 7 significant digits and doubles from their 15,
// halves away from zero; "." is the decimal mark. Anything else throws FormatException.

#include <cstdint>
#include <concepts>
#include <initializer_list>
#include <span>
#include <string>
#include <variant>

namespace korv {

// One argument of a composite format: an integer, a float, a double, a bool or a text.
class FormatArg {
public:
    template <std::integral T>
        requires(!std::same_as<T, bool> && !std::same_as<T, char>)
    FormatArg(T v) : value_(static_cast<int64_t>(v)) {}
    FormatArg(bool v) : value_(v) {}
    FormatArg(float v) : value_(v) {}
    FormatArg(double v) : value_(v) {}
    FormatArg(std::string v) : value_(std::move(v)) {}
    FormatArg(const char* v) : value_(std::string(v)) {}

    using Variant = std::variant<int64_t, float, double, bool, std::string>;
    const Variant& Get() const { return value_; }

private:
    Variant value_;
};

// One value written with a number format (the value's ToString(format)).
std::string FormatValue(const FormatArg& value, const std::string& format);

// A composite format filled with the arguments.
std::string FormatArgs(const std::string& format, std::span<const FormatArg> args);
inline std::string FormatArgs(const std::string& format, std::initializer_list<FormatArg> args) {
    return FormatArgs(format, std::span<const FormatArg>(args.begin(), args.size()));
}

template <class... Args>
std::string Format(const std::string& format, const Args&... args) {
    return FormatArgs(format, {FormatArg(args)...});
}

}  // namespace korv
