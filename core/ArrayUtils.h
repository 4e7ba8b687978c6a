#pragma once
// Text form of arrays and lists for debug and battle-log texts:
// "(1, 2, 3)", "()" for an empty one and "(null)" for a missing one.

#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "core/EnumNames.h"
#include "core/Numbers.h"

namespace KorvaneServer {

class ArrayUtils {
public:
    template <class T>
    static std::string ToString(const std::vector<T>& items) {
        std::string out = "(";
        bool first = true;
        for (const auto& item : items) {
            if (!first) out += ", ";
            first = false;
            out += TextOf(item);
        }
        return out + ")";
    }

    // A missing array or list.
    template <class T>
    static std::string ToString(const std::vector<T>* items) {
        return items ? ToString(*items) : "(null)";
    }

    // The text form of one item: numbers by the number rules, bools as True/False,
    // enumerations by member name, objects by their ToString(). A null item
    // (null pointer, empty optional) gives the empty text; its separator stays.
    template <class T>
    static std::string TextOf(const T& item) {
        if constexpr (std::is_same_v<T, bool>) {
            return korv::BoolToString(item);
        } else if constexpr (std::is_same_v<T, float>) {
            return korv::FloatToString(item);
        } else if constexpr (std::is_floating_point_v<T>) {
            return korv::DoubleToString(static_cast<double>(item));
        } else if constexpr (std::is_integral_v<T>) {
            return korv::IntToString(static_cast<int64_t>(item));
        } else if constexpr (std::is_enum_v<T>) {
            return korv::EnumToString(item);
        } else if constexpr (std::is_same_v<T, const char*> || std::is_same_v<T, char*>) {
            return item ? std::string(item) : std::string();
        } else if constexpr (std::is_convertible_v<const T&, std::string>) {
            return std::string(item);
        } else if constexpr (std::is_pointer_v<T>) {
            return item ? TextOf(*item) : std::string();
        } else if constexpr (requires { item.has_value(); *item; }) {
            return item.has_value() ? TextOf(*item) : std::string();
        } else if constexpr (requires { item.get(); }) {
            return item ? TextOf(*item) : std::string();
        } else {
            return item.ToString();
        }
    }
};

}  // namespace KorvaneServer
