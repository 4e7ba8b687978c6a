// The older forge: each level's bars and fail bar, the enhancer, a craft
// charged as it is sent, the reveal waiting for its answer, a broken Rare card
// given up, a broken Epic card's save offer and its saves, disassembly, and a
// held broken card offered again on activation.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "account/AccountData.h"
#include "account/EventCountersService.h"
#include "account/OperationsCalculator.h"
#include "core/Files.h"
#include "core/Preferences.h"
#include "core/UtilitesCore.h"
#include "data/tables/CardsDB.h"
#include "data/tables/CraftChancesDB.h"
#include "data/tables/GameParameters.h"
#include "data/tables/SaveCardDB.h"
#include "decks/CraftScreen.h"
#include "engine/platform/LocalStore.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "hud/CardUI.h"
#include "ui/GameButtonUI.h"
#include "protocol/messages/OperationCodes.h"
#include "protocol/messages/responses/CraftCardResponse.h"
#include "protocol/messages/responses/PaidOperationResponse.h"
#include "protocol/messages/responses/SaveCardResponse.h"
#include "protocol/session/ServerRequest.h"
#include "shell/ClientTypes.h"
#include "shell/InAppsManager.h"
#include "shell/SignedInShellWorld.h"
#include "shell/SmoothValue.h"
#include "shop/CreditsUtil.h"
#include "support/LocalStoreSupport.h"
#include "support/SampleTables.h"
#include "support/TableFiles.h"
#include "ui/MessageBox.h"

namespace {

namespace engine = korv::engine;
using KorvaneCommon::UI::CardUI;
using KorvaneCommon::UI::CraftScreen;
using KorvaneCommon::UI::GameButtonUI;
using KorvaneServer::ServerRequest;
using KorvaneServer::GameData::AccountData;
using KorvaneServer::GameData::CardData;
using KorvaneServer::GameData::CardsDB;
using KorvaneServer::GameData::CraftChanceData;
using KorvaneServer::GameData::CraftChancesDB;
using KorvaneServer::GameData::OperationsCalculator;
using KorvaneServer::GameData::SaveCardData;
using KorvaneServer::GameData::SaveCardDB;
using KorvaneServer::Operations::CraftCardResponse;
using KorvaneServer::Operations::OperationCodes;
using KorvaneServer::Operations::PaidOperationResponse;
using KorvaneServer::Operations::SaveCardResponse;
using OlderState = CraftScreen::CraftScreenState;

// These are slots of the account's cash vector. The world below fills it as {0, 100, 50, 0, 0}, so
// slot 1 holds 100 parts, slot 2 holds 50 energy and slot 3 holds no tokens.
constexpr int32_t kOlderParts = 1;
constexpr int32_t kOlderEnergy = 2;
constexpr int32_t kOlderTokens = 3;

// Reads weights[0] to weights[4] without a size check, so a caller must pass at least five
// weights, in rarity order. The fail chance is a separate column and takes no part in the weights'
// sum.
void AddOlderChanceRow(int32_t id, std::vector<int32_t> weights, int32_t fail) {
    CraftChancesDB::Instance().AddItem(korv::testing::RowOf<CraftChanceData>(
        {{"id", id}, {"rarity0_chance", weights[0]}, {"rarity1_chance", weights[1]}, {"rarity2_chance", weights[2]},
         {"rarity3_chance", weights[3]}, {"rarity4_chance", weights[4]}, {"fail_chance", fail}}));
}

// The older forge of tests/fixtures/decks/older_craft.scene.json (its bars named "0" to "4", fail
// bar, level buttons, the four card widgets, the animation objects, the state parents and the
// panels) on the sample tables, but for the craft levels: 0 (50, 30, 15, 4, 1, fail 25) and 1
// (10, 40, 30, 15, 5, no fail) at 10 and 20 parts, levels 2 and 3 with a fail chance, and an Epic
// save at 30 energy with a 60% chance; an online account with 100 parts and 50 energy.
struct OlderForgeWorld {
    // Declared first because w and account below are references into it; it is also destroyed
    // last, after the members that follow.
    shell_test::SignedInShellWorld signedIn;
    engine::World& w = signedIn.w;
    AccountData& account = signedIn.account;
    // A member initializer runs before the constructor body, so the client types are registered
    // before the scene that uses them is loaded.
    bool registered = [] {
        RegisterClientTypes();
        return true;
    }();
    korv::testing::SampleTables tables{std::string(KORVANE_EXPORT_DIR) + "/"};
    // Declared after the tables member, so it is constructed once that one is in place and before
    // the constructor body adds this fixture's own rows.
    korv::testing::ClearedTables cleared{&CraftChancesDB::Instance(), &SaveCardDB::Instance()};
    korv::MemoryPreferences preferences;
    // Takes the preferences object declared just above, which must be constructed earlier and
    // outlive it. The counters pair below follows the same order.
    korv::ScopedPreferences scopedPreferences{preferences};
    RecordingEventCountersService counters;
    ScopedEventCountersService scopedCounters{counters};
    // Points into the loaded scene and is not owned here. The constructor sets it or throws, so a
    // test body can use it without a null check.
    CraftScreen* screen = nullptr;

    OlderForgeWorld() {
        korv::Files::SetResourceFallbacks({std::string(KORVANE_SOURCE_DIR) + "/content/sample/resources"});
        // Level 0 is priced by craft1Cost, level 1 by craft2Cost, and so on. These are static
        // values shared by the whole test program, hence the reset in the destructor.
        GameParameters::craft1Cost = 10;
        GameParameters::craft2Cost = 20;
        GameParameters::craft3Cost = 30;
        GameParameters::craft4Cost = 40;
        // Each level's five weights sum to 100 by themselves, for example 50 + 30 + 15 + 4 + 1,
        // with the fail chance outside that sum.
        AddOlderChanceRow(0, {50, 30, 15, 4, 1}, 25);
        AddOlderChanceRow(1, {10, 40, 30, 15, 5}, 0);
        AddOlderChanceRow(2, {0, 60, 30, 9, 1}, 5);
        AddOlderChanceRow(3, {0, 20, 40, 30, 10}, 5);
        // The row for try 0 gives the first save offer: its 30 shows up in the energy slot of
        // SaveCost() and its 60 on the energy save's chance bar.
        SaveCardDB::Instance().AddItem(korv::testing::RowOf<SaveCardData>(
            {{"id", 1}, {"try", 0}, {"e_card_cost", 30}, {"l_card_cost", 80}, {"success_chance", 60}}));
        // Enough for ten crafts at level 0, and for one save at 30 energy but not two. Tests that
        // need other amounts overwrite a slot afterwards.
        account.cash = {0, 100, 50, 0, 0};
        account.canSaveCards = true;

        const std::string file = std::string(KORVANE_SOURCE_DIR) + "/tests/fixtures/decks/older_craft.scene.json";
        std::ifstream in(file);
        auto source = std::make_unique<engine::MemorySceneSource>();
        // The scene has to be added before the next line, since the move leaves this pointer
        // empty.
        source->Add("OlderCraft", nlohmann::json::parse(in), file);
        w.sceneManager().AddSource(std::move(source));
        w.sceneManager().LoadSceneNow("OlderCraft", engine::LoadSceneMode::Additive);  // beside the dialogs
        engine::GameObject* root = engine::GameObject::Find("Canvas/OlderForge");
        // gtest's ASSERT macros return from the function and cannot be used in a constructor, so a
        // missing root is reported by an exception, which fails the test before screen is
        // dereferenced.
        if (!root) throw std::runtime_error("no older forge in " + file);
        // Kept inactive so that a test can first set cash, a held card or shards, and then let
        // Show() open the screen on that account.
        root->SetActive(false);
        screen = root->GetComponent<CraftScreen>();
    }
    // The body runs before the members are destroyed, so the shared state is put back while the
    // signed-in world still exists.
    ~OlderForgeWorld() {
        korv::Files::SetResourceFallbacks({});
        GameParameters::ResetForTests();
        ServerRequest::ResetForTests();
    }
    // Opens the screen in the order the tests rely on: active object, prepared widgets, then
    // activation, which reads the account. A card already held for saving must therefore be set
    // before this call.
    void Show() {
        screen->gameObject()->SetActive(true);
        screen->CheckPrepared();
        screen->OnActivated();
    }
    size_t Sent(OperationCodes code) { return signedIn.Sent(code); }
    // Builds the server's answer to a craft. A card id with success false means that this card
    // came out broken; id 0 means an answer without a card.
    static std::shared_ptr<CraftCardResponse> Answer(int32_t cardId, bool success) {
        return std::make_shared<CraftCardResponse>(cardId, success);
    }
    // Reads the values the bars are heading for rather than the ones currently drawn, so no frames
    // need to be stepped. A missing bar gives -1, which matches no weight and fails the comparison
    // instead of crashing.
    std::vector<float> Bars() const {
        std::vector<float> targets;
        for (int32_t rarity = 0; rarity < 5; ++rarity)
            targets.push_back(screen->ChanceBar(rarity) ? screen->ChanceBar(rarity)->GetTargetValue() : -1.0f);
        return targets;
    }
    // The target is the chance of not failing: 75 for a fail chance of 25, and 100 when there is
    // none or the enhancer is on.
    float FailBar() const { return screen->_failSmoothValue->GetTargetValue(); }
    // A card without an entry in the collection counts as 0, so callers need not tell a missing
    // entry from an empty one.
    int32_t Owned(int32_t cardId) const {
        const auto* card = account.cardsOwned.Find(cardId);
        return card ? card->count : 0;
    }
    // Tests the object's own active flag, not its parents'. A null reference also gives false, so
    // an EXPECT_FALSE on this passes for an absent widget too.
    bool Shown(const engine::Ref<engine::GameObject>& o) const { return o && o->activeSelf(); }
    bool Shown(const engine::Ref<CardUI>& card) const { return card && card->gameObject()->activeSelf(); }
    // Plays the craft's animation events to the result.
    void Reveal() {
        // Call this after the answer has been handed in: ShowCard() without an answer leaves the
        // reveal waiting, as the charging test below shows.
        screen->ShowCard();
        screen->ShowCraftResult();
    }
};

TEST(CraftScreen, EachLevelsBarsShowItsRowAndTheFailBarItsSuccessShare) {
    OlderForgeWorld f;
    f.Show();
    EXPECT_EQ(f.screen->ScreenType(), KorvaneCommon::SwitchableScreenTypes::CRAFT);
    EXPECT_EQ(f.screen->CraftLevel(), 0);
    EXPECT_EQ(f.Bars(), (std::vector<float>{50, 30, 15, 4, 1}));
    EXPECT_FLOAT_EQ(f.FailBar(), 75.0f) << "(1 - 25 / 100) x 100";
    EXPECT_TRUE(f.screen->_enhancerButton->IsEnabled());
    EXPECT_TRUE(f.screen->_craftLevelButtons[0]->IsHighlight());
    // The label is compared with the formatted price vector, 10 in the parts slot, so the check
    // does not depend on how amounts are written.
    EXPECT_EQ(f.screen->_priceLabel->text(), UtilitesCore::CashToString(std::vector<int32_t>{0, 10, 0, 0, 0}));
    EXPECT_EQ(f.screen->_runesLabel->text(), UtilitesCore::CashToString(0, kOlderTokens) + "   " +
                                                 UtilitesCore::CashToString(50, kOlderEnergy));

    f.screen->SetCraftLevel(1);
    EXPECT_EQ(f.Bars(), (std::vector<float>{10, 40, 30, 15, 5}));
    EXPECT_FLOAT_EQ(f.FailBar(), 100.0f);
    EXPECT_FALSE(f.screen->_enhancerButton->IsEnabled()) << "nothing to enhance without a fail chance";
    EXPECT_FALSE(f.screen->_craftLevelButtons[0]->IsHighlight());
    EXPECT_TRUE(f.screen->_craftLevelButtons[1]->IsHighlight());
}

TEST(CraftScreen, TheEnhancerRemovesTheFailChanceAndCostsOneTokenMore) {
    OlderForgeWorld f;
    // Two tokens let the test see both outcomes: the first craft leaves one and the enhancer stays
    // on, the second leaves none and it goes off.
    f.account.cash[kOlderTokens] = 2;
    f.Show();
    f.screen->OnCraftEnhancerClick();
    EXPECT_TRUE(f.screen->IsEnhancedCraft());
    EXPECT_FLOAT_EQ(f.FailBar(), 100.0f);
    EXPECT_TRUE(f.screen->_enhancerButton->IsHighlight());
    f.screen->OnCraftClick();
    EXPECT_EQ(f.Sent(OperationCodes::CraftCards), 1u);
    // The enhancer's token comes on top of the normal price, so 100 parts become 90 exactly as in
    // a plain level 0 craft.
    EXPECT_EQ(f.account.cash[kOlderParts], 90);
    EXPECT_EQ(f.account.cash[kOlderTokens], 1) << "one token with the parts";
    EXPECT_TRUE(f.screen->IsEnhancedCraft()) << "one token left keeps it on";

    // Sent although the first craft has had no answer; charging happens on sending, so no response
    // is needed to bring the tokens down to 0.
    f.screen->OnCraftClick();
    f.screen->CheckEnoughCash();  // as the lobby's cash listener does after the charge
    EXPECT_EQ(f.account.cash[kOlderTokens], 0);
    EXPECT_FALSE(f.screen->IsEnhancedCraft()) << "switched off once none is left";
    // With the enhancer off, the bar returns to the level's own row, 100 - 25.
    EXPECT_FLOAT_EQ(f.FailBar(), 75.0f);
}

TEST(CraftScreen, ACraftIsChargedAsSentAndItsRevealWaitsForTheAnswer) {
    OlderForgeWorld f;
    // One part short of the level 0 price of 10, the nearest amount that must be refused.
    f.account.cash[kOlderParts] = 9;
    f.Show();
    f.screen->OnCraftClick();
    EXPECT_EQ(f.Sent(OperationCodes::CraftCards), 0u) << "too few parts";
    EXPECT_EQ(f.account.cash[kOlderParts], 9);

    f.account.cash[kOlderParts] = 100;
    // The cash was changed directly on the account, so the screen is told to check it again before
    // the next click.
    f.screen->CheckEnoughCash();
    f.screen->OnCraftClick();
    EXPECT_EQ(f.Sent(OperationCodes::CraftCards), 1u);
    EXPECT_EQ(f.account.cash[kOlderParts], 90);
    EXPECT_TRUE(f.Shown(f.screen->_controlsBlocker));
    EXPECT_TRUE(f.Shown(f.screen->_craftCardAnimation));

    f.screen->OnCraftResponse(OlderForgeWorld::Answer(0, true));
    EXPECT_EQ(f.screen->CraftedCard(), nullptr) << "an answer without a card changes nothing";
    f.screen->ShowCard();  // the animation reached the reveal before the answer
    EXPECT_FALSE(f.Shown(f.screen->_unfinishedCardPreview));

    // ShowCard() has already been called, so this answer has to carry the reveal on by itself;
    // that is why Reveal() is not used here.
    f.screen->OnCraftResponse(OlderForgeWorld::Answer(1003, true));
    EXPECT_EQ(f.Owned(1003), 1);
    EXPECT_EQ(f.account.lastCraftedCard, (std::vector<int32_t>{1003, 0}));
    // Remembered so that the end of the test can show that disassembly adds no further counter
    // call.
    const size_t counted = f.counters.saveDataCalls.size();
    EXPECT_GE(counted, 1u) << "the card received by craft";
    EXPECT_TRUE(f.Shown(f.screen->_unfinishedCardPreview)) << "the waiting reveal goes on";
    EXPECT_TRUE(f.Shown(f.screen->_craftSuccessAnimation));
    EXPECT_FALSE(f.Shown(f.screen->_craftCardAnimation));
    // Called by hand in place of the animation's end event, which brings up the result panel and
    // frees the controls.
    f.screen->CraftResultAnimationEnded();
    EXPECT_TRUE(f.Shown(f.screen->_successPanel));
    EXPECT_TRUE(f.Shown(f.screen->_disassembleButton));
    EXPECT_FALSE(f.Shown(f.screen->_controlsBlocker));

    // Disassembled on the spot: the parts back, the copy gone, sent without a counter.
    const std::vector<int32_t> cashBefore = f.account.cash;
    // Computed before the click, for one copy. The loop below reads it with at(), so a reward with
    // fewer slots than the cash throws instead of being read out of bounds.
    const std::vector<int32_t> reward = OperationsCalculator::GetDisassembleReward(1003, 1);
    // The click itself only asks: the card and cash change once the message box's action button is
    // invoked, so the box must be open first.
    f.screen->OnDisassembleCardClick();
    ASSERT_TRUE(f.signedIn.dialogs.box->gameObject()->activeSelf());
    f.signedIn.dialogs.box->_callToActionButton->onClick.Invoke();
    EXPECT_EQ(f.Owned(1003), 0);
    for (size_t slot = 0; slot < cashBefore.size(); ++slot)
        EXPECT_EQ(f.account.cash.at(slot), cashBefore[slot] + reward.at(slot)) << "the reward, slot " << slot;
    EXPECT_EQ(f.Sent(OperationCodes::DisassembleCard), 1u);
    EXPECT_EQ(f.counters.saveDataCalls.size(), counted) << "the older disassembly counts nothing";
    // Disassembly ends in the same animation as a failed craft.
    EXPECT_TRUE(f.Shown(f.screen->_craftFailAnimation));
}

TEST(CraftScreen, ABrokenRareCardBreaksAndABrokenEpicCardIsOfferedForSaving) {
    OlderForgeWorld f;
    f.Show();
    f.screen->OnCraftClick();
    f.screen->OnCraftResponse(OlderForgeWorld::Answer(1003, false));
    f.Reveal();
    EXPECT_TRUE(f.screen->IsBreakingCard());
    // The pair is the held card's id and its try number; {0, 0} means that no card is held, so the
    // broken Rare card gets no save offer.
    EXPECT_EQ(f.account.saveCard, (std::vector<int32_t>{0, 0}));
    EXPECT_TRUE(f.Shown(f.screen->_craftFailAnimation));
    EXPECT_TRUE(f.Shown(f.screen->_controlsBlocker));
    f.screen->OnBackClick();  // ignored while the card breaks
    f.screen->CraftResultAnimationEnded();
    EXPECT_TRUE(f.Shown(f.screen->_failPanel));
    EXPECT_FALSE(f.Shown(f.screen->_disassembleButton));
    EXPECT_EQ(f.Owned(1003), 0);

    // A second craft on the same screen, which also shows that a finished failure leaves it ready
    // for use.
    f.screen->OnCraftClick();
    f.screen->OnCraftResponse(OlderForgeWorld::Answer(1104, false));
    f.Reveal();
    EXPECT_EQ(f.screen->State(), OlderState::SaveCard);
    EXPECT_EQ(f.account.saveCard, (std::vector<int32_t>{1104, 0}));
    EXPECT_TRUE(f.Shown(f.screen->_craftedCardPreview));
    EXPECT_FALSE(f.Shown(f.screen->_unfinishedCardPreview));
    EXPECT_FALSE(f.Shown(f.screen->_controlsBlocker));
    // The parents are indexed by state: 0 for the normal forge, 1 for the save offer, and exactly
    // one of the two is shown.
    EXPECT_TRUE(f.Shown(f.screen->_stateParentObject[1]));
    EXPECT_FALSE(f.Shown(f.screen->_stateParentObject[0]));
    EXPECT_EQ(f.screen->SaveCost(), (std::vector<int32_t>{0, 0, 30, 0, 0}));
    EXPECT_EQ(f.screen->_saveButtonLabel->text(), UtilitesCore::CashToString(f.screen->SaveCost()));
    // A save paid with real money is shown as certain, while the energy save takes its 60 from the
    // table row.
    EXPECT_FLOAT_EQ(f.screen->_saveForCashChance->value(), 100.0f);
    EXPECT_FLOAT_EQ(f.screen->_saveForRunesChance->value(), 60.0f);

    // Given up: the fail animation plays, the card stays held until the next craft.
    f.screen->OnBreakCardClick();
    EXPECT_TRUE(f.Shown(f.screen->_craftFailAnimation));
    EXPECT_EQ(f.screen->State(), OlderState::Normal);
    EXPECT_EQ(f.account.saveCard[0], 1104);
}

TEST(CraftScreen, AnEnergySaveIsChargedAFailureRaisesTheTryAndASuccessAddsTheCard) {
    OlderForgeWorld f;
    f.Show();
    f.screen->OnCraftClick();
    f.screen->OnCraftResponse(OlderForgeWorld::Answer(1104, false));
    f.Reveal();
    ASSERT_EQ(f.screen->State(), OlderState::SaveCard);

    f.screen->OnSaveBrokenCardClick();
    // 50 energy less the row's cost of 30, taken on the click before any answer arrives.
    EXPECT_EQ(f.account.cash[kOlderEnergy], 20);
    EXPECT_EQ(f.Sent(OperationCodes::SaveCard), 1u);
    // The second argument is the new try number, which lands in the second slot of saveCard while
    // the card stays held.
    f.screen->OnSaveBrokenCardResponse(std::make_shared<SaveCardResponse>(false, 1));
    EXPECT_EQ(f.account.saveCard, (std::vector<int32_t>{1104, 1})) << "the next try's price";
    EXPECT_EQ(f.Owned(1104), 0);

    // Handed in without another click, so this step tests the answer alone. Success adds the copy
    // and clears the held pair.
    f.screen->OnSaveBrokenCardResponse(std::make_shared<SaveCardResponse>(true, 0));
    EXPECT_EQ(f.Owned(1104), 1);
    EXPECT_EQ(f.account.saveCard, (std::vector<int32_t>{0, 0}));
    EXPECT_EQ(f.Sent(OperationCodes::LogSaveCard), 1u);
    EXPECT_TRUE(f.screen->IsCraftSucceeded());
    f.screen->ShowCraftResult();
    EXPECT_TRUE(f.Shown(f.screen->_craftSuccessAnimation));
}

// The local store that sells the sample's credits pack (in-app row 8), ready and initialised
// on the loaded tables while it lives.
struct OlderForgeStore {
    korv::test::ScopedLocalStore store{{korv::test::StoreProduct("com.korvane.credits_pack", "$4.99")}};
    // The order matters: state from earlier tests is dropped first, then Init() starts the in-app
    // setup, the store's queued answers are delivered, and the credits code is told last that the
    // products are ready.
    OlderForgeStore() {
        korv::engine::Store::ResetForTests();
        InAppsManager::ResetForTests();
        CreditsUtil::ResetForTests();
        InAppsManager::Init();
        korv::engine::Store::DeliverAnswers();
        CreditsUtil::InappsInitialized();
    }
    // Resets in the reverse of the setup order, while the local store member still exists.
    ~OlderForgeStore() {
        CreditsUtil::ResetForTests();
        InAppsManager::ResetForTests();
        korv::engine::Store::ResetForTests();
    }
};

// A save bought with real money is made a success on the spot, but only once the server
// has credited the purchase (its PurchaseCash answer); it is then logged as bought.
TEST(CraftScreen, ARealMoneySaveSucceedsOnThePurchaseAnswerAndIsLoggedAsBought) {
    OlderForgeWorld f;
    // Being declared after the world, it is also destroyed before it, so its resets run while the
    // tables are still loaded.
    OlderForgeStore store;  // on the world's tables
    // The in-app row id of the pack that OlderForgeStore sells. The world's destructor resets it
    // with the other game parameters.
    GameParameters::saveEpicCardProduct = 8;
    f.account.saveCard = {1104, 0};
    f.Show();
    ASSERT_EQ(f.screen->State(), OlderState::SaveCard);
    f.screen->OnSaveBrokenCardForCashClick();
    // Store answers arrive only when delivered, and handling one may lead to another, so several
    // rounds are run, each with a 0.05 s frame.
    for (int i = 0; i < 8; ++i) {
        korv::engine::Store::DeliverAnswers();
        f.w.Step(0.05f);
    }
    EXPECT_EQ(f.Sent(OperationCodes::PurchaseCash), 1u);
    EXPECT_EQ(f.Owned(1104), 0) << "nothing before the server credits the purchase";
    EXPECT_EQ(f.account.cash[kOlderEnergy], 50) << "a bought save costs no energy";

    // The server's answer to that request.
    for (const auto& sent : f.signedIn.peers.Current()->Sends())
        if (sent.code == static_cast<uint8_t>(OperationCodes::PurchaseCash)) {
            auto paid = std::make_shared<PaidOperationResponse>(OperationCodes::PurchaseCash);
            // Copies the id from the request that was really sent, so that the answer can be
            // matched with the request waiting for it.
            paid->requestUID = *sent.table.Find(KorvaneServer::Operations::AbstractOperation::KEY_REQUEST_UID)->As<int64_t>();
            ServerRequest::HandleServerResponse(paid);
        }
    f.w.Step(0.05f);
    EXPECT_EQ(f.Owned(1104), 1);
    EXPECT_EQ(f.account.saveCard, (std::vector<int32_t>{0, 0}));
    EXPECT_TRUE(f.screen->IsCraftSucceeded());
    EXPECT_EQ(f.Sent(OperationCodes::SaveCard), 0u) << "the save answers itself";
    // Fatal on purpose: without a logged save the loop below would find nothing and pass without
    // checking the flag.
    ASSERT_EQ(f.Sent(OperationCodes::LogSaveCard), 1u);
    for (const auto& sent : f.signedIn.peers.Current()->Sends())
        if (sent.code == static_cast<uint8_t>(OperationCodes::LogSaveCard)) {
            // Key 2 of the log request carries the bought flag. Both the entry and its bool type
            // are asserted before the value is read.
            const auto* bought = sent.table.Find(2);
            ASSERT_NE(bought, nullptr);
            const bool* isPurchase = bought->As<bool>();
            ASSERT_NE(isPurchase, nullptr);
            EXPECT_TRUE(*isPurchase);
        }
}

TEST(CraftScreen, ACardHeldForSavingIsOfferedAgainOnActivation) {
    OlderForgeWorld f;
    f.account.saveCard = {1104, 0};
    // The shards belong to card 1003, not to the held 1104, and are set before Show() so that
    // activation finds them.
    f.account.shards.Set(1003, 3);
    f.Show();
    EXPECT_EQ(f.screen->State(), OlderState::SaveCard);
    EXPECT_EQ(f.screen->CraftedCard(), CardsDB::Get(1104));
    EXPECT_TRUE(f.Shown(f.screen->_craftedCardPreview));
    EXPECT_TRUE(f.Shown(f.screen->_shardsButton));
    EXPECT_FALSE(f.Shown(f.screen->_disassembleButton));
}

}  // namespace
