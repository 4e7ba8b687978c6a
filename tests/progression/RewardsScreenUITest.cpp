// The rewards overlay: its cells in order for each form of Show, the
// listeners told of opening and closing (one leaving during a notice is
// removed after it), the objects it hides and gives back, the lootbox button,
// and the details popup the cells open.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "account/AccountData.h"
#include "account/SessionAccount.h"
#include "core/Log.h"
#include "data/economy/LootboxesDB.h"
#include "data/tables/CardsDB.h"
#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "progression/RewardContainerUI.h"
#include "progression/RewardDetailsUI.h"
#include "progression/RewardsScreenUI.h"
#include "shell/ClientTypes.h"
#include "shell/ShellWorld.h"
#include "support/TableFiles.h"
#include "support/TableFixtures.h"
#include "ui/DialogsTestSupport.h"

namespace {

namespace engine = korv::engine;
using KorvaneCommon::RewardData;
using KorvaneCommon::UI::RewardContainerUI;
using KorvaneCommon::UI::RewardDetailsUI;
using KorvaneCommon::UI::RewardDetailsView;
using KorvaneCommon::UI::RewardsScreenUI;
using KorvaneServer::GameData::CardData;
using KorvaneServer::GameData::CardsDB;
using KorvaneServer::GameData::LootboxesDB;
using KorvaneServer::GameData::RewardItemData;
using KorvaneServer::GameData::RewardType;
using CashAndCardsReward = GameUtilsAccount::CashAndCardsReward;
using Strings = std::vector<std::string>;

// A world for one overlay: the account, the tables, the wired screen and two objects it hides. The
// tables and the screen's instance are shared by the whole process, so two of these must not be
// alive together: the first one destroyed would clear them under the other. The destructor's body
// runs before the members go, and the shell, declared first, goes last.
struct OverlayWorld {
    shell_test::ShellWorld shell;
    KorvaneServer::GameData::AccountData account;
    // Points at the account above, as scoped takes the provider: keep the three in this order, so
    // that each is built before the next needs it and outlives it.
    FixedSessionAccount provider{&account};
    ScopedSessionAccount scoped{provider};
    RewardsScreenUI* screen = nullptr;
    engine::GameObject* shownBefore = nullptr;
    engine::GameObject* hiddenBefore = nullptr;

    OverlayWorld() {
        RegisterClientTypes();
        // Cards 7 and 9 are the whole table, and 3 is the one lootbox: the tests use card 8 and
        // lootbox 99 as ids that are not found.
        CardData card7, card9;
        card7.id = 7;
        card9.id = 9;
        CardsDB::SetItems({card7, card9});
        korv::testing::FillTable<LootboxesDB>({korv::testing::RowOf<KorvaneServer::GameData::LootboxesData>(
            {{"id", 3}, {"lootbox_cat_id", 4}})});
        engine::World& w = shell.world;
        engine::GameObject* root = w.CreateGameObject("Rewards");
        // Switched off before the component is added, so that a test starts with an overlay not on
        // display.
        root->SetActive(false);
        screen = root->AddComponent<RewardsScreenUI>();
        screen->_title = ui_test::Child(w, root, "Title")->AddComponent<engine::Text>();
        screen->_headerFx = ui_test::Child(w, root, "HeaderFx");
        screen->_goToLootboxButton = ui_test::Child(w, root, "ToLootboxes")->AddComponent<engine::Button>();
        screen->gridContainer = ui_test::Child(w, root, "Grid");
        // The pool starts with a single cell; a reward that needs more makes the screen add to
        // containers, which the reuse test sees grow to three.
        engine::GameObject* cell = ui_test::Child(w, screen->gridContainer.get(), "Cell");
        cell->AddComponent<engine::RectTransform>();
        auto* container = cell->AddComponent<RewardContainerUI>();
        container->_rewardText = ui_test::Child(w, cell, "Text")->AddComponent<engine::Text>();
        container->_button = cell->AddComponent<engine::Button>();
        screen->containers.emplace_back(container);
        // One object on and one off: only such a pair tells a Close that restores the earlier
        // states from one that switches everything on.
        shownBefore = w.CreateGameObject("Hud");
        hiddenBefore = w.CreateGameObject("Menu");
        hiddenBefore->SetActive(false);
        screen->hideWhenOpened = {shownBefore, hiddenBefore};
        // The group case of the details test opens this overlay from a cell that was never handed
        // the screen, so it has to be registered here.
        RewardsScreenUI::SetInstance(screen);
    }
    ~OverlayWorld() {
        RewardsScreenUI::SetInstance(nullptr);
        CardsDB::SetItems({});
        LootboxesDB::Instance().Clear();
    }
    // Goes through ShownCells and not containers, so pooled cells that are switched off do not
    // appear; the order is the one the screen reports.
    Strings Cells() const {
        Strings shown;
        for (RewardContainerUI* cell : screen->ShownCells()) shown.push_back(cell->DebugString());
        return shown;
    }
};

// Builds the text DebugString is expected to give, so (7, 2, "SpecificCard") becomes "val = 7;
// valMax = 2; reward type = SpecificCard". The amount lands in the valMax place.
std::string RewardCellText(int32_t value, int32_t amount, const char* type) {
    return "val = " + std::to_string(value) + "; valMax = " + std::to_string(amount) + "; reward type = " + type;
}

// Records each notice before running the callback, so a notice counts even when the callback
// unsubscribes the listener.
struct Listener : RewardsScreenUI::IListener {
    std::vector<bool> shows;
    std::function<void(bool)> onShow;
    void OnRewardsScreenShow(bool show) override {
        shows.push_back(show);
        // The callback is optional, and calling an empty std::function would throw.
        if (onShow) onShow(show);
    }
};

TEST(RewardsScreenUI, EachShowListsTheItemsByKindWithEqualIdsCountedIntoOneCell) {
    // The call is held as a function because the cases go through different forms of Show: one
    // bundle, a list of bundles, reward rows and a pointer to cash.
    struct Case {
        const char* name;
        std::function<void(RewardsScreenUI&)> show;
        Strings cells;
        bool lootboxButton;
    };
    CashAndCardsReward boxAndCards;
    // Card 7 comes twice and has to end in one cell with amount 2, next to card 9 with amount 1;
    // the lootbox cell stands before both.
    boxAndCards.cards = std::vector<int32_t>{7, 7, 9};
    boxAndCards.lootboxes = std::vector<int32_t>{3};
    CashAndCardsReward matesAndCash;
    // A mate's cell carries its id in both places, so mate 5 reads val 5, valMax 5 and the amount
    // is no count here.
    matesAndCash.extraMates = std::vector<int32_t>{2, 5};
    // The position in the cash list decides the kind: 50 at index 1 becomes Parts and 10 at index
    // 4 Boosters, while the zeros get no cell. The last case shows index 0 to be Credits.
    matesAndCash.cash = std::vector<int32_t>{0, 50, 0, 0, 10};
    const auto row = [](RewardType type, int32_t value, int32_t valueMax) {
        RewardItemData r;
        r.type = type;
        r.value = value;
        r.valueMax = valueMax;
        return r;
    };
    // The rows are out of order on purpose: the cells must come as credits, lootbox, card, runes.
    // A valueMax of -1 on credits gives way to the value (100, 100), and 0 on the lootbox becomes
    // a count of 1, while the card's 2 and the runes' 3 are kept.
    const std::vector<RewardItemData> rows = {row(RewardType::SpecificCard, 9, 2), row(RewardType::Credits, 100, -1),
                                              row(RewardType::Lootbox, 3, 0), row(RewardType::Runes, 1, 3),
                                              row(RewardType::Mate, 1, 1)};
    const std::vector<Case> cases = {
        {"cards and a lootbox", [&](RewardsScreenUI& s) { s.Show(boxAndCards, "", true); },
         {RewardCellText(3, 1, "Lootbox"), RewardCellText(7, 2, "SpecificCard"), RewardCellText(9, 1, "SpecificCard")}, true},
        {"two mates and cash", [&](RewardsScreenUI& s) { s.Show(matesAndCash, "", true); },
         {RewardCellText(2, 2, "Mate"), RewardCellText(5, 5, "Mate"), RewardCellText(50, 50, "Parts"), RewardCellText(10, 10, "Boosters")}, false},
        {"both bundles in one list", [&](RewardsScreenUI& s) { s.Show(std::vector{matesAndCash, boxAndCards}, "", true); },
         {RewardCellText(2, 2, "Mate"), RewardCellText(5, 5, "Mate"), RewardCellText(50, 50, "Parts"), RewardCellText(10, 10, "Boosters"), RewardCellText(3, 1, "Lootbox"),
          RewardCellText(7, 2, "SpecificCard"), RewardCellText(9, 1, "SpecificCard")},
         true},
        {"reward rows (a mate row is not listed)", [&](RewardsScreenUI& s) { s.Show(rows, ""); },
         {RewardCellText(100, 100, "Credits"), RewardCellText(3, 1, "Lootbox"), RewardCellText(9, 2, "SpecificCard"), RewardCellText(1, 3, "Runes")}, true},
        {"cash alone", [](RewardsScreenUI& s) {
             // Show takes a pointer here, so the list needs a named variable that lives through
             // the call.
             const std::vector<int32_t> cash{5, 0, 0, 0, 0};
             s.Show(&cash);
         },
         {RewardCellText(5, 5, "Credits")}, false},
    };
    for (const Case& c : cases) {
        // A new world per case, so that no cell, title or button state is carried over from the
        // case before.
        OverlayWorld w;
        c.show(*w.screen);
        EXPECT_TRUE(w.screen->IsShown()) << c.name;
        EXPECT_EQ(w.Cells(), c.cells) << c.name;
        EXPECT_EQ(w.screen->_goToLootboxButton->gameObject()->activeSelf(), c.lootboxButton) << c.name;
        // An empty title, or the form that takes none, falls back to this key.
        EXPECT_EQ(w.screen->_title->text(), "label_promo_rewards_cash") << c.name;
        EXPECT_TRUE(w.screen->_headerFx->activeSelf()) << c.name;
    }
}

// Three rewards, then one: the pool grows from one cell to three and never shrinks, so the second
// showing must switch off cells 1 and 2 or the old rewards would still be seen.
TEST(RewardsScreenUI, ASecondShowReusesThePoolAndHidesTheCellsItNoLongerNeeds) {
    OverlayWorld w;
    CashAndCardsReward three;
    three.cards = std::vector<int32_t>{7, 9};
    three.cash = std::vector<int32_t>{1, 0, 0, 0, 0};
    w.screen->Show(three, "title_key", false);
    ASSERT_EQ(w.screen->containers.size(), 3u);
    EXPECT_EQ(w.screen->_title->text(), "title_key");
    EXPECT_FALSE(w.screen->_headerFx->activeSelf());
    CashAndCardsReward one;
    one.cards = std::vector<int32_t>{9};
    w.screen->Show(one, "", true);
    EXPECT_EQ(w.Cells(), Strings{RewardCellText(9, 1, "SpecificCard")});
    EXPECT_EQ(w.screen->containers.size(), 3u);
    EXPECT_FALSE(w.screen->containers[1]->gameObject()->activeSelf());
    EXPECT_FALSE(w.screen->containers[2]->gameObject()->activeSelf());
}

// A removal asked for during a notice is queued and carried out after the last listener was told,
// so the list does not change while it is being walked. The leaving listener subscribes first,
// which lets the other one look at the list after the request and before the removal.
TEST(RewardsScreenUI, AListenerLeavingDuringANoticeIsRemovedOnceEveryListenerWasTold) {
    OverlayWorld w;
    Listener leaving, other;
    int twice = 0;
    leaving.onShow = [&](bool show) {
        // Leaves on the closing notice only, so that the opening one reaches both listeners
        // undisturbed.
        if (show) return;
        // The second request finds the first still waiting: it must log an error and not queue a
        // second removal.
        w.screen->Unsubscribe(&leaving);
        w.screen->Unsubscribe(&leaving);
        ++twice;
    };
    bool leavingStillListed = false;
    other.onShow = [&](bool show) {
        if (!show) leavingStillListed = w.screen->IsSubscribed(&leaving);
    };
    w.screen->Subscribe(&leaving);
    w.screen->Subscribe(&leaving);
    w.screen->Subscribe(&other);
    // The sink is made after the double Subscribe, so the "already in the queue" error looked for
    // below comes from the second Unsubscribe during the notice.
    CapturingLogSink log;
    w.screen->Show(CashAndCardsReward{}, "", true);
    w.screen->Close();
    EXPECT_EQ(leaving.shows, (std::vector<bool>{true, false})) << "subscribed once";
    EXPECT_EQ(other.shows, (std::vector<bool>{true, false}));
    EXPECT_TRUE(leavingStillListed) << "told after the leaving one, and it still listed";
    EXPECT_FALSE(w.screen->IsSubscribed(&leaving));
    EXPECT_TRUE(w.screen->IsSubscribed(&other));
    EXPECT_EQ(twice, 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, " is already in the queue!"));
    // Emptied so that the next error can only come from the Unsubscribe below, made when the
    // listener is gone.
    log.Clear();
    w.screen->Unsubscribe(&leaving);
    EXPECT_TRUE(log.Contains(LogLevel::Error, " is not subscribed!"));
}

TEST(RewardsScreenUI, ClosingGivesTheHiddenObjectsBackAndAClosingBeforeAnyShowShowsThemAll) {
    {
        // In its own block, so that this world is destroyed before the next one is built; its
        // destructor would otherwise clear the instance and tables the second one needs.
        OverlayWorld w;
        Listener listener;
        w.screen->Subscribe(&listener);
        w.screen->Close();
        EXPECT_TRUE(w.shownBefore->activeSelf());
        EXPECT_TRUE(w.hiddenBefore->activeSelf()) << "no state was remembered";
        EXPECT_EQ(listener.shows, std::vector<bool>{false});
    }
    OverlayWorld w;
    w.screen->Show(CashAndCardsReward{}, "", true);
    EXPECT_FALSE(w.shownBefore->activeSelf());
    // Menu was off before the showing, and the check after Close expects it off again, while Hud
    // comes back.
    EXPECT_FALSE(w.hiddenBefore->activeSelf());
    w.screen->Close();
    EXPECT_FALSE(w.screen->IsShown());
    EXPECT_TRUE(w.shownBefore->activeSelf());
    EXPECT_FALSE(w.hiddenBefore->activeSelf());
}

TEST(RewardsScreenUI, TheLootboxButtonClosesTheOverlayAndMarksTheHostsCallbackSkipped) {
    OverlayWorld w;
    Listener listener;
    w.screen->Subscribe(&listener);
    CashAndCardsReward boxes;
    // Lootbox 99 is not in the table and stands first, so the lookup must get past it to reach 3.
    boxes.lootboxes = std::vector<int32_t>{99, 3};
    w.screen->Show(boxes, "", true);
    EXPECT_FALSE(w.screen->IgnoreRewardContanerScreenCallback);
    w.screen->_goToLootboxButton->onClick.Invoke();
    EXPECT_FALSE(w.screen->IsShown());
    EXPECT_TRUE(w.shownBefore->activeSelf());
    EXPECT_EQ(listener.shows, (std::vector<bool>{true, false}));
    EXPECT_TRUE(w.screen->IgnoreRewardContanerScreenCallback) << "lootbox 3's category";
    // The mark from the click must not outlive its showing, or a later closing by other means
    // would look like one by the button.
    w.screen->Show(boxes, "", true);
    EXPECT_FALSE(w.screen->IgnoreRewardContanerScreenCallback) << "every showing starts unmarked";
}

TEST(RewardDetailsUI, ACellOpensTheDetailsOfItsRewardAndAGroupOpensTheOverlay) {
    OverlayWorld w;
    engine::World& world = w.shell.world;
    engine::GameObject* popup = world.CreateGameObject("Details");
    auto* details = popup->AddComponent<RewardDetailsUI>();
    engine::GameObject* viewObject = ui_test::Child(world, popup, "View");
    viewObject->SetActive(false);
    auto* view = viewObject->AddComponent<RewardDetailsView>();
    details->_view = view;
    view->_cardPanel = ui_test::Child(world, viewObject, "CardPanel");
    engine::GameObject* bigCell = ui_test::Child(world, viewObject, "Cell");
    view->_rewardContainer = bigCell->AddComponent<RewardContainerUI>();
    view->_rewardContainer->_rewardText = ui_test::Child(world, bigCell, "Text")->AddComponent<engine::Text>();
    // The cell's click has to find this popup without being handed it. The world's destructor does
    // not clear this instance, so the test does so at its end.
    RewardDetailsUI::SetInstance(details);

    CashAndCardsReward credits;
    credits.cash = std::vector<int32_t>{0, 40, 0, 0, 0};
    w.screen->Show(credits, "", true);
    RewardContainerUI* cell = w.screen->ShownCells().at(0);
    // The overlay's cell would read (40, 40), amount equal to value; the popup shows the same
    // reward with a count of 1.
    cell->Button()->onClick.Invoke();
    EXPECT_TRUE(details->IsShown());
    EXPECT_EQ(view->_rewardContainer->DebugString(), RewardCellText(40, 1, "Parts")) << "the value, count 1";
    EXPECT_FALSE(view->_cardPanel->activeSelf());

    struct Case {
        const char* name;
        CashAndCardsReward reward;
        bool shown;
    };
    CashAndCardsReward runes;
    runes.runes = std::vector<int32_t>{1, 1};
    // A copy of the 40 parts with a card added, so two kinds are in one reward and there is no
    // single item to show.
    CashAndCardsReward twoKinds = credits;
    twoKinds.cards = std::vector<int32_t>{7};
    CashAndCardsReward card;
    card.cards = std::vector<int32_t>{7, 7};
    CashAndCardsReward unknownCard;
    unknownCard.cards = std::vector<int32_t>{8};
    // One popup serves the whole loop and is still open from the click when the first case starts,
    // so a refused reward must also close what was shown. The unknown card comes right after the
    // accepted one for the same reason.
    for (const Case& c : {Case{"runes only are no single visible item", runes, false},
                          Case{"cash and a card", twoKinds, false}, Case{"one card twice", card, true},
                          Case{"a card the table lacks", unknownCard, false}}) {
        EXPECT_EQ(details->ShowRewardDetails(c.reward), c.shown) << c.name;
        EXPECT_EQ(details->IsShown(), c.shown) << c.name;
    }
    EXPECT_TRUE(view->_cardPanel->activeSelf()) << "the card's panel stays from the card";

    const std::vector<RewardData> group = {{7, 1, RewardType::SpecificCard}, {9, 1, RewardType::SpecificCard}};
    RewardContainerUI* groupCell = view->_rewardContainer.get();
    // The cell itself says card 7, count 2, but with a group given ShowDetails opens the overlay
    // with a cell for each entry of the group, 7 and 9, each counted 1.
    groupCell->SetupByReward(7, 2, RewardType::SpecificCard, &group);
    groupCell->ShowDetails();
    EXPECT_EQ(w.screen->_title->text(), "reward_localization");
    EXPECT_EQ(w.Cells(), (Strings{RewardCellText(7, 1, "SpecificCard"), RewardCellText(9, 1, "SpecificCard")}));
    RewardDetailsUI::SetInstance(nullptr);
}

}  // namespace
