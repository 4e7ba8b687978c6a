// The deck info panel on the sample configuration: the open deck's power,
// average effort and cards by kind, and its fade out.

#include <gtest/gtest.h>

#include "core/Files.h"
#include "core/LocalizationStore.h"
#include "data/serialization/ValuesMap.h"
#include "data/tables/GameParameters.h"
#include "data/tables/PowerConfigRarityDB.h"
#include "decks/ArmorsDeckEditorConfig.h"
#include "decks/DeckInfoPanel.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "shell/ClientTypes.h"
#include "tests/decks/DeckCardsFixture.h"
#include "tests/shell/ShellWorld.h"
#include "tests/support/TableFixtures.h"
#include "tests/support/TempDir.h"

namespace {

namespace engine = korv::engine;
using namespace decks_test;
using namespace KorvaneCommon::UI;
using KorvaneServer::GameData::PowerConfigRarityDB;

// Drives the deck info panel against the sample editor config with a small card table of its own,
// so that the expected numbers can be worked out by hand. SetUp fills the static tables, builds a
// view by hand in the shell's world and gives it to a controller; the tests then pass decks to the
// controller and read the results from the view's labels and the controller's counts. Fading needs
// the world to be stepped. The static tables and texts outlive a test, so TearDown puts them back.
class DeckInfo : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterClientTypes();
        CardData common = Card(10, CardData::Type::Use);
        CardData rare0 = Card(20, CardData::Type::ActiveEquip, CardData::Rarity::Rare);
        CardData rare1 = Card(21, CardData::Type::ActiveEquip, CardData::Rarity::Rare);
        common.effort = 1;
        rare1.effort = 2;
        CardData noMove = Card(30, CardData::Type::UseNoMove);
        cards.Set({{common}, {rare0, rare1}, {noMove}});
        // The rarity value, not the row id, ties a multiplier to a card: 10 for Common, 30 for
        // Rare.
        korv::testing::FillTable<PowerConfigRarityDB>(
            {ValuesMap{{"id", 1}, {"rarity", static_cast<int32_t>(CardData::Rarity::Common)}, {"multiplier", 10}},
             ValuesMap{{"id", 2}, {"rarity", static_cast<int32_t>(CardData::Rarity::Rare)}, {"multiplier", 30}}});
        // Saved before the first ASSERT below, because TearDown also runs after a fatal failure in
        // SetUp and would otherwise write back 0.
        savedMultiplier = GameParameters::cardLevelPowerMultiplier;
        GameParameters::cardLevelPowerMultiplier = 5;
        config = engine::Resources::Load<KorvaneClient::ArmorsDeckEditorConfig>("Configs/ArmorsDeckEditorConfig");
        ASSERT_NE(config, nullptr);
        const auto* common_ = config->GetCommonDeckEditorsConfig();
        ASSERT_NE(common_, nullptr);
        // The keys come from the loaded config, so the texts must be set after it. The templates
        // are lower case while the tests expect capitals, which checks the upper-casing as well.
        korv::LocalizationStore::SetCurrent("English", {{common_->DeckInfoPowerLableTemplateKey(), "power {0}"},
                                                        {common_->DeckInfoEffortLableTemplateKey(), "effort {0}"}});

        engine::GameObject* o = shell.world.CreateGameObject("DeckInfo");
        view = o->AddComponent<DeckInfoPanelView>();
        view->_canvasGroup = o->AddComponent<engine::CanvasGroup>();
        view->_deckPowerLabelButton = Label("Power");
        view->_deckEffortLabelButton = Label("Effort");
        view->_cardTypeAmountContent = shell.world.CreateGameObject("Types")->transform();
        panel = std::make_unique<DeckInfoPanelController>(view, config);
        panel->Init(&account);
    }
    void TearDown() override {
        GameParameters::cardLevelPowerMultiplier = savedMultiplier;
        PowerConfigRarityDB::Instance().Clear();
        korv::LocalizationStore::ResetForTests();
    }
    // Makes a stand-alone button with its text already wired; the object is not parented to the
    // panel, so hiding the panel leaves its own active flag alone.
    GameButtonUI* Label(const std::string& name) {
        engine::GameObject* o = shell.world.CreateGameObject(name);
        auto* button = o->AddComponent<GameButtonUI>();
        button->_buttonText = o->AddComponent<engine::Text>();
        return button;
    }

    korv::test::TempDir persistent;
    korv::Files::ScopedFolders folders{KORVANE_BINARY_DIR, persistent.Path().string()};
    ScopedCards cards;
    shell_test::ShellWorld shell;
    KorvaneServer::GameData::AccountData account;
    const KorvaneClient::ArmorsDeckEditorConfig* config = nullptr;
    DeckInfoPanelView* view = nullptr;
    // Declared after the world, the account and the view pointer, so it is destroyed before the
    // objects it was given.
    std::unique_ptr<DeckInfoPanelController> panel;
    int32_t savedMultiplier = 0;
};

TEST_F(DeckInfo, PowerEffortAndKindsOfTheOpenDeck) {
    EXPECT_FALSE(view->gameObject()->activeSelf()) << "hidden after set-up";
    DeckInfoPanelController::DeckData deck;
    deck.Add(CardsDB::Get(10), 2);
    deck.Add(CardsDB::Get(21), 1);
    // The panel is still hidden here: the labels are filled without a call to Show.
    panel->UpdateDeckCardsInfo(deck);
    // 2 x (10 + 5 x 1) + 1 x (30 + 5 x 2); efforts 1, 1, 2 over three copies.
    EXPECT_EQ(view->_deckPowerLabelButton->Text(), "POWER 70");
    // The mean is (1 + 1 + 2) / 3 = 1.33, shown as a whole number.
    EXPECT_EQ(view->_deckEffortLabelButton->Text(), "EFFORT 1");

    DeckInfoPanelController::DeckData kinds;
    kinds.Add(CardsDB::Get(20), 1);
    kinds.Add(CardsDB::Get(30), 1);
    panel->UpdateDeckCardsInfo(kinds);
    // Kinds are merged before counting: card 20 is an ActiveEquip counted as Equip, and card 30 is
    // a UseNoMove counted as Use. The merged kind itself therefore reads 0 below.
    EXPECT_EQ(panel->TypeCount(CardData::Type::Equip), 1);
    EXPECT_EQ(panel->TypeCount(CardData::Type::Use), 1);
    EXPECT_EQ(panel->TypeCount(CardData::Type::Move), 0);
    EXPECT_EQ(panel->TypeCount(CardData::Type::ActiveEquip), 0);
    // This is the second update of the same panel, so the count also shows that items do not pile
    // up from one deck to the next.
    EXPECT_EQ(view->_cardTypeAmountContent->childCount(), 3) << "one item per type filter of the sample";

    // An empty deck has no copies to average over; the effort must still read 0.
    panel->UpdateDeckCardsInfo({});
    EXPECT_EQ(view->_deckPowerLabelButton->Text(), "POWER 0");
    EXPECT_EQ(view->_deckEffortLabelButton->Text(), "EFFORT 0");
    EXPECT_EQ(panel->TypeCount(CardData::Type::Use), 0);
}

TEST_F(DeckInfo, AFullyTransparentPanelHidesAtOnce) {
    panel->Show();
    EXPECT_TRUE(view->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(view->CanvasGroup()->alpha, 0);
    panel->Hide();
    EXPECT_FALSE(view->gameObject()->activeSelf());

    panel->Show();
    // 30 steps of 0.02 are 0.6 seconds, enough for the whole fade in; the same span is given to
    // the fade out below.
    for (int i = 0; i < 30; ++i) shell.world.Step(0.02f);
    EXPECT_FLOAT_EQ(view->CanvasGroup()->alpha, 1);
    panel->Hide();
    EXPECT_TRUE(view->gameObject()->activeSelf()) << "fading out";
    for (int i = 0; i < 30; ++i) shell.world.Step(0.02f);
    EXPECT_FALSE(view->gameObject()->activeSelf());
}

}  // namespace
