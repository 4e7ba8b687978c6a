/*
 * Names the kind of value a message argument holds, for logging mismatches.
 */
#include "engine/Message.h"

#include "core/Log.h"

namespace korv::engine {

const char* MessageArgKind(const MessageArg& arg) {
    // Must keep the order of MessageArg's alternatives: a double has index 1, "number".
    static const char* const kinds[] = {"none", "number", "bool", "text", "object", "vector"};
    return kinds[arg.index()];
}

void LogMessageArgMismatch(const std::string& message, const char* expected, const MessageArg& got) {
    Log::Error("Message '" + message + "' takes " + expected + ", not " + MessageArgKind(got));
}

}  // namespace korv::engine
