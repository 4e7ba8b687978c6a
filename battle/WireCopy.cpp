#include "battle/WireCopy.h"

#include "core/Exceptions.h"
#include "data/serialization/BinaryReader.h"
#include "data/serialization/Serializer.h"
#include "data/serialization/ValueWire.h"
#include "protocol/messages/ResponseFactory.h"

namespace korv::client {

using KorvaneServer::Utils::Serializer;

std::unique_ptr<KorvaneServer::Events::AbstractEvent> WireCopy(const KorvaneServer::Events::AbstractEvent& e) {
    const korv::Bytes bytes = korv::wire::EncodeValue(Serializer::SerializeValue(e));
    std::unique_ptr<korv::Serializable> copy =
        Serializer::DeserializeValue(KorvaneServer::Events::AbstractEvent::StaticClassInfo(), korv::wire::DecodeValue(bytes));
    auto* event = dynamic_cast<KorvaneServer::Events::AbstractEvent*>(copy.get());
    if (!event) throw korv::InvalidDataException("a battle event did not come back from its wire form");
    copy.release();
    return std::unique_ptr<KorvaneServer::Events::AbstractEvent>(event);
}

std::unique_ptr<KorvaneServer::Operations::AbstractResponse> WireCopy(
    const KorvaneServer::Operations::AbstractResponse& answer) {
    const std::optional<korv::DataTable> table = Serializer::ToData(answer);
    korv::Bytes bytes;
    if (table) korv::wire::WriteTable(bytes, *table);
    else korv::wire::WriteVarint(bytes, 0);
    korv::BinaryReader reader{std::span<const uint8_t>(bytes)};
    const korv::DataTable received = korv::wire::ReadTable(reader);
    return KorvaneServer::Operations::ResponseFactory::CreateOperationResponse(answer.code(), &received);
}

}  // namespace korv::client
