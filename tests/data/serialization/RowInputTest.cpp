// The row input: values read on its own cursor over in-memory bytes, the
// reader's position handed back once, and the reads it leaves to the reader
// (long lengths, the end of the bytes, bad counts, streams) giving the reader's
// values and errors.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/Exceptions.h"
#include "core/Stream.h"
#include "data/serialization/BinaryWriter.h"
#include "data/serialization/RowInput.h"

namespace korv {
namespace {

// A stream that hands out one byte per read, so nothing is decoded in place.
class TrickleStream : public Stream {
public:
    explicit TrickleStream(const Bytes& bytes) : bytes_(bytes) {}
    size_t Read(uint8_t* buffer, size_t count) override {
        if (count == 0 || position_ >= bytes_.size()) return 0;
        buffer[0] = bytes_[position_++];
        return 1;
    }

private:
    const Bytes& bytes_;
    size_t position_ = 0;
};

struct Values {
    int32_t number = 0;
    std::string shortText, mediumText, longText;
    float fraction = 0;
    bool flag = false;
    std::vector<int32_t> numbers;
    int32_t count = 0;
};

// The strings take one, two and three length bytes; the last one is read by the reader.
Bytes Written() {
    MemoryStream stream;
    BinaryWriter writer(stream);
    writer.Write(int32_t{-7});
    writer.Write(std::string("abc"));
    writer.Write(std::string(300, 'm'));
    writer.Write(std::string(20000, 'l'));
    writer.Write(0.25f);
    writer.Write(true);
    writer.Write(int32_t{3});
    for (int32_t v : {4, 5, 6}) writer.Write(v);
    writer.Write(int32_t{2});  // a count of two 1-byte elements: the bytes after it
    writer.Write(uint8_t{0xAA});
    writer.Write(uint8_t{0xBB});
    return stream.ToArray();
}

Values ReadAll(BinaryReader& reader) {
    Values v;
    RowInput input(reader);
    v.number = input.ReadInt32();
    v.shortText = input.ReadString();
    v.mediumText = input.ReadString();
    std::string scratch;
    v.longText = std::string(input.ReadStringView(scratch));
    v.fraction = input.ReadSingle();
    v.flag = input.ReadBoolean();
    const int32_t n = input.ReadCount("numbers", sizeof(int32_t));
    if (!input.ReadInt32s(static_cast<size_t>(n), v.numbers))
        for (int32_t i = 0; i < n; ++i) v.numbers.push_back(input.ReadInt32());
    v.count = input.ReadCount("bytes", 1);
    return v;
}

void ExpectValues(const Values& v, const char* what) {
    EXPECT_EQ(v.number, -7) << what;
    EXPECT_EQ(v.shortText, "abc") << what;
    EXPECT_EQ(v.mediumText, std::string(300, 'm')) << what;
    EXPECT_EQ(v.longText, std::string(20000, 'l')) << what;
    EXPECT_EQ(v.fraction, 0.25f) << what;
    EXPECT_TRUE(v.flag) << what;
    EXPECT_EQ(v.numbers, (std::vector<int32_t>{4, 5, 6})) << what;
    EXPECT_EQ(v.count, 2) << what;
}

TEST(RowInput, ReadsBytesInPlaceAndFromStreamsAlikeAndHandsThePositionBack) {
    const Bytes bytes = Written();
    {
        BinaryReader reader{std::span<const uint8_t>(bytes)};
        ExpectValues(ReadAll(reader), "in place");
        EXPECT_EQ(reader.ReadByte(), 0xAA);  // the reader goes on after what the input read
        EXPECT_EQ(reader.Remaining(), 1u);
    }
    {
        MemoryStream memory{Bytes(bytes)};
        {
            BinaryReader reader(memory);
            ExpectValues(ReadAll(reader), "memory stream");
        }
        EXPECT_EQ(memory.Position(), bytes.size() - 2);
    }
    {
        TrickleStream stream(bytes);
        BinaryReader reader(stream);
        ExpectValues(ReadAll(reader), "stream");
        EXPECT_EQ(reader.ReadByte(), 0xAA);
    }
}

// Near the end of the bytes the reads fail as the reader's own do.
TEST(RowInput, ReadsPastTheEndFailAsTheReadersDo) {
    struct Case {
        const char* what;
        Bytes bytes;
        std::function<void(RowInput&)> read;
        std::string error;
    };
    const std::vector<Case> cases = {
        {"int", {0x01, 0x02, 0x03}, [](RowInput& in) { in.ReadInt32(); }, "Unable to read beyond the end of the stream."},
        {"byte", {}, [](RowInput& in) { in.ReadByte(); }, "Unable to read beyond the end of the stream."},
        {"string longer than the bytes", {0x05, 'a', 'b'}, [](RowInput& in) { in.ReadString(); },
         "Unable to read beyond the end of the stream."},
        {"count beyond the bytes", {0x02, 0x00, 0x00, 0x00, 0x01}, [](RowInput& in) { in.ReadCount("things", 4); },
         "Count 2 for things exceeds the 1 bytes left"},
        {"negative count", {0xFF, 0xFF, 0xFF, 0xFF}, [](RowInput& in) { in.ReadCount("things", 4); },
         "Negative count -1 for things"},
    };
    for (const Case& c : cases) {
        BinaryReader reader{std::span<const uint8_t>(c.bytes)};
        RowInput input(reader);
        try {
            c.read(input);
            ADD_FAILURE() << c.what << ": no exception";
        } catch (const Exception& e) {
            EXPECT_EQ(std::string(e.what()), c.error) << c.what;
        }
    }
}

}  // namespace
}  // namespace korv
