/*
 * These tests cover reading shipped resources, reading and writing persistent files, copying
 * streams, and where both root folders come from. The fixture points the process-wide roots at
 * temporary folders and resets them afterwards. A resource that cannot be opened yields a null
 * stream, whereas a persistent name that leaves its folder throws. Writes go through an output
 * stream that replaces the target on Close, so closing it is the step that makes new content
 * visible.
 */
#include "data/tables/Utilites.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "core/Exceptions.h"
#include "core/Files.h"
#include "core/Log.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using korv::test::ReadTextFile;
using korv::test::TempDir;
using korv::test::WriteTextFile;

std::string Text(const korv::Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

void WriteAll(korv::Stream& out, const std::string& text) {
    out.Write(reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

class UtilitesTest : public ::testing::Test {
protected:
    void SetUp() override {
        korv::Files::SetResourcesRoot(resources_.Path().string());
        // This sets a path without creating the folder, which lets tests check that writing
        // creates it and that deleting copes without it.
        korv::Files::SetPersistentDataPath(data_.File("persistent"));
    }
    void TearDown() override { korv::Files::ResetForTests(); }

    TempDir resources_;
    TempDir data_;
};

// A single leading slash or backslash is dropped before the lookup. What is left must name a file:
// an empty path, a folder such as Export and a missing file all give a null stream.
TEST_F(UtilitesTest, LoadBinaryLooksUpShippedResources) {
    WriteTextFile(resources_.File("Export/Cards"), "cards");
    WriteTextFile(resources_.File("Export/Level1_events"), "script");
    struct Case {
        std::string path;
        const char* expected;  // null: no stream
    };
    for (const Case& c : std::vector<Case>{{"Export/Cards", "cards"},
                                           {"/Export/Cards", "cards"},
                                           {"\\Export/Cards", "cards"},
                                           {"", nullptr},
                                           {"/", nullptr},
                                           {"Export/Missing", nullptr},
                                           {"Export", nullptr}}) {
        auto stream = Utilites::LoadBinary(c.path);
        if (!c.expected) {
            EXPECT_EQ(stream, nullptr) << c.path;
            continue;
        }
        ASSERT_NE(stream, nullptr) << c.path;
        EXPECT_EQ(stream->Position(), 0u);
        EXPECT_EQ(Text(stream->ReadToEnd()), c.expected) << c.path;
    }
    // The level name is extended to Export/Level1_events, the file written above.
    auto script = Utilites::GetMissionQuestData("Level1");
    ASSERT_NE(script, nullptr);
    EXPECT_EQ(Text(script->ReadToEnd()), "script");
    EXPECT_EQ(Utilites::GetMissionQuestData("Level2"), nullptr);
}

TEST_F(UtilitesTest, PathsThatLeaveTheirFolderAreRefused) {
    // This file sits beside the persistent folder, exactly where ../secret would lead from there,
    // so an escape would find real content.
    WriteTextFile(data_.File("secret"), "outside");
    // Removing one leading slash from //etc/passwd still leaves an absolute path. The last entry
    // needs its explicit length of 3, because a plain literal would be cut at the zero byte and
    // become the ordinary name x.
    const std::vector<std::string> escapes = {"../secret", "//etc/passwd", "/Export/../../secret", "a/../../secret",
                                              "..\\secret", std::string("x\0y", 3)};
    for (const auto& path : escapes) {
        CapturingLogSink log;
        EXPECT_EQ(Utilites::LoadBinary(path), nullptr) << path;
        EXPECT_TRUE(log.Contains(LogLevel::Error, "leaves the resources folder")) << path;
    }
    // An empty name and a bare .. are refused as well, since neither names a file inside the
    // folder.
    for (const std::string name : {"../secret", "/etc/passwd", "sub/../../secret", "", ".."}) {
        EXPECT_THROW(Utilites::OpenPersistentFileInput(name), korv::ArgumentException) << name;
        EXPECT_THROW(Utilites::OpenPersistentFileOutput(name), korv::ArgumentException) << name;
        EXPECT_THROW(Utilites::DeletePersistentFile(name), korv::ArgumentException) << name;
    }
    // Neither the output nor the delete calls above may have touched the file outside.
    EXPECT_EQ(ReadTextFile(data_.File("secret")), "outside");
}

TEST_F(UtilitesTest, PersistentFilesRoundTrip) {
    EXPECT_EQ(Utilites::OpenPersistentFileInput(Utilites::ACCOUNT_FILE_NAME), nullptr);
    {
        auto out = Utilites::OpenPersistentFileOutput(Utilites::ACCOUNT_FILE_NAME);  // creates the folder
        WriteAll(*out, "record");
        out->Close();
    }
    EXPECT_EQ(ReadTextFile(data_.File("persistent/account")), "record");
    auto in = Utilites::OpenPersistentFileInput("account");
    ASSERT_NE(in, nullptr);
    EXPECT_EQ(Text(in->ReadToEnd()), "record");
    // Releases the reader before its file is deleted.
    in.reset();

    Utilites::DeletePersistentFile("account");
    EXPECT_FALSE(fs::exists(data_.File("persistent/account")));
    EXPECT_NO_THROW(Utilites::DeletePersistentFile("account"));  // already gone
    EXPECT_EQ(Utilites::OpenPersistentFileInput("account"), nullptr);
}

// New content stays apart from the target until Close, so a reader sees either the old file or the
// new one. The old text is longer than the new one to show that no tail of it survives.
TEST_F(UtilitesTest, OutputReplacesTheWholeFileOnClose) {
    WriteTextFile(data_.File("persistent/Level1_saved_game"), "a much longer old content");
    auto out = Utilites::OpenPersistentFileOutput("Level1_saved_game");
    WriteAll(*out, "short");
    // Until closed, readers still see the old file whole.
    EXPECT_EQ(ReadTextFile(data_.File("persistent/Level1_saved_game")), "a much longer old content");
    out->Close();
    EXPECT_EQ(ReadTextFile(data_.File("persistent/Level1_saved_game")), "short");
}

// Destroying an output stream without closing it discards what was written, so an interrupted save
// cannot damage the previous one.
TEST_F(UtilitesTest, AbandonedWriteLeavesTheOldFile) {
    WriteTextFile(data_.File("persistent/account"), "old");
    {
        auto out = Utilites::OpenPersistentFileOutput("account");
        WriteAll(*out, "new but never closed");
    }
    EXPECT_EQ(ReadTextFile(data_.File("persistent/account")), "old");
    // No temporary file is left behind either.
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(data_.File("persistent"))) names.push_back(e.path().filename());
    EXPECT_EQ(names, std::vector<std::string>{"account"});
}

// Deletion covers files directly in the persistent folder, except those whose names are passed in.
// Subfolders stay with their contents, even when empty, which is what keeps the preferences file.
TEST_F(UtilitesTest, DeleteAllPersistentFilesKeepsSubfoldersAndTheFilesNamedKept) {
    Utilites::DeleteAllPersistentFiles();  // no folder yet: nothing happens
    EXPECT_FALSE(fs::exists(data_.File("persistent")));

    WriteTextFile(data_.File("persistent/account"), "a");
    WriteTextFile(data_.File("persistent/Cards.bytes"), "b");
    WriteTextFile(data_.File("persistent/prefs/preferences.json"), "{}");
    WriteTextFile(data_.File("persistent/kept.jsonl"), "c");
    fs::create_directories(data_.File("persistent/empty"));
    Utilites::DeleteAllPersistentFiles({"kept.jsonl"});

    EXPECT_EQ(ReadTextFile(data_.File("persistent/kept.jsonl")), "c");
    EXPECT_FALSE(fs::exists(data_.File("persistent/account")));
    EXPECT_FALSE(fs::exists(data_.File("persistent/Cards.bytes")));
    EXPECT_EQ(ReadTextFile(data_.File("persistent/prefs/preferences.json")), "{}");
    EXPECT_TRUE(fs::is_directory(data_.File("persistent/empty")));
}

// Four threads copy at the same time, so copies that shared one buffer between threads would mix
// their data. Each has its own input and output, and the source bytes are just read.
TEST_F(UtilitesTest, CopyStreamCopiesEverything) {
    // Larger than the shared buffer, with a pattern that shows misplaced chunks.
    korv::Bytes big(100000);
    // i * 7 alone repeats every 256 bytes, so swapped chunks could look right. The added i / 251
    // breaks that: byte 0 is 0, while byte 256 is 1792 + 1, which is 1 after truncation.
    for (size_t i = 0; i < big.size(); ++i) big[i] = static_cast<uint8_t>(i * 7 + i / 251);
    // Sized before the threads start, because they hold references to the elements and growing the
    // vector would invalidate them.
    std::vector<korv::MemoryStream> outs(4);
    std::vector<std::thread> threads;
    for (auto& out : outs) {
        threads.emplace_back([&big, &out] {
            korv::MemoryStream in(big);
            Utilites::CopyStream(in, out);
        });
    }
    // All threads must finish before their outputs are compared.
    for (auto& t : threads) t.join();
    for (const auto& out : outs) EXPECT_EQ(out.Buffer(), big);

    korv::MemoryStream empty, target;
    Utilites::CopyStream(empty, target);
    EXPECT_EQ(target.Length(), 0u);
}

// Sets (or, with null, unsets) an environment variable for a scope.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // The old value is copied at once, since setenv may invalidate the pointer getenv
        // returned. If the variable was unset, saved_ stays empty and the destructor unsets it
        // again instead of leaving an empty value.
        if (const char* old = std::getenv(name)) saved_ = old;
        if (value) ::setenv(name, value, 1);
        else ::unsetenv(name);
    }
    ~ScopedEnv() {
        if (saved_) ::setenv(name_, saved_->c_str(), 1);
        else ::unsetenv(name_);
    }

private:
    // The name is not copied, so it must outlive the object; the tests pass literals.
    const char* name_;
    std::optional<std::string> saved_;
};

// A resource the root lacks comes from the first fallback folder that has it;
// one the root has is the root's, and one nowhere is named in the root.
TEST_F(UtilitesTest, ResourceFilesTheRootLacksComeFromTheFirstFallbackThatHasThem) {
    TempDir first, second;
    WriteTextFile(resources_.File("Textures/Shared.png"), "root");
    WriteTextFile(first.File("Textures/Shared.png"), "first");
    WriteTextFile(first.File("Textures/Drawn.png"), "first");
    WriteTextFile(second.File("Textures/Drawn.png"), "second");
    WriteTextFile(second.File("Textures/Late.png"), "second");
    // The order of this list decides: Drawn.png exists in both folders and must come from first,
    // while Late.png is found only in second.
    korv::Files::SetResourceFallbacks({first.Path().string(), second.Path().string()});
    struct Case {
        const char* path;
        std::string expected;
    };
    for (const Case& c : std::vector<Case>{{"Textures/Shared.png", resources_.File("Textures/Shared.png")},
                                           {"Textures/Drawn.png", first.File("Textures/Drawn.png")},
                                           {"Textures/Late.png", second.File("Textures/Late.png")},
                                           {"Textures/Missing.png", resources_.File("Textures/Missing.png")}}) {
        auto file = korv::Files::ResourceFile(c.path);
        ASSERT_TRUE(file) << c.path;
        // Compared as paths, so that repeated separators make no difference.
        EXPECT_EQ(fs::path(*file), fs::path(c.expected)) << c.path;
    }
    // A missing file still gets a path, but one that leaves the folder gets none, even though the
    // name exists in a fallback.
    EXPECT_FALSE(korv::Files::ResourceFile("../Textures/Drawn.png"));
    korv::Files::ResetForTests();
    EXPECT_TRUE(korv::Files::ResourceFallbacks().empty());
}

// KORVANE_DATA wins when it is set and not empty. Next comes XDG_DATA_HOME with korvane appended,
// but a relative value there is ignored, as the third row shows. The last choice is
// .local/share/korvane under HOME. The resources folder falls back to the current directory when
// its variable is unset or empty.
TEST(FilesTest, DefaultsComeFromTheEnvironment) {
    struct Case {
        const char *data, *xdg, *home, *resources;
        const char *expectedData, *expectedResources;
    };
    for (const Case& c : std::vector<Case>{
             {"/k/data", "/x", "/h", "/k/res", "/k/data", "/k/res"},
             {nullptr, "/x/share", "/h", nullptr, "/x/share/korvane", "."},
             {"", "relative", "/h", "", "/h/.local/share/korvane", "."},
             {nullptr, nullptr, "/h", nullptr, "/h/.local/share/korvane", "."},
         }) {
        ScopedEnv data("KORVANE_DATA", c.data), xdg("XDG_DATA_HOME", c.xdg), home("HOME", c.home),
            res("KORVANE_RESOURCES", c.resources);
        // Drops the path set by the previous row, so that the variables of this row are consulted.
        korv::Files::ResetForTests();
        EXPECT_EQ(korv::Files::PersistentDataPath(), c.expectedData);
        EXPECT_EQ(korv::Files::ResourcesRoot(), c.expectedResources);
        // An explicitly set path overrides the environment until the next reset.
        korv::Files::SetPersistentDataPath("/set");
        EXPECT_EQ(korv::Files::PersistentDataPath(), "/set");
        EXPECT_EQ(korv::Files::PersistentFile("account"), "/set/account");
    }
    // Runs after the last row's variables are restored and removes /set, which would otherwise
    // remain for later tests.
    korv::Files::ResetForTests();
}

}  // namespace
