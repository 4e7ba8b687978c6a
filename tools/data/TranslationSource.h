#pragma once
// Translation files: built by copying the source ("English.txt" -> "English")
// as it is; dumped as a JSON object of key -> text, as the loader reads them.

#include <span>
#include <string>

#include "core/Stream.h"
#include "data/tables/DataTableRegistry.h"
#include "tools/data/JsonSource.h"

namespace korv::dataexport {

Bytes BuildTranslation(const DataTableEntry* entry, std::span<const uint8_t> source, const std::string& sourceName);
Json DumpTranslation(const DataTableEntry* entry, std::span<const uint8_t> bytes, const std::string& fileName);
// Whether the file's name is a language of the languages table beside it ("LanguagesDB" in the same folder).
bool IsTranslationFile(const std::string& path);

}  // namespace korv::dataexport
