/*
 * Turns protocol frames into bytes and back, and checks what both directions refuse. A frame
 * starts with a four-byte length, lowest byte first, that counts the kind byte and the body after
 * it. DecodeFrame takes the bytes behind that header, while FrameReader takes the raw stream,
 * keeps an unfinished frame between calls to Append, and hands out whole frames from Next. Objects
 * can travel directly or by way of their table, and both routes must agree in bytes and in
 * refusals. Limits on frame length, element count and nesting depth end in a WireFormatException.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/serialization/Serializer.h"
#include "protocol/net/Frame.h"
#include "protocol/net/ValueCodec.h"

namespace korv::net {
namespace {

// The value is a 64-bit integer although it is small, so it takes eight bytes in the frame
// whatever its size.
DataTable OneEntry() {
    DataTable table;
    table.Add(250, Value(int64_t{2}));
    return table;
}

// Gives the message of the refusal, or an empty string if the bytes decode. Other exception types
// are not caught, so they escape and fail the calling test.
std::string RefusalOf(const Bytes& kindAndBody) {
    try {
        DecodeFrame(kindAndBody);
    } catch (const WireFormatException& e) {
        return e.what();
    }
    return "";
}

// Pins the wire format, so a change of layout shows here even if encoder and decoder change
// together. Numbers go lowest byte first: the ping token 0x01020304 becomes 4, 3, 2, 1, and the
// return code -2 becomes 0xFE, 0xFF.
TEST(Frame, GoldenBytesOfEachKind) {
    const std::vector<std::pair<Frame, Bytes>> cases = {
        {Frame::Hello("Ab"), {5, 0, 0, 0, 1, 1, 2, 'A', 'b'}},
        {Frame::HelloAck(HelloResult::BadVersion), {2, 0, 0, 0, 2, 2}},
        {Frame::Request(19, RequestFlags::Encrypt | RequestFlags::Reliable, 0, OneEntry()),
         {15, 0, 0, 0, 3, 19, 3, 0, 1, 250, 5, 2, 0, 0, 0, 0, 0, 0, 0}},
        {Frame::Response(13, -2, "no", DataTable()), {8, 0, 0, 0, 4, 13, 0xFE, 0xFF, 2, 'n', 'o', 0}},
        {Frame::Event(DataTable()), {2, 0, 0, 0, 5, 0}},
        {Frame::Ping(0x01020304), {5, 0, 0, 0, 6, 4, 3, 2, 1}},
        {Frame::Pong(7), {5, 0, 0, 0, 7, 7, 0, 0, 0}},
        {Frame::Close(CloseReason::ProtocolError), {2, 0, 0, 0, 8, 1}},
    };
    for (const auto& [frame, bytes] : cases) {
        SCOPED_TRACE(static_cast<int>(frame.kind));
        const Bytes encoded = EncodeFrame(frame);
        EXPECT_EQ(encoded, bytes);
        // The decoder expects the kind byte first, so the length header is skipped.
        const Frame back = DecodeFrame({encoded.data() + kFrameHeaderBytes, encoded.size() - kFrameHeaderBytes});
        // The decoded frame is checked by encoding it again, which covers whatever fields its kind
        // writes.
        EXPECT_EQ(EncodeFrame(back), bytes);
    }
    // A request from a table the caller keeps; a null table travels empty.
    const DataTable table = OneEntry();
    // Case 2 is the request above. Its Encrypt and Reliable flags together make the 3 passed here.
    EXPECT_EQ(EncodeRequest(19, 3, 0, &table), cases[2].second);
    EXPECT_EQ(EncodeRequest(1, 2, 0, nullptr), (Bytes{5, 0, 0, 0, 3, 1, 2, 0, 0}));
}

// A message read straight from a frame's table.
struct Note : Serializable {
    int32_t number = 0;
    std::string text;
    std::vector<int32_t> values;
    KORV_SERIALIZABLE(Note)
};
// The info is built once, on first use, and shared afterwards. The numbers are the keys of the
// fields in the table. Only key 0 is required, so a table may lack the text and the values, but an
// empty table cannot be read into a Note.
const ClassInfo& Note::StaticClassInfo() {
    static const ClassInfo info = ClassBuilder<Note>("Note", "Tests.Note", SendableMarker::Own)
                                      .Field<&Note::number>("number", 0)
                                      .Optional<&Note::text>("text", 1)
                                      .Optional<&Note::values>("values", 2)
                                      .Build();
    return info;
}

// Encoding the object directly must give the same bytes as building its table first and encoding
// that.
TEST(Frame, ObjectsTravelAsTheirTables) {
    using KorvaneServer::Utils::Serializer;
    Note sent;
    sent.number = -4;
    sent.text = "hi";
    sent.values = {1, 2, 3};
    const Bytes wire = EncodeRequest(19, 2, 1, sent);
    const std::optional<DataTable> table = Serializer::ToData(sent);
    EXPECT_EQ(wire, EncodeRequest(19, 2, 1, &*table));

    const std::span<const uint8_t> kindAndBody(wire.data() + kFrameHeaderBytes, wire.size() - kFrameHeaderBytes);
    Note received;
    const Frame frame = DecodeFrame(kindAndBody, received);
    EXPECT_EQ(frame.code, 19);
    EXPECT_EQ(frame.channel, 1);
    // The contents went into the object, so the frame's own table stays empty.
    EXPECT_EQ(frame.table.Count(), 0u);
    EXPECT_EQ(Serializer::ToData(received), Serializer::ToData(sent));

    // Each cut of the frame is refused as the table path refuses it, before the object is touched.
    for (size_t length = 0; length < kindAndBody.size(); ++length) {
        // The loop stops short of the full length, because the whole frame would decode. A length
        // of 0 covers the empty input.
        const Bytes cut(kindAndBody.begin(), kindAndBody.begin() + static_cast<std::ptrdiff_t>(length));
        Note target;
        // The value differs from the sent -4 and from the default 0, so either a partial read or a
        // reset would show.
        target.number = 77;
        std::string refusal;
        try {
            DecodeFrame(cut, target);
        } catch (const WireFormatException& e) {
            refusal = e.what();
        }
        EXPECT_EQ(refusal, RefusalOf(cut)) << length;
        EXPECT_EQ(target.number, 77) << length;
    }
    // A frame without a table leaves the object as it is; a table without the required field throws.
    Note untouched;
    untouched.number = 5;
    const Bytes ping = EncodeFrame(Frame::Ping(3));
    DecodeFrame({ping.data() + kFrameHeaderBytes, ping.size() - kFrameHeaderBytes}, untouched);
    EXPECT_EQ(untouched.number, 5);
    // This frame is well formed, so what fails is filling the object, and the exception is
    // InvalidDataException, not WireFormatException.
    const Bytes empty = EncodeFrame(Frame::Event(DataTable()));
    EXPECT_THROW(DecodeFrame({empty.data() + kFrameHeaderBytes, empty.size() - kFrameHeaderBytes}, untouched),
                 InvalidDataException);
}

// The inputs start at the kind byte, without the length header. They cover missing input, kinds
// just outside the known range of 1 to 8, bodies that end early and bodies with a byte left over.
TEST(Frame, MalformedFramesAreRefused) {
    const std::vector<std::pair<Bytes, std::string>> cases = {
        {{}, "an empty frame"},
        {{0}, "unknown frame kind 0"},
        {{9}, "unknown frame kind 9"},
        {{1, 1}, "truncated"},
        {{1, 1, 3, 'a'}, "a string's length runs past the end"},
        {{3, 1, 2}, "truncated REQUEST"},
        {{3, 1, 2, 0, 1, 5, 4, 0}, "truncated value"},
        {{4, 1, 0}, "truncated RESPONSE"},
        {{6, 1, 2, 3}, "truncated PING"},
        {{8, 0, 0}, "1 bytes after the body of a CLOSE frame"},
        {{5, 0, 0}, "1 bytes after the body of a EVENT frame"},
    };
    for (const auto& [bytes, message] : cases) {
        SCOPED_TRACE(message);
        // Input that decodes gives an empty refusal, which contains none of the messages, so a
        // wrongly accepted frame fails here too.
        EXPECT_NE(RefusalOf(bytes).find(message), std::string::npos) << RefusalOf(bytes);
    }
}

TEST(FrameReader, FramesSplitAnywhereComeOutWhole) {
    Bytes stream;
    for (const Frame& frame : {Frame::Hello("KorvaneServer"), Frame::Request(5, 2, 0, OneEntry()), Frame::Ping(9)}) {
        const Bytes bytes = EncodeFrame(frame);
        stream.insert(stream.end(), bytes.begin(), bytes.end());
    }
    // Both ends are included, so one of the two appends is empty at the first and last cut. A new
    // reader for each cut keeps leftovers of the previous one out.
    for (size_t cut = 0; cut <= stream.size(); ++cut) {
        SCOPED_TRACE(cut);
        FrameReader reader;
        std::vector<FrameKind> kinds;
        reader.Append({stream.data(), cut});
        while (auto frame = reader.Next()) kinds.push_back(frame->kind);
        reader.Append({stream.data() + cut, stream.size() - cut});
        while (auto frame = reader.Next()) kinds.push_back(frame->kind);
        EXPECT_EQ(kinds, (std::vector<FrameKind>{FrameKind::Hello, FrameKind::Request, FrameKind::Ping}));
    }
}

TEST(FrameReader, LengthsOfZeroOrBeyondTheLimitAreRefusedAtOnce) {
    FrameReader reader(100);
    // The length is one above the limit of 100, and the four header bytes alone are enough for the
    // refusal. The reader must not wait for a body it would never accept.
    const Bytes oversized = {101, 0, 0, 0};
    reader.Append(oversized);
    EXPECT_THROW(reader.Next(), WireFormatException);
    FrameReader zero;
    // A frame has at least its kind byte, so a length of zero can never be valid.
    zero.Append(Bytes{0, 0, 0, 0});
    EXPECT_THROW(zero.Next(), WireFormatException);
    FrameReader fits(100);
    // A length equal to the limit is allowed. One of the 100 bytes has come, so Next gives nothing
    // yet and does not throw.
    fits.Append(Bytes{100, 0, 0, 0, 5});
    EXPECT_FALSE(fits.Next().has_value());  // waits for the rest
}

// A frame's table holds at most the frame's element budget: its entries and
// the elements of the values in them, counted together. One more is refused,
// by the frame reader, into a table and straight into an object alike.
TEST(Frame, ATableBeyondTheFramesElementBudgetIsRefused) {
    using KorvaneServer::Utils::Serializer;
    DataTable table;
    table.Add(0, Value(int32_t{1}));
    table.Add(2, Value(ObjectArray(10)));  // 2 entries and 10 nulls: 12 elements
    const Bytes bytes = EncodeFrame(Frame::Event(table));
    const std::span<const uint8_t> kindAndBody(bytes.data() + kFrameHeaderBytes, bytes.size() - kFrameHeaderBytes);
    EXPECT_EQ(DecodeFrame(kindAndBody, 12).table, table);
    // The two entries are counted first, which leaves 11 - 2 = 9 for an array that needs 10.
    const std::string refusal = "an array of 10 elements is beyond the budget of 11 elements of one input (9 left)";
    try {
        DecodeFrame(kindAndBody, 11);
        // Reached only if the decoder accepts the frame, which would otherwise pass unnoticed.
        ADD_FAILURE() << "read beyond the budget";
    } catch (const WireFormatException& e) {
        EXPECT_NE(std::string(e.what()).find(refusal), std::string::npos) << e.what();
    }
    Note note;
    note.number = 77;
    EXPECT_THROW(DecodeFrame(kindAndBody, note, 11), WireFormatException);
    // Entry 0 holds a valid number for the note and comes before the array that is refused. That
    // 77 survives shows that nothing is written to the object until the whole table has been
    // checked.
    EXPECT_EQ(note.number, 77);
    FrameReader reader(kDefaultMaxFrameBytes, 11);
    reader.Append(bytes);
    EXPECT_THROW(reader.Next(), WireFormatException);
    FrameReader fits(kDefaultMaxFrameBytes, 12);
    fits.Append(bytes);
    EXPECT_EQ(fits.Next()->table, table);
}

TEST(Frame, EncodingRefusesFramesBeyondTheLimitOrTablesThatCannotTravel) {
    DataTable big;
    // The 200 characters alone exceed the first limit of 100, while the frame with its few extra
    // bytes fits in 300.
    big.Add(0, Value(std::string(200, 'x')));
    EXPECT_THROW(EncodeFrame(Frame::Event(big), 100), WireFormatException);
    EXPECT_NO_THROW(EncodeFrame(Frame::Event(big), 300));
    DataTable deep;
    Value nested(int32_t{0});
    // Each round wraps the value in one more array, giving kMaxValueDepth levels. With the table
    // around them that is one level too many.
    for (int i = 0; i < kMaxValueDepth; ++i) nested = Value(ObjectArray{std::move(nested)});
    deep.Add(0, nested);  // the table is a level of its own
    EXPECT_THROW(EncodeFrame(Frame::Event(deep)), WireFormatException);
}

}  // namespace
}  // namespace korv::net
