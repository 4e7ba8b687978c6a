/*
 * Copies translation sources through unchanged, turns built files into JSON once they pass a fault
 * check, and recognises a translation file by looking its name up in the languages table of the
 * same folder.
 */
#include "tools/data/TranslationSource.h"

#include <filesystem>

#include "core/Exceptions.h"
#include "data/tables/LanguagesDB.h"
#include "data/tables/TranslationFile.h"

namespace korv::dataexport {

using KorvaneServer::GameData::LanguagesDB;

Bytes BuildTranslation(const DataTableEntry*, std::span<const uint8_t> source, const std::string&) {
    return Bytes(source.begin(), source.end());
}

Json DumpTranslation(const DataTableEntry*, std::span<const uint8_t> bytes, const std::string& fileName) {
    if (std::optional<std::string> fault = KorvaneServer::GameData::TranslationFile::Fault(bytes))
        throw InvalidDataException(fileName + ": not a translation file: " + *fault);
    Json texts = Json::object();
    for (const auto& [key, text] : KorvaneServer::GameData::TranslationFile::Parse(bytes)) texts[key] = text;
    return texts;
}

bool IsTranslationFile(const std::string& path) {
    const std::filesystem::path file(path);
    const std::filesystem::path languagesFile = file.parent_path() / LanguagesDB::GetFile();
    std::error_code ec;
    // With ec, a missing or unreachable table gives false instead of an exception.
    if (!std::filesystem::is_regular_file(languagesFile, ec)) return false;
    try {
        MemoryStream stream(ReadAllBytes(languagesFile.string()));
        // The whole file name has to match, extension included: for a language named "English",
        // the file "English" passes and "English.txt" does not.
        for (const auto& language : LanguagesDB::ParseFile(stream))
            if (language->name == file.filename().string()) return true;
    } catch (const std::exception&) {
        // A languages file that does not read names no language.
    }
    return false;
}

}  // namespace korv::dataexport
