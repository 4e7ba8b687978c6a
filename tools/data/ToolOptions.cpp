/*
 * Splits the arguments into options and the rest in one pass from left to right, and gives the
 * caller's fallback for an option that is absent.
 */
#include "tools/data/ToolOptions.h"

namespace korv::dataexport {

ToolOptions ToolOptions::Parse(const std::vector<std::string>& args) {
    ToolOptions parsed;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg.rfind("--", 0) != 0) {
            parsed.arguments_.push_back(arg);
            continue;
        }
        if (i + 1 >= args.size()) throw CommandLineError("Option " + arg + " needs a value");
        if (parsed.options_.ContainsKey(arg)) throw CommandLineError("Option " + arg + " is given twice");
        // The value is taken as it comes, even if it starts with "--".
        parsed.options_.Set(arg, args[++i]);
    }
    return parsed;
}

std::string ToolOptions::ValueOr(const std::string& name, const std::string& fallback) const {
    const std::string* value = Find(name);
    return value ? *value : fallback;
}

}  // namespace korv::dataexport
