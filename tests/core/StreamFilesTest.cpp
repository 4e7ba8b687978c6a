// Whole-file reads: one buffer of the file's size, a missing file told apart
// from a failing one.

#include <gtest/gtest.h>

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

}  // namespace
