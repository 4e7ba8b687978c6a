#pragma once
// JSON text from outside read whole: a syntax error names the line and column
// where it lies, and nesting deeper than a bound is refused before anything
// recursive (a dump, a reader walking the tree) can overflow the stack.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace korv {

// Arrays and objects inside one another, at most.
inline constexpr int kMaxJsonNesting = 256;

struct TextPosition {
    size_t line = 1, column = 1;  // both from 1; the column counts bytes
};

// The line and column of a byte offset of the text (an offset past the end is the end).
TextPosition PositionOfOffset(std::string_view text, size_t offset);

// Throws InvalidDataException "WHERE: line L, column C: nesting deeper than N levels"
// at the first bracket beyond maxNesting (brackets inside strings do not count).
// Polls the stop request (core/StopRequest.h) on long texts.
void CheckJsonNesting(std::string_view text, const std::string& where, int maxNesting = kMaxJsonNesting);

// "WHERE: line L, column C: not valid JSON: REASON" for the parser's error on this text.
std::string JsonSyntaxMessage(std::string_view text, const std::string& where, const nlohmann::json::parse_error& e);

// The parsed text; InvalidDataException naming where, line and column for a
// syntax error or too deep a nesting.
nlohmann::json ParseJsonText(std::string_view text, const std::string& where, int maxNesting = kMaxJsonNesting);
// The same for a file's bytes.
nlohmann::json ParseJsonText(std::span<const uint8_t> bytes, const std::string& where, int maxNesting = kMaxJsonNesting);

}  // namespace korv
