/*
 * Arranges a piggybank's enabled rows in a grid of fill level by multiplier. The rows are
 * collected, checked and sorted; then the last one sets the size of the grid and each row is put
 * in its slot. The layout is built anew on each call and points to the table's rows.
 */
#include "data/economy/PiggybankItemsDB.h"

#include <algorithm>

#include "core/Log.h"
#include "data/economy/LayoutNumbers.h"

namespace KorvaneServer::GameData {

const korv::ClassInfo& PiggybankItemData::StaticClassInfo() {
    using D = PiggybankItemData;
    static const korv::ClassInfo info =
        korv::ClassBuilder<D, AbstractData>("PiggybankItemData", "KorvaneServer.GameData.PiggybankItemData")
            .Field<&D::piggyId>("piggyId", 1, "piggybank_id")
            .Field<&D::priceValue>("priceValue", 2, "price_value")
            .Field<&D::multiplier>("multiplier", 3, "multiplier")
            .Field<&D::targetFilling>("targetFilling", 4, "fill")
            .Field<&D::fillingRank>("fillingRank", 5, "fill_level")
            .Field<&D::rewardId>("rewardId", 6, "reward_id")
            .Field<&D::enabled>("enabled", 7, "enabled")
            .Build();
    return info;
}

std::optional<PiggybankItemsDB::Layout> PiggybankItemsDB::GetItemsOfPiggybank(int32_t piggybankId) const {
    std::vector<const PiggybankItemData*> rows;
    for (const PiggybankItemData* row : Iterator())
        if (row->enabled && row->piggyId == piggybankId) rows.push_back(row);
    if (rows.empty())
        throw korv::InvalidOperationException("PiggybankItemsDB: piggybank " + std::to_string(piggybankId) +
                                              " has no enabled items");
    // The numbers are checked before they are used: multiplier becomes a vector size and, less 1,
    // an index, and fillingRank sets how many levels are allocated.
    for (const PiggybankItemData* row : rows) {
        CheckLayoutNumberFromOne(row->multiplier, FullName(), row->id, "multiplier");
        CheckLayoutNumberLimit(row->multiplier, FullName(), row->id, "multiplier");
        CheckLayoutNumberLimit(row->fillingRank, FullName(), row->id, "fill_level");
    }
    // The sort is stable, so of two rows with the same level and multiplier the one later in the
    // table is placed last and takes the slot.
    std::stable_sort(rows.begin(), rows.end(), [](const PiggybankItemData* a, const PiggybankItemData* b) {
        if (a->fillingRank != b->fillingRank) return a->fillingRank < b->fillingRank;
        return a->multiplier < b->multiplier;
    });

    // After sorting, this row has the highest level and the highest multiplier within it. If it is
    // level 2, multiplier 3, the grid gets levels 1 and 2 with three null slots each, even if
    // level 1 has no rows.
    const PiggybankItemData& last = *rows.back();
    Layout layout;
    for (int32_t level = 1; level <= last.fillingRank; ++level)
        layout.Add(level, std::vector<const PiggybankItemData*>(static_cast<size_t>(last.multiplier), nullptr));

    for (const PiggybankItemData* row : rows) {
        std::vector<const PiggybankItemData*>* slots = layout.Find(row->fillingRank);
        // A row does not fit when its level is below 1, which has no entry, or when its level has
        // more options than the highest one: multiplier 4 at level 1 fails if the width is 3. One
        // such row discards the whole layout.
        if (!slots || static_cast<int32_t>(slots->size()) < row->multiplier) {
            Log::Error(FullName() + ": error in placing item " + std::to_string(row->id) + " to piggybank " +
                       std::to_string(piggybankId) + " (rank " + std::to_string(row->fillingRank) + ", multiplier " +
                       std::to_string(row->multiplier) + "): container is too small");
            return std::nullopt;
        }
        (*slots)[static_cast<size_t>(row->multiplier - 1)] = row;
    }
    return layout;
}

}  // namespace KorvaneServer::GameData
