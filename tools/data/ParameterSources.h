#pragma once
// The two parameter files ("GameParameters": int32 count, then key and int32
// value pairs; "GameParametersStr": the same with string values), built from a
// JSON object of key -> value.
//
// A built file holds exactly the parameters its source names, in source order:
// a parameter the source leaves out keeps its built-in default in the client
// (writing every parameter would also carry into the file whatever default the
// building machine has, such as a service key taken from its environment).

#include <span>
#include <string>

#include "core/Stream.h"
#include "data/tables/DataTableRegistry.h"
#include "tools/data/JsonSource.h"

namespace korv::dataexport {

// A key the parameter class does not know, a value of the wrong kind or an
// integer out of the 32-bit range throws InvalidDataException naming the parameter.
Bytes BuildGameParameters(const DataTableEntry* entry, std::span<const uint8_t> source, const std::string& sourceName);
Bytes BuildGameParametersStr(const DataTableEntry* entry, std::span<const uint8_t> source,
                             const std::string& sourceName);
// Every pair in file order (a repeated key shows its last value, in its first place).
Json DumpGameParameters(const DataTableEntry* entry, std::span<const uint8_t> bytes, const std::string& fileName);
Json DumpGameParametersStr(const DataTableEntry* entry, std::span<const uint8_t> bytes, const std::string& fileName);
// A count of 0.
Bytes EmptyParameterFile(const DataTableEntry& entry);

}  // namespace korv::dataexport
