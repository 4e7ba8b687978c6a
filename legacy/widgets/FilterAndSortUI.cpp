/*
 * Shows which filters and which sort order are chosen, and hides the panel on request. The two
 * update methods take the whole current choice and write on or off to every button of their group,
 * so no earlier choice has to be remembered. The panel itself stores no choice: callers must call
 * them again whenever it changes.
 */
#include "legacy/widgets/FilterAndSortUI.h"

#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/input/Input.h"
#include "legacy/widgets/GameButtonUI.h"
#include "ui/UIUtils.h"

namespace engine = korv::engine;

void FilterAndSortUI::RegisterType() {
    using F = FilterAndSortUI;
    // The strings are the registered names and are separate from the members, so renaming a member
    // does not require changing its string.
    engine::ComponentTypes::Register<F>("OldToolkit.FilterAndSortUI")
        .Field("ButtonRareAll", &F::ButtonRareAll)
        .Field("ButtonRareCommon", &F::ButtonRareCommon)
        .Field("ButtonRareUnCommon", &F::ButtonRareUnCommon)
        .Field("ButtonRareRare", &F::ButtonRareRare)
        .Field("ButtonRareEpic", &F::ButtonRareEpic)
        .Field("ButtonRareLegendary", &F::ButtonRareLegendary)
        .Field("ButtonTypeAll", &F::ButtonTypeAll)
        .Field("ButtonTypeMove", &F::ButtonTypeMove)
        .Field("ButtonTypeUse", &F::ButtonTypeUse)
        .Field("ButtonTypeEquip", &F::ButtonTypeEquip)
        .Field("ButtonSortDefault", &F::ButtonSortDefault)
        .Field("ButtonSortNew", &F::ButtonSortNew)
        .Field("ButtonSortLevel", &F::ButtonSortLevel)
        .Field("ButtonSortEffort", &F::ButtonSortEffort)
        .Field("ButtonSortRange", &F::ButtonSortRange)
        .Field("ButtonSortAccuracy", &F::ButtonSortAccuracy)
        .Field("ButtonSortRarity", &F::ButtonSortRarity)
        .Field("ButtonSortUpgrade", &F::ButtonSortUpgrade)
        .Message("Close", &F::Close);
}

namespace {

// A button that is not assigned is skipped, so a layout may leave some out.
void HighlightFilter(const engine::Ref<GameButtonUI>& button, bool on) {
    if (button) button->SetHighlight(on);
}

// True when the two share at least one bit: 6 holds flag 2 but not flag 1.
template <class E>
bool HasFlag(E value, E flag) {
    return (static_cast<int32_t>(value) & static_cast<int32_t>(flag)) != 0;
}

}  // namespace

// The two All buttons compare the whole value while the others test their own bit, so several
// rarities or types can be lit together.
void FilterAndSortUI::UpdateFilterButton(FilterRare rare, FilterType type) {
    HighlightFilter(ButtonRareAll, rare == FilterRare::All);
    HighlightFilter(ButtonRareCommon, HasFlag(rare, FilterRare::Common));
    HighlightFilter(ButtonRareUnCommon, HasFlag(rare, FilterRare::UnCommon));
    HighlightFilter(ButtonRareRare, HasFlag(rare, FilterRare::Rare));
    HighlightFilter(ButtonRareEpic, HasFlag(rare, FilterRare::Epic));
    HighlightFilter(ButtonRareLegendary, HasFlag(rare, FilterRare::Legendary));
    HighlightFilter(ButtonTypeAll, type == FilterType::All);
    HighlightFilter(ButtonTypeUse, HasFlag(type, FilterType::Use));
    HighlightFilter(ButtonTypeMove, HasFlag(type, FilterType::Move));
    HighlightFilter(ButtonTypeEquip, HasFlag(type, FilterType::Equip));
}

void FilterAndSortUI::UpdateSortButton(SortType sortType) {
    // The order must follow the numeric values of SortType, since the index is compared with them:
    // value 2 lights ButtonSortLevel. A new sort order needs an entry here and a higher loop
    // limit; a value outside 0 to 7 lights none.
    const Ref<GameButtonUI>* buttons[] = {&ButtonSortDefault,  &ButtonSortNew,    &ButtonSortLevel,  &ButtonSortEffort,
                                          &ButtonSortRange,    &ButtonSortAccuracy, &ButtonSortRarity, &ButtonSortUpgrade};
    for (int i = 0; i < 8; ++i) HighlightFilter(*buttons[i], static_cast<int>(sortType) == i);
}

// Also registered as a message, so it can be called by name as well as from Update.
void FilterAndSortUI::Close() { UIUtils::SetActive(gameObject(), false); }

void FilterAndSortUI::Update() {
    if (engine::Input::GetKey(engine::KeyCode::Escape)) Close();
}
