#pragma once
// The mate picker's cell (portrait and button, the record it shows), its
// snapping list of cells and the holder of the picker's current cell.

#include <cstdint>
#include <optional>

#include "core/Event.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SnapScrollList.h"
#include "lobby/SelectMateData.h"
#include "lobby/SelectMatePortraitUI.h"
#include "ui/GameButtonUI.h"

namespace KorvaneCommon::UI {

class SelectMateCellContainer : public korv::engine::Behaviour {
public:
    static void RegisterType();

    korv::engine::Ref<SelectMatePortraitUI> _portraitUI;
    korv::engine::Ref<GameButtonUI> _button;
    // The record shown; none before the first fill.
    std::optional<SelectMateData> Data;

    SelectMatePortraitUI* PortraitUI() const { return _portraitUI.get(); }
    GameButtonUI* Button() const { return _button.get(); }
    korv::engine::RectTransform* RectTransform();

    // The portrait shows the record (named by "mate_name_" + (Index - 1)); none keeps the portrait as it is.
    void UpdateContent(const std::optional<SelectMateData>& data);
    // The portrait's disabled marker, when it has one, is shown exactly when disabled.
    void SetDisabled(bool isDisabled);

private:
    korv::engine::Ref<korv::engine::RectTransform> _rectTransform;
};

// The localised name of the mate entry: "mate_name_" + (Index - 1).
std::string LocalizedMateName(const SelectMateData& data);
// Fills a portrait widget with the record and its name.
void ShowMateOnPortrait(SelectMatePortraitUI& portrait, const SelectMateData& data);

class SelectMateScrollView : public korv::engine::SnapScrollList {
public:
    static void RegisterType();
    // The cell of an item; null when the item carries none.
    static SelectMateCellContainer* CellOf(korv::engine::RectTransform* item);
    // Every cell's portrait is highlighted exactly when the cell is the item.
    void HighlightCell(korv::engine::RectTransform* item);
};

class SelectMateContext {
public:
    int32_t SelectedIndex = 0;
    SelectMateCellContainer* CurrentCell() const { return _currentCell.get(); }
    korv::Event<SelectMateCellContainer*> OnCellSelected;
    void SetCurrentCell(SelectMateCellContainer* cell) {
        _currentCell = cell;
        OnCellSelected.Invoke(cell);
    }

private:
    korv::engine::Ref<SelectMateCellContainer> _currentCell;
};

}  // namespace KorvaneCommon::UI
