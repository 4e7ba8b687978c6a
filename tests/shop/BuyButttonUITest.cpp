// The price button of offers and packs: in-game prices with their discount,
// old price or profit badge, store prices, the rewarded-video label, and the
// 5-second poll for a store price the store does not know yet.

#include <gtest/gtest.h>

#include "core/Files.h"
#include "core/LocalizationStore.h"
#include "data/economy/InappsDB.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "shell/InAppsManager.h"
#include "shell/ShellWorld.h"
#include "shop/BuyButttonUI.h"
#include "support/LocalStoreSupport.h"
#include "support/TableFixtures.h"
#include "support/TempDir.h"
#include "tests/shop/NoBreakSpace.h"

namespace {

namespace engine = korv::engine;
using KorvaneServer::GameData::PriceType;


// Builds a button with its price, old price, discount and profit parts under a parent object, so
// that a test can call Setup and read the labels and badges directly.
class BuyButttonUITest : public ::testing::Test {
protected:
    BuyButttonUITest() {
        // Supplies the two texts the button looks up, so the expected labels do not depend on the
        // shipped translations.
        korv::LocalizationStore::SetCurrent("English",
                                            {{"profit_label", "Profit"}, {"button_shop_get_free_credits", "Watch a video"}});
        // Row 8 links the offers made by Offer, which carry ProductID 8, to the product name under
        // which the local store lists its price.
        korv::testing::FillTable<KorvaneServer::GameData::InappsDB>({korv::testing::RowOf<KorvaneServer::GameData::InappData>(
            {{"id", 8}, {"product_id", std::string("com.korvane.credits_pack")}, {"reward_id", 106}})});
        InAppsManager::ResetForTests();
        engine::Store::ResetForTests();
        // The parent lets a test make the button inactive through an ancestor while the button's
        // own flag stays on.
        parent = shell.world.CreateGameObject("Dialog");
        root = shell.world.CreateGameObject("Button");
        root->transform()->SetParent(parent->transform(), false);
        button = root->AddComponent<BuyButttonUI>();
        auto child = [&](const char* name) {
            engine::GameObject* o = shell.world.CreateGameObject(name);
            o->transform()->SetParent(root->transform(), false);
            return o;
        };
        auto label = [&](const char* name) {
            engine::GameObject* o = child(name);
            // The rectangle is added along with the text because PriceY reads the label's position
            // through it.
            o->AddComponent<engine::RectTransform>();
            return o->AddComponent<engine::Text>();
        };
        button->_priceText = label("Price");
        button->_oldPriceObject = child("OldPrice");
        button->_oldPriceText = label("OldPriceText");
        button->_discountMarker = child("Discount");
        button->_discountText = label("DiscountText");
        button->_profitMarker = child("Profit");
        button->_profitText = label("ProfitText");
        // The two positions differ, so PriceY reveals which layout Setup has chosen: 12 with a
        // discount, 0 without.
        button->_discountVerticalPosition = 12;
        button->_zeroDiscountVerticalPosition = 0;
    }
    ~BuyButttonUITest() override {
        // The in-app manager, store, product table and translations are static, so each is reset
        // to keep one test from reaching the next.
        InAppsManager::ResetForTests();
        engine::Store::ResetForTests();
        KorvaneServer::GameData::InappsDB::Instance().Clear();
        korv::LocalizationStore::ResetForTests();
    }
    // The price is text, as in the offer itself, which allows a price that is not a number. The
    // product id has an effect only for store prices.
    static std::shared_ptr<OfferData> Offer(PriceType type, std::string price, int discount) {
        auto offer = std::make_shared<OfferData>();
        offer->PriceType = type;
        offer->Price = std::move(price);
        offer->Discount = discount;
        offer->ProductID = 8;
        return offer;
    }
    // Reads the object's own flag only, so a badge counts as shown even under an inactive parent.
    bool Shown(const engine::Ref<engine::GameObject>& o) { return o->activeSelf(); }
    float PriceY() { return button->_priceText->rectTransform()->anchoredPosition().y; }
    void StepSeconds(float seconds) {
        // Steps of 0.25 add up exactly in floating point, so no tolerance is needed: 4.5 seconds
        // is 18 steps.
        for (float t = 0; t < seconds; t += 0.25f) shell.world.Step(0.25f);
    }

    // The order of these members matters: the folders point into the temporary directory and are
    // in force before the world is made. Destruction runs in reverse, so the directory goes last.
    korv::test::TempDir dir;
    korv::Files::ScopedFolders folders{dir.Path().string(), dir.Path().string()};
    shell_test::ShellWorld shell;
    engine::GameObject* parent = nullptr;
    engine::GameObject* root = nullptr;
    BuyButttonUI* button = nullptr;
};

TEST_F(BuyButttonUITest, InGamePricesWithTheirBadges) {
    // The discount is taken off the offer's price: 1000 less 25% is 750. With no old price passed,
    // the undiscounted 1000 is shown as the old one.
    button->Setup(Offer(PriceType::CREDITS, "1000", 25), "");
    EXPECT_EQ(button->PriceText(), "¾" + kNbsp + "750");
    EXPECT_EQ(button->_oldPriceText->text(), "¾" + kNbsp + "1000");
    EXPECT_EQ(button->_discountText->text(), "-25%");
    EXPECT_TRUE(Shown(button->_discountMarker));
    EXPECT_TRUE(Shown(button->_oldPriceObject));
    EXPECT_FALSE(Shown(button->_profitMarker));
    EXPECT_EQ(PriceY(), 12);

    button->Setup(Offer(PriceType::PARTS, "100", 0), "200");
    EXPECT_EQ(button->PriceText(), "§" + kNbsp + "100") << "an old price is not shown without a discount";
    EXPECT_FALSE(Shown(button->_oldPriceObject));
    EXPECT_FALSE(Shown(button->_discountMarker));
    EXPECT_EQ(PriceY(), 0);

    // A value above 100 cannot be a reduction, so it is shown as profit. The price stays at 150
    // and no old price appears.
    button->Setup(Offer(PriceType::BOOSTERS, "150", 150), "");
    EXPECT_EQ(button->PriceText(), "¶" + kNbsp + "150");
    EXPECT_TRUE(Shown(button->_profitMarker));
    EXPECT_EQ(button->_profitText->text(), "Profit 150%");
    EXPECT_FALSE(Shown(button->_oldPriceObject));

    // A negative discount still shows the old price passed in and uses the raised position, but
    // has no discount badge. The profit badge remains from the Setup before it, so the order of
    // these calls matters.
    button->Setup(Offer(PriceType::CREDITS, "90", -10), "100");
    EXPECT_TRUE(Shown(button->_oldPriceObject));
    EXPECT_EQ(button->_oldPriceText->text(), "¾" + kNbsp + "100");
    EXPECT_FALSE(Shown(button->_discountMarker));
    EXPECT_TRUE(Shown(button->_profitMarker)) << "the profit badge is left as it was";
    EXPECT_EQ(PriceY(), 12);

    // Without a text key for the profit, the label falls back to a plain plus sign.
    button->_profitLocalizeString.clear();
    button->Setup(Offer(PriceType::CREDITS, "x", 150), "");
    EXPECT_EQ(button->_profitText->text(), "+ 150%");
    // The price to pay is calculated, so "x" becomes 0, while the old price is the offer's text
    // unchanged.
    button->Setup(Offer(PriceType::CREDITS, "x", 60), "");
    EXPECT_EQ(button->PriceText(), "¾" + kNbsp + "0") << "a price that is no integer counts as 0";
    EXPECT_EQ(button->_oldPriceText->text(), "¾" + kNbsp + "x");

    // The 0 comes from the previous Setup, not from this offer's "5": a FREE offer does not touch
    // the label.
    button->Setup(Offer(PriceType::FREE, "5", 0), "");
    EXPECT_EQ(button->PriceText(), "¾" + kNbsp + "0") << "FREE leaves the button";
    button->Setup(Offer(PriceType::ADS, "0", 0), "");
    EXPECT_EQ(button->PriceText(), "Watch a video");
}

TEST_F(BuyButttonUITest, StorePricesWaitForTheStoreAndArePolledWhileActive) {
    // The product is built in a function because its numeric price and currency code, needed to
    // work out an old price, are set after the helper has made it.
    korv::test::ScopedLocalStore store({[] {
        auto product = korv::test::StoreProduct("com.korvane.credits_pack", "$9.99");
        product.price = 9.99;
        product.isoCurrencyCode = "USD";
        return product;
    }()});
    // Only the parent is switched off. The button cannot poll while an ancestor is inactive, so
    // Setup merely notes that a price is due.
    parent->SetActive(false);
    button->Setup(Offer(PriceType::INAPP, "", 50), "");
    EXPECT_TRUE(button->NeedToUpdatePrice()) << "inactive: the poll is due on activation";
    EXPECT_FALSE(button->IsPolling());
    // The store becomes ready; the button, once shown, looks 5 seconds later.
    InAppsManager::Init();
    shell.world.Step(0.25f);
    // Activation turns the pending note into a running poll.
    parent->SetActive(true);
    EXPECT_FALSE(button->NeedToUpdatePrice());
    EXPECT_TRUE(button->IsPolling());
    StepSeconds(4.5f);
    // The store already knows the price, but only 4.5 seconds have passed and the poll looks after
    // 5.
    EXPECT_NE(button->PriceText(), "$9.99");
    StepSeconds(1.0f);
    // At 5.5 seconds the poll has looked once and found the price.
    EXPECT_EQ(button->PriceText(), "$9.99");
    // The old price is worked back from the discount: 9.99 / (1 - 0.5) = 19.98. The store supplies
    // ready-made text only for the current price, so this one is written with the currency code.
    EXPECT_EQ(button->_oldPriceText->text(), "USD 19.98");
    EXPECT_EQ(button->_discountText->text(), "-50%");
    // A found price ends the poll.
    EXPECT_FALSE(button->IsPolling());
    // Known at once: shown at once.
    button->Setup(Offer(PriceType::INAPP, "", 0), "");
    EXPECT_EQ(button->PriceText(), "$9.99");
    EXPECT_FALSE(Shown(button->_oldPriceObject));
}

TEST_F(BuyButttonUITest, AnActiveButtonShowsADashUntilTheStoreKnowsThePrice) {
    button->Setup(Offer(PriceType::INAPP, "", 0), "");
    EXPECT_EQ(button->PriceText(), "-");
    EXPECT_TRUE(button->IsPolling());
    // Eleven seconds cover two of the 5-second looks, so the poll is seen to carry on after a look
    // that finds nothing.
    StepSeconds(11);
    EXPECT_EQ(button->PriceText(), "-") << "no store: the poll goes on";
    EXPECT_TRUE(button->IsPolling());
    root->SetActive(false);
    EXPECT_FALSE(button->IsPolling()) << "deactivation ends it";
}

}  // namespace
