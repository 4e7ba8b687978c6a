#pragma once
// The base of every lobby screen. The lobby controller shows one screen at a
// time and calls the hooks below in a fixed order when it switches (prepare
// once, enable, fade out, deactivate, swap background, activate, fade in,
// back). The base prepares the screen's window frame once (cash, special
// messages, help button), registers the screen's back handler with the
// back-key router each time the screen is enabled, and shows the server's
// special message for the screen's kind.

#include <string>

#include "core/Event.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "lobby/SwitchableScreenTypes.h"

namespace KorvaneCommon::UI {

class Frame;

class SwitchableScreen : public korv::engine::Behaviour {
public:
    // Scene data of the base: "_windowFrame", "_screenBackground", "_screenInfoOverlay".
    static void RegisterType();
    // Registers a derived screen's type with the base's fields and messages.
    template <class T>
    static void RegisterDerived(const std::string& name);

    korv::engine::Ref<Frame> _windowFrame;
    korv::engine::Ref<korv::engine::GameObject> _screenBackground;
    korv::engine::Ref<korv::engine::GameObject> _screenInfoOverlay;

    // ---- the hooks, in slot order ----
    virtual SwitchableScreenTypes ScreenType() const { return SwitchableScreenTypes::NONE; }
    virtual korv::engine::GameObject* GetScreenBackground() { return _screenBackground.get(); }
    // The enable hook: runs when the object becomes active, and again when the lobby re-selects the screen.
    void OnEnable() override;
    virtual void OnActivated();
    virtual void Prepare() {}
    virtual void BeginDeactivation();
    virtual void OnDeactivated() {}
    virtual void OnBackClick();
    virtual bool PreActivateScreen() { return true; }
    virtual void CloseScreen();
    // The destroy hook.
    void OnDestroy() override;
    virtual void OnFadeInFinished() {}
    virtual void OnFadeOutStarted() {}

    // ---- driven by the lobby ----
    // Prepares the screen on the first call only.
    void CheckPrepared();
    void BeginActivation();
    void Activate();
    void FrameTweenEnded();
    void Deactivate();

    void ActivateScreen(SwitchableScreen* screen);
    void GoToLobby();
    void CloseInfoScreen();
    Frame* GetFrameInstance() const;
    bool IsPrepaired() const { return _isPrepaired; }

private:
    void CreateWindowFrame();
    // Holds (or frees) the unlock animations of the locks among the screen's descendants.
    void SetLocksHeld(bool held);

    bool _isPrepaired = false;
    korv::ListenerId _frameTweenListener;
};

}  // namespace KorvaneCommon::UI

#include "engine/ComponentType.h"

namespace KorvaneCommon::UI {

template <class T>
void SwitchableScreen::RegisterDerived(const std::string& name) {
    RegisterType();
    korv::engine::ComponentTypes::Register<T>(name).template Base<SwitchableScreen>();
}

}  // namespace KorvaneCommon::UI
