// The piggybank dialog: the buy buttons priced from the rank reached, the
// reward cells of the biggest reward with the current reward's items drawn
// solid, twin cards in one cell, the filling check before the price is
// confirmed, and the purchase by a currency, by a rewarded video and by a
// real-money purchase that fails.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "account/AccountData.h"
#include "account/Piggybank.h"
#include "account/RewardRows.h"
#include "core/Clock.h"
#include "core/LocalizationStore.h"
#include "core/Preferences.h"
#include "data/economy/EconomyTableFixture.h"
#include "data/economy/PiggybankItemsDB.h"
#include "data/economy/PiggybanksDB.h"
#include "data/economy/PriceType.h"
#include "data/serialization/Serializer.h"
#include "data/tables/CardsDB.h"
#include "data/tables/GameParameters.h"
#include "engine/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "progression/PiggybankDialog.h"
#include "progression/PiggybankManager.h"
#include "protocol/messages/OperationCodes.h"
#include "protocol/messages/operations/BuyPiggybankRequest.h"
#include "protocol/messages/operations/BuyRewardForCashRequest.h"
#include "protocol/messages/operations/UpdatePiggybankFillingRequest.h"
#include "protocol/messages/responses/BuyRewardForCashResponse.h"
#include "protocol/messages/responses/UpdatePiggybankFillingResponse.h"
#include "shell/ClientTypes.h"
#include "shell/ShellWorld.h"
#include "shop/BuyButttonUI.h"
#include "support/OnlineSession.h"
#include "ui/DialogsTestSupport.h"
#include "ui/MessageBox.h"

namespace piggybank_dialog_test {

namespace engine = korv::engine;
using KorvaneCommon::PiggybankManager;
using KorvaneCommon::UI::PiggyRewardContainerUI;
using KorvaneServer::ServerRequest;
using KorvaneServer::GameData::AccountData;
using KorvaneServer::GameData::CardData;
using KorvaneServer::GameData::CardsDB;
using KorvaneServer::GameData::Piggybank;
using KorvaneServer::GameData::PiggybankData;
using KorvaneServer::GameData::PiggybankItemData;
using KorvaneServer::GameData::PiggybankItemsDB;
using KorvaneServer::GameData::PiggybanksDB;
using KorvaneServer::GameData::PriceType;
using KorvaneServer::GameData::RewardType;
using KorvaneServer::Operations::OperationCodes;
using Record = AccountData::AccountPiggybankData;

// Builds a piggybank dialog by hand and tests it against filled price, item and reward tables and
// a fake connection that records what is sent. Open puts a record on the account and activates the
// dialog. A purchase then runs from a buy button to the filling check, the confirm box, the cash
// request and at last the piggybank request; tests enter this chain at different steps by handing
// answers straight to the panel. The tables, account and texts are shared statics, so SetUp fills
// them and TearDown resets them.
constexpr int64_t kDialogNow = 63'810'000'000'000LL;  // server milliseconds
constexpr int kDialogCounter = 1;
constexpr int32_t kDialogVeteranChallenge = 7502;
// The filling is this counter less its value at activation, so a wanted filling of 150 is made by
// an activation value of 850.
constexpr int32_t kDialogCounterValue = 1000;

// Piggybank 1 (its successor 2): targets 50, 100, 200; rank r, multiplier m costs 10 * r * (m + 1)
// and gives reward group 7500 + 10 * r + m, except rank 2's double, which is left empty.
// The biggest reward (7530) holds five amounts; the rank-2 single (7520) holds two of their kinds.
class PiggybankDialogTest : public korv::testing::EconomyTableTest<PiggybanksDB, PiggybankItemsDB> {
protected:
    korv::ManualClock clock;
    korv::ScopedClock scopedClock{clock};
    korv::test::FakePeerFactory peers;
    korv::test::SessionHost host;
    korv::MemoryPreferences preferences;
    korv::ScopedPreferences scopedPreferences{preferences};
    shell_test::ShellWorld shell;
    ui_test::RegisteredDialogs dialogs{shell.world};
    korv::client::PiggybankDialog* dialog = nullptr;
    korv::client::PiggybankPanel* panel = nullptr;
    std::vector<BuyButttonUI*> buttons;
    AccountData* account = nullptr;
    // Read when the fixture is constructed, before SetUp overwrites the parameter, so TearDown can
    // put the old value back.
    int32_t savedVeteran = GameParameters::notNewbiePlayerChallengeId;

    void SetUp() override {
        EconomyTableTest::SetUp();
        RegisterClientTypes();
        PiggybankManager::ResetForTests();
        ServerRequest::ResetForTests();
        GameParameters::notNewbiePlayerChallengeId = kDialogVeteranChallenge;
        // The confirm texts differ by multiplier, so a test can tell from the box which of single,
        // double or triple was chosen; {0} receives the price.
        korv::LocalizationStore::SetCurrent(
            "English", {{"piggybank_buy_confirm_single_multiplier_text", "Single for {0}?"},
                        {"piggybank_buy_confirm_double_multiplier_text", "Double for {0}?"},
                        {"piggybank_buy_confirm_triple_multiplier_text", "Triple for {0}?"},
                        {"button_cancel", "Cancel"},
                        {"label_status_connecting", "Connecting"},
                        {"label_unit_level", "Level {0}"}});
        std::vector<CardData> cards(1);
        cards[0].id = 7;
        CardsDB::SetItems(cards);
        Rows(PriceType::CREDITS);
        // The second number is the reward group. 7530 has five kinds, 7520 has two of them in
        // smaller amounts, and 7531 holds card 7 twice plus credits, which makes three rows but
        // two different items.
        korv::testing::FillRewards({{7501, 7530, RewardType::Credits, 1, 100},
                                    {7502, 7530, RewardType::Parts, 1, 20},
                                    {7503, 7530, RewardType::ReviveRunes, 1, 2},
                                    {7504, 7530, RewardType::CraftRunes, 1, 2},
                                    {7505, 7530, RewardType::Skulls, 1, 5},
                                    {7506, 7520, RewardType::Credits, 1, 50},
                                    {7507, 7520, RewardType::Parts, 1, 10},
                                    {7508, 7510, RewardType::Credits, 1, 10},
                                    {7509, 7531, RewardType::SpecificCard, 7, 1},
                                    {7510, 7531, RewardType::SpecificCard, 7, 1},
                                    {7511, 7531, RewardType::Credits, 1, 5}});
        korv::test::ConnectAuthorised(peers, host);
        clock.SetUtcMillis(kDialogNow);
        korv::Clock::SetServerTimeMillis(kDialogNow);

        engine::World& w = shell.world;
        engine::GameObject* root = w.CreateGameObject("PiggybankDialog");
        root->SetActive(false);
        dialog = root->AddComponent<korv::client::PiggybankDialog>();
        dialog->_closeButton = ui_test::Child(w, root, "Close")->AddComponent<engine::Button>();
        dialog->_header = ui_test::Child(w, root, "Header")->AddComponent<engine::Text>();
        engine::GameObject* panelObject = ui_test::Child(w, root, "Panel");
        panel = panelObject->AddComponent<korv::client::PiggybankPanel>();
        dialog->_piggyPanel = panel;
        panel->_itemsPanel = ui_test::Child(w, panelObject, "Items");
        panel->_levelText = ui_test::Child(w, panelObject, "Level")->AddComponent<engine::Text>();
        panel->_rulesText = ui_test::Child(w, panelObject, "Rules")->AddComponent<engine::Text>();
        engine::GameObject* cell = w.CreateTemplate("PiggyCell");
        cell->AddComponent<engine::RectTransform>();
        auto* container = cell->AddComponent<PiggyRewardContainerUI>();
        container->_cardCanvasGroup = ui_test::Child(w, cell, "Card")->AddComponent<engine::CanvasGroup>();
        container->_textCanvasGroup = ui_test::Child(w, cell, "Text")->AddComponent<engine::CanvasGroup>();
        container->_transparency = 0.4f;
        panel->_rewardContainerPref = container;
        // Three buttons, the most a rank can need, one per multiplier. The panel uses them from
        // the left, so a button's index is not its multiplier: with the double missing, button 1
        // sells the triple.
        for (int i = 0; i < 3; ++i) {
            engine::GameObject* object = ui_test::Child(w, panelObject, "Buy" + std::to_string(i));
            auto* buy = object->AddComponent<BuyButttonUI>();
            buy->_button = object->AddComponent<engine::Button>();
            buy->_priceText = ui_test::Child(w, object, "Price")->AddComponent<engine::Text>();
            panel->_buyButtons.push_back(buy);
            buttons.push_back(buy);
        }

        auto signedIn = std::make_unique<AccountData>();
        signedIn->eventsCounters.at(kDialogCounter) = kDialogCounterValue;
        // One slot per currency. The purchase test later takes 20 from slot 0 and adds 10 to slot
        // 1.
        signedIn->cash = {100, 100, 0, 0, 100};
        AccountData::ChallengeAccountData veteran;
        veteran.challengeId = kDialogVeteranChallenge;
        signedIn->completedChallengesData.push_back(veteran);
        // Ownership moves to ServerRequest here, which leaves signedIn empty, so the pointer kept
        // for the tests is fetched again afterwards.
        ServerRequest::SetAccount(std::move(signedIn));
        account = ServerRequest::account();
    }
    void TearDown() override {
        PiggybankManager::ResetForTests();
        ServerRequest::ResetForTests();
        CardsDB::SetItems({});
        KorvaneServer::GameData::RewardsDB::Instance().Clear();
        GameParameters::notNewbiePlayerChallengeId = savedVeteran;
        korv::LocalizationStore::ResetForTests();
        EconomyTableTest::TearDown();
    }

    // Fills both tables with piggybank 1 and its eight items. Tests call it again, before Open, to
    // swap the price type or the reward of the rank 3 single.
    static void Rows(PriceType priceType, int32_t bigReward = 7530) {
        PiggybankData row;
        row.id = 1;
        row.priceType = static_cast<int32_t>(priceType);
        row.resourcesType = kDialogCounter;
        row.piggyLifeTimerType = 0;
        row.piggyTimerDuration = 3600;
        row.fillingRate = 100;
        row.piggyLevel = 2;
        row.nextLvlPiggyId = 2;
        row.enabled = true;
        korv::testing::FillRows<PiggybanksDB>(std::vector<PiggybankData>{row});
        std::vector<PiggybankItemData> items;
        int32_t id = 7500;
        for (int32_t rank = 1; rank <= 3; ++rank)
            for (int32_t m = 0; m < 3; ++m) {
                // Skipped before the id is raised, so ids stay consecutive: rank 2 gets 7504 for
                // the single and 7505 for the triple.
                if (rank == 2 && m == 1) continue;
                PiggybankItemData item;
                item.id = ++id;
                item.piggyId = 1;
                item.fillingRank = rank;
                // Stored counting from 1, while the requests and answers below count from 0, where
                // 2 means the triple.
                item.multiplier = m + 1;
                item.targetFilling = rank == 1 ? 50 : rank == 2 ? 100 : 200;
                // Rank 2's triple costs 10 * 2 * 3 = 60; real-money rows carry 8 at each rank.
                item.priceValue = priceType == PriceType::INAPP ? 8 : 10 * rank * (m + 1);
                // Rank 2's single gets 7500 + 20 + 0 = 7520. Rank 3's single takes bigReward, the
                // group that the reward cells are drawn from.
                item.rewardId = rank == 3 && m == 0 ? bigReward : 7500 + 10 * rank + m;
                item.enabled = true;
                items.push_back(item);
            }
        korv::testing::FillRows<PiggybankItemsDB>(items);
    }
    // The piggybank active with that filling, the dialog opened on it.
    void Open(int32_t filling) {
        Record record;
        record.piggyId = 1;
        record.eventCounterValueOnActivation = kDialogCounterValue - filling;
        // Records are appended, so a test that opens the dialog more than once clears the list
        // first; otherwise an old record of piggybank 1 would remain beside the new one.
        account->accountPiggybanks.push_back(record);
        const Piggybank piggy(account->accountPiggybanks.back(), *account);
        dialog->Activate(&piggy);
        Steps(3);
    }
    void Steps(int count) {
        for (int i = 0; i < count; ++i) shell.world.Step(0.02f);
    }
    template <class Request, class Field>
    auto Sent(OperationCodes code, Field field) {
        // Holds the field by value, because the request it is read from is gone at the end of each
        // round.
        std::vector<std::decay_t<decltype(field(std::declval<const Request&>()))>> sent;
        // Goes through all sends since the connection was made, so counts add up over a test with
        // several rounds.
        for (const auto& s : peers.Current()->Sends())
            if (s.code == static_cast<uint8_t>(code)) {
                Request request;
                KorvaneServer::Utils::Serializer::FromData(s.table, request);
                sent.push_back(field(request));
            }
        return sent;
    }
    std::vector<int32_t> MultipliersChecked() {
        return Sent<KorvaneServer::Operations::UpdatePiggybankFillingRequest>(
            OperationCodes::UpdatePiggybank, [](const auto& r) { return r.multiplier; });
    }
    std::vector<std::vector<int32_t>> Bought() {
        return Sent<KorvaneServer::Operations::BuyPiggybankRequest>(OperationCodes::BuyPiggybank,
                                                                    [](const auto& r) { return r.PiggiesIds; });
    }
    // The server's answer to the filling check.
    void AnswerFilling(int32_t filling, int32_t multiplier) {
        // Calls the panel's handler directly, so no check request has to be sent first. The
        // filling is compared with the client's own, and the multiplier, counted from 0, picks the
        // price to confirm.
        auto answer = std::make_shared<KorvaneServer::Operations::UpdatePiggybankFillingResponse>();
        answer->piggyId = 1;
        answer->currentFilling = filling;
        answer->multiplier = multiplier;
        panel->OnFillingResponse(answer);
    }
    bool BoxShown() { return dialogs.box->gameObject()->activeSelf(); }
    std::string BoxText() { return dialogs.box->_textLabel->text(); }
    void ClickLeft() { dialogs.box->OnButtonClick(dialogs.box->_callToActionButton->gameObject()); }
    // One flag per cell in the panel's order; false marks an item that the current reward also
    // holds.
    std::vector<bool> Transparent() {
        std::vector<bool> transparent;
        for (const PiggyRewardContainerUI* cell : panel->Cells()) transparent.push_back(cell->IsTransparent());
        return transparent;
    }
};

TEST_F(PiggybankDialogTest, TheRankReachedPricesTheButtonsAndAnEmptyMultiplierGetsNone) {
    Open(150);  // rank 2: row 2's prices {20, 0, 60}
    ASSERT_TRUE(dialog->gameObject()->activeSelf());
    EXPECT_TRUE(buttons[0]->gameObject()->activeSelf());
    EXPECT_TRUE(buttons[1]->gameObject()->activeSelf());
    EXPECT_FALSE(buttons[2]->gameObject()->activeSelf()) << "two priced multipliers, two buttons";
    EXPECT_EQ(buttons[0]->OfferData()->Price, "20");
    EXPECT_EQ(buttons[1]->OfferData()->Price, "60");
    EXPECT_TRUE(buttons[0]->IsEnabled());
    EXPECT_EQ(panel->_levelText->text(), "Level 2");
    // A press does not buy yet: it asks the server to check the filling and sends multiplier 2
    // even though this is button 1.
    buttons[1]->Button()->onClick.Invoke();
    EXPECT_EQ(MultipliersChecked(), (std::vector<int32_t>{2})) << "the second button is the triple";
}

TEST_F(PiggybankDialogTest, BeforeTheFirstTargetTheFirstRowsPricesShowDisabled) {
    // 10 is under the first target of 50, so no rank is reached and the panel falls back to rank
    // 1's prices with nothing to buy.
    Open(10);
    EXPECT_EQ(buttons[0]->OfferData()->Price, "10");
    EXPECT_EQ(buttons[1]->OfferData()->Price, "20");
    EXPECT_EQ(buttons[2]->OfferData()->Price, "30");
    for (const BuyButttonUI* button : buttons) EXPECT_FALSE(button->IsEnabled());
}

TEST_F(PiggybankDialogTest, TheBiggestRewardsCellsShowTheCurrentRewardsItemsSolid) {
    // Filling 150 is rank 2, whose single holds credits and parts. Items match by kind, not
    // amount: 50 credits make the cell of 100 solid.
    Open(150);
    const std::vector<bool> transparent = Transparent();
    ASSERT_EQ(transparent.size(), 5u);
    EXPECT_EQ(std::count(transparent.begin(), transparent.end(), true), 3) << "2 of 5 current";
    dialog->OnClickCloseButton();
    EXPECT_FALSE(dialog->gameObject()->activeSelf());
    Steps(1);
    EXPECT_TRUE(panel->Cells().empty()) << "closing clears the cells";
}

TEST_F(PiggybankDialogTest, TwinCardsShareOneCellWithItsAmountRaised) {
    // Group 7531 takes the place of the biggest reward, so its three rows become the cells.
    Rows(PriceType::CREDITS, 7531);
    Open(150);
    const std::vector<PiggyRewardContainerUI*> cells = panel->Cells();
    ASSERT_EQ(cells.size(), 2u) << "the card once, the credits";
    std::vector<int32_t> amounts;
    for (const PiggyRewardContainerUI* cell : cells) amounts.push_back(cell->Amount());
    // The card's two rows of 1 add up to 2 and the credits show 5, so a 2 can come from the card
    // alone. The order of the cells is left open.
    EXPECT_NE(std::find(amounts.begin(), amounts.end(), 2), amounts.end())
        << "the card's cell counts both: " << ::testing::PrintToString(amounts);
}

TEST_F(PiggybankDialogTest, AFillingTheServerDisagreesWithStopsThePurchaseUnlessAboveTheMaximum) {
    struct Case {
        int32_t server, client;
        bool goesOn;
    };
    // 120 against 118 differs below the maximum of 200 and stops the purchase. 260 against 200
    // differs too, but the server is past the maximum, so the client's full filling stands. Equal
    // values go on.
    for (const Case& c : {Case{120, 118, false}, Case{260, 200, true}, Case{118, 118, true}}) {
        SCOPED_TRACE(c.server);
        account->accountPiggybanks.clear();
        KorvaneCommon::UI::MessageBox::HideMessage();
        Open(c.client);
        AnswerFilling(c.server, 0);
        EXPECT_EQ(BoxShown(), c.goesOn);
        if (c.goesOn) {
            // A filling of 200 reaches rank 3, whose single costs 30; 118 is rank 2 at 20.
            EXPECT_EQ(BoxText(), "Single for ¾ " + std::to_string(c.client >= 200 ? 30 : 20) + "?");
        }
    }
    KorvaneCommon::UI::MessageBox::HideMessage();
    // The dialog is still open at 118 from the last round, so this answer agrees, and multiplier 2
    // picks rank 2's triple.
    AnswerFilling(118, 2);
    EXPECT_TRUE(BoxShown());
    EXPECT_EQ(BoxText(), "Triple for ¾ 60?");
}

TEST_F(PiggybankDialogTest, ACurrencyPurchaseChargesTheAnswersPriceAndBuysThePiggybank) {
    Open(150);
    AnswerFilling(150, 0);
    ASSERT_TRUE(BoxShown());
    ClickLeft();
    const auto sent = Sent<KorvaneServer::Operations::BuyRewardForCashRequest>(
        OperationCodes::BuyRewardForCash, [](const auto& r) { return std::make_pair(r.price, r.rewardId); });
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].first, (std::vector<int32_t>{20, 0, 0, 0, 0}));
    EXPECT_EQ(sent[0].second, 7520);
    EXPECT_TRUE(dialogs.progress->gameObject()->activeSelf());
    EXPECT_TRUE(Bought().empty()) << "nothing bought before the answer";

    auto answer = std::make_shared<KorvaneServer::Operations::BuyRewardForCashResponse>();
    // Cash is settled when this answer arrives: slot 0 goes 100 - 20 = 80 and slot 1 goes 100 + 10
    // = 110.
    answer->price = {20, 0, 0, 0, 0};
    answer->reward.cash = std::vector<int32_t>{0, 10, 0, 0, 0};
    panel->OnInnerBuyResponse(answer, 0);
    EXPECT_FALSE(dialogs.progress->gameObject()->activeSelf());
    EXPECT_EQ(account->cash[0], 80);
    EXPECT_EQ(account->cash[1], 110);
    // The piggybank request follows only now, once the cash answer is in.
    EXPECT_EQ(Bought(), (std::vector<std::vector<int32_t>>{{1}}));
    EXPECT_FALSE(dialog->gameObject()->activeSelf());
}

TEST_F(PiggybankDialogTest, AnAdsOrAFailedRealMoneyPurchaseBuysNothing) {
    for (const PriceType type : {PriceType::ADS, PriceType::INAPP}) {
        SCOPED_TRACE(static_cast<int>(type));
        account->accountPiggybanks.clear();
        Rows(type);
        KorvaneCommon::UI::MessageBox::HideMessage();
        Open(150);
        // Enters after the confirm box, skipping the filling check.
        panel->OnBuyConfirmed(0);
        Steps(3);
        EXPECT_TRUE(Bought().empty());
        EXPECT_TRUE(Sent<KorvaneServer::Operations::BuyRewardForCashRequest>(OperationCodes::BuyRewardForCash,
                                                                             [](const auto& r) { return r.rewardId; })
                        .empty());
        EXPECT_TRUE(dialog->gameObject()->activeSelf()) << "the dialog stays";
        EXPECT_EQ(account->cash[0], 100);
    }
}

}  // namespace piggybank_dialog_test
