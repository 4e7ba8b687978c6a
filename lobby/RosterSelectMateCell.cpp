/*
 * Shows one mate's record in a roster cell and marks the slot the mate occupies. Data and
 * SelectedIndex are read back by RosterUI, which decides from them what a click on the cell does.
 */
#include "lobby/RosterSelectMateCell.h"

#include "engine/ComponentType.h"
#include "engine/FieldCodecList.h"
#include "lobby/SelectMateCells.h"

namespace KorvaneCommon::UI {

namespace engine = korv::engine;

void RosterSelectMateCell::RegisterType() {
    engine::ComponentTypes::Register<RosterSelectMateCell>("RosterSelectMateCell")
        .Field("_portraitUI", &RosterSelectMateCell::_portraitUI)
        .Field("_button", &RosterSelectMateCell::_button)
        .Field("_lockUI", &RosterSelectMateCell::_lockUI)
        .Field("_selectionObjects", &RosterSelectMateCell::_selectionObjects);
}

// Looked up on first use and then kept; a failed lookup is tried again on the next call.
engine::RectTransform* RosterSelectMateCell::RectTransform() {
    if (!_rectTransform) _rectTransform = GetComponent<engine::RectTransform>();
    return _rectTransform.get();
}

// An empty record leaves the portrait as it was but clears Data, and RosterUI ignores clicks on a
// cell without Data.
void RosterSelectMateCell::UpdateContent(const std::optional<SelectMateData>& data) {
    if (data)
        if (SelectMatePortraitUI* portrait = _portraitUI.get()) ShowMateOnPortrait(*portrait, *data);
    Data = data;
}

void RosterSelectMateCell::SetDisabled(bool isDisabled) {
    if (SelectMatePortraitUI* portrait = _portraitUI.get())
        if (engine::GameObject* disabled = portrait->DisabledObject()) disabled->SetActive(isDisabled);
}

// With three markers, slot 1 lights only the second; slot 3 or -1 lights none and drops the
// highlight. SelectedIndex takes the value as given even when no marker matches it.
void RosterSelectMateCell::SetSelected(int32_t slot) {
    SelectedIndex = slot;
    const bool marked = slot >= 0 && static_cast<size_t>(slot) < _selectionObjects.size();
    if (SelectMatePortraitUI* portrait = _portraitUI.get()) portrait->SetHighlight(marked);
    for (size_t i = 0; i < _selectionObjects.size(); ++i)
        if (engine::GameObject* marker = _selectionObjects[i].get()) marker->SetActive(marked && i == static_cast<size_t>(slot));
}

}  // namespace KorvaneCommon::UI
