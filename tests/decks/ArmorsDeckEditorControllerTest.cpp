// The armor deck editor over the offline game service and the sample account:
// Show sets up the power armour when none was, opens the asked deck at the
// eighth end of frame (never another armour's), a copy put in the open deck
// is a new row, saved and sent without a name, a rename is stored upper-cased
// and sent with it, and each back press peels one open layer.

#include "decks/ArmorsDeckEditorController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "account/AccountData.h"
#include "account/AccountUtils.h"
#include "account/SessionAccount.h"
#include "core/Files.h"
#include "core/Preferences.h"
#include "core/Stream.h"
#include "core/UtilitesFiles.h"
#include "data/tables/CardsDB.h"
#include "data/tables/Constants.h"
#include "data/tables/GameDataManager.h"
#include "data/tables/GameParameters.h"
#include "decks/ArmorDeckButtonEditorController.h"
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
#include "protocol/session/LocalGameService.h"
#include "protocol/session/ServerRequest.h"
#include "shell/ClientTypes.h"
#include "tests/shell/ShellWorld.h"
#include "tests/support/TempDir.h"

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
using Cards = AccountUtils::CardsMap;

constexpr int32_t kEditedDeckId = 6900;
constexpr int32_t kScoutDeckId = 6901;

class ArmorsDeckEditorControllerTest : public ::testing::Test {
protected:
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
        LocalGameService::Drop();
        korv::MemoryStream record;
        Account().Write(record);
        korv::WriteAllBytes(dir.File(UtilitesFiles::ACCOUNT_FILE_NAME), record.ToArray());

        provider = std::make_unique<FixedSessionAccount>(&Account());
        scopedAccount = std::make_unique<ScopedSessionAccount>(*provider);
        config = engine::Resources::Load<KorvaneClient::ArmorsDeckEditorConfig>("Configs/ArmorsDeckEditorConfig");
        BuildScreen();
        // Enabled, the screen is prepared: it makes its editor and wires it to its views.
        screen->gameObject()->SetActive(true);
        editor = screen->Controller();
    }
    ~ArmorsDeckEditorControllerTest() override {
        shell.world.Destroy(screen->gameObject());
        shell.world.Step(1.0f / 60);
        scopedAccount.reset();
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
    const AccountData::AccountDeck* ServiceDeck(int32_t id) { return LocalGameService::Get()->Account().GetDeck(id); }
    static int32_t Copies(const AccountData::AccountDeck* deck, int32_t id) {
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
        for (int i = 0; i < count; ++i) shell.world.Step(1.0f / 60);
    }
    ArmorDeckButtonEditorController* Deck(int32_t id) const {
        for (const auto& deck : editor->Decks())
            if (deck->DeckId() == id) return deck.get();
        return nullptr;
    }
    size_t Rows(int32_t id) const {
        const auto* rows = editor->CurrentDeck() ? editor->CurrentDeck()->SmallSeparatedCardContainers().Find(id) : nullptr;
        return rows ? rows->size() : 0;
    }

    korv::test::TempDir dir;
    korv::MemoryPreferences preferences;
    korv::ScopedPreferences scopedPreferences{preferences};
    shell_test::ShellWorld shell;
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
    Frames(7);
    EXPECT_EQ(editor->CurrentDeck(), nullptr) << "not at the seventh";
    Frames(1);
    ASSERT_NE(editor->CurrentDeck(), nullptr);
    EXPECT_EQ(editor->CurrentDeck()->DeckId(), kEditedDeckId);
    EXPECT_EQ(Rows(cardId), 1u) << "the stored copy is a row";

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
    Deck(kEditedDeckId)->OnDeckClick();
    ASSERT_EQ(editor->CurrentDeck(), Deck(kEditedDeckId));
    editor->AddCardToDeck(cardId, 1, kEditedDeckId);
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
    screen->DetailedCardRoot()->SetActive(true);
    screen->DeckFilter()->gameObject()->SetActive(true);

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

}  // namespace armors_deck_editor_controller_test
