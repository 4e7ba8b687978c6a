#pragma once
// The squad mates a player can own.

#include <cstdint>
#include <string>
#include <string_view>

#include "core/Dictionary.h"
#include "core/EnumNames.h"
#include "data/tables/AbstractDB.h"
#include "data/tables/AbstractData.h"

namespace KorvaneServer::GameData {

// How a mate is obtained.
KORV_ENUM(MateType, int32_t, FREE = 0, PROGRESS = 1, INAPP = 2, SPECIAL = 3, ARMOR = 4)

class MatesData : public AbstractData {
public:
    // The mate's AccountData::Mate index.
    int32_t MateIndex = 0;
    // Id of the mate's unit definition (UnitsDB).
    int32_t UnitId = 0;
    std::string PortraitName;
    GameData::MateType MateType = GameData::MateType::FREE;
    int32_t IconIndex = 0;
    std::string armorLocalizationKey;
    int32_t order = 0;

    KORV_SERIALIZABLE(MatesData)
};

class MatesDataDB : public AbstractDB<MatesDataDB, MatesData> {
public:
    static constexpr std::string_view CLASS_NAME = "MatesDataDB";

    std::string GetTableName() override { return "mates_data"; }
    int32_t GetVersion() override { return 1; }

    // The row of a mate index, or null.
    static const MatesData* GetByIndex(int32_t mateIndex);
    // The row of a unit definition id, or null.
    static const MatesData* GetByUnitId(int32_t unitId);

protected:
    // A later row with the same mate index or unit id replaces the earlier one in the index.
    void ItemAdded(MatesData& item) override;
    void OnClear() override;

private:
    static inline korv::Dictionary<int32_t, const MatesData*> _matesByMateIndex;
    static inline korv::Dictionary<int32_t, const MatesData*> _matesByUnitId;
};

}  // namespace KorvaneServer::GameData
