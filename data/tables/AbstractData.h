#pragma once
// The base of every design-table row: the row's id, and the row record.

#include <cstdint>

#include "data/serialization/BinaryReader.h"
#include "data/serialization/BinaryWriter.h"
#include "data/serialization/Serializable.h"
#include "data/serialization/ValuesMap.h"

namespace KorvaneServer::GameData {

class AbstractData : public korv::Serializable {
public:
    // The row's key in its table.
    int32_t id = 0;

    // Assigns the row's columns from named values; every column must be present.
    void SetData(const ValuesMap& map);
    void Save(korv::BinaryWriter& writer) const;
    void Load(korv::BinaryReader& reader);

    KORV_SERIALIZABLE(AbstractData)
};

}  // namespace KorvaneServer::GameData
