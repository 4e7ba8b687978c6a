/*
 * Keeps preferences as typed values in memory and stores them in one JSON file. Building a
 * FilePreferences loads the file: a read bounded in size, a nesting check, then an event-driven
 * parse that puts entries straight into values_. Bad content empties the store and the file is
 * moved aside, while a file that cannot be read stays in place. The setters here change memory
 * alone; Save writes the whole store out. Current gives the installed store or else a file store
 * made on first use.
 */
#include "core/Preferences.h"

#include <cmath>
#include <filesystem>
#include <limits>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string_view>
#include <utility>
#include <vector>

#include "core/Exceptions.h"
#include "core/Files.h"
#include "core/JsonText.h"
#include "core/Log.h"
#include "core/PlayerNotices.h"
#include "core/Stream.h"

namespace korv {
namespace fs = std::filesystem;

namespace {

// Guards the two pointers below, not the values inside a store. The installed store belongs to
// whoever installed it; the default one is owned here.
std::mutex g_mutex;
Preferences* g_installed = nullptr;
std::unique_ptr<FilePreferences> g_default;

// Null both for a missing key and for a value of another type, so the getters return their default
// in either case. Nothing is converted: GetFloat on an int entry gives the default.
template <class T>
const T* Typed(const Dictionary<std::string, std::variant<int32_t, float, std::string>>& values, const std::string& key) {
    const auto* v = values.Find(key);
    return v ? std::get_if<T>(v) : nullptr;
}

}  // namespace

Preferences& Preferences::Current() {
    std::lock_guard<std::mutex> lock(g_mutex);
    if (g_installed) return *g_installed;
    // The constructor loads the file while g_mutex is held, so nothing reached from Load, a log
    // sink included, may call Current.
    if (!g_default) g_default = std::make_unique<FilePreferences>(Files::PersistentFile(DEFAULT_FILE_NAME));
    return *g_default;
}

Preferences* Preferences::SetCurrent(Preferences* preferences) {
    std::lock_guard<std::mutex> lock(g_mutex);
    Preferences* previous = g_installed;
    g_installed = preferences;
    return previous;
}

void Preferences::ResetForTests() {
    std::lock_guard<std::mutex> lock(g_mutex);
    // References that Current gave to the default store end here. An installed store stays
    // installed, and the next default is read from disk again.
    g_default.reset();
}

int32_t MemoryPreferences::GetInt(const std::string& key, int32_t defaultValue) const {
    const int32_t* v = Typed<int32_t>(values_, key);
    return v ? *v : defaultValue;
}
void MemoryPreferences::SetInt(const std::string& key, int32_t value) { values_.Set(key, value); }

float MemoryPreferences::GetFloat(const std::string& key, float defaultValue) const {
    const float* v = Typed<float>(values_, key);
    return v ? *v : defaultValue;
}
void MemoryPreferences::SetFloat(const std::string& key, float value) { values_.Set(key, value); }

std::string MemoryPreferences::GetString(const std::string& key, const std::string& defaultValue) const {
    const std::string* v = Typed<std::string>(values_, key);
    return v ? *v : defaultValue;
}
void MemoryPreferences::SetString(const std::string& key, const std::string& value) { values_.Set(key, value); }

// True whatever the type, so a getter can still return its default for a key that is present.
bool MemoryPreferences::HasKey(const std::string& key) const { return values_.ContainsKey(key); }
void MemoryPreferences::DeleteKey(const std::string& key) { values_.Remove(key); }
void MemoryPreferences::DeleteAll() { values_.Clear(); }

// path_ must be set before Load runs, as Load reads it.
FilePreferences::FilePreferences(std::string path) : path_(std::move(path)) { Load(); }

namespace {

using PreferenceValue = std::variant<int32_t, float, std::string>;

// Reads the top-level object of a preferences file straight into the store's
// values, entry by entry in file order (a repeated key keeps its first place and
// takes its last value): no tree of the whole file is built, so that the time is
// linear in its entries. An entry that is no int, float or text is left out.
class PreferenceEntriesReader final : public nlohmann::json_sax<nlohmann::json> {
public:
    // values and text are held by reference and must outlive the reader; the text is needed again
    // to find the line and column of a syntax error.
    PreferenceEntriesReader(Dictionary<std::string, PreferenceValue>& values, std::string_view text, std::string name)
        : values_(values), text_(text), name_(std::move(name)) {}

    bool null() override { return Other("null"); }
    bool boolean(bool value) override { return Other(value ? "true" : "false"); }
    bool number_integer(number_integer_t value) override {
        // The parser reports negative integers here and the others through number_unsigned. One
        // outside the int32 range is left out rather than turned into a float.
        if (value >= std::numeric_limits<int32_t>::min() && value <= std::numeric_limits<int32_t>::max())
            return Keep(static_cast<int32_t>(value));
        return Other(std::to_string(value));
    }
    bool number_unsigned(number_unsigned_t value) override {
        if (value <= static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) return Keep(static_cast<int32_t>(value));
        return Other(std::to_string(value));
    }
    bool number_float(number_float_t value, const string_t& text) override {
        // A number with a fraction or exponent can fit a double and still be too large for a
        // float: 1e39 is left out.
        if (!(std::fabs(value) > std::numeric_limits<float>::max())) return Keep(static_cast<float>(value));
        return Other(text);
    }
    bool string(string_t& value) override { return Keep(std::move(value)); }
    bool binary(binary_t&) override { return Other("bytes"); }
    bool start_object(std::size_t) override { return Open("an object"); }
    bool key(string_t& key) override {
        // Names at greater depth belong to an entry that Open has already recorded as skipped.
        if (depth_ == 1) key_ = std::move(key);
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open("an array"); }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) override {
        if (const auto* syntax = dynamic_cast<const nlohmann::json::parse_error*>(&e))
            problem = JsonSyntaxMessage(text_, name_, *syntax);
        else
            problem = name_ + ": not valid JSON: " + WithoutTag(e.what());  // a number beyond a double
        // Returning false stops the parse; the outcome is carried by problem.
        return false;
    }

    // "<file>: <why>" when the file is no preferences file; empty when it is one.
    std::string problem;
    // The entries left out, as (key, what they hold).
    std::vector<std::pair<std::string, std::string>> skipped;

private:
    // "[json.exception.out_of_range.406] number overflow ...": the reason without its tag.
    static std::string WithoutTag(const std::string& what) {
        const size_t tagEnd = what.find("] ");
        return tagEnd == std::string::npos ? what : what.substr(tagEnd + 2);
    }
    bool NoObject() {
        problem = name_ + ": the top level is not an object";
        return false;
    }
    // Depth 0 is a bare value as the whole text, depth 1 an entry, and anything deeper is part of
    // a skipped entry and ignored. In {"a":1,"b":[2]} the 1 is kept at depth 1, the bracket
    // records b and raises the depth to 2, and the 2 is dropped.
    template <class T>
    bool Keep(T value) {
        if (depth_ == 0) return NoObject();
        if (depth_ == 1) values_.Set(key_, PreferenceValue(std::move(value)));
        return true;
    }
    bool Other(std::string what) {
        if (depth_ == 0) return NoObject();
        if (depth_ == 1) skipped.emplace_back(key_, std::move(what));
        return true;
    }
    bool Open(std::string_view what) {
        if (depth_ == 0 && what != "an object") return NoObject();
        if (depth_ == 1) skipped.emplace_back(key_, std::string(what));
        ++depth_;
        return true;
    }
    bool Close() {
        --depth_;
        return true;
    }

    Dictionary<std::string, PreferenceValue>& values_;
    std::string_view text_;
    std::string name_;
    int depth_ = 0;
    std::string key_;
};

// The JSON text of a text value; bytes that are not UTF-8 become U+FFFD.
void AppendQuoted(std::string& out, const std::string& text) {
    // The library's default handler would throw on such bytes, and Save catches only IOException.
    // Valid non-ASCII text is written as it is, without escapes.
    out += nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

std::string FilePreferences::Name() const {
    // Worked out from the path text alone, so it serves for files that do not exist.
    const fs::path relative = fs::path(path_).lexically_relative(Files::PersistentDataPath());
    const std::string name = relative.generic_string();
    return Files::IsContainedPath(name) ? name : path_;
}

void FilePreferences::Load() {
    std::error_code ec;
    const bool present = fs::exists(path_, ec);
    // A missing file is the ordinary first start and leaves stored_ as it was. A failed lookup
    // goes on, because the file may well be there.
    if (!present && !ec) return;
    // From here on the store holds no file it read: none that a first start would find either.
    stored_ = StoredPreferences::Damaged;
    // With ec already set the second query is skipped, which keeps the first error's message.
    // Something that exists but is no regular file, such as a folder, is reported without a
    // reason.
    if (ec || !fs::is_regular_file(path_, ec)) {
        Log::Error(Name() + ": not a file that can be read" + (ec ? " (" + ec.message() + ")" : std::string()) +
                   "; starting with empty preferences");
        return;
    }
    std::string text, problem;
    // The two exceptions part ways: an IOException says nothing about the content, so the file is
    // left alone, while an InvalidDataException condemns the content and leads to the file being
    // moved aside below.
    try {
        const std::optional<Bytes> bytes = ReadFileIfExists(path_, MAX_FILE_BYTES, Name());
        if (bytes) text.assign(bytes->begin(), bytes->end());
        CheckJsonNesting(text, Name());
    } catch (const IOException& e) {
        Log::Error(Name() + ": " + e.what() + "; starting with empty preferences");
        return;
    } catch (const InvalidDataException& e) {
        problem = e.what();
    }
    std::vector<std::pair<std::string, std::string>> skipped;
    if (problem.empty()) {
        PreferenceEntriesReader reader(values_, text, Name());
        nlohmann::json::sax_parse(text, &reader);
        problem = std::move(reader.problem);
        skipped = std::move(reader.skipped);
    }
    if (!problem.empty()) {
        // Entries read before the error are already in the store: a file broken at its third entry
        // has left two behind.
        values_.Clear();
        std::string where;
        // Once moved, the damaged file is out of reach of the next Save, which writes to path_. If
        // the move fails, the store still starts empty.
        try {
            where = "moved aside to '" + MoveFileAside(path_) + "'";
        } catch (const IOException& e) {
            where = std::string("it could not be moved aside: ") + e.what();
        }
        Log::Error(problem + "; " + where + "; starting with empty preferences");
        return;
    }
    // Skipped entries do not make the file damaged, but they are not in values_, so the next Save
    // writes the file without them.
    stored_ = StoredPreferences::Read;
    for (const auto& [key, what] : skipped)
        Log::Error("Preference '" + key + "' in '" + Name() + "' is not an int, a float or a text: " + what +
                   "; skipped");
}

void FilePreferences::Save() {
    // As the JSON library writes an object with an indent of 2, entry by entry.
    std::string text = "{";
    // Chooses the separator and the ending: an empty store gives "{}", otherwise each entry has
    // its own line and the last has no comma.
    bool first = true;
    for (const auto& [key, value] : values_) {
        text += first ? "\n  " : ",\n  ";
        first = false;
        AppendQuoted(text, key);
        text += ": ";
        if (const auto* i = std::get_if<int32_t>(&value)) text += std::to_string(*i);
        else if (const auto* f = std::get_if<float>(&value)) text += nlohmann::json(static_cast<double>(*f)).dump();
        else AppendQuoted(text, std::get<std::string>(value));
    }
    text += first ? "}\n" : "\n}\n";
    try {
        std::error_code ec;
        const fs::path folder = fs::path(path_).parent_path();
        // A bare file name has no parent folder, and then there is nothing to create.
        if (!folder.empty()) fs::create_directories(folder, ec);
        // Thrown to the handler just below, so that a folder that cannot be made is reported like
        // a failed write.
        if (ec) throw IOException("Could not create the folder of '" + path_ + "': " + ec.message());
        WriteAllBytes(path_, std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
    } catch (const IOException& e) {
        // The caller sees no exception and the values stay in memory for a later Save. Post logs
        // the problem and drops repeats, so a save that keeps failing alike is reported once.
        PlayerNotices::Post({PlayerNotice::Kind::FailedSave, Name(), Name() + ": " + e.what()});
    }
}

}  // namespace korv
