// The state message on the piggybank lobby button.

#include <gtest/gtest.h>

#include "core/LocalizationUtils.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "shell/PiggybankLobbyButtonStatusMsg.h"
#include "shell/ShellWorld.h"

namespace {

// Feeds one message component four filling values in turn and checks the object's visibility and
// text after each. A hidden message still carries the full text, so the object's active state, not
// an empty text, is what hides it.
TEST(PiggybankLobbyButtonStatusMsgTest, FilledAndFullShowTheirTextsOtherValuesHide) {
    shell_test::ShellWorld shell;
    auto* object = shell.world.CreateGameObject("PiggyMsg");
    auto* message = object->AddComponent<PiggybankLobbyButtonStatusMsg>();
    message->messageText = object->AddComponent<korv::engine::Text>();
    message->_isFilledKey = "piggy_filled";
    message->_isFullKey = "piggy_full";
    struct Row {
        PiggybankFillingEnum filling;
        bool shown;
        const char* key;
    };
    // The cast value 7 covers a number other than the named fillings in the table; it hides the
    // message as Empty does.
    const Row rows[] = {{PiggybankFillingEnum::Filled, true, "piggy_filled"},
                        {PiggybankFillingEnum::Full, true, "piggy_full"},
                        {PiggybankFillingEnum::Empty, false, "piggy_full"},
                        {static_cast<PiggybankFillingEnum>(7), false, "piggy_full"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.filling));
        message->SetupStatus(row.filling);
        EXPECT_EQ(object->activeSelf(), row.shown);
        // Both sides go through GetText, so the check holds whatever texts are loaded.
        EXPECT_EQ(message->messageText->text(), LocalizationUtils::GetText(row.key));
    }
}

}  // namespace
