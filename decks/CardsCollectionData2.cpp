/*
 * Keeps two lists of shared families: the full list in order of arrival, and a filtered list
 * sorted by first-level card id, from which pages are cut by index. Adding a family and filtering
 * both sort the filtered list again, so paging can rely on its order. Changes are reported to a
 * single listener, if one is set, from within the call itself, so one operation may send several
 * notices. SetItemsPerPage has to come before paging, as the page size starts at 0.
 */
#include "decks/CardsCollectionData2.h"

#include <algorithm>

#include "core/Exceptions.h"
#include "data/tables/CardsDB.h"
#include "decks/DeckEditorContracts.h"

namespace KorvaneCommon::UI {

using KorvaneServer::GameData::CardData;
using KorvaneServer::GameData::CardsDB;

namespace {

using Family = CardsCollectionData2::Family;

// Strictly less, as the sort functions require; families with equal ids count as equivalent and
// keep their order.
bool ByFirstLevel(const Family& a, const Family& b) { return a->GetFirstLevelCardId() < b->GetFirstLevelCardId(); }

// A stable sort. The list is sorted between operations, so mostly one
// appended family is out of place: it goes after the families of its key.
void SortByFirstLevel(std::vector<Family>& families) {
    const auto unsorted = std::is_sorted_until(families.begin(), families.end(), ByFirstLevel);
    if (unsorted == families.end()) return;
    // Only the last family is out of place, so it is rotated into position. With ids 10, 20, 30,
    // 20, upper_bound finds the 30, and the new 20 lands just before it, behind the older 20.
    if (unsorted + 1 == families.end())
        std::rotate(std::upper_bound(families.begin(), unsorted, *unsorted, ByFirstLevel), unsorted, families.end());
    else
        std::stable_sort(families.begin(), families.end(), ByFirstLevel);
}

bool Has(int32_t bits, int32_t bit) { return (bits & bit) != 0; }

// Cards without a weapon fail once an ammunition filter is on. Type 8 tests 1 << 7 = 128,
// SniperBullet.
bool PassesAmmo(const CardData& card, int32_t ammo) {
    if (!card.weapon) return false;
    // Only the ammunition types Slugs 1 to RotaryCannon 14 have a filter bit.
    const int32_t type = card.weapon->ammoType;
    if (type < 1 || type > 14) return false;
    return Has(ammo, 1 << (type - 1));
}

// The first kind that matches decides; a card of none of the three kinds fails whenever a type
// filter is on.
bool PassesType(const CardData& card, int32_t type) {
    using F = CardsCollectionData2::FilterType;
    if (card.IsUse()) return Has(type, static_cast<int32_t>(F::Use));
    if (card.IsMove()) return Has(type, static_cast<int32_t>(F::Move));
    if (card.IsEquip()) return Has(type, static_cast<int32_t>(F::Equip));
    return false;
}

}  // namespace

void CardsCollectionData2::AddToCollection(int32_t cardId, int32_t num) {
    Family found;
    bool onChain = false;
    // Each family is asked for the card itself and then for its upgrade chain; the first family to
    // match either way ends the search.
    for (const Family& family : _fullCollection) {
        if (family->Contains(cardId)) {
            found = family;
            break;
        }
        const CardData* initial = family->GetInitialCard();
        if (initial && initial->IsOneOfLevelUpgrade(cardId)) {
            found = family;
            onChain = true;
            break;
        }
    }
    // Looked up before either list is touched, so a refused id leaves the collection as it was.
    const CardData* card = CardsDB::Get(cardId);
    if (!card) throw korv::ArgumentException("Card id 0 names no card to add to the collection");
    if (found && !onChain) {
        found->IncreaseCardsNum(*card, num);
    } else if (found) {
        found->AddCard(*card, num);
        // Resort sends OnPageChanged, so the listener hears about the page before
        // OnCollectionChanged.
        Resort();
    } else {
        auto family = std::make_shared<CardLevelsContainerData2>();
        family->Setup(*card);
        _collection.push_back(family);
        _fullCollection.push_back(family);
        family->AddCard(*card, num);
        Resort();
    }
    NotifyCollectionChanged();
}

void CardsCollectionData2::RemoveFromCollection(CardLevelsContainerData2* container) {
    if (!container) return;
    // Cleared while the lists still hold it. After both drops the family may be destroyed unless
    // someone else shares it, so container must not be dereferenced from there on; drop itself
    // merely compares addresses.
    container->Clear();
    auto drop = [container](std::vector<Family>& list) {
        auto at = std::find_if(list.begin(), list.end(), [container](const Family& f) { return f.get() == container; });
        if (at != list.end()) list.erase(at);
    };
    drop(_collection);
    drop(_fullCollection);
    // Widened to 64 bits so that the product cannot overflow. Page 2 with 3 per page starts at 6;
    // if 6 families remain, 6 >= 6 steps back to page 1.
    if (_currentPage > 0 && static_cast<int64_t>(_currentPage) * _itemsPerPage >= static_cast<int64_t>(_collection.size())) {
        --_currentPage;
        NotifyPageChanged();
    }
    NotifyCollectionChanged();
}

CardsCollectionData2::Family CardsCollectionData2::FindContainerData(int32_t cardId) const {
    for (const Family& family : _fullCollection)
        if (family->Contains(cardId)) return family;
    return nullptr;
}

CardsCollectionData2::Family CardsCollectionData2::FindContainerByInitialCard(int32_t initialCardId) const {
    for (const Family& family : _fullCollection)
        if (family->GetInitialCard() && family->GetInitialCard()->id == initialCardId) return family;
    return nullptr;
}

CardsCollectionData2::Family CardsCollectionData2::FindContainerByFirstCard(int32_t firstCardId) const {
    for (const Family& family : _fullCollection)
        if (family->GetFirstLevelCardId() == firstCardId) return family;
    return nullptr;
}

void CardsCollectionData2::ApplyFilter(FilterRare rare, FilterType type, FilterViewed viewed, FilterUpgradable upgradable,
                                       IArmorsDeckEditor* armorsDeckEditor, FilterAmmo ammo) {
    // Checked before the filtered list is emptied, so the exception leaves it intact.
    if (viewed == FilterViewed::Unviewed && !armorsDeckEditor)
        throw korv::ArgumentNullException("The unviewed filter needs the deck editor that keeps the viewed marks");
    const auto rareBits = static_cast<int32_t>(rare);
    const auto typeBits = static_cast<int32_t>(type);
    const auto ammoBits = static_cast<int32_t>(ammo);
    // The initial card stands for the whole family in these tests. A family without one is left
    // out even when no filter is on.
    auto passes = [&](const CardLevelsContainerData2& family) {
        const CardData* card = family.GetInitialCard();
        if (!card) return false;
        // The rarity is a bit position: rarity 3 gives 1 << 3 = 8, Epic. Several set bits let
        // through any of those rarities.
        if (rareBits != 0 && !Has(rareBits, 1 << static_cast<int32_t>(card->rarity))) return false;
        if (ammoBits != 0 && !PassesAmmo(*card, ammoBits)) return false;
        if (typeBits != 0 && !PassesType(*card, typeBits)) return false;
        if (viewed == FilterViewed::Unviewed && armorsDeckEditor->IsCardViewed(card->id)) return false;
        // Needs two copies of the initial card itself; copies of the family's other levels do not
        // count.
        if (upgradable == FilterUpgradable::Upgradable &&
            (family.GetCards().GetValueOrDefault(card->id) < 2 || !card->IsUpgradable()))
            return false;
        return true;
    };
    // The survivors arrive in the full list's order, so they must be sorted before a page is cut.
    // A page that is now too high is corrected in GetCurrentPage.
    _collection.clear();
    for (const Family& family : _fullCollection)
        if (passes(*family)) _collection.push_back(family);
    SortByFirstLevel(_collection);
    NotifySortChanged();
}

void CardsCollectionData2::AplyFilter(FilterRare rare, FilterType type) {
    ApplyFilter(rare, type, FilterViewed::All, FilterUpgradable::All, nullptr, FilterAmmo::All);
}

void CardsCollectionData2::SetSortType(SortType type) {
    if (type == _currentSortType) return;
    _currentSortType = type;
    _currentPage = 0;
    Resort();
    NotifySortChanged();
    NotifyPageChanged();
}

void CardsCollectionData2::SetSpecialFirstCardId(int32_t specialFirstCardId) {
    // Unlike SetSortType, this keeps the current page and notifies even when the id has not
    // changed.
    _specialFirstCardId = specialFirstCardId;
    Resort();
    NotifySortChanged();
    NotifyPageChanged();
}

void CardsCollectionData2::SetItemsPerPage(int32_t itemsPrePage) {
    _currentPage = 0;
    _itemsPerPage = itemsPrePage;
}

int32_t CardsCollectionData2::GetPagesCount() const {
    if (_itemsPerPage < 1) return 0;
    const auto count = static_cast<int32_t>(_collection.size());
    // Rounds up without floating point: 7 families at 3 per page give 2 full pages plus 1 for the
    // remainder.
    return count / _itemsPerPage + (count % _itemsPerPage != 0 ? 1 : 0);
}

bool CardsCollectionData2::NextPage() {
    // Moves on while the next page's first index lies inside the list. With 7 families at 3 per
    // page, page 1 advances as 6 < 7, and page 2 stays as 9 >= 7.
    if (static_cast<int64_t>(_itemsPerPage) * (_currentPage + 1) >= static_cast<int64_t>(_collection.size())) return false;
    ++_currentPage;
    NotifyPageChanged();
    return true;
}

bool CardsCollectionData2::PrevPage() {
    // Page size x (page - 1) is 0 at page size 0, so the page itself is checked too.
    if (_currentPage < 1 || static_cast<int64_t>(_itemsPerPage) * (_currentPage - 1) < 0) return false;
    --_currentPage;
    NotifyPageChanged();
    return true;
}

std::vector<CardsCollectionData2::Family> CardsCollectionData2::GetCurrentPage() {
    const auto count = static_cast<int64_t>(_collection.size());
    auto start = [this] { return static_cast<int64_t>(_currentPage) * _itemsPerPage; };
    // Filtering can leave the page past the end. At 3 per page with 7 families, page 4 (start 12)
    // and page 3 (start 9) are skipped and page 2 (start 6) is kept, with one notice for the whole
    // move.
    if (start() >= count && _currentPage > 0) {
        while (start() >= count && _currentPage > 0) --_currentPage;
        NotifyPageChanged();
    }
    std::vector<Family> page;
    // The last page may be short: from start 6, min(7, 9) = 7 yields a single family.
    const int64_t end = std::min(count, start() + _itemsPerPage);
    for (int64_t i = std::max<int64_t>(start(), 0); i < end; ++i) page.push_back(_collection[static_cast<size_t>(i)]);
    return page;
}

void CardsCollectionData2::SetCurrentPageCard(int32_t cardId) {
    if (_itemsPerPage < 1) return;
    // Sorts a copy, so the full list keeps its order of arrival.
    std::vector<Family> ordered = _fullCollection;
    SortByFirstLevel(ordered);
    for (size_t p = 0; p < ordered.size(); ++p)
        if (ordered[p]->Contains(cardId)) {
            // Position 7 at 3 per page is page 2. A card in no family leaves the page alone and
            // sends nothing.
            _currentPage = static_cast<int32_t>(p) / _itemsPerPage;
            NotifyPageChanged();
            return;
        }
}

void CardsCollectionData2::PrepareForUseInDeckEditor() {
    for (const Family& family : _fullCollection) family->PrepareForUseInDeckEditor();
}

void CardsCollectionData2::RemoveCardDataListeners() {
    for (const Family& family : _fullCollection) family->SetListener(nullptr);
}

void CardsCollectionData2::Clear() {
    _currentPage = 0;
    _currentSortType = SortType::New;
    _specialFirstCardId = -1;
    // Cleared as well as dropped, because a holder elsewhere may keep the family alive.
    for (const Family& family : _fullCollection) family->Clear();
    _fullCollection.clear();
    for (const Family& family : _collection) family->Clear();
    _collection.clear();
    NotifyPageChanged();
}

void CardsCollectionData2::Resort() {
    SortByFirstLevel(_collection);
    NotifyPageChanged();
}

void CardsCollectionData2::NotifyCollectionChanged() {
    if (_listener) _listener->OnCollectionChanged();
}

void CardsCollectionData2::NotifyPageChanged() {
    if (_listener) _listener->OnPageChanged();
}

void CardsCollectionData2::NotifySortChanged() {
    if (_listener) _listener->OnSortChanged();
}

}  // namespace KorvaneCommon::UI
