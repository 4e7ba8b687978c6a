#pragma once
// Messages of the JSON layer to bytes and back. The wire form of one message is
// the UTF-8 bytes of its type UID immediately followed by its JSON object.
//
// Init() builds the registry of type UIDs once (it is then only read, from any
// thread); a serializer can be made only after it.

#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "core/Dictionary.h"
#include "protocol/session/json/MessageRegistry.h"

namespace KorvaneCommon::Protocol {

class MessageSerializer {
public:
    static constexpr const char* JSON_START_SYMBOL = "{";

    // Builds both caches anew from the common library's message classes. A class
    // with other than one attribute, an empty type UID, one holding "{" or one
    // already taken throws InvalidOperationException and ends the initialisation.
    static void Init();
    // The same over another list of classes.
    static void Init(const std::vector<MessageClass>& classes);

    // Throws InvalidOperationException when Init() has not run.
    MessageSerializer();

    // The type UID and JSON text of the message; a class without a type UID
    // throws InvalidOperationException.
    korv::Bytes Serialize(const IMessage& message) const;
    // The message the bytes hold, or null when the reader gives nothing. A text
    // without "{", an unknown type UID or JSON that does not read into the class
    // throws FormatException.
    std::unique_ptr<IMessage> Deserialize(std::span<const uint8_t> serializedMessage) const;

    // Forgets both caches (tests).
    static void ResetForTests();

private:
    static inline std::optional<korv::Dictionary<std::string, MessageClass>> _typeUIDToTypeCache;
    static inline std::optional<korv::Dictionary<std::type_index, std::string>> _typeToTypeUIDCache;
};

}  // namespace KorvaneCommon::Protocol
