// The view helpers and small components beside the back-key router.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Exceptions.h"
#include "core/Preferences.h"
#include "engine/SceneData.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/oldui/OldToolkit.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasTestSupport.h"
#include "shell/HardwareButtonIntercept.h"
#include "shell/MissionParams.h"
#include "shell/ObjectsEnabler.h"
#include "shell/ScrollRectHelper.h"
#include "shell/ShellTypes.h"
#include "shell/TransformUtils.h"
#include "shell/ViewportRectAnchor.h"

namespace {

namespace engine = korv::engine;

// The view is 200 by 100 and its content 200 by 500, so 500 - 100 = 400 units can be scrolled
// vertically. The figures below follow from that range.
TEST(ScrollRectHelperTest, DistancesAsShareOfTheRangeAndCentringAChild) {
    engine::test::CanvasWorld ui;
    engine::GameObject* view = ui.Ui("View", nullptr, {200, 100});
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    engine::GameObject* content = ui.Ui("Content", view, {200, 500}, {100, 50});
    auto* contentRect = content->GetComponent<engine::RectTransform>();
    scroll->content = contentRect;
    ui.Frames(1);
    // Axis 1 is the vertical one: a move of 40 units out of the 400 that can be scrolled is a
    // share of 0.1.
    EXPECT_FLOAT_EQ(ScrollRectHelper::NormalizeScrollDistance(scroll, 1, 40), 40.0f / 400.0f);
    try {
        // A try block is used instead of EXPECT_THROW because the message text is checked as well
        // as the type. ADD_FAILURE is reached only if the call returns, and an exception of
        // another type escapes to gtest, which fails the test.
        ScrollRectHelper::NormalizeScrollDistance(scroll, 3, 40);
        ADD_FAILURE() << "axis 3 is refused";
    } catch (const korv::IndexOutOfRangeException& e) {
        EXPECT_STREQ(e.what(), "Invalid Vector3 index!");
    }
    // The content's rectangle is measured in the view's space. Nothing here is scaled, so its
    // height must come back as 500.
    const engine::Bounds box = ScrollRectHelper::TransformBoundsTo(contentRect, view->transform());
    EXPECT_NEAR(box.size().y, 500, 1e-3);
    // A null rectangle is accepted and gives bounds of zero size, so callers need no check of
    // their own.
    EXPECT_EQ(ScrollRectHelper::TransformBoundsTo(nullptr, view->transform()).size(), engine::Vector3{});

    engine::GameObject* item = ui.Ui("Item", content, {200, 50}, {100, 300});
    auto* itemRect = item->GetComponent<engine::RectTransform>();
    ScrollRectHelper::ScrollToCeneter(scroll, itemRect);
    // The bounds are taken only after the scroll, because scrolling moves the content and the item
    // with it. Both centres are then in the view's own space and can be compared directly, with
    // half a unit of tolerance and on the vertical axis only.
    const engine::Bounds centred = ScrollRectHelper::TransformBoundsTo(itemRect, view->transform());
    const auto viewRect = view->GetComponent<engine::RectTransform>()->rect();
    EXPECT_NEAR(centred.center.y, viewRect.center().y, 0.5) << "the item's centre meets the viewport's";
}

// The camera starts with a width of 0.5. At 1920x1080 it must end at 0.5 + 0.125 = 0.625, while
// 1024x768 and the square 1000x1000 leave it at 0.5.
TEST(ViewportRectAnchorTest, WideScreensWidenTheViewport) {
    struct Row {
        int width, height;
        float extra;
    } rows[] = {{1920, 1080, 0.125f}, {1024, 768, 0}, {1000, 1000, 0}};
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.width) + "x" + std::to_string(row.height));
        // Each row gets its own world, so the widened rectangle and the disabled anchor of one row
        // cannot affect the next.
        engine::World world;
        // The resolution has to be in place before the steps below, in which the anchor lays out
        // the viewport.
        engine::Screen::SetResolution(row.width, row.height);
        engine::GameObject* object = world.CreateGameObject("Camera");
        auto* camera = object->AddComponent<engine::Camera>();
        // The left edge is not zero, so the check on x can tell a viewport that only widens from
        // one that is also shifted.
        camera->rect = engine::Rect{0.1f, 0, 0.5f, 1};
        auto* anchor = object->AddComponent<ViewportRectAnchor>();
        world.Step(0.02f);
        // A second step shows that the widening is not repeated: added twice, 0.125 would give a
        // width of 0.75 instead of 0.625. The anchor prevents this by disabling itself.
        world.Step(0.02f);
        EXPECT_NEAR(camera->rect.width, 0.5f + row.extra, 1e-5);
        EXPECT_FLOAT_EQ(camera->rect.x, 0.1f);
        EXPECT_FALSE(anchor->enabled()) << "laid out once per frame call";
    }
}

// A set's objects are shown when its first list of triggers is active and its second list is
// inactive. No world step is run, so the result has to be in place as soon as SetActive returns.
TEST(ObjectsEnablerTest, SetsShownByTheirTriggers) {
    engine::World world;
    auto* on = world.CreateGameObject("On");
    auto* off = world.CreateGameObject("Off");
    off->SetActive(false);
    auto* shownA = world.CreateGameObject("ShownA");
    auto* shownB = world.CreateGameObject("ShownB");
    auto* holder = world.CreateGameObject("Enabler");
    // The holder stays inactive while the enabler's lists are filled, so that its activation finds
    // them complete.
    holder->SetActive(false);
    auto* enabler = holder->AddComponent<ObjectsEnabler>();
    // The null entry checks that a missing object in the list is passed over.
    enabler->allTheObjects = {shownA, shownB, nullptr};
    // In the first set "on" is active and "off" is inactive, as required, so shownA is shown. The
    // second set wants both of them active, and the inactive "off" keeps shownB hidden.
    enabler->elements = {{{on}, {off}, {shownA}}, {{on, off}, {}, {shownB}}};
    holder->SetActive(true);
    EXPECT_TRUE(shownA->activeSelf());
    EXPECT_FALSE(shownB->activeSelf()) << "an inactive visible trigger keeps the set hidden";
}

// The registration is static and separate from the components: two blockers exist before the first
// check, yet nothing is registered until SetInstance is called.
TEST(ScreenBlockerTest, DestroyingAnyBlockerClearsTheRegistration) {
    engine::World world;
    auto* blocker = world.CreateGameObject("Blocker")->AddComponent<ScreenBlocker>();
    auto* other = world.CreateGameObject("Other")->AddComponent<ScreenBlocker>();
    EXPECT_FALSE(ScreenBlocker::IsExists());
    ScreenBlocker::SetInstance(blocker);
    EXPECT_TRUE(ScreenBlocker::IsExists());
    // The destroyed blocker is the one that was never registered. The registered one is still
    // alive afterwards, but the registration is gone all the same. DestroyImmediate is needed
    // because no step runs before the check.
    world.DestroyImmediate(other->gameObject());
    EXPECT_FALSE(ScreenBlocker::IsExists());
}

// SplitInParts does its work, including its argument checks, when the result is read with ToList.
// A length that does not divide the text leaves a shorter last part: seven characters in threes
// give 3, 3 and 1.
TEST(TransformUtilsTest, SplitInPartsAndBreadthFirstSearch) {
    const std::string colour = "FFAA00", seven = "abcdefg";
    EXPECT_EQ(StringExtensions::SplitInParts(&colour, 2).ToList(), (std::vector<std::string>{"FF", "AA", "00"}));
    EXPECT_EQ(StringExtensions::SplitInParts(&seven, 3).ToList(), (std::vector<std::string>{"abc", "def", "g"}));
    auto absent = StringExtensions::SplitInParts(nullptr, 2);  // nothing raised until read
    EXPECT_THROW(absent.ToList(), korv::ArgumentNullException);
    // A zero length behaves like the null text: the call itself returns, and the exception comes
    // from ToList inside the try block.
    auto zero = StringExtensions::SplitInParts(&colour, 0);
    try {
        zero.ToList();
        ADD_FAILURE();
    } catch (const korv::ArgumentException& e) {
        // The message is searched, not compared whole, because it carries both the explanation and
        // the parameter's name. Only their presence matters here, not how they are joined.
        EXPECT_NE(std::string(e.what()).find("Part length has to be positive."), std::string::npos);
        EXPECT_NE(std::string(e.what()).find("partLength"), std::string::npos);
    }

    engine::World world;
    auto* root = world.CreateGameObject("Item");
    auto* a = world.CreateGameObject("A");
    // A is attached before the shallow "Name", so a depth-first walk would go through A and meet
    // the deep "Name" first. Only a search by levels returns the shallow one.
    a->transform()->SetParent(root->transform());
    auto* deep = world.CreateGameObject("Name");
    deep->transform()->SetParent(a->transform());
    auto* shallow = world.CreateGameObject("Name");
    shallow->transform()->SetParent(root->transform());
    // The search starts with the root itself, not with its children.
    EXPECT_EQ(TransformUtils::FindDeepChild(root->transform(), "Item"), root->transform());
    EXPECT_EQ(TransformUtils::FindDeepChild(root->transform(), "Name"), shallow->transform()) << "level by level";
    // Names are matched by case, and a search without a match gives nullptr.
    EXPECT_EQ(TransformUtils::FindDeepChild(root->transform(), "name"), nullptr);
}

// Keeps every sender in order, so a test can check both how many times the message arrived and
// from whom.
class BackReceiver : public engine::Behaviour {
public:
    void OnBack(engine::GameObject* sender) { senders.push_back(sender); }
    std::vector<engine::GameObject*> senders;
};

class LaterReader : public engine::Behaviour {
public:
    // A key counts as down only in the frame of its press, so the flag is latched. It can then be
    // read after the step and tells whether any frame showed Escape.
    void Update() override { sawEscape = sawEscape || engine::Input::GetKeyDown(engine::KeyCode::Escape); }
    bool sawEscape = false;
};

TEST(HardwareButtonInterceptTest, TakesThePressAndHidesItFromLaterReaders) {
    // The types must be registered before AddComponent can use them. Message binds the text
    // "OnBack" to the method, which is how the intercept reaches it from functionName alone.
    engine::ComponentTypes::Register<BackReceiver>("TestBackReceiver").Message("OnBack", &BackReceiver::OnBack);
    // The order value makes this reader update after the intercept. If it ran earlier, it would
    // see Escape before the intercept had taken it, and the last check would prove nothing.
    engine::ComponentTypes::Register<LaterReader>("TestLaterReader").Order(100);
    HardwareButtonIntercept::RegisterType();
    engine::World world;
    auto* object = world.CreateGameObject("Panel");
    auto* receiver = object->AddComponent<BackReceiver>();
    auto* intercept = object->AddComponent<HardwareButtonIntercept>();
    intercept->functionName = "OnBack";
    auto* reader = world.CreateGameObject("Reader")->AddComponent<LaterReader>();
    world.Step(0.02f);
    // The press is only queued here, and the next step turns it into input for that frame.
    world.Service<engine::InputState>().queue.KeyPress(engine::KeyCode::Menu);
    world.Step(0.02f);
    EXPECT_TRUE(receiver->senders.empty()) << "a back intercept ignores the menu key";
    world.Service<engine::InputState>().queue.KeyPress(engine::KeyCode::Escape);
    world.Step(0.02f);
    // One entry means that the Escape press was delivered once and that the Menu press added
    // nothing. The sender is the object carrying the intercept.
    EXPECT_EQ(receiver->senders, std::vector<engine::GameObject*>{object});
    // The test never sets a target, so the intercept has fallen back to its own object.
    EXPECT_EQ(intercept->target.get(), object);
    EXPECT_FALSE(reader->sawEscape);
    intercept->functionName = "NoSuchMethod";
    intercept->Send();  // a target without the method is no error
}

TEST(SmallComponentsTest, HideOnStartToggleAndMissionParamsFromSceneData) {
    engine::World world;
    auto* hidden = world.CreateGameObject("Hint");
    hidden->AddComponent<HideOnStart>();
    world.Step(0.02f);
    EXPECT_FALSE(hidden->activeSelf());

    korv::MemoryPreferences preferences;
    // SetCurrent hands back the store it replaces, which is kept so that it can be restored below.
    korv::Preferences* previous = korv::Preferences::SetCurrent(&preferences);
    auto* toggle = world.CreateGameObject("Toggle")->AddComponent<ToggleRoundSegments>();
    toggle->OnToggle(true);
    // The default of -1 tells a key that was never written from a stored 0, which matters for the
    // switched-off case.
    EXPECT_EQ(preferences.GetInt("RoundedSegmentedHealth", -1), 1);
    toggle->OnToggle(false);
    EXPECT_EQ(preferences.GetInt("RoundedSegmentedHealth", -1), 0);
    // The preferences are a local object, so leaving them current would give later tests a pointer
    // to a destroyed store.
    korv::Preferences::SetCurrent(previous);

    // The scene data names its components by text, so their types have to be registered before the
    // scene is loaded.
    ShellTypes::Register();
    auto source = std::make_unique<engine::MemorySceneSource>();
    // The data leaves out minCreepsLevel, to check that an absent field reads as 0, and gives
    // testMate2 and testHeroArmor as plain numbers, to check their conversion to enum values.
    source->Add("4_01_temple", nlohmann::json::parse(R"({"objects": [{"name": "Level", "components": [
        {"type": "MissionParams", "fields": {"sceneIdReadOnly": 47, "noMates": true, "maxCreepsLevel": 3,
                                             "testMate2": 2, "testHeroArmor": 2}},
        {"type": "HideOnStart"}, {"type": "MessageSender"}]}]})"));
    world.sceneManager().AddSource(std::move(source));
    ASSERT_NE(world.sceneManager().LoadSceneNow("4_01_temple", engine::LoadSceneMode::Single), nullptr);
    auto* params = world.FindObjectOfType<MissionParams>();
    ASSERT_NE(params, nullptr);
    const KorvaneServer::MissionParams& record = params->Params();
    EXPECT_EQ(record.sceneIdReadOnly, 47);
    EXPECT_TRUE(record.noMates);
    EXPECT_EQ(record.minCreepsLevel, 0);
    EXPECT_EQ(record.maxCreepsLevel, 3);
    EXPECT_EQ(static_cast<int>(record.testMate2), 2);
    EXPECT_EQ(record.testHeroArmor, KorvaneServer::MissionParams::ArmorType::Scout);
    EXPECT_NE(params->GetComponent<MessageSender>(), nullptr);
    // The step comes last because it lets HideOnStart deactivate the object whose parameters were
    // looked up and read above.
    world.Step(0.02f);
    EXPECT_FALSE(params->gameObject()->activeSelf()) << "HideOnStart placed from data";
}

}  // namespace
