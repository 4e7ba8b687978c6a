#pragma once
// One card level as a deck editor's card cell shows it, and the list of them
// that both editor generations build for a family.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "data/tables/CardData.h"

namespace KorvaneCommon::UI {

class CardLevelsContainerData2;

// A plain record: the editor's list and the cells showing it share each one.
class DCECardData {
public:
    using List = std::vector<std::shared_ptr<DCECardData>>;
    // Copies of a level in the deck being edited; absent when no deck is being edited.
    using CardsInDeckOf = std::function<int32_t(int32_t cardId)>;

    // The next lower level's record in the same list; null for the lowest listed level.
    std::shared_ptr<DCECardData> PreviousData;
    const KorvaneServer::GameData::CardData* CardData = nullptr;
    std::shared_ptr<CardLevelsContainerData2> CardLevelData;
    // Free copies of this level.
    int32_t CardCount = 0;
    // Copies of this level in the deck being edited; 0 without one.
    int32_t CardsInDeck = 0;
    bool IsUpgradable = false;
    // Set by the disassembly panels when no copy is left that no deck uses.
    bool IsCardLimit = false;
    // No free copy of this level is left; kept by the older card-levels view.
    bool IsDepleted = false;

    // IsUpgradable by the rule the list is built with: more than one copy,
    // free or in the deck, of a level below the chain's top.
    void UpdateIsUpgradable();

    // The family's list: one record per level key of its counts, in ascending
    // card level (the counts' order among equal levels), each record's
    // PreviousData the record before it.
    static List ForFamily(const std::shared_ptr<CardLevelsContainerData2>& family, const CardsInDeckOf& cardsInDeck);
};

}  // namespace KorvaneCommon::UI
