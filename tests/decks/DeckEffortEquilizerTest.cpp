// The deck effort equaliser: the bars its effort values make (ranges and
// labels), how full each bar is for a deck, its log lines, and the picture of
// the sample Power Armor deck's bars.

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "account/AccountData.h"
#include "account/DeckUtils.h"
#include "core/Files.h"
#include "core/Log.h"
#include "decks/CommonDeckEditorsConfig.h"
#include "decks/DeckEditorViews.h"
#include "decks/DeckEffortEquilizerController.h"
#include "decks/DeckCardsFixture.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/input/Screen.h"
#include "engine/render/PictureCompare.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "shell/ClientTypes.h"
#include "shell/ShellWorld.h"
#include "support/SampleTables.h"
#include "support/TempDir.h"

namespace korvane_deck_effort_equilizer_test {

namespace engine = korv::engine;
using namespace decks_test;
using KorvaneClient::CommonDeckEditorsConfig;
using KorvaneClient::DeckEffortEquilizerItemView;
using KorvaneClient::DeckEffortEquilizerView;
using KorvaneClient::EffortRange;
using Controller = KorvaneClient::DeckEffortEquilizerController<DeckEffortEquilizerItemView>;
using Deck = korv::Dictionary<const CardData*, int32_t>;
using Strings = std::vector<std::string>;

// The upper end of the open last range. Labels show such a range as "4+", while the log prints the
// number itself.
constexpr int32_t kTop = std::numeric_limits<int32_t>::max();

// The built resources (the sample's bar template and configuration), a
// canvas holding the equaliser's view, and a bar template of our own
// without an animator (its slider is set at once).
struct EquilizerWorld {
    EquilizerWorld() {
        RegisterClientTypes();
        // The recorded picture depends on this size and on the colours, spacing and anchors set
        // below, so changing one of them means a new picture.
        engine::Screen::SetResolution(320, 200);
        engine::GameObject* canvas = w.CreateGameObject("Canvas");
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
        canvas->AddComponent<engine::Image>()->color = {0.07f, 0.08f, 0.11f, 1};
        engine::GameObject* panel = Child("Equaliser", canvas);
        view = panel->AddComponent<DeckEffortEquilizerView>();
        auto* panelRect = panel->GetComponent<engine::RectTransform>();
        panelRect->SetAnchorMin({0.5f, 0.5f});
        panelRect->SetAnchorMax({0.5f, 0.5f});
        panelRect->SetSizeDelta({280, 170});
        engine::GameObject* bars = Child("Bars", panel);
        auto* barsRect = bars->GetComponent<engine::RectTransform>();
        barsRect->SetAnchorMin({0, 0});
        barsRect->SetAnchorMax({1, 1});
        barsRect->SetSizeDelta({0, 0});
        auto* layout = bars->AddComponent<engine::HorizontalLayoutGroup>();
        layout->spacing = 12;
        layout->childAlignment = engine::TextAnchor::MiddleCenter;
        // The layout places the bars but leaves their size alone, so they keep the size their
        // template gives them.
        layout->childControlWidth = layout->childControlHeight = false;
        layout->childForceExpandWidth = layout->childForceExpandHeight = false;
        view->_equilizerItemsContent = bars->transform();

        // The plain bar is a template outside the canvas: the controller makes its bars from it
        // under the view's content, and the template itself is not counted among the children
        // there.
        engine::GameObject* plain = w.CreateTemplate("PlainBar");
        plain->AddComponent<engine::RectTransform>();
        plainBar = plain->AddComponent<DeckEffortEquilizerItemView>();
        plainBar->_valueSlider = plain->AddComponent<engine::Slider>();
        engine::GameObject* label = w.CreateTemplate("Label");
        label->transform()->SetParent(plain->transform(), false);
        plainBar->_labelText = label->AddComponent<engine::Text>();
    }
    engine::GameObject* Child(const std::string& name, engine::GameObject* parent) {
        engine::GameObject* o = w.CreateGameObject(name);
        o->AddComponent<engine::RectTransform>();
        o->transform()->SetParent(parent->transform(), false);
        return o;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) w.Step(1.0f / 60);
    }
    // Follows the order of Ranges(), which is the order of the values given to Init and not a
    // sorted one. Fills and RangeValues go the same way, so their results line up by index.
    static Strings Labels(const Controller& c) {
        Strings labels;
        for (const EffortRange* range : c.Ranges()) labels.push_back(c.Bar(range)->LabelText()->text());
        return labels;
    }
    // Ranges() gives pointers; the values are copied out because comparing the pointers would
    // compare identity instead of bounds.
    static std::vector<EffortRange> RangeValues(const Controller& c) {
        std::vector<EffortRange> ranges;
        for (const EffortRange* range : c.Ranges()) ranges.push_back(*range);
        return ranges;
    }
    static std::vector<float> Fills(const Controller& c) {
        std::vector<float> fills;
        for (const EffortRange* range : c.Ranges()) fills.push_back(c.Bar(range)->ValueSlider()->value());
        return fills;
    }

    korv::test::TempDir persistent;
    korv::Files::ScopedFolders folders{KORVANE_BINARY_DIR, persistent.Path().string()};
    shell_test::ShellWorld shell;
    // A reference into shell, so it has to be declared after it.
    engine::World& w = shell.world;
    DeckEffortEquilizerView* view = nullptr;
    DeckEffortEquilizerItemView* plainBar = nullptr;
    ScopedCards cards;
};

struct BarsCase {
    std::vector<int32_t> values;
    Strings labels;
    std::vector<EffortRange> ranges;
};

// A range runs from one above the next lower value up to its own value, and the lowest starts at
// 0. The highest value sets no upper bound: with 1, 2, 3, 5 the last range is 4 and up, not 4 to
// 5. A repeated value adds no range, and 5, 1, 3 keeps that order in the bars while the bounds are
// worked out as if sorted.
TEST(DeckEffortEquilizer, EachValueClosesARangeAndTheHighestOpensTheLast) {
    EquilizerWorld world;
    const std::vector<BarsCase> cases = {
        {{1, 2, 3, 5}, {"0-1", "2", "3", "4+"}, {{0, 1}, {2, 2}, {3, 3}, {4, kTop}}},
        {{2, 4}, {"0-2", "3+"}, {{0, 2}, {3, kTop}}},
        {{3}, {"0+"}, {{0, kTop}}},
        {{3, 3, 5}, {"0-3", "4+"}, {{0, 3}, {4, kTop}}},
        {{5, 1, 3}, {"4+", "0-1", "2-3"}, {{4, kTop}, {0, 1}, {2, 3}}},
    };
    for (const BarsCase& test : cases) {
        Controller c(world.view, world.plainBar, 10, 0.25f);
        c.Init(test.values);
        EXPECT_EQ(EquilizerWorld::Labels(c), test.labels);
        EXPECT_EQ(EquilizerWorld::RangeValues(c), test.ranges);
        EXPECT_EQ(world.view->EquilizerItemsContent()->childCount(), static_cast<int>(test.labels.size()));
        for (const EffortRange* range : c.Ranges()) EXPECT_EQ(c.Bar(range)->ValueSlider()->value(), 0);
        c.Dispose();
        // The cases share one view, so a frame passes after Dispose to let the old bars go before
        // the next case counts the children.
        world.Frames(1);
    }
}

struct FillCase {
    const char* name;
    // The number of cards that makes a bar full. With 0 the bars are measured against the fullest
    // one instead.
    int32_t full;
    std::vector<std::pair<int32_t, int32_t>> deck;  // effort, copies
    std::vector<int32_t> counts;
    std::vector<float> fills;
    // After an empty deck: emptied against a full count, left as they were at full count 0.
    std::vector<float> emptyDeckFills;
};

// A bar's value is its cards divided by the full count, held at 1: 15 of 10 gives 1 and 4 of 10
// gives 0.4. With full count 0 the largest bar divides, so 2, 8 and 4 cards give 0.25, 1 and 0.5.
// Efforts 7 and 4 share the open last range, 5 + 1 = 6 cards, while -1 lies below the first range
// and is left out.
TEST(DeckEffortEquilizer, BarsFillByTheirCardsAgainstTheFullCount) {
    EquilizerWorld world;
    const std::vector<FillCase> cases = {
        {"full 10: 15 cards fill a bar, 4 fill it to 0.4", 10, {{1, 15}, {3, 4}}, {15, 0, 4, 0}, {1, 0, 0.4f, 0}, {0, 0, 0, 0}},
        {"full 0: the fullest bar is full", 0, {{0, 2}, {2, 8}, {3, 4}}, {2, 8, 4, 0}, {0.25f, 1, 0.5f, 0},
         {0.25f, 1, 0.5f, 0}},
        {"effort 7 counts in 4+", 10, {{7, 5}, {4, 1}}, {0, 0, 0, 6}, {0, 0, 0, 0.6f}, {0, 0, 0, 0}},
        {"a negative effort counts nowhere", 10, {{-1, 3}, {2, 1}}, {0, 1, 0, 0}, {0, 0.1f, 0, 0}, {0, 0, 0, 0}},
    };
    for (const FillCase& test : cases) {
        Deck deck;
        std::vector<CardData> rows;
        for (size_t i = 0; i < test.deck.size(); ++i) {
            CardData card = Card(static_cast<int32_t>(i + 1), CardData::Type::Move);
            card.effort = test.deck[i].first;
            rows.push_back(card);
        }
        CardsDB::SetItems(rows);
        // The deck is keyed by the address of a table row, so it can be built only once SetItems
        // has put the rows in place. The next case replaces the rows, which is why each case has a
        // deck of its own.
        for (size_t i = 0; i < test.deck.size(); ++i) deck.Add(CardsDB::Get(static_cast<int32_t>(i + 1)), test.deck[i].second);
        Controller c(world.view, world.plainBar, test.full, 0.25f);
        c.Init({1, 2, 3, 5});
        c.Setup(deck);
        std::vector<int32_t> counts;
        for (const EffortRange* range : c.Ranges()) counts.push_back(c.CardsAmount(range));
        EXPECT_EQ(counts, test.counts) << test.name;
        // No frame is stepped before this, because the plain bar has no animation to wait for.
        EXPECT_EQ(EquilizerWorld::Fills(c), test.fills) << test.name;
        c.Setup({});
        EXPECT_EQ(EquilizerWorld::Fills(c), test.emptyDeckFills) << test.name << ": then an empty deck";
    }
}

TEST(DeckEffortEquilizer, SetupBeforeInitAndAnUnknownRangeAreLogged) {
    EquilizerWorld world;
    CapturingLogSink log;
    Controller c(world.view, world.plainBar, 10, 0.25f);
    // Without Init there are no bars to fill; the call must end with the one error and leave the
    // controller fit for the Init that follows.
    c.Setup({});
    EXPECT_EQ(log.Messages(LogLevel::Error), Strings{"DeckEffortEquilizerController: Deck equilizer is not initiated"});
    c.Init({1, 3});
    // It has the same bounds as the first range made by Init, but another address, so it is turned
    // away with a warning that lists the known ranges. Callers have to pass a pointer taken from
    // Ranges().
    const EffortRange lookalike{0, 1};
    c.UpdateSliderValue(&lookalike, 0.5f);
    EXPECT_EQ(log.Messages(LogLevel::Warning),
              Strings{"DeckEffortEquilizerController: in UpdateSliderValue range 0-1 is not in range 0-1 2-2147483647 "})
        << "ranges are known by identity, not by value";
    c.UpdateSliderValue(c.Ranges()[1], 0.5f);
    EXPECT_EQ(c.Bar(c.Ranges()[1])->ValueSlider()->value(), 0.5f);
}

TEST(DeckEffortEquilizer, ASecondInitLeavesOnlyTheNewBars) {
    EquilizerWorld world;
    Controller c(world.view, world.plainBar, 10, 0.25f);
    c.Init({1, 2, 3, 5});
    c.Init({2, 4});
    // One frame lets the first four bars be removed; the count must then be 2, not 6.
    world.Frames(1);
    EXPECT_EQ(world.view->EquilizerItemsContent()->childCount(), 2);
    EXPECT_EQ(EquilizerWorld::Labels(c), (Strings{"0-2", "3+"}));
    EXPECT_TRUE(c.IsInited());
    // Clear also takes the controller back to its state before Init, so range pointers obtained
    // earlier are no longer known to it.
    c.Clear();
    EXPECT_FALSE(c.IsInited());
    EXPECT_TRUE(c.Ranges().empty());
}

// The sample Power Armor deck (its free deck) on the sample's bars: 0-1, 2,
// 3 and 4+ filled to 2, 5, 4 and 1 tenths once their animations end.
TEST(DeckEffortEquilizer, TheSamplePowerArmorDecksBars) {
    EquilizerWorld world;
    // The tables must be loaded before the deck is asked for, since the account here is a fresh
    // one and its deck comes from the sample's data.
    korv::testing::SampleTables tables(std::string(KORVANE_EXPORT_DIR) + "/");
    const auto* config = engine::Resources::Load<CommonDeckEditorsConfig>("Configs/CommonDeckEditorsConfig");
    ASSERT_NE(config, nullptr);
    ASSERT_NE(config->EquilizerItemPrefab(), nullptr);
    KorvaneServer::GameData::AccountData account;
    const auto deck = KorvaneServer::Utils::DeckUtils::GetCurrentDeckByArmor(
        KorvaneServer::GameData::AccountData::ArmorType::PowerArmor, account);
    ASSERT_TRUE(deck);
    Controller c(world.view, config->EquilizerItemPrefab(), config->MaxEquilizerCardsAmount(), config->AnimationsDuration());
    c.Init(config->EquilizerEffortValues());
    c.Setup(*deck);
    EXPECT_EQ(EquilizerWorld::Labels(c), (Strings{"0-1", "2", "3", "4+"}));
    // One frame is 1/60 s, a small part of the sample's 0.25 s animation, so the second bar must
    // still be short of its final 0.5. A bar set at once would fail here.
    world.Frames(1);
    EXPECT_LT(EquilizerWorld::Fills(c)[1], 0.5f) << "the bars animate";
    // Thirty more frames are half a second, twice the animation's length. The fills are then
    // compared exactly, so an animation has to end on its target and not merely near it.
    world.Frames(30);
    EXPECT_EQ(EquilizerWorld::Fills(c), (std::vector<float>{0.2f, 0.5f, 0.4f, 0.1f}));
    // Taken after the animations have ended, so the picture does not depend on how far the bars
    // had moved in a given frame.
    EXPECT_TRUE(korv::engine::test::MatchesPicture(engine::RenderFrame(world.w), "effort_equaliser",
                                                   std::string(KORVANE_SOURCE_DIR) + "/tests/fixtures/decks/pictures"));
}

}  // namespace korvane_deck_effort_equilizer_test
