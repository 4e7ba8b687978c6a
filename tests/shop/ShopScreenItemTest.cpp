// The price tile: the amount and its gain over a former amount, the store
// price with the sale display, and the marker an A/B test gives a cash pack.

#include <gtest/gtest.h>

#include "account/AccountData.h"
#include "core/LocalizationStore.h"
#include "data/economy/ShopItemsTestDB.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "protocol/session/ServerRequest.h"
#include "shell/ShellWorld.h"
#include "shop/ShopScreenItem.h"
#include "support/TableFixtures.h"

namespace {

namespace engine = korv::engine;
using KorvaneCommon::UI::ShopScreenItem;

// Puts one tile together by hand in a shell world. Its labels and pictures are children that start
// inactive, so a later true from Shown means the call under test switched that object on.
class ShopScreenItemTest : public ::testing::Test {
protected:
    ShopScreenItemTest() {
        engine::GameObject* root = shell.world.CreateGameObject("Tile");
        tile = root->AddComponent<ShopScreenItem>();
        auto child = [&](const char* name) {
            engine::GameObject* o = shell.world.CreateGameObject(name);
            o->transform()->SetParent(root->transform(), false);
            o->SetActive(false);
            return o;
        };
        auto label = [&](const char* name) { return child(name)->AddComponent<engine::Text>(); };
        tile->_priceLabel = label("Price");
        tile->_salePriceLabel = label("SalePrice");
        tile->_nameLabel = label("Name");
        tile->_saleCreditsValue = label("SaleCredits");
        tile->_discountCreditsLabel = label("Gain");
        tile->_discountLabel = label("Discount");
        tile->_specialMarkerLabel = label("MarkerText");
        tile->_saleCreditsImage = child("SaleCreditsImage");
        tile->_saleImage = child("SaleImage");
        tile->_saleGlowEffect = child("Glow");
        tile->_specialMarker = child("Marker");
    }
    ~ShopScreenItemTest() override {
        // The account, the marker table and the texts are process-wide, so what the marker test
        // fills in would otherwise reach the tests that run after it.
        KorvaneServer::ServerRequest::ResetForTests();
        KorvaneServer::GameData::ShopItemsTestDB::Instance().Clear();
        korv::LocalizationStore::ResetForTests();
    }
    static bool Shown(const engine::Ref<engine::GameObject>& o) { return o->activeSelf(); }

    shell_test::ShellWorld shell;
    // Borrowed: the tile belongs to its game object in the shell's world and lives as long as that
    // world.
    ShopScreenItem* tile = nullptr;
};

TEST_F(ShopScreenItemTest, TheAmountsGainOverAFormerAmount) {
    tile->SetValue(150, 99);
    EXPECT_EQ(tile->_nameLabel->text(), "150");
    EXPECT_FALSE(Shown(tile->_saleCreditsImage)) << "a former amount below 100 shows nothing more";
    // The gain is measured against the former amount: (200 - 100) / 100 gives +100%, and the
    // former 100 itself is shown struck through.
    tile->SetValue(200, 100);
    EXPECT_EQ(tile->_discountCreditsLabel->text(), "+100%");
    EXPECT_EQ(tile->_saleCreditsValue->text(), "[s] 100 [/s]");
    EXPECT_TRUE(tile->_saleCreditsValue->gameObject()->activeSelf());
    EXPECT_TRUE(Shown(tile->_saleGlowEffect));
    // (150 - 200) / 200 is -25%. The minus belongs to the number, while the plus of a gain is
    // added to the text.
    tile->SetValue(150, 200);
    EXPECT_EQ(tile->_discountCreditsLabel->text(), "-25%") << "no plus sign";
    tile->HideDiscountEffects();
    EXPECT_FALSE(Shown(tile->_saleCreditsImage));
    EXPECT_FALSE(Shown(tile->_saleGlowEffect));
    tile->SetValueWithCreditsSymbol(500);
    EXPECT_EQ(tile->_nameLabel->text(), "¾500");
}

TEST_F(ShopScreenItemTest, ADiscountFromOneTo99ShowsTheSale) {
    // Both ends count as no sale. At 100 the former price could not be worked out either, since
    // the price would be divided by 1 - 100/100 = 0.
    for (int discount : {0, 100}) {
        tile->SetPrice("4.99", "$4.99", "USD", discount);
        EXPECT_EQ(tile->_priceLabel->text(), "$4.99") << discount;
        EXPECT_FALSE(Shown(tile->_saleImage)) << discount;
    }
    // Without a sale the label takes the second argument; with one, the sale label takes the first
    // and the price label the struck former price: 4.99 / (1 - 0.50) = 9.98.
    tile->SetPrice("4.99", "$4.99", "USD", 50);
    EXPECT_TRUE(Shown(tile->_saleImage));
    EXPECT_EQ(tile->_discountLabel->text(), "-50%");
    EXPECT_EQ(tile->_salePriceLabel->text(), "4.99");
    EXPECT_EQ(tile->_priceLabel->text(), "[s]9.98[/s]") << "the price text is no number: the plain one is raised";
    // Here the second argument is a number and is the one raised: 149.00 / 0.99 = 150.505, rounded
    // to 150.51. The currency sign of the first gives way to the code.
    tile->SetPrice("149,00 ₽", "149.00", "RUB", 1);
    EXPECT_EQ(tile->_salePriceLabel->text(), "149,00 RUB");
    EXPECT_EQ(tile->_priceLabel->text(), "[s]150.51 RUB[/s]");
}

TEST_F(ShopScreenItemTest, TheMarkerOfTheAccountsTestGroup) {
    korv::LocalizationStore::SetCurrent("English", {{"marker_best", "Best value"}});
    // The row id is the test group and the column names the pack. The cells hold text keys, so the
    // label needs the English entry set above.
    korv::testing::FillTable<KorvaneServer::GameData::ShopItemsTestDB>(
        {korv::testing::RowOf<KorvaneServer::GameData::ShopItemsTestData>(
             {{"id", 1}, {"cashpack2_marker_id", std::string("marker_best")}}),
         korv::testing::RowOf<KorvaneServer::GameData::ShopItemsTestData>(
             {{"id", 2}, {"cashpack1_marker_id", std::string("marker_best")}})});
    auto account = std::make_unique<KorvaneServer::GameData::AccountData>();
    account->id = 5;  // test group 1
    KorvaneServer::ServerRequest::SetAccount(std::move(account));
    // Products count from 0 and the columns from 1, so product 1 reads cashpack2_marker_id, which
    // row 1 has.
    tile->_product = 1;
    tile->UpdateSpecialMarker();
    EXPECT_TRUE(Shown(tile->_specialMarker));
    EXPECT_EQ(tile->_specialMarkerLabel->text(), "Best value");
    // The marker is still on from the call before, so this also proves that an update switches it
    // off again.
    tile->_product = 0;
    tile->UpdateSpecialMarker();
    EXPECT_FALSE(Shown(tile->_specialMarker)) << "pack 1 has a marker in group 2 only";
}

}  // namespace
