/*
 * Checks that zip archives held in memory can be read and written, and that bad input is refused
 * with a usable error. The tests build an archive, read it back under a size limit and compare
 * bytes, names or messages. ErrorOf turns a refusal into its text, so that one assertion can check
 * it.
 */
#include <gtest/gtest.h>

#include "core/Exceptions.h"
#include "core/ZipArchive.h"
#include "support/ZipBuilder.h"

using korv::Bytes;
using korv::ReadFirstZipEntry;

namespace {

// Returns an empty string when the read succeeds, so a non-empty result means refusal. Any other
// exception type passes through and fails the test.
std::string ErrorOf(const Bytes& archive, size_t maxSize) {
    try {
        ReadFirstZipEntry(archive, maxSize);
    } catch (const korv::InvalidDataException& e) {
        return e.what();
    }
    return "";
}

TEST(ZipArchiveTest, FirstEntryIsInflated) {
    Bytes first(5000, 'a');
    first.back() = 'z';
    Bytes archive = korv::testing::ZipArchive({{"first", first}, {"second", Bytes{1, 2, 3}}});
    // The limit equals the entry's size, so the limit itself is still allowed.
    EXPECT_EQ(ReadFirstZipEntry(archive, 5000), first);
}

TEST(ZipArchiveTest, EmptyEntryIsEmpty) {
    EXPECT_EQ(ReadFirstZipEntry(korv::testing::ZipArchive({{"empty", {}}}), 10), Bytes{});
}

TEST(ZipArchiveTest, FaultsAreNamed) {
    Bytes corrupt = korv::testing::ZipArchive({{"file", Bytes(3000, 'q')}});
    // The local header takes 30 bytes and the name "file" 4, so without extra fields the data
    // starts at offset 34.
    corrupt[40] ^= 0xFF;  // inside the deflated data

    EXPECT_NE(ErrorOf({}, 100), "");
    EXPECT_NE(ErrorOf(Bytes{'h', 'e', 'l', 'l', 'o'}, 100).find("Not a zip archive"), std::string::npos);
    EXPECT_EQ(ErrorOf(korv::testing::ZipArchive({}), 100), "The zip archive has no entry");
    EXPECT_NE(ErrorOf(corrupt, 10000), "");
    EXPECT_NE(ErrorOf(korv::testing::ZipArchive({{"big", Bytes(101, 'x')}}), 100).find("more than the 100"),
              std::string::npos);
}

}  // namespace

namespace {

TEST(ZipArchiveTest, WrittenArchivesReadBackByNameAndRepeatByteForByte) {
    std::vector<std::pair<std::string, Bytes>> entries = {{"b/second", Bytes(4000, 's')}, {"first", Bytes{1, 2, 3}}};
    Bytes archive = korv::WriteZipArchive(entries);
    EXPECT_EQ(korv::WriteZipArchive(entries), archive);
    korv::ZipReader reader(archive);
    EXPECT_EQ(reader.EntryNames(), (std::vector<std::string>{"b/second", "first"}));
    EXPECT_EQ(reader.ReadEntry("first", 3), (Bytes{1, 2, 3}));
    EXPECT_FALSE(reader.HasEntry("absent"));
    EXPECT_THROW(reader.ReadEntry("absent", 10), korv::InvalidDataException);
    // One byte below the entry's 4000.
    EXPECT_THROW(reader.ReadEntry("b/second", 3999), korv::InvalidDataException);
    EXPECT_THROW(korv::ZipReader(Bytes{'n', 'o'}), korv::InvalidDataException);
}

}  // namespace
