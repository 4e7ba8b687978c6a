// The boosters screen: the opening ignored while an effect plays, the answer
// before or after the opening effect (the progress dialog meanwhile), the
// cards laid out by rarity, the price charged on the answer, the reveal's two
// waits, the continue and back buttons in each state, and a booster of more
// cards than widgets.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "account/AccountData.h"
#include "core/Log.h"
#include "data/tables/CardsDB.h"
#include "engine/GameObject.h"
#include "hud/CardUI.h"
#include "protocol/messages/OperationCodes.h"
#include "protocol/messages/responses/OpenBoosterResponse.h"
#include "protocol/session/ServerRequest.h"
#include "shell/ClientTypes.h"
#include "shell/SignedInShellWorld.h"
#include "shop/BoostersScreenUI.h"
#include "ui/ProgressDialogUI.h"

namespace {

namespace engine = korv::engine;
using KorvaneCommon::UI::BoosterCardUI;
using KorvaneCommon::UI::BoostersScreenUI;
using KorvaneServer::ServerRequest;
using KorvaneServer::GameData::AccountData;
using KorvaneServer::GameData::CardData;
using KorvaneServer::GameData::CardsDB;
using KorvaneServer::Operations::OpenBoosterResponse;
using KorvaneServer::Operations::OperationCodes;

// The position of gold in the five-entry cash list, matching the order in which the constructor
// fills it.
constexpr int kGold = 4;

// Cards 1 (Rare), 2 (Common), 3 (Uncommon) and 4 (Epic); an online account with the gold; the
// screen with three card widgets, its effects, panels and continue buttons.
struct BoostersWorld {
    // This member must stay first: w and account are references into it, and members are
    // initialised in the order of their declaration.
    shell_test::SignedInShellWorld signedIn;
    engine::World& w = signedIn.w;
    AccountData& account = signedIn.account;
    BoostersScreenUI* screen = nullptr;
    engine::GameObject* cardsParent = nullptr;

    engine::GameObject* Child(engine::GameObject* parent, const std::string& name, bool active = true) {
        engine::GameObject* o = w.CreateGameObject(name);
        o->transform()->SetParent(parent->transform());
        o->SetActive(active);
        return o;
    }

    // The gold decides how many boosters can be opened: one piece is charged for each, so
    // BoostersWorld(1) allows exactly one opening.
    explicit BoostersWorld(int32_t gold) {
        RegisterClientTypes();
        std::vector<CardData> cards;
        // The rarities deliberately do not follow the ids. Sorted by rarity the cards run 2, 3, 1,
        // 4, so a layout by id would be noticed.
        for (auto [id, rarity] : {std::pair{1, CardData::Rarity::Rare}, std::pair{2, CardData::Rarity::Common},
                                  std::pair{3, CardData::Rarity::Uncommon}, std::pair{4, CardData::Rarity::Epic}}) {
            CardData card;
            card.id = id;
            card.rarity = rarity;
            cards.push_back(card);
        }
        CardsDB::SetItems(cards);
        account.cash = {0, 0, 0, 0, gold};
        engine::GameObject* root = w.CreateGameObject("BoostersScreen");
        // The root is inactive while the screen's references are assigned, so the screen is first
        // activated by Show, with everything in place.
        root->SetActive(false);
        screen = root->AddComponent<BoostersScreenUI>();
        screen->_openBoosterEffect = Child(root, "Opening", false);
        screen->_revealEffect = Child(root, "Reveal", false);
        screen->_glowEffect = Child(root, "Glow", false);
        screen->_noBoostersPanel = Child(root, "NoBoosters", false);
        screen->_boostersInterface = Child(root, "Interface", false);
        screen->_cardsPanel = Child(root, "Cards", false);
        screen->_continueButton = Child(root, "Continue", false);
        screen->_additionalContinueButtons.emplace_back(Child(root, "Continue2", false));
        cardsParent = screen->_cardsPanel.get();
        // Three widgets against four known cards make it possible to answer with more cards than
        // can be displayed.
        for (int i = 0; i < 3; ++i) {
            engine::GameObject* o = Child(cardsParent, "Card" + std::to_string(i));
            auto* card = o->AddComponent<BoosterCardUI>();
            card->_effectTexture = Child(o, "Effect", false);
            screen->_cards.emplace_back(card);
        }
    }
    ~BoostersWorld() {
        // The card table and the request session are static and outlive this object, so both are
        // cleared for the next test.
        CardsDB::SetItems({});
        ServerRequest::ResetForTests();
    }
    void Show() {
        // The test makes the screen's opening calls itself, in this order: the object is activated
        // first, then the preparation is checked, then the screen is told that it is active.
        screen->gameObject()->SetActive(true);
        screen->CheckPrepared();
        screen->OnActivated();
    }
    // The count covers all requests since the world was made, so an unchanged 1 after a second
    // attempt means that nothing more was sent.
    size_t Opens() { return signedIn.Sent(OperationCodes::OpenBooster); }
    static std::shared_ptr<OpenBoosterResponse> Opened(std::vector<int32_t> ids) {
        return std::make_shared<OpenBoosterResponse>(std::move(ids));
    }
    void Seconds(float seconds) {
        // The time is rounded up to whole steps of 0.1: Seconds(1.05f) runs 11 steps, or about 1.1
        // seconds. The small tolerance keeps the rounding error of repeated addition from causing
        // an extra step.
        for (float t = 0; t < seconds - 1e-4f; t += 0.1f) w.Step(0.1f);
    }
    // An unset reference counts as not shown.
    bool On(const engine::Ref<engine::GameObject>& o) const { return o && o->activeSelf(); }
    int Owned(int32_t id) const {
        // A card missing from the collection counts as zero copies.
        const auto* card = account.cardsOwned.Find(id);
        return card ? card->count : 0;
    }
    // The shown cards' ids in their layout order.
    std::vector<int32_t> LaidOut() const {
        std::vector<int32_t> ids;
        // The layout order is read from the order of the children under the panel, not from the
        // screen's widget list. Widgets without a card are left out.
        for (engine::Transform* child : cardsParent->transform()->children())
            if (auto* card = child->gameObject()->GetComponent<BoosterCardUI>(); card && card->GetCard())
                ids.push_back(card->GetCard()->id);
        return ids;
    }
};

TEST(BoostersScreenUI, TheLastBoosterOpensLaysItsCardsOutByRarityAndContinueShowsTheEmptyPanel) {
    BoostersWorld b(1);
    b.Show();
    EXPECT_EQ(b.screen->ScreenType(), KorvaneCommon::SwitchableScreenTypes::BOOSTERS);
    EXPECT_TRUE(b.On(b.screen->_boostersInterface));
    EXPECT_FALSE(b.On(b.screen->_noBoostersPanel));
    // The request goes out at once, while the opening effect is still starting, so the count is
    // checked without a step.
    b.screen->OpenBooster();
    EXPECT_EQ(b.Opens(), 1u);
    b.screen->OpenBooster();
    EXPECT_EQ(b.Opens(), 1u) << "ignored while the opening effect plays";
    b.screen->OnBackClick();
    EXPECT_TRUE(b.screen->gameObject()->activeSelf()) << "back is ignored while an effect plays";

    // The answer comes before the effect's end. It is handed straight to the handler, with ids out
    // of rarity order so that the sorting shows.
    b.screen->OnOpenBoosterResponse(BoostersWorld::Opened({4, 2, 3}));
    EXPECT_EQ(b.account.cash[kGold], 0) << "charged on the answer";
    EXPECT_EQ(b.Owned(4) + b.Owned(2) + b.Owned(3), 3);
    // The end of the opening effect is reported by hand. The answer is already there, so the cards
    // appear in this same call.
    b.screen->BoosterOpened();
    EXPECT_TRUE(b.On(b.screen->_cardsPanel));
    EXPECT_EQ(b.LaidOut(), (std::vector<int32_t>{2, 3, 4})) << "Common, Uncommon, Epic";
    EXPECT_TRUE(b.On(b.screen->_revealEffect));
    // Eleven steps, about 1.1 seconds, take the screen past the first wait. The reveal has given
    // way to the glow, and the player still cannot continue.
    b.Seconds(1.05f);
    EXPECT_FALSE(b.On(b.screen->_revealEffect));
    EXPECT_TRUE(b.On(b.screen->_glowEffect));
    EXPECT_FALSE(b.On(b.screen->_continueButton));
    // Another eleven steps bring the total to about 2.2 seconds, past the second wait.
    b.Seconds(1.1f);
    EXPECT_FALSE(b.On(b.screen->_glowEffect));
    EXPECT_TRUE(b.On(b.screen->_continueButton)) << "the frame check once every effect ended";
    EXPECT_TRUE(b.On(b.screen->_additionalContinueButtons[0]));

    // The only gold piece is spent, so continuing sends no further request and leads to the empty
    // panel.
    b.screen->OnContinueClick();
    EXPECT_EQ(b.Opens(), 1u);
    EXPECT_TRUE(b.On(b.screen->_noBoostersPanel));
    EXPECT_FALSE(b.On(b.screen->_cardsPanel));
}

TEST(BoostersScreenUI, AnAnswerAfterTheEffectWaitsBehindTheProgressDialogAndBackReturnsToTheIdleScreen) {
    BoostersWorld b(3);
    b.Show();
    b.screen->OpenBooster();
    // The effect ends with no answer yet, so the progress dialog covers the wait and the cards
    // stay hidden until the response is handled.
    b.screen->BoosterOpened();
    EXPECT_TRUE(b.signedIn.dialogs.progress->gameObject()->activeSelf());
    EXPECT_FALSE(b.On(b.screen->_cardsPanel));
    b.screen->OnOpenBoosterResponse(BoostersWorld::Opened({1, 2, 3}));
    EXPECT_FALSE(b.signedIn.dialogs.progress->gameObject()->activeSelf());
    // The Rare card 1 comes last, after the Common 2 and the Uncommon 3.
    EXPECT_EQ(b.LaidOut(), (std::vector<int32_t>{2, 3, 1}));
    // Both waits have to run out first, because back is ignored while an effect plays.
    b.Seconds(2.2f);
    b.screen->OnBackClick();
    EXPECT_FALSE(b.On(b.screen->_cardsPanel)) << "back with the cards shown: the idle screen";
    EXPECT_TRUE(b.On(b.screen->_boostersInterface));
    // One of the three gold pieces went on the booster, and going back neither returns it nor
    // opens another.
    EXPECT_EQ(b.account.cash[kGold], 2);
}

TEST(BoostersScreenUI, MoreCardsThanWidgetsAreAllAddedAndTheRestNamedInAWarning) {
    BoostersWorld b(1);
    b.Show();
    b.screen->OpenBooster();
    // The sink is created before the response is handled, since the warning is written during that
    // call.
    CapturingLogSink log;
    b.screen->OnOpenBoosterResponse(BoostersWorld::Opened({1, 2, 3, 4}));
    EXPECT_EQ(b.Owned(4), 1) << "the card without a widget is the player's too";
    EXPECT_EQ(b.Owned(1) + b.Owned(2) + b.Owned(3), 3);
    // The answer is taken in order: cards 1, 2 and 3 fill the three widgets, and 4 is the one left
    // over.
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "not shown: 4"));
    b.screen->BoosterOpened();
    EXPECT_EQ(b.LaidOut().size(), 3u);
}

}  // namespace
