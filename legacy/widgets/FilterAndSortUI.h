#pragma once
// The older deck editor's filter and sort panel: it highlights the buttons
// of the chosen rarity and type filters and of the sort order; the back key
// (Escape) hides it.

#include "decks/CardsCollectionData2.h"
#include "engine/Component.h"
#include "engine/Object.h"

class GameButtonUI;

class FilterAndSortUI : public korv::engine::Behaviour {
public:
    using FilterRare = KorvaneCommon::UI::CardsCollectionData2::FilterRare;
    using FilterType = KorvaneCommon::UI::CardsCollectionData2::FilterType;
    using SortType = KorvaneCommon::UI::CardsCollectionData2::SortType;
    template <class T>
    using Ref = korv::engine::Ref<T>;
    static void RegisterType();

    Ref<GameButtonUI> ButtonRareAll, ButtonRareCommon, ButtonRareUnCommon, ButtonRareRare, ButtonRareEpic, ButtonRareLegendary;
    Ref<GameButtonUI> ButtonTypeAll, ButtonTypeMove, ButtonTypeUse, ButtonTypeEquip;
    Ref<GameButtonUI> ButtonSortDefault, ButtonSortNew, ButtonSortLevel, ButtonSortEffort, ButtonSortRange, ButtonSortAccuracy,
        ButtonSortRarity, ButtonSortUpgrade;

    void UpdateFilterButton(FilterRare rare, FilterType type);
    void UpdateSortButton(SortType sortType);
    void Close();

    void Update() override;
};
