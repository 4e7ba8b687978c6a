#pragma once
// The hero path's layout records, made afresh on every build of the map: the
// rows of slots and each slot's place, prices, links and state.

#include <cstdint>
#include <vector>

namespace KorvaneCommon {

// A grid position a slot leads to: x the column, y the row.
struct SlotConnectionPoint {
    int32_t x = 0;
    int32_t y = 0;
};

struct SlotData {
    int32_t DataId = 0;
    // Column and row.
    int32_t Position = 0;
    int32_t Row = 0;
    std::vector<SlotConnectionPoint> Connections;
    int32_t RewardId = 0;
    // Reachable.
    bool IsOpened = false;
    // Not yet claimed.
    bool IsAvailable = false;
    int32_t Keys = 0;
    int32_t Points = 0;

    bool IsOpenable() const { return IsOpened && IsAvailable; }
    bool IsClaimed() const { return IsOpened && !IsAvailable; }
};

struct RowData {
    std::vector<SlotData> Slots;
    // The row's design slots, empty ones included: the width it is centred on.
    int32_t MaxSlots = 0;
};

}  // namespace KorvaneCommon
