#include "battle/WireCopy.h"

#include "core/Exceptions.h"
#include "data/serialization/BinaryReader.h"
#include "data/serialization/Serializer.h"
#include "data/serialization/ValueWire.h"
#include "protocol/messages/ResponseFactory.h"

namespace korv::client {

using KorvaneServer::Utils::Serializer;

namespace {

// The event's wire form straight from its fields; where only its value tree
// gives the exact bytes or error (a class that cannot be written directly), that.
korv::Bytes EventBytes(const KorvaneServer::Events::AbstractEvent& e) {
    korv::Bytes bytes;
    try {
        korv::serialization::WriteObjectWire(bytes, e, 0);
        return bytes;
    } catch (...) {
    }
    return korv::wire::EncodeValue(Serializer::SerializeValue(e));
}

}  // namespace

std::unique_ptr<KorvaneServer::Events::AbstractEvent> WireCopy(const KorvaneServer::Events::AbstractEvent& e) {
    const korv::Bytes bytes = EventBytes(e);
    std::unique_ptr<korv::Serializable> copy;
    // Checked whole as a peer checks a value, then read straight into the class its id names.
    korv::BinaryReader check{std::span<const uint8_t>(bytes)};
    korv::wire::SkipValue(check);
    if (check.Remaining() == 0 && bytes.front() == static_cast<uint8_t>(korv::Value::Kind::Table)) {
        korv::BinaryReader reader{std::span<const uint8_t>(bytes)};
        copy = korv::serialization::DeserializeObjectWire(KorvaneServer::Events::AbstractEvent::StaticClassInfo(),
                                                          reader, 0);
    } else {
        copy = Serializer::DeserializeValue(KorvaneServer::Events::AbstractEvent::StaticClassInfo(),
                                            korv::wire::DecodeValue(bytes));
    }
    auto* event = dynamic_cast<KorvaneServer::Events::AbstractEvent*>(copy.get());
    if (!event) throw korv::InvalidDataException("a battle event did not come back from its wire form");
    copy.release();
    return std::unique_ptr<KorvaneServer::Events::AbstractEvent>(event);
}

std::unique_ptr<KorvaneServer::Operations::AbstractResponse> WireCopy(
    const KorvaneServer::Operations::AbstractResponse& answer) {
    // The answer's table in its wire form, straight from its fields (the bytes of
    // its table, an answer without fields an empty one), checked as a peer checks
    // it and read straight into a fresh answer of its code.
    korv::Bytes bytes;
    Serializer::WriteWireTable(bytes, answer);
    korv::BinaryReader check{std::span<const uint8_t>(bytes)};
    korv::wire::SkipTableAt(check, 1);
    std::unique_ptr<KorvaneServer::Operations::AbstractResponse> received =
        KorvaneServer::Operations::ResponseFactory::CreateEmpty(answer.code());
    if (bytes.front() != 0) Serializer::FromCheckedWireTable(bytes, *received);  // a count of 0 is one byte 0
    return received;
}

}  // namespace korv::client
