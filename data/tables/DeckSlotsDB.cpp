/*
 * Describes the deck-slot rows to the serializer and finds a slot's price by scanning the table,
 * making up a free row where the table has none.
 */
#include "data/tables/DeckSlotsDB.h"

#include "data/economy/PriceType.h"
#include "data/tables/GameUtilsTables.h"

namespace KorvaneServer::GameData {

const korv::ClassInfo& DeckSlotData::StaticClassInfo() {
    static const korv::ClassInfo info =
        korv::ClassBuilder<DeckSlotData, AbstractData>("DeckSlotData", "KorvaneServer.GameData.DeckSlotData")
            .Field<&DeckSlotData::deckSlotNumber>("deckSlotNumber", 1, "slot_number")
            .Field<&DeckSlotData::priceType>("priceType", 2, "price_type")
            .Field<&DeckSlotData::priceValue>("priceValue", 3, "price_value")
            .Field<&DeckSlotData::rewardId>("rewardId", 4, "reward_id")
            .Build();
    return info;
}

DeckSlotData DeckSlotsDB::GetDataForSlot(int32_t slotNumber) {
    for (const DeckSlotData* row : Iterator())
        if (row->deckSlotNumber == slotNumber) return *row;
    // Reached only when no row matched: slot 9 without a row comes back as slot 9 at price 0.
    // Returning by value lets this local row outlive the call.
    DeckSlotData free;
    free.deckSlotNumber = slotNumber;
    free.priceType = static_cast<int32_t>(PriceType::FREE);
    free.priceValue = 0;
    free.rewardId = GameUtilsTables::EMPTY_REWARD_ID;
    free.id = 0;
    return free;
}

}  // namespace KorvaneServer::GameData
