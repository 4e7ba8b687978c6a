#pragma once
// The local event log behind this platform's analytics providers:
// "analytics-events.jsonl" in the persistent data folder, one JSON object a
// line, each batch of lines appended whole with one write:
//
//   {"time":1700000000000,"service":"product","call":"event","args":{"name":"Level_Up","properties":{"level":3}}}
//
// "time" is the device clock in Unix milliseconds; "args" holds the call's
// arguments in call order with typed values (integers, floats, texts,
// booleans, and objects of properties in the order they were added). Service
// keys are never written: a start line says "set" or "none".
//
// The first write in a process (and the first after the persistent folder
// changed) finds a log over 16 MiB and renames it to "analytics-events.1.jsonl",
// replacing an older one, so that the log begins anew. The version clean-up of
// the first scene keeps both files: they stand in for the services' own store.

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/Dictionary.h"

namespace korv::analytics {

// A property or parameter value: an integer, a float, a boolean or a text.
using AnalyticsValue = std::variant<int64_t, double, bool, std::string>;
// Properties in the order they were added; a replaced one keeps its place.
using AnalyticsProperties = korv::Dictionary<std::string, AnalyticsValue>;

// A single-precision value as the double of its shortest text (0.99f is written 0.99).
double FloatValue(float value);
nlohmann::ordered_json ToJson(const AnalyticsValue& value);
nlohmann::ordered_json ToJson(const AnalyticsProperties& properties);

class AnalyticsEventLog {
public:
    static constexpr const char* FILE_NAME = "analytics-events.jsonl";
    static constexpr const char* ROTATED_FILE_NAME = "analytics-events.1.jsonl";
    static constexpr uintmax_t ROTATE_BYTES = 16u << 20;

    // One line without its line end.
    static std::string Line(std::string_view service, std::string_view call, const nlohmann::ordered_json& args);
    // Appends the lines (each ended by "\n") with one write, creating the folder
    // when needed; a failure is logged as a warning and the lines are lost.
    static void Append(const std::string& lines);
    // The log of the current persistent folder.
    static std::string Path();

    // The objects of a log file in order. A last line without its line end (cut
    // by a crash) is skipped, and so is a line that is not a JSON object, with a
    // warning naming the file and the line; a missing file reads as empty.
    static std::vector<nlohmann::ordered_json> Read(const std::string& path);
    // The same for a log's text.
    static std::vector<nlohmann::ordered_json> ReadText(std::string_view text, const std::string& where);

    // The next write checks the log's size again (tests).
    static void ResetForTests();
};

}  // namespace korv::analytics
