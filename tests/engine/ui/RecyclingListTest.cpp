// The recycling list view and its scroll position controller.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollPositionController.h"
#include "engine/ui/CanvasTestSupport.h"

namespace korv::engine {
namespace {

struct Row {
    std::string label;
};
struct Context {
    int refreshes = 0;
};

// Shows its row by storing the label, and counts each content update in the context that the
// list's cells share. The tests read that count to learn how many cells were redrawn.
class RowCell : public RecyclingListCell<Row, Context> {
public:
    void UpdateContent(const Row& row) override {
        shown = row.label;
        ++Context()->refreshes;
    }
    std::string shown;
};

class RowList : public RecyclingListView<Row, Context> {
public:
    void Fill(std::vector<Row> rows) { UpdateContents(std::move(rows)); }
};

struct ListWorld {
    World world;
    RowList* list = nullptr;
    ListWorld() {
        // Cells are copies of the template: their type is registered.
        ComponentTypes::Register<RowCell>("RowCell");
        GameObject* cellTemplate = world.CreateTemplate("Cell");
        cellTemplate->AddComponent<RowCell>();
        list = world.CreateGameObject("List")->AddComponent<RowList>();
        list->cellBase = cellTemplate;
        // An item's place in the view is 0.5 + (index - position) * 0.25, and it shows from 0 to
        // 1. At position 0 the rows 0, 1 and 2 sit at 0.5, 0.75 and 1.
        list->cellInterval = 0.25f;
        list->cellOffset = 0.5f;
        list->cellSpacing = {0, -100, 0};
    }
    std::vector<Row> Rows(int n) {
        std::vector<Row> rows;
        for (int i = 0; i < n; ++i) rows.push_back({"row " + std::to_string(i)});
        return rows;
    }
    // The labels of the visible cells, by their place from the top of the view.
    std::vector<std::string> Visible() {
        std::vector<std::pair<float, std::string>> shown;
        // The cast relies on every cell being a copy of the template, which carries a RowCell.
        for (const auto& cell : list->cells())
            if (cell && cell->IsVisible()) shown.emplace_back(cell->CurrentPosition(), static_cast<RowCell*>(cell.get())->shown);
        // Pairs sort by place first, so the labels come out in view order, whatever order the
        // reused cells are held in.
        std::sort(shown.begin(), shown.end());
        std::vector<std::string> labels;
        for (auto& [place, label] : shown) labels.push_back(label);
        return labels;
    }
};

TEST(RecyclingListView, AThousandRowsShowWithTheFewCellsThatFit) {
    ListWorld w;
    w.list->Fill(w.Rows(1000));
    EXPECT_EQ(w.Visible(), (std::vector<std::string>{"row 0", "row 1", "row 2"}));
    EXPECT_LE(w.list->cells().size(), 5u) << "the view holds 1 / 0.25 cells and one more";
    w.list->UpdatePosition(500);
    // Rows 498 and 502 sit exactly at 0 and 1, and both ends count as visible, which makes five.
    EXPECT_EQ(w.Visible(), (std::vector<std::string>{"row 498", "row 499", "row 500", "row 501", "row 502"}));
    // The item at the position sits at the view's reference point.
    for (const auto& cell : w.list->cells()) {
        if (cell->DataIndex == 500) {
            EXPECT_EQ(cell->transform()->localPosition(), Vector3(0, 0, 0));
        }
    }
    w.list->UpdatePosition(999);
    // Row 997 sits at 0 and row 999 at 0.5. Without looping, the places beyond the last row stay
    // empty.
    EXPECT_EQ(w.Visible(), (std::vector<std::string>{"row 997", "row 998", "row 999"}));
}

TEST(RecyclingListView, CellsRedrawOnlyWhenTheirItemChangesOrWhenRefreshed) {
    ListWorld w;
    w.list->Fill(w.Rows(10));
    const int afterFill = w.list->context().refreshes;
    // Row 0 moves to 0.475 and row 2 to 0.975, while row 3 at 1.225 is still outside, so no cell
    // takes a new item.
    w.list->UpdatePosition(0.1f);
    EXPECT_EQ(w.list->context().refreshes, afterFill) << "the same items moved a little";
    // Row 0 drops to -0.025 and leaves, while rows 3 and 4 come in at 0.725 and 0.975. Rows 1 and
    // 2 keep their cells and are not updated.
    w.list->UpdatePosition(2.1f);
    EXPECT_EQ(w.list->context().refreshes, afterFill + 2) << "one item left the view and two came in";
    w.list->RefreshCells();
    // A refresh updates each visible cell, here the four for rows 1 to 4, whether or not its item
    // changed.
    EXPECT_EQ(w.list->context().refreshes, afterFill + 2 + static_cast<int>(w.Visible().size()));
    w.list->Fill({});
    EXPECT_TRUE(w.Visible().empty());
}

TEST(RecyclingListView, ALoopingListRepeatsPastBothEnds) {
    ListWorld w;
    w.list->loop = true;
    w.list->Fill(w.Rows(3));
    // The five places stand for the indices -2 to 2, which wrap round three rows to 1, 2, 0, 1 and
    // 2.
    EXPECT_EQ(w.Visible(), (std::vector<std::string>{"row 1", "row 2", "row 0", "row 1", "row 2"}));
}

struct ControllerWorld : test::CanvasWorld {
    ScrollPositionController* controller = nullptr;
    std::vector<float> positions;
    std::vector<int> selected;
    ControllerWorld() {
        GameObject* view = Ui("View", nullptr, {400, 400});
        controller = view->AddComponent<ScrollPositionController>();
        // Twenty items give resting positions from 0 to 19.
        controller->SetDataCount(20);
        controller->OnUpdatePosition.Add([this](float p) { positions.push_back(p); });
        controller->OnItemSelected.Add([this](int i) { selected.push_back(i); });
    }
    // These events go straight to the controller's handlers, past the input queue and raycasts.
    // Only y varies, as the drags are vertical.
    PointerEventData At(float y) {
        PointerEventData data;
        data.position = {640, y};
        return data;
    }
};

TEST(ScrollPositionController, ADragMovesByViewportsAndAReleaseSnapsToAnItem) {
    ControllerWorld w;
    w.Frames(1);
    auto start = w.At(200);
    w.controller->OnBeginDrag(start);
    auto moved = w.At(200 + 400 * 2.4f);  // up by 2.4 viewports
    w.controller->OnDrag(moved);
    // The view is 400 high and one viewport of drag moves one item, so 960 pixels give 2.4.
    EXPECT_NEAR(w.controller->position(), 2.4f, 1e-4f);
    w.Frames(1);
    auto still = w.At(200 + 400 * 2.4f);
    w.controller->OnDrag(still);
    w.Frames(1);  // no movement in the last frame: no speed at the release
    w.controller->OnEndDrag(still);
    w.Frames(30);
    // The release carries no speed, so the position settles on the item nearest to 2.4.
    EXPECT_FLOAT_EQ(w.controller->position(), 2);
    ASSERT_FALSE(w.selected.empty());
    EXPECT_EQ(w.selected.back(), 2);
}

TEST(ScrollPositionController, APulledEdgeComesBackAndScrollToSelects) {
    ControllerWorld w;
    w.Frames(1);
    auto start = w.At(400);
    w.controller->OnBeginDrag(start);
    auto pulled = w.At(0);  // down by one viewport, past the first item
    w.controller->OnDrag(pulled);
    // The full pull would be 400 / 400 = 1 item before the first, and half of it gives -0.5.
    EXPECT_NEAR(w.controller->position(), -0.5f, 1e-4f) << "an elastic edge gives half the pull";
    w.Frames(1);
    w.controller->OnDrag(pulled);
    w.Frames(1);
    w.controller->OnEndDrag(pulled);
    w.Frames(60);
    EXPECT_FLOAT_EQ(w.controller->position(), 0);
    // Dropping what the snap back selected leaves only the selection made by the scroll below.
    w.selected.clear();
    // A duration of 0 moves and selects within the call, so no frame is needed before the checks.
    w.controller->ScrollTo(25, 0);
    EXPECT_FLOAT_EQ(w.controller->position(), 19) << "clamped to the last item";
    EXPECT_EQ(w.selected, (std::vector<int>{19}));
}

}  // namespace
}  // namespace korv::engine
