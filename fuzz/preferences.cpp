// The preferences store's file: any content loads (a corrupt file is set aside),
// and what the store then saves loads back and saves the same text.

#include <filesystem>

#include "core/Preferences.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    namespace fs = std::filesystem;
    korv::fuzz::QuietLog quiet;
    static korv::fuzz::TempFolders folders;
    const fs::path file = folders.Persistent() / "preferences.json";
    fs::remove(fs::path(file.string() + ".corrupt"));
    korv::fuzz::WriteFile(file, {data, size});

    korv::FilePreferences loaded(file.string());
    loaded.Save();
    const korv::Bytes saved = korv::ReadAllBytes(file.string());
    korv::FilePreferences again(file.string());
    again.Save();
    korv::fuzz::Expect(korv::ReadAllBytes(file.string()) == saved, "saved preferences load back as other values");
    return 0;
}
