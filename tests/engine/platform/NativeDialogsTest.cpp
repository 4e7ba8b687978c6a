/*
 * Checks native dialogs without a real platform window. A dialog is shown with a callback and
 * stays open until it is answered, either by a scripted answer taken in a world frame, by a direct
 * call to Answer, or by a click on the overlay drawn in the world. The open dialogs and the
 * scripted answers are static state shared by all worlds, so they are reset between tests.
 */
#include <gtest/gtest.h>

#include "engine/World.h"
#include "engine/input/Input.h"
#include "engine/platform/NativeDialogOverlay.h"
#include "engine/platform/NativeDialogs.h"

namespace korv::engine::test {
namespace {

class NativeDialogsTest : public ::testing::Test {
protected:
    void TearDown() override { NativeDialogs::ResetForTests(); }
    World world;
};

TEST_F(NativeDialogsTest, ScriptedAnswersReachTheOldestDialogInAFrame) {
    // Each answer is a button index, with -1 for closing without a button. The same index gives a
    // different result in each kind of dialog: 1 is REMIND for the rating and NO for the question.
    struct Row {
        int answer;
        MNDialogResult rate;
        MNDialogResult question;
    } rows[] = {
        {0, MNDialogResult::RATED, MNDialogResult::YES},
        {1, MNDialogResult::REMIND, MNDialogResult::NO},
        {2, MNDialogResult::DECLINED, MNDialogResult::CLOSED},  // the question has no third button: stays open
        {-1, MNDialogResult::CLOSED, MNDialogResult::CLOSED},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.answer);
        std::vector<std::string> heard;
        NativeDialogs::ShowRateDialog("Rate us", "Like it?", "Rate", "Later", "No",
                                      [&](MNDialogResult r) { heard.push_back(MNDialogResultName(r)); });
        NativeDialogs::ShowQuestion("Quit", "Sure?", "Yes", "No", [&](MNDialogResult r) { heard.push_back(MNDialogResultName(r)); });
        NativeDialogs::ScriptAnswer(row.answer);
        // One answer per open dialog: the first goes to the older rating dialog, the second to the
        // question.
        NativeDialogs::ScriptAnswer(row.answer);
        EXPECT_TRUE(heard.empty()) << "answers come in a frame";
        world.Step(0.02f);
        std::vector<std::string> expected = {MNDialogResultName(row.rate)};
        // For answer 2 the question hears nothing, so its column in that row is not used.
        if (row.answer != 2) expected.push_back(MNDialogResultName(row.question));
        EXPECT_EQ(heard, expected);
        // Clears the question left open by answer 2. Otherwise it would be the oldest dialog in
        // the next row and take the answer meant for the new rating dialog.
        NativeDialogs::ResetForTests();
    }
}

TEST_F(NativeDialogsTest, UnansweredDialogStaysOpen) {
    // Neither a button index nor the -1 of closing, so an unwanted callback would show.
    int pressed = -2;
    int id = NativeDialogs::ShowAlert("Note", "Saved", {"OK", "More", "Help", "Dropped"}, [&](int b) { pressed = b; });
    for (int i = 0; i < 3; ++i) world.Step(0.02f);
    ASSERT_EQ(NativeDialogs::openDialogs().size(), 1u);
    // At most three buttons are kept; the fourth label is left out.
    EXPECT_EQ(NativeDialogs::openDialogs()[0].buttons.size(), 3u);
    EXPECT_EQ(pressed, -2);
    EXPECT_TRUE(NativeDialogs::Answer(id, 2));
    EXPECT_EQ(pressed, 2);
    EXPECT_FALSE(NativeDialogs::Answer(id, 0)) << "answered once";
}

TEST_F(NativeDialogsTest, ClickOnTheWindowOverlayAnswers) {
    NativeDialogOverlay::Enable(world);
    MNDialogResult heard = MNDialogResult::CLOSED;
    // Kept apart from the result, since CLOSED is also what heard starts with.
    bool answered = false;
    NativeDialogs::ShowQuestion("Leave", "Leave the battle?", "Yes", "No", [&](MNDialogResult r) {
        heard = r;
        answered = true;
    });
    // The overlay needs a frame to show the dialog before there is a button to click. A shown
    // dialog has a nonzero id, and 0 means none.
    world.Step(0.02f);
    EXPECT_NE(world.Service<NativeDialogOverlay>().shownDialog(), 0);
    // The screen is 1280x720 by default: the "No" button sits 80 pixels right of the centre, 90 below it.
    world.Service<InputState>().queue.Click({640 + 80, 360 - 90});
    // Gives the queued click time to reach the button and the overlay time to remove its scene,
    // which is checked below.
    for (int i = 0; i < 3; ++i) world.Step(0.02f);
    EXPECT_TRUE(answered);
    EXPECT_EQ(heard, MNDialogResult::NO);
    EXPECT_EQ(world.Service<NativeDialogOverlay>().shownDialog(), 0);
    EXPECT_EQ(world.sceneManager().GetSceneByName(NativeDialogOverlay::kSceneName), nullptr);
}

}  // namespace
}  // namespace korv::engine::test
