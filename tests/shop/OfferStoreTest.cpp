// The offer records as the category store fills them, and the offer views' assets.

#include <gtest/gtest.h>

#include "core/Files.h"
#include "data/economy/OfferVariantItemsDB.h"
#include "data/economy/OfferVariantsDB.h"
#include "engine/Resources.h"
#include "engine/render/Texture.h"
#include "shell/ClientTypes.h"
#include "shell/ShellWorld.h"
#include "shop/OfferStore.h"
#include "shop/ShopItemModel.h"
#include "support/TableFixtures.h"
#include "support/TempDir.h"

namespace {

using namespace KorvaneServer::GameData;
using korv::testing::RowOf;

// Fills the two offer tables with rows written out in the tests and checks the records that the
// category store joins from them, as well as one made from a personal offer. The tables are
// singletons shared by the whole process, so the fixture empties both after each test. Two tests
// leave the tables alone: one covers the values of new records and the lookups by key and index,
// the other loads the sample's real pictures through a shell world.
class OfferStoreTest : public ::testing::Test {
protected:
    ~OfferStoreTest() override {
        OfferVariantsDB::Instance().Clear();
        OfferVariantItemsDB::Instance().Clear();
    }
};

// Price, discount and price type are the same in all variants, and the reward id is 100 + id. The
// arguments are what the join depends on: the offer, the order, the two unlocks, buying without
// opening, and the challenge from which the variant is open, with 0 for no such condition.
ValuesMap Variant(int id, int offer, int order, int chapter, int mate, bool withoutOpen, int from = 0) {
    return RowOf<OfferVariantItemData>({{"id", id}, {"offer_id", offer}, {"offer_name", "v" + std::to_string(id)},
                                        {"reward_id", 100 + id}, {"price", 250}, {"discount", 10}, {"price_type", 1},
                                        {"order", order}, {"chapter_to_unlock", chapter}, {"mate_to_unlock", mate},
                                        {"buy_without_open", withoutOpen}, {"challenge_from", from}});
}

// Offer 1 gets the variants 10, 11 and 12 with orders 5, 1 and 5, so they are listed as 11, 10,
// 12. Their chapters in that order are 0, 2, 3 and their mates 4, 0, 6, so the offer ends up with
// chapter 3 and mate 6. The table's order gives the same result.
TEST_F(OfferStoreTest, VariantsJoinTheirOfferInOrderAndTheLastUnlockWins) {
    korv::testing::FillTable<OfferVariantsDB>(
        {RowOf<OfferVariantData>({{"id", 1}, {"header_loc_key", std::string("offer_one")}, {"limit", 3}, {"order", 2}}),
         RowOf<OfferVariantData>({{"id", 2}, {"header_loc_key", std::string("offer_two")}}),
         RowOf<OfferVariantData>({{"id", 3}, {"challenge_from", 77}})});
    // Variant 14 names offer 9, which is not in the offer table, and it must turn up nowhere.
    // Variant 15 belongs to offer 2 but is tied to challenge 77.
    korv::testing::FillTable<OfferVariantItemsDB>({Variant(10, 1, 5, 2, 0, false), Variant(11, 1, 1, 0, 4, false),
                                                   Variant(12, 1, 5, 3, 6, false), Variant(13, 2, 0, 0, 0, true),
                                                   Variant(14, 9, 0, 0, 0, false), Variant(15, 2, 0, 0, 0, false, 77)});
    // The argument is empty, so what asks for challenge 77 counts as closed: the third offer as a
    // whole and variant 15 within the second.
    const auto items = OfferStore::BuildOfferVariants({});
    ASSERT_EQ(items.size(), 2u) << "the third offer is closed";
    const OfferVariantsData& first = *items[0];
    EXPECT_EQ(first.HeaderLocKey, "offer_one");
    EXPECT_EQ(first.Limit, 3);
    EXPECT_EQ(first.AlreadyBuyedTimes, 0);
    ASSERT_EQ(first.OfferVariants.size(), 3u);
    EXPECT_EQ(first.OfferVariants[0]->Id, 11);
    EXPECT_EQ(first.OfferVariants[1]->Id, 10) << "equal orders keep the table's";
    EXPECT_EQ(first.OfferVariants[2]->Id, 12);
    // The table's number 250 becomes text in the record, the same field that holds a store's
    // formatted price for a personal offer.
    EXPECT_EQ(first.OfferVariants[0]->Price, "250");
    EXPECT_EQ(first.OfferVariants[0]->PriceType, PriceType::CREDITS);
    EXPECT_EQ(first.ChapterToUnlock, 3);
    EXPECT_EQ(first.MateToUnlock, 6);
    EXPECT_FALSE(first.IsSpecialOffer);
    EXPECT_FALSE(first.BuyWithoutOpen);
    EXPECT_EQ(first.Category, nullptr) << "no subcategory row";
    const OfferVariantsData& second = *items[1];
    ASSERT_EQ(second.OfferVariants.size(), 1u) << "the closed variant is left out";
    EXPECT_TRUE(second.IsSpecialOffer);
    EXPECT_TRUE(second.BuyWithoutOpen);
}

// No table row stands behind a personal offer, so the item and its one variant both carry the id
// -1. The price text is handed in and kept as it is, with the price type INAPP. The offer's strId
// becomes TechName and its image ModelName.
TEST_F(OfferStoreTest, APersonalOfferIsWrappedAsOneStoreVariant) {
    SuggestionState offer;
    offer.strId = "starter.1";
    offer.rewardId = 104;
    offer.discount = 40;
    offer.product = 1;
    offer.image = "starter";
    offer.suggestionType = SuggestionState::SuggestionType::RevolverOffer;
    const auto item = OfferStore::WrapPersonalOffer(offer, "$4.99");
    EXPECT_EQ(item->Id, -1);
    EXPECT_TRUE(item->IsSpecialOffer);
    EXPECT_EQ(item->TechName, "starter.1");
    EXPECT_EQ(item->ModelName, "starter");
    ASSERT_EQ(item->OfferVariants.size(), 1u);
    const OfferData& variant = *item->OfferVariants[0];
    EXPECT_EQ(variant.Id, -1);
    EXPECT_EQ(variant.Price, "$4.99");
    EXPECT_EQ(variant.PriceType, PriceType::INAPP);
    EXPECT_EQ(variant.ProductID, 1);
    EXPECT_EQ(variant.Discount, 40);
    EXPECT_EQ(variant.OfferType, SuggestionState::SuggestionType::RevolverOffer);
}

TEST_F(OfferStoreTest, NewRecordsAndTheAssets) {
    const OfferData offer;
    EXPECT_EQ(offer.Id, 0);
    EXPECT_EQ(offer.PriceType, PriceType::INAPP);
    EXPECT_EQ(offer.Discount, 0);
    const KorvaneCommon::Shop::ShopItemData item;
    EXPECT_EQ(item.Id(), 0);
    EXPECT_EQ(item.PriceType(), PriceType::INAPP);
    EXPECT_FALSE(item.Enabled());
    EXPECT_EQ(item.Category(), nullptr);
    // A category without a challenge requirement reports -1 and is active even when no challenges
    // are given.
    EXPECT_TRUE(KorvaneCommon::Shop::CategoryTestData().IsActiveByChallenge({}));
    EXPECT_EQ(KorvaneCommon::Shop::CategoryTestData().ChallengeRequirement(), -1);

    OffersSprites sprites;
    // The key is entered twice on purpose: the first entry wins. Keys are compared with case, so
    // "Gold" finds nothing and gives null.
    sprites._sprites = {{"gold", "UI/Images/Cash/gold"}, {"gold", "UI/Images/Cash/credits"}};
    ASSERT_NE(sprites.GetSpriteByKey("gold"), nullptr);
    EXPECT_EQ(*sprites.GetSpriteByKey("gold"), "UI/Images/Cash/gold") << "the first of a key";
    EXPECT_EQ(sprites.GetSpriteByKey("Gold"), nullptr);
    OfferFacturedCardsIconsLocalData icons;
    // With a single icon, 0 is the only valid index. Both the index just past the end and a
    // negative one give null.
    icons.Icons = {"UI/Images/lock"};
    ASSERT_NE(icons.IconAt(0), nullptr);
    EXPECT_EQ(*icons.IconAt(0), "UI/Images/lock");
    EXPECT_EQ(icons.IconAt(1), nullptr);
    EXPECT_EQ(icons.IconAt(-1), nullptr);
}

// The sample's image table: every shop row's and offer's image names a picture of the resources.
TEST_F(OfferStoreTest, TheSamplesOfferImagesAreAllThere) {
    korv::test::TempDir persistent;
    // Declared before the shell and after the temporary folder, so destruction runs in reverse:
    // the shell goes first, then the folder settings, then the folder itself.
    korv::Files::ScopedFolders folders(KORVANE_BINARY_DIR, persistent.Path().string());
    shell_test::ShellWorld shell;  // pictures load into a world
    RegisterClientTypes();
    const auto* sprites = korv::engine::Resources::Load<OffersSprites>("Configs/OffersSprites");
    ASSERT_NE(sprites, nullptr);
    for (const char* key : {"offer_starter_pack", "shop_credits_small", "shop_credits_big", "shop_parts_small", "shop_gold_small"}) {
        // A key leads to a path, and the path must load as a sprite. A missing key ends the test,
        // because the path is dereferenced next; a missing picture is only noted, and the loop
        // goes on to the other keys.
        const std::string* sprite = sprites->GetSpriteByKey(key);
        ASSERT_NE(sprite, nullptr) << key;
        EXPECT_NE(korv::engine::Resources::Load<korv::engine::Sprite>(*sprite), nullptr) << key << ": " << *sprite;
    }
}

}  // namespace
