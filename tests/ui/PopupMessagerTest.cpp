// Toasts on the sample toast template: texts from types and arguments, the
// limit on screen, the push-down of older toasts, and the clean-up.

#include <gtest/gtest.h>

#include "core/Files.h"
#include "core/LocalizationStore.h"
#include "core/Log.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "shell/ShellWorld.h"
#include "support/TempDir.h"
#include "ui/PopupMessager.h"
#include "ui/UITypes.h"

namespace {

namespace engine = korv::engine;
using namespace KorvaneCommon::NewUI;

// Drives toasts through the controller, which turns a message type and its arguments into a text
// and passes it to the view. The view holds the toasts on screen as operations, oldest first, and
// keeps those above the limit in a queue. Time moves only through Seconds, so a test can look at a
// toast before, during and after its slide. The controller is given a pointer to the fixture's
// config, which lets a test change the limit after construction.
class PopupMessagerTest : public ::testing::Test {
protected:
    PopupMessagerTest() {
        UITypes::Register();
        korv::LocalizationStore::SetCurrent("English", {{"points", "+{0} points"}, {"task", "Task {0} of {1}"}});
        config._popupMessagePrefab = "UI/ToastItem";
        // BattlePassPointsReceived is listed twice on purpose. The first key must win: 25 points
        // give "+25 points" and not the text of the later entry.
        config._textKeys = {{PopupMessageType::BattlePassPointsReceived, "points"},
                            {PopupMessageType::DailyTaskProgress, "task"},
                            {PopupMessageType::BattlePassPointsReceived, "ignored: the first one counts"}};
        // DailyTaskProgress has no icon here, which the text test uses to see the icon object
        // switched off.
        config._icons = {{PopupMessageType::BattlePassPointsReceived, "UI/Images/toast_icon"}};
        config._maxPopupMessages = 3;
        // With 0.3 s to slide in, 3 s on screen and 0.3 s to slide out, a toast lives for about
        // 3.6 s. The waits in the tests are chosen around that sum.
        config._messageDuration = 3;
        config._moveAnimationDuration = 0.3f;
        engine::GameObject* content = shell.world.CreateGameObject("Toasts");
        content->AddComponent<engine::RectTransform>();
        view = content->AddComponent<PopupMessagerView>();
        controller = std::make_unique<PopupMessagerController>(view, &config);
    }
    ~PopupMessagerTest() override { korv::LocalizationStore::ResetForTests(); }
    void Seconds(float seconds) {
        // The small margin absorbs the rounding of repeated float additions, so no extra frame is
        // run: Seconds(0.1f) steps at 0 and 0.05 and then stops, two frames.
        for (float t = 0; t < seconds - 1e-4f; t += 0.05f) shell.world.Step(0.05f);
    }
    // Index 0 is the oldest toast on screen. at() throws when there is no such toast, so a wrong
    // count fails the test instead of reading past the end.
    PopupMessageItem* Item(size_t shown) { return view->CurrentOperations().at(shown)->Item(); }
    // The push-down moves the item's own transform, while the slide moves the message rect inside
    // it. Reading them apart lets both movements be checked while they overlap.
    float Y(PopupMessageItem* item) { return item->transform()->localPosition().y; }
    float SlideX(PopupMessageItem* item) { return item->_messageRect->localPosition().x; }

    korv::test::TempDir persistent;
    korv::Files::ScopedFolders folders{std::string(KORVANE_SOURCE_DIR) + "/content/sample/resources", persistent.Path().string()};
    shell_test::ShellWorld shell;
    PopupMessagerConfig config;
    PopupMessagerView* view = nullptr;
    // Uses the view and the config by pointer; as the last member it is destroyed before the
    // config and before the world that owns the view.
    std::unique_ptr<PopupMessagerController> controller;
};

TEST_F(PopupMessagerTest, TextsComeFromTheTypeAndItsArgumentsOrNothingIsShown) {
    CapturingLogSink log;
    controller->ShowPopupMessage(PopupMessageType::BattlePassPointsReceived, {});
    // A task text needs two arguments, the progress and the total; one is too few. The premium
    // type reports the same error text as the daily one.
    controller->ShowPopupMessage(PopupMessageType::DailyPremiumTaskProgress, {"1"});
    controller->ShowPopupMessage(PopupMessageType::HeroPathPointsReceived, {"5"});  // no key configured
    controller->ShowPopupMessage(PopupMessageType::None, {"5"});
    // A value outside the enumeration must be dropped like None, without a toast.
    controller->ShowPopupMessage(static_cast<PopupMessageType>(42), {"5"});
    EXPECT_TRUE(log.Contains(LogLevel::Error, "No battle pass points amount data for message"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Not enough data for daily task progress message"));
    // All five calls are checked together: none may leave a toast on screen or in the queue.
    EXPECT_TRUE(view->CurrentOperations().empty());
    EXPECT_EQ(view->QueuedCount(), 0u);

    controller->ShowPopupMessage(PopupMessageType::BattlePassPointsReceived, {"25"});
    controller->ShowPopupMessage(PopupMessageType::DailyTaskProgress, {"2", "5"});
    ASSERT_EQ(view->CurrentOperations().size(), 2u);
    EXPECT_EQ(Item(0)->_message->text(), "+25 points");
    EXPECT_TRUE(Item(0)->_icon->gameObject()->activeSelf());
    EXPECT_EQ(Item(0)->_icon->sprite, "UI/Images/toast_icon");
    // The arguments fill the placeholders by position: "2" and "5" in "Task {0} of {1}" give "Task
    // 2 of 5".
    EXPECT_EQ(Item(1)->_message->text(), "Task 2 of 5");
    EXPECT_FALSE(Item(1)->_icon->gameObject()->activeSelf()) << "a type without an icon";
}

TEST_F(PopupMessagerTest, ThreeInARowPushTheOlderOnesDownByAToastEach) {
    for (const char* points : {"1", "2", "3"}) controller->ShowPopupMessage(PopupMessageType::BattlePassPointsReceived, {points});
    // The pointers are taken while all three toasts are on screen, since the indexes shift once
    // older ones go.
    PopupMessageItem* first = Item(0);
    PopupMessageItem* second = Item(1);
    PopupMessageItem* third = Item(2);
    // The newest toast is not pushed by anything, so its height on creation serves as the
    // reference for the other two.
    const float place = Y(third);
    const float height = first->_rectTransform->rect().height;
    const float visible = first->_visibleMessagePosition->localPosition().x;
    EXPECT_NE(SlideX(first), visible) << "made at the hidden place";
    // Longer than the 0.3 s move and well short of the 3 s on screen, so the toasts are at rest
    // here.
    Seconds(0.5f);
    // Two newer toasts came after the first, so it sits two heights lower; the second has one
    // newer toast and sits one height lower.
    EXPECT_FLOAT_EQ(Y(first), place - 2 * height);
    EXPECT_FLOAT_EQ(Y(second), place - height);
    EXPECT_FLOAT_EQ(Y(third), place) << "the newest at the template's place";
    for (PopupMessageItem* item : {first, second, third}) EXPECT_FLOAT_EQ(SlideX(item), visible);
    // The reference turns false once its object is destroyed, which the raw pointer could not
    // tell.
    const engine::Ref<PopupMessageItem> gone(first);
    // Brings the total to 4.5 s, past the roughly 3.6 s that a toast lives.
    Seconds(4);
    EXPECT_TRUE(view->CurrentOperations().empty()) << "each slid out and went";
    EXPECT_FALSE(gone);
}

TEST_F(PopupMessagerTest, BeyondTheLimitAToastWaitsHiddenUntilTheOldestGoes) {
    // Takes effect although the controller already exists, because it reads the limit from this
    // config when toasts are shown.
    config._maxPopupMessages = 2;
    for (const char* points : {"1", "2", "3"}) controller->ShowPopupMessage(PopupMessageType::BattlePassPointsReceived, {points});
    EXPECT_EQ(view->CurrentOperations().size(), 2u);
    EXPECT_EQ(view->QueuedCount(), 1u);
    // At 3.5 s the 3.3 s of sliding in and showing are over, but the slide out runs to about 3.6
    // s. A toast that is leaving still takes up its place.
    Seconds(3.5f);
    EXPECT_EQ(view->QueuedCount(), 1u) << "the oldest is still sliding out";
    Seconds(0.5f);
    EXPECT_EQ(view->QueuedCount(), 0u);
    // The first two were shown together and so left together, freeing two places; the third is the
    // one toast left to fill them.
    ASSERT_EQ(view->CurrentOperations().size(), 1u) << "the first two went together";
    EXPECT_EQ(Item(0)->_message->text(), "+3 points");
}

TEST_F(PopupMessagerTest, ACleanUpDuringASlideRemovesEveryToastAtOnce) {
    // Four toasts against a limit of three leave one in the queue, so the clean-up has to clear
    // both the screen and the queue.
    for (const char* points : {"1", "2", "3", "4"}) controller->ShowPopupMessage(PopupMessageType::BattlePassPointsReceived, {points});
    // Stops inside the 0.3 s slide, while the move routines are still running.
    Seconds(0.1f);
    std::vector<engine::Ref<PopupMessageItem>> items;
    for (const auto& operation : view->CurrentOperations()) items.emplace_back(operation->Item());
    controller->CleanUp();
    EXPECT_TRUE(view->CurrentOperations().empty());
    EXPECT_EQ(view->QueuedCount(), 0u);
    // Runs past the whole life of a toast. A routine that outlived the clean-up would get its
    // chance here to touch a removed toast or show the queued one.
    Seconds(5);
    for (const auto& item : items) EXPECT_FALSE(item) << "destroyed";
    EXPECT_TRUE(view->CurrentOperations().empty()) << "no routine came back";
}

}  // namespace
