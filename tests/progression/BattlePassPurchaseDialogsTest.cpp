// The battle-pass purchase dialogs' panels: a product's own rows and the track
// rewards its purchase would open (capped at the highest level, down to level 1
// without premium), the single large cell of a one-row panel, and the texts
// localised again on a change of language; a purchase asked for at the store's
// price, and what a failed one or a product the table lacks leave.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "account/AccountData.h"
#include "account/BattlePassAccountData.h"
#include "account/SessionAccount.h"
#include "core/Clock.h"
#include "core/LocalizationStore.h"
#include "core/Preferences.h"
#include "data/economy/BattlePassLevelsDB.h"
#include "data/economy/InappsDB.h"
#include "data/tables/GameParameters.h"
#include "data/tables/RewardsDB.h"
#include "engine/GameObject.h"
#include "engine/platform/Store.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "progression/BattlePassPurchaseDialogs.h"
#include "progression/RewardContainerUI.h"
#include "protocol/messages/responses/BattlePassData.h"
#include "shell/ClientTypes.h"
#include "shell/InAppsManager.h"
#include "shell/ShellWorld.h"
#include "shop/BuyButttonUI.h"
#include "shop/CreditsUtil.h"
#include "support/LocalStoreSupport.h"
#include "support/TableFixtures.h"
#include "ui/DialogsTestSupport.h"
#include "ui/settings/SettingsDialogController.h"

namespace {

namespace engine = korv::engine;
using KorvaneCommon::BattlePassData;
using KorvaneCommon::RewardData;
using KorvaneCommon::UI::BattlePassLevelsPurchaseDialogController;
using KorvaneCommon::UI::BattlePassPremiumPurchaseDialogController;
using KorvaneCommon::UI::BattlePassPremiumPurchaseDialogView;
using KorvaneCommon::UI::GameButtonUI;
using KorvaneCommon::UI::RewardContainerUI;
using KorvaneServer::GameData::AccountData;
using KorvaneServer::GameData::RewardType;
namespace t = korv::testing;

// Builds the battle-pass purchase dialogs by hand over small filled tables and checks what their
// panels list, which texts they show and what a purchase leaves behind. DialogWorld fills the
// tables, the game parameters and a season, then its Dialog template wires a controller to a view
// and calls Init, after which a test calls SetData to draw the panels. PurchaseWorld adds
// preferences, a message box and a local store, so a purchase runs from AskBuyConfirmation through
// ConfirmBox to Answer. Tables, parameters, clock and texts are global state, so a world must
// exist before its dialog is made.
constexpr int64_t kDialogDay = 740'000;

// Member order matters here: the provider holds the address of account and scoped installs the
// provider, so destruction in reverse order withdraws the provider before the account it points to
// is gone.
struct DialogWorld {
    shell_test::ShellWorld shell;
    AccountData account;
    FixedSessionAccount provider{&account};
    ScopedSessionAccount scoped{provider};
    BattlePassData season;

    DialogWorld() {
        RegisterClientTypes();
        // One second into the server day kDialogDay, so a pass whose last day is kDialogDay is
        // still running.
        korv::Clock::SetServerTimeMillis(kDialogDay * 86'400'000 + 1000);
        account.battlePass = std::make_unique<KorvaneCommon::BattlePassAccountData>();
        std::vector<ValuesMap> levels, rewards;
        // The points each level asks for. 300 points pass the 100 and 250 of the first two levels
        // but not 450, which puts the player at level 3; 700 points meet the first four and put
        // him at level 5.
        const int32_t points[] = {100, 250, 450, 700, 1000};
        for (int32_t i = 0; i < 5; ++i) {
            levels.push_back(t::RowOf<KorvaneServer::GameData::BattlePassLevelsData>(
                {{"id", i + 1}, {"level", i + 1}, {"required_point", points[i]}}));
            // The premium reward of level L: L credits.
            rewards.push_back(t::RowOf<KorvaneServer::GameData::RewardItemData>(
                {{"id", 10 + i}, {"reward_id", 301 + i}, {"type", 2}, {"value", i + 1}, {"probability", -1}}));
        }
        // Each row is id, reward group, type and value. Group 401 holds the premium alone (type
        // 24), group 402 the premium and ten levels (type 23, value 10), group 403 a single level.
        // The ids 1 to 4 stay clear of the track rewards' 10 to 14.
        const int32_t productRows[][4] = {{1, 401, 24, 1}, {2, 402, 24, 1}, {3, 402, 23, 10}, {4, 403, 23, 1}};
        for (const auto& row : productRows)
            rewards.push_back(t::RowOf<KorvaneServer::GameData::RewardItemData>(
                {{"id", row[0]}, {"reward_id", row[1]}, {"type", row[2]}, {"value", row[3]}, {"probability", -1}}));
        t::FillTable<KorvaneServer::GameData::BattlePassLevelsDB>(levels);
        t::FillTable<KorvaneServer::GameData::RewardsDB>(rewards);
        t::FillTable<KorvaneServer::GameData::InappsDB>(
            {t::RowOf<KorvaneServer::GameData::InappData>({{"id", 71}, {"product_id", "p"}, {"reward_id", 401}}),
             t::RowOf<KorvaneServer::GameData::InappData>({{"id", 72}, {"product_id", "pl"}, {"reward_id", 402}}),
             t::RowOf<KorvaneServer::GameData::InappData>({{"id", 73}, {"product_id", "l"}, {"reward_id", 403}})});
        // The parameters name in-app rows by id, and those rows lead on to the reward groups: 71
        // to 401, 72 to 402 and 73 to 403.
        GameParameters::premiumBattlePassPurchaseInappId = 71;
        GameParameters::premiumBattlePassWithLevelsPurchaseInappId = 72;
        GameParameters::oneBattlePassLevelPurchaseInappId = 73;
        GameParameters::fewBattlePassLevelsPurchaseInappId = 99;  // not in the table
        season.seasonNumber = 6;
        // The map has to be created before levels are added to it. Level L points at reward group
        // 300 + L, which pays L credits, so a listed amount tells which level it came from.
        season.premiumRewardsByLevel.emplace();
        for (int32_t level = 1; level <= 5; ++level) season.premiumRewardsByLevel->Add(level, 300 + level);
        korv::LocalizationStore::SetCurrent("English", {{"battle_pass_premium_purchase_header", "Season {0} premium"},
                                                        {"battle_pass_premium_purchase_subheader", "Premium"}});
    }
    // Only the game parameters are reset here; the tables keep their rows until the next world
    // fills them.
    ~DialogWorld() { GameParameters::ResetForTests(); }

    // Makes a dialog with only the parts the panel tests look at: a large cell on the left and a
    // scrolled list on the right. The buy buttons and the right panel's large cell are left unset.
    // The two out-parameters are optional and receive the list's content and the left large cell.
    template <class Controller, class View>
    Controller* Dialog(engine::GameObject** rightContent = nullptr, RewardContainerUI** leftSingle = nullptr) {
        engine::World& w = shell.world;
        engine::GameObject* object = w.CreateGameObject("Dialog");
        object->AddComponent<engine::RectTransform>();
        auto* controller = object->AddComponent<Controller>();
        auto* view = object->AddComponent<View>();
        // The controller reaches its panels through the view, so this link has to be set before
        // Init and SetData.
        controller->_view = view;
        // The cell is made as a template because the list takes one copy of it per reward row.
        engine::GameObject* cell = w.CreateTemplate("Cell");
        cell->AddComponent<engine::RectTransform>();
        view->_rewardContainerPrefab = cell->AddComponent<RewardContainerUI>();
        engine::GameObject* single = ui_test::Child(w, object, "Single");
        single->AddComponent<engine::RectTransform>();
        view->_leftSingleRewardContiner = single->AddComponent<RewardContainerUI>();
        engine::GameObject* scroll = ui_test::Child(w, object, "RightScroll");
        view->_rightRewardsScroll = scroll->AddComponent<engine::ScrollRect>();
        engine::GameObject* content = ui_test::Child(w, scroll, "Content");
        view->_rightRewardsScroll->content = content->AddComponent<engine::RectTransform>();
        view->_header = ui_test::Child(w, object, "Header")->AddComponent<engine::Text>();
        view->_leftSubheader = ui_test::Child(w, object, "LeftSubheader")->AddComponent<engine::Text>();
        if (rightContent) *rightContent = content;
        if (leftSingle) *leftSingle = view->_leftSingleRewardContiner.get();
        // Init comes last, once the view's fields are filled; SetData is left to the test, which
        // may first change the account or the season.
        controller->Init();
        return controller;
    }
};

// Reduces reward rows to numbers that compare in one vector: a credits row becomes 1000 plus its
// amount, another row its bare type. Level 5's five credits read 1005 and the premium's own row
// reads 24. The order is kept, so the comparisons below check the order of the list too.
std::vector<int32_t> Kinds(const std::vector<RewardData>& rows) {
    std::vector<int32_t> kinds;
    for (const RewardData& row : rows)
        kinds.push_back(row.RewardType == RewardType::Credits ? 1000 + row.Amount : static_cast<int32_t>(row.RewardType));
    return kinds;
}

TEST(BattlePassPurchaseDialogsTest, APanelListsItsProductsRowsThenTheTrackRewardsItOpens) {
    {
        SCOPED_TRACE("not premium, premium with ten levels at level 3");
        DialogWorld w;
        // 300 points is level 3 with two levels completed, so ten more reach 2 + 10 = 12, which is
        // past the table's five levels.
        w.account.battlePass->currentBattlePassPoints = 300;
        auto* dialog = w.Dialog<BattlePassPremiumPurchaseDialogController, BattlePassPremiumPurchaseDialogView>();
        dialog->SetData(*w.account.battlePass, w.season);
        // Levels 12 down to 1, capped at the highest level, 5; the product's ten levels are not listed.
        EXPECT_EQ(Kinds(dialog->PanelRewards(true)), (std::vector<int32_t>{24, 1005, 1004, 1003, 1002, 1001}));
        // The left panel's product brings no levels, so its own row is all it lists, although the
        // player has already completed two levels.
        EXPECT_EQ(Kinds(dialog->PanelRewards(false)), (std::vector<int32_t>{24}));
        // A season without premium levels opens nothing on that track.
        w.season.premiumRewardsByLevel.emplace();
        // The season was changed after the first draw, so SetData has to run again before the
        // panel is asked. The ten levels are still bought, but there is no reward to show for
        // them.
        dialog->SetData(*w.account.battlePass, w.season);
        EXPECT_EQ(Kinds(dialog->PanelRewards(true)), (std::vector<int32_t>{24}));
    }
    {
        SCOPED_TRACE("premium, one level at level 5; a product the table lacks");
        DialogWorld w;
        // 700 points meet level 4's requirement exactly, and that counts as completing it: the
        // level being played is 5.
        w.account.battlePass->currentBattlePassPoints = 700;
        // The last day is inclusive: premium that ends on the current server day still counts.
        // Levels 1 to 4 are therefore already open to this player and must not be listed again.
        w.account.battlePass->premiumBattlePassLastDay = kDialogDay;
        auto* dialog = w.Dialog<BattlePassLevelsPurchaseDialogController, KorvaneCommon::UI::BattlePassLevelsPurchaseDialogView>();
        dialog->SetData(*w.account.battlePass, w.season);
        // One level on top of the four completed opens level 5 alone, worth 5 credits. The
        // product's own type 23 row is left out, as the ten levels were above.
        EXPECT_EQ(Kinds(dialog->PanelRewards(false)), (std::vector<int32_t>{1005}));
        // The right panel's product is id 99, which has no in-app row. The panel comes out empty
        // instead of failing, and lists no track rewards either.
        EXPECT_TRUE(dialog->PanelRewards(true).empty());
    }
}

// The left panel has one row and the right one six, so a single draw covers both layouts.
TEST(BattlePassPurchaseDialogsTest, AOneRowPanelUsesItsSingleCellAndLongerOnesTheList) {
    DialogWorld w;
    w.account.battlePass->currentBattlePassPoints = 300;
    engine::GameObject* rightContent = nullptr;
    RewardContainerUI* leftSingle = nullptr;
    auto* dialog = w.Dialog<BattlePassPremiumPurchaseDialogController, BattlePassPremiumPurchaseDialogView>(
        &rightContent, &leftSingle);
    dialog->SetData(*w.account.battlePass, w.season);
    EXPECT_TRUE(leftSingle->gameObject()->activeSelf());
    // Six cells: the premium's own row and the credits of levels 5 down to 1.
    EXPECT_EQ(rightContent->transform()->childCount(), 6);
    // Drawn again, the list is rebuilt, not appended to.
    dialog->SetData(*w.account.battlePass, w.season);
    // Had the second draw appended, this would be 12. The view's own list is counted, with no
    // frame stepped between the two draws.
    EXPECT_EQ(dialog->_view->Rewards().size(), 6u);
}

// The header takes the season number in place of {0}, so a change of language has to format it
// again with the number from the last SetData, not just look up a new string.
TEST(BattlePassPurchaseDialogsTest, TheTextsAndTheSeasonHeaderFollowTheLanguage) {
    DialogWorld w;
    auto* dialog = w.Dialog<BattlePassPremiumPurchaseDialogController, BattlePassPremiumPurchaseDialogView>();
    dialog->SetData(*w.account.battlePass, w.season);
    // The cast is needed because the controller holds its view by a more general type than the one
    // this test names.
    auto* view = static_cast<BattlePassPremiumPurchaseDialogView*>(dialog->_view.get());
    EXPECT_EQ(view->_header->text(), "Season 6 premium");
    EXPECT_EQ(view->_leftSubheader->text(), "Premium");
    korv::LocalizationStore::SetCurrent("German", {{"battle_pass_premium_purchase_header", "Saison {0} Premium"},
                                                   {"battle_pass_premium_purchase_subheader", "Premium-Pass"}});
    // The store is switched before the event is raised, because the listeners read their texts
    // from whatever language is current at that moment. SetData is not called again, so the new
    // texts can come only from this event.
    KorvaneCommon::UI::SettingsDialogController::OnLanguageChanged().Invoke("German");
    EXPECT_EQ(view->_header->text(), "Saison 6 Premium");
    EXPECT_EQ(view->_leftSubheader->text(), "Premium-Pass");
    dialog->CleanUp();
}

// The dialog world with a message box, the device's preferences and a local
// store that declines the premium ("p") and sells the premium with levels
// ("pl"), and buy buttons on both panels.
struct PurchaseWorld : DialogWorld {
    // Declared before scopedPreferences, which is given a reference to it, and therefore destroyed
    // after it.
    korv::MemoryPreferences preferences;
    korv::ScopedPreferences scopedPreferences{preferences};
    ui_test::RegisteredDialogs dialogs{shell.world};
    korv::test::ScopedLocalStore store{{korv::test::StoreProduct("p", "$7.99", true, {"PaymentDeclined"}),
                                        korv::test::StoreProduct("pl", "$14.99")}};
    GameButtonUI* buyPremium = nullptr;
    GameButtonUI* buyLevels = nullptr;

    // The base constructor has already filled the tables and parameters by now. The store and the
    // two managers keep static state, so they are cleared before Init asks for products, and a
    // purchase left by another test cannot show up here.
    PurchaseWorld() {
        engine::Store::ResetForTests();
        InAppsManager::ResetForTests();
        CreditsUtil::ResetForTests();
        InAppsManager::Init();
        // The store answers only when its answers are delivered, so the products must arrive here
        // before CreditsUtil is told that the in-apps are ready.
        engine::Store::DeliverAnswers();
        CreditsUtil::InappsInitialized();
        // The texts the message box needs in these tests; the {0} of the question takes the
        // store's price.
        korv::LocalizationStore::SetCurrent("English", {{"battle_pass_premium_purchase_confirm_text", "Buy premium for {0}?"},
                                                        {"button_cancel", "Cancel"},
                                                        {"dialog_text_processing_inapp", "Processing"},
                                                        {"dialog_text_purchase_failed", "The purchase failed."}});
    }
    // Runs before the members and the base are destroyed, so the local store, the preferences and
    // the shell still exist while the managers let go of their state.
    ~PurchaseWorld() {
        CreditsUtil::ResetForTests();
        InAppsManager::ResetForTests();
        engine::Store::ResetForTests();
    }
    // The premium dialog with its buy buttons and the screen's two buttons it shows or hides.
    BattlePassPremiumPurchaseDialogController* PremiumDialog() {
        engine::World& w = shell.world;
        // These buttons stand outside the dialog, on a screen object of their own. They start as
        // for a player without premium: the premium button shown, the levels button hidden.
        buyPremium = ui_test::Child(w, w.CreateGameObject("Screen"), "BuyPremium")->AddComponent<GameButtonUI>();
        buyLevels = ui_test::Child(w, buyPremium->gameObject(), "BuyLevels")->AddComponent<GameButtonUI>();
        buyLevels->gameObject()->SetActive(false);
        engine::GameObject* object = w.CreateGameObject("PremiumDialog");
        // Kept inactive while components are added and fields are set, so the dialog is first
        // activated with its view, screen buttons and buy buttons all in place.
        object->SetActive(false);
        object->AddComponent<engine::RectTransform>();
        auto* controller = object->AddComponent<BattlePassPremiumPurchaseDialogController>();
        auto* view = object->AddComponent<BattlePassPremiumPurchaseDialogView>();
        controller->_view = view;
        controller->_buyBattlePassButton = buyPremium;
        controller->_buyLevelsPassButton = buyLevels;
        // Both panels get a buy button here, unlike in Dialog, because the purchase tests take
        // their offers from these buttons.
        for (auto* field : {&view->_leftBuyButton, &view->_rightBuyButton}) {
            engine::GameObject* button = ui_test::Child(w, object, "Buy");
            button->AddComponent<engine::RectTransform>();
            *field = button->AddComponent<BuyButttonUI>();
        }
        object->SetActive(true);
        controller->Init();
        // SetData puts the offers on the buy buttons, so a test may read OfferData as soon as this
        // method returns.
        controller->SetData(*account.battlePass, season);
        return controller;
    }
    // Frames enough for the store's answers.
    void Answer() {
        // Answers and frames alternate, so what one frame asks for can be answered in the next
        // pass. Eight passes make 0.4 seconds of world time.
        for (int i = 0; i < 8; ++i) {
            engine::Store::DeliverAnswers();
            shell.world.Step(0.05f);
        }
    }
    // Reads the box object's own active flag, so it cannot tell which message is shown; tests
    // compare the label's text for that.
    bool BoxShown() const { return dialogs.box->gameObject()->activeSelf(); }
    // Presses the confirming button by handing its object to the box's click handler, which gets
    // the pressed button as an argument.
    void ConfirmBox() { dialogs.box->OnButtonClick(dialogs.box->_callToActionButton->gameObject()); }
};

// The store declines the purchase: the player is told, the dialog and the screen's
// buttons stay as they were, and the purchase's id stays noted.
TEST(BattlePassPurchaseDialogsTest, AFailedPurchaseLeavesTheDialogAndTheScreensButtons) {
    PurchaseWorld w;
    auto* dialog = w.PremiumDialog();
    // The left panel sells in-app 71, whose store product "p" is the one that gets declined.
    const std::shared_ptr<OfferData> offer = dialog->_view->_leftBuyButton->OfferData();
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->ProductID, 71);
    EXPECT_EQ(offer->RewardId, 401);
    dialog->AskBuyConfirmation(offer);
    ASSERT_TRUE(w.BoxShown());
    // The price comes from the store's product, as the in-app rows hold none.
    EXPECT_EQ(w.dialogs.box->_textLabel->text(), "Buy premium for $7.99?");
    w.ConfirmBox();
    // Read before Answer, so this shows that the id is written when the purchase is started and
    // does not wait for the store's reply.
    EXPECT_EQ(w.preferences.GetInt(BattlePassPremiumPurchaseDialogController::PENDING_PURCHASE_KEY, 0), 71);
    w.Answer();
    EXPECT_FALSE(CreditsUtil::IsPurchaseProcessing());
    // The same box is used twice: first for the question, and now, after the confirmation, for the
    // failure text.
    ASSERT_TRUE(w.BoxShown());
    EXPECT_EQ(w.dialogs.box->_textLabel->text(), "The purchase failed.");
    // These are the states PremiumDialog set up. A purchase that went through would have grounds
    // to swap the two buttons; a declined one must not.
    EXPECT_TRUE(w.buyPremium->gameObject()->activeSelf());
    EXPECT_FALSE(w.buyLevels->gameObject()->activeSelf());
    EXPECT_FALSE(w.account.battlePass->IsPremium());
    dialog->CleanUp();
}

// An offer without a reward group (-1, as a panel's product the in-app table lacks gets):
// confirmed at the store's price, nothing is bought or noted.
TEST(BattlePassPurchaseDialogsTest, AnOfferWithoutARewardGroupBuysNothing) {
    PurchaseWorld w;
    auto* dialog = w.PremiumDialog();
    ASSERT_NE(dialog->_view->_rightBuyButton->OfferData(), nullptr);
    // A copy is changed, so the offer held by the view's button keeps its real reward group 402.
    auto offer = std::make_shared<OfferData>(*dialog->_view->_rightBuyButton->OfferData());
    EXPECT_EQ(offer->ProductID, 72);
    // Everything else about the offer stays valid, product 72 included, so the missing group is
    // the only thing that can stop the purchase.
    offer->RewardId = -1;
    dialog->AskBuyConfirmation(offer);
    ASSERT_TRUE(w.BoxShown());
    w.ConfirmBox();
    w.Answer();
    // HasKey is used rather than a read with a default, so even a stored 0 would be noticed.
    EXPECT_FALSE(w.preferences.HasKey(BattlePassPremiumPurchaseDialogController::PENDING_PURCHASE_KEY));
    EXPECT_FALSE(w.BoxShown()) << "no failure to tell: no purchase was made";
    EXPECT_FALSE(CreditsUtil::IsPurchaseProcessing());
    EXPECT_TRUE(w.buyPremium->gameObject()->activeSelf());
    EXPECT_FALSE(w.account.battlePass->IsPremium());
    dialog->CleanUp();
}

}  // namespace
