/*
 * Reads and writes the frame that precedes a table's rows. ReadHeader has to run before
 * ReadRowCount, since each takes its bytes from the reader's current position.
 */
#include "data/tables/TableFile.h"

#include "core/Exceptions.h"
#include "data/serialization/Serializer.h"

namespace KorvaneServer::GameData::TableFile {

using KorvaneServer::Utils::Serializer;

void WriteHeader(korv::BinaryWriter& writer, int32_t version) {
    writer.Write(version);
    writer.Write(int32_t{0});
}

void ReadHeader(korv::BinaryReader& reader, const std::string& tableFullName, int32_t expectedVersion) {
    int32_t version = reader.ReadInt32();
    if (version != expectedVersion)
        throw korv::InvalidDataException(tableFullName + ": data file has wrong version(" + std::to_string(version) +
                                         "), expected: " + std::to_string(expectedVersion));
    // An entry takes at least 3 bytes: an empty name, a type byte, a one-byte value.
    int32_t columns = reader.ReadCount(tableFullName + " table record", 3);
    // A column is a name followed by a typed value; both have to be consumed even though they are
    // dropped, or the row count would be read from the middle of this record.
    for (int32_t i = 0; i < columns; ++i) {
        reader.ReadString();
        Serializer::ReadValue(reader);
    }
}

int32_t ReadRowCount(korv::BinaryReader& reader, const std::string& tableFullName) {
    return reader.ReadCount(tableFullName + " rows", 4);
}

}  // namespace KorvaneServer::GameData::TableFile
