// CreditsUtil on the sample data, the offline session and the game service
// behind it, the local store and the scene's message box and progress dialog:
// price texts, the shortfall offer and its dialogs, the inner buy, the
// conversion packs, real-money purchases and their guard.

#include <gtest/gtest.h>

#include <filesystem>

#include "account/AccountData.h"
#include "account/OperationsCalculator.h"
#include "core/Files.h"
#include "core/LocalizationStore.h"
#include "core/Log.h"
#include "core/Preferences.h"
#include "core/Stream.h"
#include "core/UtilitesFiles.h"
#include "data/economy/InappsDB.h"
#include "data/economy/ShopResourcesDB.h"
#include "data/tables/GameDataManager.h"
#include "data/tables/GameParameters.h"
#include "data/tables/RewardsDB.h"
#include "engine/platform/LocalStore.h"
#include "protocol/messages/responses/BuyRewardForCashResponse.h"
#include "protocol/messages/responses/PaidOperationResponse.h"
#include "protocol/session/LocalGameService.h"
#include "protocol/session/ServerRequest.h"
#include "shell/InAppsManager.h"
#include "shell/ShellWorld.h"
#include "shop/CreditsUtil.h"
#include "support/LocalStoreSupport.h"
#include "support/TableFixtures.h"
#include "support/TempDir.h"
#include "tests/shop/NoBreakSpace.h"
#include "ui/DialogsTestSupport.h"

namespace {

namespace engine = korv::engine;
using KorvaneServer::LocalGameService;
using KorvaneServer::ServerRequest;
using KorvaneServer::GameData::AccountData;
using KorvaneServer::GameData::InappsDB;
using KorvaneServer::GameData::OperationsCalculator;
using KorvaneServer::GameData::PriceType;
using KorvaneServer::GameData::ShopResourcesData;
using KorvaneServer::Operations::AbstractResponse;
using KorvaneServer::Operations::BuyRewardForCashResponse;
using KorvaneServer::Operations::OperationCodes;
using KorvaneServer::Operations::PaidOperationResponse;
using korv::test::StoreProduct;
using Cash = std::vector<int32_t>;


// Fixture for the purchase flow. The code under test keeps its state in statics, so the
// constructor and the destructor both reset it, and a test depends neither on the one before nor
// on the order of the run. The store is not set up here: a test that needs billing calls
// StoreReady, and one that leaves it out runs with the purchase flag still set from the start.
class CreditsUtilTest : public ::testing::Test {
protected:
    CreditsUtilTest() {
        korv::Files::SetResourcesRoot(KORVANE_BINARY_DIR);
        // Saved files go to this test's own temporary directory, while the tables and the sample
        // account are read from the build directory.
        korv::Files::SetPersistentDataPath(dir.Path().string());
        GameDataManager::CheckDataIsLoaded();
        ServerRequest::ResetForTests();
        InAppsManager::ResetForTests();
        engine::Store::ResetForTests();
        CreditsUtil::ResetForTests();
        // The session takes ownership of the account, so tests reach it through Account() and hold
        // no copy that could go stale.
        korv::MemoryStream stream(korv::ReadAllBytes(std::string(KORVANE_BINARY_DIR) + "/Export/fake_account_data"));
        ServerRequest::SetAccount(std::make_unique<AccountData>(stream));
        // The texts are kept short so that a test can compare a whole dialog. In the shortfall
        // text {0} is the missing amount, {1} the price and {2} what is sold, so the price comes
        // last on screen although its number is lower.
        korv::LocalizationStore::SetCurrent(
            "English", {{"button_ok", "OK"},
                        {"button_cancel", "Cancel"},
                        {"dialog_text_insufficient_founds", "Missing {0}. Buy {2} for {1}?"},
                        {"dialog_text_confirm_convert_cash", "Buy {0} for {1}?"},
                        {"dialog_text_purchase_failed", "The purchase failed."},
                        {"dialog_text_processing_inapp", "Processing"},
                        {"label_status_connecting", "Connecting"},
                        {"pending_purchases_not_supported_label", "Pending purchases are not supported."},
                        {"booster_pack_one", "{0} gold"}});
    }
    // This body runs before the members are destroyed, so the resets still find the temporary
    // directory, the preferences and the shell world in place.
    ~CreditsUtilTest() override {
        InAppsManager::ResetForTests();
        engine::Store::ResetForTests();
        CreditsUtil::ResetForTests();
        ServerRequest::ResetForTests();
        LocalGameService::Drop();
        korv::LocalizationStore::ResetForTests();
        GameDataManager::Unload();
        GameParameters::ResetForTests();
        AccountData::ResetForTests();
        korv::Files::ResetForTests();
    }
    AccountData& Account() { return *ServerRequest::account(); }
    // The session's account holds the cash, and the game service starts anew from it (the local account file).
    void SetCash(Cash cash) {
        // The cash is set before the account is written below, so the record carries the new
        // amounts. The client and the service then start equal, which the later comparisons of the
        // two accounts rely on.
        Account().SetCash(cash);
        LocalGameService::Drop();
        std::filesystem::remove(dir.File(KorvaneServer::Service::GameService::ACCOUNT_FILE_NAME));
        std::filesystem::remove(dir.File("service_state.json"));
        korv::MemoryStream record;
        Account().Write(record);
        korv::WriteAllBytes(dir.File(UtilitesFiles::ACCOUNT_FILE_NAME), record.ToArray());
    }
    // The store set up, its initialisation answered, the lobby's first start done.
    void StoreReady() {
        // Init alone leaves the initialisation unanswered. The answer arrives with DeliverAnswers,
        // as it would in a later frame.
        InAppsManager::Init();
        engine::Store::DeliverAnswers();
    }
    // Frames enough for the store's and the offline session's answers.
    void Answer() {
        // Eight rounds of 0.05 s advance the session by 0.4 s. The store goes first in each round,
        // so a purchase it reports can send its request to the service and have it answered in the
        // same call of Answer. The rounds must also be enough for a queued purchase that starts
        // when another ends.
        for (int i = 0; i < 8; ++i) {
            engine::Store::DeliverAnswers();
            ServerRequest::LocalUpdate(0.05f);
        }
    }
    bool BoxShown() { return dialogs.box->gameObject()->activeSelf(); }
    std::string BoxText() { return dialogs.box->_textLabel->text(); }
    std::string LeftCaption() { return dialogs.box->_callToActionButtonText->text(); }
    // Clicks go through the box's own handler with the button's object, so the caption, the
    // handler and the callback are tested together.
    void ClickLeft() { dialogs.box->OnButtonClick(dialogs.box->_callToActionButton->gameObject()); }
    void ClickRight() { dialogs.box->OnButtonClick(dialogs.box->_cancelButton->gameObject()); }
    bool ProgressShown() { return dialogs.progress->gameObject()->activeSelf(); }
    // The default tells a missing key from an empty text: a finished purchase leaves "" under the
    // key, whereas "(none)" would mean that nothing was ever stored.
    std::string Pending() { return preferences.GetString(CreditsUtil::PENDING_PURCHASE_KEY, "(none)"); }

    // Members are destroyed in reverse order, so the directory outlives everything declared after
    // it. For the same reason the preferences must stay above the scope object that refers to
    // them.
    korv::test::TempDir dir;
    korv::MemoryPreferences preferences;
    korv::ScopedPreferences scopedPreferences{preferences};
    shell_test::ShellWorld shell;
    ui_test::RegisteredDialogs dialogs{shell.world};
    // Just these two products have store details. A table row that names another product has no
    // price text, and PriceTextsOfEveryType uses that.
    korv::test::ScopedLocalStore store{
        {StoreProduct("com.korvane.credits_pack", "$9.99"), StoreProduct("com.korvane.starter_pack", "$4.99")}};
    CapturingLogSink log;
};

TEST_F(CreditsUtilTest, PriceTextsOfEveryType) {
    StoreReady();
    EXPECT_EQ(CreditsUtil::GetPriceString(PriceType::CREDITS, 250), "¾ 250") << "an ordinary space";
    EXPECT_EQ(CreditsUtil::GetPriceString(PriceType::PARTS, 1000), "§ 1000") << "no group marks";
    EXPECT_EQ(CreditsUtil::GetPriceString(PriceType::BOOSTERS, 5), "¶ 5");
    EXPECT_EQ(CreditsUtil::GetPriceString(PriceType::ADS, 5), "Free");
    EXPECT_EQ(CreditsUtil::GetPriceString(PriceType::FREE, 0), "Free");
    // For real money the second argument is the in-app id and not an amount: id 8 gives the
    // store's own text for the credits pack.
    EXPECT_EQ(CreditsUtil::GetPriceString(PriceType::INAPP, 8), "$9.99");
    EXPECT_EQ(CreditsUtil::GetPriceString(PriceType::INAPP, 2), "") << "a product without store details";
    // A value outside the enumeration gives an empty text and does not fail.
    EXPECT_EQ(CreditsUtil::GetPriceString(static_cast<PriceType>(9), 5), "");
    EXPECT_FALSE(CreditsUtil::CashIsFilled(nullptr));
    // One non-zero amount in any slot should count as filled. The last slot is used here, so a
    // loop that stopped short would be noticed.
    const Cash zeros{0, 0, 0, 0, 0}, gold{0, 0, 0, 0, 1};
    EXPECT_FALSE(CreditsUtil::CashIsFilled(&zeros));
    EXPECT_TRUE(CreditsUtil::CashIsFilled(&gold));
}

TEST_F(CreditsUtilTest, DiscountedPricesAreSinglePrecisionAndTruncated) {
    struct Case {
        int32_t price, discount, charged;
    };
    // 100 at 60 off is 40 in exact arithmetic, but in single precision the product falls just
    // below 40 and truncation makes it 39. 99 at 33 off is 66.33 and becomes 66. Discounts of 0,
    // 100 and -10 leave the price as it is, so 100 does not mean free. Rounding, or a change to
    // double, would alter what players are charged.
    for (const Case& c : {Case{100, 15, 85}, Case{99, 33, 66}, Case{100, 60, 39}, Case{200, 25, 150}, Case{200, 0, 200},
                          Case{200, 100, 200}, Case{200, -10, 200}, Case{1000, 25, 750}})
        EXPECT_EQ(ShopResourcesData::DiscountedPrice(c.price, c.discount), c.charged) << c.price << " at " << c.discount;
}

TEST_F(CreditsUtilTest, OnlyTheFirstShortCurrencyIsOffered) {
    StoreReady();
    SetCash({50, 0, 0, 0, 0});
    int called = 0;
    // The price is short by 250 credits and by 30 parts. The currencies are taken in slot order
    // and the first short one makes the offer, so the parts are not mentioned.
    CreditsUtil::CheckEnoughCash({300, 30, 0, 0, 0}, [&](CreditsUtil::Response) { ++called; });
    ASSERT_TRUE(BoxShown());
    EXPECT_EQ(BoxText(), "Missing ¾" + kNbsp + "250. Buy ¾" + kNbsp + "1000 for $9.99?") << "credits, not parts";
    EXPECT_EQ(called, 0);
    // The box is closed between the steps, otherwise the next BoxShown would be true because of
    // this offer.
    KorvaneCommon::UI::MessageBox::HideMessage();
    // 50 missing: the sample's first row covers it, for a video: the ads offer one, which never calls back.
    CreditsUtil::CheckEnoughCash({100, 30, 0, 0, 0}, [&](CreditsUtil::Response) { ++called; });
    EXPECT_TRUE(BoxShown()) << "the video offer";
    EXPECT_NE(BoxText().find("video"), std::string::npos) << BoxText();
    EXPECT_EQ(called, 0);
    KorvaneCommon::UI::MessageBox::HideMessage();
    // Cash exactly equal to the price is enough. The callback then runs inside the call, with a
    // null response, so a caller must not read the response without a check.
    SetCash({100, 30, 0, 0, 0});
    CreditsUtil::CheckEnoughCash({100, 30, 0, 0, 0}, [&](CreditsUtil::Response r) {
        ++called;
        EXPECT_EQ(r, nullptr) << "no purchase was needed";
    });
    EXPECT_EQ(called, 1);
}

// The shortfall is bought for real money through the local store and credited by the game service.
TEST_F(CreditsUtilTest, AShortfallBuysCreditsThroughTheStoreAndTheService) {
    StoreReady();
    // The purchase flag is set from the program's start. It has to be down before the click, or
    // the check after the click would hold even if the purchase never raised it.
    CreditsUtil::InappsInitialized();
    SetCash({0, 0, 0, 0, 0});
    // The responses are collected rather than counted, so both the single call and the type of the
    // answer can be checked.
    std::vector<CreditsUtil::Response> continued;
    CreditsUtil::CheckEnoughCash({500, 0, 0, 0, 0}, [&](CreditsUtil::Response r) { continued.push_back(r); });
    ASSERT_TRUE(BoxShown());
    EXPECT_EQ(BoxText(), "Missing ¾" + kNbsp + "500. Buy ¾" + kNbsp + "1000 for $9.99?");
    ClickLeft();
    // The dialog and the flag are raised by the click itself, before the store has answered, so no
    // second purchase can begin in between.
    EXPECT_TRUE(ProgressShown());
    EXPECT_TRUE(CreditsUtil::IsPurchaseProcessing());
    Answer();
    ASSERT_EQ(continued.size(), 1u);
    ASSERT_NE(continued[0], nullptr);
    EXPECT_EQ(continued[0]->code(), OperationCodes::PurchaseCash);
    // The whole pack of 1000 is credited although 500 were missing, and the 500 are not taken off.
    // Spending them is left to the callback.
    EXPECT_EQ(Account().cash[0], 1000);
    EXPECT_EQ(LocalGameService::Get()->Account().cash, Account().cash) << "the service credited it too";
    EXPECT_EQ(Account().paymentsCount, 1);
    EXPECT_EQ(Pending(), "") << "the stored purchase is done";
    EXPECT_FALSE(CreditsUtil::IsPurchaseProcessing());
    EXPECT_FALSE(ProgressShown());
    // The store's own record is read from its file, which shows that the purchase went through the
    // store and was made once.
    const auto transactions = engine::LocalStore::ReadTransactionsFile(engine::LocalStore::TransactionsPath());
    ASSERT_EQ(transactions.size(), 1u);
    EXPECT_EQ(transactions[0].product, "com.korvane.credits_pack");
}

TEST_F(CreditsUtilTest, AFailedOrCancelledStorePurchaseEndsTheProcess) {
    struct Case {
        std::string outcome;
        bool told;
    };
    // A player who cancels knows it and gets no message, while a declined payment is reported.
    // Apart from the message both must end in the same state.
    for (const Case& c : {Case{"UserCancelled", false}, Case{"PaymentDeclined", true}}) {
        SCOPED_TRACE(c.outcome);
        // This store replaces the fixture's for one pass. The manager and the store are reset and
        // set up again after it, so that they work with this product and its scripted outcome.
        korv::test::ScopedLocalStore failing({StoreProduct("com.korvane.credits_pack", "$9.99", true, {c.outcome})});
        InAppsManager::ResetForTests();
        engine::Store::ResetForTests();
        StoreReady();
        CreditsUtil::InappsInitialized();
        // Closes a box left over from an earlier pass, so BoxShown speaks for this outcome alone,
        // whatever the order of the cases.
        KorvaneCommon::UI::MessageBox::HideMessage();
        // The key is planted so that its removal can be seen. Any value would do.
        preferences.SetInt(CreditsUtil::PENDING_SUBSOFFER_KEY, 3);
        int called = 0;
        CreditsUtil::PurchaseCredits(8, [&](CreditsUtil::Response) { ++called; });
        Answer();
        EXPECT_EQ(called, 0);
        EXPECT_FALSE(ProgressShown());
        EXPECT_FALSE(preferences.HasKey(CreditsUtil::PENDING_SUBSOFFER_KEY));
        EXPECT_FALSE(CreditsUtil::IsPurchaseProcessing());
        EXPECT_EQ(BoxShown(), c.told);
        if (c.told) {
            EXPECT_EQ(BoxText(), "The purchase failed.");
        }
    }
}

// Without billing the store never answers: the purchase is a failure at once.
TEST_F(CreditsUtilTest, APurchaseWithoutBillingFailsAtOnce) {
    // StoreReady is left out on purpose, so there is no billing. The flag is lowered by hand, so
    // that finding it down afterwards says something about the purchase.
    CreditsUtil::InappsInitialized();
    CreditsUtil::PurchaseCredits(8, [](CreditsUtil::Response) { ADD_FAILURE() << "nothing was bought"; });
    // No call of Answer comes before these checks: the failure has to be complete when
    // PurchaseCredits returns, or the progress dialog would wait for an answer that does not come.
    EXPECT_FALSE(ProgressShown());
    EXPECT_FALSE(CreditsUtil::IsPurchaseProcessing());
    EXPECT_TRUE(BoxShown());
    EXPECT_EQ(BoxText(), "The purchase failed.");
}

TEST_F(CreditsUtilTest, AnInGameShortfallItemShowsItsPriceAndChargesTheDiscountedOne) {
    // The sample's row 2 sells 20 parts for 200 credits; at 25 off it costs 150.
    korv::testing::FillTable<KorvaneServer::GameData::ShopResourcesDB>({korv::testing::RowOf<ShopResourcesData>(
        {{"id", 2}, {"categoryId", 1}, {"lotOrder", 2}, {"rewardId", 102}, {"display", std::string("20")},
         {"image", std::string("shop_parts_small")}, {"priceType", 1}, {"priceValue", 200}, {"inAppID", 0},
         {"enabled", true}, {"discount", 25}, {"addditionalMarker", 0}})});
    StoreReady();
    // 150 is the discounted price and less than the stored 200, so the purchase can succeed only
    // if both the client and the service use the discount.
    SetCash({150, 0, 0, 0, 0});
    std::vector<CreditsUtil::Response> continued;
    // Ten parts are missing and the row sells 20. The row is sold whole, so the account ends with
    // 20 parts.
    CreditsUtil::CheckEnoughCash({0, 10, 0, 0, 0}, [&](CreditsUtil::Response r) { continued.push_back(r); });
    ASSERT_TRUE(BoxShown());
    EXPECT_EQ(BoxText(), "Buy §" + kNbsp + "20 for ¾200?") << "the stored price, no space after the glyph";
    EXPECT_EQ(LeftCaption(), "¾200");
    ClickLeft();
    Answer();
    ASSERT_EQ(continued.size(), 1u);
    // The cast checks the concrete type, since the price charged is read from the buy's own
    // response and not from the base class.
    const auto* bought = dynamic_cast<const BuyRewardForCashResponse*>(continued[0].get());
    ASSERT_NE(bought, nullptr);
    EXPECT_EQ(bought->price, (Cash{150, 0, 0, 0, 0}));
    EXPECT_EQ(Account().cash[0], 0);
    EXPECT_EQ(Account().cash[1], 20);
    EXPECT_EQ(LocalGameService::Get()->Account().cash, Account().cash) << "the client and the service agree";
    EXPECT_FALSE(BoxShown());
    EXPECT_FALSE(ProgressShown());
}

TEST_F(CreditsUtilTest, AnInnerBuyTheServiceRefusesChangesNothing) {
    StoreReady();
    SetCash({150, 0, 0, 0, 0});
    // The item comes from the sample table, so the service can look up the same row and charge its
    // price.
    CreditsUtil::ShopItemModel item = CreditsUtil::FindShopItem(10, OperationsCalculator::INDEX_PARTS);
    ASSERT_NE(item, nullptr);
    // Short of the 200 credits the service charges, whatever the client asks.
    int called = 0;
    // The 100 passed here is within the account's 150, so the client's side lets the request go
    // out. The service goes by its own table, where the row costs 200, and refuses. The client
    // must not change the cash before that answer, or the two accounts would differ.
    CreditsUtil::SubmitInnerBuy({100, 0, 0, 0, 0}, item, [&](CreditsUtil::Response) { ++called; });
    Answer();
    EXPECT_EQ(called, 0);
    EXPECT_EQ(Account().cash[0], 150);
    EXPECT_EQ(LocalGameService::Get()->Account().cash[0], 150);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "GameService refused BuyRewardForCash"));
    // An answer of another type, and none, charge and grant nothing; none still runs the callback.
    CreditsUtil::OnInnerBuyConfirmed(std::make_shared<PaidOperationResponse>(OperationCodes::PurchaseCash),
                                     [&](CreditsUtil::Response) { ++called; });
    EXPECT_EQ(called, 0);
    CreditsUtil::OnInnerBuyConfirmed(std::make_shared<BuyRewardForCashResponse>(), [&](CreditsUtil::Response) { ++called; });
    EXPECT_EQ(called, 1) << "an answer without a reward calls back";
    EXPECT_EQ(Account().cash[0], 150);
}

TEST_F(CreditsUtilTest, TheShortfallItemIsTheFirstCoveringRowElseTheFirstLargest) {
    // A reward row is tied to a shop row by its group: reward_id here equals rewardId in the shop
    // row built below.
    auto reward = [](int id, int group, int gold) {
        return korv::testing::RowOf<KorvaneServer::GameData::RewardItemData>(
            {{"id", id}, {"reward_name", std::string("r") + std::to_string(id)}, {"reward_id", group}, {"type", 6},
             {"value", gold}, {"value_max", -1}, {"probability", -1}});
    };
    auto shop = [](int id, int group) {
        return korv::testing::RowOf<ShopResourcesData>({{"id", id}, {"categoryId", 1}, {"lotOrder", id}, {"rewardId", group},
                                                        {"priceType", 1}, {"priceValue", 10}, {"enabled", true}});
    };
    struct Case {
        std::vector<int> gold;  // per row, in table order
        int expected;           // the row id, 0 for none
    };
    // 100 gold is wanted. With 40 and 60 no row covers it, so the largest, row 2, is taken; with
    // 60 and 60 the tie goes to row 1. With 120 and 150, and with 150 and 120, the first covering
    // row wins, so table order decides and not the closest fit. A row that gives 0 is no
    // candidate, and the result is null.
    for (const Case& c : {Case{{40, 60}, 2}, Case{{60, 60}, 1}, Case{{120, 150}, 1}, Case{{0}, 0}, Case{{150, 120}, 1}}) {
        std::vector<ValuesMap> rewards, rows;
        // Row ids start at 1, which leaves 0 free to stand for no item. Each row gets its own
        // group from 900 up, so no two shop rows share a reward.
        for (size_t i = 0; i < c.gold.size(); ++i) {
            rewards.push_back(reward(static_cast<int>(i) + 1, 900 + static_cast<int>(i), c.gold[i]));
            rows.push_back(shop(static_cast<int>(i) + 1, 900 + static_cast<int>(i)));
        }
        korv::testing::FillTable<KorvaneServer::GameData::RewardsDB>(rewards);
        korv::testing::FillTable<KorvaneServer::GameData::ShopResourcesDB>(rows);
        CreditsUtil::ShopItemModel item = CreditsUtil::FindShopItem(100, OperationsCalculator::INDEX_GOLD);
        EXPECT_EQ(item ? item->Id() : 0, c.expected) << ::testing::PrintToString(c.gold);
    }
    // The tables still hold the last case's rows, which give gold alone, so a search for parts
    // finds nothing.
    EXPECT_EQ(CreditsUtil::FindShopItem(100, OperationsCalculator::INDEX_PARTS), nullptr) << "no row sells parts";
    // No seller: no dialog, no callback.
    SetCash({0, 0, 0, 0, 0});
    // Neither callback runs when nothing can be offered, so a caller must not wait for one of them
    // to go on.
    CreditsUtil::CheckEnoughCash({0, 5, 0, 0, 0}, [](CreditsUtil::Response) { ADD_FAILURE(); }, [] { ADD_FAILURE(); });
    EXPECT_FALSE(BoxShown());
}

TEST_F(CreditsUtilTest, ItemsWithVariantsOrLootboxesShowNoDialogAndVideoItemsTheVideoOffer) {
    auto item = std::make_shared<KorvaneCommon::Shop::ShopItemData>();
    // Credits would normally lead to the confirmation box, so its absence below is due to the
    // variants or the lootbox category and not to the price type.
    item->_priceType = PriceType::CREDITS;
    item->_offerVariants = std::make_shared<OfferVariantsData>();
    CreditsUtil::TryToBuyShopItem(0, 10, item, [](CreditsUtil::Response) { ADD_FAILURE(); }, {});
    // Cleared before the next call, so that the lootbox category alone has to stop the dialog
    // there.
    item->_offerVariants = nullptr;
    item->_lootboxCategoryInfo = std::make_shared<KorvaneCommon::Shop::LootboxCategoryShopData>();
    CreditsUtil::TryToBuyShopItem(0, 10, item, [](CreditsUtil::Response) { ADD_FAILURE(); }, {});
    item->_lootboxCategoryInfo = nullptr;
    EXPECT_FALSE(BoxShown());
    item->_priceType = PriceType::ADS;
    CreditsUtil::TryToBuyShopItem(0, 10, item, [](CreditsUtil::Response) { ADD_FAILURE(); }, {});
    EXPECT_TRUE(BoxShown()) << "the ads' video offer (tested with the ads helper)";
    KorvaneCommon::UI::MessageBox::HideMessage();
    // Cancel runs the cancel callback.
    item->_priceType = PriceType::FREE;
    int cancelled = 0;
    // A free item still asks before it is taken. Without that box there would be nothing to cancel
    // here.
    CreditsUtil::TryToBuyShopItem(0, 10, item, [](CreditsUtil::Response) { ADD_FAILURE(); }, [&] { ++cancelled; });
    ASSERT_TRUE(BoxShown());
    ClickRight();
    EXPECT_EQ(cancelled, 1);
}

TEST_F(CreditsUtilTest, AConversionPackChangesTheAccountBeforeTheServiceAnswers) {
    StoreReady();
    using Pack = CreditsUtil::CashConversionPack;
    // The pack is a list of amounts to subtract: a positive entry is paid and a negative one is
    // received. Slot 0 is the credits price, and slot 4 is below zero for the gold gained.
    const Cash pack = OperationsCalculator::GetCashConversionPack(Pack::BoosterPack1);
    // The account holds exactly the pack's price, so it must end at 0 credits and, from 0 gold, at
    // -pack[4].
    SetCash({pack[0], 0, 0, 0, 0});
    int called = 0;
    CreditsUtil::PurchaseCash(Pack::BoosterPack1, [&](CreditsUtil::Response) { ++called; });
    ASSERT_TRUE(BoxShown());
    ClickLeft();
    // No call of Answer has been made yet: the callback and the change of cash both belong to the
    // click. The service does the same sum later, and the comparison after Answer shows that the
    // two agree.
    EXPECT_EQ(called, 1);
    EXPECT_EQ(Account().cash[0], 0);
    EXPECT_EQ(Account().cash[4], -pack[4]);
    Answer();
    EXPECT_EQ(LocalGameService::Get()->Account().cash, Account().cash);
    EXPECT_EQ(CreditsUtil::GetCountTextId(Pack::BoosterPack3), "booster_pack_count");
    EXPECT_EQ(CreditsUtil::GetCountTextId(Pack::ReviveRunesPack1), "revive_rune_one_pack_name");
}

// ---- the purchase guard ----

CreditsUtil::PurchaseData Bought(const std::string& product, const std::string& transaction) {
    // The receipt is the same for all, so two purchases differ by product and transaction alone.
    return {product, transaction, "receipt"};
}

TEST_F(CreditsUtilTest, TheFirstInitialisationEndsTheProcessRunningSinceTheStart) {
    EXPECT_TRUE(CreditsUtil::IsPurchaseProcessing()) << "set from the program's start";
    // The dialog is opened by hand, because no purchase has done so; the first initialisation has
    // to close it.
    dialogs.progress->gameObject()->SetActive(true);
    CreditsUtil::InappsInitialized();
    EXPECT_FALSE(CreditsUtil::IsPurchaseProcessing());
    EXPECT_FALSE(ProgressShown());
}

TEST_F(CreditsUtilTest, PurchasesReportedWhileOneIsProcessedGoOnePerEnd) {
    SetCash({0, 0, 0, 0, 0});
    // Purchases are reported straight to the flow's interface, without the store, so their order
    // and repeats are under the test's control.
    ICreditsUtil& flow = CreditsUtil::Flow();
    flow.OnPaymentResult(Bought("com.korvane.credits_pack", "A"), nullptr);
    flow.OnPaymentResult(Bought("com.korvane.credits_pack", "B"), nullptr);
    flow.OnPaymentResult(Bought("com.korvane.credits_pack", "B"), nullptr);
    // Three reports leave two entries: the second B has the transaction id of one already waiting
    // and is dropped. Queuing it would credit one payment twice.
    EXPECT_EQ(CreditsUtil::QueuedPurchases(), 2u) << "the flag is set until the store is set up; a repeat is dropped";
    StoreReady();  // A is taken; the stored purchase is then A, being processed: not taken again
    EXPECT_EQ(CreditsUtil::QueuedPurchases(), 1u);
    // A is written to the preference before the service has answered, so a program that stopped
    // here could take it up again at its next start.
    EXPECT_NE(Pending().find("\"transactionId\":\"A\""), std::string::npos);
    Answer();
    // Two packs of 1000. B starts when A ends, and both fit in the rounds of one Answer.
    EXPECT_EQ(Account().cash[0], 2000) << "the second followed once the first ended";
    EXPECT_EQ(CreditsUtil::QueuedPurchases(), 0u);
    EXPECT_FALSE(CreditsUtil::IsPurchaseProcessing());
    // Idle: a reported purchase is handled at once, and its callback runs on the answer.
    int called = 0;
    flow.OnPaymentResult(Bought("com.korvane.credits_pack", "C"), [&] { ++called; });
    // With nothing in progress the report skips the queue and raises the flag at once. The
    // callback still waits for the service's answer.
    EXPECT_TRUE(CreditsUtil::IsPurchaseProcessing());
    Answer();
    EXPECT_EQ(called, 1);
    EXPECT_EQ(Account().cash[0], 3000);
}

TEST_F(CreditsUtilTest, ARestoredPurchaseIsReadFromThePreference) {
    ICreditsUtil& flow = CreditsUtil::Flow();
    // With no stored text the result is empty and tests as false, so a first start has nothing to
    // restore.
    EXPECT_FALSE(flow.RestorePurchase());
    preferences.SetString(CreditsUtil::PENDING_PURCHASE_KEY, "{\"productId\":\"p\",\"transactionId\":\"t\",\"receipt\":\"r\"}");
    EXPECT_EQ(flow.RestorePurchase(), (CreditsUtil::PurchaseData{"p", "t", "r"}));
    // A product id that is a number makes the whole record unusable. It is refused with a warning
    // that names the preference and the field, and no half-filled purchase comes back.
    preferences.SetString(CreditsUtil::PENDING_PURCHASE_KEY, "{\"productId\":3}");
    EXPECT_FALSE(flow.RestorePurchase());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "the preference pending_purchase: productId: missing or not a text"));
    // The lobby's first start completes the restored purchase.
    preferences.SetString(CreditsUtil::PENDING_PURCHASE_KEY,
                          "{\"productId\":\"com.korvane.credits_pack\",\"transactionId\":\"local-4\",\"receipt\":\"r\"}");
    SetCash({0, 0, 0, 0, 0});
    // No purchase is started here: setting up the store is enough to pick up the stored one and
    // send it to the service.
    StoreReady();
    Answer();
    // One pack is credited and the record is emptied, so the next start does not send the purchase
    // again.
    EXPECT_EQ(Account().cash[0], 1000);
    EXPECT_EQ(Pending(), "");
}

// Builds the service's answer to a purchase. With the defaults it is a plain success without a
// bonus, and each argument turns on one special case.
std::shared_ptr<PaidOperationResponse> Paid(bool alreadyProcessed = false, bool pending = false, int32_t bonus = 0) {
    auto r = std::make_shared<PaidOperationResponse>(OperationCodes::PurchaseCash);
    r->alreadyProcessed = alreadyProcessed;
    r->isPendingPurchase = pending;
    r->bonusRewardId = bonus;
    return r;
}

TEST_F(CreditsUtilTest, TheServersAnswerDecidesWhatIsGranted) {
    SetCash({0, 0, 0, 0, 0});
    const CreditsUtil::PurchaseData purchase = Bought("com.korvane.credits_pack", "T");
    // The counter and the account run through all the cases below without a reset, so the totals
    // at the end also show that the earlier answers granted nothing.
    int called = 0;
    const CreditsUtil::Callback count = [&](CreditsUtil::Response) { ++called; };
    // Already processed: nothing granted, no callback, the stored purchase reset, the process ended.
    preferences.SetString(CreditsUtil::PENDING_PURCHASE_KEY, "kept");
    // The record is emptied although nothing is granted: the service has already credited this
    // transaction, and keeping the record would send it again at every start.
    CreditsUtil::PurchaseSuccessfull(Paid(true), 8, count, purchase);
    EXPECT_EQ(Account().cash[0], 0);
    EXPECT_EQ(called, 0);
    EXPECT_EQ(Pending(), "");
    EXPECT_FALSE(CreditsUtil::IsPurchaseProcessing());
    // Pending: told, the stored purchase and the flag kept.
    preferences.SetString(CreditsUtil::PENDING_PURCHASE_KEY, "kept");
    // The case before lowered the flag. The reset raises it again, as at the program's start, so
    // that the check below shows the pending answer leaving it up.
    CreditsUtil::ResetForTests();  // a purchase processed again
    CreditsUtil::PurchaseSuccessfull(Paid(false, true), 8, count, purchase);
    EXPECT_EQ(BoxText(), "Pending purchases are not supported.");
    // The payment may still go through, so the record has to stay: it is what a later start would
    // complete the purchase from.
    EXPECT_EQ(Pending(), "kept");
    EXPECT_TRUE(CreditsUtil::IsPurchaseProcessing());
    // A wrong in-app id: nothing granted, no callback, the record and the flag kept.
    CreditsUtil::PurchaseSuccessfull(Paid(), 99, count, purchase);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "CreditsUtils.PurchaseSuccessfull: wrong inApp id on purchase request"));
    EXPECT_EQ(called, 0);
    EXPECT_EQ(Pending(), "kept");
    EXPECT_TRUE(CreditsUtil::IsPurchaseProcessing());
    // Not a purchase's answer: nothing granted, the process ended, the record kept.
    CreditsUtil::PurchaseSuccessfull(nullptr, 8, count, purchase);
    EXPECT_FALSE(CreditsUtil::IsPurchaseProcessing());
    EXPECT_EQ(Pending(), "kept");
    // A bonus group: only its cash is added, before the product's own reward (group 101: 100 credits).
    CreditsUtil::PurchaseSuccessfull(Paid(false, false, 101), 8, count, purchase);
    // 100 from the bonus group and 1000 from the pack. The callback and the payment count both
    // stand at 1, as this is the first answer in the test to be accepted.
    EXPECT_EQ(Account().cash[0], 1100);
    EXPECT_EQ(called, 1);
    EXPECT_EQ(Account().paymentsCount, 1);
}

}  // namespace
