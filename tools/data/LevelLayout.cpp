/*
 * Parses a layout source into a LevelLayout and stops at the first thing wrong with it. The top
 * object and the nested camera object both go through LayoutReader::Keys, which hands each key to
 * a lambda; the lambda stores the value or returns false for a key it does not know. Keys that
 * must be present are noted in flags during the walk and tested after it, and the rest keep the
 * defaults of the struct.
 */
#include "tools/data/LevelLayout.h"

#include <cctype>
#include <cmath>
#include <functional>
#include <limits>

#include "core/Exceptions.h"
#include "tools/data/JsonSource.h"

namespace korv::dataexport {

namespace {

struct LayoutReader {
    // Held by reference, so the string must outlive the reader; ReadLevelLayout passes its own
    // parameter.
    const std::string& fileName;

    [[noreturn]] void Fail(const std::string& key, const std::string& problem) const {
        throw InvalidDataException(fileName + ": \"" + key + "\": " + problem);
    }
    float Number(const Json& value, const std::string& key, double min, double max) const {
        if (!value.is_number()) Fail(key, "expected a number, found " + JsonKindName(value));
        const double number = value.get<double>();
        // Both limits are allowed. The finite test stands apart because a NaN would pass both
        // comparisons. The limits are printed through Json for short numbers: a cellSize of 0
        // gives "0 is outside 0.001 to 100.0".
        if (!std::isfinite(number) || number < min || number > max)
            Fail(key, value.dump() + " is outside " + Json(min).dump() + " to " + Json(max).dump());
        return static_cast<float>(number);
    }
    std::string Text(const Json& value, const std::string& key) const {
        if (!value.is_string() || value.get_ref<const std::string&>().empty())
            Fail(key, "expected a non-empty string, found " + JsonKindName(value));
        return value.get<std::string>();
    }
    // Reads every key of the object with its reader; an unknown key fails.
    void Keys(const Json& object, const std::string& where,
              const std::function<bool(const std::string&, const Json&)>& read) const {
        if (!object.is_object()) Fail(where, "expected an object, found " + JsonKindName(object));
        for (const auto& [key, value] : object.items()) {
            // The callback gets the bare key, while errors use the dotted path, as in
            // "camera.tilt"; the top object has an empty where and so no dot.
            const std::string path = where.empty() ? key : where + "." + key;
            if (!read(key, value)) Fail(path, "unknown key");
        }
    }
};

bool IsColourText(const std::string& text) {
    // Nine characters are the # and eight hex digits, so "#14171C" without its last pair fails.
    if (text.size() != 9 || text[0] != '#') return false;
    // The cast is needed because isxdigit is undefined for a negative char.
    for (size_t i = 1; i < text.size(); ++i)
        if (!std::isxdigit(static_cast<unsigned char>(text[i]))) return false;
    return true;
}

}  // namespace

LevelLayout ReadLevelLayout(std::span<const uint8_t> bytes, const std::string& fileName) {
    const Json source = ParseJsonSource(bytes, fileName);
    const LayoutReader r{fileName};
    LevelLayout layout;
    bool hasMission = false, hasResources = false, hasUnits = false;
    r.Keys(source, "", [&](const std::string& key, const Json& value) {
        if (key == "missionId") {
            try {
                // JsonInteger has already held the value within the 32-bit range, so the cast
                // loses nothing.
                layout.missionId = static_cast<int32_t>(JsonInteger(value, 1, std::numeric_limits<int32_t>::max(), "1 to 2147483647"));
            } catch (const JsonValueError& e) {
                r.Fail(key, e.message);
            }
            hasMission = true;
        } else if (key == "cellSize") {
            layout.cellSize = r.Number(value, key, 0.001, 100);
        } else if (key == "resources") {
            layout.resources = r.Text(value, key);
            hasResources = true;
        } else if (key == "unitTemplates") {
            layout.unitTemplates = r.Text(value, key);
            hasUnits = true;
        } else if (key == "camera") {
            r.Keys(value, key, [&](const std::string& field, const Json& v) {
                const std::string path = "camera." + field;
                if (field == "tilt") layout.cameraTilt = r.Number(v, path, 10, 90);
                else if (field == "fieldOfView") layout.cameraFieldOfView = r.Number(v, path, 10, 120);
                else if (field == "background") {
                    layout.cameraBackground = r.Text(v, path);
                    if (!IsColourText(layout.cameraBackground)) r.Fail(path, "expected \"#RRGGBBAA\"");
                } else {
                    return false;
                }
                return true;
            });
        } else {
            return false;
        }
        return true;
    });
    if (!hasMission) r.Fail("missionId", "missing");
    if (!hasResources) r.Fail("resources", "missing");
    if (!hasUnits) r.Fail("unitTemplates", "missing");
    return layout;
}

}  // namespace korv::dataexport
