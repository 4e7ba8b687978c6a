// Loading a whole data folder as the client does: every entry of the table
// registry, 20,000 rows in all, with the MD5 digest of every file read; and the
// sample game's data folder beside a read() of its files.
//
// The languages table holds English and German with their translation files;
// the rows are spread evenly over the other generic tables. Tables of their own
// format get their empty file, and the parameter files hold every parameter.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "core/DateTime.h"
#include "core/Files.h"
#include "core/Preferences.h"
#include "core/Stream.h"
#include "data/serialization/BinaryWriter.h"
#include "data/tables/GameDataManager.h"
#include "data/tables/GameParameters.h"
#include "data/tables/GameParametersStr.h"
#include "tools/data/DataFileKind.h"
#include "tools/data/RowJson.h"

namespace fs = std::filesystem;

namespace {

// Shared out among the generic tables other than the languages table, whose two rows come on top.
constexpr int kTotalRows = 20000;

// A value of the column's kind that differs from row to row.
korv::RowValue SyntheticValue(const std::string& column, const korv::RowValue& like, int row, const char* table) {
    // Only the kind of value held by `like` matters, not the value itself. Ids start at 1 and
    // never repeat, while other integers wrap at 977: row 1000 gives id 1001 and 1000 % 977 = 23
    // elsewhere.
    switch (like.index()) {
        case 0: return column == "id" ? row + 1 : row % 977;
        case 1:
            // The two names must match the translation files that the folder's constructor writes
            // as English and German.
            if (std::string(table) == "LanguagesDB" && column == "name")
                return std::string(row == 0 ? "English" : "German");
            return column + "_" + std::to_string(row);
        case 2: return row % 2 == 0;
        case 3: return std::vector<int32_t>{row, row + 1, row + 2};
        case 4: return static_cast<float>(row) * 0.25f;
        // Days stop at 28, so the date exists in every month. Row 40 gives month 5, day 13, 16:40.
        default: return korv::DateTime::FromParts(2030, 1 + row % 12, 1 + row % 28, row % 24, row % 60, 0);
    }
}

// A synthetic data folder in a temporary folder, removed at exit.
class SyntheticDataFolder {
public:
    SyntheticDataFolder() {
        std::string pattern = (fs::temp_directory_path() / "korvane-bench-XXXXXX").string();
        // mkdtemp replaces the X's inside the string itself, so the pattern holds the real folder
        // name afterwards.
        if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
        root_ = pattern;
        fs::create_directories(root_ / "Export");
        fs::create_directories(root_ / "persistent");

        // The tables are counted first, by the same test as in the loop below, because each
        // table's share depends on how many are still to come. It also keeps the divisor there at
        // 1 or more.
        size_t tablesLeft = 0;
        for (const DataTableEntry& entry : DataTables())
            if (entry.rowClass && entry.number != 1) ++tablesLeft;

        int rowsLeft = kTotalRows;
        for (const DataTableEntry& entry : DataTables()) {
            if (entry.rowClass) {
                const bool isLanguages = entry.number == 1;
                // Each table takes an equal part of what is left, so rounding loses no rows: three
                // tables would get 20000 / 3 = 6666, then 13334 / 2 = 6667, then the last 6667.
                const int rows = isLanguages ? 2 : rowsLeft / static_cast<int>(tablesLeft--);
                if (!isLanguages) rowsLeft -= rows;
                WriteTable(entry, rows);
            } else if (entry.number == 2) {
                WriteParameters<GameParameters>(entry.fileName);
            } else if (entry.number == 3) {
                WriteParameters<GameParametersStr>(entry.fileName);
            } else if (const auto* kind = korv::dataexport::KindOfEntry(entry)) {
                // A table with its own format gets the empty file its kind provides; an entry of
                // no known kind gets no file.
                Write(entry.fileName, kind->empty(entry));
            }
        }
        // Both languages get the same text, one key and its translation per line, as only the
        // loading is measured.
        const std::string english = "menu_play = Play\nbattle_victory = Victory!\n";
        Write("English", korv::Bytes(english.begin(), english.end()));
        Write("German", korv::Bytes(english.begin(), english.end()));
    }
    // The error code overload keeps a failed removal from throwing out of the destructor.
    ~SyntheticDataFolder() {
        std::error_code ec;
        fs::remove_all(root_, ec);
    }

    const fs::path& Root() const { return root_; }
    size_t Bytes() const { return bytes_; }
    int Rows() const { return rows_; }

private:
    // Every file goes through here, so the byte total matches what was written and can serve as
    // the benchmark's throughput.
    void Write(const std::string& name, const korv::Bytes& bytes) {
        korv::WriteAllBytes((root_ / "Export" / name).string(), bytes);
        bytes_ += bytes.size();
    }

    void WriteTable(const DataTableEntry& entry, int rows) {
        // The column names and the kinds of their values come from a row object of the table's own
        // class, so the synthetic rows follow that class without a list kept here.
        const ValuesMap columns = korv::dataexport::RowColumns(entry.rowClass());
        // This is the registry's own table, borrowed to produce the file. It is cleared before
        // filling and again after saving, so no synthetic rows stay in memory ahead of the timed
        // load.
        auto& table = *entry.database();
        table.Clear();
        for (int row = 0; row < rows; ++row) {
            ValuesMap values;
            for (const auto& [column, like] : columns)
                values.Set(column, SyntheticValue(column, like, row, entry.fileName));
            table.AddItem(values);
        }
        korv::MemoryStream file;
        table.Save(file);
        table.Clear();
        Write(entry.fileName, file.ToArray());
        rows_ += rows;
    }

    // Saves the parameters with the values they hold at that moment; unlike a table, nothing is
    // filled in first.
    template <class Parameters>
    void WriteParameters(const std::string& name) {
        korv::MemoryStream file;
        korv::BinaryWriter writer(file);
        Parameters::Save(writer);
        Write(name, file.ToArray());
    }

    fs::path root_;
    size_t bytes_ = 0;
    int rows_ = 0;
};

void BM_LoadDataFolder(benchmark::State& state) {
    // Static because the library may call this function several times while it settles on an
    // iteration count; the folder is then written once and removed at exit.
    static SyntheticDataFolder folder;
    korv::Files::SetResourcesRoot(folder.Root().string());
    korv::Files::SetPersistentDataPath((folder.Root() / "persistent").string());
    korv::MemoryPreferences preferences;
    // The previous preferences are put back at the end, since the ones installed here are local
    // and the pointer would otherwise outlive them.
    korv::Preferences* previous = korv::Preferences::SetCurrent(&preferences);

    for (auto _ : state) {
        // Without the reset, a later iteration could find the tables already loaded and time next
        // to nothing. The reset itself is part of the measured time.
        GameDataManager::ResetForTests();
        GameDataManager::CheckDataIsLoaded();
    }
    // Looked at once, after the loop, so loading is not slowed by checks; a failed load marks the
    // whole benchmark as skipped.
    if (!GameDataManager::LastLoadError().empty()) state.SkipWithError(GameDataManager::LastLoadError().c_str());
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * folder.Bytes()));
    state.counters["rows"] = folder.Rows();
    state.counters["files"] = static_cast<double>(GameDataManager::GetDataHashes().Count());

    korv::Preferences::SetCurrent(previous);
    korv::Files::ResetForTests();
}
BENCHMARK(BM_LoadDataFolder)->Unit(benchmark::kMillisecond);

}  // namespace

#ifdef KORVANE_SAMPLE_EXPORT
namespace {

// The sample game's compiled data folder, loaded as the client loads it, beside
// a read() of every file in it.
const fs::path kSampleExport = KORVANE_SAMPLE_EXPORT;

// The load, then (with digests) the MD5 digests of its files, which are
// computed when first asked for.
void LoadSampleFolder(benchmark::State& state, bool digests) {
    // The root is the folder above the data folder, just as the synthetic files lie in Export
    // below their root.
    korv::Files::SetResourcesRoot(kSampleExport.parent_path().string());
    // A new, empty persistent folder keeps files saved by earlier runs out of the load; it is
    // removed at the end.
    std::string pattern = (fs::temp_directory_path() / "korvane-bench-persistent-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
    korv::Files::SetPersistentDataPath(pattern);
    korv::MemoryPreferences preferences;
    korv::Preferences* previous = korv::Preferences::SetCurrent(&preferences);

    for (auto _ : state) {
        GameDataManager::ResetForTests();
        GameDataManager::CheckDataIsLoaded();
        // Asking for the count makes the digests be computed inside the timed loop.
        if (digests) benchmark::DoNotOptimize(GameDataManager::GetDataHashes().Count());
    }
    if (!GameDataManager::LastLoadError().empty()) state.SkipWithError(GameDataManager::LastLoadError().c_str());
    // Asked for after the loop, so when digests is false their cost stays out of the timing.
    state.counters["files"] = static_cast<double>(GameDataManager::GetDataHashes().Count());

    korv::Preferences::SetCurrent(previous);
    korv::Files::ResetForTests();
    std::error_code ec;
    fs::remove_all(pattern, ec);
}

void BM_LoadSampleFolder(benchmark::State& state) { LoadSampleFolder(state, false); }
BENCHMARK(BM_LoadSampleFolder)->Unit(benchmark::kMicrosecond);

// The difference between this time and the one above is the cost of the digests.
void BM_LoadSampleFolderAndDigests(benchmark::State& state) { LoadSampleFolder(state, true); }
BENCHMARK(BM_LoadSampleFolderAndDigests)->Unit(benchmark::kMicrosecond);

void BM_ReadSampleFolderFiles(benchmark::State& state) {
    // The list is made before timing, so an iteration covers opening, sizing and reading only.
    // Subfolders are not entered.
    std::vector<std::string> files;
    for (const auto& entry : fs::directory_iterator(kSampleExport))
        if (entry.is_regular_file()) files.push_back(entry.path().string());
    // Reused for every file and iteration: once it has grown to the largest file, no more memory
    // is allocated.
    korv::Bytes buffer;
    for (auto _ : state) {
        for (const std::string& file : files) {
            int fd = ::open(file.c_str(), O_RDONLY);
            if (fd < 0) continue;
            struct stat info {};
            ::fstat(fd, &info);
            buffer.resize(static_cast<size_t>(info.st_size));
            size_t got = 0;
            ssize_t n;
            // A read may return less than was asked for, so the loop goes on from where it
            // stopped: after 4096 of 10000 bytes, the next call asks for 5904 at offset 4096. A
            // result of zero or an error ends it.
            while (got < buffer.size() && (n = ::read(fd, buffer.data() + got, buffer.size() - got)) > 0)
                got += static_cast<size_t>(n);
            ::close(fd);
            benchmark::DoNotOptimize(buffer.data());
        }
    }
    state.counters["files"] = static_cast<double>(files.size());
}
BENCHMARK(BM_ReadSampleFolderFiles)->Unit(benchmark::kMicrosecond);

}  // namespace
#endif
