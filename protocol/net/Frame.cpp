/*
 * Turns frames into bytes and back. On the wire a frame is a length prefix, a kind byte and a body
 * whose layout depends on the kind. Encoders go through Begin, which leaves room for the prefix,
 * and Finish, which checks the size and fills it in. FrameReader collects received bytes, cuts
 * them at the prefixes and gives each kind and body to Decode, which must read the fields in the
 * order EncodeFrame writes them. Format errors raised here are WireFormatException.
 */
#include "protocol/net/Frame.h"

#include <cstring>

#include "data/serialization/BinaryReader.h"
#include "data/serialization/Serializer.h"
#include "protocol/net/ValueCodec.h"

namespace korv::net {

namespace {

[[noreturn]] void Fail(const std::string& what) { throw WireFormatException(what); }

const char* KindName(FrameKind kind) {
    switch (kind) {
        case FrameKind::Hello: return "HELLO";
        case FrameKind::HelloAck: return "HELLO_ACK";
        case FrameKind::Request: return "REQUEST";
        case FrameKind::Response: return "RESPONSE";
        case FrameKind::Event: return "EVENT";
        case FrameKind::Ping: return "PING";
        case FrameKind::Pong: return "PONG";
        case FrameKind::Close: return "CLOSE";
    }
    // Reached only for a value outside the enumerators; Decode refuses such kinds before it asks
    // for a name.
    return "frame";
}

// Called before fixed-size fields are read, so that a short body fails with the frame's kind in
// the message. Texts and tables are left to their own readers.
void Need(BinaryReader& reader, size_t bytes, FrameKind kind) {
    if (reader.Remaining() < bytes) Fail(std::string("truncated ") + KindName(kind) + " frame");
}

}  // namespace

Frame Frame::Hello(std::string application, uint8_t version) {
    Frame f;
    f.kind = FrameKind::Hello;
    f.version = version;
    f.application = std::move(application);
    return f;
}

// The result goes into the same byte member that Close uses for its reason, so result has a
// meaning only together with kind.
Frame Frame::HelloAck(HelloResult result) {
    Frame f;
    f.kind = FrameKind::HelloAck;
    f.result = static_cast<uint8_t>(result);
    return f;
}

Frame Frame::Request(uint8_t code, uint8_t flags, uint8_t channel, DataTable table) {
    Frame f;
    f.kind = FrameKind::Request;
    f.code = code;
    f.flags = flags;
    f.channel = channel;
    f.table = std::move(table);
    return f;
}

Frame Frame::Response(uint8_t code, int16_t returnCode, std::string debugMessage, DataTable table) {
    Frame f;
    f.kind = FrameKind::Response;
    f.code = code;
    f.returnCode = returnCode;
    f.debugMessage = std::move(debugMessage);
    f.table = std::move(table);
    return f;
}

Frame Frame::Event(DataTable table) {
    Frame f;
    f.kind = FrameKind::Event;
    f.table = std::move(table);
    return f;
}

Frame Frame::Ping(uint32_t token) {
    Frame f;
    f.kind = FrameKind::Ping;
    f.token = token;
    return f;
}

Frame Frame::Pong(uint32_t token) {
    Frame f;
    f.kind = FrameKind::Pong;
    f.token = token;
    return f;
}

Frame Frame::Close(CloseReason reason) {
    Frame f;
    f.kind = FrameKind::Close;
    f.result = static_cast<uint8_t>(reason);
    return f;
}

namespace {

// The first allocation of a frame's buffer: the whole frame for the kinds of a
// fixed size (pings and pongs may wait by the thousand), else room to grow.
size_t FrameReserve(FrameKind kind) {
    // HelloAck and Close need one kind byte and one result byte, 2 in all; Ping and Pong need the
    // kind byte and a 4-byte token, 5 in all.
    switch (kind) {
        case FrameKind::HelloAck:
        case FrameKind::Close: return kFrameHeaderBytes + 2;
        case FrameKind::Ping:
        case FrameKind::Pong: return kFrameHeaderBytes + 5;
        default: return 256;
    }
}

Bytes Begin(FrameKind kind) {
    Bytes out;
    out.reserve(FrameReserve(kind));
    out.resize(kFrameHeaderBytes);  // the length, set by Finish
    out.push_back(static_cast<uint8_t>(kind));
    return out;
}

// The length counts the kind byte and the body but not the prefix: a Ping gives 1 + 4 = 5. A
// length equal to the limit passes. As the limit is a uint32_t, the check also ensures that the
// cast below loses nothing.
Bytes Finish(Bytes bytes, FrameKind kind, uint32_t maxFrameBytes) {
    const size_t length = bytes.size() - kFrameHeaderBytes;
    if (length > maxFrameBytes)
        Fail("a " + std::string(KindName(kind)) + " frame of " + std::to_string(length) +
             " bytes is beyond the limit of " + std::to_string(maxFrameBytes));
    const uint32_t prefix = static_cast<uint32_t>(length);
    // Copies the prefix in the machine's own byte order, the way FrameReader::Next reads it back.
    std::memcpy(bytes.data(), &prefix, sizeof prefix);
    return bytes;
}

// Appends the raw bytes of a value; memcpy is used because the position in the buffer need not be
// aligned for T.
template <class T>
void Put(Bytes& out, T value) {
    const size_t at = out.size();
    out.resize(at + sizeof value);
    std::memcpy(out.data() + at, &value, sizeof value);
}

}  // namespace

// A null table still writes a varint 0, because the decoder reads a table after the three leading
// bytes of every request.
Bytes EncodeRequest(uint8_t code, uint8_t flags, uint8_t channel, const DataTable* table, uint32_t maxFrameBytes) {
    Bytes out = Begin(FrameKind::Request);
    out.insert(out.end(), {code, flags, channel});
    if (table) WriteTable(out, *table);
    else WriteVarint(out, 0);
    return Finish(std::move(out), FrameKind::Request, maxFrameBytes);
}

// Writes the object's table straight into the frame's buffer, with no DataTable built in between.
Bytes EncodeRequest(uint8_t code, uint8_t flags, uint8_t channel, const Serializable& object, uint32_t maxFrameBytes) {
    Bytes out = Begin(FrameKind::Request);
    out.insert(out.end(), {code, flags, channel});
    KorvaneServer::Utils::Serializer::WriteWireTable(out, object);
    return Finish(std::move(out), FrameKind::Request, maxFrameBytes);
}

// Any change to a body here needs the same change in Decode, and for HelloAck, Close, Ping and
// Pong also in FrameReserve.
Bytes EncodeFrame(const Frame& frame, uint32_t maxFrameBytes) {
    Bytes out = Begin(frame.kind);
    switch (frame.kind) {
        case FrameKind::Hello:
            out.push_back(frame.version);
            WriteText(out, frame.application);
            break;
        case FrameKind::HelloAck:
        case FrameKind::Close:
            out.push_back(frame.result);
            break;
        case FrameKind::Request:
            out.insert(out.end(), {frame.code, frame.flags, frame.channel});
            WriteTable(out, frame.table);
            break;
        case FrameKind::Response:
            out.push_back(frame.code);
            Put(out, frame.returnCode);
            WriteText(out, frame.debugMessage);
            WriteTable(out, frame.table);
            break;
        case FrameKind::Event:
            WriteTable(out, frame.table);
            break;
        case FrameKind::Ping:
        case FrameKind::Pong:
            Put(out, frame.token);
            break;
    }
    return Finish(std::move(out), frame.kind, maxFrameBytes);
}

namespace {

// A frame's table: built into the frame, or (checkedTable given) only checked,
// its bytes handed out.
DataTable ReadFrameTable(BinaryReader& reader, std::span<const uint8_t>* checkedTable, wire::ElementBudget& budget) {
    if (!checkedTable) return wire::ReadTableAt(reader, 1, budget);
    // Taken before the skip, so the table's extent follows from what is left: with 40 bytes unread
    // before and 10 after, the table is the first 30. The span points into the received bytes and
    // copies nothing.
    const std::span<const uint8_t> rest = reader.UnreadBytes();
    wire::SkipTableAt(reader, 1, budget);
    *checkedTable = rest.first(rest.size() - reader.Remaining());
    return DataTable();
}

// With checkedTable null the table is built into the frame; otherwise frame.table stays empty and
// the table's bytes are handed out. The element budget made from maxElements is passed to
// whichever table reader runs.
Frame Decode(std::span<const uint8_t> kindAndBody, std::span<const uint8_t>* checkedTable, size_t maxElements) {
    if (kindAndBody.empty()) Fail("an empty frame");
    const uint8_t kindByte = kindAndBody[0];
    // The range check takes Hello as the lowest kind and Close as the highest, with no gaps
    // between; a new kind has to keep to that.
    if (kindByte < static_cast<uint8_t>(FrameKind::Hello) || kindByte > static_cast<uint8_t>(FrameKind::Close))
        Fail("unknown frame kind " + std::to_string(kindByte));
    BinaryReader reader(kindAndBody.subspan(1));
    wire::ElementBudget budget(maxElements);
    Frame frame;
    frame.kind = static_cast<FrameKind>(kindByte);
    switch (frame.kind) {
        case FrameKind::Hello:
            Need(reader, 1, frame.kind);
            frame.version = reader.ReadByte();
            frame.application = ReadText(reader);
            break;
        case FrameKind::HelloAck:
        case FrameKind::Close:
            Need(reader, 1, frame.kind);
            frame.result = reader.ReadByte();
            break;
        case FrameKind::Request:
            Need(reader, 3, frame.kind);
            frame.code = reader.ReadByte();
            frame.flags = reader.ReadByte();
            frame.channel = reader.ReadByte();
            frame.table = ReadFrameTable(reader, checkedTable, budget);
            break;
        case FrameKind::Response:
            // One byte of code and two of return code; the debug text and the table follow.
            Need(reader, 3, frame.kind);
            frame.code = reader.ReadByte();
            frame.returnCode = reader.ReadInt16();
            frame.debugMessage = ReadText(reader);
            frame.table = ReadFrameTable(reader, checkedTable, budget);
            break;
        case FrameKind::Event:
            frame.table = ReadFrameTable(reader, checkedTable, budget);
            break;
        case FrameKind::Ping:
        case FrameKind::Pong:
            Need(reader, 4, frame.kind);
            frame.token = reader.ReadUInt32();
            break;
    }
    // The body must be used up exactly, so a frame with extra bytes is refused even when all its
    // fields were readable.
    if (reader.Remaining() != 0)
        Fail(std::to_string(reader.Remaining()) + " bytes after the body of a " + KindName(frame.kind) + " frame");
    return frame;
}

}  // namespace

Frame DecodeFrame(std::span<const uint8_t> kindAndBody, size_t maxElements) {
    return Decode(kindAndBody, nullptr, maxElements);
}

// Fills target directly from the table's bytes. Decode has checked the entire frame by then, so a
// malformed one throws before target is touched. The returned frame's own table is empty, and
// kinds without a table leave target as it was.
Frame DecodeFrame(std::span<const uint8_t> kindAndBody, Serializable& target, size_t maxElements) {
    std::span<const uint8_t> table;
    Frame frame = Decode(kindAndBody, &table, maxElements);
    if (frame.kind == FrameKind::Request || frame.kind == FrameKind::Response || frame.kind == FrameKind::Event)
        KorvaneServer::Utils::Serializer::FromCheckedWireTable(table, target);
    return frame;
}

// When everything stored has been consumed, the buffer restarts at the front, which keeps its
// capacity and avoids moving any bytes.
void FrameReader::Append(std::span<const uint8_t> bytes) {
    if (start_ > 0 && start_ == buffer_.size()) {
        buffer_.clear();
        start_ = 0;
    }
    buffer_.insert(buffer_.end(), bytes.begin(), bytes.end());
}

// Returns one frame per call and nothing while the next is incomplete, so after each Append it is
// to be called until it returns nothing.
std::optional<Frame> FrameReader::Next() {
    const size_t available = buffer_.size() - start_;
    if (available < kFrameHeaderBytes) return std::nullopt;
    uint32_t length = 0;
    std::memcpy(&length, buffer_.data() + start_, sizeof length);
    if (length == 0) Fail("a frame of length 0");
    // Checked before the reserve below, so a huge announced length is refused without allocating
    // for it.
    if (length > maxFrameBytes_)
        Fail("a frame of " + std::to_string(length) + " bytes is beyond the limit of " + std::to_string(maxFrameBytes_));
    // Subtracting the header cannot wrap, since at least that many bytes are known to be there.
    if (available - kFrameHeaderBytes < length) {
        // The frame's bytes in one allocation, from the front of the buffer.
        if (start_ > 0) {
            buffer_.erase(buffer_.begin(), buffer_.begin() + static_cast<std::ptrdiff_t>(start_));
            start_ = 0;
        }
        buffer_.reserve(kFrameHeaderBytes + length);
        return std::nullopt;
    }
    const std::span<const uint8_t> kindAndBody(buffer_.data() + start_ + kFrameHeaderBytes, length);
    // Moves past the frame before decoding it, so a frame whose decoding throws is not read again.
    // A bad length throws earlier, with the position unchanged, and would throw again on the next
    // call.
    start_ += kFrameHeaderBytes + length;
    // Has to come before the erase below, because kindAndBody points into buffer_.
    Frame frame = DecodeFrame(kindAndBody, maxElements_);
    // Keep the buffer from growing without bound while frames keep arriving.
    if (start_ > 65536 && start_ * 2 > buffer_.size()) {
        // Runs only when the consumed part is more than half: with 70000 bytes consumed, a buffer
        // of 100000 is compacted by moving 30000, while one of 200000 waits. Fewer bytes are thus
        // moved than dropped.
        buffer_.erase(buffer_.begin(), buffer_.begin() + static_cast<std::ptrdiff_t>(start_));
        start_ = 0;
    }
    return frame;
}

}  // namespace korv::net
