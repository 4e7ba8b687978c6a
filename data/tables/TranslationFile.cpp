#include "data/tables/TranslationFile.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <utility>
#include <string_view>

#include "core/TextUtils.h"

namespace KorvaneServer::GameData::TranslationFile {

namespace {

// The UTF-8 forms of the white-space characters that trimming removes.
constexpr std::array<std::string_view, 25> kWhiteSpace = {
    "\t", "\n", "\v", "\f", "\r", " ",
    "\xC2\x85", "\xC2\xA0", "\xE1\x9A\x80",
    "\xE2\x80\x80", "\xE2\x80\x81", "\xE2\x80\x82", "\xE2\x80\x83", "\xE2\x80\x84", "\xE2\x80\x85",
    "\xE2\x80\x86", "\xE2\x80\x87", "\xE2\x80\x88", "\xE2\x80\x89", "\xE2\x80\x8A",
    "\xE2\x80\xA8", "\xE2\x80\xA9", "\xE2\x80\xAF", "\xE2\x81\x9F", "\xE3\x80\x80",
};

// The one-byte white-space forms (the first six), trimmed at a glance; a byte that can
// begin, or end, one of the longer forms is looked at against each of them.
bool IsAsciiWhiteSpace(uint8_t c) { return (c >= 0x09 && c <= 0x0D) || c == 0x20; }
bool CanBeginLongWhiteSpace(uint8_t c) { return c >= 0xC2 && c <= 0xE3; }
bool CanEndLongWhiteSpace(uint8_t c) { return c >= 0x80; }
constexpr size_t kAsciiWhiteSpaceForms = 6;

std::string_view Trim(std::string_view s) {
    for (bool trimmed = true; trimmed && !s.empty();) {
        const auto c = static_cast<uint8_t>(s.front());
        trimmed = IsAsciiWhiteSpace(c);
        if (trimmed) {
            s.remove_prefix(1);
            continue;
        }
        if (!CanBeginLongWhiteSpace(c)) break;
        for (size_t k = kAsciiWhiteSpaceForms; k < kWhiteSpace.size() && !trimmed; ++k)
            if (s.starts_with(kWhiteSpace[k])) {
                s.remove_prefix(kWhiteSpace[k].size());
                trimmed = true;
            }
    }
    for (bool trimmed = true; trimmed && !s.empty();) {
        const auto c = static_cast<uint8_t>(s.back());
        trimmed = IsAsciiWhiteSpace(c);
        if (trimmed) {
            s.remove_suffix(1);
            continue;
        }
        if (!CanEndLongWhiteSpace(c)) break;
        for (size_t k = kAsciiWhiteSpaceForms; k < kWhiteSpace.size() && !trimmed; ++k)
            if (s.ends_with(kWhiteSpace[k])) {
                s.remove_suffix(kWhiteSpace[k].size());
                trimmed = true;
            }
    }
    return s;
}

std::string WithLineBreaks(std::string_view text) {
    // Most texts have no escape: copied whole.
    if (text.find('\\') == std::string_view::npos) return std::string(text);
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

// The key and the text of a "key = text" line, untrimmed; nullopt for a comment or
// a line without both.
std::optional<std::pair<std::string_view, std::string_view>> EntryOf(std::string_view line) {
    if (line.starts_with("//")) return std::nullopt;
    size_t equals = line.find('=');
    if (equals == std::string_view::npos) return std::nullopt;
    std::string_view key = line.substr(0, equals);
    std::string_view text = line.substr(equals + 1);
    if (key.empty() || text.empty()) return std::nullopt;
    return std::pair{key, text};
}

// Calls take(line) for each line of the content, after its leading control characters,
// until take gives false.
template <class Take>
void ForEachLine(std::span<const uint8_t> bytes, Take&& take) {
    std::string_view content(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    // A byte-order mark is part of the encoding, not of the first key.
    if (content.starts_with("\xEF\xBB\xBF")) content.remove_prefix(3);
    size_t pos = 0;
    while (pos < content.size()) {
        while (pos < content.size() && static_cast<uint8_t>(content[pos]) < 32) ++pos;
        // The line's end, byte by byte (a search for either of two bytes would call a search
        // for one of them at every byte).
        size_t end = pos;
        while (end < content.size() && content[end] != '\r' && content[end] != '\n') ++end;
        if (end > pos && !take(content.substr(pos, end - pos))) return;
        pos = end;
    }
}

}  // namespace

korv::Dictionary<std::string, std::string> Parse(std::span<const uint8_t> bytes) {
    korv::Dictionary<std::string, std::string> texts;
    // Room for a text a line (the lines count at most the texts).
    texts.Reserve(static_cast<size_t>(std::count(bytes.begin(), bytes.end(), uint8_t{'\n'})) + 1);
    ForEachLine(bytes, [&texts](std::string_view line) {
        if (const auto entry = EntryOf(line))
            texts.Set(std::string(Trim(entry->first)), WithLineBreaks(Trim(entry->second)));
        return true;
    });
    return texts;
}

std::optional<std::string> Fault(std::span<const uint8_t> bytes) {
    const std::string_view content(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (std::optional<size_t> at = korv::FirstInvalidUtf8(content)) return "not UTF-8 text at byte " + std::to_string(*at);
    // Parse gives an empty set exactly when no line holds an entry.
    bool anyEntry = false;
    ForEachLine(bytes, [&anyEntry](std::string_view line) {
        anyEntry = EntryOf(line).has_value();
        return !anyEntry;
    });
    if (!anyEntry) return std::string("no \"key = text\" line");
    return std::nullopt;
}

}  // namespace KorvaneServer::GameData::TranslationFile
