/*
 * Parses JSON text in two steps: a scan that bounds the nesting, then the nlohmann parser, whose
 * exceptions are rethrown as InvalidDataException with the source named. Scanning first refuses
 * text nested too deep before any value is built. The position helpers turn byte offsets into the
 * line and column used in messages.
 */
#include "core/JsonText.h"

#include <algorithm>

#include "core/Exceptions.h"
#include "core/StopRequest.h"

namespace korv {

namespace {

constexpr size_t kStopPollBytes = 1 << 20;

std::string At(const std::string& where, std::string_view text, size_t offset) {
    const TextPosition p = PositionOfOffset(text, offset);
    return where + ": line " + std::to_string(p.line) + ", column " + std::to_string(p.column);
}

}  // namespace

TextPosition PositionOfOffset(std::string_view text, size_t offset) {
    offset = std::min(offset, text.size());
    TextPosition p;
    const std::string_view before = text.substr(0, offset);
    p.line = 1 + static_cast<size_t>(std::count(before.begin(), before.end(), '\n'));
    const size_t lastBreak = before.rfind('\n');
    p.column = offset - (lastBreak == std::string_view::npos ? 0 : lastBreak + 1) + 1;
    return p;
}

void CheckJsonNesting(std::string_view text, const std::string& where, int maxNesting) {
    int depth = 0;
    bool inString = false, escaped = false;
    for (size_t i = 0; i < text.size(); ++i) {
        // The first poll comes at index 1048575, so a shorter text is scanned without one.
        if (i % kStopPollBytes == kStopPollBytes - 1) StopRequest::ThrowIfRequested(where);
        const char c = text[i];
        // Brackets inside strings do not count. An escaped quote must not end the string, or a
        // bracket after it would be counted as nesting.
        if (inString) {
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // Counted before the comparison: with a limit of 2, "[[" passes and a third "[" throws
            // at its own position.
            if (++depth > maxNesting)
                throw InvalidDataException(At(where, text, i) + ": nesting deeper than " + std::to_string(maxNesting) +
                                           " levels");
        } else if ((c == ']' || c == '}') && depth > 0) {
            // A surplus closing bracket leaves the depth at 0, and mismatched pairs are not
            // noticed here; the parser reports both.
            --depth;
        }
    }
}

std::string JsonSyntaxMessage(std::string_view text, const std::string& where, const nlohmann::json::parse_error& e) {
    // The parser's byte counts from 1 and points at the byte it stopped on.
    const size_t offset = e.byte > 0 ? e.byte - 1 : 0;
    std::string reason = e.what();
    // "[json.exception.parse_error.101] parse error at line 4, column 0: syntax error ...": the reason is the last part.
    const size_t column = reason.find("column ");
    const size_t colon = column == std::string::npos ? std::string::npos : reason.find(": ", column);
    // Skips the colon and the space; if either marker was not found, the parser's whole message is
    // kept.
    if (colon != std::string::npos) reason = reason.substr(colon + 2);
    return At(where, text, offset) + ": not valid JSON: " + reason;
}

nlohmann::json ParseJsonText(std::string_view text, const std::string& where, int maxNesting) {
    CheckJsonNesting(text, where, maxNesting);
    try {
        return nlohmann::json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::parse_error& e) {
        throw InvalidDataException(JsonSyntaxMessage(text, where, e));
    } catch (const nlohmann::json::out_of_range& e) {
        // A number beyond a double ("1e999"); the parser tells the number, not its place.
        std::string reason = e.what();
        const size_t tagEnd = reason.find("] ");
        if (tagEnd != std::string::npos) reason = reason.substr(tagEnd + 2);
        throw InvalidDataException(where + ": not valid JSON: " + reason);
    }
}

nlohmann::json ParseJsonText(std::span<const uint8_t> bytes, const std::string& where, int maxNesting) {
    // Views the same bytes as characters without copying them.
    return ParseJsonText(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), where, maxNesting);
}

}  // namespace korv
