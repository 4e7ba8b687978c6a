// The deck panel: rows built by its routine on the lobby controller and kept,
// its height after the rows, its fades, and a picked deck made current in the
// account and on the server.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "account/AccountData.h"
#include "account/SessionAccount.h"
#include "core/Files.h"
#include "core/LocalizationStore.h"
#include "engine/Resources.h"
#include "lobby/ArmorLockUI.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "lobby/DeckSelectionItemUI.h"
#include "lobby/LobbyTestWorld.h"
#include "lobby/SelectDeckPanelUI.h"
#include "protocol/messages/OperationCodes.h"
#include "shell/ClientTypes.h"
#include "support/OnlineSession.h"

namespace korvane_deck_panel_test {

namespace engine = korv::engine;
using KorvaneCommon::UI::DeckSelectionItemUI;
using KorvaneCommon::UI::GameButtonUI;
using KorvaneCommon::UI::SelectDeckPanelUI;
using KorvaneServer::GameData::AccountData;
using Armor = AccountData::ArmorType;

// The expected heights are worked from these numbers: the space above the rows, the rows, then the
// gap below them. Three decks give 60 + 3 * 40 + 12 = 192, and no decks give 60 + 12 = 72.
constexpr float kRowHeight = 40;
constexpr float kContentY = -60;
constexpr float kBottomOffset = 12;
// This is both the fade's length and the step the tests take through it: one frame of half this
// length lands inside a fade, while two frames of the full length run past its end.
constexpr float kFade = 0.2f;

// The canvas group starts with clicks switched off, so a test that later finds them on knows the
// panel did it and not the set-up here.
GameButtonUI* MakeButton(engine::World& world, engine::GameObject* parent, const std::string& name) {
    engine::GameObject* o = lobby_test::Child(world, parent, name);
    auto* button = o->AddComponent<GameButtonUI>();
    button->_button = o->AddComponent<engine::Button>();
    button->_canvasGroup = o->AddComponent<engine::CanvasGroup>();
    button->_canvasGroup->interactable = false;
    button->_canvasGroup->blocksRaycasts = false;
    return button;
}

// A panel (hidden, as in the scene) with its row template, content and one close button.
struct DeckPanel {
    explicit DeckPanel(engine::World& world, engine::GameObject* parent) {
        RegisterClientTypes();
        // The row is a template in the world and not a child of the panel. The panel makes its own
        // rows from it, so what a test reads through Rows() is never this object.
        engine::GameObject* row = world.CreateTemplate("DeckRow");
        auto* rowRect = row->AddComponent<engine::RectTransform>();
        rowRect->SetSizeDelta({200, kRowHeight});
        auto* item = row->AddComponent<DeckSelectionItemUI>();
        item->_rectTransform = rowRect;
        item->_chooseDeckButton = MakeButton(world, row, "Choose");
        item->_deckName = lobby_test::Child(world, row, "Name")->AddComponent<engine::Text>();
        item->_currentDeckToggle = lobby_test::Child(world, row, "Current")->AddComponent<engine::Toggle>();

        engine::GameObject* o = lobby_test::Child(world, parent, "SelectDeckPanel", false);
        auto* rect = o->AddComponent<engine::RectTransform>();
        // The height of 10 matches no expected result (192 or 72), so a height check cannot pass
        // unless the panel resized itself. The width of 240 has to survive that resizing.
        rect->SetSizeDelta({240, 10});
        panel = o->AddComponent<SelectDeckPanelUI>();
        panel->_rectTransform = rect;
        panel->_canvasGroup = o->AddComponent<engine::CanvasGroup>();
        panel->_headerLable = lobby_test::Child(world, o, "Header")->AddComponent<engine::Text>();
        engine::GameObject* content = lobby_test::Child(world, o, "Content");
        auto* contentRect = content->AddComponent<engine::RectTransform>();
        contentRect->SetAnchoredPosition({0, kContentY});
        panel->_deckSelectionItemsContent = contentRect;
        panel->_deckSelectionItemPrefab = item;
        close = MakeButton(world, o, "Close");
        panel->_closePanelButtons = {engine::Ref<GameButtonUI>(close)};
        panel->_fadeAnimationDuration = kFade;
        panel->_decksBottomOffset = kBottomOffset;
    }
    // There is one entry for each row the panel keeps, hidden ones included, so the length tells
    // how many rows exist and the values which of them are in use.
    std::vector<bool> RowsShown() const {
        std::vector<bool> shown;
        for (const auto& row : panel->Rows()) shown.push_back(row->gameObject()->activeSelf());
        return shown;
    }
    // Hidden rows are read too, so a mark left on a row that is no longer used shows up as a stray
    // true.
    std::vector<bool> RowsCurrent() const {
        std::vector<bool> current;
        for (const auto& row : panel->Rows()) current.push_back(row->_currentDeckToggle->isOn());
        return current;
    }
    // Plain pointers to components that the world holds; this struct frees nothing, and the panel
    // must not be touched once a test has destroyed it.
    SelectDeckPanelUI* panel = nullptr;
    GameButtonUI* close = nullptr;
};

// Ids count up from firstId: Scout with 10, 3 and 12 gets decks 10, 11 and 12, the last one
// current. Decks are appended, so a second call for the same armour adds to its list. currentId is
// stored as given and not checked against the decks.
void AddDecks(AccountData& account, Armor armor, int firstId, int count, int currentId) {
    for (int i = 0; i < count; ++i)
        account.customDecks[armor].push_back({firstId + i, "Deck " + std::to_string(firstId + i)});
    account.currentDecks[static_cast<size_t>(armor)] = currentId;
}

class SelectDeckPanelTest : public ::testing::Test {
protected:
    // PowerArmor has five decks with the second current, Scout three with the third current, and
    // Skyleader none. The different counts make a change of armour show in the rows. Init comes
    // last and gives the panel the account's address.
    SelectDeckPanelTest() {
        AddDecks(account, Armor::PowerArmor, 1, 5, 2);
        AddDecks(account, Armor::Scout, 10, 3, 12);
        decks.panel->Init(&account);
    }
    void Frames(int n, float seconds = 0.02f) { w.Frames(n, seconds); }

    // The order of these members matters. Each is built from those above it and they are destroyed
    // from the bottom up, so the account and the session scope outlive the world whose panel
    // points to the account.
    AccountData account;
    FixedSessionAccount provider{&account};
    ScopedSessionAccount scoped{provider};
    lobby_test::LobbyWorld w;
    DeckPanel decks{w.shell.world, w.root};
};

TEST_F(SelectDeckPanelTest, RowsAreKeptAndTheHeightFollowsTheDecksOfTheArmor) {
    decks.panel->Setup(Armor::PowerArmor);
    Frames(1);
    ASSERT_TRUE(decks.panel->IsSetupped()) << "the routine runs on the lobby controller while the panel is hidden";
    EXPECT_EQ(decks.RowsShown(), std::vector<bool>(5, true));
    EXPECT_EQ(decks.RowsCurrent(), (std::vector<bool>{false, true, false, false, false}));
    EXPECT_EQ(decks.panel->Rows()[0]->_deckName->text(), "Deck 1");

    decks.panel->Setup(Armor::Scout);
    // No frame is stepped between the set-up and this check, which is what proves the rows were
    // built within the call.
    EXPECT_TRUE(decks.panel->IsSetupped()) << "a panel that is not hiding builds its rows at once";
    // Scout needs three of the five rows; the other two are switched off and kept for a larger
    // armour, and their current marks must be off as well.
    EXPECT_EQ(decks.RowsShown(), (std::vector<bool>{true, true, true, false, false}));
    EXPECT_EQ(decks.RowsCurrent(), (std::vector<bool>{false, false, true, false, false}));
    EXPECT_EQ(decks.panel->Rows()[2]->DeckId(), 12);
    const engine::Vector2 size = decks.panel->_rectTransform->sizeDelta();
    EXPECT_FLOAT_EQ(size.y, -kContentY + kRowHeight * 3 + kBottomOffset);
    EXPECT_FLOAT_EQ(size.x, 240) << "the width stays";

    // A locked armour lists nothing.
    decks.panel->Setup(Armor::Skyleader);
    Frames(1);
    // All five rows are still there but switched off, and the height below falls to 72.
    EXPECT_EQ(decks.RowsShown(), std::vector<bool>(5, false));
    EXPECT_FLOAT_EQ(decks.panel->_rectTransform->sizeDelta().y, -kContentY + kBottomOffset);
}

TEST_F(SelectDeckPanelTest, ShowWaitsForTheRoutineAndFadesInBeforeTheCloseButtonsTakeClicks) {
    decks.panel->Show();
    EXPECT_FALSE(decks.panel->gameObject()->activeSelf()) << "Show before any set-up does nothing";

    // A set-up during a hide waits for the end of the frame; meanwhile Show does nothing.
    decks.panel->Setup(Armor::PowerArmor);
    decks.panel->Show();
    Frames(2, kFade);
    decks.panel->HidePanel(true);
    decks.panel->Setup(Armor::Scout);
    EXPECT_FALSE(decks.panel->IsSetupped());
    EXPECT_EQ(decks.RowsShown(), std::vector<bool>(5, true)) << "the rows are the old armour's still";
    decks.panel->Show();
    EXPECT_FALSE(decks.panel->IsActive());
    // This step is a twentieth of the fade, so the hide is still running when the new rows appear:
    // a delayed set-up waits for the frame, not for the fade.
    Frames(1, 0.01f);
    EXPECT_TRUE(decks.panel->IsSetupped());
    EXPECT_EQ(decks.RowsShown(), (std::vector<bool>{true, true, true, false, false}));
    Frames(2, kFade);
    // The next part needs a panel that is fully hidden, or the check for an alpha of 0 right after
    // Show would say nothing about a new fade.
    ASSERT_FALSE(decks.panel->gameObject()->activeSelf());

    decks.panel->Show();
    EXPECT_TRUE(decks.panel->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(decks.panel->_canvasGroup->alpha, 0);
    Frames(1, kFade / 2);
    EXPECT_GT(decks.panel->_canvasGroup->alpha, 0);
    // Halfway through the fade the button must still refuse clicks, so a tap cannot close a panel
    // that is only just appearing.
    EXPECT_FALSE(decks.close->CanvasGroup()->interactable);
    Frames(2, kFade);
    EXPECT_FLOAT_EQ(decks.panel->_canvasGroup->alpha, 1);
    EXPECT_TRUE(decks.close->CanvasGroup()->interactable);
    EXPECT_TRUE(decks.close->CanvasGroup()->blocksRaycasts);
}

TEST_F(SelectDeckPanelTest, AHideDuringAnAnimatedHideIsIgnoredAndTheFadeCompletes) {
    // Each hide that really starts adds one entry, so the length counts the starts and the value
    // is the animate flag passed on.
    std::vector<bool> hidingStarts;
    decks.panel->OnPanelHidingStart.Add([&hidingStarts](bool animate) { hidingStarts.push_back(animate); });
    decks.panel->Setup(Armor::PowerArmor);
    Frames(1);
    decks.panel->Show();
    Frames(2, kFade);

    decks.close->ClickButton();
    EXPECT_TRUE(decks.panel->IsHiding());
    Frames(1, kFade / 2);
    // Had this call been accepted, the panel would vanish at once, as a hide without animation
    // does further down. That it stays active shows the call was dropped, and the single recorded
    // start confirms it.
    decks.panel->HidePanel(false);
    EXPECT_TRUE(decks.panel->IsHiding());
    EXPECT_TRUE(decks.panel->gameObject()->activeSelf()) << "the running fade is not cut short";
    EXPECT_EQ(hidingStarts, std::vector<bool>{false}) << "a shown panel hides without the button's fade";
    decks.panel->Show();
    EXPECT_TRUE(decks.panel->IsHiding()) << "Show while hiding does nothing";

    Frames(2, kFade);
    EXPECT_FALSE(decks.panel->IsHiding());
    EXPECT_FALSE(decks.panel->gameObject()->activeSelf());
    EXPECT_FALSE(decks.close->CanvasGroup()->interactable);
    EXPECT_FALSE(decks.close->CanvasGroup()->blocksRaycasts);

    // Hiding a panel that is not shown (an armour change) asks for the fade; without animation it ends at once.
    decks.panel->HidePanel(true);
    // The animated hide must be over before the next call, since a hide made while one is running
    // is ignored and its entry would be missing from the list.
    Frames(2, kFade);
    decks.panel->HidePanel(false);
    EXPECT_FALSE(decks.panel->IsHiding());
    // The entries are the close button's click, the hide with animation and the one without. The
    // hide dropped in mid-fade has none.
    EXPECT_EQ(hidingStarts, (std::vector<bool>{false, true, false}));
}

TEST_F(SelectDeckPanelTest, APickedDeckBecomesCurrentInTheAccountFirst) {
    std::vector<Armor> selected;
    decks.panel->OnDeckSelected.Add([&selected](Armor armor) { selected.push_back(armor); });
    decks.panel->Setup(Armor::Scout);
    Frames(1);
    // Zero is also the id a cleared row reports, so a row without a deck cannot change the
    // account.
    decks.panel->SelectDeckForArmor(0);
    EXPECT_TRUE(selected.empty()) << "an id below 1 is ignored";
    EXPECT_EQ(account.currentDecks[static_cast<size_t>(Armor::Scout)], 12);

    // Row 0 holds deck 10 while 12 is current. The click goes from the button to the row, which
    // hands its id to the panel; the panel updates the account and reports the armour. No set-up
    // follows, so the pick itself must move the current mark.
    decks.panel->Rows()[0]->_chooseDeckButton->ClickButton();
    EXPECT_EQ(selected, std::vector<Armor>{Armor::Scout});
    EXPECT_EQ(account.currentDecks[static_cast<size_t>(Armor::Scout)], 10);
    EXPECT_EQ(decks.RowsCurrent(), (std::vector<bool>{true, false, false}));
    EXPECT_FALSE(decks.panel->IsHiding()) << "the panel stays open";
}

TEST_F(SelectDeckPanelTest, TheHeaderIsLocalisedAndADestroyedPanelLetsGoOfItsRows) {
    korv::LocalizationStore::SetCurrent("German", {{"select_deck_lable", "Deck wählen"}});
    decks.panel->LocalizeTexts("German");
    EXPECT_EQ(decks.panel->_headerLable->text(), "Deck wählen");

    decks.panel->Setup(Armor::Scout);
    Frames(1);
    // The row is fetched now because the panel cannot be asked for it once it is destroyed.
    DeckSelectionItemUI* row = decks.panel->Rows()[0].get();
    std::vector<Armor> selected;
    decks.panel->OnDeckSelected.Add([&selected](Armor armor) { selected.push_back(armor); });
    decks.panel->Show();
    // Only the panel component is passed, not its game object, so the row and the close button can
    // still be examined afterwards.
    w.shell.world.DestroyImmediate(decks.panel);
    EXPECT_EQ(row->DeckId(), 0);
    row->InvokeClickEvent();
    EXPECT_TRUE(selected.empty()) << "the row no longer reaches the panel";
    // A handler left on the button would call into a component that no longer exists.
    EXPECT_EQ(decks.close->Button()->onClick.GetListenerCount(), 0u);
}

TEST(SelectDeckPanelRows, ClearedRowsForgetTheirDeckAndTheirClicks) {
    shell_test::ShellWorld shell;
    engine::GameObject* o = shell.world.CreateGameObject("Row");
    auto* row = o->AddComponent<DeckSelectionItemUI>();
    row->_chooseDeckButton = MakeButton(shell.world, o, "Choose");
    row->_currentDeckToggle = lobby_test::Child(shell.world, o, "Current")->AddComponent<engine::Toggle>();
    row->Init();
    EXPECT_FALSE(row->_currentDeckToggle->isOn());
    std::vector<int32_t> chosen;
    row->OnDeckChoosen.Add([&chosen](int32_t id) { chosen.push_back(id); });
    row->Setup(4, "Four", true);
    EXPECT_TRUE(row->_currentDeckToggle->isOn());
    row->_chooseDeckButton->ClickButton();
    row->ClearData();
    EXPECT_EQ(row->DeckId(), 0);
    row->_chooseDeckButton->ClickButton();
    // The button was clicked twice, but only the click before ClearData is reported.
    EXPECT_EQ(chosen, std::vector<int32_t>{4});
}

class SelectDeckPanelNetTest : public korv::test::OnlineSessionTest {
protected:
    void TearDown() override { KorvaneServer::ServerRequest::ResetForTests(); }
};

TEST_F(SelectDeckPanelNetTest, APickedDeckIsSentToTheServer) {
    GoOnline();
    AccountData account;
    AddDecks(account, Armor::PowerArmor, 1, 2, 1);
    korv::MemoryPreferences preferences;
    korv::Preferences::SetCurrent(&preferences);
    shell_test::ShellWorld shell;
    DeckPanel decks(shell.world, shell.world.CreateGameObject("Screen"));
    decks.panel->Init(&account);
    // Setup is not called first, so the pick applies to the armour the panel starts with, whose
    // current deck is read from slot 0 below.
    decks.panel->SelectDeckForArmor(2);
    const auto code = static_cast<uint8_t>(KorvaneServer::Operations::OperationCodes::SelectCurrentDeck);
    ASSERT_EQ(SentUids(code).size(), 1u);
    EXPECT_EQ(account.currentDecks[0], 2);
    korv::Preferences::SetCurrent(nullptr);
}

}  // namespace korvane_deck_panel_test

namespace korvane_deck_panel_sample_test {

namespace engine = korv::engine;
using KorvaneCommon::UI::ArmorLockUI;
using KorvaneCommon::UI::DeckSelectionItemUI;
using KorvaneServer::GameData::AccountData;

TEST(LobbySampleWidgets, TheSampleDeckRowAndLockWork) {
    korv::Files::ScopedFolders folders{std::string(KORVANE_SOURCE_DIR) + "/content/sample/resources", ""};
    AccountData account;
    account.customDecks[AccountData::ArmorType::Scout].push_back({7, "Scout deck"});
    FixedSessionAccount provider{&account};
    ScopedSessionAccount scoped{provider};
    korv::MemoryPreferences preferences;
    korv::Preferences::SetCurrent(&preferences);
    shell_test::ShellWorld shell;
    RegisterClientTypes();
    engine::GameObject* screen = shell.world.CreateGameObject("Screen");

    const auto* rowTemplate = engine::Resources::Load<engine::GameObject>("Prefabs/UI/Lobby/DeckSelectionItem");
    ASSERT_NE(rowTemplate, nullptr);
    // The template's component is passed in and the same component on the new copy comes back, so
    // the calls below leave the loaded template unchanged.
    auto* row = shell.world.Instantiate(rowTemplate->GetComponent<DeckSelectionItemUI>(), screen->transform());
    ASSERT_NE(row, nullptr);
    row->Init();
    std::vector<int32_t> chosen;
    row->OnDeckChoosen.Add([&chosen](int32_t id) { chosen.push_back(id); });
    row->Setup(7, "Scout deck", true);
    EXPECT_EQ(row->_deckName->text(), "Scout deck");
    EXPECT_TRUE(row->_currentDeckToggle->isOn());
    // The panel's height grows by a row's height for each deck, so a row without height would
    // leave its decks no room.
    EXPECT_GT(row->RectTransform()->rect().height, 0);
    row->_chooseDeckButton->ClickButton();
    EXPECT_EQ(chosen, std::vector<int32_t>{7});

    const auto* lockTemplate = engine::Resources::Load<engine::GameObject>("Prefabs/UI/Lobby/ArmorLock");
    ASSERT_NE(lockTemplate, nullptr);
    auto* lock = shell.world.Instantiate(lockTemplate->GetComponent<ArmorLockUI>(), screen->transform());
    EXPECT_FALSE(lock->Setup(static_cast<int32_t>(AccountData::ArmorType::Scout), -1, nullptr));
    // Forty steps of 0.05 make two seconds, the time within which the clip has to finish and the
    // lock switch itself off.
    for (int i = 0; i < 40; ++i) shell.world.Step(0.05f);
    EXPECT_FALSE(lock->gameObject()->activeSelf()) << "the sample clip ends the unlock";
    // The fallback is 0, so reading 1 proves that the lock stored its key.
    EXPECT_EQ(preferences.GetInt(lock->SeenKey(), 0), 1);
    korv::Preferences::SetCurrent(nullptr);
}

}  // namespace korvane_deck_panel_sample_test
