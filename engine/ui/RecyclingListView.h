#pragma once
// A list that shows any number of data items with the few cells that fit its
// view: as the scroll position moves, cells that leave the view are reused
// for the items coming in. Positions are in items; a cell's place in the view
// runs from 0 to 1 (cellInterval apart, cellOffset for the item at the
// position) and maps to a local offset along cellSpacing.
//
//   class CardCell : public RecyclingListCell<CardRow, ListContext> { void UpdateContent(const CardRow&) override; };
//   class CardList : public RecyclingListView<CardRow, ListContext> { ... UpdateContents(rows); ... };

#include <cmath>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/World.h"

namespace korv::engine {

template <class TData, class TContext>
class RecyclingListView;

template <class TData, class TContext>
class RecyclingListCell : public Behaviour {
public:
    // The data index shown; -1 before the first.
    int DataIndex = -1;

    void SetContext(TContext* context) { context_ = context; }
    TContext* Context() const { return context_; }
    virtual void SetVisible(bool visible) { gameObject()->SetActive(visible); }
    bool IsVisible() const { return gameObject()->activeSelf(); }
    // Draws an item.
    virtual void UpdateContent(const TData& itemData) = 0;
    // The cell's place in the view (0 to 1); the list has already put it there.
    virtual void UpdatePosition(float position) { position_ = position; }
    float CurrentPosition() const { return position_; }

private:
    TContext* context_ = nullptr;
    float position_ = 0;
};

template <class TData, class TContext>
class RecyclingListView : public Behaviour {
public:
    using Cell = RecyclingListCell<TData, TContext>;

    // The view-place distance between neighbouring cells (0 < interval <= 1).
    float cellInterval = 0.2f;
    // The view place of the item at the scroll position.
    float cellOffset = 0.5f;
    // Items repeat past both ends.
    bool loop = false;
    // The local offset of a cell from one view place to the next (cellInterval apart).
    Vector3 cellSpacing{0, -100, 0};
    // The template of the cells (it carries a Cell component, of a registered
    // type since cells are copies of it) and their parent.
    Ref<GameObject> cellBase;
    Ref<Transform> cellContainer;

    float currentPosition() const { return currentPosition_; }
    const std::vector<TData>& cellData() const { return cellData_; }
    const std::vector<Ref<Cell>>& cells() const { return cells_; }
    TContext& context() { return context_; }

    // Shows the items from the scroll position.
    void UpdatePosition(float position) {
        currentPosition_ = position;
        const float interval = Interval();
        const float p = position - cellOffset / interval;
        const float firstPosition = (std::ceil(p) - p) * interval;
        if (firstPosition + static_cast<float>(cells_.size()) * interval <= 1.0f) Grow(firstPosition);
        UpdateCells(firstPosition, static_cast<int>(std::ceil(p)), false);
    }
    // Draws every visible cell's item again.
    void RefreshCells() {
        const float interval = Interval();
        const float p = currentPosition_ - cellOffset / interval;
        UpdateCells((std::ceil(p) - p) * interval, static_cast<int>(std::ceil(p)), true);
    }

protected:
    // Replaces the items and draws them from the current position.
    void UpdateContents(std::vector<TData> data) {
        cellData_ = std::move(data);
        UpdatePosition(currentPosition_);
        RefreshCells();
    }
    std::vector<TData> cellData_;
    TContext context_{};

private:
    float Interval() const { return cellInterval > 0.01f ? (cellInterval > 1 ? 1.0f : cellInterval) : 0.01f; }

    // Adds cells until they cover the view from the first place on.
    void Grow(float firstPosition) {
        const GameObject* base = cellBase.get();
        if (!base) return;
        Transform* parent = cellContainer ? cellContainer.get() : transform();
        const float interval = Interval();
        while (firstPosition + static_cast<float>(cells_.size()) * interval <= 1.0f) {
            GameObject* copy = gameObject()->world().Instantiate(base, parent);
            copy->SetActive(false);
            Cell* cell = copy->GetComponent<Cell>();
            if (!cell) {
                gameObject()->world().Destroy(copy);
                return;
            }
            cell->SetContext(&context_);
            cells_.emplace_back(cell);
        }
    }

    static int Wrap(int index, int count) { return count > 0 ? ((index % count) + count) % count : 0; }

    void UpdateCells(float firstPosition, int firstIndex, bool forceRefresh) {
        const float interval = Interval();
        const int count = static_cast<int>(cellData_.size());
        const int cellCount = static_cast<int>(cells_.size());
        for (int i = 0; i < cellCount; ++i) {
            int index = firstIndex + i;
            const float place = firstPosition + static_cast<float>(i) * interval;
            Cell* cell = cells_[static_cast<size_t>(Wrap(index, cellCount))].get();
            if (!cell) continue;
            if (loop) index = Wrap(index, count);
            if (index < 0 || index >= count || place > 1.0f) {
                cell->SetVisible(false);
                continue;
            }
            if (forceRefresh || cell->DataIndex != index || !cell->IsVisible()) {
                cell->DataIndex = index;
                cell->SetVisible(true);
                cell->UpdateContent(cellData_[static_cast<size_t>(index)]);
            }
            cell->transform()->SetLocalPosition(cellSpacing * ((place - cellOffset) / interval));
            cell->UpdatePosition(place);
        }
    }

    std::vector<Ref<Cell>> cells_;
    float currentPosition_ = 0;
};

}  // namespace korv::engine
