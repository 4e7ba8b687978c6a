// The family strip made from the sample's cell template: one cell per level,
// the upgrade button on the level above an upgradable one, the disassemble
// and add buttons by copies, cells reused from a longer family to a shorter
// one, and refreshes by the first cell of the same card.

#include <gtest/gtest.h>

#include "core/Files.h"
#include "decks/ArmorsDeckEditorConfig.h"
#include "decks/CardLevelsContainerData2.h"
#include "decks/CardLevelsPanel.h"
#include "decks/DCECardData.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "shell/ClientTypes.h"
#include "tests/decks/DeckCardsFixture.h"
#include "tests/shell/ShellWorld.h"
#include "tests/support/TempDir.h"

namespace {

namespace engine = korv::engine;
using namespace decks_test;
using namespace KorvaneCommon::UI;
using KorvaneClient::ArmorsDeckEditorConfig;

class FamilyStrip : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterClientTypes();
        std::vector<CardData> four;
        for (int32_t id = 10; id < 14; ++id) four.push_back(Card(id, CardData::Type::Use));
        CardData undisassemblable = Card(21, CardData::Type::Move);
        undisassemblable._customTags = static_cast<int32_t>(CardData::CustomTag::UndisassemblableCard);
        cards.Set({four, {Card(20, CardData::Type::Move), undisassemblable}});
        config = engine::Resources::Load<ArmorsDeckEditorConfig>("Configs/ArmorsDeckEditorConfig");
        ASSERT_NE(config, nullptr);
        engine::GameObject* o = shell.world.CreateGameObject("Strip");
        o->AddComponent<engine::RectTransform>();
        view = o->AddComponent<CardLevelsPanelView>();
        engine::GameObject* scrollObject = shell.world.CreateGameObject("Scroll");
        scrollObject->AddComponent<engine::RectTransform>();
        scrollObject->transform()->SetParent(o->transform(), false);
        auto* scroll = scrollObject->AddComponent<engine::ScrollRect>();
        engine::GameObject* content = shell.world.CreateGameObject("Content");
        scroll->content = content->AddComponent<engine::RectTransform>();
        content->transform()->SetParent(scrollObject->transform(), false);
        view->_cardLevelCellsScroll = scroll;
        view->_leftCardsGradient = shell.world.CreateGameObject("Left");
        view->_rightCardsGradient = shell.world.CreateGameObject("Right");
        strip = std::make_unique<CardLevelsPanelController>(view, config);
        strip->Init(nullptr);
    }

    DCECardData::List Family(int32_t firstId, std::vector<std::pair<int32_t, int32_t>> counts) {
        auto family = std::make_shared<CardLevelsContainerData2>();
        family->Setup(*CardsDB::Get(firstId));
        for (const auto& [id, count] : counts) family->AddCard(*CardsDB::Get(id), count);
        families.push_back(family);
        return DCECardData::ForFamily(family, nullptr);
    }
    CardLevelsCellView* Cell(size_t i) const { return strip->Cells()[i]->View(); }
    static bool Shown(const GameButtonUI* button) { return button->gameObject()->activeSelf(); }
    size_t ActiveCells() const {
        size_t active = 0;
        for (const auto& cell : strip->Cells()) active += cell->ViewObject()->activeSelf() ? 1 : 0;
        return active;
    }

    korv::test::TempDir persistent;
    korv::Files::ScopedFolders folders{KORVANE_BINARY_DIR, persistent.Path().string()};
    ScopedCards cards;
    shell_test::ShellWorld shell;
    const ArmorsDeckEditorConfig* config = nullptr;
    CardLevelsPanelView* view = nullptr;
    std::unique_ptr<CardLevelsPanelController> strip;
    std::vector<std::shared_ptr<CardLevelsContainerData2>> families;
};

TEST_F(FamilyStrip, TheUpgradeButtonSitsOnTheLevelAboveAnUpgradableOne) {
    strip->UpdateData(Family(10, {{10, 3}, {11, 0}, {12, 0}, {13, 0}}));
    ASSERT_EQ(strip->Cells().size(), 4u);
    EXPECT_FALSE(Shown(Cell(0)->UpgradeButton())) << "no level below the first";
    EXPECT_TRUE(Shown(Cell(1)->UpgradeButton()));
    EXPECT_TRUE(Cell(1)->UpgradeHighlight()->activeSelf());
    EXPECT_FALSE(Shown(Cell(2)->UpgradeButton()));
    EXPECT_TRUE(Shown(Cell(0)->DisassembleButton()));
    EXPECT_FALSE(Shown(Cell(1)->DisassembleButton()));
    EXPECT_EQ(Cell(0)->CardsLeftAmountBg()->color, config->CardCellAmountBgNormalColor());
    EXPECT_EQ(Cell(1)->CardsLeftAmountBg()->color, config->CardCellAmountBgNoneColor());

    // Out of deck mode the add button and the deck count are hidden; in it, the add button only with copies.
    strip->ToggleCurrentDeckElements(false);
    EXPECT_FALSE(Shown(Cell(0)->AddButton()));
    EXPECT_FALSE(Cell(0)->CardsInDeckAmountObj()->activeSelf());
    strip->ToggleCurrentDeckElements(true);
    EXPECT_TRUE(Shown(Cell(0)->AddButton()));
    EXPECT_FALSE(Shown(Cell(1)->AddButton()));
    EXPECT_TRUE(Cell(0)->CardsInDeckAmountObj()->activeSelf());

    // Two copies taken: level 0 keeps one and is no longer upgradable once the level above is redrawn.
    strip->Cells()[0]->SetCardsNum(1);
    EXPECT_FALSE(strip->Cells()[0]->Data()->IsUpgradable);
    strip->UpdateCardValues({strip->Cells()[1]->Data()});
    EXPECT_FALSE(Shown(Cell(1)->UpgradeButton()));
}

TEST_F(FamilyStrip, CellsAreReusedForAShorterFamilyAndTheGradientsHideAfterTheFrame) {
    strip->UpdateData(Family(10, {{10, 1}, {11, 1}, {12, 1}, {13, 1}}));
    const engine::GameObject* first = strip->Cells()[0]->ViewObject().get();
    strip->UpdateData(Family(20, {{20, 1}, {21, 2}}));
    ASSERT_EQ(strip->Cells().size(), 4u) << "no new cell for a shorter family";
    EXPECT_EQ(strip->Cells()[0]->ViewObject().get(), first);
    EXPECT_EQ(ActiveCells(), 2u);
    EXPECT_FALSE(Shown(Cell(1)->DisassembleButton())) << "an undisassemblable card";
    EXPECT_TRUE(view->LeftCardsGradient()->activeSelf());
    shell.world.Step(0.02f);
    EXPECT_FALSE(view->LeftCardsGradient()->activeSelf());
    EXPECT_FALSE(view->RightCardsGradient()->activeSelf());

    // A refresh goes to the first cell of the card (the active one) and skips cards no cell shows.
    auto refreshed = Family(20, {{20, 5}, {21, 2}});
    strip->UpdateCardValues(refreshed);
    EXPECT_EQ(strip->Cells()[0]->Data()->CardCount, 5);
    strip->RemoveAll();
    EXPECT_EQ(ActiveCells(), 0u);
}

// The editor fills the strip before its family panel opens: the gradients go at once, no routine waits.
TEST_F(FamilyStrip, AStripFilledWhileHiddenHidesItsGradientsAtOnce) {
    view->gameObject()->SetActive(false);
    strip->UpdateData(Family(10, {{10, 1}, {11, 1}}));
    EXPECT_FALSE(view->LeftCardsGradient()->activeSelf());
    EXPECT_FALSE(view->RightCardsGradient()->activeSelf());
}

}  // namespace
