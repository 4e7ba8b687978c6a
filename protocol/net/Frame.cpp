#include "protocol/net/Frame.h"

#include <cstring>

#include "data/serialization/BinaryReader.h"
#include "data/serialization/BinaryWriter.h"
#include "protocol/net/ValueCodec.h"

namespace korv::net {

namespace {

[[noreturn]] void Fail(const std::string& what) { throw WireFormatException(what); }

void WriteText(BinaryWriter& writer, const std::string& text) {
    if (text.size() > static_cast<size_t>(INT32_MAX)) Fail("a text too long to travel");
    writer.Write(text);
}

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
    return "frame";
}

void Need(BinaryReader& reader, size_t bytes, FrameKind kind) {
    if (reader.Remaining() < bytes) Fail(std::string("truncated ") + KindName(kind) + " frame");
}

std::string ReadText(BinaryReader& reader, FrameKind kind) {
    Need(reader, 1, kind);
    int32_t length = 0;
    try {
        length = reader.Read7BitEncodedInt();
    } catch (const EndOfStreamException&) {
        Fail(std::string("truncated ") + KindName(kind) + " frame");
    } catch (const FormatException&) {
        Fail(std::string("a text length longer than 5 bytes in a ") + KindName(kind) + " frame");
    }
    if (length < 0) Fail(std::string("a text length beyond 2^31-1 in a ") + KindName(kind) + " frame");
    if (static_cast<size_t>(length) > reader.Remaining())
        Fail("text length " + std::to_string(length) + " of a " + KindName(kind) + " frame is beyond the " +
             std::to_string(reader.Remaining()) + " bytes left");
    std::vector<uint8_t> bytes = reader.ReadBytes(static_cast<size_t>(length));
    return std::string(bytes.begin(), bytes.end());
}

}  // namespace

Frame Frame::Hello(std::string application, uint8_t version) {
    Frame f;
    f.kind = FrameKind::Hello;
    f.version = version;
    f.application = std::move(application);
    return f;
}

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

Bytes Finish(MemoryStream& stream, FrameKind kind, uint32_t maxFrameBytes) {
    Bytes bytes = stream.TakeBytes();
    const size_t length = bytes.size() - kFrameHeaderBytes;
    if (length > maxFrameBytes)
        Fail("a " + std::string(KindName(kind)) + " frame of " + std::to_string(length) +
             " bytes is beyond the limit of " + std::to_string(maxFrameBytes));
    const uint32_t prefix = static_cast<uint32_t>(length);
    std::memcpy(bytes.data(), &prefix, sizeof prefix);
    return bytes;
}

void WriteTableOrEmpty(BinaryWriter& writer, const DataTable* table) {
    if (table) WriteTable(writer, *table);
    else WriteTable(writer, DataTable());
}

}  // namespace

Bytes EncodeRequest(uint8_t code, uint8_t flags, uint8_t channel, const DataTable* table, uint32_t maxFrameBytes) {
    MemoryStream stream;
    BinaryWriter writer(stream);
    writer.Write(static_cast<uint32_t>(0));
    writer.Write(static_cast<uint8_t>(FrameKind::Request));
    writer.Write(code);
    writer.Write(flags);
    writer.Write(channel);
    WriteTableOrEmpty(writer, table);
    return Finish(stream, FrameKind::Request, maxFrameBytes);
}

Bytes EncodeFrame(const Frame& frame, uint32_t maxFrameBytes) {
    MemoryStream stream;
    BinaryWriter writer(stream);
    writer.Write(static_cast<uint32_t>(0));  // the length, set below
    writer.Write(static_cast<uint8_t>(frame.kind));
    switch (frame.kind) {
        case FrameKind::Hello:
            writer.Write(frame.version);
            WriteText(writer, frame.application);
            break;
        case FrameKind::HelloAck:
        case FrameKind::Close:
            writer.Write(frame.result);
            break;
        case FrameKind::Request:
            writer.Write(frame.code);
            writer.Write(frame.flags);
            writer.Write(frame.channel);
            WriteTable(writer, frame.table);
            break;
        case FrameKind::Response:
            writer.Write(frame.code);
            writer.Write(frame.returnCode);
            WriteText(writer, frame.debugMessage);
            WriteTable(writer, frame.table);
            break;
        case FrameKind::Event:
            WriteTable(writer, frame.table);
            break;
        case FrameKind::Ping:
        case FrameKind::Pong:
            writer.Write(frame.token);
            break;
    }
    return Finish(stream, frame.kind, maxFrameBytes);
}

Frame DecodeFrame(std::span<const uint8_t> kindAndBody) {
    if (kindAndBody.empty()) Fail("an empty frame");
    const uint8_t kindByte = kindAndBody[0];
    if (kindByte < static_cast<uint8_t>(FrameKind::Hello) || kindByte > static_cast<uint8_t>(FrameKind::Close))
        Fail("unknown frame kind " + std::to_string(kindByte));
    BinaryReader reader(kindAndBody.subspan(1));
    Frame frame;
    frame.kind = static_cast<FrameKind>(kindByte);
    switch (frame.kind) {
        case FrameKind::Hello:
            Need(reader, 1, frame.kind);
            frame.version = reader.ReadByte();
            frame.application = ReadText(reader, frame.kind);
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
            frame.table = ReadTable(reader);
            break;
        case FrameKind::Response:
            Need(reader, 3, frame.kind);
            frame.code = reader.ReadByte();
            frame.returnCode = reader.ReadInt16();
            frame.debugMessage = ReadText(reader, frame.kind);
            frame.table = ReadTable(reader);
            break;
        case FrameKind::Event:
            frame.table = ReadTable(reader);
            break;
        case FrameKind::Ping:
        case FrameKind::Pong:
            Need(reader, 4, frame.kind);
            frame.token = reader.ReadUInt32();
            break;
    }
    if (reader.Remaining() != 0)
        Fail(std::to_string(reader.Remaining()) + " bytes after the body of a " + KindName(frame.kind) + " frame");
    return frame;
}

void FrameReader::Append(std::span<const uint8_t> bytes) {
    if (start_ > 0 && start_ == buffer_.size()) {
        buffer_.clear();
        start_ = 0;
    }
    buffer_.insert(buffer_.end(), bytes.begin(), bytes.end());
}

std::optional<Frame> FrameReader::Next() {
    const size_t available = buffer_.size() - start_;
    if (available < kFrameHeaderBytes) return std::nullopt;
    uint32_t length = 0;
    std::memcpy(&length, buffer_.data() + start_, sizeof length);
    if (length == 0) Fail("a frame of length 0");
    if (length > maxFrameBytes_)
        Fail("a frame of " + std::to_string(length) + " bytes is beyond the limit of " + std::to_string(maxFrameBytes_));
    if (available - kFrameHeaderBytes < length) return std::nullopt;
    const std::span<const uint8_t> kindAndBody(buffer_.data() + start_ + kFrameHeaderBytes, length);
    start_ += kFrameHeaderBytes + length;
    Frame frame = DecodeFrame(kindAndBody);
    // Keep the buffer from growing without bound while frames keep arriving.
    if (start_ > 65536 && start_ * 2 > buffer_.size()) {
        buffer_.erase(buffer_.begin(), buffer_.begin() + static_cast<std::ptrdiff_t>(start_));
        start_ = 0;
    }
    return frame;
}

}  // namespace korv::net
