#pragma once
// Speakers and portraits.

#include <cstdint>
#include <string>
#include <string_view>

#include "data/tables/AbstractDB.h"
#include "data/tables/AbstractData.h"

namespace KorvaneServer::GameData {

class CharacterData : public AbstractData {
public:
    std::string name;
    std::string description;
    std::string portrait;
    // Matches a unit definition's defaultPrefabId.
    int32_t defaultUnitPrefabId = 0;

    KORV_SERIALIZABLE(CharacterData)
};

class CharactersDB : public AbstractDB<CharactersDB, CharacterData> {
public:
    static constexpr std::string_view CLASS_NAME = "CharactersDB";

    std::string GetTableName() override { return "characters_view"; }
    int32_t GetVersion() override { return 1; }

    // The first row (table order) of the unit model id, or null.
    static const CharacterData* GetByPrefabId(int32_t prefabId);
};

}  // namespace KorvaneServer::GameData
