// The forge screen: the chance labels, the rune toggles and their prices, a
// craft charged before its answer, the answers (success, a savable failure
// without store details, no card, an unknown card), the held broken card's
// denial, and the skip switch.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "account/AccountData.h"
#include "account/EventCountersService.h"
#include "core/Exceptions.h"
#include "core/LocalizationStore.h"
#include "core/Preferences.h"
#include "data/tables/CardsDB.h"
#include "data/tables/CraftChancesDB.h"
#include "data/tables/CraftRunesSettingsDB.h"
#include "data/tables/GameParameters.h"
#include "data/tables/SaveCardDB.h"
#include "decks/DecksTypes.h"
#include "decks/NewCraftScreenUI.h"
#include "engine/GameObject.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "progression/EventManagerUtils.h"
#include "protocol/messages/OperationCodes.h"
#include "protocol/messages/responses/CraftCardResponse.h"
#include "protocol/session/ServerRequest.h"
#include "services/FacadeEvents.h"
#include "shell/ClientTypes.h"
#include "shell/SignedInShellWorld.h"
#include "support/TableFiles.h"
#include "ui/MessageBox.h"

namespace {

namespace engine = korv::engine;
using KorvaneCommon::UI::NewCraftScreenUI;
using KorvaneCommon::UI::UseRunesButton;
using KorvaneServer::ServerRequest;
using KorvaneServer::GameData::AccountData;
using KorvaneServer::GameData::CardData;
using KorvaneServer::GameData::CardsDB;
using KorvaneServer::GameData::CraftChanceData;
using KorvaneServer::GameData::CraftChancesDB;
using KorvaneServer::GameData::CraftRunesSettingsData;
using KorvaneServer::GameData::CraftRunesSettingsDB;
using KorvaneServer::GameData::SaveCardData;
using KorvaneServer::GameData::SaveCardDB;
using KorvaneServer::Operations::CraftCardResponse;
using KorvaneServer::Operations::OperationCodes;
using State = NewCraftScreenUI::CraftState;

// Plays the forge screen without a server or a scene file: a world object fills the tables, signs
// an account in and wires a screen by hand, and each test clicks through the screen's own handlers
// and passes the server's answers straight to OnCraftResponse. A craft moves the state from CRAFT
// to PROCESS, an answer with a card moves it on to SUCCESS or FAIL, and continuing or breaking the
// card leads back to CRAFT. Results are read from the account, the labels, the recorded requests
// and the recorded events. The constant is the slot of the parts in the account's cash.
constexpr int32_t kParts = 1;

CardData CardOfRarity(int32_t id, CardData::Rarity rarity) {
    CardData card;
    card.id = id;
    card.rarity = rarity;
    return card;
}

// The weights must hold five values, one per rarity from 0 to 4, since they are indexed without a
// check. They are relative weights and not percentages: the screen divides each by the total of
// its row.
void AddChanceRow(int32_t id, std::vector<int32_t> weights, int32_t fail) {
    CraftChancesDB::Instance().AddItem(korv::testing::RowOf<CraftChanceData>(
        {{"id", id}, {"rarity0_chance", weights[0]}, {"rarity1_chance", weights[1]}, {"rarity2_chance", weights[2]},
         {"rarity3_chance", weights[3]}, {"rarity4_chance", weights[4]}, {"fail_chance", fail}}));
}

// The default chance row 1 (10, 40, 30, 15, 5), the rune row 2 (0, 0, 10, 10, 5), runes 1 (price 1) and
// 2 (price 0), an Epic save row; cards of every rarity; a craft at 40 parts; an online session whose
// account holds 100 parts and two runes of id 1; the screen with every label, panel and rune button.
struct ForgeScreenWorld {
    // First member, so it is built before the constructor body adds any rows and destroyed after
    // everything else. CardsDB is not in its list, which is why the destructor empties that one by
    // hand.
    korv::testing::ClearedTables cleared{&CraftChancesDB::Instance(), &CraftRunesSettingsDB::Instance(),
                                         &SaveCardDB::Instance()};
    korv::MemoryPreferences preferences;
    korv::ScopedPreferences scopedPreferences{preferences};
    // Must stay above the two references below, which are bound to its members during
    // construction.
    shell_test::SignedInShellWorld signedIn;
    engine::World& w = signedIn.w;
    AccountData& account = signedIn.account;
    analytics_test::FacadeRecorder analytics;
    RecordingEventCountersService counters;
    ScopedEventCountersService scopedCounters{counters};
    NewCraftScreenUI* screen = nullptr;
    // The same buttons as in the screen's own list and in the same order, so runes[0] is rune 1.
    // It keeps all three even when a test takes one away from the screen.
    std::vector<UseRunesButton*> runes;

    // The parent is dereferenced at once and must not be null. Objects start active unless the
    // caller asks otherwise.
    engine::GameObject* Child(engine::GameObject* parent, const std::string& name, bool active = true) {
        engine::GameObject* o = w.CreateGameObject(name);
        o->transform()->SetParent(parent->transform());
        o->SetActive(active);
        return o;
    }
    engine::Text* Label(engine::GameObject* parent, const std::string& name) {
        return Child(parent, name)->AddComponent<engine::Text>();
    }

    ForgeScreenWorld() {
        RegisterClientTypes();
        korv::LocalizationStore::SetCurrent("English", {{"popup_no_parts", "Not enough parts"},
                                                        {"not_enough_runes_text", "Not enough runes"},
                                                        {"button_store", "Store"},
                                                        {"button_cancel", "Cancel"}});
        // Picks chance row 1 as the default row; the next line picks row 2 as the one added for
        // the with-rune labels. Both ids must match the rows added below.
        GameParameters::craftLevel = 1;
        GameParameters::additionalCraftChance = 2;
        GameParameters::craft4Cost = 40;
        AddChanceRow(1, {10, 40, 30, 15, 5}, 0);
        AddChanceRow(2, {0, 0, 10, 10, 5}, 0);
        CraftRunesSettingsDB::Instance().AddItem(
            korv::testing::RowOf<CraftRunesSettingsData>({{"id", 1}, {"rune_id", 1}, {"rune_price", 1}}));
        CraftRunesSettingsDB::Instance().AddItem(
            korv::testing::RowOf<CraftRunesSettingsData>({{"id", 2}, {"rune_id", 2}, {"rune_price", 0}}));
        SaveCardDB::Instance().AddItem(korv::testing::RowOf<SaveCardData>(
            {{"id", 1}, {"try", 0}, {"e_card_cost", 30}, {"l_card_cost", 80}, {"success_chance", 100}}));
        // These four ids are the whole card table, so an answer with another nonzero id, such as
        // 4242, names an unknown card.
        CardsDB::SetItems({CardOfRarity(1001, CardData::Rarity::Common), CardOfRarity(1002, CardData::Rarity::Uncommon),
                           CardOfRarity(1104, CardData::Rarity::Epic), CardOfRarity(1105, CardData::Rarity::Legendary)});
        // 100 parts pay for two crafts at 40 and leave 20; a test that crafts more often must
        // raise the balance first.
        account.cash = {0, 100, 0, 0, 0};
        account.runes.Set(1, 2);
        account.canSaveCards = true;

        engine::GameObject* root = w.CreateGameObject("ForgeScreen");
        // Kept inactive while the fields are being assigned; Show activates the root once the
        // screen is complete.
        root->SetActive(false);
        screen = root->AddComponent<NewCraftScreenUI>();
        screen->_uncommonChance = Label(root, "Uncommon");
        screen->_rareChance = Label(root, "Rare");
        screen->_epicChance = Label(root, "Epic");
        screen->_legendaryChance = Label(root, "Legendary");
        screen->_uncommonChanceWithRune = Label(root, "UncommonRune");
        screen->_rareChanceWithRune = Label(root, "RareRune");
        screen->_epicChanceWithRune = Label(root, "EpicRune");
        screen->_legendaryChanceWithRune = Label(root, "LegendaryRune");
        screen->_partsLabel = Label(root, "Parts");
        // All start hidden, so a test that finds one shown knows that the screen turned it on.
        for (const char* name : {"Dimmer", "Cards", "CraftObject", "FailObject", "Blocker", "Shards", "CraftState",
                                 "SuccessPanel", "SuccessLabel", "Double", "FailPanel", "FailLabel", "SaveCard",
                                 "Disassemble"})
            Child(root, name, false);
        // The lookups go by the names in the list above and dereference the result at once, so a
        // name changed in one place must be changed in the other.
        screen->_dimmer = root->transform()->Find("Dimmer")->gameObject();
        screen->_cardContainer = root->transform()->Find("Cards")->gameObject();
        screen->_craftObject = root->transform()->Find("CraftObject")->gameObject();
        screen->_failObject = root->transform()->Find("FailObject")->gameObject();
        screen->_clickBlocker = root->transform()->Find("Blocker")->gameObject();
        screen->_shardsButton = root->transform()->Find("Shards")->gameObject();
        screen->_craftStatePanel = root->transform()->Find("CraftState")->gameObject();
        screen->_successPanel = root->transform()->Find("SuccessPanel")->gameObject();
        screen->_successLabel = root->transform()->Find("SuccessLabel")->gameObject();
        screen->_doubleButton = root->transform()->Find("Double")->gameObject();
        screen->_failPanel = root->transform()->Find("FailPanel")->gameObject();
        screen->_failLabel = root->transform()->Find("FailLabel")->gameObject();
        screen->_saveCardButton = root->transform()->Find("SaveCard")->gameObject();
        screen->_saveCardLabel = Label(root, "SaveLabel");
        screen->_doubleCardCounter = Label(root, "DoubleCounter");
        screen->_skipAnimationToggle = Child(root, "Skip")->AddComponent<engine::Toggle>();
        // Rune 3 gets a button but no settings row, to cover the button that has to hide itself.
        for (int32_t id : {1, 2, 3}) {
            engine::GameObject* o = Child(root, "Rune" + std::to_string(id));
            auto* rune = o->AddComponent<UseRunesButton>();
            rune->_runeId = id;
            rune->_countLabel = Label(o, "Count");
            rune->_checkObjects.emplace_back(Child(o, "Check", false));
            screen->_runesButtons.emplace_back(rune);
            runes.push_back(rune);
        }
    }
    // Runs before the members are destroyed and clears the static state set above, or left behind
    // by sent requests, so that the next test starts afresh.
    ~ForgeScreenWorld() {
        CardsDB::SetItems({});
        GameParameters::ResetForTests();
        korv::LocalizationStore::ResetForTests();
        ServerRequest::ResetForTests();
    }
    // Opens the screen in the order the tests rely on: active first, then prepared, then
    // activated. A test that wants to reopen the screen later calls OnActivated alone.
    void Show() {
        screen->gameObject()->SetActive(true);
        screen->CheckPrepared();
        screen->OnActivated();
    }
    size_t Sent(OperationCodes code) { return signedIn.Sent(code); }
    // Builds the answer without sending anything; card id 0 stands for an answer that brings no
    // card.
    static std::shared_ptr<CraftCardResponse> Answer(int32_t cardId, bool success) {
        return std::make_shared<CraftCardResponse>(cardId, success);
    }
    // Counts exact matches of the name among the product events only.
    int Events(const std::string& name) const {
        int count = 0;
        for (const std::string& event : analytics.Events("product")) count += event == name ? 1 : 0;
        return count;
    }
    // Cards received by craft of the rarity, as the event counters heard them.
    int CraftEvents(CardData::Rarity rarity) const {
        // The event name is built by the same helper the game has for received cards, so the test
        // does not repeat its spelling.
        const auto event = KorvaneCommon::EventManagerUtils::GetReceivingCardEvent(KorvaneCommon::RewardRecievingType::Craft,
                                                                                   static_cast<int32_t>(rarity));
        int count = 0;
        // Adds up the deltas instead of counting calls, so one call with a delta of 2 would count
        // as two cards.
        for (const auto& call : counters.saveDataCalls) count += call.event == event ? call.delta : 0;
        return count;
    }
    // An unset reference counts as not shown. Only the object's own flag is read, not those of its
    // parents.
    bool Shown(const engine::Ref<engine::GameObject>& o) const { return o && o->activeSelf(); }
    bool BoxShown() { return signedIn.dialogs.box->gameObject()->activeSelf(); }
};

TEST(NewCraftScreenUI, TheChancesShowEachRarityOfTheDefaultRowAloneAndWithTheRuneRow) {
    ForgeScreenWorld f;
    f.Show();
    EXPECT_EQ(f.screen->ScreenType(), KorvaneCommon::SwitchableScreenTypes::NONE);
    // The row adds up to 10 + 40 + 30 + 15 + 5 = 100, so here weight and percentage agree. The
    // Common weight has no label but still belongs to the total.
    EXPECT_EQ(f.screen->_uncommonChance->text(), "40%");
    EXPECT_EQ(f.screen->_rareChance->text(), "30%");
    EXPECT_EQ(f.screen->_epicChance->text(), "15%");
    EXPECT_EQ(f.screen->_legendaryChance->text(), "5%");
    // The two rows are added weight by weight before dividing: 10, 40, 40, 25 and 10 make 125, so
    // Uncommon and Rare are 40 / 125 = 32%, Epic 25 / 125 = 20% and Legendary 10 / 125 = 8%.
    // Uncommon falls from 40% although its own weight is unchanged, because the total has grown.
    EXPECT_EQ(f.screen->_uncommonChanceWithRune->text(), "32%");
    EXPECT_EQ(f.screen->_rareChanceWithRune->text(), "32%");
    EXPECT_EQ(f.screen->_epicChanceWithRune->text(), "20%");
    EXPECT_EQ(f.screen->_legendaryChanceWithRune->text(), "8%");
    EXPECT_EQ(f.screen->_partsLabel->text(), "§ 100");

    // No rune row: the with-rune labels read 0%; a third keeps its single-precision digits.
    GameParameters::additionalCraftChance = 99;
    // The old row has to go first, so that the new row 1 is the only one: its total is 3 and each
    // of the three middle rarities gets 1 / 3.
    CraftChancesDB::Instance().Clear();
    AddChanceRow(1, {0, 1, 1, 1, 0}, 0);
    f.screen->FillRarityChances();
    EXPECT_EQ(f.screen->_uncommonChance->text(), "33.33333%");
    EXPECT_EQ(f.screen->_legendaryChance->text(), "0%");
    for (const auto* label : {&f.screen->_uncommonChanceWithRune, &f.screen->_rareChanceWithRune,
                              &f.screen->_epicChanceWithRune, &f.screen->_legendaryChanceWithRune})
        EXPECT_EQ((*label)->text(), "0%");
}

TEST(NewCraftScreenUI, RunesWithoutSettingsHideFreeRunesAlwaysGoOnAndTooFewAskToBuyMore) {
    ForgeScreenWorld f;
    f.Show();
    EXPECT_FALSE(f.runes[2]->gameObject()->activeSelf()) << "rune 3 has no settings row";
    EXPECT_EQ(f.runes[0]->_countLabel->text(), "2");
    // The account has no entry at all for rune 2; a missing entry reads as 0.
    EXPECT_EQ(f.runes[1]->_countLabel->text(), "0");

    f.runes[1]->OnClick();  // price 0: none owned is enough
    EXPECT_TRUE(f.runes[1]->IsActive());
    EXPECT_TRUE(f.runes[1]->_checkObjects[0]->activeSelf());
    // Two owned against a price of 1 is enough, and switching this rune on leaves rune 2 on:
    // several runes can be active together.
    f.runes[0]->OnClick();
    EXPECT_TRUE(f.screen->ActiveRunes().Contains(1));
    EXPECT_TRUE(f.screen->ActiveRunes().Contains(2));

    f.account.runes.Set(1, 0);
    // Switching off works even though no rune is left; the owned count matters only when switching
    // on.
    f.runes[0]->OnClick();  // off
    f.runes[0]->OnClick();  // on again: too few
    EXPECT_FALSE(f.runes[0]->IsActive());
    EXPECT_FALSE(f.runes[0]->_checkObjects[0]->activeSelf());
    EXPECT_TRUE(f.BoxShown());
    EXPECT_EQ(f.signedIn.dialogs.box->_textLabel->text(), "Not enough runes");
    // The refused click must leave the set as well as the check mark untouched, since the set is
    // what the screen reports as active.
    EXPECT_FALSE(f.screen->ActiveRunes().Contains(1));
}

TEST(NewCraftScreenUI, TooFewPartsSendNothingAndACraftIsChargedBeforeItsAnswer) {
    ForgeScreenWorld f;
    // A rune button without a settings row would empty the rune set at every refresh.
    f.screen->_runesButtons.pop_back();
    // One part short of the price of 40. The balance is set before Show, so the screen opens with
    // it.
    f.account.cash = {0, 39, 0, 0, 0};
    f.Show();
    f.screen->OnCraftClick();
    EXPECT_TRUE(f.BoxShown());
    EXPECT_EQ(f.signedIn.dialogs.box->_textLabel->text(), "Not enough parts");
    EXPECT_EQ(f.Sent(OperationCodes::CraftCards), 0u);
    EXPECT_EQ(f.screen->State(), State::CRAFT);

    // Closes the box opened by the refused craft, before the screen is used again.
    KorvaneCommon::UI::MessageBox::HideMessage();
    f.account.cash = {0, 100, 0, 0, 0};
    // The balance was changed directly in the account, so the screen is told to look at it again.
    f.screen->CheckEnoughCash();
    f.runes[0]->OnClick();
    f.screen->OnCraftClick();
    EXPECT_EQ(f.Sent(OperationCodes::CraftCards), 1u);
    // 100 - 40 = 60, and the rune count drops from 2 to 1 by its price. No answer is ever
    // delivered in this test, so both charges come from the click alone.
    EXPECT_EQ(f.account.cash[kParts], 60) << "charged at once";
    EXPECT_EQ(*f.account.runes.Find(1), 1);
    EXPECT_EQ(f.screen->State(), State::PROCESS);
    EXPECT_TRUE(f.Shown(f.screen->_clickBlocker));
    EXPECT_TRUE(f.screen->ActiveRunes().Contains(1)) << "the rune set survives the craft";
}

TEST(NewCraftScreenUI, ASuccessAddsTheCardAndCountsItAndASavableFailureWithoutTheStoreHidesTheSave) {
    ForgeScreenWorld f;
    // The test crafts four times, 160 parts in all, which the usual 100 would not cover.
    f.account.cash = {0, 1000, 0, 0, 0};
    // Set before the screen opens and without telling the listeners. With the animation skipped,
    // the answer leads to the result within the call, so the world is never stepped here.
    f.screen->_skipAnimationToggle->SetIsOnWithoutNotify(true);
    f.Show();
    f.screen->OnCraftClick();
    f.screen->OnCraftResponse(ForgeScreenWorld::Answer(1002, true));
    EXPECT_EQ(f.screen->State(), State::SUCCESS) << "skipped: shown at once";
    // The card reaches the account through the answer, not through the craft click; the event
    // counters hear of it in the same step.
    ASSERT_NE(f.account.cardsOwned.Find(1002), nullptr);
    EXPECT_EQ(f.account.cardsOwned.Find(1002)->count, 1);
    EXPECT_EQ(f.account.lastCraftedCard, (std::vector<int32_t>{1002, 0}));
    EXPECT_EQ(f.CraftEvents(CardData::Rarity::Uncommon), 1);
    EXPECT_FALSE(f.Shown(f.screen->_doubleButton)) << "an Uncommon card cannot be doubled";

    f.screen->OnContinueClick();
    EXPECT_EQ(f.screen->State(), State::CRAFT);
    f.screen->OnCraftClick();
    // The same kind of answer with success false: an Epic card that broke. It is remembered in
    // saveCard and is not added to the owned cards.
    f.screen->OnCraftResponse(ForgeScreenWorld::Answer(1104, false));
    EXPECT_EQ(f.screen->State(), State::FAIL);
    EXPECT_EQ(f.account.saveCard, (std::vector<int32_t>{1104, 0}));
    EXPECT_EQ(f.screen->_saveCardLabel->text(), "-") << "the store does not know the save product";
    EXPECT_FALSE(f.Shown(f.screen->_saveCardButton));
    EXPECT_EQ(f.account.cardsOwned.Find(1104), nullptr);

    // Breaking keeps the broken card offered until the next craft, which reports the denial once.
    f.screen->OnBreakCardClick();
    EXPECT_EQ(f.screen->State(), State::CRAFT);
    EXPECT_EQ(f.account.saveCard[0], 1104);
    // Reopening the screen finds the card still held in saveCard and goes back to FAIL instead of
    // CRAFT. Breaking the card was not a denial yet, so no event has been sent.
    f.screen->OnActivated();
    EXPECT_EQ(f.screen->State(), State::FAIL) << "offered again";
    EXPECT_EQ(f.Events("Save_Card_Denied"), 0);
    // Crafting from the FAIL state gives up the held card: the denial is reported and saveCard is
    // reset to zeros.
    f.screen->OnCraftClick();
    EXPECT_EQ(f.Events("Save_Card_Denied"), 1);
    EXPECT_EQ(f.account.saveCard, (std::vector<int32_t>{0, 0}));
    // This answer and the continue click bring the screen back to CRAFT. The next craft finds no
    // held card, so the denial count stays at 1.
    f.screen->OnCraftResponse(ForgeScreenWorld::Answer(1001, true));
    f.screen->OnContinueClick();
    f.screen->OnCraftClick();
    EXPECT_EQ(f.Events("Save_Card_Denied"), 1);
}

TEST(NewCraftScreenUI, AnAnswerWithoutACardHidesOnlyTheBlockerAndAnUnknownCardRaises) {
    ForgeScreenWorld f;
    f.Show();
    f.screen->OnCraftClick();
    // With id 0 the success flag brings no card and no result. The blocker goes away, but the
    // state stays at PROCESS and the 40 parts are not returned.
    f.screen->OnCraftResponse(ForgeScreenWorld::Answer(0, true));
    EXPECT_FALSE(f.Shown(f.screen->_clickBlocker));
    EXPECT_EQ(f.screen->State(), State::PROCESS);
    EXPECT_FALSE(f.Shown(f.screen->_craftStatePanel)) << "no panel till the screen is opened again";
    EXPECT_EQ(f.account.cash[kParts], 60) << "the local charge stays";
    try {
        f.screen->OnCraftResponse(ForgeScreenWorld::Answer(4242, true));
        // FAIL leaves the test function at once, so this line is reached only if nothing was
        // thrown. The check below looks for part of the text, so more may stand around it.
        FAIL() << "an unknown card";
    } catch (const korv::KeyNotFoundException& e) {
        EXPECT_NE(std::string(e.what()).find("Requested card does not exits: 4242"), std::string::npos) << e.what();
    }
}

TEST(NewCraftScreenUI, TheSkipSwitchIsSavedAtOnce) {
    ForgeScreenWorld f;
    f.Show();
    // Unlike the silent setter used earlier, this one notifies the screen, which writes the
    // preference.
    f.screen->_skipAnimationToggle->SetIsOn(true);
    EXPECT_EQ(f.preferences.GetInt(NewCraftScreenUI::SKIP_ANIMATION_KEY, 0), 1);
    f.screen->_skipAnimationToggle->SetIsOn(false);
    // The default is 0 too, but 1 was stored just before, so reading 0 shows that switching off
    // was saved as well. The preferences live in memory and end with the test.
    EXPECT_EQ(f.preferences.GetInt(NewCraftScreenUI::SKIP_ANIMATION_KEY, 0), 0);
}

}  // namespace
