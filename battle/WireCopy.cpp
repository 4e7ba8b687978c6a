#include "battle/WireCopy.h"

#include "core/Exceptions.h"
#include "core/ScratchBytes.h"
#include "data/serialization/BinaryReader.h"
#include "data/serialization/KeyedCopy.h"
#include "data/serialization/Serializer.h"
#include "data/serialization/TableIndex.h"
#include "data/serialization/ValueWire.h"
#include "protocol/messages/ResponseFactory.h"

namespace korv::client {

using KorvaneServer::Utils::Serializer;

namespace {
// The answer of the code made from the answer's keyed fields, or null where
// only its wire bytes give the copy.
std::unique_ptr<KorvaneServer::Operations::AbstractResponse> KeyedAnswer(
    const KorvaneServer::Operations::AbstractResponse& answer) {
    if (!answer.GetClassInfo().wireDirect) return nullptr;
    std::unique_ptr<KorvaneServer::Operations::AbstractResponse> received;
    try {
        received = KorvaneServer::Operations::ResponseFactory::CreateEmpty(answer.code());
    } catch (...) {
        return nullptr;  // refused as the bytes' way refuses it
    }
    if (!received || !korv::serialization::CopyTableKeyed(answer, *received)) return nullptr;
    return received;
}
}  // namespace

std::unique_ptr<KorvaneServer::Events::AbstractEvent> WireCopy(const KorvaneServer::Events::AbstractEvent& e) {
    // Straight from the keyed fields where that gives what the bytes give.
    if (std::unique_ptr<korv::Serializable> keyed =
            korv::serialization::CopyValueKeyed(e, KorvaneServer::Events::AbstractEvent::StaticClassInfo()))
        if (auto* event = korv::ClassCastOfSubclass<KorvaneServer::Events::AbstractEvent>(keyed.get(),
                                                                                         keyed->GetClassInfo())) {
            keyed.release();
            return std::unique_ptr<KorvaneServer::Events::AbstractEvent>(event);
        }
    korv::ScratchBytes scratch;
    korv::Bytes& bytes = *scratch;
    if (!Serializer::WriteValueWire(bytes, e)) bytes = korv::wire::EncodeValue(Serializer::SerializeValue(e));
    // Checked whole as a peer checks a value, then read into the class its id names
    // (the check notes where its tables' entries are, for the read).
    korv::BinaryReader check{std::span<const uint8_t>(bytes)};
    korv::wire::ElementBudget budget;
    korv::wire::TableIndex index;
    korv::wire::SkipValue(check, budget, index);
    std::unique_ptr<korv::Serializable> copy =
        check.Remaining() == 0
            ? korv::serialization::DeserializeValueWire(KorvaneServer::Events::AbstractEvent::StaticClassInfo(), bytes, index)
            : Serializer::DeserializeValue(KorvaneServer::Events::AbstractEvent::StaticClassInfo(),
                                           korv::wire::DecodeValue(bytes));
    auto* event = korv::ClassCast<KorvaneServer::Events::AbstractEvent>(copy.get());
    if (!event) throw korv::InvalidDataException("a battle event did not come back from its wire form");
    copy.release();
    return std::unique_ptr<KorvaneServer::Events::AbstractEvent>(event);
}

std::unique_ptr<KorvaneServer::Operations::AbstractResponse> WireCopy(
    const KorvaneServer::Operations::AbstractResponse& answer) {
    if (std::unique_ptr<KorvaneServer::Operations::AbstractResponse> keyed = KeyedAnswer(answer)) return keyed;
    // The answer's table in its wire form, straight from its fields (the bytes of
    // its table, an answer without fields an empty one), checked as a peer checks
    // it and read straight into a fresh answer of its code.
    korv::ScratchBytes scratch;
    korv::Bytes& bytes = *scratch;
    Serializer::WriteWireTable(bytes, answer);
    korv::BinaryReader check{std::span<const uint8_t>(bytes)};
    korv::wire::ElementBudget budget;
    korv::wire::TableIndex index;
    korv::wire::SkipTableAt(check, budget, index);
    std::unique_ptr<KorvaneServer::Operations::AbstractResponse> received =
        KorvaneServer::Operations::ResponseFactory::CreateEmpty(answer.code());
    if (bytes.front() != 0) korv::serialization::FromCheckedWireTable(bytes, *received, index);  // a count of 0 is one byte 0
    return received;
}

}  // namespace korv::client
