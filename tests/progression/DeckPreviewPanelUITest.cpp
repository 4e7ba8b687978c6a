// The deck preview: one cell per card id with its summed count and a badge
// above 1, the kept pool of cells, and a tapped card shown large.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "account/AccountData.h"
#include "data/tables/CardsDB.h"
#include "engine/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "progression/DeckPreviewPanelUI.h"
#include "shell/ClientTypes.h"
#include "shell/ShellWorld.h"
#include "ui/DialogsTestSupport.h"

namespace {

namespace engine = korv::engine;
using KorvaneCommon::UI::CardPreviewContainer;
using KorvaneCommon::UI::DeckPreviewPanelUI;
using KorvaneServer::GameData::AccountData;
using KorvaneServer::GameData::CardData;
using KorvaneServer::GameData::CardsDB;

struct PreviewWorld {
    shell_test::ShellWorld shell;
    DeckPreviewPanelUI* panel = nullptr;

    PreviewWorld() {
        RegisterClientTypes();
        std::vector<CardData> cards(3);
        for (int32_t i = 0; i < 3; ++i) cards[static_cast<size_t>(i)].id = 7 + i;
        CardsDB::SetItems(cards);
        engine::World& w = shell.world;
        engine::GameObject* cellObject = w.CreateGameObject("Cell");
        cellObject->SetActive(false);
        cellObject->AddComponent<engine::RectTransform>();
        auto* cell = cellObject->AddComponent<CardPreviewContainer>();
        engine::GameObject* badge = ui_test::Child(w, cellObject, "Badge");
        cell->_cardsNumObject = badge;
        cell->_cardsNumLabel = ui_test::Child(w, badge, "Count")->AddComponent<engine::Text>();
        engine::GameObject* root = w.CreateGameObject("Preview");
        panel = root->AddComponent<DeckPreviewPanelUI>();
        panel->_cardPreviewPrefab = cell;
        panel->_cardsParent = ui_test::Child(w, root, "Cards")->AddComponent<engine::RectTransform>();
        engine::GameObject* big = ui_test::Child(w, root, "BigCard");
        big->SetActive(false);
        panel->_bigCardPanel = big;
    }
    ~PreviewWorld() { CardsDB::SetItems({}); }
    // "id xcount" of each shown cell, with its badge's text when the badge shows.
    std::vector<std::string> Shown() const {
        std::vector<std::string> shown;
        for (const auto& cell : panel->Containers()) {
            if (!cell->gameObject()->activeSelf()) continue;
            std::string text = std::to_string(cell->ShownCard()->id);
            if (cell->_cardsNumObject->activeSelf()) text += " x" + cell->_cardsNumLabel->text();
            shown.push_back(text);
        }
        return shown;
    }
};

AccountData::AccountDeck Deck(std::vector<std::pair<int32_t, int32_t>> entries) {
    AccountData::AccountDeck deck;
    for (const auto& [id, count] : entries) deck.cards.push_back(AccountData::DeckCard(id, count));
    return deck;
}

// Entries of one card are summed in the order the ids first appear, count 0 is left out, a count
// of 1 shows no badge; a smaller deck keeps the pool and hides the cells it does not need.
TEST(DeckPreviewPanelUI, ShowsEachCardOnceWithItsSummedCount) {
    PreviewWorld w;
    w.panel->Setup(Deck({{8, 1}, {7, 1}, {9, 0}, {8, 2}}));
    EXPECT_EQ(w.Shown(), (std::vector<std::string>{"8 x3", "7"}));
    for (const auto& cell : w.panel->Containers())
        EXPECT_EQ(cell->transform()->parent(), w.panel->_cardsParent->transform());
    w.panel->Setup(Deck({{9, 2}}));
    EXPECT_EQ(w.Shown(), (std::vector<std::string>{"9 x2"}));
    EXPECT_EQ(w.panel->Containers().size(), 2u);
}

// A tap on a cell shows the big-card panel (its card widget, when set, takes the tapped card).
TEST(DeckPreviewPanelUI, ATappedCardShowsLarge) {
    PreviewWorld w;
    w.panel->Setup(Deck({{7, 1}, {9, 1}}));
    engine::PointerEventData click;
    w.panel->Containers()[1]->OnPointerClick(click);
    EXPECT_TRUE(w.panel->_bigCardPanel->activeSelf());
    EXPECT_EQ(w.panel->Containers()[1]->ShownCard()->id, 9);
}

}  // namespace
