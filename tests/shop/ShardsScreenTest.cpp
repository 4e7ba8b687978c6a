// The shards screen: the list in the account's order with each card's count
// and colour, the selected card's counters, the merge answer (shards spent,
// copies added, the animation's count) and the second of real time in which
// taps are ignored.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "account/AccountData.h"
#include "core/LocalizationStore.h"
#include "data/tables/CardsDB.h"
#include "data/tables/GameParameters.h"
#include "engine/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "protocol/messages/OperationCodes.h"
#include "protocol/messages/responses/MergeShardsResponse.h"
#include "protocol/session/ServerRequest.h"
#include "shell/ClientTypes.h"
#include "shell/SignedInShellWorld.h"
#include "shop/ShardsScreen.h"

namespace {

namespace engine = korv::engine;
using KorvaneCommon::UI::ShardsItem;
using KorvaneCommon::UI::ShardsScreen;
using KorvaneServer::ServerRequest;
using KorvaneServer::GameData::AccountData;
using KorvaneServer::GameData::CardData;
using KorvaneServer::GameData::CardsDB;
using KorvaneServer::Operations::MergeShardsResponse;
using KorvaneServer::Operations::OperationCodes;

// Ten shards a card; cards 1005 and 1101; an online session's account; the screen with its item
// template, counters, slider and the two craft objects.
struct ShardsWorld {
    // Declared first because w and account below are references into it. It also outlives the
    // destructor's body, so the global tables are reset while the signed-in world still exists.
    shell_test::SignedInShellWorld signedIn;
    engine::World& w = signedIn.w;
    AccountData& account = signedIn.account;
    ShardsScreen* screen = nullptr;

    engine::GameObject* Child(engine::GameObject* parent, const std::string& name, bool active = true) {
        engine::GameObject* o = w.CreateGameObject(name);
        o->transform()->SetParent(parent->transform());
        o->SetActive(active);
        return o;
    }

    ShardsWorld() {
        RegisterClientTypes();
        korv::LocalizationStore::SetCurrent("English", {{"shards", "Shards"}, {"CardName_1005", "Jump Pack"}});
        // Sets the number that the tests' texts and sums rest on: the 10 in "7/10", and ten shards
        // spent for each card merged.
        GameParameters::shardsToForge = 10;
        CardData jump, rifle;
        jump.id = 1005;
        rifle.id = 1101;
        CardsDB::SetItems({jump, rifle});
        engine::GameObject* root = w.CreateGameObject("ShardsScreen");
        // The screen stays inactive while its fields are filled in; Show switches it on once the
        // wiring is complete.
        root->SetActive(false);
        screen = root->AddComponent<ShardsScreen>();
        screen->_shardsContainer = Child(root, "List");
        engine::GameObject* itemObject = Child(root, "Item", false);
        auto* item = itemObject->AddComponent<ShardsItem>();
        item->_shardButton = itemObject->AddComponent<engine::Button>();
        item->_cardName = Child(itemObject, "Name")->AddComponent<engine::Text>();
        item->_shardsLabel = Child(itemObject, "Count")->AddComponent<engine::Text>();
        item->_background = Child(itemObject, "Background")->AddComponent<engine::Image>();
        screen->_itemTemplate = item;
        screen->_shardsCountText = Child(root, "Counter")->AddComponent<engine::Text>();
        screen->_shardsCountAnimText = Child(root, "AnimCounter")->AddComponent<engine::Text>();
        screen->_shardsSlider = Child(root, "Slider")->AddComponent<engine::Slider>();
        // Both craft objects start switched off, so finding one active shows that the screen
        // itself chose it.
        screen->_disabledObject = Child(root, "Disabled", false);
        screen->_enabledObject = Child(root, "Enabled", false);
    }
    ~ShardsWorld() {
        CardsDB::SetItems({});
        GameParameters::ResetForTests();
        korv::LocalizationStore::ResetForTests();
        ServerRequest::ResetForTests();
    }
    // Activates the object, has the screen prepare itself and then tells it that it was opened, in
    // that order. A test may call it again after changing the account, to have the screen read the
    // shards anew.
    void Show() {
        screen->gameObject()->SetActive(true);
        screen->CheckPrepared();
        screen->OnActivated();
    }
    // Counts the merge requests sent so far. It is a running total, so a tap that was ignored
    // shows as an unchanged number.
    size_t Merges() { return signedIn.Sent(OperationCodes::ShardsMerge); }
    ShardsItem* Item(size_t i) const { return screen->Items().at(i).get(); }
    // Makes the server's answer by hand, so a test decides when it arrives. The count is the
    // number of cards made, not of shards spent.
    static std::shared_ptr<MergeShardsResponse> Merged(int32_t cardId, int32_t count) {
        auto answer = std::make_shared<MergeShardsResponse>();
        answer->cardId = cardId;
        answer->count = count;
        return answer;
    }
    void Seconds(float seconds) {
        // The small margin absorbs the rounding that builds up in t, so no extra step is taken at
        // the end: 1.1 seconds are 11 steps of 0.1.
        for (float t = 0; t < seconds - 1e-4f; t += 0.1f) w.Step(0.1f);
    }
};

// Seven of ten shards fill the slider to 0.7 and leave the card one step of the whole chain short:
// it can be selected and shows its count, but the craft tap sends no request.
TEST(ShardsScreen, ASetShortOfTenIsGreyDisabledAndItsTapSendsNothing) {
    ShardsWorld s;
    s.account.shards.Set(1101, 7);
    s.Show();
    EXPECT_EQ(s.screen->ScreenType(), KorvaneCommon::SwitchableScreenTypes::SHARDS);
    EXPECT_EQ(s.screen->CurrentCardId(), 1101);
    ASSERT_EQ(s.screen->Items().size(), 1u);
    EXPECT_EQ(s.Item(0)->_shardsLabel->text(), "7/10");
    EXPECT_EQ(s.Item(0)->_background->color, engine::Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_EQ(s.screen->_shardsCountText->text(), "Shards 7/10");
    EXPECT_FLOAT_EQ(s.screen->_shardsSlider->value(), 0.7f);
    EXPECT_TRUE(s.screen->_disabledObject->activeSelf());
    EXPECT_FALSE(s.screen->_enabledObject->activeSelf());
    s.screen->OnCraftClick();
    EXPECT_EQ(s.Merges(), 0u);
}

TEST(ShardsScreen, AMergeSpendsTheShardsAddsTheCopiesAndBlocksTapsForASecond) {
    ShardsWorld s;
    // Card 1101 is put in first, with no shards. The list follows the order of entry and not the
    // ids, so item 0 is 1101 and item 1 is 1005.
    s.account.shards.Set(1101, 0);
    s.account.shards.Set(1005, 25);
    s.Show();
    EXPECT_EQ(s.screen->CurrentCardId(), 1005) << "the first entry with shards, in the map's order";
    EXPECT_FALSE(s.Item(0)->gameObject()->activeSelf()) << "no shards: hidden";
    EXPECT_EQ(s.Item(1)->_cardName->text(), "Jump Pack");
    EXPECT_EQ(s.Item(1)->_background->color, engine::Color(1, 1, 1, 1));
    s.screen->OnCraftClick();
    EXPECT_EQ(s.Merges(), 1u);
    // Two cards cost 2 * 10 shards, so 25 become 5. The account had no copies of the card before,
    // and the answer creates the entry with a count of 2.
    s.screen->OnMergeResponse(ShardsWorld::Merged(1005, 2));
    EXPECT_EQ(*s.account.shards.Find(1005), 5);
    ASSERT_NE(s.account.cardsOwned.Find(1005), nullptr);
    EXPECT_EQ(s.account.cardsOwned.Find(1005)->count, 2);
    EXPECT_EQ(s.screen->_shardsCountAnimText->text(), "2");
    EXPECT_EQ(s.Item(1)->_shardsLabel->text(), "5/10");
    EXPECT_EQ(s.screen->_shardsCountText->text(), "Shards 5/10");

    // Twelve shards are enough for another merge, so the next tap can only be ignored because of
    // the wait, not for lack of shards. No world time has passed since the answer.
    s.account.shards.Set(1005, 12);
    s.screen->OnCraftClick();
    s.screen->OnShardsClick(1101);
    EXPECT_EQ(s.Merges(), 1u) << "within the second";
    EXPECT_EQ(s.screen->CurrentCardId(), 1005);
    // Just over the second in which taps are ignored; the same tap then goes through and the total
    // rises to 2.
    s.Seconds(1.1f);
    s.screen->OnCraftClick();
    EXPECT_EQ(s.Merges(), 2u);
    // One card costs 10 of the 12 shards and leaves 2. The animation's count stays empty for a
    // single card, where two cards showed "2".
    s.screen->OnMergeResponse(ShardsWorld::Merged(1005, 1));
    EXPECT_EQ(s.screen->_shardsCountAnimText->text(), "") << "one card: no count";
    EXPECT_EQ(*s.account.shards.Find(1005), 2);
}

TEST(ShardsScreen, AnAnswerWithoutCardsOnlyEndsTheMergeAndNoShardsSelectCardZero) {
    ShardsWorld s;
    s.account.shards.Set(1005, 10);
    s.Show();
    s.screen->OnCraftClick();
    // An answer with no cards spends nothing and creates no entry for the card, but it must still
    // end the merge, or the screen would stay in its processing state.
    s.screen->OnMergeResponse(ShardsWorld::Merged(1005, 0));
    EXPECT_FALSE(s.screen->IsProcessing());
    EXPECT_EQ(*s.account.shards.Find(1005), 10);
    EXPECT_EQ(s.account.cardsOwned.Find(1005), nullptr);

    // The entry remains in the account with zero shards, so its item still exists and is merely
    // hidden. With nothing left to select, the current card becomes 0.
    s.account.shards.Set(1005, 0);
    s.Show();
    EXPECT_EQ(s.screen->CurrentCardId(), 0);
    EXPECT_FALSE(s.Item(0)->gameObject()->activeSelf());
}

}  // namespace
