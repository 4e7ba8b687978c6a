/*
 * Builds the JSON lines of the local event log, appends them and reads them back. Line makes one
 * text, and Append writes a batch of them after making the folder and moving an oversized log
 * aside. The path last checked for size is shared by the whole process, so the check costs one
 * comparison on later writes.
 */
#include "services/analytics/AnalyticsEventLog.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/AppendFile.h"
#include "core/Clock.h"
#include "core/DateTime.h"
#include "core/Files.h"
#include "core/JsonLines.h"
#include "core/Log.h"
#include "core/Numbers.h"

namespace korv::analytics {

namespace fs = std::filesystem;

namespace {

// The log whose size was last checked: a new folder is checked again.
std::string g_checkedPath;

// A tick is 100 nanoseconds, so 10000 of them make a millisecond.
int64_t UnixMillisNow() { return (Clock::Device().UtcNowTicks() - DateTime::UNIX_EPOCH_TICKS) / 10000; }

void RotateWhenLarge(const std::string& path) {
    if (path == g_checkedPath) return;
    // Remembered before the check, so a failed check or rename is not tried again on every write.
    g_checkedPath = path;
    std::error_code ec;
    const uintmax_t size = fs::file_size(path, ec);
    // A log that does not exist yet reports an error here and needs no rotation. A log of exactly
    // 16 MiB stays.
    if (ec || size <= AnalyticsEventLog::ROTATE_BYTES) return;
    const fs::path rotated = fs::path(path).replace_filename(AnalyticsEventLog::ROTATED_FILE_NAME);
    fs::rename(path, rotated, ec);
    if (ec) Log::Warning("analytics event log: cannot move " + path + " aside: " + ec.message());
}

}  // namespace

// A direct cast would widen 0.99f to about 0.99000001 and write those digits.
double FloatValue(float value) { return std::stod(FloatToString(value)); }

nlohmann::ordered_json ToJson(const AnalyticsValue& value) {
    // The held alternative picks the JSON type, so an integer stays an integer and a boolean is
    // not written as a number.
    return std::visit([](const auto& v) { return nlohmann::ordered_json(v); }, value);
}

nlohmann::ordered_json ToJson(const AnalyticsProperties& properties) {
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    for (const auto& [name, value] : properties) object[name] = ToJson(value);
    return object;
}

std::string AnalyticsEventLog::Line(std::string_view service, std::string_view call,
                                    const nlohmann::ordered_json& args) {
    // The ordered object keeps its keys as inserted, so the order of these assignments is the
    // order in the file.
    nlohmann::ordered_json line = nlohmann::ordered_json::object();
    line["time"] = UnixMillisNow();
    line["service"] = service;
    line["call"] = call;
    // A call without arguments passes null and is written with an empty object.
    line["args"] = args.is_null() ? nlohmann::ordered_json::object() : args;
    // Texts that are not UTF-8 are written with replacement characters rather than refused.
    return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::string AnalyticsEventLog::Path() { return Files::PersistentFile(FILE_NAME); }

void AnalyticsEventLog::Append(const std::string& lines) {
    if (lines.empty()) return;
    const std::string path = Path();
    std::error_code ec;
    // The error is not looked at: without the folder the append below fails and gives the warning.
    fs::create_directories(fs::path(path).parent_path(), ec);
    // Must come before the append, so that the new lines open the fresh log rather than end the
    // old one.
    RotateWhenLarge(path);
    if (const auto error = AppendToFile(path, lines)) Log::Warning("analytics event log: " + *error);
}

std::vector<nlohmann::ordered_json> AnalyticsEventLog::ReadText(std::string_view text, const std::string& where) {
    std::vector<nlohmann::ordered_json> objects;
    ReadJsonLines<nlohmann::ordered_json>(text, where, "an analytics event",
                                          [&](nlohmann::ordered_json object, const std::string&) {
                                              objects.push_back(std::move(object));
                                          });
    return objects;
}

std::vector<nlohmann::ordered_json> AnalyticsEventLog::Read(const std::string& path) {
    // Binary mode hands the bytes to the reader unchanged, line ends included.
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    std::ostringstream text;
    text << in.rdbuf();
    return ReadText(text.str(), path);
}

void AnalyticsEventLog::ResetForTests() { g_checkedPath.clear(); }

}  // namespace korv::analytics
