#include "services/analytics/AnalyticsEventLog.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/AppendFile.h"
#include "core/Clock.h"
#include "core/DateTime.h"
#include "core/Files.h"
#include "core/JsonText.h"
#include "core/Log.h"
#include "core/Numbers.h"

namespace korv::analytics {

namespace fs = std::filesystem;

namespace {

// The log whose size was last checked: a new folder is checked again.
std::string g_checkedPath;

int64_t UnixMillisNow() { return (Clock::Device().UtcNowTicks() - DateTime::UNIX_EPOCH_TICKS) / 10000; }

void RotateWhenLarge(const std::string& path) {
    if (path == g_checkedPath) return;
    g_checkedPath = path;
    std::error_code ec;
    const uintmax_t size = fs::file_size(path, ec);
    if (ec || size <= AnalyticsEventLog::ROTATE_BYTES) return;
    const fs::path rotated = fs::path(path).replace_filename(AnalyticsEventLog::ROTATED_FILE_NAME);
    fs::rename(path, rotated, ec);
    if (ec) Log::Warning("analytics event log: cannot move " + path + " aside: " + ec.message());
}

}  // namespace

double FloatValue(float value) { return std::stod(FloatToString(value)); }

nlohmann::ordered_json ToJson(const AnalyticsValue& value) {
    return std::visit([](const auto& v) { return nlohmann::ordered_json(v); }, value);
}

nlohmann::ordered_json ToJson(const AnalyticsProperties& properties) {
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    for (const auto& [name, value] : properties) object[name] = ToJson(value);
    return object;
}

std::string AnalyticsEventLog::Line(std::string_view service, std::string_view call,
                                    const nlohmann::ordered_json& args) {
    nlohmann::ordered_json line = nlohmann::ordered_json::object();
    line["time"] = UnixMillisNow();
    line["service"] = service;
    line["call"] = call;
    line["args"] = args.is_null() ? nlohmann::ordered_json::object() : args;
    // Texts that are not UTF-8 are written with replacement characters rather than refused.
    return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::string AnalyticsEventLog::Path() { return Files::PersistentFile(FILE_NAME); }

void AnalyticsEventLog::Append(const std::string& lines) {
    if (lines.empty()) return;
    const std::string path = Path();
    std::error_code ec;
    fs::create_directories(fs::path(path).parent_path(), ec);
    RotateWhenLarge(path);
    if (const auto error = AppendToFile(path, lines)) Log::Warning("analytics event log: " + *error);
}

std::vector<nlohmann::ordered_json> AnalyticsEventLog::ReadText(std::string_view text, const std::string& where) {
    std::vector<nlohmann::ordered_json> objects;
    size_t start = 0;
    int number = 0;
    while (start < text.size()) {
        ++number;
        const size_t end = text.find('\n', start);
        if (end == std::string_view::npos) break;  // the last line was cut: skipped
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;
        const std::string at = where + ":" + std::to_string(number);
        nlohmann::ordered_json object;
        try {
            CheckJsonNesting(line, at);
            object = nlohmann::ordered_json::parse(line, nullptr, false);
        } catch (const std::exception& e) {
            Log::Warning(std::string(e.what()) + ", skipped");
            continue;
        }
        if (object.is_object()) objects.push_back(std::move(object));
        else Log::Warning(at + ": not an analytics event, skipped");
    }
    return objects;
}

std::vector<nlohmann::ordered_json> AnalyticsEventLog::Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    std::ostringstream text;
    text << in.rdbuf();
    return ReadText(text.str(), path);
}

void AnalyticsEventLog::ResetForTests() { g_checkedPath.clear(); }

}  // namespace korv::analytics
