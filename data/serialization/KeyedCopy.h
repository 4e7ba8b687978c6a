#pragma once
// Copies of protocol objects from object to object: the object a peer reads
// back from the source's wire form, made without the check of the bytes and
// without the table around the fields (SerializerWire.cpp). Only the keyed
// fields are copied; a field without a key keeps the fresh object's value.
// Where the wire form's outcome is more than such a copy (a class without the
// sendable marker logs, fields share a key, a class id names another class, a
// conversion its table replaced, a limit of the wire form), the copy refuses,
// and the caller takes the bytes' way, so that the outcome is always the round
// trip's.

#include <memory>

#include "data/serialization/Serializable.h"

namespace korv::serialization {

// Sets target, a fresh object of the source's class, to what the source's
// table (Serializer::WriteWireTable), checked and read by FromCheckedWireTable,
// makes of it (a table without entries is not read at all). False where only
// the bytes give that outcome; the target may then be partly set, and the
// caller starts again from a fresh one.
bool CopyTableKeyed(const Serializable& source, Serializable& target);

// The object DeserializeValueWire(declared, ...) reads from the source's
// Serializer::WriteValueWire bytes (of the declared class or one derived from
// it); null where only the bytes give it.
std::unique_ptr<Serializable> CopyValueKeyed(const Serializable& source, const ClassInfo& declared);

// Tests: sees every keyed copy made, with its source; declared is the class a
// value copy was asked for, null for a table copy. Null: none.
using KeyedCopyWitness = void (*)(const Serializable& source, const Serializable& copy, const ClassInfo* declared);
void SetKeyedCopyWitnessForTests(KeyedCopyWitness witness);

}  // namespace korv::serialization
