/*
 * Drives a test canvas with queued mouse, wheel and touch input and checks which object receives
 * each event. A test builds a scene, queues input, runs frames and then compares logs of clicks,
 * scroll changes or hover events with what it expects. Queued input takes effect as frames run, so
 * a check made before enough frames have passed sees the old state. The helper scene gathers
 * clicks by button name, which lets overlapping buttons be told apart, while hover events are
 * logged by pointer id.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/CanvasTestSupport.h"

namespace korv::engine {
namespace {

using test::CanvasWorld;

struct Scene : CanvasWorld {
    // The image gives the button something for a raycast to hit. With the default position every
    // button lands on (640, 360), so two of them overlap fully.
    Button* MakeButton(const std::string& name, GameObject* parent, Vector2 at = {640, 360}) {
        GameObject* o = Ui(name, parent, {100, 40}, at);
        o->AddComponent<Image>();
        auto* b = o->AddComponent<Button>();
        // The name is captured by value because the parameter is a reference that may end with the
        // call. The listener also holds this, so the scene must stay at its address while its
        // buttons can be clicked.
        b->onClick.AddListener([this, name] { clicks.push_back(name); });
        return b;
    }
    std::vector<std::string> clicks;
};

TEST(PointerRouting, ClicksGoToTheTopmostInteractableButton) {
    struct Case {
        const char* what;
        // A plain function pointer takes only lambdas without captures, so whatever a case changes
        // must come in through the arguments.
        void (*arrange)(Scene&, Button& lower, Button& upper);
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"a click on the top button", [](Scene&, Button&, Button&) {}, {"Upper"}},
        {"the upper one under a group that blocks no raycasts: the lower one gets it",
         [](Scene&, Button&, Button& upper) { upper.gameObject()->AddComponent<CanvasGroup>()->blocksRaycasts = false; }, {"Lower"}},
        {"a group's setting is inherited by its tree",
         [](Scene& s, Button&, Button& upper) {
             GameObject* panel = s.Ui("Panel", nullptr, {400, 400});
             panel->AddComponent<CanvasGroup>()->blocksRaycasts = false;
             upper.transform()->SetParent(panel->transform(), true);
         },
         {"Lower"}},
        {"the upper one not interactable: it blocks but takes no click", [](Scene&, Button&, Button& upper) { upper.interactable = false; }, {}},
        {"under a group that is not interactable",
         [](Scene&, Button&, Button& upper) { upper.gameObject()->AddComponent<CanvasGroup>()->interactable = false; }, {}},
        {"the upper one inactive", [](Scene&, Button&, Button& upper) { upper.gameObject()->SetActive(false); }, {"Lower"}},
        {"the upper one's graphic is no raycast target",
         [](Scene&, Button&, Button& upper) { upper.GetComponent<Image>()->raycastTarget = false; }, {"Lower"}},
        {"a mask hides the upper button where the click lands",
         [](Scene& s, Button&, Button& upper) {
             // The mask reaches nowhere near (640, 360): it is 50 wide around (500, 500). The
             // upper button keeps its place but is cut away where the click lands.
             GameObject* mask = s.Ui("Mask", nullptr, {50, 50}, {500, 500});
             mask->AddComponent<Mask>();
             upper.transform()->SetParent(mask->transform(), true);
         },
         {"Lower"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Scene s;
        Button* lower = s.MakeButton("Lower", nullptr);
        // Both buttons share one spot and one parent, and the one made later is on top. Swapping
        // these two lines would turn the expectations round.
        Button* upper = s.MakeButton("Upper", nullptr);
        c.arrange(s, *lower, *upper);
        s.queue().Click({640, 360});
        // A click needs a frame for the press and another for the release, so a single frame would
        // leave the list of clicks empty.
        s.Frames(3);
        EXPECT_EQ(s.clicks, c.expected);
        // This holds in every case, as either the upper or the lower button still stops the ray,
        // even when no click is taken.
        EXPECT_TRUE(s.events->IsPointerOverGameObject());
    }
}

TEST(PointerRouting, ADragPastTheThresholdIsNoClick) {
    // The two distances lie on either side of the limit of 10: a drag of 9 still counts as a
    // click, one of 12 does not.
    for (float distance : {9.0f, 12.0f}) {
        Scene s;
        s.MakeButton("Button", nullptr);
        // The nearest drag handler above the button is a scroll rect.
        auto* scroll = s.canvas->AddComponent<ScrollRect>();
        (void)scroll;
        s.queue().Drag({{640, 360}, {640 + distance / 2, 360}, {640 + distance, 360}});
        s.Frames(5);
        EXPECT_EQ(s.clicks.size(), distance < 10 ? 1u : 0u) << distance;
    }
    Scene s;
    // With the limit raised to 20, a move of 15 is still a click, though it would have been a drag
    // in the loop above.
    s.events->pixelDragThreshold = 20;
    s.MakeButton("Button", nullptr);
    s.canvas->AddComponent<ScrollRect>();
    s.queue().Drag({{640, 360}, {655, 360}});
    s.Frames(4);
    EXPECT_EQ(s.clicks.size(), 1u);
}

// A scroll rect on a plain object with no viewport (a scene can say so) has an
// empty view: wheel and drags still reach it, unrestricted content follows the
// wheel, and nothing reads a view rect that is not there.
TEST(PointerRouting, AScrollRectWithoutAViewRectHasAnEmptyView) {
    Scene s;
    GameObject* holder = s.world.CreateGameObject("Plain");
    // The holder is made without the canvas helper and so gets no RectTransform, which leaves the
    // scroll rect nothing to use as its view.
    holder->transform()->SetParent(s.canvas->transform(), false);
    auto* scroll = holder->AddComponent<ScrollRect>();
    GameObject* content = s.Ui("Content", holder, {200, 300});
    content->AddComponent<Image>();
    auto* rect = content->GetComponent<RectTransform>();
    scroll->content = rect;
    scroll->horizontal = false;
    ASSERT_EQ(scroll->viewRect(), nullptr);
    const Rect shown = rect->WorldRect();
    // The pointer aims at the middle of the content, worked out from its world rect, because the
    // plain holder gives no rect to aim at.
    const Vector2 at{shown.x + shown.width / 2, shown.y + shown.height / 2};
    // One scene serves all three movement types, so each pass starts where the last one left the
    // content. That is why the position is read again before each wheel step.
    for (auto type : {ScrollRect::MovementType::Unrestricted, ScrollRect::MovementType::Clamped,
                      ScrollRect::MovementType::Elastic}) {
        scroll->movementType = type;
        const float before = rect->anchoredPosition().y;
        s.queue().Scroll(at, -30);
        s.Frames(2);
        // Only unrestricted movement has an exact result here, a wheel step of -30 raising y by
        // 30. The other two types must merely keep the position finite.
        if (type == ScrollRect::MovementType::Unrestricted) {
            EXPECT_FLOAT_EQ(rect->anchoredPosition().y, before + 30);
        }
        s.queue().Drag({at, at + Vector2{0, -30}, at + Vector2{0, -60}});
        s.Frames(10);
        // A NaN or an infinity, as a division by the size of an empty view could give, fails here.
        EXPECT_TRUE(std::isfinite(rect->anchoredPosition().y));
    }
}

TEST(PointerRouting, ScrollMovesAScrollRectsContentAndFiresItsEvent) {
    Scene s;
    GameObject* view = s.Ui("View", nullptr, {200, 100});
    view->AddComponent<Image>();
    auto* scroll = view->AddComponent<ScrollRect>();
    GameObject* content = s.Ui("Content", view, {200, 300});
    auto* rect = content->GetComponent<RectTransform>();
    // Anchors and pivot sit at the top left, so an anchored y of 0 puts the content's top at the
    // view's top, and a growing y moves the content up.
    rect->SetAnchorMin({0, 1});
    rect->SetAnchorMax({0, 1});
    rect->SetPivot({0, 1});
    rect->SetAnchoredPosition({0, 0});
    scroll->content = rect;
    scroll->horizontal = false;
    scroll->movementType = ScrollRect::MovementType::Clamped;
    s.MakeButton("Row", content, {100, 150});
    std::vector<Vector2> changes;
    scroll->onValueChanged.AddListener([&](Vector2 v) { changes.push_back(v); });
    // With no viewport set, the view is the scroll rect's own RectTransform.
    EXPECT_EQ(scroll->viewRect(), view->GetComponent<RectTransform>());
    s.Frames(1);
    // The normalized position is 1 at the top and falls towards 0 at the bottom.
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
    // Wheel down by 30: the content moves up by 30.
    s.queue().Scroll({640, 360}, -30);
    s.Frames(2);
    EXPECT_FLOAT_EQ(rect->anchoredPosition().y, 30);
    ASSERT_EQ(changes.size(), 1u);
    // The content is 300 high and the view 100, which leaves 200 to travel. Moving 30 of it gives
    // 1 - 0.15 = 0.85.
    EXPECT_FLOAT_EQ(changes[0].y, 1 - 30.0f / 200);
    // Clamped at the bottom end.
    s.queue().Scroll({640, 360}, -500);
    s.Frames(2);
    // From 30, another 500 would reach 530, but the travel ends at 200.
    EXPECT_FLOAT_EQ(rect->anchoredPosition().y, 200);
    EXPECT_TRUE(s.clicks.empty());
}

TEST(PointerRouting, EnterExitDownUpAndSelectionReachTheNearestHandlers) {
    Scene s;
    Button* button = s.MakeButton("Button", nullptr);
    // The label has a graphic but no handlers of its own, so events that hit it have to climb to
    // the button.
    GameObject* label = s.Ui("Label", button->gameObject(), {50, 20});
    label->AddComponent<Image>();
    s.queue().MoveMouse({640, 360});
    s.Frames(1);
    EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Highlighted);
    s.queue().Click({642, 362});
    // This frame handles only the press, which makes the pressed state visible. The release and
    // the click come with the next one.
    s.Frames(1);
    EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Pressed);
    s.Frames(1);
    EXPECT_EQ(s.clicks, std::vector<std::string>{"Button"});
    // The selection is the button's object, even when the ray hit the label.
    EXPECT_EQ(s.events->currentSelectedGameObject(), button->gameObject());
    // A press on nothing deselects.
    s.queue().Click({10, 10});
    s.Frames(2);
    EXPECT_EQ(s.events->currentSelectedGameObject(), nullptr);
    EXPECT_FALSE(s.events->IsPointerOverGameObject());
}

// Records the enter and exit events that reach its object.
class HoverLog : public UIBehaviour, public IPointerEnterHandler, public IPointerExitHandler {
public:
    // The id tells the pointers apart in the log: the mouse is -1 and the fingers count from 0.
    void OnPointerEnter(PointerEventData& data) override { events.push_back("enter " + std::to_string(data.pointerId)); }
    void OnPointerExit(PointerEventData& data) override { events.push_back("exit " + std::to_string(data.pointerId)); }
    std::vector<std::string> events;
};

// Touches and the mouse alternating over a hover handler: every enter gets its
// exit, a lifted finger leaves what it was over, and the mouse position a touch
// left behind is no hover until the mouse itself is used.
TEST(PointerRouting, EveryEnterGetsItsExitWhenTouchesAndTheMouseAlternate) {
    // The panel is 200 by 100 around the first point, covering x 540 to 740 and y 310 to 410, so
    // the second point is well outside.
    const Vector2 on{640, 360}, off{100, 100};
    struct Case {
        const char* what;
        void (*input)(InputQueue&, Vector2 on, Vector2 off);
        std::vector<std::string> expected;
        bool hoveredAtEnd;
    };
    const Case cases[] = {
        {"a tap enters on the press and exits on the release",
         [](InputQueue& q, Vector2 on, Vector2) { q.Tap(0, on); }, {"enter 0", "exit 0"}, false},
        {"two fingers, each its own enter and exit",
         [](InputQueue& q, Vector2 on, Vector2) {
             q.Tap(0, on);
             // The last argument delays the second finger until the first has left, as the
             // expected order needs "exit 0" before "enter 1".
             q.Tap(1, on, 3);
         },
         {"enter 0", "exit 0", "enter 1", "exit 1"}, false},
        {"a cancelled touch exits too",
         [](InputQueue& q, Vector2 on, Vector2) {
             InputEvent down{InputEvent::Kind::TouchDown};
             down.position = on;
             q.Add(down);
             // Copying the press keeps the finger and position the same, so the cancel ends that
             // very touch.
             InputEvent cancel = down;
             cancel.kind = InputEvent::Kind::TouchCancel;
             q.Add(cancel, 2);
         },
         {"enter 0", "exit 0"}, false},
        {"the mouse over it, then a tap elsewhere: the mouse leaves while the finger is down",
         [](InputQueue& q, Vector2 on, Vector2 off) {
             q.MoveMouse(on);
             q.Tap(0, off, 2);
         },
         {"enter -1", "exit -1"}, false},
        {"a tap on it, then the mouse moves onto it: only then the mouse enters",
         [](InputQueue& q, Vector2 on, Vector2) {
             q.Tap(0, on);
             // The mouse lands 5 to the right, still over the panel. Its own movement brings the
             // enter, not the position the tap left.
             q.MoveMouse(on + Vector2{5, 0}, 4);
         },
         {"enter 0", "exit 0", "enter -1"}, true},
        {"a tap on it, then a mouse click where the tap was",
         [](InputQueue& q, Vector2 on, Vector2) {
             q.Tap(0, on);
             // The click is at the very point of the tap, so the position does not change and the
             // mouse's press alone must bring the enter.
             q.Click(on, 0, 4);
         },
         {"enter 0", "exit 0", "enter -1"}, true},
        {"the mouse over it, a tap on it, the mouse moves off",
         [](InputQueue& q, Vector2 on, Vector2 off) {
             q.MoveMouse(on);
             q.Tap(0, on, 2);
             q.MoveMouse(off, 5);
         },
         {"enter -1", "exit -1", "enter 0", "exit 0"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Scene s;
        GameObject* panel = s.Ui("Panel", nullptr, {200, 100}, on);
        auto* log = panel->AddComponent<HoverLog>();
        // The panel has no graphic, so the ray hits this child, placed at the panel's middle, and
        // the hover must climb to the log on the parent.
        s.Ui("Portrait", panel, {50, 50}, {100, 50})->AddComponent<Image>();
        c.input(s.queue(), on, off);
        // Ten frames outlast the latest delayed input of any case, so the log is complete when
        // compared.
        s.Frames(10);
        EXPECT_EQ(log->events, c.expected);
        EXPECT_EQ(s.events->IsPointerOverGameObject(-1), c.hoveredAtEnd);
        EXPECT_FALSE(s.events->IsPointerOverGameObject(0)) << "a lifted finger is over nothing";
    }
}

}  // namespace
}  // namespace korv::engine
