/*
 * Fills and empties a row of box cells copied from a template, and decides from their total width
 * whether the row snaps. The inherited item list is the only record of the cells: AddCell appends
 * to it, Cells and RemoveAll read it. EnableByWith measures the template, not the cells in the
 * row, and takes the count from its caller.
 */
#include "shop/LootboxScrollView.h"

#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/RectTransform.h"
#include "shop/LootboxCellUI.h"

namespace KorvaneCommon::UI {

namespace engine = korv::engine;

void LootboxScrollView::RegisterType() {
    engine::SnapScrollList::RegisterType();
    engine::ComponentTypes::Register<LootboxScrollView>("LootboxScrollView")
        .Base<engine::SnapScrollList>()
        .Field("_cellTemplate", &LootboxScrollView::_cellTemplate);
}

LootboxCellUI* LootboxScrollView::AddCell(const LootboxData& data) {
    const LootboxCellUI* original = _cellTemplate.get();
    if (!original) return nullptr;
    // Cells hang under the content rect when there is one, otherwise under the row's own
    // transform.
    engine::Transform* parent = content ? static_cast<engine::Transform*>(content.get()) : transform();
    LootboxCellUI* cell = gameObject()->world().Instantiate(original, parent);
    cell->gameObject()->SetActive(true);
    cell->UpdateContent(data, rectTransform());
    AddLast(engine::AsRect(cell->transform()));
    return cell;
}

std::vector<LootboxCellUI*> LootboxScrollView::Cells() const {
    std::vector<LootboxCellUI*> cells;
    for (const auto& item : items())
        if (item)
            if (auto* cell = item->gameObject()->GetComponent<LootboxCellUI>()) cells.push_back(cell);
    return cells;
}

void LootboxScrollView::RemoveAll() {
    // Walks a copy of the list, since Remove takes items out of the original.
    const std::vector<engine::Ref<engine::RectTransform>> cells = items();
    for (const auto& item : cells)
        if (item) Remove(item.get());
}

void LootboxScrollView::EnableByWith(int panelsCount) {
    const LootboxCellUI* original = _cellTemplate.get();
    const engine::RectTransform* cellRect = original ? engine::AsRect(original->transform()) : nullptr;
    const float cellWidth = cellRect ? cellRect->rect().width : 0;
    const float contentWidth =
        cellWidth * static_cast<float>(panelsCount) + spacing * static_cast<float>(panelsCount - 1) + padding + padding;
    const engine::RectTransform* view = viewport ? viewport.get() : rectTransform();
    const float viewWidth = view ? view->rect().width : 0;
    // With 200-wide cells, spacing 10 and padding 20, four cells make 800 + 30 + 40 = 870: a 900
    // viewport snaps, an 800 one scrolls freely (70 over, limit 400), a 400 one snaps (470 over).
    // An exact fit scrolls freely.
    SetSnapping(contentWidth < viewWidth || contentWidth - viewWidth > 2 * cellWidth);
}

}  // namespace KorvaneCommon::UI
