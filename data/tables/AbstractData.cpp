#include "data/tables/AbstractData.h"

#include "data/serialization/Serializer.h"

namespace KorvaneServer::GameData {

using KorvaneServer::Utils::Serializer;

const korv::ClassInfo& AbstractData::StaticClassInfo() {
    static const korv::ClassInfo info = korv::ClassBuilder<AbstractData>("AbstractData", "KorvaneServer.GameData.AbstractData")
                                            .Field<&AbstractData::id>("id", 0, "id")
                                            .Build();
    return info;
}

void AbstractData::SetData(const ValuesMap& map) { Serializer::SetData(*this, map); }

void AbstractData::Save(korv::BinaryWriter& writer) const { Serializer::Save(*this, writer); }

void AbstractData::Load(korv::BinaryReader& reader) { Serializer::Load(*this, reader); }

}  // namespace KorvaneServer::GameData
