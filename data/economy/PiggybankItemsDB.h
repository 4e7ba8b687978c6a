#pragma once
// The purchase options of each fill level of the piggybanks.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Dictionary.h"
#include "data/tables/AbstractDB.h"
#include "data/tables/AbstractData.h"

namespace KorvaneServer::GameData {

class PiggybankItemData : public AbstractData {
public:
    // PiggybankData id.
    int32_t piggyId = 0;
    // Price of this option.
    int32_t priceValue = 0;
    // Number of the option within its fill level, from 1.
    int32_t multiplier = 1;
    // Filling needed to reach the fill level.
    int32_t targetFilling = 0;
    // Fill level, from 1.
    int32_t fillingRank = 0;
    // Reward group of this option.
    int32_t rewardId = 0;
    bool enabled = false;

    KORV_SERIALIZABLE(PiggybankItemData)
};

class PiggybankItemsDB : public AbstractDB<PiggybankItemsDB, PiggybankItemData> {
public:
    static constexpr std::string_view CLASS_NAME = "PiggybankItemsDB";
    // Fill level -> its options indexed by multiplier - 1 (null where a slot has no row).
    using Layout = korv::Dictionary<int32_t, std::vector<const PiggybankItemData*>>;

    std::string GetTableName() override { return "piggybank_item"; }
    int32_t GetVersion() override { return 1; }

    // The layout of a piggybank's enabled rows: every fill level from 1 to the
    // highest, each with as many slots as the highest level has options. A row
    // that does not fit is logged and makes the result nullopt. A piggybank
    // without enabled rows throws InvalidOperationException; a multiplier below
    // 1 IndexOutOfRangeException; a multiplier or fill level above
    // MAX_LAYOUT_NUMBER InvalidDataException.
    std::optional<Layout> GetItemsOfPiggybank(int32_t piggybankId) const;
};

}  // namespace KorvaneServer::GameData
