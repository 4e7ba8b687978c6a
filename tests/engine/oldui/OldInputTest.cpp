// The older toolkit's input routing: notifications by name to the collider
// under the pointer, the two global hooks, the button message and the click
// sound.

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/oldui/OldInput.h"
#include "engine/oldui/OldToolkit.h"
#include "engine/oldui/OldWidgets.h"
#include "engine/physics/Collider.h"
#include "engine/ui/CanvasTypes.h"

namespace korv::engine {
namespace {

// Writes down every notification it gets, with the addressee while it is the generic handler.
class Listener : public Behaviour {
public:
    Listener() {
        // Message names are bound to methods when a Listener is built, so they are known before
        // any input is routed. Tests build several Listeners, so this registration runs again for
        // each of them.
        ComponentTypes::Register<Listener>("Test.OldInputListener")
            .Message("OnPress", &Listener::OnPress)
            .Message("OnClick", &Listener::OnClick)
            .Message("OnDrag", &Listener::OnDrag)
            .Message("OnDragOver", &Listener::OnDragOver)
            .Message("OnDragOut", &Listener::OnDragOut)
            .Message("OnButton", &Listener::OnButton);
    }
    void OnPress(bool down) { Note(down ? "press" : "release"); }
    void OnClick() { Note("click"); }
    // The cast cuts off the fraction, so expected strings hold whole pixels of x; y is not noted.
    void OnDrag(Vector2 delta) { Note("drag " + std::to_string(static_cast<int>(delta.x))); }
    void OnDragOver(GameObject* dragged) { Note("over from " + (dragged ? dragged->name() : std::string("none"))); }
    void OnDragOut(GameObject* dragged) { Note("out from " + (dragged ? dragged->name() : std::string("none"))); }
    void OnButton(GameObject* sender) { Note("button " + sender->name()); }
    // The addressee is set only while the generic handler gets its copy. The same press is
    // therefore noted as "press" by the button and as "Button: press" by the generic handler.
    void Note(const std::string& what) {
        GameObject* addressee = UICamera::eventAddressee();
        heard.push_back(addressee ? addressee->name() + ": " + what : what);
    }
    std::vector<std::string> heard;
};

class OldInputTest : public ::testing::Test {
protected:
    OldInputTest() {
        RegisterCanvasTypes();
        // Routing in every test of this fixture goes through this one camera component, so it is
        // made before any widget.
        world.CreateGameObject("UICamera")->AddComponent<UICamera>();
    }
    // A collider of 100 x 40 pixels centred on the point, with a widget of that depth.
    Listener* Widget(const std::string& name, Vector2 at, int depth = 0) {
        GameObject* o = world.CreateGameObject(name);
        o->transform()->SetPosition({at.x, at.y, 0});
        // The size is centred on the object, so a widget at 640, 360 takes points with x 590..690
        // and y 340..380.
        o->AddComponent<BoxCollider>()->size = {100, 40, 0};
        o->AddComponent<UIWidget>()->depth = depth;
        // Notifications go to the object with the collider, so the Listener has to sit on that
        // same object to hear them.
        return o->AddComponent<Listener>();
    }
    // Input put in this queue has no effect until the world steps, which is why each test calls
    // Run after queueing.
    InputQueue& Queue() { return world.Service<InputState>().queue; }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) world.Step(0.02f);
    }
    World world;
};

TEST_F(OldInputTest, AClickPressesAndClicksTheColliderUnderThePointer) {
    Listener* button = Widget("Button", {640, 360});
    Listener* other = Widget("Other", {200, 200});
    Queue().Click({660, 370});
    // The point 10, 10 lies on neither collider, so this click must add nothing to either list.
    Queue().Click({10, 10}, 0, 3);
    Run(6);
    // Release is told before click, and code that reacts to both can count on that order.
    EXPECT_EQ(button->heard, (std::vector<std::string>{"press", "release", "click"}));
    EXPECT_TRUE(other->heard.empty());
}

TEST_F(OldInputTest, ADragGoesToThePressedObjectAndTellsWhatItEntersAndLeaves) {
    Listener* card = Widget("Card", {640, 360});
    Listener* slot = Widget("Slot", {900, 360});
    // Card covers x 590..690 and Slot x 850..950. The move to 642 is only 2 pixels and is not
    // reported. The move to 700 leaves Card and gives 700 - 642 = 58, so the swallowed 2 pixels
    // are not added later. The move to 900 enters Slot and gives 200.
    Queue().Drag({{640, 360}, {642, 360}, {700, 360}, {900, 360}});
    Run(6);
    // The leaving notice comes before the drag of the same move. The release still goes to Card,
    // where the press was, although the pointer ends over Slot.
    EXPECT_EQ(card->heard, (std::vector<std::string>{"press", "out from Card", "drag 58", "drag 200", "release"}))
        << "a move under the drag threshold is no drag; moved far, no click";
    // Slot hears only that something was dragged onto it, with the dragged object as the argument;
    // it gets no press and no release.
    EXPECT_EQ(slot->heard, (std::vector<std::string>{"over from Card"}));
}

TEST_F(OldInputTest, TheHighestWidgetUnderThePointerAndInsideItsClipIsPicked) {
    Listener* low = Widget("Low", {640, 360}, 1);
    Listener* high = Widget("High", {640, 360}, 5);
    Listener* later = Widget("Later", {640, 360}, 1);
    EXPECT_EQ(UICamera::Raycast(world, {640, 360}), high->gameObject());
    high->gameObject()->SetActive(false);
    EXPECT_EQ(UICamera::Raycast(world, {640, 360}), later->gameObject()) << "the same depth: the one made last";
    GameObject* panel = world.CreateGameObject("Panel");
    auto* clip = panel->AddComponent<UIPanel>();
    clip->clipping = UIPanel::Clipping::SoftClip;
    // The panel stands at the origin and its region reaches 5 units each way, so 640, 360 is far
    // outside. Being a child of the panel is enough for the clip to count.
    clip->baseClipRegion = {0, 0, 10, 10};
    later->transform()->SetParent(panel->transform(), true);
    EXPECT_EQ(UICamera::Raycast(world, {640, 360}), low->gameObject()) << "clipped away";
    later->gameObject()->SetLayer(3);
    // Taking it out of the panel leaves the layer as the only reason for not being picked.
    later->transform()->SetParent(nullptr, true);
    EXPECT_EQ(UICamera::Raycast(world, {640, 360}), low->gameObject()) << "off the cameras' layers";
}

TEST_F(OldInputTest, TheFixedHandlerIsTheOnlyReceiverAndTheGenericOneHearsCopiesWithTheAddressee) {
    Listener* button = Widget("Button", {640, 360});
    Listener* allowed = Widget("Allowed", {200, 200});
    Listener* step = world.CreateGameObject("Step")->AddComponent<Listener>();
    UICamera::SetGenericEventHandler(step->gameObject());
    // From here on only Allowed may receive input. The generic handler is not bound by this and
    // still gets a copy of what was meant for Button, with Button as the addressee.
    UICamera::SetFixedInputHandler(allowed->gameObject());
    Queue().Click({640, 360});
    Queue().Click({200, 200}, 0, 3);
    Run(6);
    EXPECT_TRUE(button->heard.empty());
    EXPECT_EQ(allowed->heard, (std::vector<std::string>{"press", "release", "click"}));
    EXPECT_EQ(step->heard, (std::vector<std::string>{"Button: press", "Button: release", "Button: click", "Allowed: press",
                                                     "Allowed: release", "Allowed: click"}));
    EXPECT_EQ(UICamera::eventAddressee(), nullptr) << "only while a copy is delivered";
    // Clearing both hooks brings back plain routing: the same click now reaches Button, and Step
    // stays at its six notes.
    UICamera::SetFixedInputHandler(nullptr);
    UICamera::SetGenericEventHandler(nullptr);
    Queue().Click({640, 360});
    Run(2);
    EXPECT_EQ(button->heard, (std::vector<std::string>{"press", "release", "click"}));
    EXPECT_EQ(step->heard.size(), 6u);
}

TEST_F(OldInputTest, TheButtonMessageSendsItsObjectToTheTargetsFunction) {
    Listener* button = Widget("Button", {640, 360});
    Listener* screen = world.CreateGameObject("Screen")->AddComponent<Listener>();
    // It sits on the clicked object, so it gets the same click notification as the Listener there
    // and passes it on to the target.
    auto* message = button->gameObject()->AddComponent<UIButtonMessage>();
    message->target = screen->gameObject();
    message->functionName = "OnButton";
    Queue().Click({640, 360});
    Run(2);
    // The argument is the object that holds the message component, not the target, hence the
    // sender's name Button.
    EXPECT_EQ(screen->heard, std::vector<std::string>{"button Button"});
    message->SetEnabled(false);
    Queue().Click({640, 360});
    Run(2);
    EXPECT_EQ(screen->heard.size(), 1u) << "switched off";
    message->SetEnabled(true);
    message->target = nullptr;
    // Called directly, so no press or release is queued and the last note of Button can only come
    // from this call.
    message->OnClick();
    EXPECT_EQ(button->heard.back(), "button Button") << "no target: its own object";
}

TEST_F(OldInputTest, TheClickSoundPlaysOnAClickOrForASwitchOnPressAndRelease) {
    Listener* button = Widget("Button", {640, 360});
    auto clip = AudioClip::Create("tick", 0.05f);
    auto* sound = button->gameObject()->AddComponent<UIPlaySound>();
    // The component is given a raw pointer, so the local clip has to live until the last sound has
    // been played.
    sound->audioClip = clip.get();
    AudioMixer& mixer = AudioMixer::Of(world);
    // Take hands over the record and empties it. This first call drops whatever was noted before,
    // and each later one shows only the sounds since the last.
    mixer.Take();
    Queue().Click({640, 360});
    Run(2);
    EXPECT_EQ(mixer.Take(), std::vector<std::string>{"PlayOneShot:tick"});
    sound->switchSounds = true;
    Queue().Click({640, 360});
    Run(2);
    // One sound for the press and one for the release. The click that follows adds none, or there
    // would be three.
    EXPECT_EQ(mixer.Take(), (std::vector<std::string>{"PlayOneShot:tick", "PlayOneShot:tick"}));
}

}  // namespace
}  // namespace korv::engine
