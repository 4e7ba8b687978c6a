#pragma once
// The price of each extra deck slot.

#include <cstdint>
#include <string>
#include <string_view>

#include "data/tables/AbstractDB.h"
#include "data/tables/AbstractData.h"

namespace KorvaneServer::GameData {

class DeckSlotData : public AbstractData {
public:
    int32_t deckSlotNumber = 0;
    // How the slot is paid: a PriceType value.
    int32_t priceType = 0;
    int32_t priceValue = 0;
    // Reward granted with the slot.
    int32_t rewardId = 0;

    KORV_SERIALIZABLE(DeckSlotData)
};

class DeckSlotsDB : public AbstractDB<DeckSlotsDB, DeckSlotData> {
public:
    static constexpr std::string_view CLASS_NAME = "DeckSlotsDB";

    std::string GetTableName() override { return "deck_slots"; }
    int32_t GetVersion() override { return 1; }

    // The first row, in table order, of the slot; for a slot without a row a
    // free slot with the empty reward (a row that is not stored, id 0).
    DeckSlotData GetDataForSlot(int32_t slotNumber);
};

}  // namespace KorvaneServer::GameData
