// `korvane-data check` on a copy of the sample data folder with one file
// replaced: the first byte picks the file (in name order), the rest is its new
// content. Whatever the files hold, the check ends with its report.

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "tools/data/DataCheck.h"
#include "fuzz/FuzzSupport.h"

namespace {

namespace fs = std::filesystem;

struct SampleCopy {
    korv::fuzz::TempFolders folders;
    fs::path folder = folders.Root() / "Export";
    std::vector<std::string> names;
    std::vector<korv::Bytes> contents;

    SampleCopy() {
        fs::create_directory(folder);
        for (const auto& entry : fs::directory_iterator(KORVANE_SAMPLE_EXPORT))
            if (entry.is_regular_file() && entry.path().filename().string()[0] != '.')
                names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        korv::fuzz::Expect(!names.empty(), std::string("no sample data in ") + KORVANE_SAMPLE_EXPORT);
        for (const std::string& name : names) {
            contents.push_back(korv::ReadAllBytes((fs::path(KORVANE_SAMPLE_EXPORT) / name).string()));
            korv::fuzz::WriteFile(folder / name, contents.back());
        }
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    korv::fuzz::QuietLog quiet;
    static SampleCopy sample;
    const size_t chosen = data[0] % sample.names.size();
    const std::string file = (sample.folder / sample.names[chosen]).string();
    korv::fuzz::WriteFile(file, {data + 1, size - 1});
    std::ostringstream report;
    korv::dataexport::CheckDataFolder(sample.folder.string(), report);
    korv::fuzz::Expect(report.str().ends_with("OK\n") || report.str().ends_with("FAILED\n"),
                       "the check ended without its verdict");
    korv::fuzz::WriteFile(file, sample.contents[chosen]);
    return 0;
}
