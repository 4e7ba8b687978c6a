// A button's clicks as scene messages: each click the button takes sends every
// bound message to its object; a click it does not take, or one after the
// component is gone, sends none.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"
#include "shell/ShellWorld.h"
#include "ui/ClickMessages.h"

namespace korvane_click_messages_test {

namespace engine = korv::engine;
using KorvaneCommon::UI::ClickMessages;

// Drives the click component with synthetic left clicks and reads what a logging behaviour on
// another object received. Wire registers the log type with its callable names, puts the log on a
// target object, and puts the button and the click component together on a second one. Click calls
// the button's handler directly, so no pointer position or event system takes part. The log is not
// cleared, so its counts add up within a test.
class MessageLog : public engine::Behaviour {
public:
    static void RegisterType() {
        engine::ComponentTypes::Register<MessageLog>("ClickMessagesTestLog")
            .Message("OnPlay", &MessageLog::OnPlay)
            .Message("OnMissions", &MessageLog::OnMissions);
    }
    void OnPlay() { received.push_back("OnPlay"); }
    void OnMissions() { received.push_back("OnMissions"); }
    std::vector<std::string> received;
};

struct Wired {
    engine::Button* button;
    ClickMessages* messages;
    MessageLog* log;
};

Wired Wire(engine::World& world, const std::vector<std::string>& messages) {
    MessageLog::RegisterType();
    engine::GameObject* target = world.CreateGameObject("Target");
    auto* log = target->AddComponent<MessageLog>();
    engine::GameObject* object = world.CreateGameObject("Play");
    auto* button = object->AddComponent<engine::Button>();
    auto* clicks = object->AddComponent<ClickMessages>();
    // One binding per name, in the given order: {"OnPlay", "OnMissions"} gives two entries with
    // the same target.
    for (const std::string& message : messages) clicks->onClick.bindings.push_back({target, message});
    return {button, clicks, log};
}

void Click(engine::Button& button) {
    engine::PointerEventData data;
    data.button = engine::PointerEventData::InputButton::Left;
    button.OnPointerClick(data);
}

TEST(ClickMessages, EachClickSendsEveryBoundMessageInOrder) {
    shell_test::ShellWorld shell;
    Wired w = Wire(shell.world, {"OnPlay", "OnMissions"});
    Click(*w.button);
    EXPECT_EQ(w.log->received, (std::vector<std::string>{"OnPlay", "OnMissions"}));
    Click(*w.button);
    // Two clicks times two bindings: the log still holds the first click's pair.
    EXPECT_EQ(w.log->received.size(), 4u);
}

TEST(ClickMessages, AClickTheButtonDoesNotTakeOrAfterTheComponentIsGoneSendsNothing) {
    shell_test::ShellWorld shell;
    Wired w = Wire(shell.world, {"OnPlay"});
    w.button->SetInteractable(false);
    Click(*w.button);
    EXPECT_TRUE(w.log->received.empty());
    // Interactable again, so the empty log below is due to the missing component and not to a
    // locked button.
    w.button->SetInteractable(true);
    shell.world.DestroyImmediate(w.messages);
    Click(*w.button);
    EXPECT_TRUE(w.log->received.empty());
    // The button outlives the component, so a listener left behind would be called for a destroyed
    // object.
    EXPECT_EQ(w.button->onClick.GetListenerCount(), 0u);
}

TEST(ClickMessages, WithoutAButtonOnItsObjectItListensToNothing) {
    shell_test::ShellWorld shell;
    engine::GameObject* object = shell.world.CreateGameObject("Plain");
    EXPECT_NO_THROW(object->AddComponent<ClickMessages>());
}

}  // namespace korvane_click_messages_test
