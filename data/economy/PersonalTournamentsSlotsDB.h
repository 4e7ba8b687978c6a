#pragma once
// The reward slots of the personal tournaments' grids.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Dictionary.h"
#include "data/economy/RowLists.h"
#include "data/tables/AbstractDB.h"
#include "data/tables/AbstractData.h"

namespace KorvaneServer::GameData {

class PersonalTournamentSlotData : public AbstractData {
public:
    // The grid position of a connected slot.
    struct SlotConnection {
        int32_t Row = 0;
        int32_t Index = 0;
        bool operator==(const SlotConnection& other) const { return Row == other.Row && Index == other.Index; }
    };
    struct SlotConnectionHash {
        size_t operator()(const SlotConnection& c) const {
            return std::hash<int64_t>()((static_cast<int64_t>(c.Row) << 32) ^ static_cast<uint32_t>(c.Index));
        }
    };

    // PersonalTournamentsData id.
    int32_t personalTournamentId = 0;
    // Column and row of the slot in the grid.
    int32_t colIndex = 0;
    int32_t rowIndex = 0;
    int32_t rewardId = 0;
    // Tournament points and keys needed to take it.
    int32_t rewardPointsPrice = 0;
    int32_t rewardKeysPrice = 0;

    // Not columns: the links of the grid, filled by the connections table after
    // the slots have loaded (the only change a slot sees once loaded).
    // Grid positions of the slots this slot leads to.
    mutable korv::HashSet<SlotConnection, SlotConnectionHash> ConnectedSlots;
    // Ids of the slots that lead to this slot.
    mutable korv::HashSet<int32_t> ParentsConnections;

    // A slot that gives nothing and costs nothing.
    bool IsEmpty() const { return rewardId <= 0 && rewardKeysPrice <= 0 && rewardPointsPrice <= 0; }

    KORV_SERIALIZABLE(PersonalTournamentSlotData)
};

class PersonalTournamentsSlotsDB : public AbstractDB<PersonalTournamentsSlotsDB, PersonalTournamentSlotData> {
public:
    static constexpr std::string_view CLASS_NAME = "PersonalTournamentsSlotsDB";

    std::string GetTableName() override { return "personal_tournaments_slots"; }
    int32_t GetVersion() override { return 1; }

    // All the tournament's slots in load order, or null when it has none.
    static const std::vector<const PersonalTournamentSlotData*>* GetSlotsByTournamentId(int32_t tournamentId);

protected:
    void ItemAdded(PersonalTournamentSlotData& item) override;
    void OnClear() override;

private:
    static inline RowLists<int32_t, PersonalTournamentSlotData> _slotsByTournamentId;
};

}  // namespace KorvaneServer::GameData
