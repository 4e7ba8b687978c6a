// The snap-scrolling list: placement, removal, jumps, scrolls and the snap after a drag.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/CanvasTestSupport.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SnapScrollList.h"

namespace korv::engine {
namespace korvane_snap_list_test {

// A 300 by 300 view with a snapping list along either axis. It logs the name of the item each
// scroll ends on, in order, so the tests can check both when a scroll ends and how often.
struct ListScene : test::CanvasWorld {
    SnapScrollList* list = nullptr;
    GameObject* view = nullptr;
    std::vector<std::string> ended;

    explicit ListScene(SnapScrollList::Axis axis = SnapScrollList::Axis::Horizontal) {
        view = Ui("View", nullptr, {300, 300});
        GameObject* content = Ui("Content", view, {300, 300});
        list = view->AddComponent<SnapScrollList>();
        list->axis = axis;
        // The content is set before any item is added, since added items become its children.
        list->content = AsRect(content->transform());
        list->spacing = 5;
        list->padding = 5;
        list->scrollDuration = 0.2f;
        // The item may be null, which is logged as "none" rather than read. The listener holds
        // this, so the scene must not move.
        list->onScrollEnded.AddListener([this](RectTransform* item) { ended.push_back(item ? item->gameObject()->name() : "none"); });
    }
    // An item of that length along the list's axis; it catches the pointer.
    RectTransform* Item(const std::string& name, float length) {
        // The axis is read from the list, so an item gets its length along x or y to match. The
        // item starts outside the list and has to be added by the test.
        const bool across = list->axis == SnapScrollList::Axis::Horizontal;
        GameObject* o = Ui(name, nullptr, across ? Vector2{length, 50} : Vector2{50, length});
        o->AddComponent<Image>();
        return AsRect(o->transform());
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& item : list->items()) names.push_back(item->gameObject()->name());
        return names;
    }
    // How far the item's centre lies from the view's centre, along the list's axis, in screen pixels.
    float OffCentre(const RectTransform* item) const {
        const korv::engine::Rect a = item->WorldRect(), b = AsRect(view->transform())->WorldRect();
        return list->axis == SnapScrollList::Axis::Horizontal ? (a.x + a.width / 2) - (b.x + b.width / 2)
                                                              : (a.y + a.height / 2) - (b.y + b.height / 2);
    }
};

TEST(SnapScrollList, ItemsGoAtTheEndTheStartOrAfterAnotherWithBothSpacings) {
    ListScene s;
    RectTransform* a = s.Item("A", 100);
    RectTransform* b = s.Item("B", 60);
    RectTransform* c = s.Item("C", 80);
    RectTransform* d = s.Item("D", 40);
    RectTransform* e = s.Item("E", 20);
    s.list->AddLast(a);
    s.list->AddLast(b);
    s.list->AddFirst(c);
    s.list->AddAfter(c, d);
    // The order grows from A to A B, then C A B, and D goes in after C.
    EXPECT_EQ(s.Names(), (std::vector<std::string>{"C", "D", "A", "B"}));
    struct Case {
        RectTransform* item;
        float center;
    };
    // padding 5, then the items 5 apart.
    for (const Case& k : std::vector<Case>{{c, 45}, {d, 110}, {a, 185}, {b, 270}})
        EXPECT_FLOAT_EQ(s.list->CenterOf(k.item), k.center) << k.item->gameObject()->name();
    // The lengths 80, 40, 100 and 60 make 280. Three gaps and the padding at both ends add 25,
    // giving 305.
    EXPECT_FLOAT_EQ(s.list->content->sizeDelta().x, 305);
    EXPECT_EQ(a->parent(), s.list->content.get());
    // Not an item of the list: at the end. An item already there stays where it is.
    s.list->AddAfter(s.Item("Stranger", 10), e);
    s.list->AddFirst(a);
    // A keeps its third place although it was asked to go first, and E went to the end because the
    // item it should follow is not in the list.
    EXPECT_EQ(s.Names(), (std::vector<std::string>{"C", "D", "A", "B", "E"}));
    EXPECT_TRUE(s.ended.empty()) << "placing items ends no scroll";
}

TEST(SnapScrollList, AddingAtTheStartKeepsTheCentredItemInPlace) {
    ListScene s;
    RectTransform* a = s.Item("A", 100);
    RectTransform* b = s.Item("B", 100);
    s.list->AddLast(a);
    s.list->AddLast(b);
    s.list->JumpTo(b);
    // The new item pushes B's centre from 160 to 265 within the content. The list has to shift its
    // position by the same 105, or B would slide out of the middle.
    s.list->AddFirst(s.Item("C", 100));
    s.Frames(1);
    EXPECT_EQ(s.list->CurrentItem(), b);
    EXPECT_NEAR(s.OffCentre(b), 0, 0.01f);
}

TEST(SnapScrollList, RemovingAnItemClosesTheGapAndDestroysIt) {
    ListScene s;
    RectTransform* a = s.Item("A", 100);
    RectTransform* b = s.Item("B", 60);
    RectTransform* c = s.Item("C", 80);
    for (RectTransform* item : {a, b, c}) s.list->AddLast(item);
    // The handle turns false once the object is gone, so it can be tested after the destruction,
    // when a raw pointer could not be.
    Ref<GameObject> removed = b->gameObject();
    EXPECT_TRUE(s.list->Remove(b));
    // A second removal finds no such item and returns false, as does null.
    EXPECT_FALSE(s.list->Remove(b));
    EXPECT_FALSE(s.list->Remove(nullptr));
    EXPECT_EQ(s.Names(), (std::vector<std::string>{"A", "C"}));
    // With B gone, C follows A directly: A ends at 105, the gap ends at 110, and half of C's 80
    // gives 150.
    EXPECT_FLOAT_EQ(s.list->CenterOf(c), 5 + 100 + 5 + 40);
    s.Frames(1);
    EXPECT_FALSE(removed) << "the removed item's object is destroyed";
}

TEST(SnapScrollList, AJumpEndsAtOnceAndAScrollWhenItStops) {
    for (auto axis : {SnapScrollList::Axis::Horizontal, SnapScrollList::Axis::Vertical}) {
        ListScene s(axis);
        std::vector<RectTransform*> items;
        for (int i = 0; i < 4; ++i) {
            items.push_back(s.Item("Item" + std::to_string(i), 100));
            s.list->AddLast(items.back());
        }
        s.list->JumpTo(items[2]);
        // The jump reports its item before it returns, with no frame run in between.
        EXPECT_EQ(s.ended, (std::vector<std::string>{"Item2"}));
        s.Frames(1);
        EXPECT_NEAR(s.OffCentre(items[2]), 0, 0.01f);

        s.list->ScrollTo(items[0]);
        EXPECT_EQ(s.ended.size(), 1u) << "a scroll ends later";
        // Three frames are fewer than the scroll's 0.2 seconds need, so this catches it under way.
        s.Frames(3);
        EXPECT_EQ(s.ended.size(), 1u);
        EXPECT_TRUE(s.list->scrolling());
        const float between = s.OffCentre(items[0]);
        // Item0 starts two steps of 105 away from the middle, so anything below 210 means that it
        // has begun to move. The check after it shows that it has not arrived.
        EXPECT_LT(std::fabs(between), 210.0f);
        EXPECT_GT(std::fabs(between), 1.0f) << "the list moves over several frames";
        s.Frames(20);
        // The scroll adds exactly one entry, and only when it has stopped.
        EXPECT_EQ(s.ended, (std::vector<std::string>{"Item2", "Item0"}));
        EXPECT_FALSE(s.list->scrolling());
        EXPECT_NEAR(s.OffCentre(items[0]), 0, 0.01f);
        // Not an item: nothing moves and nothing ends.
        s.list->JumpTo(s.Item("Stranger", 10));
        EXPECT_EQ(s.ended.size(), 2u);
    }
}

TEST(SnapScrollList, ADragMovesTheListAndItsEndSnapsToTheNearestItem) {
    struct Case {
        float pointerMove;  // along x, from the view's centre
        std::string expected;
    };
    // Items 100 long, 105 apart, the list on Item1: moving the pointer left brings the later items in.
    const std::vector<Case> cases = {
        {-40, "Item1"}, {-60, "Item2"}, {-150, "Item2"}, {-170, "Item3"}, {-900, "Item3"}, {60, "Item0"}, {30, "Item1"},
    };
    // The change of item comes at half a step, 52.5: a move of -40 falls back to Item1 and -60
    // goes on to Item2. The next change is at 157.5, between -150 and -170. A move of -900 runs
    // past the end and stays on Item3.
    for (const Case& k : cases) {
        ListScene s;
        std::vector<RectTransform*> items;
        for (int i = 0; i < 4; ++i) {
            items.push_back(s.Item("Item" + std::to_string(i), 100));
            s.list->AddLast(items.back());
        }
        s.list->JumpTo(items[1]);
        // The jump has already logged Item1, so the log is emptied to count only what the drag
        // ends on.
        s.ended.clear();
        s.Frames(1);
        const Vector2 from{640, 360};
        s.queue().Drag({from, {from.x + k.pointerMove / 2, from.y}, {from.x + k.pointerMove, from.y}});
        s.Frames(3);
        s.Frames(30);
        // One entry is expected for each drag, even when the list snaps back to the item it
        // started from.
        EXPECT_EQ(s.ended, (std::vector<std::string>{k.expected})) << k.pointerMove;
        EXPECT_EQ(s.list->CurrentItem()->gameObject()->name(), k.expected) << k.pointerMove;
        EXPECT_NEAR(s.OffCentre(s.list->CurrentItem()), 0, 0.01f) << k.pointerMove;
    }
}

TEST(SnapScrollList, SwitchedOffSnappingScrollsFreelyWithinTheContent) {
    // Four items 100 long: content 425 long, centres 55, 160, 265, 370; the view is 300 long.
    ListScene s;
    std::vector<RectTransform*> items;
    for (int i = 0; i < 4; ++i) {
        items.push_back(s.Item("Item" + std::to_string(i), 100));
        s.list->AddLast(items.back());
    }
    s.list->SetSnapping(false);
    s.list->JumpTo(items[0]);
    s.Frames(1);
    // The position is the point of the content at the view's middle. Item0's centre is at 55, but
    // half the view is 150, so the position cannot go lower than that.
    EXPECT_FLOAT_EQ(s.list->position(), 150) << "the content's start stays at the view's start";
    s.ended.clear();
    const Vector2 from{640, 360};
    s.queue().Drag({from, {from.x - 20, from.y}, {from.x - 40, from.y}});
    s.Frames(30);
    EXPECT_FLOAT_EQ(s.list->position(), 190) << "the drag ends where it is let go";
    // The end still names the nearest item without snapping to it: at 190, Item1 at 160 is 30 away
    // and Item2 at 265 is 75 away.
    EXPECT_EQ(s.ended, (std::vector<std::string>{"Item1"}));
    s.queue().Drag({from, {from.x - 450, from.y}, {from.x - 900, from.y}});
    s.Frames(30);
    // The highest position is the content's length less half the view, 425 - 150 = 275, however
    // far the pointer goes.
    EXPECT_FLOAT_EQ(s.list->position(), 275) << "the content's end stays at the view's end";
    // Switched on again, the next drag snaps.
    s.list->SetSnapping(true);
    s.queue().Drag({from, {from.x + 30, from.y}, {from.x + 60, from.y}});
    s.Frames(30);
    // The drag to the right takes the position from 275 to 215. Item2 at 265 is then 50 away and
    // Item1 at 160 is 55 away, so Item2 wins.
    EXPECT_NEAR(s.OffCentre(items[2]), 0, 0.01f);

    // A content shorter than the view sits in its middle, whatever is asked.
    ListScene shorter;
    RectTransform* a = shorter.Item("A", 100);
    RectTransform* b = shorter.Item("B", 100);
    shorter.list->AddLast(a);
    shorter.list->AddLast(b);
    shorter.list->SetSnapping(false);
    shorter.list->JumpTo(b);
    shorter.Frames(1);
    // The content is 5 + 100 + 5 + 100 + 5 = 215 long, with its middle at 107.5. The centres at 55
    // and 160 lie 52.5 to either side of it, even though the jump asked for B.
    EXPECT_NEAR(shorter.OffCentre(a), -52.5f, 0.01f);
    EXPECT_NEAR(shorter.OffCentre(b), 52.5f, 0.01f);
}

}  // namespace korvane_snap_list_test
}  // namespace korv::engine
