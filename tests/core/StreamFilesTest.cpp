// Whole-file reads: one buffer of the file's size, a missing file told apart
// from a failing one, a bound on the size; the atomic writer on a disk that
// fails it; a damaged file moved aside.

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <sys/stat.h>

#include "core/Exceptions.h"
#include "core/Stream.h"
#include "support/TempDir.h"

namespace {

using korv::Bytes;
using korv::test::TempDir;

TEST(StreamFilesTest, ReadsAWholeFileOfEverySize) {
    TempDir dir;
    for (size_t size : {size_t{0}, size_t{1}, size_t{4095}, size_t{4096}, size_t{70000}}) {
        Bytes bytes(size);
        for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<uint8_t>(i * 31);
        const std::string path = dir.File("f" + std::to_string(size));
        korv::WriteAllBytes(path, bytes);
        EXPECT_EQ(korv::ReadAllBytes(path), bytes) << size;
        EXPECT_EQ(korv::ReadFileIfExists(path), bytes) << size;
    }
}

TEST(StreamFilesTest, NoRegularFileIsNullopt) {
    TempDir dir;
    EXPECT_EQ(korv::ReadFileIfExists(dir.File("missing")), std::nullopt);
    EXPECT_EQ(korv::ReadFileIfExists(dir.File("missing/below")), std::nullopt);
    EXPECT_EQ(korv::ReadFileIfExists(dir.Path().string()), std::nullopt);
    const std::string fifo = dir.File("pipe");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_EQ(korv::ReadFileIfExists(fifo), std::nullopt);  // and does not wait for a writer
    EXPECT_THROW(korv::ReadAllBytes(dir.File("missing")), korv::IOException);
}

// A read that fails is an error, never a shorter file: the process's own memory
// file fails its first read at offset 0.
TEST(StreamFilesTest, AReadThatFailsThrows) {
    if (!std::filesystem::exists("/proc/self/mem")) GTEST_SKIP() << "no /proc";
    EXPECT_THROW(korv::ReadFileIfExists("/proc/self/mem"), korv::IOException);
    TempDir dir;
    EXPECT_THROW(korv::ReadAllBytes(dir.Path().string()), korv::IOException);
}

TEST(StreamFilesTest, ABoundRefusesALargerFileUnreadAndNamesIt) {
    TempDir dir;
    const std::string path = dir.File("big");
    korv::WriteAllBytes(path, Bytes(11, 7));
    EXPECT_EQ(korv::ReadFileIfExists(path, 11, "big"), Bytes(11, 7));
    EXPECT_EQ(korv::ReadFileIfExists(dir.File("missing"), 11, "missing"), std::nullopt);
    try {
        korv::ReadFileIfExists(path, 10, "data/big");
        ADD_FAILURE() << "read past its bound";
    } catch (const korv::InvalidDataException& e) {
        EXPECT_STREQ(e.what(), "data/big: 11 bytes, more than the 10 a file of its kind may hold");
    }
}

// A write that a full disk or a read-only folder refuses throws naming the
// disk's error, and the file keeps what it held; nothing is left beside it.
TEST(StreamFilesTest, AFailedAtomicWriteKeepsTheOldFile) {
    for (const int error : {ENOSPC, EROFS, EACCES}) {
        TempDir dir;
        const std::string path = dir.File("account");
        korv::WriteAllBytes(path, Bytes{1, 2, 3});
        {
            korv::ScopedWriteFault fault(dir.Path().string(), error);
            try {
                korv::WriteAllBytes(path, Bytes(5000, 9));
                ADD_FAILURE() << "the write went through: " << std::strerror(error);
            } catch (const korv::IOException& e) {
                EXPECT_NE(std::string(e.what()).find(std::strerror(error)), std::string::npos) << e.what();
            }
        }
        EXPECT_EQ(korv::ReadAllBytes(path), (Bytes{1, 2, 3})) << std::strerror(error);
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1) << std::strerror(error);
        korv::WriteAllBytes(path, Bytes{4});  // the fault gone, writes go through again
        EXPECT_EQ(korv::ReadAllBytes(path), Bytes{4});
    }
}

TEST(StreamFilesTest, ADamagedFileIsMovedAsideOverAnOlderOne) {
    TempDir dir;
    const std::string path = dir.File("saved");
    korv::WriteAllBytes(path, Bytes{1});
    EXPECT_EQ(korv::MoveFileAside(path), path + ".corrupt");
    korv::WriteAllBytes(path, Bytes{2});
    korv::MoveFileAside(path);
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_EQ(korv::ReadAllBytes(path + ".corrupt"), Bytes{2});
    EXPECT_THROW(korv::MoveFileAside(path), korv::IOException);
}

}  // namespace
