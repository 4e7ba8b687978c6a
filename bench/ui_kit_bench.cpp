// One frame of the UI kit at work on a screen-sized canvas: 200 countdown
// labels that each write a new time every frame, 5 toasts on screen and a
// 1,000-row recycling list that keeps scrolling. The goal: under 2% of a
// 60 Hz frame (16.7 ms).

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/Clock.h"
#include "core/Files.h"
#include "core/GameUtilsCore.h"
#include "core/LocalizationStore.h"
#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollPositionController.h"
#include "engine/ui/Text.h"
#include "ui/PopupMessager.h"
#include "ui/UITimer.h"
#include "ui/UITypes.h"

namespace {

namespace engine = korv::engine;

struct Row {
    std::string label;
};
struct RowContext {};

class RowCell : public engine::RecyclingListCell<Row, RowContext> {
public:
    engine::Ref<engine::Text> label;
    void UpdateContent(const Row& row) override {
        // A cell without a label is skipped, so only a wired cell shows its row.
        if (label) label->SetText(row.label);
    }
};

// Fill takes the rows by value and moves them on, so a caller that moves its vector in copies none
// of the strings.
class RowList : public engine::RecyclingListView<Row, RowContext> {
public:
    void Fill(std::vector<Row> rows) { UpdateContents(std::move(rows)); }
};

// Makes an object of the given size under the parent. A null parent leaves it at the top of the
// world, as for the canvas.
engine::GameObject* Rect(engine::World& world, const std::string& name, engine::Transform* parent, engine::Vector2 size) {
    engine::GameObject* o = world.CreateGameObject(name);
    o->AddComponent<engine::RectTransform>()->SetSizeDelta(size);
    if (parent) o->transform()->SetParent(parent, false);
    return o;
}

struct UIKitFrame {
    // A fixed start gives every run the same times, whatever the machine's clock says.
    korv::ManualClock clock{63'800'000'000'000LL * 10'000};
    // This initializer installs the clock, so it must stay below the clock's own declaration. The
    // device it replaces is kept for the destructor to put back.
    const korv::IClock* previousClock = korv::Clock::SetDevice(&clock);
    // The build folder holds the copied sample resources (the toast template).
    korv::Files::ScopedFolders folders{KORVANE_BINARY_DIR, std::filesystem::temp_directory_path().string()};
    engine::World world;
    engine::ScrollPositionController* scroll = nullptr;
    // The toast controller is given this member's address, so the configuration is declared before
    // the controller and outlives it.
    KorvaneCommon::NewUI::PopupMessagerConfig config;
    std::unique_ptr<KorvaneCommon::NewUI::PopupMessagerController> toasts;
    int frame = 0;

    UIKitFrame() {
        UITypes::Register();
        engine::ComponentTypes::Register<RowCell>("BenchRowCell").Field("label", &RowCell::label);
        // The toasts' text key below is "points"; with the argument "5" this pattern gives "+5
        // points".
        korv::LocalizationStore::SetCurrent("English", {{"points", "+{0} points"}});
        engine::GameObject* canvas = Rect(world, "Canvas", nullptr, {1280, 720});
        canvas->AddComponent<engine::Canvas>();
        const int64_t now = GameUtilsCore::CurrentTime() / 1000;
        for (int i = 0; i < 200; ++i) {
            engine::GameObject* o = Rect(world, "Timer", canvas->transform(), {160, 24});
            auto* timer = o->AddComponent<KorvaneCommon::UI::UITimer>();
            timer->_label = o->AddComponent<engine::Text>();
            // The countdowns start at three days (259,200 s) and grow by 97 s per label, up to
            // 278,503 s for the last. At one second per frame the shortest lasts 259,200 frames,
            // and the spread keeps the labels from all showing the same text.
            timer->Show(now, 86400 * 3 + i * 97, nullptr, std::string("days"));
        }
        engine::GameObject* cell = world.CreateTemplate("Cell");
        cell->AddComponent<engine::RectTransform>()->SetSizeDelta({400, 60});
        auto* rowCell = cell->AddComponent<RowCell>();
        rowCell->label = cell->AddComponent<engine::Text>();
        engine::GameObject* listObject = Rect(world, "List", canvas->transform(), {400, 600});
        scroll = listObject->AddComponent<engine::ScrollPositionController>();
        auto* list = listObject->AddComponent<RowList>();
        list->cellBase = cell;
        // A cell 60 high is a tenth of the list's 600, so this interval sets the rows edge to edge
        // with about ten in view.
        list->cellInterval = 0.1f;
        // The scroller only produces positions; this link hands them to the list, which moves its
        // cells. Without it the scrolling would leave the rows where they are.
        scroll->OnUpdatePosition.Add([list](float position) { list->UpdatePosition(position); });
        std::vector<Row> rows;
        for (int i = 0; i < 1000; ++i) rows.push_back({"Row " + std::to_string(i)});
        list->Fill(std::move(rows));
        // The count must match the number of rows handed to the list, since the scroller does not
        // see the rows themselves.
        scroll->SetDataCount(1000);

        config._popupMessagePrefab = "UI/ToastItem";
        config._textKeys = {{KorvaneCommon::NewUI::PopupMessageType::BattlePassPointsReceived, "points"}};
        config._maxPopupMessages = 5;
        config._messageDuration = 1e6f;  // they stay
        config._moveAnimationDuration = 0.3f;
        auto* view = Rect(world, "Toasts", canvas->transform(), {380, 400})->AddComponent<KorvaneCommon::NewUI::PopupMessagerView>();
        toasts = std::make_unique<KorvaneCommon::NewUI::PopupMessagerController>(view, &config);
        for (int i = 0; i < 5; ++i) toasts->ShowPopupMessage(KorvaneCommon::NewUI::PopupMessageType::BattlePassPointsReceived, {"5"});
        // Sixty frames make one second, well past the toasts' 0.3 s move. They also advance the
        // frame counter, so the first scroll inside the timed loop comes at frame 80.
        for (int i = 0; i < 60; ++i) Frame();  // everything shown and laid out once
    }
    // The global clock must stop pointing at this fixture's clock before that member is destroyed,
    // and the test language must not stay behind for other benchmarks.
    ~UIKitFrame() {
        korv::Clock::SetDevice(previousClock);
        korv::LocalizationStore::ResetForTests();
    }
    void Frame() {
        // The clock moves before the step, so the labels updated in that step already read the new
        // time.
        clock.AdvanceMillis(1000);  // every countdown shows a new second
        // A new target comes every 20 frames and the move takes 0.3 s, or 18 frames, so the list
        // is nearly always in motion. Frame 20 goes to row 37, frame 40 to row 74, and frame 560
        // wraps round from 1036 to row 36.
        if (++frame % 20 == 0) scroll->ScrollTo((frame / 20 * 37) % 1000, 0.3f);
        world.Step(1.0f / 60);
    }
};

void BM_UIKitFrame(benchmark::State& state) {
    UIKitFrame kit;
    for (auto _ : state) kit.Frame();
}
BENCHMARK(BM_UIKitFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
