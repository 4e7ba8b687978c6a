// The armor deck editor over the offline game service and the sample account:
// Show sets up the power armour when none was, opens the asked deck at the
// eighth end of frame (never another armour's), a copy put in the open deck
// is a new row, saved and sent without a name, a rename is stored upper-cased
// and sent with it, and each back press peels one open layer. A delete the
// service or the account refuses, or answered with another message, keeps the
// deck; a deck slot is paid in its own cash, or only offers a video, closes
// for an in-app product, or does nothing when free; a slot paid whose new deck
// was refused is not charged again on the retry.

#include "decks/ArmorsDeckEditorController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "account/AccountData.h"
#include "account/AccountUtils.h"
#include "account/SessionAccount.h"
#include "core/Files.h"
#include "core/LocalizationUtils.h"
#include "core/Preferences.h"
#include "core/Stream.h"
#include "core/UtilitesFiles.h"
#include "data/economy/PriceType.h"
#include "data/tables/CardsDB.h"
#include "data/tables/Constants.h"
#include "data/tables/DeckSlotsDB.h"
#include "data/tables/GameDataManager.h"
#include "data/tables/GameParameters.h"
#include "decks/ArmorDeckButtonEditorController.h"
#include "decks/ArmorDeckChanges.h"
#include "decks/ArmorsDeckEditorConfig.h"
#include "decks/ArmorsDeckEditorScreen.h"
#include "decks/ArmorsDeckEditorViews.h"
#include "decks/CardLevelsPanel.h"
#include "decks/DeckFilterController.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "protocol/messages/AbstractOperation.h"
#include "protocol/messages/responses/AddDeckResponse.h"
#include "protocol/session/LocalGameService.h"
#include "protocol/session/ServerRequest.h"
#include "services/ads/AdsHelper.h"
#include "shell/ClientTypes.h"
#include "tests/shell/ShellWorld.h"
#include "tests/support/TempDir.h"
#include "tests/ui/DialogsTestSupport.h"

namespace armors_deck_editor_controller_test {

namespace engine = korv::engine;
using KorvaneCommon::UI::ArmorDeckButtonEditorController;
using KorvaneCommon::UI::ArmorsDeckEditorController;
using KorvaneCommon::UI::ArmorsDeckEditorScreen;
using KorvaneServer::LocalGameService;
using KorvaneServer::ServerRequest;
using KorvaneServer::GameData::AccountData;
using KorvaneServer::GameData::AccountUtils;
using KorvaneServer::GameData::CardsDB;
using KorvaneServer::GameData::DeckSlotsDB;
using KorvaneServer::GameData::PriceType;
using KorvaneServer::Operations::AbstractOperation;
using KorvaneServer::Operations::AbstractResponse;
using Cards = AccountUtils::CardsMap;

// These two decks belong to different armours: the editor shows the power armour's, so the scout's
// serves as the one it must not show or open.
constexpr int32_t kEditedDeckId = 6900;
constexpr int32_t kScoutDeckId = 6901;

// The editor runs inside a screen built by hand in a test world, with the session's account on one
// side and the game service's on the other. Two clocks move it: Answer() runs the request session,
// and Frames() runs the world. A test has to run the one its expectation depends on, and the
// purchase tests run both.
class ArmorsDeckEditorControllerTest : public ::testing::Test {
protected:
    // The account gets its decks and cash before StartService() writes it out, so the service
    // starts with the same ones. The screen comes last, because enabling it makes the editor,
    // which needs the config, the account and the views to be in place.
    ArmorsDeckEditorControllerTest() {
        RegisterClientTypes();
        korv::Files::SetResourcesRoot(KORVANE_BINARY_DIR);
        korv::Files::SetPersistentDataPath(dir.Path().string());
        GameDataManager::CheckDataIsLoaded();
        ServerRequest::ResetForTests();
        Constants::IS_OFFLINE_BUILD = true;
        korv::MemoryStream stream(korv::ReadAllBytes(std::string(KORVANE_BINARY_DIR) + "/Export/fake_account_data"));
        ServerRequest::SetAccount(std::make_unique<AccountData>(stream));
        // An owned card the power armour fits with copies to spare, one of them in a deck of our own.
        for (const auto& [id, owned] : Account().cardsOwned) {
            const auto* card = CardsDB::TryGet(id);
            // A companion card is passed over so that the limit on companions cannot decide
            // whether the second copy is accepted. With one of at least three copies in the deck,
            // two or more stay free.
            if (card && owned.count >= 3 && card->amountRestriction >= 3 && !card->IsSpawnCompanion() &&
                card->IsCompatibleArmorType(AccountData::ArmorType::PowerArmor)) {
                cardId = id;
                break;
            }
        }
        Account().AddNewDeck(AccountData::ArmorType::PowerArmor, kEditedDeckId, "MINE");
        AccountUtils::ModifyDeck(Account(), kEditedDeckId, Cards{{cardId, 1}}, "");
        Account().AddNewDeck(AccountData::ArmorType::Scout, kScoutDeckId, "SCOUT");
        GameParameters::maxDecksAmount = -1;
        // Slots 0, 1 and 4 hold credits, parts and boosters, with enough in each for the purchases
        // made in these tests.
        Account().cash = {100000, 100000, 0, 0, 100000};
        StartService();

        // The provider is given the address of the session's account, so it must stop being the
        // current one before that account is reset.
        provider = std::make_unique<FixedSessionAccount>(&Account());
        scopedAccount = std::make_unique<ScopedSessionAccount>(*provider);
        config = engine::Resources::Load<KorvaneClient::ArmorsDeckEditorConfig>("Configs/ArmorsDeckEditorConfig");
        BuildScreen();
        // Enabled, the screen is prepared: it makes its editor and wires it to its views.
        screen->gameObject()->SetActive(true);
        editor = screen->Controller();
    }
    // The screen goes first, with one more frame run while the account and tables it works on
    // still exist. Then the account provider is withdrawn, and only after that are the session,
    // the service and the tables reset. These are shared by the whole process and would otherwise
    // carry over into the next test.
    ~ArmorsDeckEditorControllerTest() override {
        shell.world.Destroy(screen->gameObject());
        shell.world.Step(1.0f / 60);
        scopedAccount.reset();
        ::AdsHelper::ResetForTests();
        Constants::IS_OFFLINE_BUILD = false;
        ServerRequest::ResetForTests();
        LocalGameService::Drop();
        GameDataManager::Unload();
        GameParameters::ResetForTests();
        AccountData::ResetForTests();
        korv::Files::ResetForTests();
    }

    engine::GameObject* Child(engine::GameObject* parent, const std::string& name) {
        engine::GameObject* o = shell.world.CreateGameObject(name);
        o->AddComponent<engine::RectTransform>();
        if (parent) o->transform()->SetParent(parent->transform(), false);
        return o;
    }
    engine::ScrollRect* Scroll(engine::GameObject* parent, const std::string& name) {
        engine::GameObject* o = Child(parent, name);
        auto* scroll = o->AddComponent<engine::ScrollRect>();
        scroll->content = engine::AsRect(Child(o, "Content")->transform());
        return scroll;
    }
    // The screen with the views the editor moves between: the deck column, the open deck's column, the
    // family panel with its strip, the detailed card, the filter panel and the name panel.
    void BuildScreen() {
        engine::GameObject* root = Child(nullptr, "HeroDeckEditorScreen");
        // The root is inactive while its fields are filled, since becoming active is what prepares
        // the screen; active from the start, it would be prepared with its views still unset.
        root->SetActive(false);
        screen = root->AddComponent<ArmorsDeckEditorScreen>();
        screen->_armorsDeckEditorConfig = const_cast<KorvaneClient::ArmorsDeckEditorConfig*>(config);
        screen->_decksScroll = Scroll(root, "Decks");
        engine::GameObject* deckCards = Child(root, "DeckCards");
        auto* column = deckCards->AddComponent<KorvaneCommon::UI::DeckCardsPanelView>();
        column->_deckCardsScroll = Scroll(deckCards, "Scroll");
        column->_cardsAmountPanelLabel = Child(deckCards, "Count")->AddComponent<engine::Text>();
        column->_topCardsGradient = Child(deckCards, "Top");
        column->_bottomCardsGradient = Child(deckCards, "Bottom");
        screen->_deckCardsPanel = column;
        engine::GameObject* family = Child(root, "Family");
        // The family and detailed panels start closed; an open one would be a layer for the back
        // press to peel.
        family->SetActive(false);
        screen->_selectedCardPanel = family;
        engine::GameObject* strip = Child(family, "Strip");
        auto* stripView = strip->AddComponent<KorvaneCommon::UI::CardLevelsPanelView>();
        stripView->_cardLevelCellsScroll = Scroll(strip, "Cells");
        stripView->_leftCardsGradient = Child(strip, "Left");
        stripView->_rightCardsGradient = Child(strip, "Right");
        screen->_cardLevelsPanel = stripView;
        engine::GameObject* detailed = Child(root, "Detailed");
        detailed->SetActive(false);
        screen->_detailedCardRoot = detailed;
        engine::GameObject* filters = Child(root, "Filters");
        screen->_deckFilter = filters->AddComponent<KorvaneCommon::UI::DeckFilterController>();
        engine::GameObject* names = Child(root, "Names");
        names->SetActive(false);
        auto* namePanel = names->AddComponent<KorvaneCommon::UI::DeckNameInputPanelView>();
        namePanel->_deckNameInputField = Child(names, "Input")->AddComponent<engine::InputField>();
        screen->_deckNameInputPanel = namePanel;
    }

    AccountData& Account() { return *ServerRequest::account(); }
    // The game service starts afresh from the session's account, as the player's local file.
    void StartService() {
        // The old service is dropped and the new file written before anything calls Get() again,
        // so the next service finds this record.
        LocalGameService::Drop();
        korv::MemoryStream record;
        Account().Write(record);
        korv::WriteAllBytes(dir.File(UtilitesFiles::ACCOUNT_FILE_NAME), record.ToArray());
    }
    const AccountData& ServiceAccount() { return LocalGameService::Get()->Account(); }
    // The deck buttons made again for the power armour's decks.
    void RebuildDeckButtons() {
        // Setup goes by way of another armour so that the second call is a change of armour and
        // makes the buttons anew, including one for a deck the test added to the account directly.
        editor->Setup(AccountData::ArmorType::Juggernaut);
        editor->Setup(AccountData::ArmorType::PowerArmor);
    }
    size_t PowerDecks(const AccountData& account) {
        const auto* decks = account.customDecks.Find(AccountData::ArmorType::PowerArmor);
        return decks ? decks->size() : 0;
    }
    // The box's call to action, as the player's tap.
    void Confirm() {
        // A failed ASSERT leaves only this helper, and the test that called it goes on without the
        // tap.
        ASSERT_TRUE(dialogs.box->gameObject()->activeSelf()) << "no question was asked";
        dialogs.box->_callToActionButton->onClick.Invoke();
    }
    // The box is open on the text of the key.
    void ExpectBoxShows(const std::string& key) {
        EXPECT_TRUE(dialogs.box->gameObject()->activeSelf());
        EXPECT_EQ(dialogs.box->_textLabel->text(), LocalizationUtils::LocalizeText(key));
    }
    // The one pending request among those made since the mark.
    static int64_t PendingSince(int64_t mark) {
        // The mark is itself a uid taken from the counter, so requests made after it start at mark
        // + 1. The search covers 16 of them, and -1 means that none is waiting.
        for (int64_t uid = mark + 1; uid <= mark + 16; ++uid)
            if (ServerRequest::IsPending(uid)) return uid;
        return -1;
    }
    const AccountData::AccountDeck* ServiceDeck(int32_t id) { return LocalGameService::Get()->Account().GetDeck(id); }
    static int32_t Copies(const AccountData::AccountDeck* deck, int32_t id) {
        // A missing deck gives -1 and a deck without the card gives 0, so the two cannot be
        // confused in a comparison.
        if (!deck) return -1;
        for (const auto& entry : deck->cards)
            if (entry.cardId == id) return entry.count;
        return 0;
    }
    // Frames enough for the offline session's answers.
    void Answer() {
        for (int i = 0; i < 4; ++i) ServerRequest::LocalUpdate(0.05f);
    }
    void Frames(int count) {
        // Each step is a sixtieth of a second, so 60 frames are one second of world time.
        for (int i = 0; i < count; ++i) shell.world.Step(1.0f / 60);
    }
    // Finds the button by deck id and gives null when there is none. The editor owns the buttons,
    // so look one up again after RebuildDeckButtons() rather than keep the pointer.
    ArmorDeckButtonEditorController* Deck(int32_t id) const {
        for (const auto& deck : editor->Decks())
            if (deck->DeckId() == id) return deck.get();
        return nullptr;
    }
    size_t Rows(int32_t id) const {
        // Each copy in the open deck is a row of its own, so two copies of a card give 2. With no
        // open deck, the result is 0 as well.
        const auto* rows = editor->CurrentDeck() ? editor->CurrentDeck()->SmallSeparatedCardContainers().Find(id) : nullptr;
        return rows ? rows->size() : 0;
    }

    korv::test::TempDir dir;
    // Declaration order counts: the preferences come before their scope, and the world before the
    // dialogs that are registered in it. Destruction runs the other way round.
    korv::MemoryPreferences preferences;
    korv::ScopedPreferences scopedPreferences{preferences};
    shell_test::ShellWorld shell;
    ui_test::RegisteredDialogs dialogs{shell.world};
    int32_t cardId = 0;
    const KorvaneClient::ArmorsDeckEditorConfig* config = nullptr;
    std::unique_ptr<FixedSessionAccount> provider;
    std::unique_ptr<ScopedSessionAccount> scopedAccount;
    ArmorsDeckEditorScreen* screen = nullptr;
    ArmorsDeckEditorController* editor = nullptr;
};

TEST_F(ArmorsDeckEditorControllerTest, ShowWithoutAnArmourSetsUpThePowerArmoursDecksAndTheAddDeckButton) {
    ASSERT_NE(config, nullptr);
    ASSERT_NE(editor, nullptr) << "the prepared screen made its editor";
    // With no armour set up yet and no deck asked for, Show falls back to the power armour.
    editor->Show(-1, -1);
    EXPECT_TRUE(editor->IsSetupped());
    EXPECT_EQ(editor->CurrentArmorType(), AccountData::ArmorType::PowerArmor);
    const auto* decks = Account().customDecks.Find(AccountData::ArmorType::PowerArmor);
    ASSERT_NE(decks, nullptr);
    EXPECT_EQ(editor->Decks().size(), decks->size());
    EXPECT_NE(Deck(kEditedDeckId), nullptr);
    EXPECT_EQ(Deck(kScoutDeckId), nullptr) << "another armour's deck has no button here";
    EXPECT_EQ(editor->LockedDeckButtons().size(), 1u) << "no deck limit: the add-deck button stays";
    EXPECT_EQ(editor->CurrentDeck(), nullptr);
}

TEST_F(ArmorsDeckEditorControllerTest, TheAskedDeckOpensAtTheEighthEndOfFrameAndAnotherArmoursNever) {
    ASSERT_NE(config, nullptr);
    ASSERT_NE(editor, nullptr);
    editor->Show(kEditedDeckId, 0);
    // The opening is counted in frames: after 7 the deck is still closed, and one more opens it.
    // Fewer frames here would not show a deck that opens too early.
    Frames(7);
    EXPECT_EQ(editor->CurrentDeck(), nullptr) << "not at the seventh";
    Frames(1);
    ASSERT_NE(editor->CurrentDeck(), nullptr);
    EXPECT_EQ(editor->CurrentDeck()->DeckId(), kEditedDeckId);
    EXPECT_EQ(Rows(cardId), 1u) << "the stored copy is a row";

    // The first deck is closed before the second Show, so that a deck open afterwards could only
    // come from that call. Twelve frames are well past the eighth, where an asked deck opens.
    editor->CurrentDeck()->ToggleDeckPanel(false);
    editor->Show(kScoutDeckId, 0);
    Frames(12);
    EXPECT_EQ(editor->CurrentDeck(), nullptr);
}

TEST_F(ArmorsDeckEditorControllerTest, ACopyPutInTheOpenDeckIsARowSavedAndSentWithoutAName) {
    ASSERT_NE(config, nullptr);
    ASSERT_NE(cardId, 0) << "the sample account owns no card to add";
    ASSERT_NE(editor, nullptr);
    editor->Show(-1, 0);
    ASSERT_NE(Deck(kEditedDeckId), nullptr);
    // A click opens the deck at once, with no frames to wait for, unlike the deck asked for
    // through Show.
    Deck(kEditedDeckId)->OnDeckClick();
    ASSERT_EQ(editor->CurrentDeck(), Deck(kEditedDeckId));
    editor->AddCardToDeck(cardId, 1, kEditedDeckId);
    // One stored copy plus the added one. The session's account changes inside the call, while the
    // service's is compared only after Answer().
    EXPECT_EQ(Rows(cardId), 2u);
    EXPECT_EQ(Copies(Account().GetDeck(kEditedDeckId), cardId), 2);
    Answer();
    EXPECT_EQ(Copies(ServiceDeck(kEditedDeckId), cardId), 2);
    EXPECT_EQ(ServiceDeck(kEditedDeckId)->name, "MINE") << "a tap's save names no deck";
}

TEST_F(ArmorsDeckEditorControllerTest, ARenameIsStoredUpperCasedAndSentWithTheName) {
    ASSERT_NE(config, nullptr);
    ASSERT_NE(editor, nullptr);
    editor->Show(-1, 0);
    ASSERT_NE(Deck(kEditedDeckId), nullptr);
    Deck(kEditedDeckId)->OnDeckClick();
    editor->ChangeCurrentDeckName();
    // The text is put into the field without its change event, so ConfirmNameChange() has to take
    // the name from the field.
    screen->DeckNameInputPanel()->DeckNameInputField()->SetTextWithoutNotify("My Deck");
    editor->ConfirmNameChange();
    EXPECT_EQ(editor->CurrentDeck()->DeckName(), "MY DECK");
    EXPECT_EQ(Account().GetDeck(kEditedDeckId)->name, "MY DECK");
    Answer();
    EXPECT_EQ(ServiceDeck(kEditedDeckId)->name, "MY DECK");
}

TEST_F(ArmorsDeckEditorControllerTest, EachBackPressPeelsOneOpenLayer) {
    ASSERT_NE(config, nullptr);
    ASSERT_NE(editor, nullptr);
    editor->Show(-1, 0);
    ASSERT_NE(Deck(kEditedDeckId), nullptr);
    Deck(kEditedDeckId)->OnDeckClick();
    const auto family = editor->CardsCollectionData()->FindContainerData(cardId);
    ASSERT_NE(family, nullptr);
    editor->OnContainerClick(family);
    ASSERT_TRUE(screen->SelectedCardPanel()->activeSelf());
    // The family panel and the deck were opened through the editor; these two are switched on
    // directly, so TryCloseScreen has to go by what is active.
    screen->DetailedCardRoot()->SetActive(true);
    screen->DeckFilter()->gameObject()->SetActive(true);

    // Each call closes one layer and returns false; true comes only when there was nothing left to
    // close. The order is detailed card, family panel, filters, deck, and after each of the first
    // three steps the next layer is checked to be still open.
    EXPECT_FALSE(editor->TryCloseScreen());
    EXPECT_FALSE(screen->DetailedCardRoot()->activeSelf()) << "the detailed card first";
    EXPECT_TRUE(screen->SelectedCardPanel()->activeSelf());
    EXPECT_FALSE(editor->TryCloseScreen());
    EXPECT_FALSE(screen->SelectedCardPanel()->activeSelf()) << "then the family panel";
    EXPECT_EQ(editor->CurrentContainer(), nullptr);
    EXPECT_TRUE(screen->DeckFilter()->gameObject()->activeSelf());
    EXPECT_FALSE(editor->TryCloseScreen());
    EXPECT_FALSE(screen->DeckFilter()->gameObject()->activeSelf()) << "then the filters";
    EXPECT_NE(editor->CurrentDeck(), nullptr);
    EXPECT_FALSE(editor->TryCloseScreen());
    EXPECT_EQ(editor->CurrentDeck(), nullptr) << "then the open deck";
    EXPECT_TRUE(editor->TryCloseScreen()) << "nothing left open: the screen may close";
}

// The add-deck button follows the decks while the limit allows one more (or there is none).
TEST_F(ArmorsDeckEditorControllerTest, TheAddDeckButtonStaysUntilTheDeckLimit) {
    ASSERT_NE(editor, nullptr);
    const auto* decks = Account().customDecks.Find(AccountData::ArmorType::PowerArmor);
    ASSERT_NE(decks, nullptr);
    const int32_t count = static_cast<int32_t>(decks->size());
    struct Case {
        int32_t limit;
        size_t addButtons;
    };
    // With 3 decks, for example, a limit of 4 leaves room for one more and keeps the button, and a
    // limit of 3 removes it; -1 sets no limit.
    for (const Case& c : {Case{-1, 1}, Case{count + 1, 1}, Case{count, 0}}) {
        SCOPED_TRACE(c.limit);
        GameParameters::maxDecksAmount = c.limit;
        editor->Setup(AccountData::ArmorType::Juggernaut);
        editor->Setup(AccountData::ArmorType::PowerArmor);
        EXPECT_EQ(editor->Decks().size(), decks->size());
        EXPECT_EQ(editor->LockedDeckButtons().size(), c.addButtons);
    }
}

TEST_F(ArmorsDeckEditorControllerTest, AnAutofilledDeckIsItsRowsStoredAndSent) {
    ASSERT_NE(editor, nullptr);
    editor->Show(-1, 0);
    ASSERT_NE(Deck(kEditedDeckId), nullptr);
    Deck(kEditedDeckId)->OnDeckClick();
    editor->AutofillCurrentDeck();
    const AccountData::AccountDeck* stored = Account().GetDeck(kEditedDeckId);
    ASSERT_NE(stored, nullptr);
    size_t rows = 0;
    // Two checks together make the rows and the stored deck equal: each card's row count matches
    // its stored count, and the sums match, so no stored copy can be without a row.
    for (const auto& [id, copies] : editor->CurrentDeck()->SmallSeparatedCardContainers()) {
        rows += copies.size();
        EXPECT_EQ(Copies(stored, id), static_cast<int32_t>(copies.size())) << id;
    }
    EXPECT_EQ(static_cast<int32_t>(rows), stored->GetCardsCount());
    EXPECT_GT(rows, 1u) << "filled beyond the one stored copy";
    Answer();
    for (const auto& entry : stored->cards) EXPECT_EQ(Copies(ServiceDeck(kEditedDeckId), entry.cardId), entry.count);
    EXPECT_EQ(ServiceDeck(kEditedDeckId)->name, "MINE");
}

// A delete keeps the deck and tells the player unless the service removed it and so did the account.
TEST_F(ArmorsDeckEditorControllerTest, ADeleteKeepsTheDeckUnlessTheServiceAndTheAccountBothRemovedIt) {
    ASSERT_NE(editor, nullptr);
    enum class Way { Removed, ServiceRefuses, AccountRefuses, OtherAnswer };
    struct Case {
        const char* name;
        Way way;
    };
    const Case cases[] = {{"removed", Way::Removed},
                          {"the service answers -1", Way::ServiceRefuses},
                          {"the account refuses", Way::AccountRefuses},
                          {"another class of answer", Way::OtherAnswer}};
    editor->Show(-1, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int32_t deckId = 0;
        if (c.way == Way::ServiceRefuses) {
            // A deck of the session's account alone.
            deckId = 6910;
            // The service never heard of this deck, so it has nothing to remove and refuses, while
            // the session's account could have removed it.
            Account().AddNewDeck(AccountData::ArmorType::PowerArmor, deckId, "LOCAL");
        } else {
            ServerRequest::AddDeck("KEPT", AccountData::ArmorType::PowerArmor, [&](std::shared_ptr<AbstractResponse> r) {
                // The service makes the deck and picks its id; applying its answer puts the same
                // deck in the session's account. deckId stays 0 if that fails, which stops the
                // test below.
                if (const auto* deck = KorvaneCommon::UI::ArmorDeckChanges::ApplyDeckAddition(Account(), r.get()))
                    deckId = deck->id;
            });
            Answer();
        }
        ASSERT_NE(deckId, 0);
        RebuildDeckButtons();
        ASSERT_NE(Deck(deckId), nullptr);
        Deck(deckId)->OnDeckClick();
        ASSERT_EQ(editor->CurrentDeck(), Deck(deckId));
        // The box may still be open from the case before, and Confirm() would then take it for the
        // new question.
        dialogs.box->gameObject()->SetActive(false);

        editor->AskDeleteCurrentDeckConfirmation();
        // Taken just before the tap, so that the RemoveDeck is the request found after it.
        const int64_t mark = AbstractOperation::GetNextUniqueRequestUID();
        Confirm();
        const int64_t uid = PendingSince(mark);
        ASSERT_NE(uid, -1) << "the RemoveDeck awaits its answer";
        // The request is already on its way, so the service still removes the deck. The session's
        // account, which lost it in the meantime, then has nothing to remove.
        if (c.way == Way::AccountRefuses) Account().RemoveDeck(AccountData::ArmorType::PowerArmor, deckId);
        if (c.way == Way::OtherAnswer) {
            auto other = std::make_shared<KorvaneServer::Operations::AddDeckResponse>();
            // With the uid of the waiting request, this message is taken as the RemoveDeck's
            // answer, although it is of another class. It is delivered before Answer() runs the
            // session's updates.
            other->requestUID = uid;
            ServerRequest::HandleServerResponse(other);
        }
        Answer();
        if (c.way == Way::Removed) {
            EXPECT_EQ(Deck(deckId), nullptr);
            EXPECT_EQ(editor->CurrentDeck(), nullptr) << "the deleted deck is closed";
            EXPECT_EQ(Account().GetDeck(deckId), nullptr);
            EXPECT_EQ(ServiceAccount().GetDeck(deckId), nullptr);
            EXPECT_FALSE(dialogs.box->gameObject()->activeSelf());
            continue;
        }
        ExpectBoxShows("remove_deck_failure_message_text");
        EXPECT_NE(Deck(deckId), nullptr) << "the button stays";
        EXPECT_EQ(editor->CurrentDeck(), Deck(deckId)) << "the deck stays open";
        // Where the account refuses, the test itself removed the deck, so only the button and the
        // open deck are left to check.
        if (c.way != Way::AccountRefuses) {
            EXPECT_NE(Account().GetDeck(deckId), nullptr);
        }
        editor->CurrentDeck()->ToggleDeckPanel(false);
    }
}

// The add-deck button's slot, priced in each way: cash is charged from the price type's own slot and the
// new deck added; an in-app slot only closes the panel, a video slot only offers the video, a free one
// does nothing and leaves the panel open.
TEST_F(ArmorsDeckEditorControllerTest, EachSlotPriceTypeBuysOffersClosesOrDoesNothing) {
    ASSERT_NE(editor, nullptr);
    struct Case {
        PriceType type;
        size_t cashSlot;  // charged; none for the types without a cash price
        bool adds, panelOpen;
        const char* box;
    };
    // Lies outside the five cash entries, so it must be compared before it is used as an index.
    constexpr size_t kNone = 99;
    const Case cases[] = {{PriceType::CREDITS, 0, true, false, ""},
                          {PriceType::PARTS, 1, true, false, ""},
                          {PriceType::BOOSTERS, 4, true, false, ""},
                          {PriceType::INAPP, kNone, false, false, ""},
                          {PriceType::ADS, kNone, false, true, "label_shop_ad_video_unavailable"},
                          {PriceType::FREE, kNone, false, true, ""}};
    editor->Show(-1, 0);
    auto* names = screen->DeckNameInputPanel();
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        RebuildDeckButtons();
        // The slot the add-deck button offers, priced this way (a table row of that slot, or a new one).
        const int32_t slotNumber = static_cast<int32_t>(editor->Decks().size()) + 1;
        // Slot numbers follow the decks: with 3 decks the button offers slot 4. A row found for it
        // keeps its id in the new item; id 0 means that there is none, and 6990 is used.
        const KorvaneServer::GameData::DeckSlotData offered = DeckSlotsDB::Instance().GetDataForSlot(slotNumber);
        DeckSlotsDB::Instance().AddItem({{"id", offered.id != 0 ? offered.id : 6990},
                                         {"slot_number", slotNumber},
                                         {"price_type", static_cast<int32_t>(c.type)},
                                         {"price_value", 300},
                                         {"reward_id", 666}});
        const std::vector<int32_t> cashBefore = Account().cash;
        const std::vector<int32_t> serviceCashBefore = ServiceAccount().cash;
        const size_t decksBefore = PowerDecks(Account());
        dialogs.box->gameObject()->SetActive(false);

        editor->ShowUnlockDeckPanel();
        ASSERT_TRUE(names->gameObject()->activeSelf());
        // Makes sure the panel offers the row priced above, or the cash checks would test some
        // other slot.
        EXPECT_EQ(editor->SlotPurchase().Slot().priceType, static_cast<int32_t>(c.type));
        names->DeckNameInputField()->SetTextWithoutNotify("Bought");
        editor->AskDeckSlotPurchaseConfirmation();
        Confirm();
        // A cash purchase makes two requests one after the other, the payment and then the
        // AddDeck, so there are two rounds of answers.
        Answer();
        Answer();
        Frames(60);

        std::vector<int32_t> cash = cashBefore;
        // The first case takes credits from 100000 to 99700. The whole vector is compared, so a
        // charge to a wrong slot shows up too, in the session and in the service.
        if (c.cashSlot != kNone) cash[c.cashSlot] -= 300;
        EXPECT_EQ(Account().cash, cash);
        std::vector<int32_t> serviceCash = serviceCashBefore;
        if (c.cashSlot != kNone) serviceCash[c.cashSlot] -= 300;
        EXPECT_EQ(ServiceAccount().cash, serviceCash);
        EXPECT_EQ(PowerDecks(Account()), decksBefore + (c.adds ? 1 : 0));
        EXPECT_EQ(PowerDecks(ServiceAccount()), decksBefore + (c.adds ? 1 : 0));
        EXPECT_EQ(names->gameObject()->activeSelf(), c.panelOpen);
        if (c.adds) {
            ASSERT_NE(editor->CurrentDeck(), nullptr) << "the new deck is opened";
            EXPECT_EQ(editor->CurrentDeck()->DeckName(), "Bought") << "as typed";
            EXPECT_NE(Account().GetDeck(editor->CurrentDeck()->DeckId()), nullptr);
            editor->CurrentDeck()->ToggleDeckPanel(false);
        }
        if (*c.box) {
            ExpectBoxShows(c.box);
        } else {
            EXPECT_FALSE(dialogs.box->gameObject()->activeSelf());
        }
        // For a video or a free slot the panel is still open, and the next case has to start with
        // it closed to see it being opened.
        if (names->gameObject()->activeSelf()) editor->CloseChangeDeckNamePanel();
        Frames(60);
    }
}

// A slot paid whose new deck the service refused: the retry asks for the deck alone, charging nothing more.
TEST_F(ArmorsDeckEditorControllerTest, APaidSlotWhoseDeckWasRefusedIsNotChargedAgainOnTheRetry) {
    ASSERT_NE(editor, nullptr);
    editor->Show(-1, 0);
    const size_t decksBefore = PowerDecks(Account());
    const int32_t slotNumber = static_cast<int32_t>(editor->Decks().size()) + 1;
    const KorvaneServer::GameData::DeckSlotData offered = DeckSlotsDB::Instance().GetDataForSlot(slotNumber);
    DeckSlotsDB::Instance().AddItem({{"id", offered.id != 0 ? offered.id : 6990},
                                     {"slot_number", slotNumber},
                                     {"price_type", static_cast<int32_t>(PriceType::CREDITS)},
                                     {"price_value", 700},
                                     {"reward_id", 666}});
    const int32_t credits = Account().cash[0];
    // Both tries go through the same steps, and only the deck limit is changed between them, so a
    // difference in cash comes from the paid mark.
    auto buy = [&] {
        dialogs.box->gameObject()->SetActive(false);
        editor->ShowUnlockDeckPanel();
        screen->DeckNameInputPanel()->DeckNameInputField()->SetTextWithoutNotify("Retried");
        editor->AskDeckSlotPurchaseConfirmation();
        Confirm();
        Answer();
        Answer();
        Frames(60);
    };
    // The service holds as many decks as it allows: the AddDeck is refused, the slot paid.
    GameParameters::maxDecksAmount = static_cast<int32_t>(decksBefore);
    // Here the payment goes through and the deck does not: credits fall from 100000 to 99300, the
    // number of decks stays, and the slot is marked as paid.
    buy();
    EXPECT_EQ(Account().cash[0], credits - 700);
    EXPECT_EQ(ServiceAccount().cash[0], credits - 700);
    EXPECT_EQ(PowerDecks(Account()), decksBefore);
    EXPECT_EQ(PowerDecks(ServiceAccount()), decksBefore);
    EXPECT_TRUE(editor->SlotPurchase().IsPaid());

    GameParameters::maxDecksAmount = -1;
    // The number of decks has not grown, so the panel offers the same slot, the paid mark still
    // holds and only the AddDeck is needed. Credits stay at 99300; a second charge would make them
    // 98600. Once the deck is added the mark is gone.
    buy();
    EXPECT_EQ(Account().cash[0], credits - 700) << "charged once";
    EXPECT_EQ(ServiceAccount().cash[0], credits - 700);
    EXPECT_EQ(PowerDecks(Account()), decksBefore + 1);
    EXPECT_EQ(PowerDecks(ServiceAccount()), decksBefore + 1);
    EXPECT_FALSE(editor->SlotPurchase().IsPaid());
    ASSERT_NE(editor->CurrentDeck(), nullptr);
    EXPECT_EQ(editor->CurrentDeck()->DeckName(), "Retried");
}

}  // namespace armors_deck_editor_controller_test
