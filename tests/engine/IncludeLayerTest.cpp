/*
 * Walks the engine source folder recursively and fails for each quoted include in a .h or .cpp
 * file whose path does not start with core/ or engine/.
 */
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include <gtest/gtest.h>

namespace {

// The engine knows nothing of the game: its sources include only core/, engine/ and system headers.
TEST(EngineLayer, IncludesOnlyCoreAndItself) {
    const std::filesystem::path engine = std::filesystem::path(KORVANE_SOURCE_DIR) / "engine";
    // Matches the quoted form only, so <vector> is passed over; group 1 is the path.
    const std::regex include(R"(^\s*#\s*include\s*"([^"]+)\")");
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(engine)) {
        auto ext = entry.path().extension();
        if (ext != ".h" && ext != ".cpp") continue;
        ++files;
        std::ifstream in(entry.path());
        std::string line;
        while (std::getline(in, line)) {
            std::smatch m;
            if (!std::regex_search(line, m, include)) continue;
            std::string target = m[1];
            // Searching backwards from position 0 can match only at the start, which makes this a
            // prefix test.
            EXPECT_TRUE(target.rfind("core/", 0) == 0 || target.rfind("engine/", 0) == 0)
                << entry.path().string() << " includes \"" << target << "\"";
        }
    }
    // Without this, a wrong folder with no sources in it would pass.
    EXPECT_GT(files, 10);
}

}  // namespace
