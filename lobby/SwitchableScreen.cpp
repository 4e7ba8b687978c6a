/*
 * Runs the shared part of a lobby screen's life. BeginActivation prepares the screen, makes its
 * object active and holds the lock animations; Activate then shows the frame, whose finished
 * animation calls FrameTweenEnded and frees the locks. OnEnable shows the special message and
 * subscribes the back key, and Deactivate hides frame and object before OnDeactivated. The
 * _isPrepaired flag, set by CheckPrepared, keeps the frame's listeners from being added twice.
 */
#include "lobby/SwitchableScreen.h"

#include "core/Log.h"
#include "engine/GameObject.h"
#include "lobby/ArmorLockUI.h"
#include "lobby/Frame.h"
#include "lobby/LobbyUI.h"
#include "lobby/TimedNotice.h"
#include "shell/HardwareButtonController.h"
#include "shell/LobbyLogic.h"
#include "ui/DialogsManager.h"
#include "ui/UIUtils.h"

namespace KorvaneCommon::UI {

namespace engine = korv::engine;
using korv::client::LobbyUI;

void SwitchableScreen::RegisterType() {
    engine::ComponentTypes::Register<SwitchableScreen>("KorvaneCommon.UI.SwitchableScreen")
        .Field("_windowFrame", &SwitchableScreen::_windowFrame)
        .Field("_screenBackground", &SwitchableScreen::_screenBackground)
        .Field("_screenInfoOverlay", &SwitchableScreen::_screenInfoOverlay)
        .Message("CloseInfoScreen", &SwitchableScreen::CloseInfoScreen)
        .Message("OnBackClick", &SwitchableScreen::OnBackClick)
        .Message("GoToLobby", &SwitchableScreen::GoToLobby);
}

// CheckPrepared comes first because OnActivated may rely on what Prepare built. After
// BeginActivation it finds the work done; it matters when the object is enabled by another route.
void SwitchableScreen::OnEnable() {
    CheckPrepared();
    OnActivated();
    if (HardwareButtonController* router = HardwareButtonController::Instance()) {
        const engine::Ref<SwitchableScreen> self(this);
        const std::string name = LobbyUI::Instance() ? LobbyUI::Instance()->GetCurrentScreenName() : std::string();
        router->Subscribe(name, MakeFuncBack([self] {
            if (SwitchableScreen* screen = self.get()) screen->OnBackClick();
        }));
    }
    Log::Debug(gameObject()->name() + " enabled");
}

void SwitchableScreen::OnActivated() {
    Frame* frame = _windowFrame.get();
    if (!frame) return;
    SpecialMessage* widget = frame->GetSpecialMessage();
    LobbyUI* lobby = LobbyUI::Instance();
    if (!widget || !lobby) return;
    const auto* list = lobby->SpecialMessages().Find(ScreenType());
    if (!list || list->empty()) return;
    const LobbyUI::ScreenInfoMessage entry = list->front();
    const engine::Ref<SpecialMessage> target(widget);
    // The closure keeps its own copy of the message and a reference to the widget, so it depends
    // neither on this function's locals nor on the lobby's list if it runs later.
    auto open = [target, entry] {
        if (SpecialMessage* w = target.get())
            w->Show(entry.Id, true, entry.MessageTextKey, entry.HeaderTextKey, entry.EndTime, true);
    };
    // Other screens open the message at once; the main lobby goes through DialogsManager, and
    // without a manager nothing is shown there.
    if (ScreenType() != SwitchableScreenTypes::MAIN_LOBBY)
        open();
    else if (DialogsManager* dialogs = DialogsManager::Instance())
        dialogs->TryShowDialog(widget, open);
}

void SwitchableScreen::BeginDeactivation() {
    if (Frame* frame = _windowFrame.get()) UIUtils::SetActive(frame->gameObject(), false);
}

void SwitchableScreen::OnBackClick() { CloseScreen(); }

void SwitchableScreen::CloseScreen() {
    if (LobbyUI* lobby = LobbyUI::Instance()) lobby->CloseCurrentScreen();
}

void SwitchableScreen::OnDestroy() {
    // Before preparation no listener was added, so there is nothing to remove.
    if (!_isPrepaired) return;
    if (Frame* frame = _windowFrame.get()) frame->RemoveOnAnimationFinished(_frameTweenListener);
}

void SwitchableScreen::CheckPrepared() {
    if (_isPrepaired) return;
    // Set before the work, so a call that comes back here from Prepare returns at once instead of
    // preparing again.
    _isPrepaired = true;
    // The frame comes first so that Prepare overrides, which may add to its buttons, find it
    // already set up.
    CreateWindowFrame();
    Prepare();
}

void SwitchableScreen::CreateWindowFrame() {
    Frame* frame = _windowFrame.get();
    if (!frame) return;
    frame->ShowCashPanel();
    frame->SetupSpecialMessages(ScreenType());
    if (LobbyLogic* logic = LobbyLogic::IsExists() ? LobbyLogic::Instance() : nullptr) {
        const engine::Ref<Frame> target(frame);
        logic->AddCashChangeListener([target] {
            if (Frame* f = target.get()) f->UpdateCash();
        });
    }
    // The frame stays hidden after preparation until Activate shows it.
    frame->gameObject()->SetActive(false);
    if (engine::GameObject* overlay = _screenInfoOverlay.get()) {
        const engine::Ref<engine::GameObject> shown(overlay);
        frame->ShowHelpButton([shown] { UIUtils::SetActive(shown.get(), true); });
    }
    const engine::Ref<SwitchableScreen> self(this);
    _frameTweenListener = frame->AddOnAnimationFinished([self] {
        if (SwitchableScreen* screen = self.get()) screen->FrameTweenEnded();
    });
}

// The locks are held only when there is a frame, since the end of the frame's animation is what
// frees them; without a frame they would stay held.
void SwitchableScreen::BeginActivation() {
    CheckPrepared();
    UIUtils::SetActive(gameObject(), true);
    // No unlock animation starts while the frame is still coming in.
    if (_windowFrame.get()) SetLocksHeld(true);
}

void SwitchableScreen::SetLocksHeld(bool held) {
    for (ArmorLockUI* lock : gameObject()->GetComponentsInChildren<ArmorLockUI>(true))
        if (lock->gameObject() != gameObject()) lock->SetDontStartAnimation(held);
}

void SwitchableScreen::Activate() {
    if (Frame* frame = _windowFrame.get()) UIUtils::SetActive(frame->gameObject(), true);
}

// The frame's show animation has ended: the screen's locks may play their unlock animations.
void SwitchableScreen::FrameTweenEnded() { SetLocksHeld(false); }

void SwitchableScreen::Deactivate() {
    // A frame that is already hidden skips BeginDeactivation, so the hook is not run a second time
    // when it hid the frame earlier in the switch.
    if (Frame* frame = _windowFrame.get(); frame && frame->gameObject()->activeSelf()) BeginDeactivation();
    UIUtils::SetActive(gameObject(), false);
    OnDeactivated();
}

void SwitchableScreen::ActivateScreen(SwitchableScreen* screen) {
    if (LobbyUI* lobby = LobbyUI::Instance()) lobby->ActivateScreen(screen);
}

void SwitchableScreen::GoToLobby() {
    if (LobbyUI* lobby = LobbyUI::Instance()) lobby->GoToLobby();
}

Frame* SwitchableScreen::GetFrameInstance() const { return _windowFrame.get(); }

void SwitchableScreen::CloseInfoScreen() { UIUtils::SetActive(_screenInfoOverlay.get(), false); }

}  // namespace KorvaneCommon::UI
