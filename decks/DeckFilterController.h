#pragma once
// The deck editors' filter panel: the filter and sort values the editor hands
// to its collection, flipped or set by the panel's buttons (each a game button
// with its value set on the object, highlighted while it is on) or by the
// filter toggles; the filter button's marker shows that a filter is on.

#include <cstdint>
#include <functional>
#include <vector>

#include "data/tables/CardData.h"
#include "decks/CardsCollectionData2.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "ui/GameButtonUI.h"

namespace KorvaneCommon::UI {

class DeckFilterController;

// A filter button of the panel: its click calls its controller's setter with itself.
class DeckFilterButton : public GameButtonUI {
public:
    korv::engine::Ref<DeckFilterController> _filterController;

    void Awake() override;

protected:
    virtual void OnFilterClick(DeckFilterController& controller) = 0;
};

class FilterTypeButton : public DeckFilterButton {
public:
    static void RegisterType();
    CardsCollectionData2::FilterType _typeFilter = CardsCollectionData2::FilterType::All;
    CardsCollectionData2::FilterType TypeFilter() const { return _typeFilter; }

protected:
    void OnFilterClick(DeckFilterController& controller) override;
};

class RarityButton : public DeckFilterButton {
public:
    static void RegisterType();
    CardsCollectionData2::FilterRare _rareFilter = CardsCollectionData2::FilterRare::All;
    CardsCollectionData2::FilterRare RareFilter() const { return _rareFilter; }

protected:
    void OnFilterClick(DeckFilterController& controller) override;
};

class UnviewedFilterButton : public DeckFilterButton {
public:
    static void RegisterType();
    CardsCollectionData2::FilterViewed _unviewedFilter = CardsCollectionData2::FilterViewed::All;
    CardsCollectionData2::FilterViewed UnviewedFilter() const { return _unviewedFilter; }

protected:
    void OnFilterClick(DeckFilterController& controller) override;
};

class UpgradableFilterButton : public DeckFilterButton {
public:
    static void RegisterType();
    CardsCollectionData2::FilterUpgradable _upgradableFilter = CardsCollectionData2::FilterUpgradable::All;
    CardsCollectionData2::FilterUpgradable UpgradableFilter() const { return _upgradableFilter; }

protected:
    void OnFilterClick(DeckFilterController& controller) override;
};

// A sort button: takes its sort type; a second sort button leaves the first lit.
class SortTypeButton : public DeckFilterButton {
public:
    static void RegisterType();
    CardsCollectionData2::SortType _sortType = CardsCollectionData2::SortType::Default;

protected:
    void OnFilterClick(DeckFilterController& controller) override;
};

class DeckFilterController : public korv::engine::Behaviour {
public:
    using Data = CardsCollectionData2;
    using CardData = KorvaneServer::GameData::CardData;

    static void RegisterType();

    // ---- set on the object ----
    korv::engine::Ref<GameButtonUI> _filterButton;
    std::vector<korv::engine::Ref<korv::engine::GameObject>> _objectsToHide;

    std::function<void()> OnFilterButtonClick;

    DeckFilterController();

    void SetTypeFilter(FilterTypeButton* button);
    void SetRareFilter(RarityButton* button);
    void SetUpgradableFilter(UpgradableFilterButton* button);
    void SetUnviewedFilter(UnviewedFilterButton* button);
    void SetSortType(Data::SortType sortType, GameButtonUI* button);
    // Every lit button turned off, the marker hidden, every value 0; no callback.
    void ClearFilters();
    // Shows the panel hiding the active objects to hide, or hides it showing them again.
    void Toggle(bool show);

    // The toggles' setters, each followed by the marker check and the callback.
    void SetTypeFilter(CardData::Type type);
    void SetRareFilter(CardData::Rarity rarity);
    void SetAmmoFilter(CardData::AmmoType ammoType);
    void SetUnviewedFilter(bool isOn);
    void SetUpgradableFilter(bool isOn);
    // Shows the marker, and answers true, while the rarity, type, viewed or
    // upgradable filter is on (not for ammunition or sort).
    bool CheckFilterMarker();

    Data::FilterType TypeFilter() const { return _typeFilter; }
    Data::FilterRare RareFilter() const { return _rareFilter; }
    Data::FilterViewed UnviewedFilter() const { return _unviewedFilter; }
    Data::FilterUpgradable UpgradableFilter() const { return _upgradableFilter; }
    Data::FilterAmmo AmmoFilter() const { return _ammoFilter; }
    Data::SortType SortType() const { return _sortType; }
    GameButtonUI* FilterButton() const { return _filterButton.get(); }
    const std::vector<korv::engine::Ref<GameButtonUI>>& FiltersActive() const { return _filtersActive; }

private:
    // The lit state inverted, the active list and the marker kept, the callback called.
    void ToggleButton(GameButtonUI* button);
    void NotifyFilterChanged();

    Data::FilterType _typeFilter;
    Data::FilterRare _rareFilter;
    Data::FilterViewed _unviewedFilter = Data::FilterViewed::All;
    Data::FilterUpgradable _upgradableFilter = Data::FilterUpgradable::All;
    Data::FilterAmmo _ammoFilter = Data::FilterAmmo::All;
    Data::SortType _sortType = Data::SortType::Default;
    std::vector<korv::engine::Ref<GameButtonUI>> _filtersActive;
    std::vector<korv::engine::Ref<korv::engine::GameObject>> _currentHidedObjects;
};

}  // namespace KorvaneCommon::UI
