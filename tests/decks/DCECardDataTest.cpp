// The records a deck editor's card-levels strip shows for a family: one per
// level in level order, chained to the level below, upgradable by their copies.

#include <gtest/gtest.h>

#include <memory>

#include "decks/CardsCollectionData2.h"
#include "decks/DCECardData.h"
#include "decks/DeckCardsFixture.h"

namespace korvane_dce_card_data_test {

using namespace decks_test;
using KorvaneCommon::UI::CardsCollectionData2;
using KorvaneCommon::UI::DCECardData;
using Type = CardData::Type;

struct Records {
    Records() {
        cards.Set({{Card(11, Type::Move), Card(12, Type::Move), Card(13, Type::Move)}});
        // Set up from level 1, so the family's keys stand 13, 11, 12.
        collection.AddToCollection(12, 1);
        family = collection.FindContainerByFirstCard(11);
    }
    ScopedCards cards;
    CardsCollectionData2 collection;
    std::shared_ptr<KorvaneCommon::UI::CardLevelsContainerData2> family;
};

TEST(DeckEditorRecords, OneRecordPerLevelInLevelOrderChainedToTheLevelBelow) {
    Records r;
    const DCECardData::List list = DCECardData::ForFamily(r.family, {});
    ASSERT_EQ(list.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(list[i]->CardData->id, 11 + static_cast<int32_t>(i));
        EXPECT_EQ(list[i]->CardLevelData, r.family);
        EXPECT_EQ(list[i]->PreviousData, i == 0 ? nullptr : list[i - 1]);
        EXPECT_EQ(list[i]->CardsInDeck, 0) << "no deck is being edited";
        EXPECT_FALSE(list[i]->IsCardLimit);
        EXPECT_FALSE(list[i]->IsUpgradable) << "one copy of level 1 is not enough";
    }
    EXPECT_EQ(list[1]->CardCount, 1);
}

TEST(DeckEditorRecords, ACopyInTheOpenDeckCountsTowardsAnUpgrade) {
    Records r;
    r.family->IncreaseCardsNum(13, 1);
    const DCECardData::List list = DCECardData::ForFamily(r.family, [](int32_t id) { return id == 12 || id == 13 ? 1 : 0; });
    EXPECT_FALSE(list[0]->IsUpgradable);
    EXPECT_TRUE(list[1]->IsUpgradable) << "one free copy and one in the deck";
    EXPECT_FALSE(list[2]->IsUpgradable) << "the top level";
    EXPECT_EQ(list[2]->CardsInDeck, 1);
    // A cell that changes its count applies the same rule.
    list[1]->CardCount = 0;
    list[1]->UpdateIsUpgradable();
    EXPECT_FALSE(list[1]->IsUpgradable);
}

}  // namespace korvane_dce_card_data_test
