/*
 * Connects an SDL window to the engine in both directions. PollEvents drains SDL's queue, turning
 * events into entries of the world's input queue, screen size changes and focus, pause or quit
 * state; Present uploads a frame's pixels to a texture and shows it. The two share the handles and
 * the finger table in Impl, which the constructor fills and whose destructor frees them, even
 * after a constructor that threw halfway. Positions are turned from SDL's top-down y to the
 * engine's bottom-up y on the way in.
 */
#include "engine/app/SdlWindow.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <vector>

#include <SDL.h>

#include "engine/input/Input.h"
#include "engine/input/Screen.h"

namespace korv::engine {

namespace {

// Goes by the key's symbol in the current layout, not its place on the keyboard. A key without a
// counterpart gives nullopt, and PollEvents then drops the event.
std::optional<KeyCode> KeyOf(SDL_Keycode key) {
    // Letters and digits have the same values in both enumerations, so a cast is enough.
    if ((key >= SDLK_a && key <= SDLK_z) || (key >= SDLK_0 && key <= SDLK_9)) return static_cast<KeyCode>(key);
    switch (key) {
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_TAB: return KeyCode::Tab;
        case SDLK_RETURN: return KeyCode::Return;
        case SDLK_ESCAPE: return KeyCode::Escape;
        // The back button of Android devices acts as Escape.
        case SDLK_AC_BACK: return KeyCode::Escape;
        case SDLK_SPACE: return KeyCode::Space;
        case SDLK_DELETE: return KeyCode::Delete;
        case SDLK_KP_ENTER: return KeyCode::KeypadEnter;
        case SDLK_UP: return KeyCode::UpArrow;
        case SDLK_DOWN: return KeyCode::DownArrow;
        case SDLK_RIGHT: return KeyCode::RightArrow;
        case SDLK_LEFT: return KeyCode::LeftArrow;
        case SDLK_MENU: return KeyCode::Menu;
        default: break;
    }
    // SDL numbers F1 to F12 in one run and F13 onwards in another, hence two ranges. SDLK_F3 lies
    // 2 above SDLK_F1 and so becomes the code 2 above KeyCode::F1.
    if (key >= SDLK_F1 && key <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
    if (key >= SDLK_F13 && key <= SDLK_F15) return static_cast<KeyCode>(static_cast<int>(KeyCode::F13) + (key - SDLK_F13));
    return std::nullopt;
}

// SDL counts left, middle, right as 1, 2, 3, while the engine has left, right, middle as 0, 1, 2;
// further buttons give -1 and are ignored.
int ButtonOf(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_RIGHT: return 1;
        case SDL_BUTTON_MIDDLE: return 2;
        default: return -1;
    }
}

}  // namespace

struct SdlWindow::Impl {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    int textureWidth = 0, textureHeight = 0;
    // The fingers down by touch id: a new finger takes the lowest free id; 0 when free.
    std::vector<std::optional<SDL_FingerID>> fingers;

    // The touch id of a finger; a new one when asked for, else -1.
    int FingerSlot(SDL_FingerID id, bool add) {
        for (size_t i = 0; i < fingers.size(); ++i)
            if (fingers[i] == id) return static_cast<int>(i);
        if (!add) return -1;
        // Freed slots are reused before the list grows, and the other fingers keep their ids: with
        // fingers on 0 and 1, lifting the first and putting down another gives the new one 0 while
        // the second stays 1.
        for (size_t i = 0; i < fingers.size(); ++i)
            if (!fingers[i]) return fingers[i] = id, static_cast<int>(i);
        fingers.push_back(id);
        return static_cast<int>(fingers.size() - 1);
    }

    // Runs in the reverse order of creation, as the texture belongs to the renderer and the
    // renderer draws to the window. The checks allow for a constructor that threw before all three
    // were made.
    ~Impl() {
        if (texture) SDL_DestroyTexture(texture);
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }
};

SdlWindow::SdlWindow(int width, int height, const std::string& title) : impl_(std::make_unique<Impl>()) {
    // Without a display, the offscreen driver.
    if (!std::getenv("SDL_VIDEODRIVER") && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    // The window's own framebuffer under the software renderer: no graphics library is loaded for it.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // Touch and mouse stay separate streams: SDL must not invent mouse events from fingers or
    // fingers from the mouse, or one press would arrive twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        // Kept now because the second attempt overwrites SDL's error text, and the exception
        // reports both.
        const std::string first = SDL_GetError();
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
            throw WindowError("no video: " + first + "; offscreen: " + SDL_GetError());
    }
    impl_->window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, width, height,
                                     SDL_WINDOW_RESIZABLE);
    if (!impl_->window) throw WindowError(std::string("no window: ") + SDL_GetError());
    impl_->renderer = SDL_CreateRenderer(impl_->window, -1, SDL_RENDERER_SOFTWARE);
    if (!impl_->renderer) throw WindowError(std::string("no renderer: ") + SDL_GetError());
    // SDL sends SDL_TEXTINPUT events only while text input is on.
    SDL_StartTextInput();
}

SdlWindow::~SdlWindow() = default;

std::string SdlWindow::DriverName() const {
    const char* name = SDL_GetCurrentVideoDriver();
    return name ? name : "";
}

void SdlWindow::SetSize(int width, int height) { SDL_SetWindowSize(impl_->window, width, height); }

// Takes events until SDL has none left, so a frame sees all that came before its step. The pressed
// and touched lists live for one call only; they tell whether a release follows its press within
// this same poll.
void SdlWindow::PollEvents(World& world) {
    InputQueue& queue = world.Service<InputState>().queue;
    ScreenState& screen = world.Service<ScreenState>();
    ApplicationState& app = world.Service<ApplicationState>();
    // A press and its release within one poll reach the frame and the next one (so that a press is seen).
    std::vector<int> pressedKeys, pressedButtons, touchedFingers;
    // SDL measures y from the top, the engine from the bottom: at a height of 720, y 20 becomes
    // 700. The height is read at each call, not once per poll.
    const auto flip = [&](float y) { return static_cast<float>(screen.height) - y; };
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT: app.quitRequested = true; break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_SIZE_CHANGED: screen.SetSize(e.window.data1, e.window.data2); break;
                    // The flag is set before the notice goes out, so code that runs in the notice
                    // already reads the new state. The pause cases below keep the same order.
                    case SDL_WINDOWEVENT_FOCUS_GAINED: app.focused = true, world.ApplicationFocus(true); break;
                    case SDL_WINDOWEVENT_FOCUS_LOST: app.focused = false, world.ApplicationFocus(false); break;
                    case SDL_WINDOWEVENT_MINIMIZED: app.paused = true, world.ApplicationPause(true); break;
                    case SDL_WINDOWEVENT_RESTORED:
                        // SDL also reports a restore when a maximised window returns to its normal
                        // size, so the pause ends only if minimising had begun one.
                        if (app.paused) app.paused = false, world.ApplicationPause(false);
                        break;
                    case SDL_WINDOWEVENT_CLOSE: app.quitRequested = true; break;
                    default: break;
                }
                break;
            case SDL_MOUSEMOTION: {
                // The input layer makes the first touch the mouse itself; SDL's copy of it is dropped.
                if (e.motion.which == SDL_TOUCH_MOUSEID) break;
                InputEvent m{InputEvent::Kind::MouseMove};
                m.position = {static_cast<float>(e.motion.x), flip(static_cast<float>(e.motion.y))};
                queue.Add(m);
                break;
            }
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                if (e.button.which == SDL_TOUCH_MOUSEID) break;
                const int button = ButtonOf(e.button.button);
                if (button < 0) break;
                const bool down = e.type == SDL_MOUSEBUTTONDOWN;
                InputEvent b{down ? InputEvent::Kind::MouseDown : InputEvent::Kind::MouseUp};
                b.button = button;
                b.position = {static_cast<float>(e.button.x), flip(static_cast<float>(e.button.y))};
                // A move to the button's position is queued ahead of the button itself, so that
                // the pointer is already there when the press or release is handled.
                InputEvent m{InputEvent::Kind::MouseMove};
                m.position = b.position;
                const bool later = !down && std::find(pressedButtons.begin(), pressedButtons.end(), button) != pressedButtons.end();
                // Both entries get the same delay and so keep their order. For a click that falls
                // within one poll, the press goes in with 0 and the release, with its move, with
                // 1.
                queue.Add(m, later ? 1 : 0);
                queue.Add(b, later ? 1 : 0);
                if (down) pressedButtons.push_back(button);
                break;
            }
            case SDL_MOUSEWHEEL: {
                if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
                InputEvent s{InputEvent::Kind::Scroll};
                // Here position carries the wheel's steps, not a place in the window, so y is not
                // flipped.
                s.position = {static_cast<float>(e.wheel.x), static_cast<float>(e.wheel.y)};
                queue.Add(s);
                break;
            }
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                // The repeats of a held key are dropped, so one hold gives one KeyDown; typed text
                // comes separately through SDL_TEXTINPUT.
                if (e.key.repeat) break;
                const auto key = KeyOf(e.key.keysym.sym);
                if (!key) break;
                const bool down = e.type == SDL_KEYDOWN;
                const int code = static_cast<int>(*key);
                const bool later = !down && std::find(pressedKeys.begin(), pressedKeys.end(), code) != pressedKeys.end();
                queue.Add(InputEvent(down ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp, *key), later ? 1 : 0);
                if (down) pressedKeys.push_back(code);
                break;
            }
            case SDL_TEXTINPUT: {
                InputEvent t{InputEvent::Kind::Text};
                t.text = e.text.text;
                queue.Add(t);
                break;
            }
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                // Every finger is forwarded, under the lowest touch id free when it went down.
                const int slot = impl_->FingerSlot(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
                // A move or release of a finger with no recorded press has no slot and is dropped.
                if (slot < 0) break;
                InputEvent t{e.type == SDL_FINGERDOWN   ? InputEvent::Kind::TouchDown
                             : e.type == SDL_FINGERUP   ? InputEvent::Kind::TouchUp
                                                        : InputEvent::Kind::TouchMove};
                t.fingerId = slot;
                // Finger coordinates are shares of the window from 0 to 1. On an 800 by 600
                // screen, (0.25, 0.1) is 200 across and 60 from the top, which flips to 540.
                t.position = {e.tfinger.x * static_cast<float>(screen.width), flip(e.tfinger.y * static_cast<float>(screen.height))};
                // Unlike the mouse, moves are put off as well as releases, so that a touch begun
                // in this poll is first seen where it went down.
                const bool later = e.type != SDL_FINGERDOWN &&
                                   std::find(touchedFingers.begin(), touchedFingers.end(), slot) != touchedFingers.end();
                if (e.type == SDL_FINGERDOWN) touchedFingers.push_back(slot);
                queue.Add(t, later ? 1 : 0);
                // Freed only after the event has taken its id, so the next finger down may use it.
                if (e.type == SDL_FINGERUP) impl_->fingers[static_cast<size_t>(slot)].reset();
                break;
            }
            default: break;
        }
    }
}

void SdlWindow::Present(const PixelFrame& frame) {
    if (frame.width <= 0 || frame.height <= 0) return;
    // The texture is kept between frames and made anew only when the frame's size changes. If
    // creation fails, the handle is left null, so the destructor does not free the old one twice.
    if (!impl_->texture || impl_->textureWidth != frame.width || impl_->textureHeight != frame.height) {
        if (impl_->texture) SDL_DestroyTexture(impl_->texture);
        impl_->texture = SDL_CreateTexture(impl_->renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, frame.width,
                                           frame.height);
        if (!impl_->texture) throw WindowError(std::string("no texture: ") + SDL_GetError());
        // Without blending the frame's alpha is ignored, and the pixels replace the cleared
        // background as they are.
        SDL_SetTextureBlendMode(impl_->texture, SDL_BLENDMODE_NONE);
        impl_->textureWidth = frame.width;
        impl_->textureHeight = frame.height;
    }
    // The pitch is in bytes: four for each ARGB pixel, with no padding between rows.
    SDL_UpdateTexture(impl_->texture, nullptr, frame.argb.data(), frame.width * 4);
    SDL_RenderClear(impl_->renderer);
    // With no rectangles given, the whole texture is stretched over the whole window, so the
    // frame's size may differ from the window's.
    SDL_RenderCopy(impl_->renderer, impl_->texture, nullptr, nullptr);
    SDL_RenderPresent(impl_->renderer);
}

PixelFrame SdlWindow::ReadBack() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(impl_->renderer, &w, &h);
    PixelFrame out(std::max(w, 0), std::max(h, 0));
    if (impl_->texture) {
        // After a present SDL no longer vouches for the back buffer's content, so the last texture
        // is drawn again before reading. It is not presented, and the result has the renderer's
        // size, not the frame's.
        SDL_RenderClear(impl_->renderer);
        SDL_RenderCopy(impl_->renderer, impl_->texture, nullptr, nullptr);
    }
    if (w > 0 && h > 0 && SDL_RenderReadPixels(impl_->renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, out.argb.data(), w * 4) != 0)
        throw WindowError(std::string("reading the window back failed: ") + SDL_GetError());
    return out;
}

// The counter's zero point is arbitrary, so only differences between two calls mean anything.
double SdlWindow::Now() { return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency()); }

void SdlWindow::Wait(double seconds) {
    // Cut to whole milliseconds: 0.0067 s asks for 6 ms, and less than 1 ms asks for 0.
    if (seconds > 0) SDL_Delay(static_cast<Uint32>(seconds * 1000));
}

}  // namespace korv::engine
