// The collection pages (families by page, the page panel and its buttons,
// drag paging), the filter panel's values, highlights and marker, and the
// family card's pips and slivers.

#include <gtest/gtest.h>

#include "decks/CardContainer.h"
#include "decks/CardsCollectionData2.h"
#include "decks/DeckEditorContracts.h"
#include "decks/DeckFilterController.h"
#include "decks/DecksTypes.h"
#include "decks/PageController.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "tests/decks/DeckCardsFixture.h"
#include "tests/shell/ShellWorld.h"
#include "ui/UITypes.h"

namespace {

namespace engine = korv::engine;
using namespace decks_test;
using namespace KorvaneCommon::UI;
using Collection = CardsCollectionData2;

// An editor that holds a collection and hands its page calls to a page controller.
struct PagedEditor : IArmorsDeckEditor, Collection::IListener {
    Collection collection;
    // Null until the fixture fills it in. The three change handlers below call through it without
    // a check, so it must be set before the collection can report a change.
    PageController* pages = nullptr;
    bool IsNewDeckEditor() const override { return true; }
    ICardScrollView* CardsScrollView() const override { return nullptr; }
    IDeckContainer* CurrentDeck() const override { return nullptr; }
    engine::Ref<CardUI> DetailedDeckCard() const override { return nullptr; }
    float DetailedHorizontalOffsetForHints() const override { return 0; }
    engine::Ref<engine::GameObject> DetailedCardRoot() const override { return nullptr; }
    AccountData* Account() const override { return nullptr; }
    std::shared_ptr<CardLevelsContainerData2> CurrentContainer() const override { return nullptr; }
    // The interface asks for a mutable pointer from a const method, hence the cast. It points at
    // the collection held here, so what the controller changes through it is what the tests read
    // back.
    CardsCollectionData2* CardsCollectionData() const override { return const_cast<Collection*>(&collection); }
    void AddCard(int32_t, int32_t) override {}
    void CardsRemoved(int32_t, int32_t) override {}
    void UpdateCards() override {}
    void FillDeckOnUnlock(IDeckContainer*) override {}
    void SetCurrentDeck(IDeckContainer*) override {}
    bool IsCardViewed(int32_t) override { return true; }
    void RemoveCardFromDeck(int32_t, int32_t, int32_t) override {}
    void AddCardToDeck(int32_t, int32_t, int32_t) override {}
    // This and the next two calls join the parts: a change reported to the editor goes straight on
    // to the page controller, which redraws from the editor's collection.
    void OnCollectionChanged() override { pages->OnCollectionChanged(); }
    void OnPageChanged() override { pages->OnPageChanged(); }
    void OnSortChanged() override { pages->OnSortChanged(); }
};

engine::GameObject* ChildOf(engine::World& world, engine::GameObject* parent, const std::string& name) {
    engine::GameObject* child = world.CreateGameObject(name);
    child->transform()->SetParent(parent->transform(), false);
    return child;
}

// Builds the parts of a game button that these tests use: an engine button on the same object,
// whose onClick the tests invoke, and a Marker child, whose active flag they read. The parts are
// assigned directly, as no scene or prefab fills them here.
KorvaneCommon::UI::GameButtonUI* MakeGameButton(engine::World& world, engine::GameObject* parent, const std::string& name) {
    engine::GameObject* o = ChildOf(world, parent, name);
    auto* button = o->AddComponent<KorvaneCommon::UI::GameButtonUI>();
    button->_button = o->AddComponent<engine::Button>();
    button->_marker = ChildOf(world, o, "Marker");
    return button;
}

// Wires a page controller, its page and its button panel by hand, then fills the collection with
// seven families of one card each. A page holds six, so the tests start on page one of two with
// one family left over. Data runs from the collection through the editor to the controller, and
// from there to the page and panel that the tests inspect.
class CollectionPages : public ::testing::Test {
protected:
    void SetUp() override {
        UITypes::Register();
        DecksTypes::Register();
        // An inner list is one upgrade chain, which makes one family. Seven lists of a single card
        // therefore give seven families, where one list of seven would give a single family.
        std::initializer_list<std::vector<CardData>> chains = {
            {Card(101, CardData::Type::Move)}, {Card(102, CardData::Type::Move)}, {Card(103, CardData::Type::Move)},
            {Card(104, CardData::Type::Move)}, {Card(105, CardData::Type::Move)}, {Card(106, CardData::Type::Move)},
            {Card(107, CardData::Type::Move)}};
        cards.Set(chains);
        engine::World& world = shell.world;
        engine::GameObject* root = world.CreateGameObject("Pages");
        // The root stays inactive while its components are added and their fields filled, so that
        // they come to life with their references already in place.
        root->SetActive(false);
        controller = root->AddComponent<PageController>();
        engine::GameObject* pageObject = ChildOf(world, root, "Page");
        page = pageObject->AddComponent<CardsPage>();
        engine::GameObject* cardTemplate = world.CreateTemplate("Card");
        // The page makes its card containers from this template. The test sets no other source for
        // them and later expects six.
        page->_containerTemplate = cardTemplate->AddComponent<CardContainer>();
        controller->_cardsPage = page;
        controller->_cardsPageObject = pageObject;
        controller->_noCardsPanel = ChildOf(world, root, "NoCards");
        engine::GameObject* panelObject = ChildOf(world, root, "PagePanel");
        panel = panelObject->AddComponent<PageUIPanel>();
        panel->_previousButton = MakeGameButton(world, panelObject, "Previous");
        panel->_nextButton = MakeGameButton(world, panelObject, "Next");
        panel->_currentPageLabel = ChildOf(world, panelObject, "Label")->AddComponent<engine::Text>();
        controller->_pageUIPanel = panel;
        root->SetActive(true);

        // The order matters here. The editor needs its controller before it starts to listen, and
        // the collection needs the controller's page size before the page count can be right.
        editor.pages = controller;
        editor.collection.SetListener(&editor);
        controller->Init(&editor, nullptr);
        editor.collection.SetItemsPerPage(controller->ItemsPerPage());
        for (int32_t id = 101; id <= 107; ++id) editor.collection.AddToCollection(id, 1);
        // Called directly once all seven cards are in, so that the page, label and buttons show
        // the full collection when a test begins.
        controller->OnCollectionChanged();
    }

    // Counts containers by their own active flag, not by the length of the list: page two has one
    // family to show, so the count there is 1.
    int ActiveCards() const {
        int active = 0;
        for (const auto& c : page->CardContainers()) active += c->gameObject()->activeSelf() ? 1 : 0;
        return active;
    }
    // Makes a whole drag in two equal moves, so the pointer travels twice the given distance. A
    // positive value moves left and asks for the next page: Drag(101) goes from x 500 to 399 and
    // then to 298. The height stays at 300.
    void Drag(float distance) {
        engine::PointerEventData data;
        data.position = {500, 300};
        page->OnBeginDrag(data);
        data.position.x -= distance;
        page->OnDrag(data);
        data.position.x -= distance;
        page->OnDrag(data);
        page->OnEndDrag(data);
    }

    // Members are destroyed in reverse order, so the card table declared first outlives the world
    // and the editor built on it.
    ScopedCards cards;
    shell_test::ShellWorld shell;
    PagedEditor editor;
    PageController* controller = nullptr;
    CardsPage* page = nullptr;
    PageUIPanel* panel = nullptr;
};

// Seven families at six to a page give two pages, the second with one card. Page indexes count
// from 1, so index 2 is the last page and matches the label "2/2".
TEST_F(CollectionPages, SevenFamiliesBySixMakeTwoPagesTurnedByButtonsAndDrags) {
    ASSERT_EQ(page->CardContainers().size(), 6u);
    EXPECT_EQ(ActiveCards(), 6);
    EXPECT_EQ(panel->_currentPageLabel->text(), "1/2");
    EXPECT_FALSE(panel->_previousButton->IsEnabled());
    EXPECT_TRUE(panel->_nextButton->IsEnabled());
    EXPECT_FALSE(controller->_noCardsPanel->activeSelf());

    panel->_nextButton->Button()->onClick.Invoke();
    EXPECT_EQ(editor.collection.GetCurrentPageIndex(), 2);
    EXPECT_EQ(ActiveCards(), 1);
    EXPECT_EQ(panel->_currentPageLabel->text(), "2/2");
    EXPECT_FALSE(panel->_nextButton->IsEnabled());
    // Calls the panel directly, since the disabled button should not be relied on to stop the
    // turn. The false stands for the next-page direction, and the index has to stay at 2.
    panel->OnButtonClick(false);
    EXPECT_EQ(editor.collection.GetCurrentPageIndex(), 2) << "no page beyond the last";

    Drag(-50);  // 100 to the right in all: not past the distance
    EXPECT_EQ(editor.collection.GetCurrentPageIndex(), 2);
    // The first move alone covers 101, which is past the distance, while the 100 of the drag
    // before was not. The turn therefore comes during the drag and does not need the second move.
    Drag(-101);  // one page back, though the drag goes on past twice the distance
    EXPECT_EQ(editor.collection.GetCurrentPageIndex(), 1);
    EXPECT_EQ(ActiveCards(), 6);
    Drag(101);
    EXPECT_EQ(editor.collection.GetCurrentPageIndex(), 2);

    // With no families left the controller swaps the two objects: the no-cards panel is shown and
    // the page itself is switched off.
    editor.collection.Clear();
    controller->OnCollectionChanged();
    EXPECT_TRUE(controller->_noCardsPanel->activeSelf());
    EXPECT_FALSE(page->gameObject()->activeSelf());
}

TEST_F(CollectionPages, TheGridFitsTwoRowsOfCardsToThePage) {
    auto* grid = page->gameObject()->AddComponent<engine::GridLayoutGroup>();
    grid->constraintCount = 3;
    grid->spacing = {10, 10};
    page->_pageGrid = grid;
    // The width is built from the answer: three columns of 106 plus two gaps of 10 make 338, so
    // taking the gaps off and dividing by three gives back 106.
    page->UpdateLayout(3 * 106 + 20, 600);
    EXPECT_FLOAT_EQ(grid->cellSize.x, 106);
    EXPECT_FLOAT_EQ(grid->cellSize.y, 147.5f);
}

// Holds a bare filter controller with its own button and marker, and counts how often the
// controller reports a change. Filter buttons are made per test, so a test has just the ones it
// presses.
class FilterPanel : public ::testing::Test {
protected:
    void SetUp() override {
        UITypes::Register();
        DecksTypes::Register();
        engine::GameObject* o = shell.world.CreateGameObject("Filters");
        filters = o->AddComponent<DeckFilterController>();
        filters->_filterButton = MakeGameButton(shell.world, o, "FilterButton");
        // Stands in for the owner of the panel. A press of a filter button and a direct call of a
        // setter both end here, so the count shows which actions notify.
        filters->OnFilterButtonClick = [this] { ++calls; };
    }
    // Makes a filter button of the wanted kind, switched off until its engine button and
    // controller are set. The caller fills in the filter value after this returns, so the value
    // has to be read at the press and not when the button becomes active.
    template <class B>
    B* MakeFilterButton(const std::string& name) {
        engine::GameObject* o = shell.world.CreateGameObject(name);
        o->SetActive(false);
        auto* button = o->AddComponent<B>();
        button->_button = o->AddComponent<engine::Button>();
        button->_filterController = filters;
        o->SetActive(true);
        return button;
    }
    bool Marker() const { return filters->_filterButton->_marker->activeSelf(); }

    shell_test::ShellWorld shell;
    DeckFilterController* filters = nullptr;
    int calls = 0;
};

// The filters are bit masks and start full: 7 is three type bits and 31 is five rarity bits. A
// press flips the button's bit, so Rare (4) takes 31 to 27 and a second press brings back 31.
TEST_F(FilterPanel, ARarityButtonPressedTwiceRestoresTheFilterAndClearResetsAll) {
    EXPECT_EQ(static_cast<int>(filters->TypeFilter()), 7);
    EXPECT_EQ(static_cast<int>(filters->RareFilter()), 31);
    auto* rare = MakeFilterButton<RarityButton>("Rare");
    rare->_rareFilter = Collection::FilterRare::Rare;
    rare->Button()->onClick.Invoke();
    EXPECT_EQ(static_cast<int>(filters->RareFilter()), 27);
    EXPECT_TRUE(rare->IsHighlight());
    EXPECT_EQ(filters->FiltersActive().size(), 1u);
    EXPECT_TRUE(Marker());
    rare->Button()->onClick.Invoke();
    EXPECT_EQ(static_cast<int>(filters->RareFilter()), 31);
    EXPECT_FALSE(rare->IsHighlight());
    EXPECT_TRUE(filters->FiltersActive().empty());
    EXPECT_FALSE(Marker());
    EXPECT_EQ(calls, 2);

    auto* upgradable = MakeFilterButton<UpgradableFilterButton>("Upgradable");
    upgradable->_upgradableFilter = Collection::FilterUpgradable::Upgradable;
    upgradable->Button()->onClick.Invoke();
    EXPECT_EQ(filters->UpgradableFilter(), Collection::FilterUpgradable::Upgradable);
    // Kind 3 ends up as the single bit 4 in the mask, so the stored value is not the enum's own
    // number. This direct call also notifies, as the final count shows.
    filters->SetAmmoFilter(static_cast<CardData::AmmoType>(3));
    EXPECT_EQ(static_cast<int>(filters->AmmoFilter()), 4);
    filters->ClearFilters();
    EXPECT_FALSE(upgradable->IsHighlight());
    EXPECT_TRUE(filters->FiltersActive().empty());
    EXPECT_FALSE(Marker());
    // Clearing sets the four masks to zero, which is not the state a new controller starts in:
    // type and rarity began at 7 and 31. One sum checks all four.
    EXPECT_EQ(static_cast<int>(filters->TypeFilter()) + static_cast<int>(filters->RareFilter()) +
                  static_cast<int>(filters->UpgradableFilter()) + static_cast<int>(filters->AmmoFilter()),
              0);
    // Two presses of Rare, one of Upgradable and the direct ammo call make 4. ClearFilters adds
    // nothing, so an owner that needs to refresh after clearing has to do so itself.
    EXPECT_EQ(calls, 4) << "clearing calls nobody";
}

// Starts from cleared masks, so here the first call of a setter turns a bit on, where from the
// full masks it would turn one off.
TEST_F(FilterPanel, TheMarkerIgnoresAmmoAndSortAndASecondSortLeavesTheFirstLit) {
    filters->ClearFilters();
    filters->SetAmmoFilter(static_cast<CardData::AmmoType>(1));
    EXPECT_FALSE(filters->CheckFilterMarker());
    EXPECT_FALSE(Marker());
    // UseNoMove and Use share one filter bit. The first call sets it and lights the marker, and
    // the second, made with the other type, flips the same bit back and puts the marker out.
    filters->SetTypeFilter(CardData::Type::UseNoMove);
    EXPECT_EQ(filters->TypeFilter(), Collection::FilterType::Use);
    EXPECT_TRUE(Marker());
    filters->SetTypeFilter(CardData::Type::Use);
    EXPECT_FALSE(Marker());
    // The mask was 0, so flipping Legendary gives its bit alone, 16. From the starting 31 the same
    // call would leave 15.
    filters->SetRareFilter(CardData::Rarity::Legendary);
    EXPECT_EQ(static_cast<int>(filters->RareFilter()), 16);

    auto* byLevel = MakeFilterButton<SortTypeButton>("Level");
    byLevel->_sortType = Collection::SortType::Level;
    auto* byEffort = MakeFilterButton<SortTypeButton>("Effort");
    byEffort->_sortType = Collection::SortType::Effort;
    // The controller keeps one sort type and the latest press wins, but the highlight belongs to
    // the button. Pressing Effort does not reach the Level button, so both stay lit.
    byLevel->Button()->onClick.Invoke();
    byEffort->Button()->onClick.Invoke();
    EXPECT_EQ(filters->SortType(), Collection::SortType::Effort);
    EXPECT_TRUE(byLevel->IsHighlight());
    EXPECT_TRUE(byEffort->IsHighlight());
    // Pressing the lit button of the current sort goes back to Default, not to the Level sort
    // chosen before it.
    byEffort->Button()->onClick.Invoke();
    EXPECT_EQ(filters->SortType(), Collection::SortType::Default);
}

// Opening hides the listed objects, and closing brings back just those that were shown before. The
// object that was already off must stay off, so the earlier state has to be remembered and not
// simply switched on. Closing also switches off the panel's own object.
TEST_F(FilterPanel, ThePanelHidesItsObjectsWhileOpen) {
    engine::GameObject* shown = shell.world.CreateGameObject("Shown");
    engine::GameObject* hidden = shell.world.CreateGameObject("Hidden");
    hidden->SetActive(false);
    filters->_objectsToHide = {shown, hidden};
    filters->Toggle(true);
    EXPECT_FALSE(shown->activeSelf());
    filters->Toggle(false);
    EXPECT_TRUE(shown->activeSelf());
    EXPECT_FALSE(hidden->activeSelf());
    EXPECT_FALSE(filters->gameObject()->activeSelf());
}

// A family card's pips: the in-deck row for the family's copy limit, a level
// row above the chain's top at half alpha, and its slivers.
TEST(FamilyCard, DrawsInDeckPipsLevelRowsAndPackSlivers) {
    ScopedCards cards;
    // One chain of two cards, so the family has levels 0 and 1. The card below gets three level
    // rows, which leaves the last one above the chain's top.
    cards.Set({{Card(10, CardData::Type::Use), Card(11, CardData::Type::Use)}});
    shell_test::ShellWorld shell;
    UITypes::Register();
    DecksTypes::Register();
    engine::World& world = shell.world;
    engine::GameObject* o = world.CreateGameObject("Family");
    auto* container = o->AddComponent<CardContainer>();
    auto* levels = ChildOf(world, o, "Levels")->AddComponent<CardLevelsContainer>();
    container->_levels = levels;
    container->_upgradeHighlight = ChildOf(world, o, "Upgradable");
    // Builds one row as the container expects it: a root to switch on and off, a canvas group for
    // the alpha, and the given number of pip objects under the root.
    const auto row = [&](const std::string& name, int pips) {
        CardLevelsContainer::Level level;
        engine::GameObject* r = ChildOf(world, levels->gameObject(), name);
        level.root = r->AddComponent<engine::RectTransform>();
        level.canvasGroup = r->AddComponent<engine::CanvasGroup>();
        for (int i = 0; i < pips; ++i) level.cardsNum.emplace_back(ChildOf(world, r, name + std::to_string(i)));
        return level;
    };
    levels->_levels = {row("L0", 3), row("L1", 3), row("L2", 3)};
    // The in-deck rows have one, two and three pips, so the row for a limit of n copies sits at
    // index n - 1.
    levels->_cardsInDeck = {row("D1", 1), row("D2", 2), row("D3", 3)};
    for (int i = 0; i < 3; ++i) {
        auto* pack = ChildOf(world, o, "Pack" + std::to_string(i))->AddComponent<BigCardContainerPackItem>();
        container->_packItems.emplace_back(pack);
    }

    // The family must be complete before the card is set up from it: first its base card, then
    // three copies of level 0 and one of level 1, then the deck preparation, and last two copies
    // put in the deck.
    auto family = std::make_shared<CardLevelsContainerData2>();
    family->Setup(*CardsDB::Get(10));
    family->AddCard(*CardsDB::Get(10), 3);
    family->AddCard(*CardsDB::Get(11), 1);
    family->PrepareForUseInDeckEditor();
    // An assertion, because a refused add would make the in-deck pip counts below meaningless.
    ASSERT_TRUE(family->AddCardToDeck(10, 2, true));
    container->Setup(family, true);

    const auto shownPips = [](const CardLevelsContainer::Level& level) {
        int shown = 0;
        for (const auto& pip : level.cardsNum) shown += pip->activeSelf() ? 1 : 0;
        return shown;
    };
    EXPECT_TRUE(levels->_cardsInDeck[2].root->gameObject()->activeSelf()) << "the row of three copies";
    EXPECT_FALSE(levels->_cardsInDeck[1].root->gameObject()->activeSelf());
    // The row is chosen by the copy limit and its pips by the copies in the deck, so the row of
    // three is shown with two pips lit.
    EXPECT_EQ(shownPips(levels->_cardsInDeck[2]), 2);
    EXPECT_EQ(shownPips(levels->_levels[0]), 3);
    EXPECT_EQ(shownPips(levels->_levels[1]), 1);
    EXPECT_FLOAT_EQ(levels->_levels[2].canvasGroup->alpha, 0.5f) << "above the chain's top";
    // A level above the chain's top shows no pips, even when it is told that there are two copies.
    levels->_levels[2].UpdateCardsNum(2);
    EXPECT_EQ(shownPips(levels->_levels[2]), 0);
    // Level 0 still shows its three free pips after two copies went into the deck, so the five are
    // 3 + 2.
    EXPECT_TRUE(container->IsUpgradable()) << "level 0 has five copies, free or in the deck";

    // From here the number is drawn as cards lying behind the front one, so n copies show n - 1
    // slivers: 1 gives none and 3 gives two. A negative number is refused with false.
    container->_showNumAsPack = true;
    const auto slivers = [&] {
        int shown = 0;
        for (const auto& pack : container->_packItems) shown += pack->gameObject()->activeSelf() ? 1 : 0;
        return shown;
    };
    container->SetCardsNum(1);
    EXPECT_EQ(slivers(), 0);
    container->SetCardsNum(3);
    EXPECT_EQ(slivers(), 2);
    EXPECT_FALSE(container->SetCardsNum(-1));
}

}  // namespace
