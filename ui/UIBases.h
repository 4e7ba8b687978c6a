#pragma once
// Generic bases that panels and lists derive from: a controller component
// wired once to its view component; the selection context and the cell of
// the scrolling lists; and a recycling scroll view driven by a position
// controller.

#include <vector>

#include "core/Event.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/SceneEvent.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/ScrollPositionController.h"

namespace KorvaneCommon::UI {

template <class TController>
class AbstractUIView : public korv::engine::Behaviour {
public:
    // Stores the controller; a deriving view binds its controls to it.
    virtual void Init(TController* controller) { _controller = controller; }
    TController* Controller() const { return _controller.get(); }

protected:
    korv::engine::Ref<TController> _controller;
};

// TController is the deriving controller, TView its view.
template <class TController, class TView>
class AbstractUIController : public korv::engine::Behaviour {
public:
    korv::engine::Ref<TView> _view;
    // Hands the controller to its view; a deriving controller sets itself up and calls this.
    virtual void Init() {
        if (TView* view = _view.get()) view->Init(static_cast<TController*>(this));
    }
};

template <class TCell>
class IFancyScrollContext {
public:
    virtual ~IFancyScrollContext() = default;
    virtual int SelectedIndex() const = 0;
    virtual void SetSelectedIndex(int index) = 0;
    virtual TCell* CurrentCell() const = 0;
    virtual void SetCurrentCell(TCell* cell) = 0;
};

// The selection a list and its cells share.
template <class TData, class TCell>
class FancyScrollContext : public IFancyScrollContext<TCell> {
public:
    korv::Event<TCell*> OnCellSelected;

    int SelectedIndex() const override { return selectedIndex_; }
    void SetSelectedIndex(int index) override { selectedIndex_ = index; }
    TCell* CurrentCell() const override { return currentCell_.get(); }
    // Tells the subscribers even when the cell was current already.
    void SetCurrentCell(TCell* cell) override {
        currentCell_ = cell;
        OnCellSelected.Invoke(cell);
    }

private:
    int selectedIndex_ = 0;
    korv::engine::Ref<TCell> currentCell_;
};

// A cell that keeps the data item it draws; the snap-scrolling lists fill theirs the same way.
template <class TData>
class ScrollCell : public korv::engine::Behaviour {
public:
    const TData& Data() const { return data_; }
    // Deriving cells draw the item and call this.
    virtual void UpdateContent(const TData& itemData, korv::engine::Transform* parentAnchor) {
        (void)parentAnchor;
        data_ = itemData;
    }

private:
    TData data_{};
};

template <class TData, class TContext, class TCell>
class AdvancedScrollView : public korv::engine::RecyclingListView<TData, TContext> {
public:
    korv::engine::SceneEvent<TCell*> CellSelectedEvent;
    korv::engine::Ref<korv::engine::ScrollPositionController> _scrollPositionController;

    TContext& Context() { return this->context(); }
    korv::engine::ScrollPositionController* PositionController() const { return _scrollPositionController.get(); }

    // Follows the position controller: its positions, and its selections (which redraw the cells).
    void Awake() override {
        korv::engine::ScrollPositionController* controller = _scrollPositionController.get();
        if (!controller) return;
        korv::engine::Ref<AdvancedScrollView> self(this);
        positionListener_ = controller->OnUpdatePosition.Add([self](float position) {
            if (self && self->enabled()) self->UpdatePosition(position);
        });
        selectionListener_ = controller->OnItemSelected.Add([self](int index) {
            if (self) self->OnCellSelected(index);
        });
    }
    void OnDestroy() override {
        if (korv::engine::ScrollPositionController* controller = _scrollPositionController.get()) {
            controller->OnUpdatePosition.Remove(positionListener_);
            controller->OnItemSelected.Remove(selectionListener_);
        }
    }

    // New items: the controller counts them and the visible cells draw them.
    virtual void UpdateData(std::vector<TData> data) {
        const int count = static_cast<int>(data.size());
        this->UpdateContents(std::move(data));
        if (korv::engine::ScrollPositionController* controller = _scrollPositionController.get()) controller->SetDataCount(count);
    }
    // Stops (true) or allows dragging and position updates.
    void DisableScroll(bool disabled) {
        this->SetEnabled(!disabled);
        if (korv::engine::ScrollPositionController* controller = _scrollPositionController.get()) controller->SetEnabled(!disabled);
    }
    virtual void OnCellSelected(TCell* cell) {
        if (cell) CellSelectedEvent.Invoke(cell);
    }
    virtual void OnCellSelected(int index) {
        (void)index;
        this->RefreshCells();
    }

private:
    korv::ListenerId positionListener_, selectionListener_;
};

}  // namespace KorvaneCommon::UI
