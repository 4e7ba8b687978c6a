/*
 * Builds the card cell records of one family: each level's counts and table data are gathered,
 * sorted by level, then linked to the record below. The upgrade flag is a stored result, so it has
 * to be recomputed after a count changes.
 */
#include "decks/DCECardData.h"

#include <algorithm>

#include "data/tables/CardsDB.h"
#include "decks/CardLevelsContainerData2.h"

namespace KorvaneCommon::UI {

void DCECardData::UpdateIsUpgradable() {
    // One free copy plus one in the deck is enough; a single copy is not.
    IsUpgradable = CardCount + CardsInDeck > 1 && CardData && CardData->level() < CardData->maxLevel();
}

DCECardData::List DCECardData::ForFamily(const std::shared_ptr<CardLevelsContainerData2>& family,
                                         const CardsInDeckOf& cardsInDeck) {
    List list;
    if (!family) return list;
    std::vector<std::pair<int32_t, std::shared_ptr<DCECardData>>> byLevel;
    for (const auto& [id, count] : family->GetCards()) {
        auto record = std::make_shared<DCECardData>();
        record->CardData = KorvaneServer::GameData::CardsDB::Get(id);
        record->CardLevelData = family;
        record->CardCount = count;
        record->CardsInDeck = cardsInDeck ? cardsInDeck(id) : 0;
        record->UpdateIsUpgradable();
        byLevel.emplace_back(record->CardData->level(), std::move(record));
    }
    std::stable_sort(byLevel.begin(), byLevel.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& [level, record] : byLevel) {
        // Links point only downward, so the shared pointers form no cycle.
        if (!list.empty()) record->PreviousData = list.back();
        list.push_back(std::move(record));
    }
    return list;
}

}  // namespace KorvaneCommon::UI
