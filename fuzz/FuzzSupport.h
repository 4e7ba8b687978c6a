#pragma once
// What the fuzz targets share: a failed expectation that stops the run, a quiet
// log, the design tables by file name, a table file's read-write-read check, and
// temporary folders for the file services.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>

#include <nlohmann/json.hpp>

#include "core/Log.h"
#include "core/Stream.h"
#include "data/tables/DataTableRegistry.h"

namespace korv::fuzz {

// Stops the run with the message when the expectation fails: the fuzzer (and the
// corpus replay) counts that as a finding.
void Expect(bool holds, const std::string& what);

// Drops every log line while it lives: readers log what they skip, and the
// fuzzer needs neither the text nor the time.
class QuietLog : public ILogSink {
public:
    QuietLog();
    ~QuietLog() override;
    void Write(LogLevel, const std::string&) override {}

private:
    ILogSink* previous_;
};

// The registry entry of a table file name; stops the run when there is none.
const DataTableEntry& TableByFileName(const std::string& fileName);

// Reads the bytes as the table's file. When that succeeds, what the table then
// writes must read back and write the same bytes again.
void CheckTableFile(const DataTableEntry& table, std::span<const uint8_t> bytes);

// Reads the bytes as the JSON file `fileName`, as the loaders read one. When they
// parse and `loadAndDump` takes them (refusing is an InvalidDataException), the
// dump must load back and dump the same text; `what` names the kind of file in
// a finding.
void CheckJsonRoundTrip(std::span<const uint8_t> bytes, const std::string& fileName,
                        const std::function<nlohmann::json(const nlohmann::json&)>& loadAndDump, const std::string& what);

// The bytes of what a writer puts into a memory stream.
template <class Write>
Bytes Written(Write&& write) {
    MemoryStream stream;
    write(stream);
    return stream.Buffer();
}

// Writes a file plainly (no atomic replace, no flush to the disk): the targets
// write their input files many times a second.
void WriteFile(const std::filesystem::path& path, std::span<const uint8_t> bytes);

// A temporary folder holding an empty "persistent" folder and a "resources" folder,
// which the file services use while it lives; removed with everything in it.
class TempFolders {
public:
    TempFolders();
    ~TempFolders();
    TempFolders(const TempFolders&) = delete;
    TempFolders& operator=(const TempFolders&) = delete;
    const std::filesystem::path& Root() const { return root_; }
    std::filesystem::path Persistent() const { return root_ / "persistent"; }
    std::filesystem::path Resources() const { return root_ / "resources"; }

private:
    std::filesystem::path root_;
};

}  // namespace korv::fuzz
