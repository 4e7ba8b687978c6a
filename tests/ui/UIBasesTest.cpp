// The controller-view pair, the selection context, the cell base and the
// recycling scroll view on its position controller.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "shell/ShellWorld.h"
#include "ui/UIBases.h"

namespace {

namespace engine = korv::engine;
using namespace KorvaneCommon::UI;

// Declared ahead because the two classes name each other: the controller's base takes the view as
// a type argument, and the view's base takes the controller.
class WaveView;
class WaveController : public AbstractUIController<WaveController, WaveView> {
public:
    // An override has to call the base Init, as that is the step that hands the controller to the
    // view. Without it Controller() would not return this object.
    void Init() override {
        ready = true;
        AbstractUIController::Init();
    }
    bool ready = false;
};
class WaveView : public AbstractUIView<WaveController> {};

TEST(AbstractUIController, InitHandsTheControllerToItsView) {
    shell_test::ShellWorld shell;
    engine::GameObject* o = shell.world.CreateGameObject("Survival");
    auto* view = o->AddComponent<WaveView>();
    auto* controller = o->AddComponent<WaveController>();
    // The view must be set before Init, which passes the controller on to it.
    controller->_view = view;
    controller->Init();
    EXPECT_TRUE(controller->ready);
    EXPECT_EQ(view->Controller(), controller);
}

struct Mission {
    int id = 0;
};
// The context type names the cell and the cell's base names the context, so the cell has to be
// declared first.
class MissionCell;
using MissionContext = FancyScrollContext<Mission, MissionCell>;
class MissionCell : public engine::RecyclingListCell<Mission, MissionContext> {
public:
    void UpdateContent(const Mission& mission) override { shown = mission.id; }
    // -1 is no mission's id in these tests, so a cell that was never filled cannot pass for a
    // filled one.
    int shown = -1;
};
class MissionList : public AdvancedScrollView<Mission, MissionContext, MissionCell> {};

class MissionCellForSnapList : public ScrollCell<Mission> {};

TEST(FancyScrollContext, SelectingTheCurrentCellAgainTellsAgain) {
    shell_test::ShellWorld shell;
    MissionContext context;
    auto* cell = shell.world.CreateGameObject("Cell")->AddComponent<MissionCell>();
    int told = 0;
    // Adds one only if the event carries this very cell, so a total of 2 means two calls with the
    // right argument.
    context.OnCellSelected.Add([&](MissionCell* selected) { told += selected == cell; });
    context.SetCurrentCell(cell);
    context.SetCurrentCell(cell);
    EXPECT_EQ(told, 2);
    EXPECT_EQ(context.CurrentCell(), cell);
    context.SetSelectedIndex(4);
    EXPECT_EQ(context.SelectedIndex(), 4);

    auto* snapCell = shell.world.CreateGameObject("Snap")->AddComponent<MissionCellForSnapList>();
    snapCell->UpdateContent(Mission{12}, nullptr);
    EXPECT_EQ(snapCell->Data().id, 12);
}

struct ListWorld {
    shell_test::ShellWorld shell;
    MissionList* list = nullptr;
    engine::ScrollPositionController* controller = nullptr;
    ListWorld() {
        engine::ComponentTypes::Register<MissionCell>("MissionCell");
        engine::GameObject* cell = shell.world.CreateTemplate("Cell");
        cell->AddComponent<MissionCell>();
        engine::GameObject* o = shell.world.CreateGameObject("Missions");
        // Inactive until the cell template and the controller are set, so the list does not wake
        // up without them.
        o->SetActive(false);
        o->AddComponent<engine::RectTransform>()->SetSizeDelta({300, 300});
        controller = o->AddComponent<engine::ScrollPositionController>();
        list = o->AddComponent<MissionList>();
        list->cellBase = cell;
        list->_scrollPositionController = controller;
        o->SetActive(true);
        shell.world.Step(0.02f);
    }
    std::vector<int> Shown() {
        std::vector<int> ids;
        for (const auto& cell : list->cells())
            if (cell && cell->IsVisible()) ids.push_back(static_cast<MissionCell*>(cell.get())->shown);
        // Cells are reused while scrolling, so their order in the pool need not follow the data;
        // sorting makes the result comparable. Hidden cells are left out above, since they may
        // still hold an old id.
        std::sort(ids.begin(), ids.end());
        return ids;
    }
};

TEST(AdvancedScrollView, FollowsItsControllerAndCountsItsData) {
    ListWorld w;
    std::vector<Mission> missions;
    for (int i = 0; i < 30; ++i) missions.push_back({100 + i});
    w.list->UpdateData(missions);
    EXPECT_EQ(w.controller->dataCount(), 30);
    EXPECT_EQ(w.Shown(), (std::vector<int>{100, 101, 102}));
    // A duration of 0 moves the list at once, with no frame stepped. Position 10 shows two cells
    // on either side, 8 to 12; at position 0 there is nothing before the first, hence just three.
    w.controller->ScrollTo(10, 0);
    EXPECT_EQ(w.Shown(), (std::vector<int>{108, 109, 110, 111, 112}));
    int selected = 0;
    w.list->CellSelectedEvent.AddListener([&](MissionCell*) { ++selected; });
    // A null cell raises no event, so only the next call counts.
    w.list->OnCellSelected(static_cast<MissionCell*>(nullptr));
    w.list->OnCellSelected(static_cast<MissionCell*>(w.list->cells().front().get()));
    EXPECT_EQ(selected, 1) << "only for a cell";
    w.list->UpdateData({});
    EXPECT_EQ(w.controller->dataCount(), 0);
    EXPECT_TRUE(w.Shown().empty());
}

TEST(AdvancedScrollView, DisabledScrollTakesNeitherDragsNorPositions) {
    ListWorld w;
    std::vector<Mission> missions(30);
    for (int i = 0; i < 30; ++i) missions[static_cast<size_t>(i)].id = i;
    w.list->UpdateData(missions);
    w.list->DisableScroll(true);
    EXPECT_FALSE(w.controller->enabled());
    engine::PointerEventData start, moved;
    // Twice the height of the list, a drag that would clearly move an enabled controller.
    moved.position = {0, 600};
    w.controller->OnBeginDrag(start);
    w.controller->OnDrag(moved);
    EXPECT_FLOAT_EQ(w.controller->position(), 0) << "no dragging";
    w.controller->ScrollTo(5, 0);
    EXPECT_EQ(w.Shown(), (std::vector<int>{0, 1, 2})) << "the view takes no positions";
    w.list->DisableScroll(false);
    // Position 6 and not 5 again, so that cells 4 to 8 can only come from this call and not from
    // the ignored one.
    w.controller->ScrollTo(6, 0);
    EXPECT_EQ(w.Shown(), (std::vector<int>{4, 5, 6, 7, 8}));
}

}  // namespace
