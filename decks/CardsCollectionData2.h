#pragma once
// The card families one deck editor shows: every family added since the last
// clear, the families that pass the editor's filters in one fixed order
// (ascending first-level card id), and the pages cut from them. The editor
// fills it from the account whenever it rebuilds its collection.
//
// Families are held shared: an editor's open family and the records its cells
// show keep a family that has left the collection (cleared, but whole).

#include <cstdint>
#include <memory>
#include <vector>

#include "decks/CardLevelsContainerData2.h"

namespace KorvaneCommon::UI {

class IArmorsDeckEditor;

class CardsCollectionData2 {
public:
    class IListener {
    public:
        virtual ~IListener() = default;
        virtual void OnCollectionChanged() = 0;
        virtual void OnPageChanged() = 0;
        virtual void OnSortChanged() = 0;
    };

    // The filter enumerations are bit sets; 0 filters nothing.
    enum class FilterRare : int32_t { All = 0, Common = 1, UnCommon = 2, Rare = 4, Epic = 8, Legendary = 16 };
    enum class FilterType : int32_t { All = 0, Use = 1, Move = 2, Equip = 4 };
    enum class FilterViewed : int32_t { All = 0, Unviewed = 1 };
    enum class FilterUpgradable : int32_t { All = 0, Upgradable = 1 };
    enum class FilterAmmo : int32_t {
        All = 0,
        Slugs = 1,
        HeavySlugs = 2,
        Flame = 4,
        Fuel = 8,
        GravGun = 16,
        EnergySwordSpearAxeFist = 32,
        QuakeHammerArcTalonsRimeBlade = 64,
        SniperBullet = 128,
        Missiles = 256,
        Laser = 512,
        Plasma = 1024,
        Fuscor = 2048,
        AutoCannon = 4096,
        RotaryCannon = 8192,
    };
    enum class SortType : int32_t { Default = 0, New = 1, Level = 2, Effort = 3, Range = 4, Accuracy = 5, Rarity = 6, Upgrade = 7 };

    using Family = std::shared_ptr<CardLevelsContainerData2>;

    CardsCollectionData2() = default;

    // Adds num copies of a card to the family holding it, to the family whose
    // chain it lies on (then re-sorts), or to a new family that joins the
    // filtered list whatever the filters are (then re-sorts); then tells the
    // listener the collection changed. An unknown card id throws the cards
    // table's error; card id 0 is refused with ArgumentException.
    void AddToCollection(int32_t cardId, int32_t num);
    // Clears the family and takes it out of both lists; steps back one page
    // when the current page now starts past the filtered list.
    void RemoveFromCollection(CardLevelsContainerData2* container);
    // The first family of the full list with the card id as a key; null when none.
    Family FindContainerData(int32_t cardId) const;
    Family FindContainerByInitialCard(int32_t initialCardId) const;
    Family FindContainerByFirstCard(int32_t firstCardId) const;
    // Rebuilds the filtered list from the full list; the page stays. The viewed
    // filter asks the editor (required while that filter is on).
    void ApplyFilter(FilterRare rare, FilterType type, FilterViewed viewed, FilterUpgradable upgradable,
                     IArmorsDeckEditor* armorsDeckEditor, FilterAmmo ammo);
    // The same with the rarity and kind filters only.
    void AplyFilter(FilterRare rare, FilterType type);
    // The order does not depend on the sort type: a new type goes to page 0.
    void SetSortType(SortType type);
    void SetSpecialFirstCardId(int32_t specialFirstCardId);
    // Page 0 and the page size; no notification.
    void SetItemsPerPage(int32_t itemsPrePage);
    // The current page counted from 1.
    int32_t GetCurrentPageIndex() const { return _currentPage + 1; }
    // 0 while the page size is below 1.
    int32_t GetPagesCount() const;
    bool NextPage();
    // Never below page 0.
    bool PrevPage();
    // The families of the current page; a page past the filtered list steps back first.
    std::vector<Family> GetCurrentPage();
    // Turns to the page of the family holding the card, counted in the full list
    // in ascending first-level order; nothing while the page size is below 1.
    void SetCurrentPageCard(int32_t cardId);
    void PrepareForUseInDeckEditor();
    void RemoveCardDataListeners();
    // Page 0, sort type New, no special card; every family cleared, both lists emptied.
    void Clear();
    void SetListener(IListener* listener) { _listener = listener; }

    const std::vector<Family>& FullCollection() const { return _fullCollection; }
    const std::vector<Family>& FilteredCollection() const { return _collection; }
    int32_t CurrentPage() const { return _currentPage; }
    SortType CurrentSortType() const { return _currentSortType; }
    int32_t SpecialFirstCardId() const { return _specialFirstCardId; }

private:
    // The filtered list in ascending first-level order, then OnPageChanged.
    void Resort();
    void NotifyCollectionChanged();
    void NotifyPageChanged();
    void NotifySortChanged();

    std::vector<Family> _fullCollection;
    std::vector<Family> _collection;
    int32_t _currentPage = 0;
    int32_t _itemsPerPage = 0;
    IListener* _listener = nullptr;
    SortType _currentSortType = SortType::Default;
    int32_t _specialFirstCardId = -1;
};

}  // namespace KorvaneCommon::UI
