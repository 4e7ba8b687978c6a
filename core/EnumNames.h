#pragma once
// Names of enumeration members, for the messages and debug texts that print
// them. Declare a table beside the enum with KORV_ENUM_NAMES; EnumToString
// gives the member's name, or its number when the value has no name.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace korv {

template <class E>
struct EnumNameTable {
    std::vector<std::pair<E, const char*>> entries;
    const char* Find(E value) const {
        for (const auto& [v, n] : entries)
            if (v == value) return n;
        return nullptr;
    }
};

namespace detail {
template <class E>
auto HasEnumNames(int) -> decltype(EnumNamesOf(E{}), std::true_type{});
template <class E>
std::false_type HasEnumNames(...);
}  // namespace detail

template <class E>
inline constexpr bool HasEnumNames = decltype(detail::HasEnumNames<E>(0))::value;

template <class E>
std::string EnumToString(E value) {
    static_assert(std::is_enum_v<E>);
    if constexpr (HasEnumNames<E>) {
        if (const char* n = EnumNamesOf(value).Find(value)) return n;
    }
    return std::to_string(static_cast<int64_t>(static_cast<std::underlying_type_t<E>>(value)));
}

// Parses a member name; false when none matches.
template <class E>
bool EnumTryParse(const std::string& name, E& out) {
    if constexpr (HasEnumNames<E>) {
        for (const auto& [v, n] : EnumNamesOf(E{}).entries)
            if (name == n) {
                out = v;
                return true;
            }
    }
    return false;
}

}  // namespace korv

// Declares the name table of an enum, in the enum's own namespace:
//   KORV_ENUM_NAMES(ArmorType, {ArmorType::PowerArmor, "PowerArmor"}, ...)
#define KORV_ENUM_NAMES(Enum, ...)                                          \
    inline const ::korv::EnumNameTable<Enum>& EnumNamesOf(Enum) {          \
        static const ::korv::EnumNameTable<Enum> table{{__VA_ARGS__}};     \
        return table;                                                      \
    }
