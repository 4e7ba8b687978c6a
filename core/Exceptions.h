#pragma once
// The exception kinds that rule and data code throws. Each carries the message
// the game prints; TypeName() gives the kind's name for log lines.

#include <stdexcept>
#include <string>

namespace korv {

class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& message) : std::runtime_error(message) {}
    virtual const char* TypeName() const { return "Exception"; }
};

#define KORV_EXCEPTION_KIND(Name)                                              \
    class Name : public Exception {                                            \
    public:                                                                    \
        explicit Name(const std::string& message) : Exception(message) {}      \
        const char* TypeName() const override { return #Name; }                \
    };

KORV_EXCEPTION_KIND(KeyNotFoundException)
KORV_EXCEPTION_KIND(ArgumentException)
KORV_EXCEPTION_KIND(ArgumentNullException)
KORV_EXCEPTION_KIND(ArgumentOutOfRangeException)
KORV_EXCEPTION_KIND(IndexOutOfRangeException)
KORV_EXCEPTION_KIND(InvalidOperationException)
KORV_EXCEPTION_KIND(InvalidCastException)
KORV_EXCEPTION_KIND(FormatException)
KORV_EXCEPTION_KIND(EndOfStreamException)
KORV_EXCEPTION_KIND(IOException)
KORV_EXCEPTION_KIND(InvalidDataException)
KORV_EXCEPTION_KIND(NotSupportedException)
KORV_EXCEPTION_KIND(NotImplementedException)
// Work given up because the process was asked to stop (core/StopRequest.h).
KORV_EXCEPTION_KIND(OperationCanceledException)

#undef KORV_EXCEPTION_KIND

// Name of the kind of any exception: TypeName() for ours, a generic name otherwise.
inline const char* ExceptionTypeName(const std::exception& e) {
    if (auto* k = dynamic_cast<const Exception*>(&e)) return k->TypeName();
    return "Exception";
}

}  // namespace korv
