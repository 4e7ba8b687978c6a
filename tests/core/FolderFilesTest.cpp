// Files read through a folder held open: the same answers as a read by path,
// and only plain names.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "core/Exceptions.h"
#include "core/FolderFiles.h"
#include "support/TempDir.h"

namespace {

using korv::Bytes;
using korv::OpenFolder;
using korv::test::TempDir;

TEST(FolderFilesTest, ReadsWhatAReadByPathReads) {
    TempDir dir;
    const Bytes bytes{1, 2, 3, 250};
    korv::WriteAllBytes(dir.File("table"), bytes);
    korv::WriteAllBytes(dir.File("empty"), {});
    std::filesystem::create_directory(dir.Path() / "sub");
    // Opening a named pipe for reading normally blocks until a writer appears, so a reader that
    // didn't allow for this would hang here.
    ASSERT_EQ(::mkfifo(dir.File("pipe").c_str(), 0600), 0);

    const OpenFolder folder(dir.Path().string());
    ASSERT_TRUE(folder.Valid());
    EXPECT_EQ(folder.ReadFileIfExists("table"), bytes);
    // An empty file gives empty bytes, which differs from the nullopt for a name that is missing
    // or isn't a regular file.
    EXPECT_EQ(folder.ReadFileIfExists("empty"), Bytes());
    for (const char* absent : {"missing", "sub", "pipe"}) EXPECT_EQ(folder.ReadFileIfExists(absent), std::nullopt) << absent;
}

TEST(FolderFilesTest, OnlyPlainNamesAreRead) {
    // The last name holds a zero byte and needs its length given, as a C string would end after
    // the a.
    for (const std::string& name :
         std::vector<std::string>{"", ".", "..", "../table", "sub/table", "a\\b", std::string("a\0b", 3)}) {
        EXPECT_FALSE(OpenFolder::IsPlainName(name)) << name;
    }
    EXPECT_TRUE(OpenFolder::IsPlainName("Cards"));
    // Leading dots are allowed; "." and ".." are refused as whole names.
    EXPECT_TRUE(OpenFolder::IsPlainName("..hidden"));

    TempDir dir;
    const OpenFolder folder(dir.Path().string());
    EXPECT_THROW(folder.ReadFileIfExists("../escape"), korv::ArgumentException);
    // Opening a missing folder doesn't throw. The failure shows in Valid(), and reading from it
    // anyway throws.
    const OpenFolder missing(dir.File("missing"));
    EXPECT_FALSE(missing.Valid());
    EXPECT_THROW(missing.ReadFileIfExists("table"), korv::ArgumentException);
}

// A read that fails midway is an error naming the file, never a shorter file.
TEST(FolderFilesTest, AReadThatFailsThrows) {
    if (!std::filesystem::exists("/proc/self/mem")) GTEST_SKIP() << "no /proc";
    const OpenFolder folder("/proc/self");
    // The file opens normally, but reading from offset 0 fails because nothing is mapped at
    // address 0.
    EXPECT_THROW(folder.ReadFileIfExists("mem"), korv::IOException);
}

}  // namespace
