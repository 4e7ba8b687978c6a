#pragma once
// The buffs table: passive effects a unit can carry.

#include <cstdint>
#include <string>
#include <string_view>

#include "data/tables/AbstractDB.h"
#include "data/tables/AbstractData.h"
#include "rules/units/BuffEnums.h"

namespace KorvaneServer::GameData {

class BuffData : public AbstractData {
public:
    Buffs::BuffEnums::ConditionType conditionType = Buffs::BuffEnums::ConditionType::None;
    Buffs::BuffEnums::EventType eventType = Buffs::BuffEnums::EventType::None;
    Buffs::BuffEnums::UseType useType = Buffs::BuffEnums::UseType::None;
    Buffs::BuffEnums::SpecialType specialType = Buffs::BuffEnums::SpecialType::Normal;
    // The card the buff plays (0 for none).
    int32_t cardId = 0;
    int32_t value = 0;
    // How many times the buff may act; -1 for no limit.
    int32_t useCount = 0;

    KORV_SERIALIZABLE(BuffData)
};

class BuffsDB : public AbstractDB<BuffsDB, BuffData> {
public:
    static constexpr std::string_view CLASS_NAME = "BuffsDB";

    std::string GetTableName() override { return "buffs"; }
    int32_t GetVersion() override { return 1; }
};

}  // namespace KorvaneServer::GameData
