#pragma once
// A deep copy of a message or record through its protocol table: what a peer
// would receive. The engine hands each receiver a copy of the events it keeps.

#include <memory>

#include "data/serialization/Serializer.h"

namespace KorvaneServer {

template <class T>
std::unique_ptr<T> CopyMessage(const T& message) {
    std::unique_ptr<korv::Serializable> copy =
        Utils::Serializer::DeserializeValue(T::StaticClassInfo(), Utils::Serializer::SerializeValue(message));
    return std::unique_ptr<T>(static_cast<T*>(copy.release()));
}

}  // namespace KorvaneServer
