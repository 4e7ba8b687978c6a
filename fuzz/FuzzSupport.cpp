/*
 * Holds the checks and fixtures that fuzz targets share. The round-trip checks load the input,
 * write it out, load that output and write again; a refused input ends the check quietly, while a
 * difference between the two outputs goes to Expect, which ends the process. The table check works
 * on the database its registry entry hands out, so it clears it around each use.
 */
#include "fuzz/FuzzSupport.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <fstream>

#include "core/Exceptions.h"
#include "core/Files.h"
#include "core/JsonText.h"

namespace korv::fuzz {

namespace fs = std::filesystem;

void Expect(bool holds, const std::string& what) {
    if (holds) return;
    std::fprintf(stderr, "fuzz expectation failed: %s\n", what.c_str());
    // Aborting rather than throwing matters, because the catch blocks around the loads could
    // swallow an exception.
    std::abort();
}

// Each instance puts back the sink it replaced, so nested ones must end in reverse order of
// creation.
QuietLog::QuietLog() : previous_(Log::SetSink(this)) {}
QuietLog::~QuietLog() { Log::SetSink(previous_); }

const DataTableEntry& TableByFileName(const std::string& fileName) {
    for (const DataTableEntry& entry : DataTables())
        if (fileName == entry.fileName) return entry;
    Expect(false, "no table file " + fileName);
    // Expect can return as far as the compiler knows, so this keeps the function from running off
    // its end without a result.
    std::abort();
}

void CheckTableFile(const DataTableEntry& table, std::span<const uint8_t> bytes) {
    KorvaneServer::GameData::IDatabase& db = *table.database();
    db.Clear();
    try {
        MemoryStream stream(Bytes(bytes.begin(), bytes.end()));
        db.Load(stream);
    } catch (const std::exception&) {
        // A load that throws midway may have stored some rows already.
        db.Clear();
        return;  // refused with an error: what a corrupt file must give
    }
    const Bytes written = Written([&db](Stream& s) { db.Save(s); });
    db.Clear();
    try {
        MemoryStream stream(written);
        db.Load(stream);
    } catch (const std::exception& e) {
        // Here a failure is a finding, because the table wrote these bytes itself.
        Expect(false, std::string(table.fileName) + ": what the table wrote does not read back: " + e.what());
    }
    const Bytes again = Written([&db](Stream& s) { db.Save(s); });
    db.Clear();
    // The two outputs are compared with each other, not with the input.
    Expect(again == written, std::string(table.fileName) + ": writing what was read back gives other bytes");
}

void CheckJsonRoundTrip(std::span<const uint8_t> bytes, const std::string& fileName,
                        const std::function<nlohmann::json(const nlohmann::json&)>& loadAndDump, const std::string& what) {
    std::string first;
    try {
        // Only InvalidDataException counts as a refusal; another exception leaves this function
        // and is not hidden.
        first = loadAndDump(ParseJsonText(bytes, fileName)).dump();
    } catch (const InvalidDataException&) {
        return;  // refused with an error: what bad data must give
    }
    std::string second;
    try {
        second = loadAndDump(nlohmann::json::parse(first)).dump();
    } catch (const std::exception& e) {
        Expect(false, "a dumped " + what + " does not load: " + e.what());
    }
    Expect(second == first, "a dumped " + what + " loads back as another " + what);
}

void WriteFile(const fs::path& path, std::span<const uint8_t> bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A failed open also sets the stream's fail state, so this one check covers opening and
    // writing.
    Expect(static_cast<bool>(out), "cannot write " + path.string());
}

TempFolders::TempFolders() {
    std::string pattern = (fs::temp_directory_path() / "korvane-fuzz-XXXXXX").string();
    Expect(mkdtemp(pattern.data()) != nullptr, "cannot create a temporary folder");
    // mkdtemp has replaced the X's in place, so `pattern` now holds the real folder name.
    // Persistent() and Resources() build on root_, so it must be set before they are called.
    root_ = pattern;
    fs::create_directory(Persistent());
    fs::create_directory(Resources());
    Files::SetPersistentDataPath(Persistent().string());
    Files::SetResourcesRoot(Resources().string());
}

TempFolders::~TempFolders() {
    Files::ResetForTests();
    // With an error code, a failed removal does not throw a filesystem_error out of the
    // destructor.
    std::error_code ec;
    fs::remove_all(root_, ec);
}

}  // namespace korv::fuzz
