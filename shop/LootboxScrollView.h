#pragma once
// The lootbox screen's row of box cells: a snapping list of LootboxCellUI made
// from one cell template. Its snapping is on when its cells fit the viewport,
// or overrun it by more than two cells; a row a little wider than the viewport
// scrolls freely.

#include <vector>

#include "engine/Object.h"
#include "engine/ui/SnapScrollList.h"
#include "shop/LootboxData.h"

namespace KorvaneCommon::UI {

class LootboxCellUI;

class LootboxScrollView : public korv::engine::SnapScrollList {
public:
    static void RegisterType();

    korv::engine::Ref<LootboxCellUI> _cellTemplate;

    // A cell for the box at the end of the row.
    LootboxCellUI* AddCell(const LootboxData& data);
    // The row's cells in order.
    std::vector<LootboxCellUI*> Cells() const;
    void RemoveAll();
    // Content width = cell width × count + spacing × (count − 1) + both paddings;
    // snapping when it is narrower than the viewport or wider by more than two cell widths.
    void EnableByWith(int panelsCount);
};

}  // namespace KorvaneCommon::UI
