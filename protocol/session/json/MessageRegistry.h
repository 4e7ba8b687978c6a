#pragma once
// The message classes of the common library, listed once: each with its full
// name, its own SerializableTypeAttribute attributes (exactly one is required)
// and how to make an empty object of it for the reader. MessageSerializer::Init
// checks the list and builds its caches from it.

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "protocol/session/json/MessageInterfaces.h"

namespace KorvaneCommon::Protocol {

// Names a message class on the wire.
struct SerializableTypeAttribute {
    std::string TypeUID;
    explicit SerializableTypeAttribute(std::string typeUID) : TypeUID(std::move(typeUID)) {}

    static constexpr const char* CLASS_NAME = "KorvaneCommon.Protocol.SerializableTypeAttribute";
};

struct MessageClass {
    std::string name;
    std::type_index type;
    std::vector<SerializableTypeAttribute> attributes;
    std::function<std::unique_ptr<IMessage>()> create;

    // The entry of a class whose reader starts from the object made with the
    // given arguments (a request's or response's UID 0).
    template <class T, class... Args>
    static MessageClass Of(std::vector<SerializableTypeAttribute> attributes, Args... args) {
        return MessageClass{std::string(T(args...).ClassName()), std::type_index(typeid(T)), std::move(attributes),
                            [=] { return std::unique_ptr<IMessage>(std::make_unique<T>(args...)); }};
    }
};

struct MessageRegistry {
    // The library's message classes that are neither interfaces nor abstract, in
    // declaration order.
    static const std::vector<MessageClass>& CommonLibraryClasses();
};

}  // namespace KorvaneCommon::Protocol
