/*
 * Keeps a deck editor's filter and sort values and changes them along two paths. A panel button's
 * click reaches a button setter, which stores one value and then goes through ToggleButton for
 * highlight, active list, marker and callback. The setters taking a card property or a bool go
 * through NotifyFilterChanged instead and leave highlights and the active list alone. On both
 * paths the value is stored before OnFilterButtonClick runs, so a listener reads the new state.
 */
#include "decks/DeckFilterController.h"

#include <algorithm>

#include "engine/ComponentType.h"
#include "engine/FieldCodecList.h"

namespace KorvaneCommon::UI {

namespace engine = korv::engine;
using Data = CardsCollectionData2;

namespace {

// Exclusive or, so the same bits given twice cancel out: 1 flipped with 4 gives 5, and 5 flipped
// with 4 gives 1 again.
template <class E>
E DeckFilterFlip(E value, int32_t bits) {
    return static_cast<E>(static_cast<int32_t>(value) ^ bits);
}

template <class B, class F>
void RegisterDeckFilterButton(const char* name, const char* valueKey, F B::* value) {
    // The cast is needed because _filterController is declared in DeckFilterButton, so the plain
    // member pointer has that class in its type, not B.
    engine::ComponentTypes::Register<B>(name)
        .template Base<GameButtonUI>()
        .Field("_filterController", static_cast<engine::Ref<DeckFilterController> B::*>(&B::_filterController))
        .Field(valueKey, value);
}

}  // namespace

void DeckFilterButton::Awake() {
    GameButtonUI::Awake();
    if (engine::Button* button = Button()) {
        const engine::Ref<DeckFilterButton> self(this);
        button->onClick.AddListener([self] {
            // The controller is looked up on each click, not at Awake, so one assigned later is
            // used and a missing one makes the click do nothing.
            DeckFilterButton* me = self.get();
            if (!me) return;
            if (DeckFilterController* controller = me->_filterController.get()) me->OnFilterClick(*controller);
        });
    }
}

void FilterTypeButton::RegisterType() {
    RegisterDeckFilterButton<FilterTypeButton>("FilterTypeButton", "_typeFilter", &FilterTypeButton::_typeFilter);
}
void FilterTypeButton::OnFilterClick(DeckFilterController& controller) { controller.SetTypeFilter(this); }

void RarityButton::RegisterType() {
    RegisterDeckFilterButton<RarityButton>("RarityButton", "_rareFilter", &RarityButton::_rareFilter);
}
void RarityButton::OnFilterClick(DeckFilterController& controller) { controller.SetRareFilter(this); }

void UnviewedFilterButton::RegisterType() {
    RegisterDeckFilterButton<UnviewedFilterButton>("UnviewedFilterButton", "_unviewedFilter",
                                                   &UnviewedFilterButton::_unviewedFilter);
}
void UnviewedFilterButton::OnFilterClick(DeckFilterController& controller) { controller.SetUnviewedFilter(this); }

void UpgradableFilterButton::RegisterType() {
    RegisterDeckFilterButton<UpgradableFilterButton>("UpgradableFilterButton", "_upgradableFilter",
                                                     &UpgradableFilterButton::_upgradableFilter);
}
void UpgradableFilterButton::OnFilterClick(DeckFilterController& controller) { controller.SetUpgradableFilter(this); }

void SortTypeButton::RegisterType() {
    RegisterDeckFilterButton<SortTypeButton>("SortTypeButton", "_sortType", &SortTypeButton::_sortType);
}
void SortTypeButton::OnFilterClick(DeckFilterController& controller) { controller.SetSortType(_sortType, this); }

void DeckFilterController::RegisterType() {
    engine::ComponentTypes::Register<DeckFilterController>("DeckFilterController")
        .Field("_filterButton", &DeckFilterController::_filterButton)
        .Field("_objectsToHide", &DeckFilterController::_objectsToHide);
}

// Both masks start with bits set, and flips act on what is there: from 7, flipping bit 1 gives 6,
// whereas after ClearFilters it gives 1.
DeckFilterController::DeckFilterController() : _typeFilter(static_cast<Data::FilterType>(7)), _rareFilter(static_cast<Data::FilterRare>(31)) {}

// Callers check button for null and store their new value first, since the callback runs at the
// end of this method.
void DeckFilterController::ToggleButton(GameButtonUI* button) {
    button->SetHighlight(!button->IsHighlight());
    const auto at = std::find_if(_filtersActive.begin(), _filtersActive.end(),
                                 [button](const engine::Ref<GameButtonUI>& b) { return b.get() == button; });
    if (at == _filtersActive.end()) _filtersActive.emplace_back(button);
    else _filtersActive.erase(at);
    // The marker follows the list here, so a lit sort button shows it too.
    if (GameButtonUI* filterButton = _filterButton.get()) filterButton->SetMarkerVisible(!_filtersActive.empty());
    if (OnFilterButtonClick) OnFilterButtonClick();
}

void DeckFilterController::SetTypeFilter(FilterTypeButton* button) {
    if (!button) return;
    _typeFilter = DeckFilterFlip(_typeFilter, static_cast<int32_t>(button->TypeFilter()));
    ToggleButton(button);
}

void DeckFilterController::SetRareFilter(RarityButton* button) {
    if (!button) return;
    _rareFilter = DeckFilterFlip(_rareFilter, static_cast<int32_t>(button->RareFilter()));
    ToggleButton(button);
}

void DeckFilterController::SetUpgradableFilter(UpgradableFilterButton* button) {
    if (!button) return;
    // The highlight must be read before ToggleButton inverts it: a lit button means this click
    // switches the filter off, back to All.
    _upgradableFilter = button->IsHighlight() ? Data::FilterUpgradable::All : button->UpgradableFilter();
    ToggleButton(button);
}

void DeckFilterController::SetUnviewedFilter(UnviewedFilterButton* button) {
    if (!button) return;
    _unviewedFilter = button->IsHighlight() ? Data::FilterViewed::All : button->UnviewedFilter();
    ToggleButton(button);
}

void DeckFilterController::SetSortType(Data::SortType sortType, GameButtonUI* button) {
    if (!button) return;
    // Sort types replace each other instead of combining as bits.
    _sortType = button->IsHighlight() ? Data::SortType::Default : sortType;
    ToggleButton(button);
}

void DeckFilterController::ClearFilters() {
    // The list holds buttons lit through ToggleButton, so inverting them turns them off; it may be
    // emptied only after this loop.
    for (const engine::Ref<GameButtonUI>& button : _filtersActive)
        if (GameButtonUI* b = button.get()) b->SetHighlight(!b->IsHighlight());
    _filtersActive.clear();
    if (GameButtonUI* filterButton = _filterButton.get()) filterButton->SetMarkerVisible(false);
    _typeFilter = Data::FilterType::All;
    _rareFilter = Data::FilterRare::All;
    _unviewedFilter = Data::FilterViewed::All;
    _upgradableFilter = Data::FilterUpgradable::All;
    _ammoFilter = Data::FilterAmmo::All;
    _sortType = Data::SortType::Default;
}

void DeckFilterController::Toggle(bool show) {
    gameObject()->SetActive(show);
    if (show) {
        // Only objects active right now are recorded, so hiding the panel does not wake ones that
        // were already off. Shows and hides must alternate: a second show in a row would find the
        // objects inactive and record nothing to bring back.
        _currentHidedObjects.clear();
        for (const engine::Ref<engine::GameObject>& object : _objectsToHide) {
            engine::GameObject* o = object.get();
            if (!o || !o->activeSelf()) continue;
            _currentHidedObjects.push_back(object);
            o->SetActive(false);
        }
    } else {
        for (const engine::Ref<engine::GameObject>& object : _currentHidedObjects)
            if (engine::GameObject* o = object.get()) o->SetActive(true);
    }
}

void DeckFilterController::NotifyFilterChanged() {
    CheckFilterMarker();
    if (OnFilterButtonClick) OnFilterButtonClick();
}

void DeckFilterController::SetTypeFilter(CardData::Type type) {
    // Stays 0 for a type without a case below, which leaves the mask unchanged while the marker
    // check and callback still run.
    int32_t bit = 0;
    switch (type) {
        case CardData::Type::Move: bit = static_cast<int32_t>(Data::FilterType::Move); break;
        // Both use types share one bit, so flipping Use and then UseNoMove restores the earlier
        // mask.
        case CardData::Type::Use:
        case CardData::Type::UseNoMove: bit = static_cast<int32_t>(Data::FilterType::Use); break;
        case CardData::Type::Equip:
        case CardData::Type::ActiveEquip:
        case CardData::Type::EquipOnWeapon: bit = static_cast<int32_t>(Data::FilterType::Equip); break;
        default: break;
    }
    _typeFilter = DeckFilterFlip(_typeFilter, bit);
    NotifyFilterChanged();
}

void DeckFilterController::SetRareFilter(CardData::Rarity rarity) {
    const int32_t shift = static_cast<int32_t>(rarity);
    // Rarity 0 flips 1 and rarity 3 flips 8. The range check keeps the shift defined and off the
    // sign bit; outside it nothing is flipped.
    _rareFilter = DeckFilterFlip(_rareFilter, shift >= 0 && shift < 31 ? 1 << shift : 0);
    NotifyFilterChanged();
}

void DeckFilterController::SetAmmoFilter(CardData::AmmoType ammoType) {
    // Shifted down by one: ammo type 1 flips 1, type 3 flips 4, and type 0 gives shift -1, which
    // flips nothing.
    const int32_t shift = static_cast<int32_t>(ammoType) - 1;
    _ammoFilter = DeckFilterFlip(_ammoFilter, shift >= 0 && shift < 31 ? 1 << shift : 0);
    NotifyFilterChanged();
}

void DeckFilterController::SetUnviewedFilter(bool isOn) {
    _unviewedFilter = isOn ? Data::FilterViewed::Unviewed : Data::FilterViewed::All;
    NotifyFilterChanged();
}

void DeckFilterController::SetUpgradableFilter(bool isOn) {
    _upgradableFilter = isOn ? Data::FilterUpgradable::Upgradable : Data::FilterUpgradable::All;
    NotifyFilterChanged();
}

bool DeckFilterController::CheckFilterMarker() {
    // Judged by the stored values, not by _filtersActive, so this can hide a marker that
    // ToggleButton showed for a sort button.
    const bool on = _rareFilter != Data::FilterRare::All || _typeFilter != Data::FilterType::All ||
                    _unviewedFilter != Data::FilterViewed::All || _upgradableFilter != Data::FilterUpgradable::All;
    if (GameButtonUI* filterButton = _filterButton.get()) filterButton->SetMarkerVisible(on);
    return on;
}

}  // namespace KorvaneCommon::UI
