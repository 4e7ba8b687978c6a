/*
 * Turns the settings JSON into a ProjectSettings: it starts from the struct's defaults and
 * overwrites what the file gives. Unknown keys and values that fail a check end in an
 * InvalidDataException. Load reads and parses the file, then hands over to FromJson. The lookups
 * are linear searches over the loaded lists.
 */
#include "engine/ProjectSettings.h"

#include <cmath>
#include <fstream>

#include "core/Exceptions.h"
#include "core/JsonText.h"
#include "core/Stream.h"

namespace korv::engine {

namespace {

[[noreturn]] void Fail(const std::string& file, const std::string& key, const std::string& what) {
    throw InvalidDataException(file + ": " + key + ": " + what);
}

// The key must be present, since at() throws its own exception otherwise; FromJson passes keys it
// has just met. An empty array gives an empty list.
std::vector<std::string> TextList(const nlohmann::json& json, const std::string& file, const char* key) {
    std::vector<std::string> out;
    const auto& list = json.at(key);
    if (!list.is_array()) Fail(file, key, "expected an array of texts");
    for (const auto& item : list) {
        if (!item.is_string()) Fail(file, key, "expected an array of texts");
        out.push_back(item.get<std::string>());
    }
    return out;
}

std::vector<ProjectSettings::InputAxis> InputAxes(const nlohmann::json& list, const std::string& file) {
    if (!list.is_array()) Fail(file, "input", "expected an array of axes");
    std::vector<ProjectSettings::InputAxis> out;
    for (size_t i = 0; i < list.size(); ++i) {
        const auto& entry = list[i];
        // Errors name the position, so a bad key in the second entry reads "input[1].positive".
        std::string where = "input[" + std::to_string(i) + "]";
        if (!entry.is_object()) Fail(file, where, "expected an object");
        ProjectSettings::InputAxis axis;
        for (const auto& [key, value] : entry.items()) {
            if (!value.is_string()) Fail(file, where + "." + key, "expected a text");
            const std::string text = value.get<std::string>();
            if (key == "name") {
                axis.name = text;
            } else if (key == "positive" || key == "negative") {
                auto code = KeyCodeFromName(text);
                if (!code) Fail(file, where + "." + key, "unknown key '" + text + "'");
                (key == "positive" ? axis.positive : axis.negative) = *code;
            } else {
                Fail(file, where + "." + key, "unknown key");
            }
        }
        // Tested after the loop, because the name may be missing altogether. Missing keys are
        // allowed and stay KeyCode::None.
        if (axis.name.empty()) Fail(file, where + ".name", "expected a non-empty text");
        out.push_back(axis);
    }
    return out;
}

}  // namespace

ProjectSettings ProjectSettings::FromJson(const nlohmann::json& json, const std::string& file) {
    if (!json.is_object()) Fail(file, "(top)", "expected an object");
    ProjectSettings s;
    for (const auto& [key, value] : json.items()) {
        if (key == "layers") {
            s.layers = TextList(json, file, "layers");
            // The limit keeps each layer number within the 32 bits of the mask that GetMask
            // builds.
            if (s.layers.empty() || s.layers.size() > 32) Fail(file, key, "expected 1 to 32 layers");
        } else if (key == "tags") {
            s.tags = TextList(json, file, "tags");
        } else if (key == "scenes") {
            s.scenes = TextList(json, file, "scenes");
        } else if (key == "qualityPresets") {
            s.qualityPresets = TextList(json, file, "qualityPresets");
        } else if (key == "fixedTimeStep") {
            // A number beyond a float's range would become an infinite step, and no fixed step would ever run.
            const float step = value.is_number() ? value.get<float>() : 0.0f;
            // Also refuses a value that is not a number, which became 0 above. The negated test
            // catches NaN as well.
            if (!(step > 0.0f) || !std::isfinite(step)) Fail(file, key, "expected a positive number");
            s.fixedTimeStep = step;
        } else if (key == "defaultFont") {
            if (!value.is_string()) Fail(file, key, "expected a text");
            s.defaultFont = value.get<std::string>();
        } else if (key == "input") {
            s.input = InputAxes(value, file);
        } else if (key == "maxTexturePixels" || key == "maxBundleTexturePixels") {
            // 1.0 is refused, as JSON reads it as a float. An unsigned value beyond int64_t turns
            // negative in the conversion and fails the lower bound.
            if (!value.is_number_integer() || value.get<int64_t>() < 1) Fail(file, key, "expected a positive integer");
            (key == "maxTexturePixels" ? s.maxTexturePixels : s.maxBundleTexturePixels) = value.get<int64_t>();
        } else {
            Fail(file, key, "unknown setting");
        }
    }
    return s;
}

ProjectSettings ProjectSettings::Load(const std::string& path) {
    std::optional<Bytes> bytes = ReadFileIfExists(path);
    // A missing settings file is an error and does not fall back to the defaults.
    if (!bytes) throw IOException(path + ": cannot be read");
    return FromJson(ParseJsonText(*bytes, path), path);
}

int ProjectSettings::NameToLayer(const std::string& name) const {
    // Unnamed layers are stored as empty texts, so an empty name would otherwise match the first
    // of them.
    if (name.empty()) return -1;
    for (size_t i = 0; i < layers.size(); ++i)
        if (layers[i] == name) return static_cast<int>(i);
    return -1;
}

std::string ProjectSettings::LayerToName(int layer) const {
    // The sign is tested before the cast, which would turn a negative number into a huge index.
    if (layer < 0 || static_cast<size_t>(layer) >= layers.size()) return "";
    return layers[static_cast<size_t>(layer)];
}

int ProjectSettings::GetMask(const std::vector<std::string>& names) const {
    uint32_t mask = 0;
    for (const auto& name : names) {
        int layer = NameToLayer(name);
        // With layers "Default" and "UI", naming both gives 1 | 2 = 3.
        if (layer >= 0) mask |= 1u << layer;
    }
    // Layer 31 sets the top bit, so the mask can be a negative int.
    return static_cast<int>(mask);
}

bool ProjectSettings::HasTag(const std::string& tag) const {
    if (tag == "Untagged" || tag == "MainCamera") return true;
    for (const auto& t : tags)
        if (t == tag) return true;
    return false;
}

// "Scenes/Lobby" and "Lobby" find the same entry. If two scenes share a last part, the earlier one
// wins.
int ProjectSettings::SceneBuildIndex(const std::string& nameOrPath) const {
    for (size_t i = 0; i < scenes.size(); ++i)
        if (scenes[i] == nameOrPath || SceneNameOfPath(scenes[i]) == nameOrPath) return static_cast<int>(i);
    return -1;
}

// A path without a slash is returned whole; one that ends in a slash gives an empty name.
std::string SceneNameOfPath(const std::string& path) {
    auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace korv::engine
