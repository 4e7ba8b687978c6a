#pragma once
// Reading a text written one JSON object a line (an append-only log): each
// whole line is parsed on its own, so one damaged line loses only itself.

#include <string>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

#include "core/JsonText.h"
#include "core/Log.h"

namespace korv {

// Calls take(object, at) for each whole line that parses to an object, at
// being "WHERE:N" (N counts lines from 1). Any other line is skipped with the
// warning "WHERE:N: not WHAT, skipped" (or the nesting message for a line
// nested too deep). A last line with no newline, a write cut short, is left out.
template <class Json = nlohmann::json, class Take>
void ReadJsonLines(std::string_view text, const std::string& where, std::string_view what, Take&& take) {
    size_t start = 0;
    int number = 0;
    while (start < text.size()) {
        ++number;
        const size_t end = text.find('\n', start);
        if (end == std::string_view::npos) break;
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;
        const std::string at = where + ":" + std::to_string(number);
        Json object;
        try {
            CheckJsonNesting(line, at);
            object = Json::parse(line, nullptr, false);
        } catch (const std::exception& e) {
            Log::Warning(std::string(e.what()) + ", skipped");
            continue;
        }
        if (object.is_object()) take(std::move(object), at);
        else Log::Warning(at + ": not " + std::string(what) + ", skipped");
    }
}

}  // namespace korv
