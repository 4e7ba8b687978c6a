#pragma once
// The frame of a generic table's file: int32 version, the table record (the
// table object's own columns; no table has any, so it is the int32 0), int32
// row count, then the rows' records.

#include <cstdint>
#include <string>

#include "data/serialization/BinaryReader.h"
#include "data/serialization/BinaryWriter.h"

namespace KorvaneServer::GameData::TableFile {

// Writes the version and the empty table record.
void WriteHeader(korv::BinaryWriter& writer, int32_t version);

// Reads the version and the table record. A version other than the expected one
// throws "<tableFullName>: data file has wrong version(<v>), expected: <expected>".
// Columns in the table record name no field of the table and are read and dropped.
void ReadHeader(korv::BinaryReader& reader, const std::string& tableFullName, int32_t expectedVersion);

// The row count, checked against the bytes left (a row record takes at least 4).
int32_t ReadRowCount(korv::BinaryReader& reader, const std::string& tableFullName);

}  // namespace KorvaneServer::GameData::TableFile
