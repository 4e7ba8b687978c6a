/*
 * Fills the picker's cells and finds the cell behind a list item. A cell keeps a copy of the
 * record it shows, which the picker later reads to learn which mate was clicked or scrolled to.
 */
#include "lobby/SelectMateCells.h"

#include "core/LocalizationUtils.h"
#include "engine/ComponentType.h"
#include "engine/GameObject.h"

namespace KorvaneCommon::UI {

namespace engine = korv::engine;

void SelectMateCellContainer::RegisterType() {
    engine::ComponentTypes::Register<SelectMateCellContainer>("SelectMateCellContainer")
        .Field("_portraitUI", &SelectMateCellContainer::_portraitUI)
        .Field("_button", &SelectMateCellContainer::_button);
}

// Looked up on first use and cached, so cells that were just instantiated need no set-up step.
engine::RectTransform* SelectMateCellContainer::RectTransform() {
    if (!_rectTransform) _rectTransform = GetComponent<engine::RectTransform>();
    return _rectTransform.get();
}

// Index counts from 1 while the keys count from 0: Index 3 gives "mate_name_2".
std::string LocalizedMateName(const SelectMateData& data) {
    return LocalizationUtils::LocalizeText("mate_name_" + std::to_string(data.Index - 1));
}

// SetNoPortrait has to come second: without a portrait it hides the icon object that SetupPortrait
// may just have shown.
void ShowMateOnPortrait(SelectMatePortraitUI& portrait, const SelectMateData& data) {
    portrait.SetupPortrait(data.Portrait, data.Level, data.Icon, LocalizedMateName(data));
    portrait.SetNoPortrait(data.Portrait == nullptr);
}

void SelectMateCellContainer::UpdateContent(const std::optional<SelectMateData>& data) {
    if (data)
        if (SelectMatePortraitUI* portrait = _portraitUI.get()) ShowMateOnPortrait(*portrait, *data);
    // Stored even when empty, in which case the portrait still shows the former record while Data
    // holds none.
    Data = data;
}

void SelectMateCellContainer::SetDisabled(bool isDisabled) {
    if (SelectMatePortraitUI* portrait = _portraitUI.get())
        if (engine::GameObject* disabled = portrait->DisabledObject()) disabled->SetActive(isDisabled);
}

void SelectMateScrollView::RegisterType() {
    engine::SnapScrollList::RegisterType();
    engine::ComponentTypes::Register<SelectMateScrollView>("SelectMateScrollView").Base<engine::SnapScrollList>();
}

SelectMateCellContainer* SelectMateScrollView::CellOf(engine::RectTransform* item) {
    return item ? item->gameObject()->GetComponent<SelectMateCellContainer>() : nullptr;
}

// A null item matches no live cell and so clears the highlights.
void SelectMateScrollView::HighlightCell(engine::RectTransform* item) {
    for (const engine::Ref<engine::RectTransform>& each : items())
        if (SelectMateCellContainer* cell = CellOf(each.get()))
            if (SelectMatePortraitUI* portrait = cell->PortraitUI()) portrait->SetHighlight(each.get() == item);
}

}  // namespace KorvaneCommon::UI
