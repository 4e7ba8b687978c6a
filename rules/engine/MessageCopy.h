#pragma once
// A deep copy of a message or record through its protocol table: what a peer
// would receive. The engine hands each receiver a copy of the events it keeps.
// The copy goes through the table's wire form, straight from and to the
// fields, where the class allows; else through its value tree.

#include <memory>

#include "core/ScratchBytes.h"
#include "core/Stream.h"
#include "data/serialization/Serializer.h"

namespace KorvaneServer {

template <class T>
std::unique_ptr<T> CopyMessage(const T& message) {
    korv::ScratchBytes scratch;
    korv::Bytes& bytes = *scratch;
    std::unique_ptr<korv::Serializable> copy =
        Utils::Serializer::WriteValueWire(bytes, message)
            ? Utils::Serializer::DeserializeValueWire(T::StaticClassInfo(), bytes)
            : Utils::Serializer::DeserializeValue(T::StaticClassInfo(), Utils::Serializer::SerializeValue(message));
    return std::unique_ptr<T>(static_cast<T*>(copy.release()));
}

}  // namespace KorvaneServer
