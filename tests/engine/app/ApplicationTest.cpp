/*
 * Runs whole frames of a small scene, without a window and in an SDL window on the offscreen
 * driver, and checks pixels, input and notices. ShowScene builds the world, an Application is laid
 * over it, and Step or Run advances both. The window tests push events into SDL's queue; the next
 * step takes them up and turns them into Input, Screen or Behaviour calls. Time, Input and Screen
 * are read through static calls, so a test that needs two scenes finishes with one before it
 * builds the other.
 */
#include "engine/app/Application.h"

#include <cstdlib>

#include <gtest/gtest.h>

#include "engine/app/SdlWindow.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Renderer.h"
#include "engine/ui/CanvasTestSupport.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "core/Stream.h"
#include "support/TempDir.h"

#include <SDL.h>

namespace korv::engine {
namespace {

// Turns its object a little every frame, so that frames differ.
class Spinner : public Behaviour {
public:
    // A quarter turn per second: a step of 0.02 s turns it by 1.8 degrees, so the turn depends on
    // time and not on the number of frames.
    void Update() override { transform()->Rotate({0, 90 * Time::deltaTime(), 0}); }
};

// Asks for the end of the run in its third frame.
class Quitter : public Behaviour {
public:
    int frames = 0;
    void Update() override {
        // The equality makes it ask once, even if frames were to go on.
        if (++frames == 3) Application::Quit();
    }
};

// A small scene: a camera, a lit spinning cube, a canvas with a button and a text.
struct ShowScene : test::CanvasWorld {
    Button* button = nullptr;
    std::vector<std::string> clicks;
    // The renderer is handed a plain pointer, so the scene has to keep the material for as long as
    // frames are drawn.
    std::unique_ptr<Material> red = std::make_unique<Material>();

    ShowScene() {
        // Set before the canvas objects are made; the window tests open their window at this same
        // size.
        Screen::SetResolution(160, 120);
        GameObject* eye = world.CreateGameObject("Camera");
        auto* camera = eye->AddComponent<Camera>();
        camera->clearFlags = CameraClearFlags::SolidColor;
        eye->transform()->SetPosition({0, 1.5f, -3});
        eye->transform()->LookAt({0, 0, 0});
        world.CreateGameObject("Sun")->AddComponent<Light>()->transform()->SetEulerAngles({50, -30, 0});
        GameObject* cube = world.CreateGameObject("Cube");
        cube->AddComponent<MeshFilter>()->sharedMesh = Mesh::Cube();
        red->SetColor(Color(0.9f, 0.2f, 0.2f, 1));
        cube->AddComponent<MeshRenderer>()->SetSharedMaterial(red.get());
        cube->AddComponent<Spinner>();
        GameObject* b = Ui("Button", nullptr, {60, 24}, {40, 100});
        b->AddComponent<Image>()->color = Color(0.3f, 0.5f, 0.9f, 1);
        button = b->AddComponent<Button>();
        // The listener holds this scene's address, so a ShowScene must stay where it was built.
        button->onClick.AddListener([this] { clicks.push_back("Button"); });
        // The label's centre (30, 12) is the middle of the button's 60 by 24, counted from the
        // button's lower left corner.
        Ui("Label", b, {60, 24}, {30, 12})->AddComponent<Text>()->SetText("Go");
    }
};

// Records the application notices it gets.
class NoticeProbe : public Behaviour {
public:
    std::vector<std::string> notices;
    void OnApplicationFocus(bool focused) override { notices.push_back(focused ? "focus" : "blur"); }
    void OnApplicationPause(bool paused) override { notices.push_back(paused ? "pause" : "resume"); }
    void OnApplicationQuit() override { notices.push_back("quit"); }
};

class Window : public ::testing::Test {
protected:
    // SDL chooses its video driver when video starts, so the variable has to be set before a test
    // creates its window. The last argument replaces a value already in the environment.
    void SetUp() override { setenv("SDL_VIDEODRIVER", "offscreen", 1); }
};

TEST(Application, HeadlessStepsAndQuitEndsTheLoopAfterItsFrame) {
    ShowScene s;
    auto* quitter = s.world.CreateGameObject("Quitter")->AddComponent<Quitter>();
    Application app(s.world);
    ApplicationOptions options;
    options.frames = 10;
    // Quit does not cut the frame short: the third frame is completed and counted, and the limit
    // of 10 is never reached.
    EXPECT_EQ(app.Run(options), 3);
    EXPECT_EQ(quitter->frames, 3);
    EXPECT_EQ(app.frame().width, 160);
    EXPECT_EQ(app.frameCount(), 3);
}

// Asking for the frame at each step or just at the end must give the same tenth frame, so drawing
// may not change the world and skipped drawings may not leave anything out.
TEST(Application, AHeadlessFrameDrawnOnlyWhenAskedForEqualsOneDrawnAtEveryStep) {
    auto run = [](bool askEveryStep) {
        ShowScene s;
        Application app(s.world);
        for (int i = 0; i < 10; ++i) {
            app.Step(0.02f);
            if (askEveryStep) (void)app.frame();
        }
        // The lambda returns by value, so the pixels outlive the application and the scene, which
        // end here.
        return app.frame();
    };
    const PixelFrame everyStep = run(true);
    const PixelFrame onlyLast = run(false);
    ASSERT_EQ(onlyLast.width, 160);
    EXPECT_TRUE(onlyLast == everyStep);
}

TEST(Application, ScreenshotsAtAFrame) {
    ShowScene s;
    korv::test::TempDir dir;
    Application app(s.world);
    ApplicationOptions options;
    options.frames = 4;
    options.screenshotFrame = 2;
    options.screenshotPath = dir.File("two.png");
    app.Run(options);
    Texture2D shot;
    shot.LoadImage(korv::ReadAllBytes(dir.File("two.png")));
    EXPECT_EQ(shot.width(), 160);
    // Asked for by the world's code: written when the frame is drawn.
    Application::CaptureScreenshot(dir.File("asked.png"));
    // The request alone writes nothing; the file appears with the next step, and must then equal
    // that step's frame.
    EXPECT_FALSE(korv::FileExists(dir.File("asked.png")));
    app.Step(0.02f);
    EXPECT_TRUE(DecodePng(korv::ReadAllBytes(dir.File("asked.png"))) == app.frame());
    // Frame 2 is not frame 5: the cube turned since.
    EXPECT_NE(shot.GetPixels32(), [&] {
        Texture2D last;
        last.FromFrame(app.frame());
        return last.GetPixels32();
    }());
}

TEST_F(Window, TenFramesReadBackEqualTheHeadlessFrames) {
    std::vector<PixelFrame> headless;
    {
        // The headless scene ends with this block, before the second one is built, and both are
        // stepped by the same 0.02 s so that frame i of one can be compared with frame i of the
        // other.
        ShowScene s;
        Application app(s.world);
        for (int i = 0; i < 10; ++i) {
            app.Step(0.02f);
            headless.push_back(app.frame());
        }
    }
    ShowScene s;
    auto owned = std::make_unique<SdlWindow>(160, 120, "test");
    // The application takes the window over, so a plain pointer is kept for reading it back.
    SdlWindow* window = owned.get();
    EXPECT_EQ(window->DriverName(), "offscreen");
    Application app(s.world, std::move(owned));
    for (int i = 0; i < 10; ++i) {
        app.Step(0.02f);
        const PixelFrame shown = window->ReadBack();
        ASSERT_EQ(shown.width, 160);
        ASSERT_EQ(shown.height, 120);
        EXPECT_TRUE(shown == headless[static_cast<size_t>(i)]) << "frame " << i;
    }
    // Guards the comparison above: if the scene stood still, equal frames would prove little.
    EXPECT_FALSE(headless[0] == headless[9]);
}

TEST_F(Window, SdlMouseAndKeyEventsReachTheWorld) {
    ShowScene s;
    Application app(s.world, std::make_unique<SdlWindow>(160, 120, "test"));
    app.Step(0.02f);
    // The button's centre is at (40, 100) from the lower left: (40, 20) in window pixels from the top.
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = 40;
    e.motion.y = 20;
    SDL_PushEvent(&e);
    // An SDL_Event is a union, so it is cleared before it takes on another type.
    e = {};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = SDL_PRESSED;
    e.button.x = 40;
    e.button.y = 20;
    SDL_PushEvent(&e);
    // The release reuses the press event, and so keeps its button and position.
    e.type = SDL_MOUSEBUTTONUP;
    e.button.state = SDL_RELEASED;
    SDL_PushEvent(&e);
    e = {};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_a;
    SDL_PushEvent(&e);
    // Press and release were queued together, yet the press is seen in this frame and the release
    // in the next. Otherwise a quick click would begin and end within one frame, and code that
    // looks for either could miss it.
    app.Step(0.02f);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::A));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    app.Step(0.02f);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(s.clicks, std::vector<std::string>{"Button"});
}

// Two fingers: each forwarded under the lowest free touch id; the first drives mouse button 0,
// and SDL's own mouse copy of a touch is dropped.
TEST_F(Window, EveryFingerReachesTheWorldAndTheFirstIsTheMouse) {
    ShowScene s;
    Application app(s.world, std::make_unique<SdlWindow>(160, 120, "test"));
    app.Step(0.02f);
    // SDL gives touch positions as fractions of the window, from the top left. On 160 by 120,
    // (0.75, 0.5) becomes x = 120 and y = 60, the middle row being the same from either edge.
    const auto finger = [](Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        SDL_PushEvent(&e);
    };
    finger(SDL_FINGERDOWN, 7001, 0.25f, 0.5f);
    finger(SDL_FINGERDOWN, 9002, 0.75f, 0.5f);
    SDL_Event copy{};
    copy.type = SDL_MOUSEBUTTONDOWN;
    copy.button.which = SDL_TOUCH_MOUSEID;
    // The right button is used so that a copy let through would show as button 1, apart from the
    // button 0 that the first finger presses.
    copy.button.button = SDL_BUTTON_RIGHT;
    SDL_PushEvent(&copy);
    app.Step(0.02f);
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    EXPECT_EQ(Input::GetTouch(1).position, (Vector2{120, 60}));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_FALSE(Input::GetMouseButtonDown(1)) << "SDL's copy of a touch";
    EXPECT_EQ(Input::mousePosition(), (Vector2{40, 60}));
    // Lifting the first finger releases the mouse button and frees touch id 0, while the second
    // finger stays down with id 1.
    finger(SDL_FINGERUP, 7001, 0.25f, 0.5f);
    app.Step(0.02f);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    finger(SDL_FINGERDOWN, 5003, 0.5f, 0.25f);
    app.Step(0.02f);
    app.Step(0.02f);
    ASSERT_EQ(Input::touchCount(), 2);
    // Index and id differ here: the finger that stayed is at index 0 with id 1, and the new one
    // follows at index 1 with id 0.
    EXPECT_EQ(Input::GetTouch(1).fingerId, 0) << "the freed id goes to the next finger";
}

TEST_F(Window, ResizingTheWindowChangesTheScreenAndRaisesTheNotice) {
    ShowScene s;
    auto owned = std::make_unique<SdlWindow>(160, 120, "test");
    SdlWindow* window = owned.get();
    Application app(s.world, std::move(owned));
    std::vector<std::pair<int, int>> notices;
    // The first step runs at the size already set, so it must not raise a notice; the list below
    // holds the one real change.
    Screen::onResize().Add([&](int w, int h) { notices.emplace_back(w, h); });
    app.Step(0.02f);
    window->SetSize(200, 100);
    // The new size is taken up during a step, and that step's frame is already drawn 200 wide.
    app.Step(0.02f);
    EXPECT_EQ(Screen::width(), 200);
    EXPECT_EQ(Screen::height(), 100);
    EXPECT_EQ(notices, (std::vector<std::pair<int, int>>{{200, 100}}));
    EXPECT_EQ(app.frame().width, 200);
}

TEST_F(Window, FocusMinimisingAndClosingBecomeNotices) {
    ShowScene s;
    auto* probe = s.world.CreateGameObject("Probe")->AddComponent<NoticeProbe>();
    Application app(s.world, std::make_unique<SdlWindow>(160, 120, "test"));
    app.Step(0.02f);
    // Drops what was noticed while starting up, so the list holds only the answers to the events
    // below.
    probe->notices.clear();
    // Losing focus, minimising and restoring must come out as blur, pause and resume, in the order
    // they were queued.
    for (SDL_WindowEventID id : {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED}) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = static_cast<Uint8>(id);
        SDL_PushEvent(&e);
    }
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    ApplicationOptions options;
    options.frames = 100;
    // A high rate keeps the wait between frames near 1 ms, should the run go on for longer than
    // expected.
    options.defaultFrameRate = 1000;
    // The close request is queued before Run begins, so the loop ends after its first frame
    // instead of the hundredth, and the quit notice comes last.
    EXPECT_EQ(app.Run(options), 1);
    EXPECT_EQ(probe->notices, (std::vector<std::string>{"blur", "pause", "resume", "quit"}));
}

}  // namespace
}  // namespace korv::engine
