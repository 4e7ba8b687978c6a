// The runner's state folder without --state: a battle that saves nothing makes
// none (it touches no disk for its state); one that saves has its own temporary
// folder while it runs, removed at its end.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "support/InProcessRun.h"
#include "support/TempDir.h"

namespace korvane_state_folder_test {

namespace fs = std::filesystem;

// Points the temporary folders at `folder` while it lives.
class TemporaryFoldersIn {
public:
    explicit TemporaryFoldersIn(const fs::path& folder) {
        if (const char* previous = std::getenv("TMPDIR")) previous_ = previous;
        setenv("TMPDIR", folder.c_str(), 1);
    }
    ~TemporaryFoldersIn() {
        if (previous_) setenv("TMPDIR", previous_->c_str(), 1);
        else unsetenv("TMPDIR");
    }

private:
    std::optional<std::string> previous_;
};

TEST(RunnerStateFolder, OnlyABattleThatSavesMakesATemporaryFolderAndItGoesAtTheEnd) {
    korv::test::TempDir temp;
    const TemporaryFoldersIn scoped(temp.Path());
    struct Case {
        std::string name;
        std::optional<int32_t> saveAtRound;
        bool folderWhileRunning;
    };
    for (const Case& c : {Case{"saves nothing", std::nullopt, false},
                          Case{"saves at a round it never reaches", 999, true}, Case{"saves", 2, true}}) {
        korv::battle::RunnerOptions options = korv::testing::SampleRunOptions(1, 3);
        options.saveAtRound = c.saveAtRound;
        std::optional<bool> folderWhileRunning;
        options.onClientBoard = [&](korv::client::ClientBoard&) { folderWhileRunning = !fs::is_empty(temp.Path()); };
        const korv::testing::RunnerOutcome run = korv::testing::PlayInProcess(options);
        EXPECT_EQ(run.code, korv::battle::EXIT_ENDED) << c.name << ": " << run.err;
        ASSERT_TRUE(folderWhileRunning.has_value()) << c.name;
        EXPECT_EQ(*folderWhileRunning, c.folderWhileRunning) << c.name;
        EXPECT_TRUE(fs::is_empty(temp.Path())) << c.name;
        if (c.saveAtRound == 2) {
            EXPECT_NE(run.out.find("#save,round=2,"), std::string::npos) << c.name;
        }
    }
}

// A battle without a folder plays as one with its own folder.
TEST(RunnerStateFolder, ABattleWithoutAFolderPlaysAsOneWithAFolder) {
    korv::test::TempDir state;
    korv::battle::RunnerOptions options = korv::testing::SampleRunOptions(2, 5);
    options.traced = true;
    const korv::testing::RunnerOutcome without = korv::testing::PlayInProcess(options);
    options.stateDir = state.Path().string();
    const korv::testing::RunnerOutcome with = korv::testing::PlayInProcess(options);
    EXPECT_EQ(without.code, with.code);
    EXPECT_EQ(without.out, with.out);
    EXPECT_EQ(without.err, with.err);
}

}  // namespace korvane_state_folder_test
