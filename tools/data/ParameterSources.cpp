/*
 * Turns a JSON object of parameters into a binary parameter file and back. BuildParameters and
 * DumpParameters do the work for both files: the Value type, int32_t or std::string, picks the
 * JSON check and the binary form, and the exported functions only fix that choice. Building asks
 * KnownKeys which keys are allowed, then writes the count and the pairs; an error throws, so no
 * partial file is returned. Dumping follows the same layout but does not compare the keys with the
 * known ones.
 */
#include "tools/data/ParameterSources.h"


#include "core/Dictionary.h"
#include "core/Exceptions.h"
#include "data/serialization/BinaryReader.h"
#include "data/serialization/BinaryWriter.h"
#include "data/tables/GameParameters.h"
#include "data/tables/GameParametersStr.h"

namespace korv::dataexport {

namespace {

// The keys a parameter class knows: those its own Save writes.
template <class Parameters, class Value>
HashSet<std::string> KnownKeys() {
    // Save runs into memory and its output is read back for the keys. Value has to match what Save
    // writes: with the other type the reader would take value bytes for the next key.
    MemoryStream stream;
    BinaryWriter writer(stream);
    Parameters::Save(writer);
    BinaryReader reader(std::span<const uint8_t>(stream.Buffer()));
    HashSet<std::string> keys;
    int32_t count = reader.ReadInt32();
    for (int32_t i = 0; i < count; ++i) {
        keys.Add(reader.ReadString());
        if constexpr (std::is_same_v<Value, int32_t>) reader.ReadInt32();
        else reader.ReadString();
    }
    return keys;
}

template <class Value>
Value ParameterValue(const Json& value, const std::string& where) {
    if constexpr (std::is_same_v<Value, int32_t>) {
        try {
            return JsonInt32(value);
        } catch (const JsonValueError& e) {
            throw InvalidDataException(where + ": " + e.message);
        }
    } else {
        if (!value.is_string()) throw InvalidDataException(where + ": expected a string, found " + JsonKindName(value));
        return value.get<std::string>();
    }
}

template <class Parameters, class Value>
Bytes BuildParameters(std::span<const uint8_t> source, const std::string& sourceName) {
    Json parameters = ParseJsonSource(source, sourceName);
    if (!parameters.is_object())
        throw InvalidDataException(sourceName + ": expected an object of parameters, found " +
                                   JsonKindName(parameters));
    const HashSet<std::string> known = KnownKeys<Parameters, Value>();
    MemoryStream out;
    BinaryWriter writer(out);
    // The count can go out first because the loop writes one pair for each member or throws.
    writer.Write(static_cast<int32_t>(parameters.size()));
    for (const auto& [key, value] : parameters.items()) {
        const std::string where = sourceName + ": parameter \"" + key + "\"";
        if (!known.Contains(key)) throw InvalidDataException(where + ": no parameter of this key");
        writer.Write(key);
        writer.Write(ParameterValue<Value>(value, where));
    }
    return out.ToArray();
}

template <class Value>
Json DumpParameters(std::span<const uint8_t> bytes, const std::string& fileName) {
    BinaryReader reader(bytes);
    // The least size of a pair, for the count check: an int pair has at least 1 byte of key and 4
    // of value, so a count of 10 needs 50 bytes; a string pair needs 2.
    constexpr size_t minEntry = std::is_same_v<Value, int32_t> ? 1 + sizeof(int32_t) : 2;
    int32_t count = reader.ReadCount(fileName + " parameters", minEntry);
    Json parameters = Json::object();
    for (int32_t i = 0; i < count; ++i) {
        // Read in a statement of its own: inside one assignment the right side is evaluated first,
        // so the value would be read before the key.
        std::string key = reader.ReadString();
        if constexpr (std::is_same_v<Value, int32_t>) parameters[key] = reader.ReadInt32();
        else parameters[key] = reader.ReadString();
    }
    return parameters;
}

}  // namespace

Bytes BuildGameParameters(const DataTableEntry*, std::span<const uint8_t> source, const std::string& sourceName) {
    return BuildParameters<GameParameters, int32_t>(source, sourceName);
}

Bytes BuildGameParametersStr(const DataTableEntry*, std::span<const uint8_t> source, const std::string& sourceName) {
    return BuildParameters<GameParametersStr, std::string>(source, sourceName);
}

Json DumpGameParameters(const DataTableEntry*, std::span<const uint8_t> bytes, const std::string& fileName) {
    return DumpParameters<int32_t>(bytes, fileName);
}

Json DumpGameParametersStr(const DataTableEntry*, std::span<const uint8_t> bytes, const std::string& fileName) {
    return DumpParameters<std::string>(bytes, fileName);
}

Bytes EmptyParameterFile(const DataTableEntry&) { return Bytes(sizeof(int32_t), 0); }

}  // namespace korv::dataexport
