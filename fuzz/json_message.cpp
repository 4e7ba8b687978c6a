// A server event's JSON message as the transport receives it. Bad input fails
// only with FormatException; a message that reads must write bytes that read
// back as the same message.

#include "core/Exceptions.h"
#include "fuzz/FuzzSupport.h"
#include "protocol/session/json/MessageSerializer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using KorvaneCommon::Protocol::MessageSerializer;
    static const bool initialised = (MessageSerializer::Init(), true);
    (void)initialised;
    const MessageSerializer serializer;
    std::unique_ptr<KorvaneCommon::Protocol::IMessage> message;
    try {
        message = serializer.Deserialize({data, size});
    } catch (const korv::FormatException&) {
        return 0;
    }
    korv::fuzz::Expect(message != nullptr, "a JSON object read as nothing");
    const korv::Bytes bytes = serializer.Serialize(*message);
    auto back = serializer.Deserialize(bytes);
    korv::fuzz::Expect(back != nullptr && back->ClassName() == message->ClassName(),
                       "a written message reads back as another class");
    korv::fuzz::Expect(serializer.Serialize(*back) == bytes, "a written message reads back with other values");
    return 0;
}
