// The card collection model: families by level with their free and in-deck
// counts, the filtered list in its one order, pages, and what the editor
// listening to it is told.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/Exceptions.h"
#include "decks/CardsCollectionData2.h"
#include "decks/DeckEditorContracts.h"
#include "decks/DeckCardsFixture.h"

namespace korvane_cards_collection_test {

using namespace decks_test;
using KorvaneCommon::UI::CardLevelsContainerData2;
using KorvaneCommon::UI::CardsCollectionData2;
using Collection = CardsCollectionData2;
using Strings = std::vector<std::string>;
using Type = CardData::Type;
using Rarity = CardData::Rarity;
using Range = WeaponData::AttackRange;

// Three moves in a chain of three (limit 3), a two-level ranged attack firing
// ammunition 1 (limit 2), a ranged weapon firing 15 (limit 0), a melee attack
// firing 21 (limit -1), equipment without weapon, and two single moves.
struct CollectionCards : ScopedCards {
    // The weapons are made first because the cards point to them. Both levels of the attack share
    // one weapon and one limit, so a test on that family does not depend on which level is asked.
    CollectionCards() {
        const WeaponData* slugs = Weapon(1, Range::Ranged);
        const WeaponData* buffCast = Weapon(15, Range::Ranged);
        const WeaponData* grenade = Weapon(21, Range::Melee);
        CardData attack = WeaponCard(201, Type::Use, slugs, 2);
        CardData attack2 = WeaponCard(202, Type::Use, slugs, 2);
        attack.rarity = attack2.rarity = Rarity::Rare;
        CardData buff = WeaponCard(301, Type::ActiveEquip, buffCast, 0);
        buff.rarity = Rarity::Uncommon;
        CardData melee = WeaponCard(401, Type::UseNoMove, grenade, -1);
        melee.rarity = Rarity::Legendary;
        // Each inner list is one upgrade chain, lowest level first, so the seven lists make seven
        // families. The tests name them by their first ids: 101, 201, 301, 401, 501, 601 and 602.
        Set({{Card(101, Type::Move), Card(102, Type::Move, Rarity::Uncommon), Card(103, Type::Move, Rarity::Rare)},
             {attack, attack2},
             {buff},
             {melee},
             {Card(501, Type::Equip, Rarity::Epic)},
             {Card(601, Type::Move)},
             {Card(602, Type::Move)}});
    }
};

// Writes each notification down by name in the order it arrives, so a test can compare the whole
// sequence and catch an extra, missing or swapped call.
struct Recorder : Collection::IListener {
    Strings calls;
    void OnCollectionChanged() override { calls.push_back("collection"); }
    void OnPageChanged() override { calls.push_back("page"); }
    void OnSortChanged() override { calls.push_back("sort"); }
};

// Counts changes reported by a single family. This listener is separate from the collection's, and
// a test has to attach it to the family itself.
struct FamilyRecorder : CardLevelsContainerData2::IListener {
    int calls = 0;
    void OnDataChanged(CardLevelsContainerData2*) override { ++calls; }
};

// An editor that only keeps viewed marks.
struct ViewedMarks : KorvaneCommon::UI::IArmorsDeckEditor {
    std::set<int32_t> viewed;
    bool IsNewDeckEditor() const override { return true; }
    KorvaneCommon::UI::ICardScrollView* CardsScrollView() const override { return nullptr; }
    KorvaneCommon::UI::IDeckContainer* CurrentDeck() const override { return nullptr; }
    korv::engine::Ref<KorvaneCommon::UI::CardUI> DetailedDeckCard() const override { return nullptr; }
    float DetailedHorizontalOffsetForHints() const override { return 0; }
    korv::engine::Ref<korv::engine::GameObject> DetailedCardRoot() const override { return nullptr; }
    AccountData* Account() const override { return nullptr; }
    std::shared_ptr<CardLevelsContainerData2> CurrentContainer() const override { return nullptr; }
    CardsCollectionData2* CardsCollectionData() const override { return nullptr; }
    void AddCard(int32_t, int32_t) override {}
    void CardsRemoved(int32_t, int32_t) override {}
    void UpdateCards() override {}
    void FillDeckOnUnlock(KorvaneCommon::UI::IDeckContainer*) override {}
    void SetCurrentDeck(KorvaneCommon::UI::IDeckContainer*) override {}
    // The viewed filter asks this for a card id. The other overrides exist only because the
    // interface is abstract, and they return null, zero or do nothing.
    bool IsCardViewed(int32_t cardId) override { return viewed.count(cardId) != 0; }
    void RemoveCardFromDeck(int32_t, int32_t, int32_t) override {}
    void AddCardToDeck(int32_t, int32_t, int32_t) override {}
};

// Reduces families to their first-level ids, in list order. The first level comes from the chain,
// so a family started with card 102 still shows up as 101.
std::vector<int32_t> FirstIds(const std::vector<Collection::Family>& families) {
    std::vector<int32_t> ids;
    for (const auto& f : families) ids.push_back(f->GetFirstLevelCardId());
    return ids;
}

// One copy of every family, added in an order unlike the sorted one.
void AddEveryFamily(Collection& c) {
    // Relies on the page size still being 0 and on no filter being set, so that all seven families
    // end up in both the full and the filtered list.
    for (int32_t id : {602, 401, 101, 501, 201, 601, 301}) c.AddToCollection(id, 1);
}

// ---- families ----

TEST(CardsCollectionFamily, ASingleLevelIsItsOwnFirstAndTopLevel) {
    CollectionCards cards;
    CardLevelsContainerData2 family;
    family.Setup(*CardsDB::Get(601));
    EXPECT_EQ(family.GetFirstLevelCardId(), 601);
    // Setup alone stores no counts. The next line shows that the highest owned card then falls
    // back to the initial card instead of being null.
    EXPECT_TRUE(family.GetCards().empty()) << "the initial card becomes a key when it is added";
    EXPECT_EQ(family.GetMaxLevelOwnedCard(), CardsDB::Get(601));
    family.AddCard(*CardsDB::Get(601), 2);
    EXPECT_EQ(family.GetCardsNum(601), 2);
    // A card without a key gives -1, which keeps "not in this family" apart from a level that is
    // present with 0 copies.
    EXPECT_EQ(family.GetCardsNum(101), -1);
    family.AddCard(*CardsDB::Get(101), 5);
    EXPECT_FALSE(family.Contains(101)) << "a card off the chain is not added";
}

TEST(CardsCollectionFamily, AHigherLevelAddedFirstMakesOneFamilyWithEveryLevelAKey) {
    CollectionCards cards;
    Collection c;
    // Adding level 102 first fixes it as the initial card for good. Card 101 then finds the same
    // family through its chain, so the collection keeps one family and not two.
    c.AddToCollection(102, 2);
    c.AddToCollection(101, 1);
    ASSERT_EQ(c.FullCollection().size(), 1u);
    const auto& family = c.FullCollection()[0];
    EXPECT_EQ(family->GetInitialCard()->id, 102);
    EXPECT_EQ(family->GetFirstLevelCardId(), 101);
    // Level 103 was never added, yet it has a key with 0 copies: adding one card of a chain
    // creates keys for the other levels too.
    EXPECT_EQ(family->GetCards(), (korv::Dictionary<int32_t, int32_t>{{103, 0}, {101, 1}, {102, 2}}));
    EXPECT_EQ(c.FindContainerByFirstCard(101), family);
    EXPECT_EQ(c.FindContainerByInitialCard(102), family);
    // The three lookups differ. By first card matches the lowest level, by initial card matches
    // only the card that started the family, and FindContainerData accepts any level key.
    EXPECT_EQ(c.FindContainerByInitialCard(101), nullptr);
    EXPECT_EQ(c.FindContainerData(103), family);
}

TEST(CardsCollectionFamily, ALimitBelowOneGivesThree) {
    CollectionCards cards;
    // Cards 301 and 401 carry limits of 0 and -1, and both come out as 3. Limits of 1 or more are
    // kept, as the 2 of card 201 shows.
    const std::vector<std::pair<int32_t, int32_t>> limits = {{101, 3}, {201, 2}, {301, 3}, {401, 3}};
    for (const auto& [id, limit] : limits) {
        CardLevelsContainerData2 family;
        family.Setup(*CardsDB::Get(id));
        EXPECT_EQ(family.GetMaxCardsNumInDeck(), limit) << "card " << id << " limits " << CardsDB::Get(id)->amountRestriction;
        family.Clear();
        // A cleared family has no card to read a limit from, so it answers -1 rather than the
        // default of 3.
        EXPECT_EQ(family.GetMaxCardsNumInDeck(), -1);
    }
}

TEST(CardsCollectionFamily, DeckMovesKeepToTheFamilysLimitAndTellNoListener) {
    CollectionCards cards;
    CardLevelsContainerData2 family;
    family.Setup(*CardsDB::Get(201));
    // Three free copies are more than the limit of 2, so the refusal further down comes from the
    // limit and not from a lack of copies.
    family.AddCard(*CardsDB::Get(201), 3);
    FamilyRecorder listener;
    family.SetListener(&listener);
    EXPECT_FALSE(family.AddCardToDeck(201, 1, false)) << "outside deck-editor mode";
    EXPECT_EQ(family.GetCardsInDeck(), -1);
    // Creates the deck counts. Until this call the family refuses deck moves and reports -1 cards
    // in the deck.
    family.PrepareForUseInDeckEditor();
    EXPECT_TRUE(family.AddCardToDeck(201, 1, false));
    // Level 202 has no free copy, yet the move succeeds: AddCardToDeck checks the deck limit, not
    // the free copies. A caller that moves a copy has to lower the free count itself with
    // DecreaseCardsNum.
    EXPECT_TRUE(family.AddCardToDeck(202, 1, false));
    // The limit is shared by the levels: one copy of 201 and one of 202 already make 2, so a third
    // copy of either is refused.
    EXPECT_FALSE(family.AddCardToDeck(201, 1, false)) << "the limit of 2 is reached";
    EXPECT_EQ(*family.GetCardsDeck(), (korv::Dictionary<int32_t, int32_t>{{201, 1}, {202, 1}}));
    EXPECT_TRUE(family.AddCardToDeck(201, -1, false)) << "taking a copy back always works";
    // The deck holds one copy of 202 at this point. With the last argument true the count is set
    // to 1 again, where adding would have made it 2.
    EXPECT_TRUE(family.AddCardToDeck(202, 1, true)) << "loading sets the count";
    // Taking back the last copy leaves the key 201 in place with a count of 0.
    EXPECT_EQ(*family.GetCardsDeck(), (korv::Dictionary<int32_t, int32_t>{{201, 0}, {202, 1}}));
    // Several deck counts changed, but the listener hears only of changes to the free copies. Code
    // that shows deck counts must refresh them itself.
    EXPECT_EQ(listener.calls, 0);
}

TEST(CardsCollectionFamily, DecreasingBeyondTheFreeCopiesChangesNothing) {
    CollectionCards cards;
    CardLevelsContainerData2 family;
    family.Setup(*CardsDB::Get(101));
    family.AddCard(*CardsDB::Get(101), 2);
    FamilyRecorder listener;
    family.SetListener(&listener);
    // Asking for 3 when 2 are free is refused as a whole. The count is not cut down to 0, and the
    // listener is not called.
    EXPECT_FALSE(family.DecreaseCardsNum(101, 3));
    EXPECT_FALSE(family.DecreaseCardsNum(601, 1)) << "no key";
    EXPECT_EQ(family.GetCardsNum(101), 2);
    EXPECT_EQ(listener.calls, 0);
    EXPECT_TRUE(family.DecreaseCardsNum(101, 2));
    family.IncreaseCardsNum(102, 4);
    // Without an id the free copies of the levels are summed: 0 of card 101 plus 4 of card 102.
    // The two successful changes made one call each.
    EXPECT_EQ(family.GetCardsNum(), 4);
    EXPECT_EQ(listener.calls, 2);
}

TEST(CardsCollectionFamily, TheHighestOwnedLevelCountsFreeCopiesAndTheDeck) {
    CollectionCards cards;
    CardLevelsContainerData2 family;
    family.Setup(*CardsDB::Get(102));
    // Adding 0 copies creates the level keys without giving an owned card, which the fallback to
    // the initial card needs to be visible.
    family.AddCard(*CardsDB::Get(102), 0);
    EXPECT_EQ(family.GetMaxLevelOwnedCard(), CardsDB::Get(102)) << "no copy anywhere: the initial card";
    // An owned level beats the initial card even when it is lower: one copy of 101 is preferred to
    // the initial 102, of which there is none.
    family.IncreaseCardsNum(101, 1);
    EXPECT_EQ(family.GetMaxLevelOwnedCard(), CardsDB::Get(101));
    family.PrepareForUseInDeckEditor();
    family.AddCardToDeck(103, 1, false);
    EXPECT_EQ(family.GetMaxLevelOwnedCard(), CardsDB::Get(103)) << "a copy only in the deck";
}

// ---- the collection ----

struct ListenerCase {
    // One row of the table below: "before" prepares the collection, "act" is the operation under
    // test, and "calls" and "page" are what must be seen after it. Calls made during "before" are
    // not counted.
    const char* name;
    std::function<void(Collection&)> before;
    std::function<void(Collection&)> act;
    Strings calls;
    int32_t page = 0;
};

TEST(CardsCollectionData2, TellsItsListenerWhatEachOperationChanged) {
    CollectionCards cards;
    // The order inside each expected list matters. A new family reports the page before the
    // collection, another sort type reports the page on both sides of the sort, and a clear
    // reports only the page.
    const std::vector<ListenerCase> cases = {
        {"a new family", [](Collection&) {}, [](Collection& c) { c.AddToCollection(101, 1); }, {"page", "collection"}},
        {"another level of a family", [](Collection& c) { c.AddToCollection(102, 1); },
         [](Collection& c) { c.AddToCollection(101, 1); }, {"collection"}},
        {"the stored sort type", [](Collection&) {}, [](Collection& c) { c.SetSortType(Collection::SortType::Default); }, {}},
        {"another sort type", [](Collection&) {}, [](Collection& c) { c.SetSortType(Collection::SortType::Rarity); },
         {"page", "sort", "page"}},
        {"two of seven families removed on page 2 (size 3)",
         [](Collection& c) {
             AddEveryFamily(c);
             c.SetItemsPerPage(3);
             c.NextPage();
             c.NextPage();
         },
         [](Collection& c) {
             // Page 2 holds only 602. Removing it leaves six families on two pages, so the page
             // drops to 1 and is reported before the collection. Removing 601 leaves five, still
             // two pages, so only the collection is reported.
             c.RemoveFromCollection(c.FindContainerByFirstCard(602).get());
             c.RemoveFromCollection(c.FindContainerByFirstCard(601).get());
         },
         {"page", "collection", "collection"},
         1},
        {"PrevPage on page 0", [](Collection& c) {
             // Sets a real page size, so that the refusal comes from standing on the first page.
             // The row after this one repeats the call with the size left at 0.
             AddEveryFamily(c);
             c.SetItemsPerPage(3);
         },
         [](Collection& c) { EXPECT_FALSE(c.PrevPage()); }, {}},
        {"PrevPage at page size 0", [](Collection& c) { AddEveryFamily(c); }, [](Collection& c) { EXPECT_FALSE(c.PrevPage()); }, {}},
        {"a filter", [](Collection& c) { AddEveryFamily(c); },
         [](Collection& c) { c.AplyFilter(Collection::FilterRare::Rare, Collection::FilterType::All); }, {"sort"}},
        {"a clear", [](Collection& c) { AddEveryFamily(c); }, [](Collection& c) { c.Clear(); }, {"page"}},
    };
    for (const ListenerCase& test : cases) {
        Collection c;
        Recorder recorder;
        c.SetListener(&recorder);
        test.before(c);
        // The recorder is attached before the setup runs, so its calls have to be dropped here or
        // they would be mixed with those of the operation.
        recorder.calls.clear();
        test.act(c);
        EXPECT_EQ(recorder.calls, test.calls) << test.name;
        EXPECT_EQ(c.CurrentPage(), test.page) << test.name;
    }
}

TEST(CardsCollectionData2, ACaseAFamilyTellsItsOwnListener) {
    CollectionCards cards;
    Collection c;
    c.AddToCollection(101, 1);
    FamilyRecorder listener;
    c.FullCollection()[0]->SetListener(&listener);
    // Card 103 belongs to the family that already exists, so its free count rises and the family's
    // own listener is told once.
    c.AddToCollection(103, 2);
    EXPECT_EQ(listener.calls, 1);
    EXPECT_EQ(c.FullCollection()[0]->GetCardsNum(103), 2);
    // Detaches the listeners of the families. The next addition still changes the count, but the
    // recorder stays at 1.
    c.RemoveCardDataListeners();
    c.AddToCollection(101, 1);
    EXPECT_EQ(listener.calls, 1);
}

// One row of the filter table: the values passed to ApplyFilter, and the first-level ids that must
// remain, in order.
struct FilterCase {
    const char* name;
    Collection::FilterRare rare;
    Collection::FilterType type;
    Collection::FilterViewed viewed;
    Collection::FilterAmmo ammo;
    std::vector<int32_t> kept;
};

TEST(CardsCollectionData2, FiltersKeepTheFamiliesThatPassInFirstLevelOrder) {
    using R = Collection::FilterRare;
    using T = Collection::FilterType;
    using V = Collection::FilterViewed;
    using A = Collection::FilterAmmo;
    CollectionCards cards;
    // Filter values are bit masks, so two of them can be joined into one that keeps a family
    // matching either. The casts are needed because the enums have no operator for this.
    const auto rareOrEpic = static_cast<R>(static_cast<int32_t>(R::Rare) | static_cast<int32_t>(R::Epic));
    // The low fourteen bits set together. This is not the same as All: All lets every family
    // through, even one without a weapon, while this mask keeps only families whose ammunition has
    // a bit in it.
    const auto everyAmmo = static_cast<A>(0x3FFF);
    // This mask also keeps 301 and 401, whose types are ActiveEquip and UseNoMove, so one filter
    // bit can cover more than one card type.
    const auto useOrEquip = static_cast<T>(static_cast<int32_t>(T::Use) | static_cast<int32_t>(T::Equip));
    const std::vector<FilterCase> cases = {
        {"nothing", R::All, T::All, V::All, A::All, {101, 201, 301, 401, 501, 601, 602}},
        {"rare or epic", rareOrEpic, T::All, V::All, A::All, {201, 501}},
        {"legendary", R::Legendary, T::All, V::All, A::All, {401}},
        {"every ammunition bit: 15, 21 and none never pass", R::All, T::All, V::All, everyAmmo, {201}},
        {"slugs only", R::All, T::All, V::All, A::Slugs, {201}},
        {"heavy slugs only", R::All, T::All, V::All, A::HeavySlugs, {}},
        {"moves", R::All, T::Move, V::All, A::All, {101, 601, 602}},
        {"uses or equipment", R::All, useOrEquip, V::All, A::All, {201, 301, 401, 501}},
        {"unviewed (101 and 601 viewed)", R::All, T::All, V::Unviewed, A::All, {201, 301, 401, 501, 602}},
        {"unviewed moves", R::All, T::Move, V::Unviewed, A::All, {602}},
    };
    ViewedMarks editor;
    // Marks are stored by card id. Only the families 101 and 601 count as viewed, and rows whose
    // viewed filter is All ignore them.
    editor.viewed = {101, 601};
    for (const FilterCase& test : cases) {
        Collection c;
        AddEveryFamily(c);
        c.ApplyFilter(test.rare, test.type, test.viewed, Collection::FilterUpgradable::All, &editor, test.ammo);
        EXPECT_EQ(FirstIds(c.FilteredCollection()), test.kept) << test.name;
        // Filtering rebuilds only the filtered list, so the full one must still hold all seven
        // families.
        EXPECT_EQ(c.FullCollection().size(), 7u) << test.name;
    }
}

TEST(CardsCollectionData2, TheUpgradableFilterCountsFreeCopiesOfTheInitialCardOnly) {
    CollectionCards cards;
    Collection c;
    c.AddToCollection(201, 2);
    c.AddToCollection(102, 1);
    // Five free copies of 101 do not help this family. It was started with 102, and only that
    // card's single copy is looked at, which is below the two needed.
    c.AddToCollection(101, 5);
    c.AddToCollection(601, 4);
    auto upgradable = [&c] {
        c.ApplyFilter(Collection::FilterRare::All, Collection::FilterType::All, Collection::FilterViewed::All,
                      Collection::FilterUpgradable::Upgradable, nullptr, Collection::FilterAmmo::All);
        return FirstIds(c.FilteredCollection());
    };
    EXPECT_EQ(upgradable(), (std::vector<int32_t>{201})) << "102 has one copy of itself; 601 has no greater level";
    // Puts every family into deck-editor mode. Without it the AddCardToDeck below would be
    // refused.
    c.PrepareForUseInDeckEditor();
    const auto family = c.FindContainerByFirstCard(201);
    ASSERT_TRUE(family->AddCardToDeck(201, 1, false));
    // The second half of moving a copy into the deck. The free count of 201 goes from 2 to 1, so
    // the family no longer passes, although two copies are still owned.
    ASSERT_TRUE(family->DecreaseCardsNum(201, 1));
    EXPECT_EQ(upgradable(), (std::vector<int32_t>{})) << "one of the two copies lies in the deck";
}

TEST(CardsCollectionData2, ANewFamilyJoinsTheFilteredListUntilTheFiltersAreAppliedAgain) {
    CollectionCards cards;
    Collection c;
    c.AddToCollection(101, 1);
    c.AplyFilter(Collection::FilterRare::All, Collection::FilterType::Move);
    // Neither 501 nor 201 is a move, yet both enter the filtered list, at their sorted places
    // rather than at the end. The filter is not checked when a family is added.
    c.AddToCollection(501, 1);
    c.AddToCollection(201, 1);
    EXPECT_EQ(FirstIds(c.FilteredCollection()), (std::vector<int32_t>{101, 201, 501}));
    c.AplyFilter(Collection::FilterRare::All, Collection::FilterType::Move);
    EXPECT_EQ(FirstIds(c.FilteredCollection()), (std::vector<int32_t>{101}));
}

TEST(CardsCollectionData2, SevenFamiliesOnPagesOfThree) {
    CollectionCards cards;
    Collection c;
    AddEveryFamily(c);
    EXPECT_EQ(c.GetPagesCount(), 0) << "before the page size is set";
    c.SetItemsPerPage(3);
    // Seven families on pages of three need a third, partly filled page: 3, 3 and 1.
    EXPECT_EQ(c.GetPagesCount(), 3);
    EXPECT_EQ(FirstIds(c.GetCurrentPage()), (std::vector<int32_t>{101, 201, 301}));
    EXPECT_TRUE(c.NextPage());
    EXPECT_TRUE(c.NextPage());
    EXPECT_FALSE(c.NextPage()) << "page 2 is the last";
    // GetCurrentPageIndex counts from one, while CurrentPage counts from zero, so the last page is
    // 3 here and 2 there.
    EXPECT_EQ(c.GetCurrentPageIndex(), 3);
    EXPECT_EQ(FirstIds(c.GetCurrentPage()), (std::vector<int32_t>{602}));
    // A filter keeps the page; asking for it brings the page back into range.
    Recorder recorder;
    c.SetListener(&recorder);
    c.AplyFilter(Collection::FilterRare::All, Collection::FilterType::Move);
    EXPECT_EQ(c.CurrentPage(), 2);
    // The three moves fit on one page, so page 2 no longer exists. GetCurrentPage goes back to
    // page 0 and reports it, which means that this getter can change state and call the listener.
    EXPECT_EQ(FirstIds(c.GetCurrentPage()), (std::vector<int32_t>{101, 601, 602}));
    EXPECT_EQ(c.CurrentPage(), 0);
    EXPECT_EQ(recorder.calls, (Strings{"sort", "page"}));
    EXPECT_FALSE(c.PrevPage());
}

TEST(CardsCollectionData2, SetCurrentPageCardCountsInTheFullList) {
    CollectionCards cards;
    Collection c;
    AddEveryFamily(c);
    // With page size 0 there is no page to work out, so the call must leave the page alone.
    c.SetCurrentPageCard(602);
    EXPECT_EQ(c.CurrentPage(), 0) << "nothing at page size 0";
    c.SetItemsPerPage(2);
    c.AplyFilter(Collection::FilterRare::All, Collection::FilterType::Move);
    // The full list in order: 101 201 301 401 501 601 602.
    c.SetCurrentPageCard(602);
    // 602 is at index 6, and 6 / 2 gives page 3. The filtered list has only two pages at this
    // size, so the page can lie beyond it until GetCurrentPage corrects it.
    EXPECT_EQ(c.CurrentPage(), 3) << "position 6 in the full list, though the filtered list has three families";
    // The search looks at the level keys of each family. Card 103 is therefore found in the family
    // of 101, at index 0.
    c.SetCurrentPageCard(103);
    EXPECT_EQ(c.CurrentPage(), 0) << "a level key of the first family";
    c.SetCurrentPageCard(999);
    EXPECT_EQ(c.CurrentPage(), 0) << "no family holds it";
}

TEST(CardsCollectionData2, NoSortTypeChangesTheOrderAndClearLeavesNew) {
    CollectionCards cards;
    Collection c;
    EXPECT_EQ(c.CurrentSortType(), Collection::SortType::Default);
    AddEveryFamily(c);
    const std::vector<int32_t> order = FirstIds(c.FilteredCollection());
    EXPECT_EQ(order, (std::vector<int32_t>{101, 201, 301, 401, 501, 601, 602}));
    // Sort types are stored and reported to the listener, but the list stays in first-level order
    // for each of them.
    for (auto type : {Collection::SortType::Effort, Collection::SortType::Rarity, Collection::SortType::Upgrade}) {
        c.SetSortType(type);
        EXPECT_EQ(FirstIds(c.FilteredCollection()), order);
    }
    // The special card is only remembered here: 602 stays last instead of moving to the front.
    c.SetSpecialFirstCardId(602);
    EXPECT_EQ(FirstIds(c.FilteredCollection()), order);
    // Keeps its own reference to the family, so that it can still be examined after the collection
    // has dropped it.
    const auto family = c.FindContainerByFirstCard(101);
    c.Clear();
    // A new collection starts with Default, but a cleared one is left with New, so clearing does
    // not bring back the initial state.
    EXPECT_EQ(c.CurrentSortType(), Collection::SortType::New);
    EXPECT_EQ(c.SpecialFirstCardId(), -1);
    EXPECT_TRUE(c.FullCollection().empty() && c.FilteredCollection().empty());
    EXPECT_TRUE(family->GetCards().empty()) << "a family held elsewhere is cleared, not lost";
}

TEST(CardsCollectionData2, AnUnknownCardIsRefusedWithTheTablesError) {
    CollectionCards cards;
    Collection c;
    // Id 999 is missing from the card table and 0 is not accepted as an id, hence two different
    // exceptions. Both are thrown before the collection changes, so no half-made family stays
    // behind.
    EXPECT_THROW(c.AddToCollection(999, 1), korv::KeyNotFoundException);
    EXPECT_THROW(c.AddToCollection(0, 1), korv::ArgumentException);
    EXPECT_TRUE(c.FullCollection().empty());
    // Removing null does nothing and must not throw. The test would fail on an exception here.
    c.RemoveFromCollection(nullptr);
}

}  // namespace korvane_cards_collection_test
