#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "core/Exceptions.h"
#include "core/Stream.h"
#include "data/serialization/BinaryReader.h"
#include "data/serialization/BinaryWriter.h"

namespace korv {
namespace {

// A stream that hands out one byte per read, so the reader cannot decode in place.
class TrickleStream : public Stream {
public:
    explicit TrickleStream(Bytes bytes) : bytes_(std::move(bytes)) {}
    size_t Read(uint8_t* buffer, size_t count) override {
        if (count == 0 || position_ >= bytes_.size()) return 0;
        buffer[0] = bytes_[position_++];
        return 1;
    }

private:
    Bytes bytes_;
    size_t position_ = 0;
};

Bytes Written(const std::function<void(BinaryWriter&)>& write) {
    MemoryStream stream;
    BinaryWriter writer(stream);
    write(writer);
    return stream.ToArray();
}

struct EncodingCase {
    const char* name;
    std::function<void(BinaryWriter&)> write;
    Bytes expected;
};

// The memory stream keeps spare room past what was written: its bytes are
// exactly those written, overwriting keeps the length, and a gap left by a
// position past the end reads as zeros.
TEST(BinaryWriterTest, MemoryStreamHoldsExactlyTheBytesWritten) {
    MemoryStream stream;
    {
        BinaryWriter writer(stream);
        for (int32_t i = 0; i < 100; ++i) writer.Write(i);
    }
    EXPECT_EQ(stream.Length(), 400u);
    EXPECT_EQ(stream.Buffer().size(), 400u);
    stream.SetPosition(4);
    BinaryWriter(stream).Write(int32_t{-1});
    EXPECT_EQ(stream.Length(), 400u);
    stream.SetPosition(402);
    BinaryWriter(stream).Write(uint8_t{7});
    const Bytes bytes = stream.ToArray();
    ASSERT_EQ(bytes.size(), 403u);
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 4, bytes.begin() + 8), (std::vector<uint8_t>{0xFF, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 396, bytes.end()), (std::vector<uint8_t>{99, 0, 0, 0, 0, 0, 7}));
    MemoryStream moved(std::move(stream));
    EXPECT_EQ(stream.Length(), 0u);
    EXPECT_EQ(moved.ToArray(), bytes);
    EXPECT_EQ(moved.TakeBytes(), bytes);
    EXPECT_EQ(moved.Length(), 0u);
}

TEST(BinaryWriterTest, EncodingsByteForByte) {
    const std::vector<EncodingCase> cases = {
        {"byte", [](BinaryWriter& w) { w.Write(uint8_t{0xAB}); }, {0xAB}},
        {"sbyte", [](BinaryWriter& w) { w.Write(int8_t{-2}); }, {0xFE}},
        {"true", [](BinaryWriter& w) { w.Write(true); }, {0x01}},
        {"false", [](BinaryWriter& w) { w.Write(false); }, {0x00}},
        {"int16", [](BinaryWriter& w) { w.Write(int16_t{-2}); }, {0xFE, 0xFF}},
        {"uint16", [](BinaryWriter& w) { w.Write(uint16_t{0x1234}); }, {0x34, 0x12}},
        {"int32", [](BinaryWriter& w) { w.Write(int32_t{0x01020304}); }, {0x04, 0x03, 0x02, 0x01}},
        {"int32 negative", [](BinaryWriter& w) { w.Write(int32_t{-1}); }, {0xFF, 0xFF, 0xFF, 0xFF}},
        {"uint32", [](BinaryWriter& w) { w.Write(uint32_t{0x80000000u}); }, {0x00, 0x00, 0x00, 0x80}},
        {"int64", [](BinaryWriter& w) { w.Write(int64_t{0x0102030405060708}); },
         {0x08, 0x07, 0x06, 0x05, 0x04, 0x03, 0x02, 0x01}},
        {"uint64", [](BinaryWriter& w) { w.Write(uint64_t{1}); }, {1, 0, 0, 0, 0, 0, 0, 0}},
        {"float", [](BinaryWriter& w) { w.Write(1.0f); }, {0x00, 0x00, 0x80, 0x3F}},
        {"float negative", [](BinaryWriter& w) { w.Write(-2.5f); }, {0x00, 0x00, 0x20, 0xC0}},
        {"double", [](BinaryWriter& w) { w.Write(1.0); }, {0, 0, 0, 0, 0, 0, 0xF0, 0x3F}},
        {"empty string", [](BinaryWriter& w) { w.Write(std::string()); }, {0x00}},
        {"ascii string", [](BinaryWriter& w) { w.Write("ab"); }, {0x02, 'a', 'b'}},
        {"utf-8 string", [](BinaryWriter& w) { w.Write(std::string("\xC3\xA9")); }, {0x02, 0xC3, 0xA9}},
        {"varint 0", [](BinaryWriter& w) { w.Write7BitEncodedInt(0); }, {0x00}},
        {"varint 127", [](BinaryWriter& w) { w.Write7BitEncodedInt(127); }, {0x7F}},
        {"varint 128", [](BinaryWriter& w) { w.Write7BitEncodedInt(128); }, {0x80, 0x01}},
        {"varint 16383", [](BinaryWriter& w) { w.Write7BitEncodedInt(16383); }, {0xFF, 0x7F}},
        {"varint 16384", [](BinaryWriter& w) { w.Write7BitEncodedInt(16384); }, {0x80, 0x80, 0x01}},
        {"varint -1", [](BinaryWriter& w) { w.Write7BitEncodedInt(-1); }, {0xFF, 0xFF, 0xFF, 0xFF, 0x0F}},
    };
    for (const auto& c : cases) EXPECT_EQ(Written(c.write), c.expected) << c.name;

    Bytes longString = Written([](BinaryWriter& w) { w.Write(std::string(128, 'x')); });
    ASSERT_EQ(longString.size(), 130u);
    EXPECT_EQ(longString[0], 0x80);
    EXPECT_EQ(longString[1], 0x01);
}

// Reads through each kind of input the reader supports.
enum class Input { Span, Memory, SpanStream, Streamed };

void WithReader(Input input, const Bytes& bytes, const std::function<void(BinaryReader&)>& read) {
    switch (input) {
        case Input::Span: {
            BinaryReader r{std::span<const uint8_t>(bytes)};
            read(r);
            break;
        }
        case Input::Memory: {
            MemoryStream m(bytes);
            BinaryReader r(m);
            read(r);
            break;
        }
        case Input::SpanStream: {
            SpanStream s(bytes);
            BinaryReader r(s);
            read(r);
            break;
        }
        case Input::Streamed: {
            TrickleStream t(bytes);
            BinaryReader r(t);
            read(r);
            break;
        }
    }
}

class BinaryReaderTest : public ::testing::TestWithParam<Input> {};

TEST_P(BinaryReaderTest, ReadsBackWhatWasWritten) {
    Bytes bytes = Written([](BinaryWriter& w) {
        w.Write(uint8_t{200});
        w.Write(int8_t{-100});
        w.Write(true);
        w.Write(int16_t{-30000});
        w.Write(uint16_t{60000});
        w.Write(int32_t{-123456789});
        w.Write(uint32_t{4000000000u});
        w.Write(int64_t{-1234567890123});
        w.Write(uint64_t{18000000000000000000ull});
        w.Write(3.25f);
        w.Write(-0.1);
        w.Write(std::string(200, 'q'));
        w.Write7BitEncodedInt(16384);
    });
    WithReader(GetParam(), bytes, [](BinaryReader& r) {
        EXPECT_EQ(r.ReadByte(), 200);
        EXPECT_EQ(r.ReadSByte(), -100);
        EXPECT_TRUE(r.ReadBoolean());
        EXPECT_EQ(r.ReadInt16(), -30000);
        EXPECT_EQ(r.ReadUInt16(), 60000);
        EXPECT_EQ(r.ReadInt32(), -123456789);
        EXPECT_EQ(r.ReadUInt32(), 4000000000u);
        EXPECT_EQ(r.ReadInt64(), -1234567890123);
        EXPECT_EQ(r.ReadUInt64(), 18000000000000000000ull);
        EXPECT_EQ(r.ReadSingle(), 3.25f);
        EXPECT_EQ(r.ReadDouble(), -0.1);
        EXPECT_EQ(r.ReadString(), std::string(200, 'q'));
        EXPECT_EQ(r.Read7BitEncodedInt(), 16384);
        EXPECT_THROW(r.ReadByte(), EndOfStreamException);
    });
}

TEST_P(BinaryReaderTest, ReadingPastTheEndThrowsEndOfStream) {
    const std::vector<std::pair<Bytes, std::function<void(BinaryReader&)>>> cases = {
        {{}, [](BinaryReader& r) { r.ReadByte(); }},
        {{1, 2, 3}, [](BinaryReader& r) { r.ReadInt32(); }},
        {{1, 2, 3, 4, 5, 6, 7}, [](BinaryReader& r) { r.ReadDouble(); }},
        {{0x80}, [](BinaryReader& r) { r.Read7BitEncodedInt(); }},
        {{0x05, 'a', 'b'}, [](BinaryReader& r) { r.ReadString(); }},
        // A length of 2^31 - 1 with two bytes behind it: no huge buffer, just the end.
        {{0xFF, 0xFF, 0xFF, 0xFF, 0x07, 'a', 'b'}, [](BinaryReader& r) { r.ReadString(); }},
        {{1, 2}, [](BinaryReader& r) { r.ReadBytes(3); }},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        WithReader(GetParam(), cases[i].first, [&](BinaryReader& r) {
            EXPECT_THROW(cases[i].second(r), EndOfStreamException) << "case " << i;
        });
    }
}

TEST_P(BinaryReaderTest, MalformedLengthsAreRejected) {
    WithReader(GetParam(), {0x80, 0x80, 0x80, 0x80, 0x10}, [](BinaryReader& r) {
        EXPECT_THROW(r.Read7BitEncodedInt(), FormatException);
    });
    WithReader(GetParam(), {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01}, [](BinaryReader& r) {
        EXPECT_THROW(r.Read7BitEncodedInt(), FormatException);
    });
    // A varint of -1 as a string length.
    WithReader(GetParam(), {0xFF, 0xFF, 0xFF, 0xFF, 0x0F}, [](BinaryReader& r) {
        EXPECT_THROW(r.ReadString(), IOException);
    });
}

const char* NameOf(Input input) {
    static const char* const names[] = {"Span", "Memory", "SpanStream", "Streamed"};
    return names[static_cast<int>(input)];
}
void PrintTo(Input input, std::ostream* os) { *os << NameOf(input); }
std::string InputName(const ::testing::TestParamInfo<Input>& info) { return NameOf(info.param); }

INSTANTIATE_TEST_SUITE_P(Inputs, BinaryReaderTest,
                         ::testing::Values(Input::Span, Input::Memory, Input::SpanStream, Input::Streamed), InputName);

TEST(BinaryReaderCountTest, ChecksCountsAgainstTheBytesLeft) {
    struct Case {
        int32_t count;
        size_t elementSize;
        size_t bytesAfter;
        bool ok;
    };
    for (const Case& c : std::vector<Case>{{0, 4, 0, true},
                                           {3, 4, 12, true},
                                           {4, 4, 12, false},
                                           {-1, 1, 8, false},
                                           {std::numeric_limits<int32_t>::max(), 1, 8, false},
                                           {5, 0, 0, true}}) {
        Bytes bytes = Written([&](BinaryWriter& w) { w.Write(c.count); });
        bytes.resize(bytes.size() + c.bytesAfter);
        BinaryReader r{std::span<const uint8_t>(bytes)};
        if (c.ok) {
            EXPECT_EQ(r.ReadCount("items", c.elementSize), c.count);
        } else {
            try {
                r.ReadCount("items", c.elementSize);
                ADD_FAILURE() << "count " << c.count << " accepted";
            } catch (const korv::Exception& e) {
                // Negative is malformed; too many for the bytes left means the input ends early.
                EXPECT_STREQ(e.TypeName(), c.count < 0 ? "InvalidDataException" : "EndOfStreamException");
                EXPECT_NE(std::string(e.what()).find("items"), std::string::npos) << e.what();
            }
        }
    }
}

TEST(BinaryReaderStreamTest, MemoryStreamPositionFollowsTheReader) {
    MemoryStream m(Bytes{1, 0, 0, 0, 9, 9});
    {
        BinaryReader r(m);
        EXPECT_EQ(r.ReadInt32(), 1);
        EXPECT_EQ(r.Remaining(), 2u);
    }
    EXPECT_EQ(m.Position(), 4u);
}

}  // namespace
}  // namespace korv
