#include "core/Preferences.h"

#include <cmath>
#include <filesystem>
#include <limits>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>

#include "core/Exceptions.h"
#include "core/Files.h"
#include "core/Log.h"
#include "core/Stream.h"

namespace korv {
namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

namespace {

std::mutex g_mutex;
Preferences* g_installed = nullptr;
std::unique_ptr<FilePreferences> g_default;

template <class T>
const T* Typed(const Dictionary<std::string, std::variant<int32_t, float, std::string>>& values, const std::string& key) {
    const auto* v = values.Find(key);
    return v ? std::get_if<T>(v) : nullptr;
}

}  // namespace

Preferences& Preferences::Current() {
    std::lock_guard<std::mutex> lock(g_mutex);
    if (g_installed) return *g_installed;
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

bool MemoryPreferences::HasKey(const std::string& key) const { return values_.ContainsKey(key); }
void MemoryPreferences::DeleteKey(const std::string& key) { values_.Remove(key); }
void MemoryPreferences::DeleteAll() { values_.Clear(); }

FilePreferences::FilePreferences(std::string path) : path_(std::move(path)) { Load(); }

void FilePreferences::Load() {
    std::error_code ec;
    if (!fs::exists(path_, ec)) return;
    if (!fs::is_regular_file(path_, ec)) {
        Log::Error("Preferences path '" + path_ + "' is not a file; starting with empty preferences");
        return;
    }
    std::string text;
    try {
        Bytes bytes = ReadAllBytes(path_);
        text.assign(bytes.begin(), bytes.end());
    } catch (const IOException& e) {
        Log::Error("Could not read preferences file '" + path_ + "'", &e);
        return;
    }

    std::string problem;
    Json json;
    try {
        json = Json::parse(text);
        if (!json.is_object()) problem = "the top level is not an object";
    } catch (const Json::exception& e) {  // a syntax error, also a number beyond the double range
        problem = e.what();
    }
    if (!problem.empty()) {
        const std::string aside = path_ + ".corrupt";
        fs::rename(path_, aside, ec);
        Log::Error("Corrupt preferences file '" + path_ + "' (" + problem + "); " +
                   (ec ? "it could not be moved aside: " + ec.message() : "moved aside to '" + aside + "'") +
                   "; starting with empty preferences");
        return;
    }

    for (const auto& [key, value] : json.items()) {
        if (value.is_number_unsigned()) {
            uint64_t u = value.get<uint64_t>();
            if (u <= static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) {
                values_.Set(key, static_cast<int32_t>(u));
                continue;
            }
        } else if (value.is_number_integer()) {
            int64_t i = value.get<int64_t>();
            if (i >= std::numeric_limits<int32_t>::min() && i <= std::numeric_limits<int32_t>::max()) {
                values_.Set(key, static_cast<int32_t>(i));
                continue;
            }
        } else if (value.is_number_float()) {
            double d = value.get<double>();
            if (!(std::fabs(d) > std::numeric_limits<float>::max())) {
                values_.Set(key, static_cast<float>(d));
                continue;
            }
        } else if (value.is_string()) {
            values_.Set(key, value.get<std::string>());
            continue;
        }
        Log::Error("Preference '" + key + "' in '" + path_ + "' is not an int, a float or a text: " + value.dump() +
                   "; skipped");
    }
}

void FilePreferences::Save() {
    Json json = Json::object();
    for (const auto& [key, value] : values_) {
        if (auto* i = std::get_if<int32_t>(&value)) json[key] = *i;
        else if (auto* f = std::get_if<float>(&value)) json[key] = static_cast<double>(*f);
        else json[key] = std::get<std::string>(value);
    }
    try {
        // Bytes that are not UTF-8 cannot be written as JSON text; they become U+FFFD.
        std::string text = json.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
        std::error_code ec;
        const fs::path folder = fs::path(path_).parent_path();
        if (!folder.empty()) fs::create_directories(folder, ec);
        if (ec) throw IOException("Could not create the folder of '" + path_ + "': " + ec.message());
        WriteAllBytes(path_, std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
    } catch (const IOException& e) {
        Log::Error("Could not save preferences to '" + path_ + "'", &e);
    }
}

}  // namespace korv
