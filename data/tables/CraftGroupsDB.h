/*
 * Defines the craft group row, with a nested enum for its unlocking mode, and a table class that
 * adds no lookups or hooks of its own to the generic base.
 */
#pragma once
// Craft groups: the groups of cards a craft may draw from, and how they open.

#include <cstdint>
#include <string>
#include <string_view>

#include "core/EnumNames.h"
#include "data/tables/AbstractDB.h"
#include "data/tables/AbstractData.h"

namespace KorvaneServer::GameData {

class CraftGroupData : public AbstractData {
public:
    KORV_NESTED_ENUM(UnlockByObtainType, int32_t, NONE = 0, UNLOCK_WITH_CHALLENGES = 1, UNLOCK_INSTEAD_CHALLENGES = 2)

    std::string name;
    // An integer used as a flag: IsAvailableForBot takes 1 or 5 as true, and 0 or a negative
    // number as false.
    int32_t availableForBot = 0;
    int32_t weight = 0;
    int32_t challengeFrom = 0;
    int32_t challengeTo = 0;
    UnlockByObtainType unlockOnGetType = UnlockByObtainType::NONE;

    bool IsAvailableForBot() const { return availableForBot > 0; }

    // The field list behind this macro lives in CraftGroupsDB.cpp and must follow changes to the
    // members.
    KORV_SERIALIZABLE(CraftGroupData)
};

class CraftGroupsDB : public AbstractDB<CraftGroupsDB, CraftGroupData> {
public:
    static constexpr std::string_view CLASS_NAME = "CraftGroupsDB";

    std::string GetTableName() override { return "craft_groups"; }
    int32_t GetVersion() override { return 1; }
};

}  // namespace KorvaneServer::GameData
