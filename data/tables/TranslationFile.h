#pragma once
// The translation file of one language: UTF-8 text, one "key = text" a line.
//
// A line starts at the first byte of value 32 or more (blank lines and leading
// control bytes are skipped) and ends before the next carriage return or line
// feed. A line starting with "//" is a comment. Any other line is cut at its
// first "=" into at most two parts, empty parts dropped; a line with exactly two
// parts gives a key and a text, both trimmed of white space, with every "\n"
// (backslash, letter n) of the text turned into a line break. A later line with
// the same key replaces the earlier text in its place. Other lines are ignored.

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "core/Dictionary.h"

namespace KorvaneServer::GameData::TranslationFile {

korv::Dictionary<std::string, std::string> Parse(std::span<const uint8_t> bytes);

// Why the bytes are no translation file, or nullopt: text that is not UTF-8
// ("not UTF-8 text at byte N"), or no "key = text" line at all.
std::optional<std::string> Fault(std::span<const uint8_t> bytes);

}  // namespace KorvaneServer::GameData::TranslationFile
