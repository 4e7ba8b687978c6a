#pragma once
// Names of enumeration members, for the messages and debug texts that print
// them. An enum that needs names is declared with one macro that lists its
// members once; the names are taken from that same list:
//
//   KORV_ENUM(ArmorType, int32_t, PowerArmor = 0, Juggernaut = 1, Scout = 2)
//
// at namespace scope, and inside a class (for a nested enum):
//
//   struct AccountDataEnums {
//       KORV_NESTED_ENUM(ArmorType, int32_t, PowerArmor = 0, Juggernaut = 1)
//   };
//
// Both declare `enum class Name : Type { members };` and a function
// `EnumNamesOf(Name)` that EnumToString and EnumTryParse find by argument-
// dependent lookup. At namespace scope it is an inline function beside the
// enum; inside a class it is a hidden friend of the class (a nested enum's
// associated entities include its class, so lookup finds the friend there).
//
// A member is `Name` or `Name = value`, where value is an integer literal
// (decimal or 0x hex, optionally negative) or an earlier member's name; a
// member without a value is one more than the member before it, as in the
// language. Any other form is refused at compile time. The table is built
// once, on first use, from the stringized member list, in declaration order.
//
// EnumToString gives the member's name, or its number when the value has no
// name; EnumTryParse parses a member name.

#include <cstdint>
#include <string>
#include <string_view>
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

// One member of a stringized enumerator list.
struct EnumListItem {
    std::string_view name;
    int64_t value = 0;
};

constexpr bool IsEnumSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
constexpr bool IsEnumIdentChar(char c) {
    return c == '_' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

constexpr std::string_view TrimEnumText(std::string_view s) {
    while (!s.empty() && IsEnumSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsEnumSpace(s.back())) s.remove_suffix(1);
    return s;
}

constexpr bool IsEnumIdentifier(std::string_view s) {
    if (s.empty() || (s.front() >= '0' && s.front() <= '9')) return false;
    for (char c : s)
        if (!IsEnumIdentChar(c)) return false;
    return true;
}

// Parses an integer literal: optional '-', decimal or 0x hex digits, optional
// u/l suffixes and ' separators.
constexpr bool ParseEnumInteger(std::string_view s, int64_t& out) {
    bool negative = false;
    if (!s.empty() && s.front() == '-') {
        negative = true;
        s = TrimEnumText(s.substr(1));
    }
    while (!s.empty() && (s.back() == 'u' || s.back() == 'U' || s.back() == 'l' || s.back() == 'L'))
        s.remove_suffix(1);
    int base = 10;
    if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
        base = 16;
        s.remove_prefix(2);
    }
    if (s.empty()) return false;
    uint64_t magnitude = 0;
    for (char c : s) {
        if (c == '\'') continue;
        int digit = c >= '0' && c <= '9'   ? c - '0'
                    : c >= 'a' && c <= 'f' ? c - 'a' + 10
                    : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                           : 99;
        if (digit >= base) return false;
        magnitude = magnitude * static_cast<uint64_t>(base) + static_cast<uint64_t>(digit);
    }
    out = negative ? static_cast<int64_t>(0 - magnitude) : static_cast<int64_t>(magnitude);
    return true;
}

// The value of the member called name in list; false when there is none.
constexpr bool FindEnumListValue(std::string_view list, std::string_view name, int64_t& out);

// Walks a stringized enumerator list, calling visit(item) per member in
// order; false when a member has a form this parser does not know.
template <class Visit>
constexpr bool ForEachEnumListItem(std::string_view list, Visit&& visit) {
    const std::string_view whole = list;
    int64_t next = 0;
    while (!list.empty()) {
        const size_t itemStart = whole.size() - list.size();
        const size_t comma = list.find(',');
        const std::string_view item = TrimEnumText(list.substr(0, comma));
        list = comma == std::string_view::npos ? std::string_view{} : list.substr(comma + 1);
        if (item.empty()) {
            if (TrimEnumText(list).empty()) break;  // trailing comma
            return false;
        }
        EnumListItem parsed;
        const size_t eq = item.find('=');
        parsed.name = TrimEnumText(item.substr(0, eq));
        if (!IsEnumIdentifier(parsed.name)) return false;
        parsed.value = next;
        if (eq != std::string_view::npos) {
            const std::string_view valueText = TrimEnumText(item.substr(eq + 1));
            bool found = ParseEnumInteger(valueText, parsed.value);
            if (!found) found = FindEnumListValue(whole.substr(0, itemStart), valueText, parsed.value);
            if (!found) return false;
        }
        next = static_cast<int64_t>(static_cast<uint64_t>(parsed.value) + 1);
        visit(parsed);
    }
    return true;
}

constexpr bool FindEnumListValue(std::string_view list, std::string_view name, int64_t& out) {
    bool found = false;
    ForEachEnumListItem(list, [&](const EnumListItem& item) {
        if (item.name == name) {
            out = item.value;
            found = true;
        }
    });
    return found;
}

constexpr bool IsKnownEnumList(std::string_view list) {
    return ForEachEnumListItem(list, [](const EnumListItem&) {});
}

template <class E>
EnumNameTable<E> ParseEnumNames(const char* list) {
    // Called once per enum, from its table's initialiser; the names are kept
    // here for the life of the program and filled before any is pointed at.
    static std::vector<std::string> names;
    std::vector<E> values;
    ForEachEnumListItem(list, [&](const EnumListItem& item) {
        names.emplace_back(item.name);
        values.push_back(static_cast<E>(static_cast<std::underlying_type_t<E>>(item.value)));
    });
    EnumNameTable<E> table;
    for (size_t i = 0; i < values.size(); ++i) table.entries.emplace_back(values[i], names[i].c_str());
    return table;
}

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

#define KORV_ENUM_DECLARE_(Enum, Type, ...)                                                  \
    enum class Enum : Type { __VA_ARGS__ };                                                  \
    static_assert(::korv::detail::IsKnownEnumList(#__VA_ARGS__),                             \
                  "enum " #Enum ": each member must be Name or Name = integer or earlier name");

// Declares an enum and its names at namespace scope.
#define KORV_ENUM(Enum, Type, ...)                                                           \
    KORV_ENUM_DECLARE_(Enum, Type, __VA_ARGS__)                                              \
    inline const ::korv::EnumNameTable<Enum>& EnumNamesOf(Enum) {                            \
        static const ::korv::EnumNameTable<Enum> table =                                     \
            ::korv::detail::ParseEnumNames<Enum>(#__VA_ARGS__);                              \
        return table;                                                                        \
    }

// Declares an enum and its names inside a class, with the names as a hidden
// friend of that class.
#define KORV_NESTED_ENUM(Enum, Type, ...)                                                    \
    KORV_ENUM_DECLARE_(Enum, Type, __VA_ARGS__)                                              \
    friend const ::korv::EnumNameTable<Enum>& EnumNamesOf(Enum) {                            \
        static const ::korv::EnumNameTable<Enum> table =                                     \
            ::korv::detail::ParseEnumNames<Enum>(#__VA_ARGS__);                              \
        return table;                                                                        \
    }
