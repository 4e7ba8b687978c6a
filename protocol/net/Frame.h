#pragma once
// The frames of a connection: a u32 little-endian length (of the kind byte and
// the body), the kind byte, the body.
//   HELLO      version u8, application name (string)
//   HELLO_ACK  result u8 (HelloResult)
//   REQUEST    code u8, flags u8 (RequestFlags), channel u8, table
//   RESPONSE   code u8, return code i16, debug message (string, "" for none), table
//   EVENT      table
//   PING, PONG token u32 (a PONG echoes its PING's token)
//   CLOSE      reason u8 (CloseReason)
// A table travels as the count and entries of a table value (ValueCodec.h),
// without its tag; a null table travels empty. A connection starts with HELLO.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "core/Stream.h"
#include "data/serialization/Serializable.h"
#include "data/serialization/Value.h"
#include "data/serialization/ValueWire.h"

namespace korv::net {

enum class FrameKind : uint8_t { Hello = 1, HelloAck = 2, Request = 3, Response = 4, Event = 5, Ping = 6, Pong = 7, Close = 8 };
enum class HelloResult : uint8_t { Ok = 0, UnknownApplication = 1, BadVersion = 2 };
enum class CloseReason : uint8_t { Normal = 0, ProtocolError = 1, ShuttingDown = 2 };

struct RequestFlags {
    static constexpr uint8_t Encrypt = 1;   // the sender asked for encryption
    static constexpr uint8_t Reliable = 2;  // the sender asked for reliable delivery
};

constexpr uint8_t kProtocolVersion = 1;
constexpr uint32_t kDefaultMaxFrameBytes = 32u * 1024 * 1024;
// The values a frame's table may hold in all (ValueWire.h's element budget).
constexpr size_t kDefaultMaxFrameElements = wire::kDefaultMaxElements;
// The length prefix.
constexpr size_t kFrameHeaderBytes = 4;

// One frame; the members its kind does not use keep their defaults.
struct Frame {
    FrameKind kind = FrameKind::Ping;
    uint8_t version = kProtocolVersion;  // HELLO
    std::string application;             // HELLO
    uint8_t result = 0;                  // HELLO_ACK result, CLOSE reason
    uint8_t code = 0;                    // REQUEST, RESPONSE
    uint8_t flags = 0;                   // REQUEST
    uint8_t channel = 0;                 // REQUEST
    int16_t returnCode = 0;              // RESPONSE
    std::string debugMessage;            // RESPONSE
    DataTable table;                     // REQUEST, RESPONSE, EVENT
    uint32_t token = 0;                  // PING, PONG

    static Frame Hello(std::string application, uint8_t version = kProtocolVersion);
    static Frame HelloAck(HelloResult result);
    static Frame Request(uint8_t code, uint8_t flags, uint8_t channel, DataTable table);
    static Frame Response(uint8_t code, int16_t returnCode, std::string debugMessage, DataTable table);
    static Frame Event(DataTable table);
    static Frame Ping(uint32_t token);
    static Frame Pong(uint32_t token);
    static Frame Close(CloseReason reason);
};

// The frame's bytes, length prefix included. A frame longer than maxFrameBytes
// or whose table cannot travel throws WireFormatException.
Bytes EncodeFrame(const Frame& frame, uint32_t maxFrameBytes = kDefaultMaxFrameBytes);

// A REQUEST frame's bytes from a table the caller keeps (null travels empty).
Bytes EncodeRequest(uint8_t code, uint8_t flags, uint8_t channel, const DataTable* table,
                    uint32_t maxFrameBytes = kDefaultMaxFrameBytes);

// A REQUEST frame's bytes with an object's table, written straight from the
// object: the bytes EncodeRequest gives for Serializer::ToData(object).
Bytes EncodeRequest(uint8_t code, uint8_t flags, uint8_t channel, const Serializable& object,
                    uint32_t maxFrameBytes = kDefaultMaxFrameBytes);

// A frame from its kind byte and body (the bytes after the length prefix);
// anything malformed, including bytes after the body and a table of more than
// maxElements values, throws WireFormatException.
Frame DecodeFrame(std::span<const uint8_t> kindAndBody, size_t maxElements = kDefaultMaxFrameElements);
// DecodeFrame, with the table of a REQUEST, RESPONSE or EVENT frame read
// straight into target as Serializer::FromData takes that table (the frame's
// table stays empty; other kinds leave target as it is). Malformed bytes are
// refused before target is touched.
Frame DecodeFrame(std::span<const uint8_t> kindAndBody, Serializable& target,
                  size_t maxElements = kDefaultMaxFrameElements);

// Cuts a byte stream into frames: bytes go in as they arrive, whole frames come
// out. A length of 0 or beyond the limit throws WireFormatException, as soon
// as the length prefix is in; so does a malformed frame, or one whose table
// holds more than maxElements values.
class FrameReader {
public:
    explicit FrameReader(uint32_t maxFrameBytes = kDefaultMaxFrameBytes,
                         size_t maxElements = kDefaultMaxFrameElements)
        : maxFrameBytes_(maxFrameBytes), maxElements_(maxElements) {}
    void Append(std::span<const uint8_t> bytes);
    // The next whole frame, or nothing until more bytes arrive.
    std::optional<Frame> Next();

private:
    uint32_t maxFrameBytes_;
    size_t maxElements_;
    Bytes buffer_;
    size_t start_ = 0;  // first unread byte of buffer_
};

}  // namespace korv::net
