#pragma once
// The argument of a message sent by name: none, a number, a flag, a text, an object or a 2-D vector.

#include <optional>
#include <string>
#include <type_traits>
#include <variant>

#include "engine/Object.h"
#include "engine/maths/Vector.h"

namespace korv::engine {

using MessageArg = std::variant<std::monostate, double, bool, std::string, Ref<Object>, Vector2>;

enum class SendMessageOptions { RequireReceiver, DontRequireReceiver };

// "none", "number", "bool", "text", "object" or "vector".
const char* MessageArgKind(const MessageArg& arg);
// Logs that a message's handler takes another kind of argument.
void LogMessageArgMismatch(const std::string& message, const char* expected, const MessageArg& got);

// The argument as the handler's parameter type, or nullopt (logged) when the kinds differ.
template <class A>
std::optional<A> ConvertMessageArg(const MessageArg& arg, const std::string& message) {
    if constexpr (std::is_same_v<A, bool>) {
        if (auto* b = std::get_if<bool>(&arg)) return *b;
        LogMessageArgMismatch(message, "bool", arg);
    } else if constexpr (std::is_arithmetic_v<A>) {
        if (auto* d = std::get_if<double>(&arg)) return static_cast<A>(*d);
        LogMessageArgMismatch(message, "number", arg);
    } else if constexpr (std::is_same_v<A, std::string>) {
        if (auto* s = std::get_if<std::string>(&arg)) return *s;
        LogMessageArgMismatch(message, "text", arg);
    } else if constexpr (std::is_same_v<A, Vector2>) {
        if (auto* v = std::get_if<Vector2>(&arg)) return *v;
        LogMessageArgMismatch(message, "vector", arg);
    } else if constexpr (std::is_pointer_v<A>) {
        if (std::holds_alternative<std::monostate>(arg)) return A{nullptr};
        if (auto* r = std::get_if<Ref<Object>>(&arg)) {
            if (!r->get()) return A{nullptr};
            if (auto* p = dynamic_cast<A>(r->get())) return p;
        }
        LogMessageArgMismatch(message, "object", arg);
    } else {
        static_assert(std::is_same_v<A, void>, "unsupported message argument type");
    }
    return std::nullopt;
}

}  // namespace korv::engine
