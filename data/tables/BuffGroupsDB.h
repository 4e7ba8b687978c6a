#pragma once
// Groups of buffs: one row per buff of a group. An upgrade can grant a whole group.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/Dictionary.h"
#include "data/tables/AbstractDB.h"
#include "data/tables/AbstractData.h"
#include "data/tables/BuffsDB.h"

namespace KorvaneServer::GameData {

class BuffGroupData : public AbstractData {
public:
    int32_t buffGroup = 0;
    // Id of a buff row (BuffsDB).
    int32_t buffId = 0;

    KORV_SERIALIZABLE(BuffGroupData)
};

class BuffGroupsDB : public AbstractDB<BuffGroupsDB, BuffGroupData> {
public:
    static constexpr std::string_view CLASS_NAME = "BuffGroupsDB";

    std::string GetTableName() override { return "buff_groups"; }
    int32_t GetVersion() override { return 1; }

    // The buffs of a group, each once, in row order; null for an unknown group.
    static const std::vector<const BuffData*>* GetBuffsByGroup(int32_t group);

protected:
    // Adds the row's buff to its group's list; a buff missing from BuffsDB
    // (which loads first) is skipped, but the group's list is still made.
    void ItemAdded(BuffGroupData& item) override;
    void OnClear() override;

private:
    static inline korv::Dictionary<int32_t, std::vector<const BuffData*>> _buffsByGroups;
};

}  // namespace KorvaneServer::GameData
