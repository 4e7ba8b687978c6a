// Debug texts of protocol tables and of objects with keyed fields.

#include <algorithm>

#include "core/Numbers.h"
#include "data/serialization/Serializer.h"

namespace KorvaneServer::Utils {

std::string Serializer::DataToString(const korv::DataTable* data) {
    if (!data) return "[null]";
    std::string text = "Data(";
    for (const auto& [key, value] : *data) {
        text += std::to_string(key);
        text += ": ";
        text += value.IsNull() ? "[null]" : value.ToString();
        text += " (";
        text += value.IsNull() ? "unknown type" : value.TypeName();
        text += "); ";
    }
    text += ");";
    return text;
}

std::string Serializer::SerializableObjectToString(const korv::Serializable* object, int level) {
    if (!object) return "null";
    const korv::ClassInfo& info = object->GetClassInfo();
    std::string text = info.name + "{";
    bool first = true;
    for (const korv::FieldInfo& field : info.fields) {
        if (!first) text += ",";
        first = false;
        text += "\n" + MakeSpaces(level) + field.name + "=" + field.debug(*object, level + 1);
    }
    text += "}";
    return text;
}

std::string Serializer::MakeSpaces(int level) { return std::string(static_cast<size_t>(std::max(level, 0)) * 4, ' '); }

}  // namespace KorvaneServer::Utils

namespace korv {

namespace serialization {
using KorvaneServer::Utils::Serializer;

std::string ObjectToString(const Serializable* object, int level) {
    return Serializer::SerializableObjectToString(object, level);
}
std::string MakeSpaces(int level) { return Serializer::MakeSpaces(level); }

}  // namespace serialization

namespace detail {

namespace {
// Numbers print with "." as the decimal mark whatever the formatter gave.
std::string WithDots(std::string text) {
    std::replace(text.begin(), text.end(), ',', '.');
    return text;
}
}  // namespace

std::string ScalarToString(bool v) { return BoolToString(v); }
std::string ScalarToString(int64_t v) { return IntToString(v); }
std::string ScalarToString(uint64_t v) { return std::to_string(v); }
std::string ScalarToString(float v) { return WithDots(FloatToString(v)); }
std::string ScalarToString(double v) { return WithDots(DoubleToString(v)); }

std::string QuoteString(const std::string& s) { return "'" + s + "'"; }

std::string FormatArray(const std::vector<std::string>& items, bool primitive, int level) {
    std::string text = "[";
    if (primitive) {
        for (size_t i = 0; i < items.size(); ++i) {
            if (i > 0) text += ",";
            text += items[i];
        }
    } else {
        const std::string indent = serialization::MakeSpaces(level);
        for (const std::string& item : items) text += "\n" + indent + item;
        text += "\n" + indent;
    }
    text += "]";
    return text;
}

std::string FormatDictionary(const std::vector<std::pair<std::string, std::string>>& items, int level) {
    const std::string indent = serialization::MakeSpaces(level);
    std::string text = "{";
    for (size_t i = 0; i < items.size(); ++i) {
        if (i > 0) text += ",\n" + indent;
        text += items[i].first + ":" + items[i].second;
    }
    text += "\n" + indent + "}";
    return text;
}

}  // namespace detail
}  // namespace korv
