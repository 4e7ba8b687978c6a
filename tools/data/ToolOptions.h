#pragma once
// The data tool's arguments after the command: "--name VALUE" options, and the
// other arguments in the order given.

#include <string>
#include <vector>

#include "core/Dictionary.h"
#include "core/Exceptions.h"

namespace korv::dataexport {

// A mistake in the command line (the tool shows its usage).
class CommandLineError : public ArgumentException {
public:
    using ArgumentException::ArgumentException;
};

class ToolOptions {
public:
    // Every argument that starts with "--" is an option and takes the next
    // argument as its value. An option given twice, or without a value, throws
    // a CommandLineError naming it.
    static ToolOptions Parse(const std::vector<std::string>& args);

    // The arguments that are neither an option nor an option's value.
    const std::vector<std::string>& Arguments() const { return arguments_; }
    // The options in the order given.
    const Dictionary<std::string, std::string>& Options() const { return options_; }
    // The value of an option, or null when it was not given.
    const std::string* Find(const std::string& name) const { return options_.Find(name); }
    std::string ValueOr(const std::string& name, const std::string& fallback) const;
    void Set(const std::string& name, const std::string& value) { options_.Set(name, value); }

private:
    std::vector<std::string> arguments_;
    Dictionary<std::string, std::string> options_;
};

}  // namespace korv::dataexport
