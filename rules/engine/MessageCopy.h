#pragma once
// A deep copy of a message or record through its protocol table: what a peer
// would receive. The engine hands each receiver a copy of the events it keeps.
// The copy is made straight from the keyed fields where that gives what the
// wire form gives (KeyedCopy.h); else it goes through the table's wire form,
// straight from and to the fields, where the class allows; else through its
// value tree. The writer notes where the tables it writes hold their entries,
// so the read of its own bytes finds each entry without walking the tables
// around it.

#include <memory>

#include "core/ScratchBytes.h"
#include "core/Stream.h"
#include "data/serialization/KeyedCopy.h"
#include "data/serialization/Serializer.h"
#include "data/serialization/TableIndex.h"

namespace KorvaneServer {

template <class T>
std::unique_ptr<T> CopyMessage(const T& message) {
    if (std::unique_ptr<korv::Serializable> keyed = korv::serialization::CopyValueKeyed(message, T::StaticClassInfo()))
        if (T* typed = korv::ClassCastOfSubclass<T>(keyed.get(), keyed->GetClassInfo())) {
            keyed.release();
            return std::unique_ptr<T>(typed);
        }
    korv::ScratchBytes scratch;
    korv::Bytes& bytes = *scratch;
    korv::wire::TableIndex written;
    std::unique_ptr<korv::Serializable> copy =
        korv::serialization::WriteValueWire(bytes, message, written)
            ? korv::serialization::DeserializeValueWire(T::StaticClassInfo(), bytes, written)
            : Utils::Serializer::DeserializeValue(T::StaticClassInfo(), Utils::Serializer::SerializeValue(message));
    return std::unique_ptr<T>(static_cast<T*>(copy.release()));
}

}  // namespace KorvaneServer
